/*
 * Drives the graveyard's skeleton and fence through taps and checks the outcome in four places:
 * the element's own flags, the stored state slots, the inventory and the sound counts. The first
 * test taps separately built skeletons directly, one for each combination of parts, while the
 * longer tests also send taps through the running game. Reloads are imitated by building a second
 * element from the slots that the first one wrote, so a slot must be stored before the rebuilt
 * element can show it. The graveyard has to be opened before any element is fetched, built or
 * tapped.
 */
#include <gtest/gtest.h>

#include <string>

#include "Level7Fixture.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level7/common/AnimationSkeleton.h"
#include "app/scenes/game/level7/elements/ElementFence.h"
#include "app/scenes/game/level7/elements/ElementSkeleton.h"
#include "platform/skeleton/Animation.h"

namespace com::velk::testing::level7 {
namespace {

using Skeleton = l7::elements::ElementSkeleton;
using Fence = l7::elements::ElementFence;

constexpr int SKELETON_X = 4518;
constexpr int FENCE_X = 1870;
// Element-local points inside each circle.
constexpr int HEAD[2] = {-8, 282};
constexpr int KEY[2] = {-8, 375};
constexpr int BODY[2] = {-3, 519};
// Passed to select to leave no item selected.
constexpr int NONE = -1;

class SkeletonAndFence : public Level7Fixture {
protected:
    // Writes both slots before building, since the new skeleton takes its parts from them. The
    // caller owns the result, which is separate from the level's own skeleton returned by
    // skeleton().
    std::unique_ptr<Skeleton> skeletonWith(bool head, bool hand) {
        game->setState(C::STATE_SKELETON_HEAD_PLACED, head ? 1 : 0);
        game->setState(C::STATE_SKELETON_HAND_PLACED, hand ? 1 : 0);
        return rebuilt<Skeleton>(Kinds::KIND_SKELETON, SKELETON_X);
    }
    Skeleton* skeleton() { return element<Skeleton>(Kinds::KIND_SKELETON); }
    const std::string& playing(const Skeleton& s) {
        return const_cast<l7::common::AnimationSkeleton&>(s.getAnimation()).animation().lastAnimationName();
    }
};

// What a tap does, by where it lands, what is selected and what the skeleton has been given.
TEST_F(SkeletonAndFence, TapOutcomeByCircleItemAndParts) {
    ASSERT_TRUE(openGraveyard(SKELETON_X));
    struct Case {
        const char* name;
        // Points at one of the constant arrays above, which outlive the table.
        const int* at;
        int item;
        bool head;
        bool hand;
        // The value the tap returns: false means the skeleton did not claim it.
        bool taken;
        bool headAfter;
        bool handAfter;
        bool handOver;
        bool keyShaken;
        bool headShaken;
    };
    // A fitting part is placed whichever of these circles is hit: the skull goes on from the key
    // circle as well as from the body. With nothing to give, a body tap depends on the head:
    // placed, it shakes and the tap is taken; missing, the tap is refused.
    const Case cases[] = {
        {"key, incomplete", KEY, NONE, true, false, true, true, false, false, true, false},
        {"key, nothing given", KEY, NONE, false, false, true, false, false, false, true, false},
        {"key, complete", KEY, NONE, true, true, true, true, true, true, false, false},
        {"key, complete, other item", KEY, C::INVENTORY_APPLE, true, true, true, true, true, true, false, false},
        {"key with the skull places it", KEY, C::INVENTORY_SKULL, false, true, true, true, true, false, false, false},
        {"body with the hand", BODY, C::INVENTORY_HAND, true, false, true, true, true, false, false, false},
        {"body with the skull", BODY, C::INVENTORY_SKULL, false, false, true, true, false, false, false, false},
        {"body, nothing, no head", BODY, NONE, false, true, false, false, true, false, false, false},
        {"body, wrong item, no head", BODY, C::INVENTORY_APPLE, false, false, false, false, false, false, false,
         false},
        {"body, nothing, head", BODY, NONE, true, false, true, true, false, false, false, true},
        {"head, head placed", HEAD, NONE, true, true, true, true, true, false, false, true},
        {"head, no head", HEAD, NONE, false, true, false, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new skeleton for each row keeps a shake or a running hand-over from leaking into the
        // next one.
        auto s = skeletonWith(c.head, c.hand);
        select(c.item);
        EXPECT_EQ(tapElement(*s, c.at[0], c.at[1]), c.taken);
        const auto& a = s->getAnimation();
        EXPECT_EQ(a.headPlaced, c.headAfter);
        EXPECT_EQ(a.handPlaced, c.handAfter);
        EXPECT_EQ(s->getKeyTime() > 0, c.handOver);
        EXPECT_EQ(a.itemKey.isShaken(), c.keyShaken);
        EXPECT_EQ(a.itemHead.isShaken(), c.headShaken);
        // A part was given if either flag changed. For "body with the hand", handAfter is true and
        // hand was false, so the hand must have left the inventory and its slot must read 1. The
        // apple rows change neither flag, so the apple must remain.
        const bool given = c.headAfter != c.head || c.handAfter != c.hand;
        if (given) {
            EXPECT_EQ(game->inventory->isInventoryItemExist(c.item), false) << "the given part stayed";
            EXPECT_EQ(slot(c.item == C::INVENTORY_SKULL ? C::STATE_SKELETON_HEAD_PLACED
                                                        : C::STATE_SKELETON_HAND_PLACED),
                      1);
        } else if (c.item != NONE) {
            EXPECT_TRUE(game->inventory->isInventoryItemExist(c.item));
        }
        // Holds even for the rows that start the hand-over, because the key falls only after
        // further updates and none has run since the tap.
        EXPECT_FALSE(s->isKeySearched());
    }
}

// Given head and hand in either order through the game, the skeleton plays its hand-over when its
// key is tapped and the key falls 30 frames later; a tap during those frames starts them again.
// The key on the floor goes into the inventory; a reload shows it lying there, or gone once taken.
TEST_F(SkeletonAndFence, PartsInEitherOrderThenTheHandOver) {
    for (bool skullFirst : {true, false}) {
        SCOPED_TRACE(skullFirst ? "skull first" : "hand first");
        // The explicit zeros start each pass without parts, although the previous pass stored both
        // as placed.
        ASSERT_TRUE(openGraveyard(SKELETON_X, {{C::STATE_SKELETON_HEAD_PLACED, 0}, {C::STATE_SKELETON_HAND_PLACED, 0}}));
        Skeleton& s = *skeleton();
        EXPECT_FALSE(s.getAnimation().headPlaced);
        const int first = skullFirst ? C::INVENTORY_SKULL : C::INVENTORY_HAND;
        const int second = skullFirst ? C::INVENTORY_HAND : C::INVENTORY_SKULL;
        for (int item : {first, second}) {
            select(item);
            tapAt(s, BODY[0], BODY[1]);
            EXPECT_FALSE(game->inventory->isInventoryItemExist(item));
        }
        EXPECT_TRUE(s.getAnimation().headPlaced);
        EXPECT_TRUE(s.getAnimation().handPlaced);
    }
    // Continues with the level left by the second pass, hand first, where both parts are in place.
    Skeleton& s = *skeleton();
    select(NONE);
    ASSERT_TRUE(tapElement(s, KEY[0], KEY[1]));
    EXPECT_EQ(playing(s), "takekey");
    // Updates only this skeleton, using up 20 of the 30 frames. Without a restart by the next tap,
    // the key would fall after 10 more.
    for (int i = 0; i < 20; ++i) {
        s.update();
    }
    ASSERT_TRUE(tapElement(s, KEY[0], KEY[1])) << "a second tap during the hand-over";
    EXPECT_EQ(s.getKeyTime(), Skeleton::KEY_TIME);
    // Stops one update short: after 29 of 30 the key must still be in the hand, and the single
    // update below drops it.
    for (int i = 0; i < Skeleton::KEY_TIME - 1; ++i) {
        s.update();
    }
    EXPECT_FALSE(s.isKeySearched()) << "the key fell early";
    EXPECT_FALSE(s.getAnimation().keyTaken);
    s.update();
    EXPECT_TRUE(s.isKeySearched());
    EXPECT_TRUE(s.getAnimation().keyTaken) << "the key is still drawn in the hand";
    EXPECT_TRUE(s.getKey().isActive());
    EXPECT_EQ(slot(C::STATE_KEY_SKELETON_SEARCHED), 1);
    EXPECT_EQ(plays("key_drop_down"), 1);
    EXPECT_FALSE(tapElement(s, KEY[0] + 200, KEY[1])) << "beside the skeleton";
    // Until the key has come to rest.
    h.frames(150);

    // Built from the slots alone and compared with the key that really fell, so both must be at
    // rest for their heights to agree.
    auto lying = rebuilt<Skeleton>(Kinds::KIND_SKELETON, SKELETON_X);
    EXPECT_TRUE(lying->getKey().isActive());
    EXPECT_EQ(lying->getKey().getY(), s.getKey().getY());
    EXPECT_TRUE(lying->getAnimation().keyTaken);

    const auto at = s.getPosition("itemKey");
    // The position's x is converted by getDrawX before the tap, while y is used as it is.
    h.tap(static_cast<float>(game->getDrawX(static_cast<int>(at.x))), at.y);
    EXPECT_TRUE(s.isKeyTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_SKELETON));
    EXPECT_EQ(slot(C::STATE_KEY_SKELETON_TAKEN), 1);
    auto gone = rebuilt<Skeleton>(Kinds::KIND_SKELETON, SKELETON_X);
    EXPECT_FALSE(gone->getKey().isActive());
    EXPECT_TRUE(gone->isKeyTaken());
}

// The skull comes off the fence once; afterwards the post lets taps through, also after a reload.
TEST_F(SkeletonAndFence, SkullIsTakenOnce) {
    ASSERT_TRUE(openGraveyard(FENCE_X));
    Fence& f = *element<Fence>(Kinds::KIND_FENCE);
    // This tap goes through the game; the later ones call the element directly because their
    // return value shows whether the post claims the tap.
    tapAt(f, 48, 427);
    EXPECT_TRUE(f.isSkullTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_SKULL));
    EXPECT_EQ(slot(C::STATE_SKULL_TAKEN), 1);
    EXPECT_EQ(plays("item_pick"), 1);
    EXPECT_FALSE(tapElement(f, 48, 427));
    // Only the stored slot can tell this new fence that the skull is gone.
    auto reloaded = rebuilt<Fence>(Kinds::KIND_FENCE, FENCE_X);
    EXPECT_TRUE(reloaded->isSkullTaken());
    EXPECT_FALSE(tapElement(*reloaded, 48, 427));
}

} // namespace
} // namespace com::velk::testing::level7
