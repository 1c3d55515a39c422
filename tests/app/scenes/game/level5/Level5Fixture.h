#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/scenes/game/LevelGameFixture.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Elements.h"

namespace com::velk::testing::level5 {

namespace l5 = quillmoor::scenes::game::level5;
using C = l5::Level5Constants;
using E = l5::Level5Elements;
using quillmoor::managers::SettingsManager;
using quillmoor::scenes::ScenesCodes;
using quillmoor::scenes::game::Game;

// The shop opened from stored slots and arrays, with level x centreLevelX in the middle of the canvas.
class Level5Fixture : public LevelGameFixture<l5::Level5, 5, l5::Level5::TOTAL_LENGTH> {
protected:
    bool openShop(const std::map<int, int>& slots = {}, const std::map<int, std::vector<int>>& arrays = {},
                  int centreLevelX = 1000) {
        return open(slots, centreLevelX, arrays);
    }
    // Leaves for the chapter menu and opens the shop again from what was stored.
    bool reopen(int centreLevelX = 1000) {
        if (game != nullptr) {
            h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
            if (!h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300)) {
                return false;
            }
        }
        game = nullptr;
        level = nullptr;
        return openShop({}, {}, centreLevelX);
    }
};

} // namespace com::velk::testing::level5
