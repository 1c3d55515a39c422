/*
 * Turns a finger's circling of the wheel into points on the model's two bars and draws the result.
 * A press on the wheel, seen by update(), starts a drag; from then on each frame measures how far
 * the finger has moved round the centre from startRotation, and lifting it stores the model. The
 * wheel's angle, the bars and the decision that the switch is complete belong to the model;
 * redraw() only reads them.
 */
#include "app/scenes/game/level7/minigames/MiniGameTrapSwitch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "app/scenes/game/level7/minigames/ModelTrapSwitch.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::game::level7::minigames {

using core::misc::Common;
using game::common::ElementParts;

namespace {
constexpr float PI = std::numbers::pi_v<float>;
constexpr float BOARD_LEFT = -250.0f;
constexpr float BOARD_TOP = 160.0f;
// A full bar of 50 points moves its pad 163 units, so at 25 points the pad stands 81.5 units right
// of BAR_LEFT.
constexpr float PAD_TRAVEL = 163.0f;
constexpr float BAR_LEFT = -127.0f;
constexpr float BAR_Y[ModelTrapSwitch::BARS_COUNT] = {238.0f, 320.0f};
constexpr float RED_PAD_X = 42.0f;
constexpr float RED_PAD_Y = 238.0f;
// The wheel picture stands a quarter of a right angle off the model's zero.
constexpr float WHEEL_TURN = 45.0f;
} // namespace

MiniGameTrapSwitch::MiniGameTrapSwitch(Level7* level, ModelTrapSwitch* switchModel)
    : SMiniGame(level->game), model(switchModel) {
    helpSettingsId = Level7Constants::HELP_TRAP_SWITCH;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    background = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_lock11_bg", 1, 1);
    wheel = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_lock11_wheel", 1, 1);
    redPad = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_lock11_red", 1, 1);
    greenPad = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_lock11_progress", 1, 1);
    hitAreasList.add(HIT_WHEEL, {WHEEL_X, WHEEL_Y}, WHEEL_RADIUS);
}

// Defaulted here, where SimpleSprite is a complete type: the header only forward-declares it, and
// unique_ptr cannot delete an incomplete type.
MiniGameTrapSwitch::~MiniGameTrapSwitch() = default;

bool MiniGameTrapSwitch::hitTest(int hitX, int hitY, bool, bool) {
    return Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY),
                                       static_cast<float>(centreX()) + BOARD_LEFT, BOARD_TOP,
                                       static_cast<float>(background->getWidth()),
                                       static_cast<float>(background->getHeight()));
}

float MiniGameTrapSwitch::fingerAngle(float px, float py) const {
    return std::atan2(py - WHEEL_Y, px - (static_cast<float>(centreX()) + WHEEL_X));
}

void MiniGameTrapSwitch::update() {
    if (model->gameCompleted) {
        gameFinishTime += 1;
        // The count first exceeds 50 on the 51st update after completion. A switch that is already
        // complete when opened closes the same way.
        if (gameFinishTime > CLOSE_AFTER_FRAMES) {
            game->closeMiniGame();
            return;
        }
    }
    const core::misc::GameAction& action = *game->gameAction;
    const core::misc::Vector2 finger = action.currentPosition;
    if (!model->gameCompleted && !rotating && action.touchDown &&
        !hitAreasList.hitTest(static_cast<int>(finger.x), static_cast<int>(finger.y), centreX(), 0).empty()) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        rotating = true;
        startRotation = static_cast<int>(fingerAngle(finger.x, finger.y) * Common::ANGLE_TO_180);
    }
    if (!rotating) {
        return;
    }
    if (!action.touchDown) {
        rotating = false;
        model->saveGameState();
        return;
    }
    const float a1 = fingerAngle(finger.x, finger.y);
    const float a2 = Common::gradToRad(startRotation);
    const float step = Common::getAnglesStep(a1, a2);
    const int dir = Common::getAnglesDir(a1, a2);
    // startRotation keeps its value here, so turning resumes once the finger is back within a
    // quarter turn of it.
    if (step >= PI / 2.0f) {
        return;
    }
    // Only whole degrees are taken: a step of 0.05 radians is about 2.86 degrees and gives 2.
    // startRotation advances by the same 2, so the remaining 0.86 counts towards the next frame
    // instead of being lost.
    const int d = dir * static_cast<int>(step * Common::ANGLE_TO_180);
    startRotation += d;
    // The angle changes before changeProgress(), which may store it together with the bars. A step
    // of 0.5 radians earns 2 points and 1 radian or more earns 5; below 0.2 the points are 0, yet
    // the call still restarts the drain delay.
    model->rotation += d;
    model->changeProgress(dir == 1 ? 0 : 1,
                          std::min(MAX_POINTS_PER_FRAME, static_cast<int>(static_cast<float>(MAX_POINTS_PER_FRAME) * step)));
    if (model->gameCompleted) {
        ElementParts::playSound(*game, &managers::GameSounds::complete);
        rotating = false;
    }
}

void MiniGameTrapSwitch::redraw(core::graphics::GameCanvas& canvas) {
    const float c = static_cast<float>(centreX());
    redPad->draw(canvas, c + RED_PAD_X, RED_PAD_Y, 0);
    for (int i = 0; i < ModelTrapSwitch::BARS_COUNT; ++i) {
        const float filled = PAD_TRAVEL * static_cast<float>(model->progress[static_cast<std::size_t>(i)]) /
                             static_cast<float>(ModelTrapSwitch::MAX_PROGRESS);
        greenPad->draw(canvas, c + BAR_LEFT + filled, BAR_Y[i], 0);
    }
    // Drawn after the pads, so the board covers them wherever its picture is opaque.
    background->draw(canvas, c + BOARD_LEFT, BOARD_TOP, 0);
    wheel->draw(canvas, c + WHEEL_X, WHEEL_Y, 0, {1.0f, 1.0f}, static_cast<float>(model->rotation) - WHEEL_TURN,
                {0.5f, 0.5f});
}

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
