/*
 * Lets the player drag pieces about a board whose contents live in ModelSkullsPuzzle. hitTest
 * picks the piece under a press, update makes it follow the finger, and releaseDrag, called on a
 * lift or once the piece is past half a cell, swaps it in the model and checks the goal. The
 * selected cell and the swap cell are the two drawn away from their places, by dragDist and
 * swapDist. After the drag, update shrinks both offsets so that the pieces glide home.
 */
#include "app/scenes/game/level6/minigames/MiniGameSkullsPuzzle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "app/scenes/game/level6/minigames/ModelSkullsPuzzle.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::game::level6::minigames {

using game::common::ElementParts;
using M = ModelSkullsPuzzle;

namespace {
int centre() {
    return GameManager::GAME_WIDTH / 2;
}
} // namespace

MiniGameSkullsPuzzle::MiniGameSkullsPuzzle(Level6* level, ModelSkullsPuzzle* puzzle)
    : SMiniGame(level->game), model(puzzle) {
    helpSettingsId = Level6Constants::HELP_SKULLS_PUZZLE;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    background = std::make_unique<core::graphics::SimpleSprite>(atlas, "bug_skull_bg", 1, 1);
    bricksSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "bug_skull_image", 2, 6);
}

MiniGameSkullsPuzzle::~MiniGameSkullsPuzzle() = default;

int MiniGameSkullsPuzzle::pieceWidth() const {
    // A picture the atlas lacks must not make every cell zero wide.
    return bricksSprite && bricksSprite->getWidth() > 0 ? bricksSprite->getWidth() : PIECE_SIZE;
}

int MiniGameSkullsPuzzle::pieceHeight() const {
    return bricksSprite && bricksSprite->getHeight() > 0 ? bricksSprite->getHeight() : PIECE_SIZE;
}

int MiniGameSkullsPuzzle::cellX(int i) const {
    // i / 2 is whole division, so a gap follows each pair of columns. With pieces 71 wide, column
    // 2 starts at centre - 237 + 142 + 23, which is centre - 72.
    return centre() + PIC_X + i * pieceWidth() + BLOCK_GAP * (i / 2);
}

int MiniGameSkullsPuzzle::cellY(int j) const {
    return PIC_Y + j * pieceHeight();
}

int MiniGameSkullsPuzzle::dragX() const {
    const core::misc::GameAction* a = game->gameAction;
    // Without an action the movement is 0, which releaseDrag takes for a tap.
    return a == nullptr ? 0 : static_cast<int>(a->currentPosition.x - a->startPosition.x);
}

int MiniGameSkullsPuzzle::dragY() const {
    const core::misc::GameAction* a = game->gameAction;
    return a == nullptr ? 0 : static_cast<int>(a->currentPosition.y - a->startPosition.y);
}

bool MiniGameSkullsPuzzle::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    if (release || model->gameCompleted) {
        // Only a drag still running ends here: one that swapped on its own is over already.
        if (dragged) {
            releaseDrag();
        }
    } else {
        dragged = false;
        // Both loops stop at the first hit, so one press selects at most one piece.
        for (int i = 0; i < M::FIELD_WIDTH && !dragged; ++i) {
            for (int j = 0; j < M::FIELD_HEIGHT && !dragged; ++j) {
                if (core::misc::Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY),
                                                            static_cast<float>(cellX(i)), static_cast<float>(cellY(j)),
                                                            static_cast<float>(pieceWidth()),
                                                            static_cast<float>(pieceHeight()))) {
                    selectedX = i;
                    selectedY = j;
                    dragged = true;
                    // Forgets the partner of the last swap. Otherwise redraw would keep drawing it
                    // off its place, or draw it twice if it is the piece now pressed.
                    swapCellX = -1;
                    swapCellY = -1;
                }
            }
        }
    }
    const float w = background && background->getWidth() > 0 ? static_cast<float>(background->getWidth()) : 540.0f;
    const float h = background && background->getHeight() > 0 ? static_cast<float>(background->getHeight()) : 208.0f;
    return core::misc::Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY),
                                                   static_cast<float>(centre() - 270), 206.0f, w, h);
}

void MiniGameSkullsPuzzle::releaseDrag() {
    // Cleared first, so the drag is over even when one of the returns below prevents a swap.
    dragged = false;
    const int dx = dragX();
    const int dy = dragY();
    // Both axes must stay within the limit: 10 units are still a tap, while a lift after 11 along
    // one axis goes on to the swap.
    if (std::abs(dx) <= MIN_DRAG && std::abs(dy) <= MIN_DRAG) {
        return;
    }
    // No swap undoes a solved board.
    if (model->gameCompleted) {
        return;
    }
    int a = 0;
    int b = 0;
    // The longer movement picks the axis and a tie goes to the vertical. With dx = -40 and dy =
    // 25, a is -1 and b is 0: the left neighbour.
    if (std::abs(dx) > std::abs(dy)) {
        a = dx <= 0 ? -1 : 1;
    } else {
        b = dy <= 0 ? -1 : 1;
    }
    const int tx = selectedX + a;
    const int ty = selectedY + b;
    // A negative value means there is no piece to swap; redraw skips such cells too.
    if (model->cell(tx, ty) < 0 || model->cell(selectedX, selectedY) < 0) {
        return;
    }
    ElementParts::playSound(*game, &managers::GameSounds::swap1);
    model->swapCells(selectedX, selectedY, tx, ty);
    model->checkGameComplete();
    // The dragged piece now lives in the target cell, so the selection moves there with it, and
    // the old cell becomes the swap cell holding the neighbour.
    swapCellX = selectedX;
    swapCellY = selectedY;
    selectedX = tx;
    selectedY = ty;
    // redraw subtracts this offset, so the neighbour starts where it stood. For a move right with
    // width 71 it is -71, which draws the neighbour 71 right of its new cell.
    swapDistX = static_cast<float>(-a * pieceWidth());
    swapDistY = static_cast<float>(-b * pieceHeight());
    // The offset was measured from the old cell; taking off one cell keeps the piece still on
    // screen. Dragged 40 right with width 71, it becomes -31 from the new cell.
    dragDistX -= static_cast<float>(a * pieceWidth());
    dragDistY -= static_cast<float>(b * pieceHeight());
    if (model->gameCompleted) {
        ElementParts::playSound(*game, &managers::GameSounds::complete);
    }
}

void MiniGameSkullsPuzzle::update() {
    // Until the closing frame the code below still runs, so the last swap can finish its glide.
    if (model->gameCompleted) {
        ++gameFinishTime;
        if (gameFinishTime > CLOSE_AFTER_FRAMES) {
            game->closeMiniGame();
            return;
        }
    }
    if (!dragged) {
        // Each update keeps 0.6 of the offset: 71, 42.6, 25.6 and so on. A piece let go without a
        // swap returns to its own cell the same way.
        dragDistX *= 0.6f;
        dragDistY *= 0.6f;
        swapDistX *= 0.6f;
        swapDistY *= 0.6f;
        return;
    }
    const int dx = dragX();
    const int dy = dragY();
    const int w = pieceWidth();
    const int h = pieceHeight();
    // The same axis rule as in releaseDrag, so the piece moves towards the neighbour it would swap
    // with. The other offset is zeroed to keep it on one line.
    if (std::abs(dx) > std::abs(dy)) {
        dragDistY = 0.0f;
        const int next = selectedX + (dx <= 0 ? -1 : 1);
        // At the board's edge the piece stays put, as there is no neighbour that way.
        if (next < 0 || next >= M::FIELD_WIDTH) {
            dragDistX = 0.0f;
            return;
        }
        dragDistX = static_cast<float>(std::clamp(dx, -w, w));
        // Whole division makes half of 71 into 35, so the swap comes at 36 units. That is above
        // MIN_DRAG, so releaseDrag does not take it for a tap.
        if (std::fabs(dragDistX) > static_cast<float>(w / 2)) {
            releaseDrag();
        }
    } else {
        dragDistX = 0.0f;
        const int next = selectedY + (dy <= 0 ? -1 : 1);
        if (next < 0 || next >= M::FIELD_HEIGHT) {
            dragDistY = 0.0f;
            return;
        }
        dragDistY = static_cast<float>(std::clamp(dy, -h, h));
        if (std::fabs(dragDistY) > static_cast<float>(h / 2)) {
            releaseDrag();
        }
    }
}

void MiniGameSkullsPuzzle::redraw(core::graphics::GameCanvas& canvas) {
    if (background) {
        background->draw(canvas, static_cast<float>(centre() - 270), 206.0f, 0);
    }
    if (!bricksSprite) {
        return;
    }
    auto piece = [&](int i, int j, float ox, float oy) {
        // The cell's value is also the frame of the piece in bricksSprite.
        const int p = model->cell(i, j);
        if (p >= 0) {
            bricksSprite->draw(canvas, static_cast<float>(cellX(i)) + ox, static_cast<float>(cellY(j)) + oy, p);
        }
    };
    // Resting pieces go first, then the swapped one, then the dragged one, so that the moving
    // pieces lie on top.
    for (int i = 0; i < M::FIELD_WIDTH; ++i) {
        for (int j = 0; j < M::FIELD_HEIGHT; ++j) {
            const bool selected = i == selectedX && j == selectedY;
            const bool swapped = i == swapCellX && j == swapCellY;
            if (!selected && !swapped) {
                piece(i, j, 0.0f, 0.0f);
            }
        }
    }
    if (swapCellX >= 0) {
        piece(swapCellX, swapCellY, -swapDistX, -swapDistY);
    }
    if (selectedX >= 0) {
        piece(selectedX, selectedY, dragDistX, dragDistY);
    }
}

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
