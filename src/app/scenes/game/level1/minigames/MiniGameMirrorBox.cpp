/*
 * Lets a finger slide blocks cell by cell over a grid kept in the model, and draws that grid. A
 * press in hitTest picks a block, update moves it while the finger travels, and a release in
 * hitTest may push it one cell further and then asks the model whether the board is solved. Both
 * read the travel from the game's shared GameAction, whose start point update moves forward after
 * each step. The offset that update leaves in dragDistX and dragDistY is what redraw adds to the
 * picked block. Once the board is solved, moves stop and update counts frames until it closes the
 * mini-game.
 */
#include "app/scenes/game/level1/minigames/MiniGameMirrorBox.h"

#include <cstdlib>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/level1/minigames/ModelMirrorBox.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::game::level1::minigames {

using core::graphics::SimpleSprite;

namespace {

int centreX() {
    return GameManager::GAME_WIDTH / 2;
}

} // namespace

MiniGameMirrorBox::MiniGameMirrorBox(Level1* level, ModelMirrorBox* boxModel)
    : SMiniGame(level->game), model(boxModel) {
    helpSettingsId = Level1Constants::HELP_MIRROR_BOX;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    background = std::make_unique<SimpleSprite>(atlas, "big_blocks_bg", 1, 1);
    blocksSprite = std::make_unique<SimpleSprite>(atlas, "big_blocks_bricks", 5, 1);
}

MiniGameMirrorBox::~MiniGameMirrorBox() = default;

// Column 0 starts 220 left of the screen centre and column 1 at 85 - 220 = -135 from it. Hit
// testing and drawing both use this, so they stay aligned.
int MiniGameMirrorBox::cellLeft(int x) {
    return centreX() + BLOCK_WIDTH * x - 220;
}

int MiniGameMirrorBox::cellTop(int y) {
    return 115 + BLOCK_HEIGHT * y;
}

void MiniGameMirrorBox::dragDistance(int& dx, int& dy) const {
    const core::misc::GameAction* action = game->gameAction;
    dx = static_cast<int>(action->currentPosition.x - action->startPosition.x);
    dy = static_cast<int>(action->currentPosition.y - action->startPosition.y);
}

bool MiniGameMirrorBox::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    if (!release && !model->gameCompleted) {
        // Clearing the old choice first means that a press on a free cell picks nothing and starts
        // no drag.
        selectedX = -1;
        selectedY = -1;
        for (int x = 0; x < ModelMirrorBox::FIELD_WIDTH; ++x) {
            for (int y = 0; y < ModelMirrorBox::FIELD_HEIGHT; ++y) {
                if (model->cell(x, y) <= 0) {
                    continue;
                }
                const int left = cellLeft(x);
                const int top = cellTop(y);
                // The comparisons are strict, so a point exactly on the border between two blocks
                // belongs to neither.
                if (hitX > left && hitX < left + BLOCK_WIDTH && hitY > top && hitY < top + BLOCK_HEIGHT) {
                    selectedX = x;
                    selectedY = y;
                }
            }
        }
        if (selectedX >= 0) {
            dragged = true;
        }
    } else if (dragged) {
        dragged = false;
        // A board solved while the finger was down (the help's skip) takes no more moves.
        if (!model->gameCompleted && model->cell(selectedX, selectedY) > 0) {
            int dx = 0;
            int dy = 0;
            dragDistance(dx, dy);
            // The travel is already truncated, so 10.9 counts as 10 and is too short; a flick
            // needs at least 11 on one axis.
            if (std::abs(dx) > FLICK_DISTANCE || std::abs(dy) > FLICK_DISTANCE) {
                int dirX = 0;
                int dirY = 0;
                // The longer axis wins and a tie goes to the vertical one: a travel of (20, 20)
                // pushes the block down.
                if (std::abs(dx) > std::abs(dy)) {
                    dirX = dx <= 0 ? -1 : 1;
                } else {
                    dirY = dy <= 0 ? -1 : 1;
                }
                // There is no bounds check here, so at the rim this relies on isCellEmpty
                // answering false for a cell outside the field.
                if (model->isCellEmpty(selectedX + dirX, selectedY + dirY)) {
                    model->moveBlock(selectedX, selectedY, dirX, dirY);
                    selectedX += dirX;
                    selectedY += dirY;
                }
            }
            // This class asks for the check on release and not in update, so a block dragged
            // through a solving cell and on past it does not end the game.
            model->checkGameComplete();
            if (model->gameCompleted && game->gameSounds != nullptr) {
                game->gameSounds->playSound(game->gameSounds->complete, false);
            }
        }
    }
    if (!inTouchDistance || !background) {
        return false;
    }
    // These offsets must match the place where redraw draws the background, or the touch area
    // drifts away from the picture.
    const int left = centreX() - 271;
    const int top = 58;
    return hitX > left && hitX < left + background->getWidth() && hitY > top && hitY < top + background->getHeight();
}

void MiniGameMirrorBox::update() {
    if (model->gameCompleted) {
        gameFinishTime += 1;
        // With CLOSE_TIME at 50, the close is requested on the 51st update after the board is
        // solved.
        if (gameFinishTime > CLOSE_TIME) {
            game->closeMiniGame();
        }
    }
    if (!dragged || model->gameCompleted) {
        // Without a drag the leftover offset halves on each update, so the block glides into its
        // cell: 40, 20, 10, 5 and so on. Below 1, redraw truncates it to 0.
        dragDistX *= 0.5f;
        dragDistY *= 0.5f;
        return;
    }
    core::misc::GameAction* action = game->gameAction;
    int dx = 0;
    int dy = 0;
    dragDistance(dx, dy);
    if (std::abs(dx) > std::abs(dy)) {
        // Clearing the other axis keeps the block on a straight line, so it never appears to cut a
        // corner between cells.
        dragDistY = 0.0f;
        const int dir = dx <= 0 ? -1 : 1;
        if (model->isCellEmpty(selectedX + dir, selectedY)) {
            dragDistX = static_cast<float>(dx);
            if (dx <= -DRAG_STEP || dx >= DRAG_STEP) {
                model->moveBlock(selectedX, selectedY, dir, 0);
                selectedX += dir;
                // Restarting the travel at the finger allows at most one cell per update and drops
                // the excess: a jump of 200 moves one cell and the other 114 are lost. The other
                // axis keeps its start point, so its travel goes on adding up.
                action->startPosition.x = action->currentPosition.x;
                dragDistX = 0.0f;
            }
        } else {
            dragDistX = 0.0f;
        }
    } else {
        dragDistX = 0.0f;
        // With no travel at all this picks -1, which does no harm because the offset stored below
        // is then 0 and the step is not reached.
        const int dir = dy <= 0 ? -1 : 1;
        if (model->isCellEmpty(selectedX, selectedY + dir)) {
            dragDistY = static_cast<float>(dy);
            if (dy <= -DRAG_STEP || dy >= DRAG_STEP) {
                model->moveBlock(selectedX, selectedY, 0, dir);
                selectedY += dir;
                action->startPosition.y = action->currentPosition.y;
                dragDistY = 0.0f;
            }
        } else {
            dragDistY = 0.0f;
        }
    }
}

void MiniGameMirrorBox::redraw(core::graphics::GameCanvas& canvas) {
    const int cx = centreX();
    if (background) {
        background->draw(canvas, static_cast<float>(cx - 271), 58.0f, 0);
    }
    if (!blocksSprite) {
        return;
    }
    for (int x = 0; x < ModelMirrorBox::FIELD_WIDTH; ++x) {
        for (int y = 0; y < ModelMirrorBox::FIELD_HEIGHT; ++y) {
            const int v = model->cell(x, y);
            if (v <= 0) {
                continue;
            }
            float px = static_cast<float>(cellLeft(x));
            float py = static_cast<float>(cellTop(y));
            if (x == selectedX && y == selectedY) {
                px += static_cast<float>(static_cast<int>(dragDistX));
                py += static_cast<float>(static_cast<int>(dragDistY));
            }
            // Cell values start at 1 and frames at 0, so a block of value 3 shows frame 2.
            blocksSprite->draw(canvas, px, py, v - 1);
        }
    }
}

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
