#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Level4Fixture.h"
#include "app/scenes/game/common/DrawOwner.h"
#include "app/scenes/game/common/ElementsList.h"
#include "app/scenes/game/common/HelpItem.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level4/elements/ElementDioneae.h"
#include "app/scenes/game/level4/elements/ElementRunner.h"
#include "app/scenes/game/level4/elements/ElementRunnerBush.h"
#include "app/scenes/game/level4/elements/ElementWheel.h"
#include "app/scenes/game/level4/minigames/ModelRunner.h"
#include "app/scenes/game/level4/elements/ElementStone.h"
#include "app/scenes/game/level4/elements/ElementTree1.h"
#include "app/scenes/game/level4/elements/ElementTree2.h"
#include "app/scenes/game/level4/elements/ElementVolcano.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level4 {
namespace {

using l4::elements::ElementDioneae;
using l4::elements::ElementRunner;
using l4::elements::ElementRunnerBush;
using l4::elements::ElementWheel;
using l4::elements::ElementStone;
using l4::elements::ElementTree1;
using l4::elements::ElementTree2;
using l4::elements::ElementVolcano;
using quillmoor::scenes::ScenesCodes;

class ValleyTest : public Level4Fixture {
protected:
    // A level already open is left for the chapter menu first, as a player reopening it.
    void reopen(const std::map<int, int>& slots, int centreX) {
        if (game != nullptr) {
            h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
            ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
            game = nullptr;
            level = nullptr;
        }
        ASSERT_TRUE(open(slots, centreX)) << "level 4 never became ready";
    }
};

// Each tap on the nest throws one egg; the fourth only shakes it. The eggs break on the ground and
// the third one's landing drops the key.
TEST_F(ValleyTest, NestThrowsThreeEggsAndTheLastLandingDropsTheKey) {
    reopen({}, 1260);
    auto* tree = element<ElementTree1>(Kinds::KIND_TREE1);
    ASSERT_NE(tree, nullptr);
    for (int tap = 1; tap <= 4; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        const int shakes = plays("snd_door_shake");
        tapAt(*tree, 88, 130);
        EXPECT_EQ(plays("snd_door_shake"), shakes + 1);
        EXPECT_EQ(tree->getEggsDropped(), std::min(tap, 3));
        EXPECT_EQ(slot(C::STATE_EGGS_DROPPED), std::min(tap, 3));
        if (tap <= 3) {
            EXPECT_FALSE(tree->isKeySearched()) << "the key comes with the landing";
        }
        h.frames(40);
        if (tap <= 3) {
            EXPECT_TRUE(tree->isOmeletVisible(tap - 1));
            EXPECT_FALSE(tree->getEgg(tap - 1).active);
        }
        EXPECT_EQ(tree->isKeySearched(), tap >= 3);
    }
    EXPECT_EQ(plays("snd_explode2"), 3);
    EXPECT_EQ(plays("snd_key_drop_down"), 1);
    h.frames(60);
    const core::misc::Vector2 key = tree->getPosition("itemKey");
    tapAt(*tree, static_cast<int>(key.x) - 1260, static_cast<int>(key.y));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_EGG));
    EXPECT_EQ(slot(C::STATE_EGG_KEY_TAKEN), 1);
}

// A reload shows the thrown eggs broken and the others in the nest; the key lies at rest once three
// were thrown; a stored count outside 0..3 is read within it.
TEST_F(ValleyTest, NestReloadsWithItsEggsAndKey) {
    struct Case {
        int stored;
        int read;
        int logged;
    };
    const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {7, 3, 1}, {-2, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        LogCapture log;
        reopen({{C::STATE_EGGS_DROPPED, c.stored}}, 1260);
        auto* tree = element<ElementTree1>(Kinds::KIND_TREE1);
        EXPECT_EQ(tree->getEggsDropped(), c.read);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(tree->isOmeletVisible(i), i < c.read) << "egg " << i;
            EXPECT_FALSE(tree->getEgg(i).active) << "nothing in the air after a reload";
        }
        EXPECT_EQ(tree->isKeySearched(), c.read == 3);
        EXPECT_EQ(tree->getKey().isActive(), c.read == 3);
        EXPECT_EQ(log.count("Nest: stored eggs"), c.logged);
        if (c.read == 0) {
            // A broken store never throws an egg that is not there.
            tapAt(*tree, 88, 130);
            EXPECT_EQ(tree->getEggsDropped(), 1);
            EXPECT_TRUE(tree->getEgg(0).active);
        }
    }
}

// The stone goes into the inventory with a tap; the volcano takes only the stone, erupts 70 frames
// later (no smoke meanwhile) and throws out the key; a reload before the eruption shows the key at
// rest and no stone.
TEST_F(ValleyTest, StoneInTheVolcanoThrowsOutTheKey) {
    reopen({}, 5890);
    auto* stone = element<ElementStone>(Kinds::KIND_STONE);
    ASSERT_NE(stone, nullptr);
    tapAt(*stone, -3, 555);
    EXPECT_TRUE(stone->isStoneTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_STONE));
    EXPECT_FALSE(tapElement(*stone, -3, 555)) << "taken once";

    reopen({}, 6520);
    auto* volcano = element<ElementVolcano>(Kinds::KIND_VOLCANO);
    ASSERT_NE(volcano, nullptr);
    select(-1);
    EXPECT_FALSE(tapElement(*volcano, 1, 310)) << "no item";
    select(C::INVENTORY_TORCH);
    EXPECT_FALSE(tapElement(*volcano, 1, 310)) << "another item";
    h.frames(70);
    EXPECT_GT(volcano->activeClouds(), 0) << "the idle volcano puffs";
    select(C::INVENTORY_STONE);
    EXPECT_TRUE(tapElement(*volcano, 1, 310));
    EXPECT_TRUE(volcano->isStonePlaced());
    EXPECT_EQ(slot(C::STATE_VOLCANO_KEY_SEARCHED), 1);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_STONE));
    const int puffs = volcano->activeClouds();
    h.frames(69);
    EXPECT_FALSE(volcano->getKey().isActive());
    EXPECT_LE(volcano->activeClouds(), puffs) << "no new smoke while the stone waits";
    h.frames(1);
    EXPECT_TRUE(volcano->getKey().isActive());
    EXPECT_EQ(plays("snd_key_drop_down"), 1);
    EXPECT_EQ(plays("snd_gas"), 1);
    h.frames(20);
    EXPECT_FALSE(volcano->isStonePlaced()) << "the stone has been shot out";

    reopen({{C::STATE_VOLCANO_KEY_SEARCHED, 1}}, 6520);
    volcano = element<ElementVolcano>(Kinds::KIND_VOLCANO);
    EXPECT_FALSE(volcano->isStonePlaced());
    EXPECT_TRUE(volcano->getKey().isActive());
    EXPECT_EQ(volcano->getKey().getY(), static_cast<int>(volcano->getKey().getBottomY()));
}

// The razor tree: each thing once, nothing between them. With six items held the inventory bar
// spans the canvas, and the diamond still shows and is taken by a tap wherever it stands in the
// view, at widths 800 and 1137: its point lies below the boxes.
TEST_F(ValleyTest, RazorAndDiamondAreTakenOnceAndClearOfTheInventoryBar) {
    const int six[] = {C::INVENTORY_STONE, C::INVENTORY_TORCH, C::INVENTORY_FLY,
                       C::INVENTORY_FOAM,  C::INVENTORY_KID1,  C::INVENTORY_KID2};
    for (int width : {800, 1137}) {
        // The diamond near the left edge, in the middle and to the right of the view (the right edge
        // has the back and hint buttons).
        for (float share : {0.1f, 0.5f, 0.75f}) {
            SCOPED_TRACE("width " + std::to_string(width) + ", diamond at " + std::to_string(share));
            drawFrameAt(width);
            const int diamondX = 4880 + ElementTree2::DIAMOND_X;
            reopen({{C::STATE_DIAMOND1_TAKEN, 0}}, diamondX + static_cast<int>((0.5f - share) * static_cast<float>(width)));
            game->inventory->removeItem(C::INVENTORY_DIAMOND1);
            for (int item : six) {
                game->inventory->addItem(item);
            }
            auto* tree = element<ElementTree2>(Kinds::KIND_TREE2);
            ASSERT_NE(tree, nullptr);
            // Past the scene's opening circle.
            h.frames(60);
            drawFrameAt(width);
            const float x = static_cast<float>(sx(*tree, ElementTree2::DIAMOND_X));
            ASSERT_GT(x, 0.0f);
            ASSERT_LT(x, static_cast<float>(width));
            EXPECT_EQ(pictureAt(x, ElementTree2::DIAMOND_Y), "tree2_diamond");
            const int selected = game->inventory->activeItem;
            h.tap(x, ElementTree2::DIAMOND_Y);
            EXPECT_TRUE(tree->isDiamondTaken());
            EXPECT_EQ(game->inventory->activeItem, selected) << "the tap selected an item of the bar";
            EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_DIAMOND1));
        }
    }
    auto* tree = element<ElementTree2>(Kinds::KIND_TREE2);
    EXPECT_FALSE(tapElement(*tree, ElementTree2::DIAMOND_X, ElementTree2::DIAMOND_Y));
    EXPECT_FALSE(tapElement(*tree, 17, 126)) << "between the two";
    EXPECT_TRUE(tapElement(*tree, -62, 179));
    EXPECT_TRUE(tree->isRazorTaken());
    EXPECT_FALSE(tapElement(*tree, -62, 179));
}

// The fly-trap: a wrong item clicks and shakes; the fly is eaten and the key pops out 65 frames
// later; a reload after the fly shows the key at rest.
TEST_F(ValleyTest, FlyTrapEatsTheFlyAndPopsTheKey) {
    reopen({}, 5160);
    auto* flower = element<ElementDioneae>(Kinds::KIND_DIONEAE);
    ASSERT_NE(flower, nullptr);
    select(C::INVENTORY_STONE);
    EXPECT_TRUE(tapElement(*flower, -1, 384));
    EXPECT_TRUE(flower->getFlower().isShaken());
    EXPECT_EQ(plays("snd_click"), 1);
    select(C::INVENTORY_FLY);
    EXPECT_TRUE(tapElement(*flower, -1, 384));
    EXPECT_TRUE(flower->isFlyPlaced());
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_FLY));
    h.frames(30);
    EXPECT_GT(flower->getMouthRotation(), 30.0f) << "the jaws open while the fly sinks";
    h.frames(34);
    EXPECT_FALSE(flower->getKey().isActive());
    h.frames(1);
    EXPECT_TRUE(flower->getKey().isActive());
    EXPECT_EQ(plays("snd_hark"), 1);
    EXPECT_EQ(plays("snd_key_drop_down"), 1);
    select(-1);
    h.frames(60);
    EXPECT_TRUE(tapElement(*flower, -1, 340)) << "an eaten fly still leaves the flower answering";
    EXPECT_TRUE(flower->getKey().isActive());

    reopen({{C::STATE_DIONAEA_KEY_SEARCHED, 1}}, 5160);
    flower = element<ElementDioneae>(Kinds::KIND_DIONEAE);
    EXPECT_FALSE(flower->isFlyPlaced());
    EXPECT_TRUE(flower->getKey().isActive());
}

// The help points at a key only once it is out: while the flower eats the fly or the volcano holds
// the stone, the key is still inside and no arrow is drawn; then the arrow shows.
TEST_F(ValleyTest, TheHelpArrowWaitsForTheKeyToComeOut) {
    struct Case {
        int kind;
        int levelX;
        int item;
        core::misc::Vector2 tap;
    };
    const Case cases[] = {{Kinds::KIND_DIONEAE, 5160, C::INVENTORY_FLY, {-1, 384}},
                          {Kinds::KIND_VOLCANO, 6520, C::INVENTORY_STONE, {1, 310}}};
    auto arrowDrawn = [this] {
        for (const auto& d : h.host.device.draws()) {
            if (d.owner == quillmoor::scenes::game::common::DrawOwner::HELP) {
                return true;
            }
        }
        return false;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        reopen({}, c.levelX);
        quillmoor::scenes::game::common::SElement* e = level->elementsList->findElement(c.kind);
        ASSERT_NE(e, nullptr);
        select(c.item);
        ASSERT_TRUE(tapElement(*e, static_cast<int>(c.tap.x), static_cast<int>(c.tap.y)));
        // The hint a player asks for now: take the key.
        const auto& steps = game->help->getHelpList();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i]->elementId == c.kind && steps[i]->positionId == "itemKey") {
                game->help->activeHelp = static_cast<int>(i) + 1;
            }
        }
        const auto* step = game->help->getActiveHelp();
        ASSERT_NE(step, nullptr);
        ASSERT_EQ(step->positionId, "itemKey");
        h.frames(2);
        EXPECT_FALSE(e->isPositionShown("itemKey"));
        EXPECT_FALSE(arrowDrawn()) << "an arrow at a key not yet out";
        h.frames(80);
        EXPECT_TRUE(e->isPositionShown("itemKey"));
        EXPECT_TRUE(arrowDrawn()) << "no arrow at the key lying out";
    }
}

// The runner is pulled out of its bush by its head: less than 100 units and it sinks back, more and
// it is out (stored) and carried on by the same drag; set down, it falls to the ground and runs left,
// through the wrap of the panorama. A press that has already moved 100 units does not grab it.
TEST_F(ValleyTest, RunnerIsPulledOutOfItsBushAndRunsLeft) {
    reopen({}, 1510);
    auto* bush = element<ElementRunnerBush>(Kinds::KIND_RUNNER_BUSH);
    auto* runner = element<ElementRunner>(Kinds::KIND_RUNNER);
    ASSERT_NE(bush, nullptr);
    ASSERT_NE(runner, nullptr);
    const float hx = static_cast<float>(sx(*bush, -21));
    // Moved 150 before reaching the head: no grab.
    h.press(hx, 512);
    h.moveTo(hx, 440);
    h.moveTo(hx, 362);
    h.moveTo(hx, 330);
    EXPECT_EQ(bush->getRunnerY(), 0.0f);
    EXPECT_FALSE(level->modelRunner->runnerDragged);
    h.release(hx, 330);

    h.press(hx, 362);
    h.moveTo(hx, 330);
    h.moveTo(hx, 300);
    EXPECT_TRUE(level->modelRunner->runnerDragged);
    EXPECT_NEAR(bush->getRunnerY(), -62.0f, 0.5f);
    h.release(hx, 300);
    h.frames(5);
    EXPECT_EQ(bush->getRunnerY(), 0.0f) << "let go under 100 units it sinks back";
    EXPECT_EQ(slot(C::STATE_RUNNER_SEARCHED), 0);

    h.press(hx, 362);
    for (float y = 340; y >= 230; y -= 20) {
        h.moveTo(hx, y);
    }
    EXPECT_TRUE(level->modelRunner->runnerSearched);
    EXPECT_EQ(slot(C::STATE_RUNNER_SEARCHED), 1);
    EXPECT_TRUE(level->modelRunner->runnerDragged) << "the runner carries on with the drag";
    EXPECT_LT(runner->getRunnerY(), -150.0f);
    h.release(hx, 230);
    EXPECT_FALSE(level->modelRunner->runnerDragged);
    h.frames(20);
    EXPECT_EQ(runner->getRunnerY(), 0.0f);
    EXPECT_LT(level->modelRunner->runnerX, 1510.0f) << "it runs left";

    level->modelRunner->runnerX = 3.0f;
    h.frames(1);
    EXPECT_FLOAT_EQ(level->modelRunner->runnerX, 6638.0f) << "through the wrap";
    EXPECT_EQ(runner->getX(), 6638);
}

// Carried and let go over the wheel, the runner climbs in; the key drops 60 frames later. Let go
// elsewhere, it is set down where it is. A press in the wheel's circle turns the wheel instead.
// Reloads keep a placed runner in the wheel and start a free one from x 0.
TEST_F(ValleyTest, RunnerLetGoOverTheWheelDropsTheKey) {
    reopen({{C::STATE_RUNNER_SEARCHED, 1}}, 6170);
    auto* wheel = element<ElementWheel>(Kinds::KIND_WHEEL);
    auto* runner = element<ElementRunner>(Kinds::KIND_RUNNER);
    EXPECT_GT(level->modelRunner->runnerX, 6500.0f) << "a free runner starts from 0 after a reload and runs on left";
    h.frames(1);

    // A press inside the wheel's circle turns the wheel.
    h.press(static_cast<float>(sx(*wheel, -62 + 100)), 388);
    h.moveTo(static_cast<float>(sx(*wheel, -62)), 388 + 100);
    EXPECT_TRUE(wheel->isWheelDragged());
    EXPECT_NE(wheel->getWheelRotation(), 0.0f);
    h.release(static_cast<float>(sx(*wheel, -62)), 488);
    EXPECT_FALSE(wheel->isWheelDragged());

    // Set down elsewhere.
    level->modelRunner->runnerX = 6340.0f;
    h.frames(1);
    float hx = static_cast<float>(sx(*runner, -22));
    h.press(hx, 471);
    h.moveTo(hx + 30, 471);
    h.moveTo(hx + 60, 471);
    EXPECT_TRUE(level->modelRunner->runnerDragged);
    EXPECT_NEAR(runner->getRunnerX(), 60.0f, 0.5f);
    h.release(hx + 60, 471);
    EXPECT_FALSE(level->modelRunner->wheelRunnerPlaced);
    EXPECT_NEAR(level->modelRunner->runnerX, 6335.0f + 60.0f, 6.0f) << "set down where it was let go";

    // Over the wheel.
    level->modelRunner->runnerX = 6340.0f;
    h.frames(1);
    hx = static_cast<float>(sx(*runner, -22));
    h.press(hx, 471);
    const float wx = static_cast<float>(sx(*wheel, -62));
    for (int step = 1; step <= 4; ++step) {
        h.moveTo(hx + (wx - hx) * static_cast<float>(step) / 4.0f, 471 - 18.0f * static_cast<float>(step));
    }
    h.release(wx, 399);
    EXPECT_TRUE(level->modelRunner->wheelRunnerPlaced);
    EXPECT_EQ(slot(C::STATE_WHEEL_RUNNER_PLACED), 1);
    EXPECT_TRUE(game->swipeAllowed);
    h.frames(58);
    EXPECT_FALSE(wheel->getKey().isActive());
    h.frames(2);
    EXPECT_TRUE(wheel->isKeySearched());
    EXPECT_TRUE(wheel->getKey().isActive());
    EXPECT_EQ(plays("snd_key_drop_down"), 1);
    EXPECT_TRUE(tapElement(*wheel, -62, 300)) << "the runner in the wheel speaks";

    reopen({}, 6170);
    EXPECT_TRUE(level->modelRunner->wheelRunnerPlaced);
    wheel = element<ElementWheel>(Kinds::KIND_WHEEL);
    EXPECT_TRUE(wheel->getKey().isActive()) << "the key lies at rest";
    EXPECT_FALSE(tapElement(*element<ElementRunner>(Kinds::KIND_RUNNER), -22, 471));

    // A store that has the runner in the wheel but not out of the bush draws it only once.
    reopen({{C::STATE_RUNNER_SEARCHED, 0}, {C::STATE_WHEEL_RUNNER_PLACED, 1}}, 1510);
    EXPECT_TRUE(level->modelRunner->runnerSearched);
}

// The help's arrow for the runner, while it is still in its bush, points at a spot just inside the
// bush's grab circle: a press there takes hold of it.
TEST_F(ValleyTest, RunnerHelpPointGrabsItFromTheBush) {
    reopen({}, 1510);
    auto* runner = element<ElementRunner>(Kinds::KIND_RUNNER);
    const core::misc::Vector2 target = runner->getPosition("HIT_HEAD");
    EXPECT_FLOAT_EQ(target.x, 1510.0f);
    EXPECT_FLOAT_EQ(target.y, 340.0f);
    h.press(static_cast<float>(game->getDrawX(static_cast<int>(target.x))), target.y);
    h.frames(1);
    EXPECT_TRUE(level->modelRunner->runnerDragged);
    h.release(static_cast<float>(game->getDrawX(static_cast<int>(target.x))), target.y);
}

} // namespace
} // namespace com::velk::testing::level4
