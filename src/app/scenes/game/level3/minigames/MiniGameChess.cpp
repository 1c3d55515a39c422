/*
 * Moves pawns diagonally on a small board: one tap selects a pawn, a second on an empty cell sends
 * it there. The model is changed and checked at the moment of the tap, and the slide is only drawn
 * afterwards, with animationTime falling from 1 to 0. During the slide selectedPawn still names
 * the cell left behind and swapCell the one reached, and redraw needs both. When the slide ends,
 * update either selects the pawn at its new cell or, on a solved board, drops the selection and
 * plays the closing sound.
 */
#include "app/scenes/game/level3/minigames/MiniGameChess.h"

#include <algorithm>
#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelChess.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

using common::ElementParts;
using core::graphics::SimpleSprite;
using core::misc::Vector2;

MiniGameChess::MiniGameChess(Level3* level, ModelChess* chess) : SMiniGame(level->game), model(chess) {
    helpSettingsId = Level3Constants::HELP_CHESS;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    background = std::make_unique<SimpleSprite>(atlas, "big_chess_bg", 1, 1);
    pawnSprite = std::make_unique<SimpleSprite>(atlas, "big_chess_pawn", 2, 1);
    selectionSprite = std::make_unique<SimpleSprite>(atlas, "big_chess_selection", 1, 1);
}

MiniGameChess::~MiniGameChess() = default;

Vector2 MiniGameChess::getCellPosition(int cellX, int cellY) {
    return {static_cast<float>(CELL_WIDTH * cellX - 175), static_cast<float>(CELL_HEIGHT * cellY + 153)};
}

void MiniGameChess::select(Vector2 cell) {
    selectedPawn = cell;
    // Starting at half size makes the marker grow into place; update takes it to 0.75, then 0.875,
    // and on towards 1.
    selectionScale = 0.5f;
}

bool MiniGameChess::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    const int c = centreX();
    if (release && inTouchDistance && animationTime == 0.0f && !model->gameCompleted &&
        hitX >= c - 175 && hitX < c + 185 && hitY >= 153 && hitY < 503) {
        const int x = (hitX - (c - 175)) / CELL_WIDTH;
        const int y = (hitY - 153) / CELL_HEIGHT;
        const Vector2 cell{static_cast<float>(x), static_cast<float>(y)};
        if (model->cell(x, y) >= 1) {
            ElementParts::playSound(*game, &managers::GameSounds::click);
            if (hasSelection() && selectedPawn.x == cell.x && selectedPawn.y == cell.y) {
                // A second tap on the selected pawn lets go of it; an x of -1 stands for no
                // selection.
                selectedPawn = {-1.0f, 0.0f};
            } else {
                select(cell);
            }
        } else if (hasSelection()) {
            const int dx = std::abs(static_cast<int>(selectedPawn.x) - x);
            const int dy = std::abs(static_cast<int>(selectedPawn.y) - y);
            // Equal distances in both directions mean a diagonal. They cannot both be 0, as the
            // selected cell holds a pawn and this one is empty, so the division by dx below is
            // sound.
            if (dx != dy) {
                ElementParts::playSound(*game, &managers::GameSounds::errorVoice);
            } else {
                swapCell = cell;
                // A longer way gets a smaller step, which keeps the speed per cell equal: one cell
                // takes about 5 updates, three cells about 15.
                animationSpeed = 0.2f / static_cast<float>(dx);
                ElementParts::playSound(*game, &managers::GameSounds::swap1);
                // The pawn is in its new cell from here on, but selectedPawn must keep the old one
                // until the slide ends, as redraw starts the slide from it.
                model->swapCells(selectedPawn, cell);
                model->checkGameComplete();
                animationTime = 1.0f;
            }
        }
    }
    return core::misc::Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY),
                                                   static_cast<float>(c - 238), 90.0f,
                                                   static_cast<float>(background->getWidth()),
                                                   static_cast<float>(background->getHeight()));
}

void MiniGameChess::update() {
    if (model->gameCompleted) {
        ++gameFinishTime;
        if (gameFinishTime > CLOSE_TIME) {
            game->closeMiniGame();
        }
    }
    selectionScale += (1.0f - selectionScale) * 0.5f;
    if (animationTime > 0.0f) {
        // Stopping at exactly 0 matters: the end of the slide, the marker and the next tap all
        // test for equality with 0.0f.
        animationTime = std::max(0.0f, animationTime - animationSpeed);
        if (animationTime == 0.0f) {
            if (model->gameCompleted) {
                selectedPawn = {-1.0f, 0.0f};
                ElementParts::playSound(*game, &managers::GameSounds::complete);
            } else {
                select(swapCell);
            }
        }
    }
}

void MiniGameChess::redraw(core::graphics::GameCanvas& canvas) {
    const auto c = static_cast<float>(centreX());
    background->draw(canvas, c - 238.0f, 90.0f, 0);
    // No marker during a slide, because selectedPawn then points at the cell the pawn has left.
    if (animationTime == 0.0f && hasSelection()) {
        const Vector2 at = getCellPosition(static_cast<int>(selectedPawn.x), static_cast<int>(selectedPawn.y));
        selectionSprite->draw(canvas, c + at.x + 37.0f, at.y + 37.0f, 0, {selectionScale, selectionScale}, 0.0f,
                              {0.5f, 0.5f});
    }
    for (int x = 0; x < ModelChess::FIELD_WIDTH; ++x) {
        for (int y = 0; y < ModelChess::FIELD_HEIGHT; ++y) {
            const int kind = model->cell(x, y);
            if (kind < 1) {
                continue;
            }
            Vector2 at = getCellPosition(x, y);
            if (animationTime > 0.0f && x == static_cast<int>(swapCell.x) && y == static_cast<int>(swapCell.y)) {
                const Vector2 from = getCellPosition(static_cast<int>(selectedPawn.x), static_cast<int>(selectedPawn.y));
                // At time 1 the pawn is at its old cell, at 0 on its new one. Going from x 100 to
                // x 200, a time of 0.6 draws it at 140.
                at.x += animationTime * (from.x - at.x);
                at.y += animationTime * (from.y - at.y);
            }
            // Cell values start at 1 for pawns and sprite frames at 0, hence the subtraction.
            pawnSprite->draw(canvas, c + at.x + 7.0f, at.y + 7.0f, kind - 1);
        }
    }
}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
