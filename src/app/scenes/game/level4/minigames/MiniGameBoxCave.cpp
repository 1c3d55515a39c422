/*
 * Plays a board of sliding blocks by turning finger movement into single-cell moves on the model.
 * A press in hitTest selects a block, update follows the finger while it is held, and the release
 * runs endDrag, which may add a last move and then tests for completion. The model owns the cells
 * and the completed flag; this class keeps the selection, the drawing offset and the closing
 * countdown. Distances are measured from the touch's startPosition, which update moves forward
 * after each cell.
 */
#include "app/scenes/game/level4/minigames/MiniGameBoxCave.h"

#include <cmath>
#include <cstdlib>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "app/scenes/game/level4/minigames/ModelBoxCave.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::game::level4::minigames {

using core::graphics::SimpleSprite;
using core::misc::Common;
using game::common::ElementParts;

MiniGameBoxCave::MiniGameBoxCave(Level4* level, ModelBoxCave* boxModel)
    : MiniGameBoxCave(level->game, level->levelResources->miniGamesAtlas, boxModel) {}

MiniGameBoxCave::MiniGameBoxCave(Game* owner, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas,
                                 ModelBoxCave* boxModel)
    : SMiniGame(owner), model(boxModel) {
    helpSettingsId = Level4Constants::HELP_CAVEBOX;
    background = std::make_unique<SimpleSprite>(atlas, "big_cavebox_bg", 1, 1);
    blocksSprite = std::make_unique<SimpleSprite>(atlas, "big_cavebox_block", 4, 1);
    rockSprite = std::make_unique<SimpleSprite>(atlas, "big_cavebox_rock", 1, 1);
    goalSprite = std::make_unique<SimpleSprite>(atlas, "big_cavebox_goal", 1, 1);
}

MiniGameBoxCave::~MiniGameBoxCave() = default;

int MiniGameBoxCave::dragX() const {
    if (game->gameAction == nullptr) {
        return 0;
    }
    return static_cast<int>(game->gameAction->currentPosition.x - game->gameAction->startPosition.x);
}

int MiniGameBoxCave::dragY() const {
    if (game->gameAction == nullptr) {
        return 0;
    }
    return static_cast<int>(game->gameAction->currentPosition.y - game->gameAction->startPosition.y);
}

// Runs on the release of a held block. What counts is the way left since the last cell move: dx 25
// with dy -8 moves one cell right, while 10 or less on both axes moves nothing. Equal distances
// count as vertical, as in update.
void MiniGameBoxCave::endDrag() {
    dragged = false;
    const int dx = dragX();
    const int dy = dragY();
    if (std::abs(dx) > FLICK || std::abs(dy) > FLICK) {
        const bool horizontal = std::abs(dx) > std::abs(dy);
        const int dirX = horizontal ? (dx > 0 ? 1 : -1) : 0;
        const int dirY = horizontal ? 0 : (dy > 0 ? 1 : -1);
        // For a block at the edge the neighbour can lie off the board, such as column -1, so
        // isCellEmpty has to accept such indices.
        if (model->isCellEmpty(selectedX + dirX, selectedY + dirY)) {
            model->moveBlock(selectedX, selectedY, dirX, dirY);
            selectedX += dirX;
            selectedY += dirY;
        }
    }
    // Tested even if the flick moved nothing, because update may have moved the block during the
    // drag. A goal position merely passed through while the finger is down does not finish the
    // game.
    model->checkGameComplete();
    if (model->gameCompleted) {
        ElementParts::playSound(*game, &managers::GameSounds::complete);
    }
}

bool MiniGameBoxCave::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    if (!release && !model->gameCompleted) {
        const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
        // Cleared first, so a press that meets no block leaves -1, which starts no drag and
        // matches no cell in redraw.
        selectedX = -1;
        selectedY = -1;
        for (int i = 0; i < ModelBoxCave::FIELD_WIDTH; ++i) {
            for (int j = 0; j < ModelBoxCave::FIELD_HEIGHT; ++j) {
                if (model->cell(i, j) > ModelBoxCave::EMPTY &&
                    Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY), cx + cellLeft(i),
                                                cellTop(j), BLOCK_WIDTH, BLOCK_HEIGHT)) {
                    selectedX = i;
                    selectedY = j;
                }
            }
        }
        dragged = selectedX >= 0;
    } else if (dragged) {
        endDrag();
    }
    // A finger that has travelled is a drag, so ending it outside the board still counts as
    // handled.
    if (!inTouchDistance) {
        return true;
    }
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    // The board, and the goal's picture beside it: a tap on either keeps the box open.
    return Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY), cx - 250.0f, 80.0f, 500.0f,
                                       500.0f) ||
           Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY), cx + GOAL_LEFT, GOAL_TOP,
                                       GOAL_WIDTH, GOAL_HEIGHT);
}

void MiniGameBoxCave::update() {
    if (dragged && game->gameAction != nullptr) {
        const int dx = dragX();
        const int dy = dragY();
        // The longer axis wins and the other offset is zeroed, so a block never slides diagonally.
        if (std::abs(dx) > std::abs(dy)) {
            dragDistY = 0.0f;
            const int s = dx > 0 ? 1 : -1;
            if (model->isCellEmpty(selectedX + s, selectedY)) {
                // With a free neighbour, dx 50 just shifts the picture by 50. At 71 the block
                // changes cell, and the start moves to the finger, so the next cell needs another
                // full width.
                if (dx >= -BLOCK_WIDTH && dx <= BLOCK_WIDTH) {
                    dragDistX = static_cast<float>(dx);
                } else {
                    model->moveBlock(selectedX, selectedY, s, 0);
                    selectedX += s;
                    game->gameAction->startPosition.x = game->gameAction->currentPosition.x;
                    dragDistX = 0.0f;
                }
            } else {
                // Against an occupied neighbour the block stays in its cell however far the finger
                // goes.
                dragDistX = 0.0f;
            }
        } else {
            // A press that has not moved yet, with dx and dy both 0, also comes here and leaves
            // the offset at 0.
            dragDistX = 0.0f;
            const int s = dy > 0 ? 1 : -1;
            if (model->isCellEmpty(selectedX, selectedY + s)) {
                if (dy >= -BLOCK_HEIGHT && dy <= BLOCK_HEIGHT) {
                    dragDistY = static_cast<float>(dy);
                } else {
                    model->moveBlock(selectedX, selectedY, 0, s);
                    selectedY += s;
                    game->gameAction->startPosition.y = game->gameAction->currentPosition.y;
                    dragDistY = 0.0f;
                }
            } else {
                dragDistY = 0.0f;
            }
        }
    } else if (!dragged) {
        // After the release the remaining offset halves each update, 40 to 20 to 10, so the block
        // glides into its cell.
        dragDistX /= 2.0f;
        dragDistY /= 2.0f;
    }
    if (model->gameCompleted) {
        gameFinishTime += 1;
        // Compared for equality while the count goes on, so the close is asked for once, on the
        // 51st update after completion.
        if (gameFinishTime == FINISH_FRAMES + 1) {
            game->closeMiniGame();
        }
    }
}

void MiniGameBoxCave::redraw(core::graphics::GameCanvas& canvas) {
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    background->draw(canvas, cx - 194.0f, 138.0f, 0);
    for (int i = 0; i < ModelBoxCave::FIELD_WIDTH; ++i) {
        for (int j = 0; j < ModelBoxCave::FIELD_HEIGHT; ++j) {
            float bx = cx + cellLeft(i) + 3.0f;
            float by = cellTop(j);
            // The selection is kept after the release, so the shrinking offset still applies to
            // the right block.
            if (i == selectedX && j == selectedY) {
                bx += std::trunc(dragDistX);
                by += std::trunc(dragDistY);
            }
            drawCell(canvas, model->cell(i, j), bx, by, 1.0f);
        }
    }
    const float left = cx + GOAL_LEFT;
    goalSprite->draw(canvas, left, GOAL_TOP, 0);
    for (int k = 0; k < ModelBoxCave::CELLS; ++k) {
        const int goal = ModelBoxCave::GOAL_STATE[static_cast<std::size_t>(k)];
        // The goal is stored row by row: index FIELD_WIDTH is column 0 of row 1. Column 1 is drawn
        // 8 + 73 * 0.4 = 37.2 right of the picture's edge.
        const float i = static_cast<float>(k % ModelBoxCave::FIELD_WIDTH);
        const float j = static_cast<float>(k / ModelBoxCave::FIELD_WIDTH);
        drawCell(canvas, goal, left + GOAL_PADDING + (i * BLOCK_WIDTH + 3.0f) * GOAL_SCALE,
                 GOAL_TOP + GOAL_PADDING + j * BLOCK_HEIGHT * GOAL_SCALE, GOAL_SCALE);
    }
}

void MiniGameBoxCave::drawCell(core::graphics::GameCanvas& canvas, int value, float x, float y, float scale) const {
    // Rocks are tested first, so their value is never used as a block frame. A block of value 1
    // shows frame 0, and an empty cell draws nothing.
    if (value == ModelBoxCave::ROCK) {
        rockSprite->draw(canvas, x, y, 0, {scale, scale}, 0.0f, {0.0f, 0.0f});
    } else if (value > ModelBoxCave::EMPTY) {
        blocksSprite->draw(canvas, x, y, value - 1, {scale, scale}, 0.0f, {0.0f, 0.0f});
    }
}

} // namespace com::velk::quillmoor::scenes::game::level4::minigames
