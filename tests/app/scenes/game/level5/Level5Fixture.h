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
    // Opens the shop again from what is stored (and the slots given), with level x lx in the middle of
    // the canvas, and finds the element of the kind.
    template <typename T>
    T* goTo(int kind, int lx, const std::map<int, int>& slots = {}) {
        if (game != nullptr) {
            h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
            EXPECT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
        }
        EXPECT_TRUE(openShop(slots, {}, lx));
        return element<T>(kind);
    }
};

} // namespace com::velk::testing::level5
