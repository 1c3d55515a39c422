/*
 * Turns taps on a small grid of balls into animated slides. A release in hitTest goes through
 * slideBall to the model, which moves the ball in its field at once; animationTime then runs from
 * 1 to 0 in update while redraw shows the ball lagging behind its new cell. The goal is tested
 * when the slide ends, and once it is met update counts frames and closes the game.
 */
#include "app/scenes/game/level6/minigames/MiniGameColorBalls.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "app/scenes/game/level6/minigames/ModelColorBalls.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level6::minigames {

using game::common::ElementParts;
using M = ModelColorBalls;

namespace {
// The board's picture, when the atlas lacks it.
constexpr float BOARD_W = 454.0f;
constexpr float BOARD_H = 324.0f;
} // namespace

MiniGameColorBalls::MiniGameColorBalls(Level6* level, ModelColorBalls* balls) : SMiniGame(level->game), model(balls) {
    helpSettingsId = Level6Constants::HELP_COLOR_BALLS;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    background = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_mini15th_bg", 1, 1);
    blocksSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_mini15th_cells", 4, 1);
}

// Defined here because the header merely forward-declares SimpleSprite, and unique_ptr needs the
// full type to delete it.
MiniGameColorBalls::~MiniGameColorBalls() = default;

bool MiniGameColorBalls::hitTest(int hitX, int hitY, bool release, bool) {
    const auto px = static_cast<float>(hitX);
    const auto py = static_cast<float>(hitY);
    // The exact comparison with 0 holds because finishSlide() assigns 0 rather than leaving the
    // remainder of the countdown.
    if (release && !model->gameCompleted && animationTime == 0.0f) {
        for (int i = 0; i < M::CELLS; ++i) {
            const int col = i % M::FIELD_WIDTH;
            const int row = i / M::FIELD_WIDTH;
            if (model->cell(col, row) > 0 &&
                core::misc::Common::checkPointCollision(px, py,
                                                        static_cast<float>(centreX() + SQUARE_LEFT + BLOCK_WIDTH * col),
                                                        static_cast<float>(BALLS_TOP + BLOCK_HEIGHT * row),
                                                        BLOCK_WIDTH, BLOCK_HEIGHT)) {
                slideBall(col, row);
                break;
            }
        }
    }
    const float w = background->getWidth() > 0 ? static_cast<float>(background->getWidth()) : BOARD_W;
    const float h = background->getHeight() > 0 ? static_cast<float>(background->getHeight()) : BOARD_H;
    return core::misc::Common::checkPointCollision(px, py, static_cast<float>(centreX() + BOARD_LEFT),
                                                   static_cast<float>(BOARD_TOP), w, h);
}

// selectedX and selectedY end up as the destination, not the tapped cell: a ball at (1, 1) that
// goes right selects (2, 1), where the model already holds it.
void MiniGameColorBalls::slideBall(int col, int row) {
    const int moved = model->toggleBlock(col, row);
    if (moved == M::DIR_NONE) {
        return;
    }
    dir = moved;
    animationTime = 1.0f;
    ElementParts::playSound(*game, &managers::GameSounds::swap1);
    selectedX = col + (moved == M::DIR_LEFT ? -1 : moved == M::DIR_RIGHT ? 1 : 0);
    selectedY = row + (moved == M::DIR_UP ? -1 : moved == M::DIR_DOWN ? 1 : 0);
}

void MiniGameColorBalls::finishSlide() {
    animationTime = 0.0f;
    model->checkGameComplete();
}

void MiniGameColorBalls::close() {
    if (animationTime > 0.0f) {
        finishSlide();
    }
}

void MiniGameColorBalls::update() {
    // Counting starts on the update after the solving slide ends, or on the first update if the
    // puzzle was already solved.
    if (model->gameCompleted) {
        ++gameFinishTime;
        if (gameFinishTime > CLOSE_AFTER_FRAMES) {
            game->closeMiniGame();
            return;
        }
    }
    if (animationTime > 0.0f) {
        // Six steps leave about 0.1 and the seventh goes below 0. A step landing exactly on 0,
        // such as 0.25, would end the slide without finishSlide().
        animationTime -= SLIDE_STEP;
        if (animationTime < 0.0f) {
            finishSlide();
            if (model->gameCompleted) {
                ElementParts::playSound(*game, &managers::GameSounds::complete);
            }
        }
    }
}

void MiniGameColorBalls::redraw(core::graphics::GameCanvas& canvas) {
    const int cx = centreX();
    background->draw(canvas, static_cast<float>(cx + BOARD_LEFT), static_cast<float>(BOARD_TOP), 0);
    // For a slide to the right the ball starts 112 units left of its new cell and is 95.2 units
    // short after one step; at rest the offset is 0.
    const float slide = static_cast<float>(BLOCK_WIDTH) * animationTime;
    for (int col = 0; col < M::FIELD_WIDTH; ++col) {
        for (int row = 0; row < M::FIELD_HEIGHT; ++row) {
            const int colour = model->cell(col, row);
            if (colour <= 0) {
                continue;
            }
            float ox = 0.0f;
            float oy = 0.0f;
            if (col == selectedX && row == selectedY) {
                // Drawn back towards the cell it came from.
                oy = dir == M::DIR_UP ? slide : dir == M::DIR_DOWN ? -slide : 0.0f;
                ox = dir == M::DIR_LEFT ? slide : dir == M::DIR_RIGHT ? -slide : 0.0f;
            }
            // Colours 1 to 4 map to picture frames 0 to 3, since 0 means the empty cell.
            blocksSprite->draw(canvas, static_cast<float>(cx + BALL_LEFT + BLOCK_WIDTH * col) + ox,
                               static_cast<float>(BALLS_TOP + BLOCK_HEIGHT * row) + oy, colour - 1);
        }
    }
}

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
