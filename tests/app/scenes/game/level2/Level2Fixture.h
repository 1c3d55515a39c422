#pragma once

#include <map>

#include "app/scenes/game/LevelGameFixture.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Elements.h"
#include "app/scenes/game/level2/elements/ElementCage.h"
#include "core/misc/Types.h"

namespace com::velk::testing::level2 {

namespace l2 = quillmoor::scenes::game::level2;
using quillmoor::managers::SettingsManager;
using quillmoor::scenes::ScenesCodes;
using quillmoor::scenes::game::Game;
using C = l2::Level2Constants;
using K = l2::Level2Elements;
using CageElement = l2::elements::ElementCage;

// The circus opened with the slots a test gives, centred on the cage, and ways to tap the cage by its
// own coordinates.
class Level2Fixture : public LevelGameFixture<l2::Level2, 2, l2::Level2::TOTAL_LENGTH> {
protected:
    static constexpr int CAGE_X = 520;

    void openLevel(const std::map<int, int>& slots = {}, int centreLevelX = CAGE_X) {
        ASSERT_TRUE(open(slots, centreLevelX)) << "level 2 never became ready";
        cage = element<CageElement>(K::KIND_CAGE);
        ASSERT_NE(cage, nullptr);
    }
    // Leaves for the chapter menu and comes back, as a player reopening the level.
    void reopenLevel(int centreLevelX = CAGE_X) {
        h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
        ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
        game = nullptr;
        level = nullptr;
        cage = nullptr;
        openLevel({}, centreLevelX);
    }
    void tapCage(float lx, float ly) { tapAt(*cage, static_cast<int>(lx), static_cast<int>(ly)); }
    // The same tap offered to the cage alone: whether it took it.
    bool offerCage(float lx, float ly) { return tapElement(*cage, static_cast<int>(lx), static_cast<int>(ly)); }

    CageElement* cage = nullptr;
};

// Every lock open but the ones given.
inline std::map<int, int> locksOpenBut(std::initializer_list<int> shutSlots) {
    std::map<int, int> slots;
    for (int s = C::STATE_LOCK_1; s <= C::STATE_ELOCK_12; ++s) {
        slots[s] = 1;
    }
    for (int s : shutSlots) {
        slots[s] = 0;
    }
    return slots;
}

} // namespace com::velk::testing::level2
