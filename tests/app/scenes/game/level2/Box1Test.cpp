#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Level2Fixture.h"
#include "Level2Solutions.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "core/graphics/TexturesAtlas.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level2/elements/ElementBox1.h"
#include "app/scenes/game/level2/minigames/MiniGameBox1.h"
#include "app/scenes/game/level2/minigames/ModelBox1.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level2 {
namespace {

using Box1Element = l2::elements::ElementBox1;
using Box1Game = l2::minigames::MiniGameBox1;
using l2::minigames::ModelBox1;

constexpr int BOX1_X = 2650;

class Box1 : public Level2Fixture {
protected:
    Box1Game* openGame() {
        auto* box = element<Box1Element>(K::KIND_BOX1);
        if (box == nullptr) {
            return nullptr;
        }
        tapAt(*box, 2, 540);
        return dynamic_cast<Box1Game*>(miniGame());
    }
    // The finger turns the wheel by degrees, going round it 100 from its middle in small steps.
    void turnWheel(float degrees) {
        MiniGamePlay play(h, 2);
        solutions::turnBox1Wheel(play, degrees);
    }
    // A tap on the part lying at the position, then the frames its slide or wobble takes.
    void tapPosition(int position) {
        MiniGamePlay play(h, 2);
        solutions::tapBox1Position(play, position);
    }
    ModelBox1& model() { return *level->modelBox1; }
    int placed() const {
        int n = 0;
        for (bool p : level->modelBox1->state) {
            n += p ? 1 : 0;
        }
        return n;
    }
};

// A part fits exactly when the wheel is turned so that its slot faces it; 360 is 0 again.
TEST_F(Box1, APartFitsWhereItsSlotFacesIt) {
    const std::map<int, std::vector<int>> fitting = {
        {0, {}}, {45, {4, 7}}, {90, {}}, {135, {0, 2, 3, 5}}, {180, {}}, {225, {1, 6}}, {270, {}}, {315, {}},
        {360, {}}};
    for (const auto& [rotation, positions] : fitting) {
        for (int i = 0; i < Box1Game::POSITIONS; ++i) {
            const bool fits = std::find(positions.begin(), positions.end(), i) != positions.end();
            EXPECT_EQ(Box1Game::partFits(i, rotation), fits) << rotation << "° position " << i;
        }
    }
    struct Snap {
        int shown, model;
    };
    for (const Snap& s : std::vector<Snap>{{0, 0}, {20, 0}, {22, 0}, {23, 45}, {67, 45}, {68, 90}, {200, 180},
                                           {337, 315}, {338, 360}, {350, 360}, {359, 360}}) {
        EXPECT_EQ(Box1Game::snapRotation(s.shown), s.model) << s.shown;
    }
}

// Whatever the wheel's turn, the slot facing a part shows that part's frame (its colour) exactly when
// the part fits there.
TEST_F(Box1, EachPartFitsTheSlotOfItsColour) {
    ASSERT_TRUE(open({}, BOX1_X));
    const auto& atlas = *level->levelResources->miniGamesAtlas;
    for (int rotation = 0; rotation < 360; rotation += 45) {
        SCOPED_TRACE(std::to_string(rotation) + "°");
        model().wheelRotation = rotation;
        Box1Game* g = openGame();
        ASSERT_NE(g, nullptr);
        ASSERT_FLOAT_EQ(g->getWheelRotation(), static_cast<float>(rotation));
        const auto slots = copiesOf(atlas, "big_rotatePuzzle_slots", [&](core::graphics::GameCanvas& canvas) {
            g->redraw(canvas);
        }, 800, Box1Game::POSITIONS, 1);
        ASSERT_EQ(slots.size(), static_cast<std::size_t>(Box1Game::POSITIONS)) << "every slot of the empty wheel";
        for (int i = 0; i < Box1Game::POSITIONS; ++i) {
            const auto facing = Box1Game::pointAt(Box1Game::positionAngle(i), Box1Game::SLOT_DISTANCE);
            int shown = -1;
            for (const Placed& s : slots) {
                if (std::hypot(s.centre().x - facing.x, s.centre().y - facing.y) < 2.0f) {
                    shown = s.frame;
                }
            }
            ASSERT_GE(shown, 0) << "a slot faces position " << i;
            EXPECT_EQ(shown == Box1Game::PARTS_ORDER[static_cast<std::size_t>(i)], Box1Game::partFits(i, rotation))
                << "position " << i << " faces the slot of part " << shown;
        }
        game->closeMiniGame();
        h.frames(2);
    }
}

// The stored parts are used only as eight entries; all eight placed without the slot counts as
// open. The wheel's turn comes back as a multiple of 45 in 0-360.
TEST_F(Box1, StoredPartsAndTurnAreChecked) {
    struct Case {
        const char* name;
        std::vector<int> parts;
        int slot19;
        int slot60;
        int placed;
        bool completed;
        int rotation;
        bool logs;
    };
    for (const Case& c : std::vector<Case>{{"never played", {}, 0, 0, 0, false, 0, false},
                                           {"three in, turned", {1, 0, 1, 0, 0, 1, 0, 0}, 0, 135, 3, false, 135, false},
                                           {"seven entries", {1, 1, 1, 1, 1, 1, 1}, 0, 0, 0, false, 0, true},
                                           {"all in without the slot", std::vector<int>(8, 1), 0, 0, 8, true, 0, true},
                                           {"turn 360", {}, 0, 360, 0, false, 360, false},
                                           {"turn 100", {}, 0, 100, 0, false, 90, true},
                                           {"turn -45", {}, 0, -45, 0, false, 315, true},
                                           {"turn 400", {}, 0, 400, 0, false, 45, true}}) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        ASSERT_TRUE(open({{C::STATE_BOX1_COMPLETED, c.slot19}, {C::STATE_BOX1_WHEEL_ROTATION, c.slot60}}, BOX1_X,
                         {{C::ARR_STATE_BOX1, c.parts}}));
        EXPECT_EQ(placed(), c.placed);
        EXPECT_EQ(model().gameCompleted, c.completed);
        EXPECT_EQ(model().wheelRotation, c.rotation);
        EXPECT_EQ(log.count("Box 1: ") > 0, c.logs);
        EXPECT_EQ(element<Box1Element>(K::KIND_BOX1)->getKey().isActive(), c.completed);
        h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
        ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
    }
}

// Played through the real input path: a refused part wobbles with an error voice and stores nothing;
// the wheel's turn is stored when the drag ends and comes back snapped at the next opening; the eight
// parts put in at three turns win, the chest lets out its key and the parts show on its lid.
TEST_F(Box1, TheWheelIsSolvedByPlayAndRemembered) {
    ASSERT_TRUE(open({}, BOX1_X));
    Box1Game* g = openGame();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->helpSettingsId, C::HELP_BOX1);
    EXPECT_EQ(g->getLastSelection(), 0);
    // At 0 nothing fits.
    const int oops = plays("snd_oops_");
    const auto p0 = Box1Game::pointAt(Box1Game::positionAngle(0), Box1Game::PART_DISTANCE);
    h.tap(p0.x, p0.y);
    EXPECT_EQ(g->getFailTime(), Box1Game::FAIL_FRAMES - 1);
    EXPECT_EQ(plays("snd_oops_"), oops + 1);
    h.frames(3);
    EXPECT_GT(g->getPartPositionK(), 0.05f) << "the refused part twitches towards the wheel";
    h.tap(p0.x, p0.y);
    EXPECT_EQ(plays("snd_oops_"), oops + 1) << "no tap is taken while it wobbles";
    h.frames(30);
    EXPECT_LT(g->getPartPositionK(), 0.01f);
    ASSERT_NE(game->getArrState(C::ARR_STATE_BOX1), nullptr);
    EXPECT_TRUE(game->getArrState(C::ARR_STATE_BOX1)->empty()) << "a refused part stores nothing";
    EXPECT_EQ(placed(), 0);

    turnWheel(140.0f);
    EXPECT_FALSE(g->isWheelDragged());
    EXPECT_EQ(model().wheelRotation, 135);
    EXPECT_EQ(slot(C::STATE_BOX1_WHEEL_ROTATION), 135);
    for (int position : {0, 2}) {
        tapPosition(position);
    }
    EXPECT_EQ(placed(), 2);
    ASSERT_NE(game->getArrState(C::ARR_STATE_BOX1), nullptr);
    EXPECT_EQ(*game->getArrState(C::ARR_STATE_BOX1), (std::vector<int>{0, 0, 0, 0, 0, 1, 0, 1}));
    // A placed position is passed over: the tap takes nothing.
    const int swaps = plays("snd_swap_02");
    tapPosition(0);
    EXPECT_EQ(plays("snd_swap_02"), swaps);

    // Closed and reopened after a reload: the wheel shows the stored turn, the parts stay in.
    h.back();
    h.frames(2);
    ASSERT_FALSE(miniGameOpen());
    reopenLevel(BOX1_X);
    EXPECT_EQ(placed(), 2);
    g = openGame();
    ASSERT_NE(g, nullptr);
    EXPECT_FLOAT_EQ(g->getWheelRotation(), 135.0f);
    for (int position : {3, 5}) {
        tapPosition(position);
    }
    turnWheel(92.0f);
    EXPECT_EQ(model().wheelRotation, 225);
    for (int position : {1, 6}) {
        tapPosition(position);
    }
    turnWheel(-175.0f);
    EXPECT_EQ(model().wheelRotation, 45);
    const int completes = plays("snd_complete");
    tapPosition(4);
    EXPECT_FALSE(model().gameCompleted);
    tapPosition(7);
    EXPECT_TRUE(model().gameCompleted);
    EXPECT_EQ(plays("snd_complete"), completes + 1);
    EXPECT_EQ(slot(C::STATE_BOX1_COMPLETED), 1);
    ASSERT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 60));

    auto* box = element<Box1Element>(K::KIND_BOX1);
    h.frames(1);
    EXPECT_TRUE(box->isKeySearched());
    EXPECT_TRUE(box->getBody().isJumping()) << "the lid jumps as the key comes out";
    h.frames(60);
    const auto& key = box->getKey();
    ASSERT_TRUE(key.isActive());
    tapAt(*box, key.getX(), key.getY() - 10);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_BOX1));
    EXPECT_EQ(slot(C::STATE_BOX1_KEY_TAKEN), 1);
    h.frames(30);
    const int hops = plays("snd_item_jump");
    EXPECT_TRUE(tapElement(*box, 2, 540));
    EXPECT_EQ(plays("snd_item_jump"), hops + 1);
    EXPECT_FALSE(miniGameOpen());
    // The eight parts on the lid: the lid and the box, then a part for each.
    const auto drawnParts = drawn([&](core::graphics::GameCanvas& canvas) { box->redraw(canvas, 0); });
    EXPECT_EQ(drawnParts.size(), 2u + 8u);
}

// A release after a drag that began off the wheel is a tap on the parts where it ends; the help's skip
// fills the wheel at once and the game closes 51 frames later.
TEST_F(Box1, AStrayDragIsATapAndASkipFillsTheWheel) {
    ASSERT_TRUE(open({{C::STATE_BOX1_WHEEL_ROTATION, 135}}, BOX1_X));
    Box1Game* g = openGame();
    ASSERT_NE(g, nullptr);
    const auto p2 = Box1Game::pointAt(Box1Game::positionAngle(2), Box1Game::PART_DISTANCE);
    h.drag(static_cast<float>(cx()) - 300.0f, 600.0f, p2.x, p2.y);
    EXPECT_FALSE(g->isWheelDragged());
    EXPECT_TRUE(g->isAnimated()) << "the part at the release point slides in";
    h.frames(12);
    EXPECT_TRUE(model().state[7]);
    EXPECT_TRUE(miniGameOpen()) << "a drag's release does not close the game";

    game->help->processUnlockPuzzle(C::HELP_BOX1);
    EXPECT_TRUE(model().gameCompleted);
    EXPECT_EQ(placed(), 8);
    EXPECT_EQ(*game->getArrState(C::ARR_STATE_BOX1), std::vector<int>(8, 1));
    EXPECT_EQ(slot(C::STATE_BOX1_COMPLETED), 1);
    h.frames(50);
    EXPECT_TRUE(miniGameOpen());
    h.frames(1);
    EXPECT_FALSE(miniGameOpen());
}

} // namespace
} // namespace com::velk::testing::level2
