/*
 * Plays the pushing of balls by pushers set along a grid, with ModelBox1 holding the cells and
 * which pushers can still be used. A tap only picks a pusher and starts animationTime at 1; update
 * runs it down to 0 and only then hands the move to the model. Until that moment redraw shifts the
 * affected row or column itself, so the picture already matches the model when the move lands. A
 * failed move and the reset knob share one countdown, failTime, at whose end the model is reset.
 * Taps are ignored while either timer runs.
 */
#include "app/scenes/game/level3/minigames/MiniGameBox1.h"

#include <cmath>
#include <numbers>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelBox1.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

using common::ElementParts;
using core::graphics::SimpleSprite;
using core::misc::Vector2;

MiniGameBox1::MiniGameBox1(Level3* level, ModelBox1* box) : SMiniGame(level->game), model(box) {
    helpSettingsId = Level3Constants::HELP_BOX1;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    background = std::make_unique<SimpleSprite>(atlas, "big_moveout_bg", 1, 1);
    frameSprite = std::make_unique<SimpleSprite>(atlas, "big_moveout_frame", 1, 1);
    ballSprite = std::make_unique<SimpleSprite>(atlas, "big_moveout_ball", 1, 1);
    buttonSprite = std::make_unique<SimpleSprite>(atlas, "big_moveout_button", 1, 1);
    infoSprite = std::make_unique<SimpleSprite>(atlas, "big_moveout_info", 1, 1);
    resetSprite = std::make_unique<SimpleSprite>(atlas, "big_moveout_reset", 1, 1);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ModelBox1::Button& b = ModelBox1::BUTTONS[i];
        const Vector2 at = getCellPosition(b.x, b.y);
        buttons[i].x = at.x;
        buttons[i].y = at.y;
        buttons[i].angle = b.direction == 0 ? 0.0f : -90.0f;
        // Here k is how far the pusher stands out: 1 fully out, 0 pushed in.
        buttons[i].k = model->buttons[i] ? 1.0f : 0.0f;
    }
}

MiniGameBox1::~MiniGameBox1() = default;

Vector2 MiniGameBox1::getCellPosition(int cellX, int cellY) {
    // Cell (0, 0) lies at (-115, 207) and cell (1, 2) at (-38, 361).
    return {static_cast<float>(CELL_WIDTH * cellX - 115), static_cast<float>(CELL_HEIGHT * cellY + 207)};
}

Vector2 MiniGameBox1::buttonAt(int button) const {
    const auto& b = buttons[static_cast<std::size_t>(button)];
    const float a = b.angle * std::numbers::pi_v<float> / 180.0f;
    // At angle 0 only x changes, so a pusher with k = 1 stands 115 left of its cell. At -90 the
    // sine is -1 and it stands 125 below. Both close in on the cell as k falls to 0.
    return {b.x - 115.0f * b.k * std::cos(a), b.y - 125.0f * b.k * std::sin(a)};
}

bool MiniGameBox1::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    const int c = centreX();
    const float tx = static_cast<float>(hitX - c);
    const auto ty = static_cast<float>(hitY);
    if (release && inTouchDistance && !model->gameCompleted && failTime == 0 && animationTime == 0.0f) {
        for (int i = 0; i < ModelBox1::BUTTONS_COUNT; ++i) {
            // A pusher whose flag is off is not drawn either, so it must not take taps.
            if (!model->buttons[static_cast<std::size_t>(i)]) {
                continue;
            }
            const Vector2 at = buttonAt(i);
            if (std::hypot(tx - at.x, ty - at.y) < BUTTON_RADIUS) {
                ElementParts::playSound(*game, &managers::GameSounds::swap1);
                selectedButton = i;
                animationTime = 1.0f;
                break;
            }
        }
        if (std::hypot(tx - 60.0f, ty - 120.0f) < RESET_RADIUS) {
            ElementParts::playSound(*game, &managers::GameSounds::click);
            ElementParts::playSound(*game, &managers::GameSounds::errorVoice);
            // Nothing is reset here; the countdown makes update do it five updates later and keeps
            // pushers from being tapped until then.
            failTime = RESET_TIME;
        }
    }
    return core::misc::Common::checkPointCollision(static_cast<float>(hitX), ty, static_cast<float>(c - 320), 0.0f,
                                                   640.0f, 640.0f);
}

void MiniGameBox1::update() {
    if (model->gameCompleted) {
        ++gameFinishTime;
        if (gameFinishTime > CLOSE_TIME) {
            game->closeMiniGame();
        }
        // A skip that lands while a reset waits: the solved box is not reset.
        failTime = 0;
    }
    if (failTime > 0) {
        --failTime;
        if (failTime == 0) {
            ElementParts::playSound(*game, &managers::GameSounds::swap2);
            model->resetGame();
        }
    }
    // With no push under way, each pusher eases towards the model's flag, so after a reset the
    // used ones slide out again. During a push this easing rests for all of them.
    if (animationTime <= 0.0f) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const float target = model->buttons[i] ? 1.0f : 0.0f;
            buttons[i].k += (target - buttons[i].k) * 0.3f;
        }
        return;
    }
    animationTime -= 0.1f;
    // The chosen pusher follows the timer itself, so it moves in at the same pace as the balls it
    // pushes.
    buttons[static_cast<std::size_t>(selectedButton)].k = animationTime;
    if (animationTime <= 0.0f) {
        // Repeated steps of 0.1 need not end on exactly zero. The value is set to zero because
        // hitTest compares it with 0.0f and would otherwise refuse taps.
        animationTime = 0.0f;
        const int pressed = selectedButton;
        selectedButton = -1;
        model->processButton(pressed);
        if (model->justFail) {
            ElementParts::playSound(*game, &managers::GameSounds::errorVoice);
            // Set after this update's countdown has been handled, so the full 30 updates pass
            // before the reset and the failed position stays visible.
            failTime = FAIL_TIME;
        } else if (model->gameCompleted) {
            ElementParts::playSound(*game, &managers::GameSounds::complete);
        }
    }
}

void MiniGameBox1::redraw(core::graphics::GameCanvas& canvas) {
    const auto c = static_cast<float>(centreX());
    // Pushers are painted before the background, which hides the part of them that has slid under
    // it.
    for (int i = 0; i < ModelBox1::BUTTONS_COUNT; ++i) {
        if (!model->buttons[static_cast<std::size_t>(i)]) {
            continue;
        }
        const Vector2 at = buttonAt(i);
        buttonSprite->draw(canvas, c + at.x, at.y, 0, {1.0f, 1.0f}, buttons[static_cast<std::size_t>(i)].angle,
                           {0.5f, 0.5f});
    }
    background->draw(canvas, c - 158.0f, 165.0f, 0);
    const ModelBox1::Button* pushed =
        animationTime > 0.0f && selectedButton >= 0 ? &ModelBox1::BUTTONS[static_cast<std::size_t>(selectedButton)] : nullptr;
    // The shift grows as the timer falls: at 0.75 the balls have moved 19.25 pixels, and near 0
    // almost the full 77, where the model's new cells take over.
    const float shift = pushed ? (1.0f - animationTime) * static_cast<float>(CELL_WIDTH) : 0.0f;
    for (int x = 0; x < ModelBox1::FIELD_WIDTH; ++x) {
        for (int y = 0; y < ModelBox1::FIELD_HEIGHT; ++y) {
            const int v = model->cell(x, y);
            if (v <= 0) {
                continue;
            }
            Vector2 at = getCellPosition(x, y);
            if (pushed != nullptr && pushed->direction == 0 && pushed->y == y) {
                at.x += shift;
            } else if (pushed != nullptr && pushed->direction == 1 && pushed->x == x) {
                // Canvas y grows downwards, so a column pushed from below moves by subtracting.
                at.y -= shift;
            }
            // Pushed over the edge, the ball is gone.
            if (at.x < 170.0f && at.y > 145.0f) {
                ballSprite->draw(canvas, c + at.x, at.y, v - 1, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
            }
        }
    }
    frameSprite->draw(canvas, c - 212.0f, 103.0f, 0);
    infoSprite->draw(canvas, c - 102.0f, 78.0f, 0);
    resetSprite->draw(canvas, c + 60.0f, 120.0f, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
