#pragma once

#include <map>
#include <vector>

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

// The keyed locks of the cage: the middle of each one's circle (cage-local), its slot and its key.
inline const std::vector<KeyedLock> LOCK_CASES = {
    {1, -140, 310, C::STATE_LOCK_1, C::INVENTORY_KEY_BALANCE},
    {2, -98, 329, C::STATE_LOCK_2, C::INVENTORY_KEY_BALLOONS},
    {3, -54, 316, C::STATE_LOCK_3, C::INVENTORY_KEY_BOX2},
    {4, -147, 469, C::STATE_LOCK_4, C::INVENTORY_KEY_GUN},
    {5, -98, 480, C::STATE_LOCK_5, C::INVENTORY_KEY_AEROSTAT},
    {6, -55, 454, C::STATE_LOCK_6, C::INVENTORY_KEY_CLOWN},
    {7, 152, 410, C::STATE_LOCK_7, C::INVENTORY_KEY_SWING},
    {8, 114, 429, C::STATE_LOCK_8, C::INVENTORY_KEY_BALL},
    {9, 74, 423, C::STATE_LOCK_9, C::INVENTORY_KEY_TICKET},
    {10, -16, 264, C::STATE_LOCK_10, C::INVENTORY_KEY_ELEPHANT},
    {11, 21, 233, C::STATE_LOCK_11, C::INVENTORY_KEY_BOX1},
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
