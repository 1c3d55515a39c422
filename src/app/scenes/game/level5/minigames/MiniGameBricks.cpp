/*
 * Shows ten numbered bricks and lets a tap step a changeable one to its next value. hitTest
 * changes the model at once and starts a turn; update() then counts animationTime from 1 down to
 * 0, and redraw() reads it to blend the old number into the new one. While a turn runs or once the
 * game is won, taps change nothing. After a win, update() closes the game when its closing count
 * has run out.
 */
#include "app/scenes/game/level5/minigames/MiniGameBricks.h"

#include <string>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/minigames/ModelBricks.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/DrawFont.h"

namespace com::velk::quillmoor::scenes::game::level5::minigames {

using common::ElementParts;
using core::graphics::SimpleSprite;
using core::misc::DrawFont;

namespace {
constexpr int FRAME_CHANGEABLE = 0;
constexpr int FRAME_FIXED = 1;
constexpr int FRAME_BACK = 2;
constexpr float VALUE_SCALE = 0.65f;
constexpr float VALUE_Y = 37.0f;
constexpr float BRICK_HALF = 60.0f;
} // namespace

MiniGameBricks::MiniGameBricks(Level5* level, ModelBricks* bricks) : SMiniGame(level->game), model(bricks) {
    helpSettingsId = Level5Constants::HELP_BRICKS;
    bricksSprite = std::make_unique<SimpleSprite>(level->levelResources->miniGamesAtlas, "big_bricks", 3, 1);
    for (int i = 0; i < ModelBricks::BRICKS_COUNT; ++i) {
        const core::misc::Vector2 top = BRICKS_POSITIONS[static_cast<std::size_t>(i)];
        // The positions mark the top centre, so the circle is moved down by its radius: brick 0 at
        // (0, 89) is hit around (0, 149).
        hitAreasList.add(HIT_BRICK1 + i, {top.x, top.y + 60}, BRICK_RADIUS);
    }
}

MiniGameBricks::~MiniGameBricks() = default;

bool MiniGameBricks::hitTest(int hitX, int hitY, bool release, bool) {
    const int a = GameManager::GAME_WIDTH / 2;
    if (release && !model->gameCompleted && animationTime <= 0.0f) {
        const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, a, 0);
        for (int i = 0; i < ModelBricks::BRICKS_COUNT; ++i) {
            if (!model->isSelectable(i) || !ElementParts::isHit(hits, HIT_BRICK1 + i)) {
                continue;
            }
            ElementParts::playSound(*game, &managers::GameSounds::swap1);
            selectedBrick = i;
            animationTime = 1.0f;
            // The old number must be kept before swapBrick replaces it, as the folding face still
            // shows it.
            lastValue = model->state[static_cast<std::size_t>(i)];
            model->swapBrick(i);
        }
    }
    // Tells whether the point lies in the 600 by 540 panel, no matter if a brick turned.
    return hitX >= a - 300 && hitX < a + 300 && hitY >= 50 && hitY < 590;
}

void MiniGameBricks::update() {
    if (model->gameCompleted) {
        gameFinishTime += 1;
        // The count starts as soon as the model is complete, so its 50 updates also cover the last
        // turn; the 51st closes the game.
        if (gameFinishTime > 50) {
            game->closeMiniGame();
            return;
        }
    }
    if (animationTime > 0.0f) {
        animationTime -= TURN_STEP;
        if (animationTime <= 0.0f) {
            selectedBrick = -1;
            animationTime = 0.0f;
            // The winning sound waits until the last brick has finished turning, although the
            // model may have been complete since the tap.
            if (model->gameCompleted) {
                ElementParts::playSound(*game, &managers::GameSounds::complete);
            }
        }
    }
}

void MiniGameBricks::drawValue(core::graphics::GameCanvas& canvas, float x, float y, int value,
                               core::misc::Vector2 scale) const {
    // Without a font the bricks are drawn blank.
    const DrawFont* font = game->resourcesManager != nullptr ? game->resourcesManager->defaultFont.get() : nullptr;
    if (font != nullptr) {
        font->textOut(&canvas, x, y, std::to_string(value), 0.0f, 0, DrawFont::ALIGN_CENTER, scale);
    }
}

void MiniGameBricks::redraw(core::graphics::GameCanvas& canvas) {
    const float a = static_cast<float>(GameManager::GAME_WIDTH / 2);
    for (int i = 0; i < ModelBricks::BRICKS_COUNT; ++i) {
        const core::misc::Vector2 top = BRICKS_POSITIONS[static_cast<std::size_t>(i)];
        const float x = top.x + a;
        const float y = top.y;
        const int value = model->state[static_cast<std::size_t>(i)];
        if (i != selectedBrick) {
            bricksSprite->draw(canvas, x, y, model->isSelectable(i) ? FRAME_CHANGEABLE : FRAME_FIXED, {1.0f, 1.0f},
                               0.0f, {0.5f, 0.0f});
            drawValue(canvas, x, y + VALUE_Y, value, {VALUE_SCALE, VALUE_SCALE});
            continue;
        }
        // t is the share of the turn still left. At t = 0.5 the old face is half as wide and 30 to
        // the right, the new one half as wide and 30 to the left, so they meet at the centre. At t
        // = 1 the new face has no width; near 0 the old one has almost none.
        const float t = animationTime;
        bricksSprite->draw(canvas, x, y, FRAME_BACK, {1.0f, 1.0f}, 0.0f, {0.5f, 0.0f});
        bricksSprite->draw(canvas, x + BRICK_HALF - BRICK_HALF * t, y, FRAME_CHANGEABLE, {t, 1.0f}, 0.0f, {0.5f, 0.0f});
        bricksSprite->draw(canvas, x - BRICK_HALF * t, y, FRAME_CHANGEABLE, {1.0f - t, 1.0f}, 0.0f, {0.5f, 0.0f});
        drawValue(canvas, x + BRICK_HALF - BRICK_HALF * t, y + VALUE_Y, lastValue, {VALUE_SCALE * t, VALUE_SCALE});
        drawValue(canvas, x - BRICK_HALF * t, y + VALUE_Y, value, {VALUE_SCALE * (1.0f - t), VALUE_SCALE});
    }
}

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
