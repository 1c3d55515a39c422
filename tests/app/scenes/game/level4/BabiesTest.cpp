#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Level4Fixture.h"
#include "app/scenes/game/level4/common/AnimationDino.h"
#include "app/scenes/game/level4/common/AnimationMamma.h"
#include "app/scenes/game/level4/common/AnimationPtero.h"
#include "app/scenes/game/level4/common/AnimationRex.h"
#include "app/scenes/game/level4/elements/ElementDino.h"
#include "app/scenes/game/level4/elements/ElementMamma.h"
#include "app/scenes/game/level4/elements/ElementPtero.h"
#include "app/scenes/game/level4/elements/ElementPteroEgg.h"
#include "app/scenes/game/level4/elements/ElementRadish.h"
#include "app/scenes/game/level4/elements/ElementRex.h"
#include "app/scenes/game/level4/minigames/ModelPtero.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level4 {
namespace {

using l4::elements::ElementDino;
using l4::elements::ElementMamma;
using l4::elements::ElementPtero;
using l4::elements::ElementPteroEgg;
using l4::elements::ElementRadish;
using l4::elements::ElementRex;
using quillmoor::scenes::ScenesCodes;

class BabiesTest : public Level4Fixture {
protected:
    void reopen(const std::map<int, int>& slots, int centreX) {
        if (game != nullptr) {
            h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
            ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
            game = nullptr;
            level = nullptr;
        }
        ASSERT_TRUE(open(slots, centreX)) << "level 4 never became ready";
    }
    // A tap on the element at one of its named points.
    bool tapNamed(SElement& e, const std::string& id) {
        const core::misc::Vector2 p = e.getPosition(id);
        return tapElement(e, static_cast<int>(p.x) - e.getX(), static_cast<int>(p.y) - e.getY());
    }
};

// The nest takes the babies in any order, silently refuses anything else, and only the third baby
// drops the key; a tap on the mother shakes her head first. A reload with all three shows the key.
TEST_F(BabiesTest, MotherTakesTheBabiesInAnyOrder) {
    std::vector<int> order = {0, 1, 2};
    do {
        SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
        reopen({{C::STATE_KID1_PLACED, 0}, {C::STATE_KID2_PLACED, 0}, {C::STATE_KID3_PLACED, 0},
                {C::STATE_KIDS_KEY_TAKEN, 0}},
               1880);
        auto* mamma = element<ElementMamma>(Kinds::KIND_MAMMA);
        ASSERT_NE(mamma, nullptr);
        const int picks = plays("snd_item_pick");
        select(-1);
        EXPECT_FALSE(tapElement(*mamma, -132, 557));
        select(C::INVENTORY_TORCH);
        EXPECT_FALSE(tapElement(*mamma, -132, 557));
        EXPECT_EQ(plays("snd_item_pick"), picks) << "silent";
        for (std::size_t k = 0; k < order.size(); ++k) {
            select(C::INVENTORY_KID1 + order[k]);
            EXPECT_TRUE(tapElement(*mamma, -132, 557));
            EXPECT_TRUE(mamma->isKidPlaced(order[k] + 1));
            EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_KID1 + order[k]));
            EXPECT_EQ(mamma->isKeySearched(), k == 2);
        }
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(plays("snd_key_drop_down"), 6);

    auto* mamma = element<ElementMamma>(Kinds::KIND_MAMMA);
    EXPECT_TRUE(tapElement(*mamma, -137, 369));
    EXPECT_TRUE(mamma->getCharacter().itemHead.isShaken());
    reopen({}, 1880);
    mamma = element<ElementMamma>(Kinds::KIND_MAMMA);
    EXPECT_TRUE(mamma->getKey().isActive());
    EXPECT_EQ(mamma->getKey().getY(), static_cast<int>(mamma->getKey().getBottomY()));
}

// The long-necked dino: its head speaks without the radish; with it, it chews (taps ignored for 30
// frames) and swallows into its neck; three neck taps push the bulge to step 4 and the key pops 20
// counted frames later. Neck taps before feeding or after step 4 do nothing. A reload at step 4
// shows the key at rest and no bulge, and a stored step beyond 4 is read as 4.
TEST_F(BabiesTest, DinoSwallowsTheRadishAndBurpsTheKey) {
    reopen({}, 3420);
    auto* dino = element<ElementDino>(Kinds::KIND_DINO);
    ASSERT_NE(dino, nullptr);
    h.frames(1);
    // Before feeding the bulge waits by the head, whose circle answers first.
    tapNamed(*dino, "HIT_NECK");
    EXPECT_EQ(dino->getNeckIndex(), 0) << "before feeding";
    EXPECT_EQ(slot(C::STATE_DINO_NECK_POSITION), 0);
    h.frames(26);
    select(-1);
    EXPECT_TRUE(tapNamed(*dino, "HIT_HEAD"));
    EXPECT_EQ(plays("snd_dino_01"), 2) << "the neck tap by the head and this one";
    EXPECT_EQ(dino->getCharacter().mouthTime, 25);
    h.frames(26);
    select(C::INVENTORY_RADISH);
    EXPECT_TRUE(tapNamed(*dino, "HIT_HEAD"));
    EXPECT_EQ(dino->getEatingTime(), ElementDino::EATING_TIME);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_RADISH));
    EXPECT_EQ(slot(C::STATE_DINO_FOOT_GIVEN), 1);
    EXPECT_FALSE(tapNamed(*dino, "HIT_HEAD")) << "chewing";
    h.frames(30);
    EXPECT_EQ(dino->getNeckIndex(), 1);
    for (int step = 2; step <= 4; ++step) {
        h.frames(10);
        EXPECT_TRUE(tapNamed(*dino, "HIT_NECK")) << "step " << step;
        EXPECT_EQ(dino->getNeckIndex(), step);
        EXPECT_EQ(slot(C::STATE_DINO_NECK_POSITION), step);
    }
    h.frames(1);
    EXPECT_FALSE(tapNamed(*dino, "HIT_NECK")) << "after step 4";
    h.frames(18);
    EXPECT_FALSE(dino->getKey().isActive());
    h.frames(1);
    EXPECT_TRUE(dino->isKeySearched());
    EXPECT_TRUE(dino->getKey().isActive());
    EXPECT_EQ(plays("snd_hark"), 1);
    h.frames(45);
    EXPECT_EQ(plays("snd_key_drop_down"), 1);

    reopen({}, 3420);
    dino = element<ElementDino>(Kinds::KIND_DINO);
    EXPECT_TRUE(dino->getKey().isActive());
    EXPECT_EQ(dino->getNeckScale(), 0.0f);

    LogCapture log;
    reopen({{C::STATE_DINO_NECK_POSITION, 9}, {C::STATE_DINO_KEY_TAKEN, 1}}, 3420);
    EXPECT_EQ(element<ElementDino>(Kinds::KIND_DINO)->getNeckIndex(), 4);
    EXPECT_EQ(log.count("Long-neck dino: stored neck step"), 1);
    // Fed but the step not stored: the bulge is at step 1.
    reopen({{C::STATE_DINO_NECK_POSITION, 0}, {C::STATE_DINO_FOOT_GIVEN, 1}}, 3420);
    EXPECT_EQ(element<ElementDino>(Kinds::KIND_DINO)->getNeckIndex(), 1);
}

// The baby on the dino's back is taken by a tap where it sits.
TEST_F(BabiesTest, DinoBabyIsTakenWhereItSits) {
    reopen({}, 3420);
    auto* dino = element<ElementDino>(Kinds::KIND_DINO);
    h.frames(1);
    EXPECT_TRUE(tapNamed(*dino, "HIT_KID"));
    EXPECT_TRUE(dino->isKidTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KID1));
}

// The radish: lifted less than 100 units and let go it sinks back at 15 a frame; lifted further it
// is taken, and the release does not fling the panorama.
TEST_F(BabiesTest, RadishIsPulledOutByADragOnly) {
    reopen({}, 2250);
    auto* radish = element<ElementRadish>(Kinds::KIND_RADISH);
    ASSERT_NE(radish, nullptr);
    EXPECT_FALSE(tapElement(*radish, -1, 534));
    const float rx = static_cast<float>(sx(*radish, -1));
    h.press(rx, 534);
    h.moveTo(rx, 500);
    h.moveTo(rx, 474);
    EXPECT_TRUE(radish->isDragged());
    EXPECT_NEAR(radish->getRadishY(), -60.0f, 0.5f);
    h.release(rx, 474);
    h.frames(1);
    EXPECT_NEAR(radish->getRadishY(), -30.0f, 0.5f);
    h.frames(3);
    EXPECT_EQ(radish->getRadishY(), 0.0f);
    EXPECT_FALSE(radish->isRadishTaken());

    const float scroll = game->getLevelBaseX();
    h.press(rx, 534);
    for (float y = 514; y >= 414; y -= 20) {
        h.moveTo(rx, y);
    }
    EXPECT_TRUE(radish->isRadishTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_RADISH));
    h.release(rx, 414);
    h.frames(5);
    EXPECT_FLOAT_EQ(game->getLevelBaseX(), scroll) << "no fling";
}

// The rex: the baby only while held out left of -80; where the circles overlap the diamond goes
// first; the mouth is drawn empty after a reload once the diamond is taken.
TEST_F(BabiesTest, RexGivesItsBabyOnlyWhenItHoldsItOut) {
    reopen({}, 4470);
    auto* rex = element<ElementRex>(Kinds::KIND_REX);
    ASSERT_NE(rex, nullptr);
    bool refused = false;
    bool taken = false;
    for (int i = 0; i < 1500 && !taken; ++i) {
        h.frames(1);
        const bool held = rex->getKidPosition().x < ElementRex::KID_REACH_X;
        const bool tapped = tapNamed(*rex, "HIT_KID");
        EXPECT_EQ(tapped, held) << "frame " << i;
        refused = refused || !tapped;
        taken = tapped;
    }
    EXPECT_TRUE(refused);
    EXPECT_TRUE(taken);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KID2));

    EXPECT_TRUE(tapNamed(*rex, "HIT_DIAMOND"));
    EXPECT_TRUE(rex->getCharacter().diamondTaken);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_DIAMOND2));
    reopen({}, 4470);
    EXPECT_TRUE(element<ElementRex>(Kinds::KIND_REX)->getCharacter().diamondTaken);
}

// Where a player taps the rex's things, that thing is what shows on top: the diamond wherever its
// circle is, and the baby on every frame it can be taken, through both jaw phases and at both widths.
TEST_F(BabiesTest, RexShowsItsBabyAndDiamondWhereTheyAreTapped) {
    for (int width : {800, 1137}) {
        SCOPED_TRACE("width " + std::to_string(width));
        drawFrameAt(width);
        reopen({}, 4470);
        // Past the scene's opening circle.
        h.frames(60);
        auto* rex = element<ElementRex>(Kinds::KIND_REX);
        ASSERT_NE(rex, nullptr);
        auto onScreen = [&](const char* id) {
            const core::misc::Vector2 p = rex->getPosition(id);
            return core::misc::Vector2{static_cast<float>(sx(*rex, static_cast<int>(p.x) - rex->getX())), p.y};
        };
        int takeable = 0;
        std::string diamondHidden;
        std::string babyHidden;
        for (int i = 0; i < 900; ++i) {
            drawFrameAt(width);
            const core::misc::Vector2 d = onScreen("HIT_DIAMOND");
            if (const std::string seen = pictureAt(d.x, d.y); seen != "rex_diamond" && diamondHidden.empty()) {
                diamondHidden = "frame " + std::to_string(i) + ": the diamond's point shows " + seen;
            }
            if (rex->getKidPosition().x < ElementRex::KID_REACH_X) {
                takeable += 1;
                const core::misc::Vector2 k = onScreen("HIT_KID");
                if (const std::string seen = pictureAt(k.x, k.y); seen.rfind("kid_", 0) != 0 && babyHidden.empty()) {
                    babyHidden = "frame " + std::to_string(i) + ": the takeable baby's point shows " + seen;
                }
            }
        }
        EXPECT_EQ(diamondHidden, "");
        EXPECT_EQ(babyHidden, "");
        EXPECT_GT(takeable, 30) << "the rex held its baby out";
    }
}

// The pterodactyl: a tap on its body only calls; on the egg (while it does not call) it drops the
// egg where it flies; the egg falls, breaks and gives the baby; a reload shows the baby at the x of
// the drop, and a stored x beyond the panorama is wrapped into it.
TEST_F(BabiesTest, PterodactylDropsItsEggWhereItFlies) {
    reopen({}, 400);
    auto* ptero = element<ElementPtero>(Kinds::KIND_PTERO);
    auto* egg = element<ElementPteroEgg>(Kinds::KIND_PTERO_EGG);
    ASSERT_NE(ptero, nullptr);
    ASSERT_NE(egg, nullptr);
    ptero->setX(380);
    h.frames(1);
    EXPECT_TRUE(tapElement(*ptero, 17, 75)) << "the body";
    EXPECT_EQ(plays("snd_crow"), 1);
    EXPECT_FALSE(level->modelPtero->eggSearched);
    h.frames(26);
    EXPECT_TRUE(tapNamed(*ptero, "HIT_EGG"));
    EXPECT_TRUE(level->modelPtero->eggSearched);
    const int dropX = level->modelPtero->eggX;
    EXPECT_EQ(dropX, ptero->getX());
    EXPECT_EQ(slot(C::STATE_PTERO_EGG_X), dropX);
    h.frames(1);
    EXPECT_EQ(egg->getX(), dropX);
    EXPECT_FALSE(egg->isKidSearched());
    h.frames(26);
    EXPECT_TRUE(egg->isKidSearched());
    EXPECT_EQ(plays("snd_explode2"), 1);
    EXPECT_FALSE(tapNamed(*ptero, "HIT_EGG")) << "no egg to drop";

    reopen({}, dropX);
    egg = element<ElementPteroEgg>(Kinds::KIND_PTERO_EGG);
    EXPECT_EQ(egg->getX(), dropX);
    EXPECT_TRUE(egg->isKidSearched());
    EXPECT_TRUE(tapNamed(*egg, "HIT_KID"));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KID3));

    reopen({{C::STATE_PTERO_EGG_X, 6640 * 3 + 100}}, 100);
    EXPECT_EQ(element<ElementPteroEgg>(Kinds::KIND_PTERO_EGG)->getX(), 100);
}

} // namespace
} // namespace com::velk::testing::level4
