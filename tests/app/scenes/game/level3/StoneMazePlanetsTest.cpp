#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Level3Fixture.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level3/elements/ElementMaze.h"
#include "app/scenes/game/level3/elements/ElementPlanets.h"
#include "app/scenes/game/level3/elements/ElementStone.h"
#include "app/scenes/game/level3/elements/ElementStoneEnd.h"
#include "app/scenes/game/level3/elements/ElementStoneStart.h"
#include "app/scenes/game/level3/minigames/ModelMaze.h"
#include "app/scenes/game/level3/minigames/ModelPlanets.h"
#include "app/scenes/game/level3/minigames/ModelStone.h"
#include "core/physics/PhysicsBall.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level3 {
namespace {

namespace e = l3::elements;
namespace mg = l3::minigames;

using Level3Puzzles = Level3Fixture;

// Turns the maze steadily by step degrees a frame for up to frames frames, as a slow drag would;
// whether the ball reached the centre.
bool turnMaze(mg::ModelMaze& maze, float step, int frames) {
    float rotation = maze.rotation;
    for (int i = 0; i < frames && !maze.gameCompleted; ++i) {
        rotation += step;
        maze.setRotation(std::fmod(std::fmod(rotation, 360.0f) + 360.0f, 360.0f));
        maze.update();
        maze.checkGameComplete();
    }
    return maze.gameCompleted;
}

const std::map<int, int> FRESH_MAZE = {{C::STATE_MAZE_COMPLETED, 0}, {C::STATE_MAZE_ROTATION, 0},
                                       {C::STATE_MAZE_BALL_X, 0}, {C::STATE_MAZE_BALL_Y, 0}};

// ---- Maze ----

// On the generated map a slow turn one way brings the ball to the centre; the other way the stoppers
// keep it out, however long it turns.
TEST_F(Level3Puzzles, MazeIsSolvedByTurningOneWayOnly) {
    struct Case {
        float step;
        bool solves;
    };
    for (const Case& c : std::vector<Case>{{0.5f, true}, {1.0f, true}, {2.0f, true}, {-0.5f, false}, {-1.0f, false},
                                           {-2.0f, false}}) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        ASSERT_TRUE(open(FRESH_MAZE, 2390));
        mg::ModelMaze maze(level);
        EXPECT_FLOAT_EQ(maze.getBall().x, 0.0f);
        EXPECT_FLOAT_EQ(maze.getBall().y, 130.0f);
        EXPECT_FLOAT_EQ(maze.rotation, 0.0f);
        EXPECT_EQ(turnMaze(maze, c.step, 4000), c.solves);
        if (c.solves) {
            EXPECT_LT(std::hypot(maze.getBall().x, maze.getBall().y), 10.0f);
            EXPECT_EQ(slot(C::STATE_MAZE_COMPLETED), 1);
        }
    }
}

// A drag round the maze turns it after the finger and holds the swipe; the release stores rotation
// and ball; a reload puts the ball back where the last drag ended. The solved maze drops its key.
TEST_F(Level3Puzzles, MazeTurnsUnderTheFingerAndKeepsTheBallWhereTheDragEnded) {
    ASSERT_TRUE(open(FRESH_MAZE, 2390));
    auto* mazeElement = element<e::ElementMaze>(K::KIND_MAZE);
    ASSERT_NE(mazeElement, nullptr);
    auto& maze = *level->modelMaze;
    EXPECT_EQ(slot(C::STATE_MAZE_BALL_Y), 130) << "a first visit starts the ball below the centre";
    const float tx = static_cast<float>(sx(*mazeElement, e::ElementMaze::TURN_X));
    const float ty = static_cast<float>(e::ElementMaze::TURN_Y);
    const float before = game->getLevelBaseX();
    h.press(tx + 120.0f, ty);
    EXPECT_TRUE(mazeElement->isDragged());
    EXPECT_FALSE(game->swipeAllowed);
    h.moveTo(tx + 85.0f, ty + 85.0f);
    h.moveTo(tx, ty + 120.0f);
    h.frames(10);
    // A quarter turn of the finger, reached by halves in whole degrees.
    EXPECT_NEAR(std::min(maze.rotation, 360.0f - maze.rotation), 90.0f, 1.5f);
    EXPECT_FLOAT_EQ(game->getLevelBaseX(), before) << "the panorama stays";
    h.release(tx, ty + 120.0f);
    EXPECT_FALSE(mazeElement->isDragged());
    EXPECT_TRUE(game->swipeAllowed);
    EXPECT_EQ(slot(C::STATE_MAZE_ROTATION), static_cast<int>(maze.rotation));
    const int storedX = slot(C::STATE_MAZE_BALL_X);
    const int storedY = slot(C::STATE_MAZE_BALL_Y);
    h.frames(30);
    mg::ModelMaze reloaded(level);
    EXPECT_FLOAT_EQ(reloaded.getBall().x, static_cast<float>(storedX));
    EXPECT_FLOAT_EQ(reloaded.getBall().y, static_cast<float>(storedY));

    // Solved (here by the help's skip): the key drops in the next update and is taken once.
    maze.setGameComplete();
    EXPECT_EQ(slot(C::STATE_MAZE_COMPLETED), 1);
    EXPECT_FLOAT_EQ(maze.getBall().x, 0.0f);
    EXPECT_FLOAT_EQ(maze.getBall().y, 0.0f);
    h.frames(1);
    EXPECT_TRUE(mazeElement->isKeySearched());
    EXPECT_EQ(plays("snd_key_drop_down"), 1);
    h.frames(60);
    const auto key = mazeElement->getPosition("itemKey");
    ASSERT_TRUE(tapElement(*mazeElement, static_cast<int>(key.x) - 2390, static_cast<int>(key.y)));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_MAZE));
    EXPECT_EQ(slot(C::STATE_MAZE_KEY_TAKEN), 1);

    // A drag that starts off the maze scrolls the panorama.
    const float start = game->getLevelBaseX();
    h.press(tx + 250.0f, 600.0f);
    h.moveTo(tx + 150.0f, 600.0f);
    EXPECT_FLOAT_EQ(game->getLevelBaseX(), start + 100.0f);
    h.release(tx + 150.0f, 600.0f);
}

// A stored ball in a wall or outside the maze is not played: it starts over (one log line); a stored
// rotation outside 0..359 is read round the circle.
TEST_F(Level3Puzzles, StoredMazeBallsInWallsOrOutsideStartOver) {
    ASSERT_TRUE(open(FRESH_MAZE, 2390));
    struct Case {
        int x, y, rotation;
        float ballX, ballY, expectedRotation;
        int logs;
    };
    const std::vector<Case> cases = {{40, 125, 30, 40, 125, 30, 0}, {0, 100, 0, 0, 130, 0, 1},
                                     {300, 0, 0, 0, 130, 0, 1},     {0, 165, 0, 0, 130, 0, 1},
                                     {0, 130, 400, 0, 130, 40, 0},  {0, 130, -90, 0, 130, 270, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("ball " + std::to_string(c.x) + ", " + std::to_string(c.y));
        LogCapture log;
        game->setState(C::STATE_MAZE_BALL_X, c.x);
        game->setState(C::STATE_MAZE_BALL_Y, c.y);
        game->setState(C::STATE_MAZE_ROTATION, c.rotation);
        mg::ModelMaze maze(level);
        EXPECT_FLOAT_EQ(maze.getBall().x, c.ballX);
        EXPECT_FLOAT_EQ(maze.getBall().y, c.ballY);
        EXPECT_FLOAT_EQ(maze.rotation, c.expectedRotation);
        EXPECT_EQ(log.count("maze ball"), c.logs);
        if (c.logs > 0) {
            EXPECT_EQ(slot(C::STATE_MAZE_BALL_Y), 130) << "the fresh start is stored";
        }
    }
    // A ball that leaves the maze in play goes back to the start.
    LogCapture log;
    mg::ModelMaze maze(level);
    maze.getBall().x = 200.0f;
    maze.getBall().y = 0.0f;
    maze.update();
    EXPECT_FLOAT_EQ(maze.getBall().x, 0.0f);
    EXPECT_FLOAT_EQ(maze.getBall().y, 130.0f);
    EXPECT_EQ(log.count("left the maze"), 1);
}

// ---- Planets ----

// The coupling: setting planet 1, then 2, then 0 leaves the set ones alone; setting 0 first and then 2
// disturbs 0. Dragged past 180 a planet continues at -180; a stored angle any number of turns away is
// read within -180..180, so 217 and 937 are -143.
TEST_F(Level3Puzzles, PlanetsAreCoupledAndTheirAnglesWrap) {
    ASSERT_TRUE(open({}, 1410));
    auto setPlanet = [](mg::ModelPlanets& m, int planet) {
        const auto i = static_cast<std::size_t>(planet);
        m.changeRotation(planet, static_cast<float>(mg::ModelPlanets::TARGET_ROTATION[i]) - m.rotations[i], true);
    };
    {
        mg::ModelPlanets m(game);
        EXPECT_EQ(m.rotations, (std::array<float, 3>{-45.0f, 160.0f, 45.0f}));
        for (int planet : {1, 2, 0}) {
            setPlanet(m, planet);
        }
        EXPECT_EQ(m.rotations, (std::array<float, 3>{-143.0f, 90.0f, -40.0f}));
    }
    {
        mg::ModelPlanets m(game);
        setPlanet(m, 0);
        setPlanet(m, 2);
        EXPECT_NE(m.rotations[0], -143.0f) << "planet 2 moves planet 0 back";
        m.rotations = {170.0f, 0.0f, 0.0f};
        m.changeRotation(0, 30.0f, false);
        EXPECT_FLOAT_EQ(m.rotations[0], -160.0f);
    }
    LogCapture log;
    for (const auto& [stored, expected] : std::vector<std::pair<std::vector<int>, float>>{
             {{217, 100, 100}, -143.0f}, {{937, 100, 100}, -143.0f}, {{-700, 100, 100}, 20.0f}}) {
        game->setState(C::STATE_PLANETS_COMPLETED, 0);
        game->setArrState(C::ARR_STATE_PLANETS, std::make_shared<std::vector<int>>(stored));
        mg::ModelPlanets m(game);
        EXPECT_FLOAT_EQ(m.rotations[0], expected) << stored[0];
    }
    game->setArrState(C::ARR_STATE_PLANETS, std::make_shared<std::vector<int>>(std::vector<int>{10, 20}));
    mg::ModelPlanets shortArray(game);
    EXPECT_EQ(shortArray.rotations, (std::array<float, 3>{-45.0f, 160.0f, 45.0f}));
    EXPECT_EQ(log.count("stored planets"), 1);
}

// All three within 10 degrees of their targets snap on in the element's next frame and solve; the sun
// spins 25 frames and the key drops. A planet is picked by the finger and follows it.
TEST_F(Level3Puzzles, PlanetsSnapSolveAndDropTheKeyAfterTheSun) {
    ASSERT_TRUE(open({{C::STATE_PLANETS_COMPLETED, 0}}, 1410, {{C::ARR_STATE_PLANETS, {-135, 95, -60}}}));
    auto* planets = element<e::ElementPlanets>(K::KIND_PLANETS);
    ASSERT_NE(planets, nullptr);
    ASSERT_FALSE(level->modelPlanets->gameCompleted);
    // The inner planet let go 5 degrees short of its target.
    level->modelPlanets->rotations[2] = -45.0f;
    h.frames(1);
    EXPECT_TRUE(level->modelPlanets->gameCompleted);
    EXPECT_EQ(slot(C::STATE_PLANETS_COMPLETED), 1);
    EXPECT_EQ(plays("snd_complete"), 1);
    h.frames(24);
    EXPECT_FALSE(planets->isKeySearched()) << "the sun spins for 25 frames";
    h.frames(1);
    EXPECT_TRUE(planets->isKeySearched());
    EXPECT_EQ(plays("snd_key_drop_down"), 1);

    // Built with all three within 10 degrees, the puzzle is solved at once and the key lies there.
    ASSERT_TRUE(open({{C::STATE_PLANETS_COMPLETED, 0}, {C::STATE_PLANETS_KEY_TAKEN, 0}}, 1410,
                     {{C::ARR_STATE_PLANETS, {-145, 85, -40}}}));
    planets = element<e::ElementPlanets>(K::KIND_PLANETS);
    ASSERT_NE(planets, nullptr);
    EXPECT_TRUE(level->modelPlanets->gameCompleted);
    EXPECT_TRUE(planets->getItemKey().isActive());

    ASSERT_TRUE(open({{C::STATE_PLANETS_COMPLETED, 0}}, 1410, {{C::ARR_STATE_PLANETS, {-45, 160, 45}}}));
    planets = element<e::ElementPlanets>(K::KIND_PLANETS);
    ASSERT_NE(planets, nullptr);
    h.frames(1);
    const auto at = planets->planetAt(0);
    const float px = static_cast<float>(sx(*planets, static_cast<int>(at.x)));
    h.press(px, at.y);
    EXPECT_EQ(planets->getSelectedPlanetId(), 0);
    EXPECT_FALSE(game->swipeAllowed);
    // Straight above the sun: -90 degrees, reached by halves.
    h.moveTo(static_cast<float>(sx(*planets, 0)), 299.0f - 135.0f);
    h.frames(20);
    EXPECT_NEAR(level->modelPlanets->rotations[0], -90.0f, 1.0f);
    EXPECT_FLOAT_EQ(level->modelPlanets->rotations[1], 160.0f) << "the outer planet moves alone";
    h.release(static_cast<float>(sx(*planets, 0)), 299.0f - 135.0f);
    EXPECT_EQ(planets->getSelectedPlanetId(), -1);
    EXPECT_TRUE(game->swipeAllowed);
    auto stored = game->getArrState(C::ARR_STATE_PLANETS);
    ASSERT_TRUE(stored && stored->size() == 3);
    EXPECT_NEAR((*stored)[0], -90, 1);
}

// ---- Stone, lever and button ----

// The first pull stores the drop at once (slots 39 and 40 = lever x + 4) and the stone lands later;
// before it lands the help's point is where it will come down. A second pull only swings the lever.
TEST_F(Level3Puzzles, LeverDropsTheStoneOnceAndThenOnlySwings) {
    ASSERT_TRUE(open({}, 1760));
    auto* lever = element<e::ElementStoneStart>(K::KIND_STONE_START);
    auto* stone = element<e::ElementStone>(K::KIND_STONE);
    ASSERT_TRUE(lever && stone);
    ASSERT_TRUE(tapElement(*lever, 4, -30)) << "the held stone rattles";
    EXPECT_EQ(plays("snd_door_shake"), 1);
    ASSERT_TRUE(tapElement(*lever, 0, 257));
    EXPECT_EQ(slot(C::STATE_STONE_SEARCHED), 1);
    EXPECT_EQ(slot(C::STATE_STONE_X), 1764);
    EXPECT_EQ(lever->getAnimationTime(), 30);
    EXPECT_FLOAT_EQ(stone->getPosition("HIT_STONE").x, 1764.0f + 2.0f) << "the help points where it falls";
    EXPECT_FALSE(tapElement(*lever, 0, 257)) << "still swinging";
    h.frames(19);
    EXPECT_EQ(plays("snd_unlock"), 0);
    h.frames(1);
    EXPECT_EQ(plays("snd_unlock"), 1);
    h.frames(9);
    EXPECT_FALSE(level->modelStone->stoneSearched) << "the stone starts falling in the 30th frame";
    ASSERT_TRUE(h.runUntil([&] { return level->modelStone->stoneSearched; }, 60));
    EXPECT_EQ(plays("snd_stone_drop"), 1);
    h.frames(1);
    EXPECT_TRUE(stone->isStoneSearched());
    EXPECT_EQ(stone->getX(), 1764);

    ASSERT_TRUE(tapElement(*lever, 0, 207));
    EXPECT_EQ(lever->getAnimationTime(), 10);
    EXPECT_EQ(plays("snd_rotate"), 2);
    EXPECT_EQ(slot(C::STATE_STONE_X), 1764);
}

// A tap rolls the stone 300 units away from the finger; a tap during the roll changes nothing; the end
// of a roll is stored.
TEST_F(Level3Puzzles, StoneRollsAwayFromTheFinger) {
    ASSERT_TRUE(open({{C::STATE_STONE_SEARCHED, 1}, {C::STATE_STONE_X, 3000}}, 3000));
    auto* stone = element<e::ElementStone>(K::KIND_STONE);
    ASSERT_NE(stone, nullptr);
    ASSERT_TRUE(tapElement(*stone, -60, 457));
    EXPECT_EQ(stone->getHitDir(), 1);
    ASSERT_TRUE(tapElement(*stone, 60, 457));
    EXPECT_EQ(stone->getHitDir(), 1) << "a tap during the roll does not restart it";
    h.frames(60);
    EXPECT_EQ(stone->getX(), 3300);
    EXPECT_EQ(slot(C::STATE_STONE_X), 3300);
    ASSERT_TRUE(tapElement(*stone, 60, 457));
    EXPECT_EQ(stone->getHitDir(), -1);
    h.frames(60);
    EXPECT_EQ(stone->getX(), 3000);
}

// Resting near the button, on either side and even 4 units short, the stone is drawn onto it and the
// puzzle is solved; the key door then rises in 12 frames and the key is taken once.
TEST_F(Level3Puzzles, StoneAlwaysEndsOnTheButton) {
    for (int gap : {-49, -30, -4, -3, -1, 1, 3, 4, 30, 49}) {
        SCOPED_TRACE("gap " + std::to_string(gap));
        ASSERT_TRUE(open({{C::STATE_STONE_SEARCHED, 1}, {C::STATE_STONE_COMPLETED, 0}, {C::STATE_STONE_X, 4670 + gap},
                          {C::STATE_STONE_KEY_TAKEN, 0}},
                         4670));
        ASSERT_TRUE(h.runUntil([&] { return level->modelStone->gameCompleted; }, 120));
        EXPECT_EQ(slot(C::STATE_STONE_COMPLETED), 1);
    }
    auto* button = element<e::ElementStoneEnd>(K::KIND_STONE_END);
    ASSERT_NE(button, nullptr);
    h.frames(12);
    EXPECT_FLOAT_EQ(button->getDoorY(), -120.0f);
    ASSERT_TRUE(tapElement(*button, 0, 200));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_STONE));
    EXPECT_EQ(slot(C::STATE_STONE_KEY_TAKEN), 1);
    EXPECT_FALSE(tapElement(*button, 0, 200));
}

// Pressed by hand the button clicks, rumbles and lifts the door a little; the closed door rattles.
TEST_F(Level3Puzzles, ButtonByHandLiftsTheDoorALittle) {
    ASSERT_TRUE(open({}, 4670));
    auto* button = element<e::ElementStoneEnd>(K::KIND_STONE_END);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(tapElement(*button, 0, 200));
    EXPECT_TRUE(button->getDoor().isShaken());
    EXPECT_EQ(plays("snd_door_shake"), 1);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_STONE));
    ASSERT_TRUE(tapElement(*button, 0, 582));
    EXPECT_EQ(plays("snd_click"), 1);
    EXPECT_EQ(plays("snd_rotate"), 1);
    h.frames(10);
    EXPECT_LT(button->getDoorY(), -15.0f);
    EXPECT_GT(button->getDoorY(), -20.0f);
    h.frames(20);
    EXPECT_GT(button->getDoorY(), -15.0f) << "sinking back";
}

// The help's skip on each in-scene puzzle stores it solved, and the prize comes in the next updates.
TEST_F(Level3Puzzles, SkipsSolveEachPuzzleAndItsPrizeFollows) {
    ASSERT_TRUE(open(FRESH_MAZE, 2390));
    level->modelMaze->setGameComplete();
    level->modelPlanets->setGameComplete();
    level->modelStone->setGameComplete();
    EXPECT_EQ(slot(C::STATE_MAZE_COMPLETED), 1);
    EXPECT_EQ(slot(C::STATE_PLANETS_COMPLETED), 1);
    EXPECT_EQ(slot(C::STATE_STONE_COMPLETED), 1);
    auto stored = game->getArrState(C::ARR_STATE_PLANETS);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, (std::vector<int>{-143, 90, -40}));
    h.frames(1);
    EXPECT_TRUE(element<e::ElementMaze>(K::KIND_MAZE)->isKeySearched());
    EXPECT_TRUE(element<e::ElementStoneEnd>(K::KIND_STONE_END)->isKeySearched());
    h.frames(25);
    EXPECT_TRUE(element<e::ElementPlanets>(K::KIND_PLANETS)->isKeySearched());
}

} // namespace
} // namespace com::velk::testing::level3
