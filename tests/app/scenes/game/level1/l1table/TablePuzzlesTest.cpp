/*
 * Exercises the two sliding and turning puzzles in the table's boxes and the fishing game in its
 * aquarium, from the tap that opens a view to the reward that appears after it closes. The level
 * fixtures need open() to succeed first, since it finds the table element. Mouse input then goes
 * through the running game into the open view, the view changes the model held by the level, and
 * the tests compare that model with the saved slots, with a second model built from the same game,
 * or with the table's rewards. Sounds serve as evidence too, mostly as a difference between two
 * counts.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/level1/minigames/MiniGameFishing.h"
#include "app/scenes/game/level1/minigames/MiniGameTableBox1.h"
#include "app/scenes/game/level1/minigames/MiniGameTableBox2.h"
#include "app/scenes/game/level1/minigames/ModelFishing.h"
#include "app/scenes/game/level1/minigames/ModelTableBox1.h"
#include "app/scenes/game/level1/minigames/ModelTableBox2.h"
#include "Level1TableFixture.h"
#include "app/scenes/game/level1/Level1Solutions.h"
#include "support/LogCapture.h"

namespace com::velk::testing::l1table {

using Box1 = mg::MiniGameTableBox1;
using Box2 = mg::MiniGameTableBox2;
using Fishing = mg::MiniGameFishing;
using Board = std::array<int, 16>;

// Flattens the board row by row, so cell (x, y) lands at y * 4 + x: (3, 2) becomes index 11 and
// (3, 3) index 15. The stored array uses the same order, which is why the two can be compared
// directly.
Board fieldOf(const mg::ModelTableBox1& model) {
    Board b{};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            b[static_cast<std::size_t>(y * 4 + x)] = model.cell(x, y);
        }
    }
    return b;
}

// The target with the last two balls of the bottom right quarter moved out of place: the empty cell
// went up to (3, 2) and then left to (2, 2). Tapping (3, 2) and then (3, 3) solves it.
const std::vector<int> TWO_MOVES_LEFT = {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 0, 4, 3, 3, 4, 4};

// Taps go through the open view, while model() reads the level's own board. That lets a test tell
// what the player's tap changed from what was merely drawn.
class Level1TableBox1Test : public Level1TableTest {
protected:
    // Opens box 1 from the table by mouse.
    Box1* openBox() {
        // This point is local to the table; tapTable shifts x to the screen and leaves y as it is.
        tapTable(-59, 517);
        return openGame<Box1>();
    }
    // getBlockPosition gives a corner whose x counts from the middle of the canvas and whose y is
    // already a canvas height, so only x needs cx(). The added 35 and 34 move the tap off the
    // corner and into the block.
    void tapCell(int x, int y) {
        const auto corner = Box1::getBlockPosition(x, y);
        tapCanvas(cx() + corner.x + 35.0f, corner.y + 34.0f);
    }
    mg::ModelTableBox1& model() { return *level->modelTableBox1; }
};

// A stored board is taken over only with exactly 16 cells, values from 0 to 4, a single gap and no
// colour in excess. Anything else falls back to the initial board and leaves one log entry.
TEST_F(Level1TableBox1Test, StoredBoardsAreUsedOnlyWhenPlayable) {
    ASSERT_TRUE(open());
    struct Case {
        const char* what;
        std::vector<int> stored;
        bool used;
    };
    // The bad boards differ from the good one in a single respect, so a failure points at one
    // check. In the last case the final 4 became a 1, which gives five balls of colour 1 and three
    // of colour 4 while the length, range and gap stay right.
    const Case cases[] = {
        {"a board two moves from the end", TWO_MOVES_LEFT, true},
        {"too short", {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 0, 4, 3, 3, 4}, false},
        {"too long", {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 0, 4, 3, 3, 4, 4, 4}, false},
        {"a colour out of range", {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 0, 4, 3, 3, 4, 5}, false},
        {"a negative cell", {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 0, 4, 3, 3, 4, -1}, false},
        {"two empty cells", {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 0, 4, 3, 3, 4, 0}, false},
        {"five balls of one colour", {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 0, 4, 3, 3, 4, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game->setArrState(C::ARR_STATE_TABLE_BOX1, std::make_shared<std::vector<int>>(c.stored));
        // The capture has to exist before the model is built, because the constructor is what
        // reads the array and logs a refusal.
        LogCapture log;
        mg::ModelTableBox1 restored(game);
        Board expected{};
        // Copying is limited to the playable case: expected holds 16 cells, and the board with 17
        // values would write past its end.
        if (c.used) {
            std::copy(c.stored.begin(), c.stored.end(), expected.begin());
        } else {
            expected = mg::ModelTableBox1::INITIAL_STATE;
        }
        EXPECT_EQ(fieldOf(restored), expected);
        EXPECT_EQ(log.count("Table box 1"), c.used ? 0 : 1);
    }
    // An empty array differs from one that is too short: it stands for a game not yet begun. No
    // log count is checked for it.
    game->setArrState(C::ARR_STATE_TABLE_BOX1, std::make_shared<std::vector<int>>());
    EXPECT_EQ(fieldOf(mg::ModelTableBox1(game)), mg::ModelTableBox1::INITIAL_STATE) << "an empty array is a new game";
}

// The gap starts at (3, 3). Tapping (3, 2) moves its ball, colour 2, down into the gap, so index
// 11 becomes 0 and index 15 becomes 2 in the stored array. Tapping (3, 3) afterwards brings the
// same ball back and restores the initial board.
TEST_F(Level1TableBox1Test, ABallNextToTheGapSlidesAndComesBackAndTheBoardIsKept) {
    ASSERT_TRUE(open());
    Box1* box = openBox();
    ASSERT_NE(box, nullptr);
    const int swaps = plays("snd_swap_01");

    tapCell(3, 2);
    EXPECT_EQ(plays("snd_swap_01"), swaps + 1);
    EXPECT_EQ(model().getEmptyCellPosition().x, 3.0f);
    EXPECT_EQ(model().getEmptyCellPosition().y, 2.0f);
    EXPECT_EQ(model().cell(3, 3), 2);
    // The array is read right after the tap, with no closing of the box in between: a move has to
    // be saved when it is made.
    const core::misc::IntArray stored = game->getArrState(C::ARR_STATE_TABLE_BOX1);
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)[11], 0);
    EXPECT_EQ((*stored)[15], 2);
    EXPECT_EQ(fieldOf(mg::ModelTableBox1(game)), fieldOf(model())) << "a reopened level shows the same board";

    // A tap during a slide is ignored, so the second move must wait until the animation time is
    // back to zero.
    h.frames(6);
    ASSERT_EQ(box->getAnimationTime(), 0.0f);
    tapCell(3, 3);
    EXPECT_EQ(fieldOf(model()), mg::ModelTableBox1::INITIAL_STATE);
    EXPECT_EQ(openGame<Box1>(), box) << "taps on the board never close it";
}

// A ball moves only if it shares an edge with the gap and nothing is sliding. Refused taps must
// leave the board, the sound count and the open view as they were.
TEST_F(Level1TableBox1Test, TapsOnTheGapADiagonalOrDuringASlideDoNothing) {
    ASSERT_TRUE(open());
    Box1* box = openBox();
    ASSERT_NE(box, nullptr);
    const int swaps = plays("snd_swap_01");
    tapCell(3, 3); // the gap itself
    tapCell(2, 2); // diagonal to it
    tapCell(0, 0); // far away
    EXPECT_EQ(fieldOf(model()), mg::ModelTableBox1::INITIAL_STATE);
    EXPECT_EQ(plays("snd_swap_01"), swaps);
    EXPECT_EQ(openGame<Box1>(), box);

    // This legal move puts the gap at (2, 3), which makes (1, 3) a valid neighbour. The animation
    // check proves that the next tap is refused for the slide and not for its place.
    tapCell(2, 3);
    ASSERT_GT(box->getAnimationTime(), 0.0f);
    // The model already holds the new board while the ball is still being drawn on its way, so
    // this copy is the finished move.
    const Board moved = fieldOf(model());
    tapCell(1, 3); // next to the new gap, but the ball is still sliding
    EXPECT_EQ(fieldOf(model()), moved);
}

using level1::solutions::TABLE_BOX1_SOLUTION;

// Winning happens in stages: the last tap completes the model and sets the slot at once, the sound
// follows when the ball stops, the view closes later, and the scissors drop after that.
TEST_F(Level1TableBox1Test, SolvingMovesSetTheSlotCloseTheBoxAndDropTheScissors) {
    ASSERT_TRUE(open());
    Box1* box = openBox();
    ASSERT_NE(box, nullptr);
    // The final move is held back so that the state just before the win can be checked.
    const std::size_t last = std::size(TABLE_BOX1_SOLUTION) - 1;
    for (std::size_t i = 0; i < last; ++i) {
        tapCell(TABLE_BOX1_SOLUTION[i][0], TABLE_BOX1_SOLUTION[i][1]);
        // The pause lets the slide end before the next tap. Without it a tap would be ignored and
        // the remaining moves would act on the wrong board.
        h.frames(5);
    }
    // One swap sound for each move made so far shows that no tap was lost.
    EXPECT_EQ(plays("snd_swap_01"), static_cast<int>(last));
    EXPECT_FALSE(model().gameCompleted);
    EXPECT_EQ(slot(C::STATE_TABLE_BOX1_COMPLETED), 0);
    const int completes = plays("snd_complete");
    tapCell(TABLE_BOX1_SOLUTION[last][0], TABLE_BOX1_SOLUTION[last][1]);
    EXPECT_TRUE(model().gameCompleted);
    EXPECT_EQ(slot(C::STATE_TABLE_BOX1_COMPLETED), 1);
    EXPECT_EQ(fieldOf(model()), mg::ModelTableBox1::TARGET_STATE);
    EXPECT_EQ(plays("snd_complete"), completes) << "not before the ball has stopped";
    h.frames(6);
    EXPECT_EQ(plays("snd_complete"), completes + 1);

    // The scissors stay hidden while the box is open and drop in the first frame after it closes.
    bool searchedWhileOpen = false;
    // The flag is sampled before the test for a closed view, so a drop in the very step that
    // closes the box would be noticed as well.
    ASSERT_TRUE(h.runUntil(
        [&] {
            searchedWhileOpen = searchedWhileOpen || table->isScissorsSearched();
            return miniGame() == nullptr;
        },
        80));
    EXPECT_FALSE(searchedWhileOpen);
    const int drops = plays("snd_item_drop_down");
    if (!table->isScissorsSearched()) {
        h.frames(1);
    }
    EXPECT_TRUE(table->isScissorsSearched());
    EXPECT_TRUE(table->getItemScissors().isActive());
    // Exactly one drop sound is expected overall: a count of 0 must rise to 1, and a count already
    // at 1 must stay there.
    EXPECT_EQ(plays("snd_item_drop_down"), drops + (drops == 0 ? 1 : 0));
    EXPECT_TRUE(table->getBox1Top().isJumping());
}

// ---- box 2 ----

TEST(TableBox2Snap, QuarterTurnsRoundHalvesToTheEvenQuarter) {
    struct Case {
        float rotation, target;
    };
    // The first four are exact ties: 45 / 90 = 0.5 goes to 0, 135 / 90 = 1.5 goes to 2 and thus
    // 180, 225 / 90 = 2.5 also goes to 2, and 315 / 90 = 3.5 goes to 4. The result may be 360; it
    // is not wrapped to 0.
    const Case cases[] = {{45, 0},   {135, 180}, {225, 180}, {315, 360}, {44, 0},  {46, 90},
                          {0, 0},    {90, 90},   {134, 90},  {359, 360}, {271, 270}};
    for (const Case& c : cases) {
        EXPECT_EQ(Box2::snapRotation(c.rotation), c.target) << c.rotation;
    }
}

// Box 2 is played by dragging, so its tests send press, moveTo and release separately. Time must
// pass between them where the ball or the plate eases into place.
class Level1TableBox2Test : public Level1TableTest {
protected:
    Box2* openBox() {
        tapTable(65, 530);
        return openGame<Box2>();
    }
    // The comparison is exact on purpose: a target counts only if it carries the very coordinates
    // of a groove point, not a position computed near one.
    bool onStaticPoint(float x, float y) const {
        for (const auto& p : Box2::STATIC_POINTS) {
            if (p.x == x && p.y == y) {
                return true;
            }
        }
        return false;
    }
};

// The plate starts at 90 degrees and adds the angle the finger has swept around (cx, 320). While
// held it follows the finger, and the snapped target is only approached after the release.
TEST_F(Level1TableBox2Test, ThePlateTurnsUnderTheFingerAndSnapsWhenReleased) {
    ASSERT_TRUE(open());
    Box2* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMiddleRotation(), 90.0f);
    const int swaps = plays("snd_swap_01");
    // A press 100 right of the plate's middle, then a quarter turn clockwise and a bit more.
    h.press(cx() + 100.0f, 320.0f);
    EXPECT_TRUE(box->isMiddleDragged());
    EXPECT_FALSE(box->isBallDragged());
    // Straight below the middle is a quarter turn from the press, because y grows downwards: 90 +
    // 90 = 180.
    h.moveTo(cx(), 420.0f);
    EXPECT_EQ(box->getMiddleRotation(), 180.0f);
    const float a = std::atan2(100.0f, -30.0f);
    h.moveTo(cx() - 30.0f, 420.0f);
    // The angle is cut to whole degrees. Here atan2(100, -30) is about 106.7 degrees, so 90 +
    // 106.7 = 196.7 becomes 196, and the nearest quarter is 180.
    const float expected = static_cast<float>(static_cast<int>(90.0f + a * 180.0f / 3.1415927f));
    EXPECT_EQ(box->getMiddleRotation(), expected);
    EXPECT_EQ(box->getTargetRotation(), 180.0f);
    h.release(cx() - 30.0f, 420.0f);
    EXPECT_EQ(plays("snd_swap_01"), swaps + 1);
    EXPECT_FALSE(box->isMiddleDragged());
    h.frames(40);
    EXPECT_NEAR(box->getMiddleRotation(), 180.0f, 0.01f);
    EXPECT_EQ(openGame<Box2>(), box);
}

// The ball does not jump to the finger. It is drawn from one groove point to the next, so its
// target must be such a point even though the finger rests at a place of its own.
TEST_F(Level1TableBox2Test, TheDraggedBallHopsAlongTheGrooveTowardTheFinger) {
    ASSERT_TRUE(open());
    Box2* box = openBox();
    ASSERT_NE(box, nullptr);
    const int swaps = plays("snd_swap_01");
    h.press(cx() + 220.0f, 178.0f);
    ASSERT_TRUE(box->isBallDragged());
    EXPECT_FALSE(box->isMiddleDragged()) << "the ball wins over the plate";
    // Aside from the groove the ball stays put: no groove point lies within reach of the probe.
    h.moveTo(cx() + 150.0f, 300.0f);
    h.frames(5);
    EXPECT_EQ(box->getBall().y, 178.0f);
    // Straight below it the groove leads down.
    h.moveTo(cx() + 222.0f, 300.0f);
    // The ball needs frames to travel. It began at y 178, so passing 230 means it has really gone
    // down the groove.
    h.frames(30);
    const auto& ball = box->getBall();
    EXPECT_TRUE(onStaticPoint(ball.targetX, ball.targetY));
    EXPECT_GT(ball.y, 230.0f);
    EXPECT_FALSE(ball.active);
    h.release(cx() + 222.0f, 300.0f);
    EXPECT_FALSE(box->isBallDragged());
    EXPECT_EQ(plays("snd_swap_01"), swaps) << "a ball drag ends silently";
}

// Once the model is complete the view takes no more input, yet it stays open for a while before
// closing. The key may appear on the table only after that.
TEST_F(Level1TableBox2Test, ASolvedMazeIgnoresPressesClosesAndDropsTheKey) {
    ASSERT_TRUE(open());
    Box2* box = openBox();
    ASSERT_NE(box, nullptr);
    // What the help's skip does.
    level->modelTableBox2->setGameComplete();
    EXPECT_EQ(slot(C::STATE_TABLE_BOX2_COMPLETED), 1);
    // These are the same two points that grab the ball and the plate in the drag tests, so the
    // refusals here come from the solved state and not from a miss.
    h.press(cx() + 220.0f, 178.0f);
    EXPECT_FALSE(box->isBallDragged());
    h.release(cx() + 220.0f, 178.0f);
    h.press(cx() + 100.0f, 320.0f);
    EXPECT_FALSE(box->isMiddleDragged());
    h.release(cx() + 100.0f, 320.0f);

    bool searchedWhileOpen = false;
    ASSERT_TRUE(h.runUntil(
        [&] {
            searchedWhileOpen = searchedWhileOpen || table->isKeySearched();
            return miniGame() == nullptr;
        },
        80));
    EXPECT_FALSE(searchedWhileOpen);
    if (!table->isKeySearched()) {
        h.frames(1);
    }
    EXPECT_TRUE(table->isKeySearched());
    EXPECT_TRUE(table->getItemKey().isActive());
    EXPECT_GE(plays("snd_key_drop_down"), 1);
}

// Plays the whole maze through real drags. The model must become complete through the ball's own
// path, without the shortcut of setGameComplete().
TEST_F(Level1TableBox2Test, TheMazeCanBeSolvedByMouse) {
    ASSERT_TRUE(open());
    Box2* box = openBox();
    ASSERT_NE(box, nullptr);
    MiniGamePlay play(h, 1);
    const bool solved = level1::solutions::playMaze(
        play, *box, [&] { return level->modelTableBox2->gameCompleted; },
        [&](std::size_t i) {
            // After a step the ball must lie within half a unit of the place named by that step.
            // The expectations record where it went astray, and the returned value tells playMaze
            // the same.
            const auto goal = level1::solutions::mazePlaceOf(level1::solutions::MAZE_PATH[i]);
            EXPECT_NEAR(box->getBall().x, goal.x, 0.5f) << "step " << i;
            EXPECT_NEAR(box->getBall().y, goal.y, 0.5f) << "step " << i;
            return std::fabs(box->getBall().x - goal.x) <= 0.5f && std::fabs(box->getBall().y - goal.y) <= 0.5f;
        });
    EXPECT_TRUE(solved) << play.lastError();
    EXPECT_TRUE(level->modelTableBox2->gameCompleted);
    EXPECT_EQ(slot(C::STATE_TABLE_BOX2_COMPLETED), 1);
    EXPECT_GE(plays("snd_complete"), 1);
}

// ---- fishing ----

class Level1FishingTest : public Level1TableTest {
protected:
    // The rod has to be selected before the tap; with another item in hand the aquarium just jumps
    // and the result is null.
    Fishing* openFishing() {
        select(C::INVENTORY_ROD);
        tapTable(-42, 314);
        return openGame<Fishing>();
    }
    // Returns while the rod is still coming out: the object is on the hook, but the model has not
    // counted it yet. The tests for the last catch rely on that gap.
    bool haulOut(Fishing& fishing, int i) {
        MiniGamePlay play(h, 1);
        return level1::solutions::haulOut(play, fishing, i);
    }
};

// Objects are caught in index order, so the saved count n alone tells which are gone. With n = 2,
// objects 0 and 1 are hidden and 2 and 3 lie in their places; with n = 4 nothing is left.
TEST_F(Level1FishingTest, EachOpeningLaysOutTheObjectsStillToBeCaught) {
    ASSERT_TRUE(open());
    for (int n = 0; n <= 4; ++n) {
        SCOPED_TRACE(n);
        // The slot must be written before the model is built, since the model takes its count from
        // there. The view is declared after the model it points to and is therefore destroyed
        // first.
        game->setState(C::STATE_FISHING_ITEMS_CATCHED, n);
        mg::ModelFishing model(game);
        Fishing fishing(game, level->levelResources->miniGamesAtlas, &model);
        EXPECT_TRUE(fishing.hasHitMap());
        for (int i = 0; i < 4; ++i) {
            const auto& item = fishing.getItem(i);
            if (i < n) {
                EXPECT_EQ(item.y, Fishing::HIDDEN_Y) << i;
            } else {
                EXPECT_EQ(item.x, Fishing::ITEM_PLACES[static_cast<std::size_t>(i)].x) << i;
                EXPECT_EQ(item.y, Fishing::ITEM_PLACES[static_cast<std::size_t>(i)].y) << i;
            }
            EXPECT_FALSE(fishing.isItemActive(i));
        }
        // The fish's clock runs 1 + 0.3 n frames a frame.
        fishing.update();
        fishing.update();
        // Two updates with n = 2 give 2 * (1 + 0.6) = 3.2, so the fish gets faster with the
        // catches.
        EXPECT_FLOAT_EQ(fishing.getFishTime(), 2.0f * (1.0f + 0.3f * static_cast<float>(n)));
    }
}

// SURFACE_Y is the smaller value, as y grows downwards. The hook must stay between it and BOTTOM_Y
// however far the pointer goes beyond them.
TEST_F(Level1FishingTest, TapsNeverCloseTheViewAndTheHookStaysInTheWater) {
    ASSERT_TRUE(open());
    Fishing* fishing = openFishing();
    ASSERT_NE(fishing, nullptr);
    tapCanvas(5.0f, 5.0f);
    tapCanvas(cx(), 300.0f);
    EXPECT_EQ(openGame<Fishing>(), fishing);
    // Far up and to the side, then far down: the hook keeps to its band.
    h.press(cx() + 400.0f, 0.0f);
    h.frames(60);
    EXPECT_GE(fishing->getHook().y, Fishing::SURFACE_Y);
    h.moveTo(cx(), 900.0f);
    h.frames(120);
    EXPECT_LE(fishing->getHook().y, Fishing::BOTTOM_Y);
    h.release(cx(), 900.0f);
    // Let go away from the middle, it drifts back and sinks a little.
    EXPECT_EQ(openGame<Fishing>(), fishing);
}

// Starting from three catches makes object 3 the last one. Hauling it and counting it are separate
// steps, and the win, the saved slot, the loss of the rod and the sound belong to the second.
TEST_F(Level1FishingTest, TheLastCatchWinsUsesUpTheRodClosesAndDropsTheKey) {
    ASSERT_TRUE(open({{C::STATE_FISHING_ITEMS_CATCHED, 3}, {C::STATE_ROD_TAKEN, 1}}));
    Fishing* fishing = openFishing();
    ASSERT_NE(fishing, nullptr);
    ASSERT_TRUE(haulOut(*fishing, 3));
    EXPECT_EQ(plays("snd_powerup"), 1);
    EXPECT_EQ(level->modelFishing->itemsCatched, 3) << "booked only when the rod is out";
    // Counted after the haul and before the catch is booked, so the rise by one belongs to the win
    // itself.
    const int completes = plays("snd_complete");
    ASSERT_TRUE(h.runUntil([&] { return level->modelFishing->itemsCatched == 4; }, 40));
    EXPECT_TRUE(level->modelFishing->gameCompleted);
    EXPECT_EQ(slot(C::STATE_FISHING_ITEMS_CATCHED), 4);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_ROD));
    EXPECT_EQ(plays("snd_complete"), completes + 1);
    EXPECT_EQ(fishing->getItem(3).y, Fishing::HIDDEN_Y);

    bool searchedWhileOpen = false;
    ASSERT_TRUE(h.runUntil(
        [&] {
            searchedWhileOpen = searchedWhileOpen || table->isFishKeySearched();
            return miniGame() == nullptr;
        },
        80));
    EXPECT_FALSE(searchedWhileOpen);
    if (!table->isFishKeySearched()) {
        h.frames(1);
    }
    EXPECT_TRUE(table->getItemFishKey().isActive());
    // From now on the aquarium only jumps.
    tapTable(-42, 314);
    EXPECT_EQ(miniGame(), nullptr);
}

// Two ways of winning overlap here. The skip completes the game while object 3 is still on the
// rod, and the end of that haul must then neither raise the count to 5 nor play the win a second
// time.
TEST_F(Level1FishingTest, ASkipDuringAHaulCountsNoFifthCatchAndTheKeyCanStillBeFound) {
    ASSERT_TRUE(open({{C::STATE_FISHING_ITEMS_CATCHED, 3}, {C::STATE_ROD_TAKEN, 1}}));
    Fishing* fishing = openFishing();
    ASSERT_NE(fishing, nullptr);
    ASSERT_TRUE(haulOut(*fishing, 3));
    // The help's skip lands while the rod is coming out.
    level->modelFishing->setGameComplete();
    const int completes = plays("snd_complete");
    // Long enough for the rod to come out completely, so that the point where the catch would
    // normally be booked has passed.
    h.frames(Fishing::ROD_OUT_FRAMES + 2);
    EXPECT_EQ(level->modelFishing->itemsCatched, 4);
    EXPECT_EQ(slot(C::STATE_FISHING_ITEMS_CATCHED), 4);
    EXPECT_EQ(plays("snd_complete"), completes) << "the skip was the win";
    EXPECT_EQ(fishing->getCatchedItemId(), -1);

    // A level reopened from the slots shows the game won and the key lying there.
    mg::ModelFishing reopened(game);
    EXPECT_TRUE(reopened.gameCompleted);
    ASSERT_TRUE(h.runUntil([&] { return miniGame() == nullptr; }, 80));
    // A new table has no memory of the skipped haul; it can find the key only through the saved
    // slots.
    auto rebuilt = rebuiltTable();
    EXPECT_TRUE(rebuilt->isFishKeySearched());
    EXPECT_TRUE(rebuilt->getItemFishKey().isActive());
}

} // namespace com::velk::testing::l1table
