#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level2Fixture.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level2/common/AnimationClown.h"
#include "app/scenes/game/level2/elements/ElementClown.h"
#include "app/scenes/game/level2/elements/ElementGun.h"
#include "app/scenes/game/level2/elements/ElementRing.h"

namespace com::velk::testing::level2 {
namespace {

using ClownElement = l2::elements::ElementClown;
using GunElement = l2::elements::ElementGun;
using RingElement = l2::elements::ElementRing;

constexpr int CLOWN_X = 3690, RING_X = 3950, GUN_X = 5080;

class ClownRingGun : public Level2Fixture {};

// Without his nose the clown cries at a tap, for 60 frames, with tears coming, and takes no tap while
// crying; any item but the nose changes nothing.
TEST_F(ClownRingGun, TheClownCriesWithoutHisNose) {
    ASSERT_TRUE(open({}, CLOWN_X));
    auto* clown = element<ClownElement>(K::KIND_CLOWN);
    ASSERT_NE(clown, nullptr);
    select(C::INVENTORY_KEY_BALL);
    const int cries = plays("snd_kid_cry");
    EXPECT_TRUE(tapElement(*clown, 1, 445));
    EXPECT_EQ(plays("snd_kid_cry"), cries + 1);
    EXPECT_TRUE(clown->getClown().isCrying);
    EXPECT_EQ(clown->getCryingTime(), ClownElement::CRYING_TIME);
    h.frames(10);
    EXPECT_GT(clown->tearsAlive(), 0);
    EXPECT_FALSE(tapElement(*clown, 1, 445)) << "not while he cries";
    select(C::INVENTORY_NOSE);
    EXPECT_FALSE(tapElement(*clown, 1, 445)) << "not even with the nose";
    EXPECT_FALSE(clown->getClown().nosePlaced);
    h.frames(ClownElement::CRYING_TIME - 11);
    EXPECT_TRUE(clown->getClown().isCrying);
    h.frames(1);
    EXPECT_FALSE(clown->getClown().isCrying);
    EXPECT_EQ(game->inventory->activeItem, C::INVENTORY_NOSE);
}

// The nose: he laughs at once, the hat flies off 30 frames later with its sound and stays far above,
// and the key on his head can be taken only then. A reopened clown has the nose, no hat and the key.
TEST_F(ClownRingGun, TheNoseSendsTheHatOffAndUncoversTheKey) {
    ASSERT_TRUE(open({}, CLOWN_X));
    auto* clown = element<ClownElement>(K::KIND_CLOWN);
    ASSERT_NE(clown, nullptr);
    select(C::INVENTORY_NOSE);
    const int laughs = plays("snd_clown_01");
    EXPECT_TRUE(tapElement(*clown, 1, 363));
    EXPECT_EQ(plays("snd_clown_01"), laughs + 1);
    EXPECT_TRUE(clown->getClown().nosePlaced);
    EXPECT_FALSE(clown->getClown().hatRemoved);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_NOSE));
    EXPECT_EQ(slot(C::STATE_CLOWN_NOSE_PLAED), 1);
    EXPECT_FALSE(tapElement(*clown, 1, 215)) << "the key is under the hat";

    auto reopenedEarly = rebuilt<ClownElement>(K::KIND_CLOWN, CLOWN_X);
    ASSERT_NE(reopenedEarly, nullptr);
    EXPECT_TRUE(reopenedEarly->getClown().hatRemoved) << "a reload shows the end";
    EXPECT_FLOAT_EQ(reopenedEarly->getHatY(), ClownElement::HAT_GONE_Y);

    const int busters = plays("snd_buster");
    h.frames(ClownElement::HAT_REMOVE_DELAY);
    EXPECT_TRUE(clown->getClown().hatRemoved);
    EXPECT_EQ(plays("snd_buster"), busters + 1);
    h.frames(200);
    EXPECT_FLOAT_EQ(clown->getHatY(), ClownElement::HAT_GONE_Y) << "the hat stops far above";

    const int picks = plays("snd_key_pick");
    EXPECT_TRUE(tapElement(*clown, 1, 215));
    EXPECT_EQ(plays("snd_key_pick"), picks + 1);
    EXPECT_TRUE(clown->getClown().keyTaken);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_CLOWN));
    EXPECT_EQ(slot(C::STATE_CLOWN_KEY_TAKEN), 1);
    const core::misc::Vector2 p = level->getElementPosition(K::KIND_CLOWN, "HIT_CLOWN");
    EXPECT_FLOAT_EQ(p.x, CLOWN_X + 1.0f);
    EXPECT_FLOAT_EQ(p.y, ClownElement::FACE_Y);
}

// The stick held into the hoop becomes the burning stick once, even with a second tap within 10
// frames; the burning stick then makes the hoop hop, as any other item does.
TEST_F(ClownRingGun, TheRingLightsTheStickOnce) {
    ASSERT_TRUE(open({}, RING_X));
    auto* ring = element<RingElement>(K::KIND_RING);
    ASSERT_NE(ring, nullptr);
    select(C::INVENTORY_KEY_BALL);
    const int hops = plays("snd_item_jump");
    EXPECT_TRUE(tapElement(*ring, 0, 141));
    EXPECT_EQ(plays("snd_item_jump"), hops + 1);
    EXPECT_EQ(ring->getAnimationTime(), 0);
    h.frames(20);

    select(C::INVENTORY_STICK);
    EXPECT_TRUE(tapElement(*ring, 0, 191));
    EXPECT_EQ(ring->getAnimationTime(), RingElement::STICK_TIME);
    h.frames(5);
    EXPECT_TRUE(tapElement(*ring, 0, 191));
    EXPECT_EQ(ring->getAnimationTime(), RingElement::STICK_TIME) << "the visit restarts";
    const int matches = plays("snd_fire_matches");
    h.frames(9);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_STICK));
    h.frames(1);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_STICK));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_STICK_FIRE));
    EXPECT_EQ(game->inventory->activeItem, C::INVENTORY_STICK_FIRE);
    EXPECT_TRUE(ring->getRing().isShaken());
    h.frames(40);
    EXPECT_EQ(plays("snd_fire_matches"), matches + 1);
    EXPECT_EQ(ring->getAnimationTime(), 0);
    EXPECT_TRUE(tapElement(*ring, 0, 141));
    EXPECT_EQ(ring->getAnimationTime(), 0) << "the burning stick only makes it hop";
}

// The burning stick on the barrel only shakes it; on the fuse it lights it and is used up; the shot
// comes 30 frames later and throws out the key; without the burning stick the fuse passes the tap on.
TEST_F(ClownRingGun, TheBurningStickFiresTheCannon) {
    ASSERT_TRUE(open({}, GUN_X));
    auto* gun = element<GunElement>(K::KIND_GUN);
    ASSERT_NE(gun, nullptr);
    select(C::INVENTORY_STICK);
    EXPECT_FALSE(tapElement(*gun, -103, 512)) << "the plain stick lights nothing";
    select(C::INVENTORY_STICK_FIRE);
    const int clicks = plays("snd_click");
    EXPECT_TRUE(tapElement(*gun, -7, 479));
    EXPECT_EQ(plays("snd_click"), clicks + 1);
    EXPECT_TRUE(gun->getGun().isShaken());
    EXPECT_EQ(gun->getFireTime(), 0);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_STICK_FIRE));

    EXPECT_TRUE(tapElement(*gun, -103, 512));
    EXPECT_EQ(gun->getFireTime(), GunElement::FIRE_TIME);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_STICK_FIRE));
    EXPECT_EQ(slot(C::STATE_GUN_KEY_SEARCHED), 1);

    auto reopened = rebuilt<GunElement>(K::KIND_GUN, GUN_X);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->getKey().isActive()) << "left while the fuse burns: the key lies on the ground";
    EXPECT_EQ(reopened->getKey().getY(), 610);

    const int shots = plays("snd_gun_shot");
    h.frames(GunElement::FIRE_TIME - 1);
    EXPECT_EQ(plays("snd_gun_shot"), shots);
    EXPECT_FALSE(gun->isKeySearched());
    h.frames(1);
    EXPECT_EQ(plays("snd_gun_shot"), shots + 1);
    EXPECT_TRUE(gun->isKeySearched());
    EXPECT_TRUE(gun->getKey().isActive());
    h.frames(90);
    const auto& key = gun->getKey();
    EXPECT_TRUE(tapElement(*gun, key.getX(), key.getY() - 30));
    EXPECT_TRUE(gun->isKeyTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_GUN));
    EXPECT_EQ(slot(C::STATE_GUN_KEY_TAKEN), 1);
}

} // namespace
} // namespace com::velk::testing::level2
