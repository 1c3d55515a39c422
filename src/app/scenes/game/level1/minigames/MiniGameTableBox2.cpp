/*
 * Runs a maze in which a ball moves between listed groove points, some on a fixed frame and some
 * on a turning plate. hitTest only starts and ends drags; update does the moving: it turns the
 * plate, carries the ball along, picks the next groove point near the finger and eases the ball
 * towards it. The ball's active flag tells whether it rides on the plate. Positions keep x
 * relative to the middle of the canvas, so cx comes in only for touches and drawing. Reaching the
 * exit completes the model, and a frame count then closes the game.
 */
#include "app/scenes/game/level1/minigames/MiniGameTableBox2.h"

#include <cmath>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/level1/minigames/ModelTableBox2.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level1::minigames {

using core::graphics::SimpleSprite;
using core::misc::Common;
using core::misc::Math;
using core::misc::Vector2;

// Grooves of the fixed frame: x from the middle of the canvas, canvas y.
const std::array<Vector2, MiniGameTableBox2::STATIC_POINTS_COUNT> MiniGameTableBox2::STATIC_POINTS = {{
    {221, 178},  {221, 193},  {223, 206},  {223, 220},  {219, 232},  {213, 244},  {201, 248},  {187, 248},
    {173, 248},  {160, 248},  {147, 250},  {135, 254},  {-27, 150},  {33, 147},   {21, 145},   {9, 145},
    {-3, 145},   {-15, 147},  {45, 151},   {-38, 154},  {-48, 160},  {-53, 171},  {-55, 183},  {-52, 194},
    {65, 190},   {62, 167},   {55, 157},   {65, 178},   {-255, 345}, {-172, 305}, {-212, 357}, {-224, 358},
    {-236, 358}, {-181, 326}, {-185, 336}, {-260, 335}, {-262, 324}, {-262, 312}, {-262, 300}, {-259, 288},
    {-256, 276}, {-247, 353}, {-250, 264}, {-236, 242}, {-227, 233}, {-217, 225}, {-207, 218}, {-197, 212},
    {-187, 205}, {-177, 200}, {-85, 197},  {-155, 190}, {-144, 186}, {-133, 182}, {-121, 180}, {-110, 180},
    {-100, 182}, {-91, 189},  {-178, 315}, {-244, 252}, {-191, 346}, {-201, 353}, {-166, 195}, {-165, 296},
    {-155, 289}, {-79, 207},  {-143, 285}, {-131, 284}, {-201, 479}, {-223, 419}, {-225, 430}, {-226, 441},
    {-224, 453}, {-219, 463}, {-212, 400}, {-220, 408}, {-190, 484}, {-178, 488}, {-167, 491}, {-155, 493},
    {-143, 494}, {-131, 495}, {-211, 473}, {-179, 400}, {-93, 496},  {-80, 496},  {-68, 496},  {-56, 496},
    {-44, 494},  {-32, 492},  {-21, 488},  {-10, 483},  {0, 476},    {8, 467},    {12, 456},   {-146, 407},
    {-135, 407}, {-124, 407}, {-113, 406}, {-202, 396}, {-190, 397}, {-119, 496}, {-168, 403}, {-106, 496},
    {-156, 406}, {-102, 403}, {246, 401},  {244, 413},  {239, 424},  {230, 432},  {220, 439},  {209, 444},
    {197, 447},  {185, 448},  {173, 449},  {162, 449},  {246, 389},  {242, 377},  {236, 366},  {227, 358},
    {217, 352},  {205, 350},  {193, 351},  {150, 448},  {181, 351},  {169, 351},  {157, 351},  {145, 352},
}};

// Grooves of the plate at rotation 0, relative to its centre.
const std::array<Vector2, MiniGameTableBox2::ROTATE_POINTS_COUNT> MiniGameTableBox2::ROTATE_POINTS = {{
    {117, -56},  {108, -48},  {98, -43},  {87, -39},   {75, -37},   {63, -39},   {51, -43},   {41, -50},
    {35, -60},   {37, -71},   {44, -80},   {52, -88},   {61, -95},   {71, -101},  {80, -107},  {-26, -126},
    {-28, -114}, {-30, -103}, {-31, -91},  {-31, -79},  {-30, -68},  {-28, -57},  {-25, -46},  {-20, -35},
    {-13, -26},  {-4, -18},   {7, -14},    {18, -11},   {30, -10},   {42, -9},    {53, -8},    {64, -7},
    {76, -6},    {87, -6},    {98, -5},    {109, -5},   {121, -5},   {132, -5},   {-126, -33}, {-114, -33},
    {-102, -33}, {-90, -33},  {-78, -33},  {-67, -33},  {-56, -31},  {-49, -21},  {-49, -9},   {-50, 3},
    {-52, 14},   {-58, 23},   {-66, 30},   {-76, 34},   {-88, 35},   {-99, 35},   {-110, 35},  {-122, 35},
    {10, 31},    {-58, 104},  {-56, 92},   {-54, 81},   {-51, 70},   {-46, 60},   {-40, 50},   {-32, 42},
    {-24, 35},   {-13, 32},   {-2, 31},    {-60, 116},  {21, 33},    {32, 37},    {42, 41},    {51, 47},
    {59, 55},    {66, 63},    {72, 72},    {77, 82},    {81, 93},    {83, 101},
}};

MiniGameTableBox2::MiniGameTableBox2(Level1* level, ModelTableBox2* model)
    : MiniGameTableBox2(level->game, level->levelResources->miniGamesAtlas, model) {}

MiniGameTableBox2::MiniGameTableBox2(Game* owner, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas,
                                     ModelTableBox2* mazeModel)
    : SMiniGame(owner), model(mazeModel) {
    helpSettingsId = Level1Constants::HELP_TABLE_BOX2;
    background = std::make_unique<SimpleSprite>(atlas, "big_rotateMaze_bg", 1, 1);
    middleSprite = std::make_unique<SimpleSprite>(atlas, "big_rotateMaze_middle", 1, 1);
    ballSprite = std::make_unique<SimpleSprite>(atlas, "big_rotateMaze_ball", 1, 1);
    // With the target at the ball's own place, the easing in update leaves it still until a groove
    // point is picked.
    ballObj.targetX = ballObj.x;
    ballObj.targetY = ballObj.y;
}

MiniGameTableBox2::~MiniGameTableBox2() = default;

float MiniGameTableBox2::snapRotation(float rotation) {
    // 100 gives 90 and 350 gives 360. Keeping 360 instead of 0 lets a plate released at 350 ease
    // 10 degrees on rather than 350 back.
    return 90.0f * Math::round(rotation / 90.0f);
}

// The index is not checked and must be below ROTATE_POINTS_COUNT. The point is turned about the
// origin first and moved to the plate's centre after: point 0 at rotation 0 is (117 + 8, -56 +
// 317) = (125, 261).
Vector2 MiniGameTableBox2::placeRotatePoint(int index, float rotation) {
    const Vector2& q = ROTATE_POINTS[static_cast<std::size_t>(index)];
    const Vector2 turned = Common::rotatePoint(q.x, q.y, rotation * Math::PI / 180.0f);
    return {turned.x + PLATE_CENTRE.x, turned.y + PLATE_CENTRE.y};
}

void MiniGameTableBox2::playSound(const std::string managers::GameSounds::*sound) {
    if (game->gameSounds != nullptr) {
        game->gameSounds->playSound(game->gameSounds->*sound, false);
    }
}

bool MiniGameTableBox2::finger(Vector2& position) const {
    if (game->gameAction == nullptr) {
        // The position is left untouched here, so callers must look at the result before using it.
        return false;
    }
    position = game->gameAction->currentPosition;
    return true;
}

bool MiniGameTableBox2::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    const float tx = static_cast<float>(hitX);
    const float ty = static_cast<float>(hitY);
    // A completed game is handled like a release: both drags end, and the plate's sound is heard
    // only if it was being turned.
    if (model->gameCompleted || release) {
        if (middleDragged) {
            playSound(&managers::GameSounds::swap1);
            middleDragged = false;
        }
        ballDragged = false;
    } else if (Common::distance(tx, ty, cx + ballObj.x, ballObj.y) < BALL_TOUCH) {
        // The ball is tested before the plate because it can lie on the plate, where a touch would
        // fit both.
        ballDragged = true;
        playSound(&managers::GameSounds::click);
    } else if (Common::distance(tx, ty, cx, 320.0f) < PLATE_TOUCH) {
        middleDragged = true;
        playSound(&managers::GameSounds::click);
        // The rotation and the finger's angle at the grip are kept together, so that update adds
        // only the change of angle and the plate does not jump when touched. Both angles must be
        // taken round the same point, (cx, 320).
        startDragRotation = middleRotation;
        startDragAngle = Math::atan2(ty - 320.0f, tx - cx);
    }
    // The drags above start or end whatever this flag says; it only limits the answer to touches
    // near the board.
    if (inTouchDistance) {
        return Common::distance(tx, ty, cx, 320.0f) < BOARD_TOUCH;
    }
    return true;
}

void MiniGameTableBox2::update() {
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    if (model->gameCompleted) {
        gameFinishTime += 1;
        if (gameFinishTime == FINISH_FRAMES + 1) {
            game->closeMiniGame();
        }
    }

    Vector2 touch{0.0f, 0.0f};
    const bool haveFinger = finger(touch);
    // The rotation before this frame's turn, needed below to carry the ball by the same amount.
    const float r0 = middleRotation;
    if (middleDragged && haveFinger) {
        const float a = Math::atan2(touch.y - 320.0f, touch.x - cx);
        const float degrees = startDragRotation + (a - startDragAngle) * 180.0f / Math::PI;
        // Cut to whole degrees and folded into one turn: a grip at 350 moved on by 20 gives 370,
        // then 10. The folding also takes up the full turn by which atan2 jumps between pi and
        // -pi.
        middleRotation = static_cast<float>(Common::mod(static_cast<int>(degrees), 360));
        // Kept up to date during the drag, so the quarter turn to settle at is known at the moment
        // of release.
        targetRotation = snapRotation(middleRotation);
    } else if (!middleDragged) {
        // Each frame covers 0.3 of what is left: from 100 towards 90 it goes to 97, then 94.9.
        middleRotation += (targetRotation - middleRotation) * 0.3f;
    }

    // A ball on the plate turns with it about the plate's centre. A fold from 359 to 0 gives a
    // difference of -359, which places the ball just as a turn of 1 would.
    if (ballObj.active && middleRotation != r0) {
        const Vector2 turned = Common::rotatePoint(ballObj.x - PLATE_CENTRE.x, ballObj.y - PLATE_CENTRE.y,
                                                   (middleRotation - r0) * Math::PI / 180.0f);
        ballObj.x = turned.x + PLATE_CENTRE.x;
        ballObj.y = turned.y + PLATE_CENTRE.y;
        // The target moves too, otherwise the easing below would pull the ball back to where the
        // groove was before the turn.
        ballObj.targetX = ballObj.x;
        ballObj.targetY = ballObj.y;
    }

    if (ballDragged && haveFinger) {
        const float b = Math::atan2(touch.y - ballObj.y, touch.x - cx - ballObj.x);
        const float d = Common::distance(ballObj.x, ballObj.y, touch.x - cx, touch.y);
        // The probe lies at most PROBE_STEP ahead of the ball, so a far finger cannot pull it
        // across walls to a distant groove. With the finger 100 away it is 15 ahead; with 6 it is
        // at the finger itself.
        const float step = Math::min(d, PROBE_STEP);
        const float px = ballObj.x + step * Math::cos(b);
        const float py = ballObj.y + step * Math::sin(b);
        // There is no early exit, so the last point in reach wins. With none in reach, the old
        // target stays.
        for (const Vector2& p : STATIC_POINTS) {
            if (Common::distance(p.x, p.y, px, py) < STATIC_REACH) {
                ballObj.targetX = p.x;
                ballObj.targetY = p.y;
                ballObj.active = false;
            }
        }
        for (int i = 0; i < ROTATE_POINTS_COUNT; ++i) {
            // Plate points are taken where the plate will settle, not at its present rotation.
            // This loop runs second, so a plate point in reach takes precedence over a frame
            // point.
            const Vector2 p = placeRotatePoint(i, targetRotation);
            if (Common::distance(p.x, p.y, px, py) < PLATE_REACH) {
                ballObj.targetX = p.x;
                ballObj.targetY = p.y;
                ballObj.active = true;
            }
        }
    }

    // Halves the distance each frame: 12 away becomes 6, then 3.
    ballObj.x += (ballObj.targetX - ballObj.x) * 0.5f;
    ballObj.y += (ballObj.targetY - ballObj.y) * 0.5f;

    // EXIT is itself one of the frame's points. From its neighbour (162, 449), about 12.04 away,
    // the first frame leaves 6.02, still too far, and the second 3.01, which wins. The completed
    // check keeps the win from being repeated.
    if (!model->gameCompleted && Common::distance(ballObj.x, ballObj.y, EXIT.x, EXIT.y) < EXIT_REACH) {
        model->setGameComplete();
        playSound(&managers::GameSounds::complete);
    }
}

void MiniGameTableBox2::redraw(core::graphics::GameCanvas& canvas) {
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    background->draw(canvas, cx - 295.0f, 112.0f, 0);
    // The plate goes over the background and the ball comes last, so it stays visible on the
    // plate.
    middleSprite->draw(canvas, cx + PLATE_CENTRE.x, PLATE_CENTRE.y, 0, {1.0f, 1.0f}, middleRotation, {0.5f, 0.5f});
    ballSprite->draw(canvas, cx + ballObj.x, ballObj.y, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
}

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
