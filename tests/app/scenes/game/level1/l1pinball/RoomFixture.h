#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/scenes/game/GameTestRig.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Elements.h"

namespace com::velk::testing::game::level1room {

namespace l1 = quillmoor::scenes::game::level1;

// The room level over the generated data pack, opened from a chosen set of stored slots and scrolled
// so that one element stands at a known screen x. Every sound of the common library is loaded, so
// what the elements play can be counted.
class Room {
public:
    static constexpr int LEVEL = 1;
    static constexpr int SCREEN_X = 400;

    Room() {
        rig.host.data.setRoot(QM_DATA_DIR);
        // The rig lays its own small common library over the pack's; the full one goes in under
        // another name.
        std::ifstream in(std::string(QM_DATA_DIR) + "/Sounds/common.json", std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        rig.host.data.put("Sounds/room_common.json", text);
        rig.resources.soundsProvider->loadSoundsLib("room_common", "Sounds/room_common");
        rig.frames(3);
    }

    // Opens the room with the element of `kind` at screen x SCREEN_X.
    void open(int kind, const std::map<int, int>& slots = {}) {
        for (const auto& [slot, value] : slots) {
            rig.settings->setState(LEVEL, slot, value);
        }
        int levelX = 0;
        for (const auto& p : l1::Level1Elements::PLACEMENTS) {
            if (p.kind == kind) {
                levelX = p.x;
            }
        }
        rig.settings->setState(LEVEL, SettingsManager::STATE_LEVEL_STARTED, 2);
        rig.settings->setState(LEVEL, SettingsManager::STATE_LEVEL_X, levelX - SCREEN_X);
        game = &rig.startWithLevel(LEVEL);
        for (int i = 0; i < 120 && !game->isLevelReady(); ++i) {
            rig.frames(1);
        }
        ASSERT_TRUE(game->isLevelReady()) << "the room did not load from " << QM_DATA_DIR;
        rig.settle();
        auto* room = static_cast<l1::Level1*>(game->getLevel());
        element = room->elementsList->findElement(kind);
        ASSERT_NE(element, nullptr);
        ASSERT_EQ(game->getDrawX(element->getX()), SCREEN_X);
    }

    template <class T>
    T& as() {
        return *static_cast<T*>(element);
    }

    // Element-local point to canvas units.
    float sx(float localX) const { return static_cast<float>(SCREEN_X) + localX; }

    // A tap straight through the element, as the level's hit order would give it.
    bool hit(float localX, float localY) {
        return element->hitTest(static_cast<int>(sx(localX)), static_cast<int>(localY));
    }

    void select(const std::vector<int>& items, int active) {
        rig.setItems(items);
        game->inventory->activeItem = active;
    }

    int slot(int id) const { return game->getState(id); }
    // Plays of clips whose file name holds the part (the room library names its files after itself).
    int plays(const std::string& part) const { return rig.soundPlays(part); }

    GameRig rig;
    g::Game* game = nullptr;
    c::SElement* element = nullptr;
};

// The same as a GoogleTest fixture.
class RoomFixture : public ::testing::Test, public Room {};

} // namespace com::velk::testing::game::level1room
