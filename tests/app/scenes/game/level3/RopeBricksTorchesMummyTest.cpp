#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Level3Fixture.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/ItemLock.h"
#include "app/scenes/game/level3/elements/ElementAxe.h"
#include "app/scenes/game/level3/elements/ElementBrick.h"
#include "app/scenes/game/level3/elements/ElementMummy.h"
#include "app/scenes/game/level3/elements/ElementRope.h"
#include "app/scenes/game/level3/elements/ElementTorch.h"
#include "app/scenes/game/level3/minigames/MiniGamePaperCode.h"
#include "app/scenes/game/level3/minigames/ModelBricks.h"
#include "app/scenes/game/level3/minigames/ModelTorch.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level3 {
namespace {

namespace e = l3::elements;
namespace mg = l3::minigames;
using Torch = mg::ModelTorch;

using Level3Items = Level3Fixture;

std::vector<int> stored(Level3Fixture& f, quillmoor::scenes::game::Game& game, int arr) {
    auto a = game.getArrState(arr);
    return a ? *a : std::vector<int>{};
}

// ---- Rope and paper ----

// The rope is dragged by its lower end: a short pull swishes and springs back; a full pull drops the
// paper once; pushing up springs back too; a drag that starts off the rope scrolls the panorama.
TEST_F(Level3Items, RopePulledAllTheWayDropsThePaperOnce) {
    ASSERT_TRUE(open({}, 150));
    auto* rope = element<e::ElementRope>(K::KIND_ROPE);
    ASSERT_NE(rope, nullptr);
    const float rx = static_cast<float>(sx(*rope, 0));

    struct Pull {
        float dy;
        bool swish;
        bool drops;
    };
    for (const Pull& p : std::vector<Pull>{{60.0f, true, false}, {-50.0f, false, false}, {130.0f, true, true},
                                           {130.0f, true, false}}) {
        SCOPED_TRACE("pull " + std::to_string(p.dy));
        const int swishes = plays("snd_swap_01");
        const int drops = plays("snd_item_drop_down");
        h.press(rx, 73.0f);
        EXPECT_TRUE(rope->isDragged());
        EXPECT_FALSE(game->swipeAllowed);
        h.moveTo(rx, 73.0f + p.dy / 2.0f);
        h.moveTo(rx, 73.0f + p.dy);
        EXPECT_FLOAT_EQ(rope->getRopeY(), std::min(120.0f, p.dy));
        h.release(rx, 73.0f + p.dy);
        EXPECT_FALSE(rope->isDragged());
        EXPECT_TRUE(game->swipeAllowed);
        EXPECT_EQ(plays("snd_swap_01"), swishes + (p.swish ? 1 : 0));
        EXPECT_EQ(plays("snd_item_drop_down"), drops + (p.drops ? 1 : 0));
        h.frames(20);
        EXPECT_NEAR(rope->getRopeY(), 0.0f, 0.01f) << "springs back";
    }
    EXPECT_TRUE(rope->isCodeSearched());
    EXPECT_EQ(slot(C::STATE_ABACUS_CODE_SEARCHED), 1);
    EXPECT_TRUE(rope->getItemCode().isActive());

    // Off the circle: the panorama follows the finger, the rope stays.
    const float before = game->getLevelBaseX();
    h.press(rx + 60.0f, 73.0f);
    h.moveTo(rx - 40.0f, 73.0f);
    h.moveTo(rx - 140.0f, 73.0f);
    EXPECT_FALSE(rope->isDragged());
    EXPECT_NEAR(rope->getRopeY(), 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(game->getLevelBaseX(), before + 200.0f);
    h.release(rx - 140.0f, 73.0f);
}

// The paper on the ground opens the code at every tap and is never taken; a tap off the paper closes
// it. A reload shows it lying there.
TEST_F(Level3Items, PaperShowsTheAbacusCodeAndStaysOnTheGround) {
    ASSERT_TRUE(open({{C::STATE_ABACUS_CODE_SEARCHED, 1}}, 150));
    auto* rope = element<e::ElementRope>(K::KIND_ROPE);
    ASSERT_NE(rope, nullptr);
    ASSERT_TRUE(rope->getItemCode().isActive());
    EXPECT_EQ(rope->getItemCode().getY(), 630);
    const auto p = rope->getPosition("itemCode");
    for (int round = 0; round < 2; ++round) {
        h.tap(static_cast<float>(game->getDrawX(static_cast<int>(p.x))), p.y);
        ASSERT_TRUE(miniGameOpen());
        auto* paper = dynamic_cast<mg::MiniGamePaperCode*>(miniGame());
        ASSERT_NE(paper, nullptr);
        EXPECT_EQ(paper->getCode(), "5147");
        EXPECT_EQ(paper->helpSettingsId, -1);
        // The touch area starts 10 right of the drawn paper.
        EXPECT_TRUE(paper->hitTest(cx() - 129, 191, true, true));
        EXPECT_FALSE(paper->hitTest(cx() - 135, 250, true, true));
        h.tap(static_cast<float>(cx()), 600.0f);
        EXPECT_FALSE(miniGameOpen());
    }
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::DD_CODE));
    EXPECT_TRUE(rope->getItemCode().isActive());
}

// ---- Bricks and the axe ----

// The axe on a whole brick breaks it at once in the store; without it the brick only rattles; a broken
// brick without a key passes the tap on. Brick 4 shows its key in the hole at once.
TEST_F(Level3Items, AxeBreaksBricksAtOnceAndTheFourthHidesTheKey) {
    ASSERT_TRUE(open({{C::STATE_AXE_TAKEN, 1}}, 2870));
    auto* brick = element<e::ElementBrick>(K::KIND_BRICK_4);
    ASSERT_NE(brick, nullptr);
    ASSERT_TRUE(brick->holdsKey());
    select(-1);
    ASSERT_TRUE(tapElement(*brick, -15, 150));
    EXPECT_EQ(plays("snd_door_shake"), 1);
    EXPECT_TRUE(brick->getShake().isShaken());
    EXPECT_FALSE(brick->isBrickRemoved());

    select(C::INVENTORY_AXE);
    ASSERT_TRUE(tapElement(*brick, 19, 150));
    EXPECT_TRUE(brick->isBrickRemoved());
    EXPECT_EQ(stored(*this, *game, C::ARR_STATE_BRICKS), (std::vector<int>{0, 0, 0, 1, 0, 0}));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_AXE)) << "five bricks are left";
    // A reload in the middle of the chop shows the brick broken, without the chop.
    auto reopened = rebuilt<e::ElementBrick>(K::KIND_BRICK_4, 2870);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->isBrickRemoved());
    EXPECT_EQ(reopened->getAnimationTime(), 0);
    EXPECT_FLOAT_EQ(reopened->getBrickObj().y, e::ElementBrick::OUT_Y);

    // Chops on frames 5, 25 and 45; the brick flies out on frame 55 and is gone below the canvas.
    h.frames(5);
    EXPECT_EQ(plays("snd_dig_short"), 1);
    h.frames(40);
    EXPECT_EQ(plays("snd_dig_short"), 3);
    EXPECT_FALSE(brick->getBrickObj().active);
    h.frames(10);
    EXPECT_TRUE(brick->getBrickObj().active);
    h.frames(60);
    EXPECT_FALSE(brick->getBrickObj().active);
    EXPECT_GT(brick->getBrickObj().y, e::ElementBrick::OUT_Y);

    // The key from the hole; then the broken brick takes no more taps.
    select(-1);
    ASSERT_TRUE(tapElement(*brick, -15, 150));
    EXPECT_TRUE(brick->isKeyTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_BRICK));
    EXPECT_EQ(slot(C::STATE_BRICK_KEY_TAKEN), 1);
    EXPECT_FALSE(tapElement(*brick, -15, 150));

    auto* other = element<e::ElementBrick>(K::KIND_BRICK_5);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->holdsKey());
}

// The axe is picked up once; the sixth broken brick takes it out of the inventory in the same tap.
TEST_F(Level3Items, SixthBrickUsesUpTheAxe) {
    ASSERT_TRUE(open({}, 4390));
    auto* axe = element<e::ElementAxe>(K::KIND_AXE);
    ASSERT_NE(axe, nullptr);
    ASSERT_TRUE(tapElement(*axe, -1, 549));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_AXE));
    EXPECT_EQ(slot(C::STATE_AXE_TAKEN), 1);
    EXPECT_FALSE(tapElement(*axe, -1, 549));

    level->modelBricks->state = {1, 1, 1, 1, 1, 0};
    auto* sixth = element<e::ElementBrick>(K::KIND_BRICK_6);
    ASSERT_NE(sixth, nullptr);
    ASSERT_FALSE(sixth->isBrickRemoved());
    select(C::INVENTORY_AXE);
    ASSERT_TRUE(tapElement(*sixth, -15, 300));
    EXPECT_TRUE(level->modelBricks->isBricksRemoved());
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_AXE));
}

// Stored bricks that break the rules are not used: six flags of 0 or 1, or all whole again.
TEST_F(Level3Items, StoredBricksAreCheckedBeforeUse) {
    ASSERT_TRUE(open({}, 900));
    struct Case {
        std::vector<int> stored;
        std::array<int, 6> expected;
        int logs;
    };
    const std::vector<Case> cases = {{{1, 0, 1, 0, 0, 1}, {1, 0, 1, 0, 0, 1}, 0},
                                     {{1, 0, 1}, {0, 0, 0, 0, 0, 0}, 1},
                                     {{1, 0, 2, 0, 0, 1}, {0, 0, 0, 0, 0, 0}, 1},
                                     {{}, {0, 0, 0, 0, 0, 0}, 0}};
    for (const Case& c : cases) {
        LogCapture log;
        game->setArrState(C::ARR_STATE_BRICKS, std::make_shared<std::vector<int>>(c.stored));
        mg::ModelBricks model(game);
        EXPECT_EQ(model.state, c.expected);
        EXPECT_EQ(log.count("stored bricks"), c.logs);
    }
}

// ---- Torches ----

// Take the torch, light torches 2 and 3, put it back: the key drops only then. Put back before the
// others burn, the holder only takes it back; tapped without the torch the others only rattle.
TEST_F(Level3Items, TorchKeyDropsWhenTheTorchGoesBackWithAllThreeBurning) {
    ASSERT_TRUE(open({}, 1140));
    auto* t0 = element<e::ElementTorch>(K::KIND_TORCH_1);
    auto* t1 = element<e::ElementTorch>(K::KIND_TORCH_2);
    auto* t2 = element<e::ElementTorch>(K::KIND_TORCH_3);
    ASSERT_TRUE(t0 && t1 && t2);
    auto& model = *level->modelTorch;
    EXPECT_EQ(model.state, (std::array<int, 3>{2, 1, 1}));

    select(-1);
    ASSERT_TRUE(tapElement(*t1, 3, 225));
    EXPECT_TRUE(t1->getItemTorch().isShaken());
    EXPECT_EQ(model.getState(1), Torch::UNLIT);

    ASSERT_TRUE(tapElement(*t0, 3, 225));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_TORCH));
    EXPECT_EQ(model.getState(0), Torch::EMPTY);
    select(-1);
    EXPECT_FALSE(tapElement(*t0, 3, 225)) << "an empty holder without the torch";
    select(C::INVENTORY_TORCH);
    ASSERT_TRUE(tapElement(*t0, 3, 225));
    EXPECT_EQ(model.getState(0), Torch::BURNING);
    EXPECT_FALSE(t0->isKeySearched()) << "put back early: no key";
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_TORCH));

    ASSERT_TRUE(tapElement(*t0, 3, 225));
    select(C::INVENTORY_TORCH);
    ASSERT_TRUE(tapElement(*t1, 3, 225));
    ASSERT_TRUE(tapElement(*t2, 3, 225));
    EXPECT_EQ(plays("snd_fire_matches"), 2);
    EXPECT_EQ(model.state, (std::array<int, 3>{0, 2, 2}));
    EXPECT_FALSE(model.gameCompleted) << "the carried torch is not back yet";
    const int shakes = plays("snd_door_shake");
    ASSERT_TRUE(tapElement(*t2, 3, 225));
    EXPECT_EQ(plays("snd_door_shake"), shakes + 1) << "already burning";
    ASSERT_TRUE(tapElement(*t0, 3, 225));
    EXPECT_TRUE(model.gameCompleted);
    EXPECT_TRUE(t0->isKeySearched());
    EXPECT_EQ(plays("snd_key_drop_down"), 1);
    EXPECT_EQ(stored(*this, *game, C::ARR_STATE_TORCH), (std::vector<int>{2, 2, 2}));

    h.frames(60);
    const auto key = t0->getPosition("itemKey");
    ASSERT_TRUE(tapElement(*t0, static_cast<int>(key.x) - 1140, static_cast<int>(key.y)));
    EXPECT_TRUE(t0->isKeyTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_TORCH));
    EXPECT_EQ(slot(C::STATE_TORCH_KEY_TAKEN), 1);
    select(-1);
    ASSERT_TRUE(tapElement(*t0, 3, 225));
    EXPECT_EQ(model.getState(0), Torch::BURNING) << "a solved holder keeps its torch";
}

// Stored torches are checked: a broken array starts over; an empty first holder without the torch in
// the inventory gets its torch back (there is no other way to finish). Solved and not taken, the key
// lies under torch 1.
TEST_F(Level3Items, StoredTorchesAreCheckedAndRepaired) {
    ASSERT_TRUE(open({}, 1140));
    struct Case {
        std::vector<int> stored;
        bool torchHeld;
        std::array<int, 3> expected;
        const char* log;
    };
    const std::vector<Case> cases = {
        {{0, 2, 1}, true, {0, 2, 1}, nullptr},
        {{0, 1, 1}, false, {2, 1, 1}, "no torch is carried"},
        {{2, 2}, false, {2, 1, 1}, "stored torches are broken"},
        {{1, 2, 2}, false, {2, 1, 1}, "stored torches are broken"},
        {{2, 0, 2}, false, {2, 1, 1}, "stored torches are broken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.stored));
        LogCapture log;
        if (c.torchHeld) {
            game->inventory->addItem(C::INVENTORY_TORCH);
        } else {
            game->inventory->removeItem(C::INVENTORY_TORCH);
        }
        game->setArrState(C::ARR_STATE_TORCH, std::make_shared<std::vector<int>>(c.stored));
        Torch model(game);
        EXPECT_EQ(model.state, c.expected);
        EXPECT_EQ(log.count("Level 3"), c.log ? 1 : 0);
        if (c.log) {
            EXPECT_EQ(log.count(c.log), 1);
        }
    }
    game->inventory->removeItem(C::INVENTORY_TORCH);

    ASSERT_TRUE(open({}, 1140, {{C::ARR_STATE_TORCH, {2, 2, 2}}}));
    auto* t0 = element<e::ElementTorch>(K::KIND_TORCH_1);
    ASSERT_NE(t0, nullptr);
    EXPECT_TRUE(t0->isKeySearched());
    EXPECT_TRUE(t0->getItemKey().isActive());
    EXPECT_EQ(t0->getItemKey().getY(), 630);
    auto* t1 = element<e::ElementTorch>(K::KIND_TORCH_2);
    ASSERT_NE(t1, nullptr);
    EXPECT_FALSE(t1->getItemKey().isActive()) << "only the first holder has the key";
}

// ---- Mummy ----

// Without the scissors a part clicks, grumbles and shakes. Cut legs, body, head in turn: the parts
// above settle 110 lower, then the head 240; taps during a snip or swarm are not taken; the last cut
// uses up the scissors and drops the key at once.
TEST_F(Level3Items, MummyIsCutPartByPartAndDropsItsKey) {
    ASSERT_TRUE(open({}, 4230));
    auto* mummy = element<e::ElementMummy>(K::KIND_MUMMY);
    ASSERT_NE(mummy, nullptr);
    select(-1);
    ASSERT_TRUE(tapElement(*mummy, -4, 431));
    EXPECT_EQ(plays("snd_click"), 1);
    EXPECT_EQ(plays("snd_ungry"), 1);
    EXPECT_TRUE(mummy->getPart(e::ElementMummy::LEGS).isShaken());
    EXPECT_FALSE(mummy->isPartRemoved(e::ElementMummy::LEGS));

    select(C::INVENTORY_SCISSORS);
    ASSERT_TRUE(tapElement(*mummy, -4, 431));
    EXPECT_TRUE(mummy->isPartRemoved(e::ElementMummy::LEGS));
    EXPECT_EQ(slot(C::STATE_MUMMY_PART3_REMOVED), 1);
    EXPECT_EQ(mummy->getScissorsTime(), 30);
    EXPECT_FALSE(tapElement(*mummy, 0, 315)) << "while snipping";
    h.frames(30);
    EXPECT_EQ(mummy->getAnimationTime(), 70);
    EXPECT_EQ(mummy->getPartFlies().size(), 12u);
    EXPECT_FALSE(tapElement(*mummy, 0, 315)) << "while the flies swarm";
    h.frames(70);
    EXPECT_TRUE(mummy->getPartFlies().empty());
    h.frames(30);
    EXPECT_FLOAT_EQ(mummy->getBodyY(), 110.0f);
    EXPECT_FLOAT_EQ(mummy->getHeadY(), 110.0f) << "the head rides on the body";

    // The body's circle went down with it; where it was is now the head.
    select(-1);
    ASSERT_TRUE(tapElement(*mummy, 0, 260));
    EXPECT_TRUE(mummy->getPart(e::ElementMummy::HEAD).isShaken());
    select(C::INVENTORY_SCISSORS);
    ASSERT_TRUE(tapElement(*mummy, 0, 480));
    EXPECT_TRUE(mummy->isPartRemoved(e::ElementMummy::BODY));
    h.frames(130);
    EXPECT_FLOAT_EQ(mummy->getHeadY(), 240.0f);

    ASSERT_TRUE(tapElement(*mummy, 0, 435));
    EXPECT_TRUE(mummy->isPartRemoved(e::ElementMummy::HEAD));
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_SCISSORS)) << "used up in the same tap";
    EXPECT_TRUE(mummy->isKeySearched()) << "the key falls out with the last snip";
    EXPECT_EQ(plays("snd_key_drop_down"), 1);
    h.frames(30 + 70 + 60);
    EXPECT_EQ(plays("snd_key_drop_down"), 1);
    const auto key = mummy->getPosition("itemKey");
    select(-1);
    ASSERT_TRUE(tapElement(*mummy, static_cast<int>(key.x) - 4230, static_cast<int>(key.y)));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_MUMMY));
    EXPECT_EQ(slot(C::STATE_MUMMY_KEY_TAKEN), 1);
}

// A reload after all three cuts with the key not taken: parts gone, the key on the ground. Where the
// head and body circles overlap the head is cut first.
TEST_F(Level3Items, MummyReloadsCutAndTheUpperPartWinsAnOverlap) {
    ASSERT_TRUE(open({{C::STATE_MUMMY_PART1_REMOVED, 1}, {C::STATE_MUMMY_PART2_REMOVED, 1},
                      {C::STATE_MUMMY_PART3_REMOVED, 1}},
                     4230));
    auto* mummy = element<e::ElementMummy>(K::KIND_MUMMY);
    ASSERT_NE(mummy, nullptr);
    for (int part = 0; part < e::ElementMummy::PARTS_COUNT; ++part) {
        EXPECT_FALSE(mummy->getPart(part).allowShowLock()) << "part " << part;
    }
    EXPECT_TRUE(mummy->getItemKey().isActive());
    EXPECT_EQ(mummy->getItemKey().getY(), 630);
    EXPECT_FLOAT_EQ(mummy->getHeadY(), 240.0f);

    ASSERT_TRUE(open({{C::STATE_MUMMY_PART1_REMOVED, 0}, {C::STATE_MUMMY_PART2_REMOVED, 0},
                      {C::STATE_MUMMY_PART3_REMOVED, 0}},
                     4230));
    mummy = element<e::ElementMummy>(K::KIND_MUMMY);
    ASSERT_NE(mummy, nullptr);
    select(C::INVENTORY_SCISSORS);
    // (0, 240) lies in the head's circle (195, r 51) and the body's (315, r 77).
    ASSERT_TRUE(tapElement(*mummy, 0, 240));
    EXPECT_TRUE(mummy->isPartRemoved(e::ElementMummy::HEAD));
    EXPECT_FALSE(mummy->isPartRemoved(e::ElementMummy::BODY));
}

} // namespace
} // namespace com::velk::testing::level3
