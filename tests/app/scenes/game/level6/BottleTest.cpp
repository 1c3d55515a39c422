#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level6Fixture.h"
#include "app/scenes/game/level6/Level6MiniGames.h"
#include "app/scenes/game/level6/elements/ElementBottle.h"
#include "app/scenes/game/level6/minigames/MiniGameBottle.h"
#include "app/scenes/game/level6/minigames/MiniGamePaperCode.h"
#include "app/scenes/game/level6/minigames/ModelBottle.h"

namespace com::velk::testing::level6 {
namespace {

using l6::elements::ElementBottle;
using l6::minigames::MiniGameBottle;
using l6::minigames::MiniGamePaperCode;
using core::misc::Vector2;

class Bottle : public Level6Fixture {
protected:
    void SetUp() override {
        openBeach(2724);
        bottle = element<ElementBottle>(Kinds::KIND_BOTTLE);
        ASSERT_NE(bottle, nullptr);
    }
    // Opens the close-up the way a player does, by tapping the bottle in the sea.
    MiniGameBottle* openCloseUp() {
        tapNamed(*bottle, "HIT_BOTTLE");
        return dynamic_cast<MiniGameBottle*>(miniGame());
    }
    // The middle of the bottle's body in the close-up, where it is grabbed.
    static Vector2 grip() { return {static_cast<float>(cx() + 2), 315.0f}; }
    // A finger put down at start, then one frame at each point (relative to start), then lifted
    // where it last was.
    void gesture(Vector2 start, const std::vector<Vector2>& moves) {
        h.press(start.x, start.y);
        Vector2 at = start;
        for (const Vector2& m : moves) {
            at = {start.x + m.x, start.y + m.y};
            h.moveTo(at.x, at.y);
        }
        h.release(at.x, at.y);
    }
    // One shake: down and back up.
    static std::vector<Vector2> strokes(int n) {
        std::vector<Vector2> moves;
        for (int i = 0; i < n; ++i) {
            moves.push_back({0.0f, 40.0f});
            moves.push_back({0.0f, 0.0f});
        }
        return moves;
    }
    l6::minigames::ModelBottle& model() { return *level->modelBottle; }

    ElementBottle* bottle = nullptr;
};

// Only a down-stroke that ends (a pause or a move back up) pushes the paper, 8 units a stroke; moving
// sideways does nothing, and a finger that slid onto the bottle from beside it does not hold it.
TEST_F(Bottle, EveryEndedDownStrokeIsOneShake) {
    struct Case {
        const char* name;
        Vector2 pressAt;
        std::vector<Vector2> moves;
        int shakes;
    };
    const Vector2 g = grip();
    const Case cases[] = {
        {"sideways only", g, {{30, 0}, {60, 0}, {-30, 0}, {0, 0}}, 0},
        {"down, then held still", g, {{0, 30}, {0, 30}}, 1},
        {"one slow stroke over four frames", g, {{0, 10}, {0, 20}, {0, 30}, {0, 40}, {0, 40}}, 1},
        {"three strokes", g, strokes(3), 3},
        {"pulled far past the lowest place", g, {{0, 150}, {0, 300}, {0, 300}}, 1},
        {"a finger that slid onto the bottle", {g.x + 200.0f, g.y}, {{-100, 0}, {-200, 0}, {-200, 40}, {-200, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model().paperY = 0.0f;
        game->setState(C::STATE_BOTTLE_PAPER_Y, 0);
        MiniGameBottle* mg = openCloseUp();
        ASSERT_NE(mg, nullptr);
        gesture(c.pressAt, c.moves);
        EXPECT_FLOAT_EQ(model().paperY, 8.0f * static_cast<float>(c.shakes));
        EXPECT_EQ(slot(C::STATE_BOTTLE_PAPER_Y), 8 * c.shakes);
        EXPECT_FALSE(mg->isDragged());
        EXPECT_LE(mg->getBottlePosition().y, MiniGameBottle::MAX_MOVE_Y);
        EXPECT_FALSE(model().gameCompleted);
        // A tap beside the bottle closes the close-up.
        h.tap(static_cast<float>(cx()), 600.0f);
        ASSERT_FALSE(miniGameOpen());
    }
}

// Ten shakes, the close-up left and opened again, and the level left and opened again: the paper is
// 80 units in each time, and drawn there.
TEST_F(Bottle, ThePaperKeepsItsPlaceAcrossVisits) {
    ASSERT_NE(openCloseUp(), nullptr);
    gesture(grip(), strokes(10));
    h.tap(static_cast<float>(cx()), 600.0f);
    ASSERT_FALSE(miniGameOpen());
    auto paperTop = [&] {
        for (const Drawn& d : drawn([&](core::graphics::GameCanvas& canvas) { miniGame()->redraw(canvas); })) {
            if (d.width == 50.0f && d.height == 130.0f) {
                return d.top;
            }
        }
        return -1.0f;
    };
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "the close-up reopened" : "the level reopened");
        ASSERT_NE(openCloseUp(), nullptr);
        EXPECT_FLOAT_EQ(model().paperY, 80.0f);
        EXPECT_FLOAT_EQ(paperTop(), 280.0f);
        h.tap(static_cast<float>(cx()), 600.0f);
        reopenBeach(2724);
        bottle = element<ElementBottle>(Kinds::KIND_BOTTLE);
        ASSERT_NE(bottle, nullptr);
    }
}

// The 32nd shake brings the paper out: the complete sound, the bottle let go and no longer held, the
// paper dropping out of the neck, and the close-up closing itself. On the beach the paper drops out
// of the bottle and floats beside it; the emptied bottle no longer opens, and the paper shows the
// code at every tap without going into the inventory. A reload shows it floating there.
TEST_F(Bottle, TheThirtySecondShakeBringsThePaperOut) {
    MiniGameBottle* mg = openCloseUp();
    ASSERT_NE(mg, nullptr);
    const Vector2 g = grip();
    h.press(g.x, g.y);
    int strokesDone = 0;
    while (!model().gameCompleted && strokesDone < 40) {
        h.moveTo(g.x, g.y + 40.0f);
        h.moveTo(g.x, g.y);
        ++strokesDone;
        if (strokesDone == 31) {
            EXPECT_FALSE(model().gameCompleted);
            EXPECT_FLOAT_EQ(model().paperY, 248.0f);
        }
    }
    EXPECT_EQ(strokesDone, 32);
    EXPECT_EQ(plays("complete"), 1);
    EXPECT_EQ(slot(C::STATE_BOTTLE_COMPLETED), 1);
    EXPECT_EQ(slot(C::STATE_BOTTLE_PAPER_Y), 256);
    EXPECT_FALSE(mg->isDragged());
    const Vector2 held = mg->getBottlePosition();
    h.moveTo(g.x, g.y + 40.0f);
    h.moveTo(g.x, g.y);
    EXPECT_EQ(mg->getBottlePosition().y, held.y) << "the emptied bottle is not grabbed again";
    EXPECT_FLOAT_EQ(model().paperY, 256.0f);
    EXPECT_GT(mg->getPaperFall(), 0.0f);
    h.release(g.x, g.y);
    ASSERT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 60));
    EXPECT_EQ(plays("complete"), 1);

    h.frames(1);
    EXPECT_TRUE(bottle->isPaperSearched());
    EXPECT_EQ(plays("item_drop_down"), 1);
    h.frames(60);
    ASSERT_TRUE(bottle->getPaper().isActive());
    EXPECT_EQ(bottle->getPaper().getY(), 590);
    EXPECT_FALSE(tapElement(*bottle, 18, 549)) << "the emptied bottle opens nothing";
    const int items = game->inventory->getCount();
    for (int round = 0; round < 2; ++round) {
        tapNamed(*bottle, "itemPaper");
        auto* paper = dynamic_cast<MiniGamePaperCode*>(miniGame());
        ASSERT_NE(paper, nullptr);
        EXPECT_EQ(paper->getCode(), "1538");
        EXPECT_EQ(paper->helpSettingsId, -1);
        h.tap(static_cast<float>(cx()), 600.0f);
        EXPECT_FALSE(miniGameOpen());
    }
    EXPECT_EQ(game->inventory->getCount(), items);
    EXPECT_TRUE(bottle->getPaper().isActive());

    reopenBeach(2724);
    bottle = element<ElementBottle>(Kinds::KIND_BOTTLE);
    ASSERT_NE(bottle, nullptr);
    EXPECT_TRUE(bottle->isPaperSearched());
    EXPECT_EQ(bottle->getPaper().getY(), 590);
    EXPECT_FALSE(tapElement(*bottle, 18, 549));
    tapNamed(*bottle, "itemPaper");
    EXPECT_NE(dynamic_cast<MiniGamePaperCode*>(miniGame()), nullptr);
}

// The help's skip completes the bottle with the paper where it was, and it stays completed however
// the paper moves afterwards; the open close-up then drops the paper and closes, and the paper
// drops out on the beach.
TEST_F(Bottle, ASkipStaysCompleted) {
    ASSERT_NE(openCloseUp(), nullptr);
    gesture(grip(), strokes(5));
    ASSERT_TRUE(miniGameOpen());
    model().setGameComplete();
    EXPECT_TRUE(model().gameCompleted);
    EXPECT_EQ(slot(C::STATE_BOTTLE_COMPLETED), 1);
    EXPECT_EQ(slot(C::STATE_BOTTLE_PAPER_Y), 40);
    model().movePaper();
    EXPECT_TRUE(model().gameCompleted) << "a later shake does not take the paper back";
    EXPECT_EQ(slot(C::STATE_BOTTLE_COMPLETED), 1);
    ASSERT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 60));
    h.frames(1);
    EXPECT_TRUE(bottle->isPaperSearched());
}

} // namespace
} // namespace com::velk::testing::level6
