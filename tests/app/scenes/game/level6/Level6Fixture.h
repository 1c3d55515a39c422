#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/ScenesCodes.h"
#include "app/scenes/game/LevelGameFixture.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Elements.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "core/graphics/ArmatureLoader.h"

namespace com::velk::testing::level6 {

namespace l6 = quillmoor::scenes::game::level6;
using C = l6::Level6Constants;
using Kinds = l6::Level6Elements;

// Level 6 of the whole game on the generated data pack.
class Level6Fixture : public LevelGameFixture<l6::Level6, 6, l6::Level6::TOTAL_LENGTH> {
protected:
    void openBeach(int centreX = 500, const std::map<int, int>& slots = {},
                   const std::map<int, std::vector<int>>& boards = {}) {
        ASSERT_TRUE(open(slots, centreX, boards)) << "level 6 never became ready";
    }

    // Leaves the beach for the chapter menu and opens it again from what is stored, with the slots
    // given written over it first: what a player finds on coming back.
    void reopenBeach(int centreX = 500, const std::map<int, int>& slots = {},
                     const std::map<int, std::vector<int>>& boards = {}) {
        if (game != nullptr) {
            h.scenes().setScene(quillmoor::scenes::ScenesCodes::SCENE_MENU_CHAPTERS);
            ASSERT_TRUE(h.runUntilScene(quillmoor::scenes::ScenesCodes::SCENE_MENU_CHAPTERS, 300));
            game = nullptr;
            level = nullptr;
        }
        openBeach(centreX, slots, boards);
    }
    // A tap through the running game on one of the element's named points.
    void tapNamed(SElement& e, const std::string& id) {
        const core::misc::Vector2 p = e.getPosition(id);
        tapAt(e, static_cast<int>(p.x) - e.getX(), static_cast<int>(p.y) - e.getY());
    }

    // An animation of the beach bound to its armature, as the elements bind theirs.
    template <typename T, typename... Args>
    std::unique_ptr<T> creature(core::graphics::ArmatureLoader* loader, Args... args) {
        auto a = std::make_unique<T>(game, args...);
        loader->initArmatureComponent(*a, "Armature", "", "");
        return a;
    }
};

} // namespace com::velk::testing::level6
