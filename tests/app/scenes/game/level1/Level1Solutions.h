#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/game/level1/minigames/MiniGameFishing.h"
#include "app/scenes/game/level1/minigames/MiniGameTableBox1.h"
#include "app/scenes/game/level1/minigames/MiniGameTableBox2.h"
#include "app/scenes/game/level1/minigames/ModelMirrorBox.h"
#include "core/misc/Types.h"
#include "support/BoardSearch.h"
#include "support/harness/MiniGamePlay.h"

// Ways through level 1's puzzles that a player finds on the board, played through the harness's
// input: the tests of the puzzles and the table of every puzzle won by play share them.
namespace com::velk::testing::level1 {

namespace solutions {

using Box1 = quillmoor::scenes::game::level1::minigames::MiniGameTableBox1;
using Box2 = quillmoor::scenes::game::level1::minigames::MiniGameTableBox2;
using Fishing = quillmoor::scenes::game::level1::minigames::MiniGameFishing;
using MirrorBox = quillmoor::scenes::game::level1::minigames::ModelMirrorBox;

// The box opens when the marked blocks stand on their tips, as the box shows them.
inline std::optional<std::vector<Slide>> solveMirrorBox(const std::vector<int>& from) {
    const auto& target = MirrorBox::TARGET_STATE;
    return solveSlidingBlocks(from, MirrorBox::FIELD_WIDTH, [&](const std::vector<int>& c) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            if (target[i] > 1 && c[i] != target[i]) {
                return false;
            }
        }
        return true;
    });
}

// Cells of table box 1 to tap, in order, to sort its initial board (found by a search).
inline constexpr int TABLE_BOX1_SOLUTION[][2] = {
    {2, 3}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}, {0, 3},
    {1, 3}, {2, 3}, {2, 2}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 3}, {2, 2}, {2, 1}, {3, 1},
    {3, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {2, 2}, {2, 1}, {3, 1}, {3, 2}, {3, 3}};

inline void tapTableBox1Cell(MiniGamePlay& play, int x, int y, int settle = 0) {
    const auto corner = Box1::getBlockPosition(x, y);
    play.tap(corner.x + 35.0f, corner.y + 34.0f, settle);
}

// A way through the maze found by a search over the groove tables: (plate point?, index, plate rotation).
struct MazeStep {
    bool plate;
    int index;
    int rotation;
};
inline constexpr MazeStep MAZE_PATH[] = {
    {false, 0, 90},    {false, 0, 0},     {false, 1, 0},     {false, 2, 0},     {false, 3, 0},
    {false, 4, 0},     {false, 5, 0},     {false, 6, 0},     {false, 7, 0},     {false, 8, 0},
    {false, 9, 0},     {false, 10, 0},    {true, 0, 0},      {true, 0, 270},    {false, 22, 270},
    {false, 22, 90},   {false, 21, 90},   {false, 20, 90},   {false, 19, 90},   {false, 12, 90},
    {false, 17, 90},   {false, 16, 90},   {false, 15, 90},   {false, 14, 90},   {false, 13, 90},
    {false, 18, 90},   {false, 26, 90},   {false, 25, 90},   {false, 27, 90},   {false, 24, 90},
    {true, 38, 90},    {true, 38, 180},   {false, 127, 180}, {false, 126, 180}, {false, 125, 180},
    {false, 124, 180}, {false, 122, 180}, {false, 121, 180}, {false, 120, 180}, {false, 119, 180},
    {false, 118, 180}, {false, 117, 180}, {false, 116, 180}, {false, 106, 180}, {false, 107, 180},
    {false, 108, 180}, {false, 109, 180}, {false, 110, 180}, {false, 111, 180}, {false, 112, 180},
    {false, 113, 180}, {false, 114, 180}, {false, 115, 180}, {false, 123, 180},
};

inline core::misc::Vector2 mazePlaceOf(const MazeStep& step) {
    return step.plate ? Box2::placeRotatePoint(step.index, static_cast<float>(step.rotation))
                      : Box2::STATIC_POINTS[static_cast<std::size_t>(step.index)];
}

// Which groove point a probe at c would make the ball's target, scanning the tables as the maze does.
inline int mazeWinner(core::misc::Vector2 c, float rotation, bool& plate) {
    int found = -1;
    for (int i = 0; i < Box2::STATIC_POINTS_COUNT; ++i) {
        const auto& p = Box2::STATIC_POINTS[static_cast<std::size_t>(i)];
        if (std::hypot(p.x - c.x, p.y - c.y) < Box2::STATIC_REACH) {
            found = i;
            plate = false;
        }
    }
    for (int i = 0; i < Box2::ROTATE_POINTS_COUNT; ++i) {
        const auto p = Box2::placeRotatePoint(i, rotation);
        if (std::hypot(p.x - c.x, p.y - c.y) < Box2::PLATE_REACH) {
            found = i;
            plate = true;
        }
    }
    return found;
}

// A finger place within one probe step of the ball from which the ball goes to the step's point.
inline bool mazeFingerFor(const Box2& box, const MazeStep& step, core::misc::Vector2& finger) {
    const auto& ball = box.getBall();
    for (int r = 15; r >= 0; --r) {
        for (int a = 0; a < 72; ++a) {
            const float t = static_cast<float>(a) * 5.0f * 3.1415927f / 180.0f;
            const core::misc::Vector2 c{ball.x + static_cast<float>(r) * std::cos(t),
                                        ball.y + static_cast<float>(r) * std::sin(t)};
            bool plate = false;
            if (mazeWinner(c, box.getTargetRotation(), plate) == step.index && plate == step.plate) {
                // With the finger right there the probe stays on it while the ball moves.
                finger = c;
                return true;
            }
        }
    }
    return false;
}

// Turns the plate by a drag around its middle, away from the ball and a little past the wanted
// quarter so that it snaps there.
inline void turnMazePlate(MiniGamePlay& play, const Box2& box, float by) {
    const auto& ball = box.getBall();
    float start = 0.0f;
    for (int a = 0; a < 12; ++a) {
        start = static_cast<float>(a) * 30.0f;
        const float rad = start * 3.1415927f / 180.0f;
        if (std::hypot(120.0f * std::cos(rad) - ball.x, 320.0f + 120.0f * std::sin(rad) - ball.y) > 40.0f) {
            break;
        }
    }
    const float total = by + (by > 0 ? 2.0f : -2.0f);
    auto at = [&](float degrees) {
        const float rad = (start + degrees) * 3.1415927f / 180.0f;
        return core::misc::Vector2{120.0f * std::cos(rad), 320.0f + 120.0f * std::sin(rad)};
    };
    core::misc::Vector2 p = at(0.0f);
    play.press(p.x, p.y);
    for (int i = 1; i <= 8; ++i) {
        p = at(total * static_cast<float>(i) / 8.0f);
        play.moveTo(p.x, p.y);
    }
    play.release(p.x, p.y, 40);
}

// Walks the ball along MAZE_PATH until solved() holds: the plate turned where the path turns it, the
// ball dragged point by point in between. afterStep (when given) hears of every step of the ball
// and may stop the walk by returning false.
inline bool playMaze(MiniGamePlay& play, const Box2& box, const std::function<bool()>& solved,
                     const std::function<bool(std::size_t step)>& afterStep = {}) {
    bool holding = false;
    for (std::size_t i = 1; i < std::size(MAZE_PATH) && !solved(); ++i) {
        const MazeStep& step = MAZE_PATH[i];
        if (step.rotation != MAZE_PATH[i - 1].rotation) {
            if (holding) {
                play.release(box.getBall().x, box.getBall().y, 0);
                holding = false;
            }
            float by = static_cast<float>(step.rotation - MAZE_PATH[i - 1].rotation);
            by = by > 180.0f ? by - 360.0f : (by < -180.0f ? by + 360.0f : by);
            turnMazePlate(play, box, by);
            if (static_cast<int>(box.getTargetRotation()) % 360 != step.rotation) {
                return play.fail("the plate did not snap to " + std::to_string(step.rotation) + " at step " +
                                 std::to_string(i));
            }
            continue;
        }
        if (!holding) {
            play.press(box.getBall().x, box.getBall().y);
            if (!box.isBallDragged()) {
                return play.fail("the ball was not picked up at step " + std::to_string(i));
            }
            holding = true;
        }
        core::misc::Vector2 finger{};
        if (!mazeFingerFor(box, step, finger)) {
            return play.fail("no finger place leads the ball on at step " + std::to_string(i));
        }
        play.moveTo(finger.x, finger.y);
        play.wait(12);
        if (afterStep && !afterStep(i)) {
            return false;
        }
    }
    if (holding) {
        play.release(box.getBall().x, box.getBall().y, 0);
    }
    return solved() || play.fail("the ball walked the whole path and the maze is not solved");
}

// Holds the finger at a board point for up to maxFrames, until the condition holds.
inline bool holdUntil(MiniGamePlay& play, float x, float y, const std::function<bool()>& condition, int maxFrames) {
    play.moveTo(x, y);
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        play.wait(1);
    }
    return condition();
}

// Hooks object i and hauls it out past the fish: along the bottom, below the fish's reach, to the
// wall on its side; there it waits until the fish has turned away to the far side and then goes
// straight up, until the rod goes out with it. Should the fish still knock it off, it tries again.
inline bool haulOut(MiniGamePlay& play, const Fishing& fishing, int i) {
    constexpr float BOTTOM = 470.0f;
    play.press(0.0f, 200.0f);
    for (int attempt = 0; attempt < 6; ++attempt) {
        const auto& item = fishing.getItem(i);
        if (!holdUntil(play, item.x, item.y, [&] { return fishing.getCatchedItemId() == i; }, 200)) {
            continue;
        }
        const float side = item.x >= 0.0f ? 1.0f : -1.0f;
        const float lane = 400.0f * side;
        float fishWas = fishing.getFish().x;
        holdUntil(play, lane, BOTTOM,
                  [&] {
                      const float fish = fishing.getFish().x;
                      const bool away = (fish - fishWas) * side < 0.0f && fish * side < 60.0f;
                      fishWas = fish;
                      return away;
                  },
                  400);
        if (holdUntil(play, lane, 60.0f,
                      [&] { return fishing.getRodOutTime() > 0 || fishing.getCatchedItemId() != i; }, 200) &&
            fishing.getRodOutTime() > 0) {
            play.release(lane, 60.0f, 0);
            return true;
        }
    }
    play.release(0.0f, 60.0f, 0);
    return play.fail("object " + std::to_string(i) + " was never hauled out");
}

} // namespace solutions
} // namespace com::velk::testing::level1
