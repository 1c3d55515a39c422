/*
 * Turns taps on the buttons into block turns made in the model, and shows every turn as a short
 * glide. hitTest changes the model at once and sets animationTime to 1; update runs it down to 0,
 * while redraw uses it to place the turned balls between their old and new cells. No tap turns a
 * block until the time is back at 0, so glides never overlap. Ball colours live in the model,
 * which must outlive this object.
 */
#include "app/scenes/game/level2/minigames/MiniGameBox2.h"

#include <algorithm>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/minigames/ModelBox2.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level2::minigames {

namespace gc = ::com::velk::quillmoor::scenes::game::common;
using core::misc::Common;
using core::misc::Vector2;
using C = Level2Constants;

namespace {
constexpr float BOARD_LEFT = -211.0f;
constexpr float BOARD_TOP = 100.0f;
} // namespace

MiniGameBox2::MiniGameBox2(Level2* level, ModelBox2* boxModel) : SMiniGame(level->game), model(boxModel) {
    helpSettingsId = C::HELP_BOX2;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    background = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_rotate15_bg", 1, 1);
    ballSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_rotate15_balls", ModelBox2::COLOURS, 1);
    buttonSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_rotate15_button", 1, 1);
}

MiniGameBox2::~MiniGameBox2() = default;

Vector2 MiniGameBox2::getBallPosition(int cellX, int cellY) {
    // Columns are 70 apart with 5 more in the middle, so x runs -143, -73, 2, 72; rows give y 182,
    // 250, 323, 391.
    return {static_cast<float>(70 * cellX + (cellX > 1 ? 5 : 0) - 143),
            static_cast<float>(68 * cellY + 182 + (cellY > 1 ? 5 : 0))};
}

Vector2 MiniGameBox2::getButtonPosition(int buttonX, int buttonY) {
    return {static_cast<float>(75 * buttonX - 75), static_cast<float>(250 + 74 * buttonY)};
}

bool MiniGameBox2::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    const auto c = static_cast<float>(centreX());
    const auto fx = static_cast<float>(hitX);
    const auto fy = static_cast<float>(hitY);
    if (release && inTouchDistance && animationTime == 0.0f && !model->gameCompleted) {
        // Cleared first, so that after the loops a value of 0 or more means this tap hit a button.
        selectedX = -1;
        for (int i = 0; i < BUTTONS; ++i) {
            for (int j = 0; j < BUTTONS; ++j) {
                const Vector2 button = getButtonPosition(i, j);
                // Centres are 74 or 75 apart, less than two radii, so neighbouring circles overlap
                // slightly; there the later button in loop order wins.
                if (Common::distance(fx, fy, c + button.x, button.y) < BUTTON_RADIUS) {
                    selectedX = i;
                    selectedY = j;
                }
            }
        }
        if (selectedX >= 0) {
            gc::ElementParts::playSound(*game, &managers::GameSounds::swap1);
            // The model already holds the turned block when the glide starts, so redraw must look
            // back to the old cells.
            model->swapCells(selectedX, selectedY);
            model->checkGameComplete();
            animationTime = 1.0f;
        }
    }
    const auto width = static_cast<float>(background->getWidth());
    const auto height = static_cast<float>(background->getHeight());
    const float left = c + BOARD_LEFT;
    return fx >= left && fx <= left + width && fy >= BOARD_TOP && fy <= BOARD_TOP + height;
}

void MiniGameBox2::update() {
    if (model->gameCompleted) {
        gameFinishTime += 1;
        if (gameFinishTime > CLOSE_AFTER_FRAMES) {
            game->closeMiniGame();
            return;
        }
    }
    if (animationTime > 0.0f) {
        // The max makes the time end at exactly 0, which the == 0 tests here and in hitTest rely
        // on.
        animationTime = std::max(0.0f, animationTime - ANIMATION_STEP);
        if (model->gameCompleted && animationTime == 0.0f) {
            gc::ElementParts::playSound(*game, &managers::GameSounds::complete);
        }
    }
}

void MiniGameBox2::redraw(core::graphics::GameCanvas& canvas) {
    const auto c = static_cast<float>(centreX());
    background->draw(canvas, c + BOARD_LEFT, BOARD_TOP, 0);
    const float t = animationTime;
    for (int x = 0; x < ModelBox2::FIELD_WIDTH; ++x) {
        for (int y = 0; y < ModelBox2::FIELD_HEIGHT; ++y) {
            Vector2 at = getBallPosition(x, y);
            // The selection outlives the glide, so the time has to be tested as well.
            if (t > 0.0f && selectedX >= 0 && (x == selectedX || x == selectedX + 1) &&
                (y == selectedY || y == selectedY + 1)) {
                // Each ball of the turned block glides in from the cell before it, clockwise.
                const bool left = x == selectedX;
                const bool top = y == selectedY;
                // For block (0, 0), the ball now in (0, 0) came from (0, 1), and the one in (1, 0)
                // from (0, 0).
                const Vector2 from = getBallPosition(top ? selectedX : selectedX + 1, left ? selectedY + 1 : selectedY);
                // At t = 1 the ball is drawn on its old cell, at t = 0 on its own.
                at.x += t * (from.x - at.x);
                at.y += t * (from.y - at.y);
            }
            // Colours count from 1 and frames from 0; the clamp keeps the frame inside the sprite.
            const int colour = std::clamp(model->field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)], 1,
                                          ModelBox2::COLOURS);
            ballSprite->draw(canvas, c + at.x, at.y, colour - 1);
        }
    }
    for (int i = 0; i < BUTTONS; ++i) {
        for (int j = 0; j < BUTTONS; ++j) {
            const Vector2 button = getButtonPosition(i, j);
            buttonSprite->draw(canvas, c + button.x, button.y, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
        }
    }
}

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
