/*
 * Plays tic-tac-toe against the computer on a board owned by the model. Each move, from either
 * side, swaps the turn, saves and starts moveTime; when that runs out, update judges the board
 * and, if play goes on and it is the computer's turn, makes its move. Taps are refused meanwhile,
 * so the sides strictly alternate. Once the game has ended, gameFinishTime drives the winning line
 * and the blood and then closes the board, which is reset first if the game failed.
 */
#include "app/scenes/game/level7/minigames/MiniGameTicTacToe.h"

#include <algorithm>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "app/scenes/game/level7/minigames/ModelTicTacToe.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level7::minigames {

using core::misc::Common;
using game::common::ElementParts;
using M = ModelTicTacToe;

namespace {
constexpr float BOARD_LEFT = -123.0f;
constexpr float BOARD_TOP = 197.0f;
// Frames over which the winning line grows to its length.
constexpr int LINE_GROW = 15;

// Moves the line's start away from the corner of its first cell, by an amount that depends on its
// direction. The angles are compared exactly, so the model must supply precisely 90, 0 or 45; any
// other value gets the last pair.
core::misc::Vector2 lineNudge(float angle) {
    if (angle == 90.0f) {
        return {40.0f, -40.0f};
    }
    if (angle == 0.0f) {
        return {-40.0f, 40.0f};
    }
    if (angle == 45.0f) {
        return {10.0f, 10.0f};
    }
    return {10.0f, -15.0f};
}
} // namespace

MiniGameTicTacToe::MiniGameTicTacToe(Level7* level, ModelTicTacToe* boardModel)
    : SMiniGame(level->game), model(boardModel) {
    helpSettingsId = Level7Constants::HELP_TIC_TAC_TOE;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    cells = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_ttt_bg", 1, 1);
    symbols = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_ttt_symbol", 2, 1);
    line = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_ttt_line", 1, 1);
    blood = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_ttt_blood", 1, 1);
    // A move made just before the board was closed is judged before anyone plays on: a full board
    // that was won stays won.
    if (!gameEnded()) {
        model->checkGameComplete();
    }
    // A board reopened on the computer's turn would otherwise hang: taps are taken only on the
    // player's turn, and update does nothing while moveTime is 0.
    if (!gameEnded() && model->activePlayer == M::CPU && model->isMoveAllowed()) {
        cpuMove();
    }
}

MiniGameTicTacToe::~MiniGameTicTacToe() = default;

bool MiniGameTicTacToe::gameEnded() const {
    return model->gameCompleted || model->gameFailed;
}

void MiniGameTicTacToe::cpuMove() {
    ElementParts::playSound(*game, &managers::GameSounds::swap2);
    model->cpuMove(model->activePlayer);
    // The swap comes before the save, so the stored board already names the side to move next.
    model->swapPlayer();
    model->saveGameState();
    moveTime = MOVE_TIME;
}

bool MiniGameTicTacToe::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    const int c = centreX();
    // Waiting for moveTime to reach 0 keeps the player from moving before the computer's last move
    // has been judged.
    if (release && inTouchDistance && !gameEnded() && moveTime == 0 && model->activePlayer == M::PLAYER) {
        for (int x = 0; x < M::FIELD_SIZE; ++x) {
            for (int y = 0; y < M::FIELD_SIZE; ++y) {
                const int left = c + CELLS_LEFT + CELL_WIDTH * x;
                const int top = CELLS_TOP + CELL_HEIGHT * y;
                if (hitX <= left || hitX >= left + CELL_WIDTH || hitY <= top || hitY >= top + CELL_HEIGHT) {
                    continue;
                }
                // A refused move leaves the turn and the timer untouched, so the player can simply
                // tap another cell.
                if (model->playerMove(M::PLAYER, x, y)) {
                    ElementParts::playSound(*game, &managers::GameSounds::swap1);
                    model->swapPlayer();
                    model->saveGameState();
                    moveTime = MOVE_TIME;
                }
            }
        }
    }
    return Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY),
                                       static_cast<float>(c) + BOARD_LEFT, BOARD_TOP,
                                       static_cast<float>(cells->getWidth()), static_cast<float>(cells->getHeight()));
}

void MiniGameTicTacToe::update() {
    if (gameEnded()) {
        gameFinishTime += 1;
        if (gameFinishTime > FINISH_TIME) {
            // The reset must precede closing, or the failed board would still be in the model at
            // the next opening.
            if (model->gameFailed) {
                model->resetGame();
            }
            game->closeMiniGame();
            return;
        }
    }
    if (moveTime <= 0) {
        return;
    }
    moveTime -= 1;
    if (moveTime > 0 || gameEnded()) {
        return;
    }
    // Judging comes before the computer's reply, so a winning move by the player is never
    // answered.
    model->checkGameComplete();
    if (model->gameCompleted) {
        ElementParts::playSound(*game, &managers::GameSounds::complete);
    } else if (model->gameFailed) {
        ElementParts::playSound(*game, &managers::GameSounds::errorVoice);
    } else if (model->activePlayer == M::CPU) {
        cpuMove();
    }
}

void MiniGameTicTacToe::redraw(core::graphics::GameCanvas& canvas) {
    const float c = static_cast<float>(centreX());
    cells->draw(canvas, c + BOARD_LEFT, BOARD_TOP, 0);
    for (int x = 0; x < M::FIELD_SIZE; ++x) {
        for (int y = 0; y < M::FIELD_SIZE; ++y) {
            const int v = model->field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            if (v != M::EMPTY) {
                // Cell values start at 1 for the first symbol and sprite frames at 0, hence the
                // minus one.
                symbols->draw(canvas, c + static_cast<float>(CELLS_LEFT + CELL_WIDTH * x),
                              static_cast<float>(CELLS_TOP + CELL_HEIGHT * y), v - 1);
            }
        }
    }
    const M::LinePosition& lp = model->linePosition;
    // An x of -1 means that there is no line, so a game that ended without one shows just the
    // symbols.
    if (!gameEnded() || lp.x == -1.0f) {
        return;
    }
    const core::misc::Vector2 nudge = lineNudge(lp.angle);
    const float sx = c + static_cast<float>(CELLS_LEFT) + static_cast<float>(CELL_WIDTH) * lp.x + nudge.x;
    const float sy = static_cast<float>(CELLS_TOP) + static_cast<float>(CELL_HEIGHT) * lp.y + nudge.y;
    // Six frames after the end the line has 6/15, or 0.4, of its length; from frame 15 on it stays
    // at 1.
    const float grown = static_cast<float>(std::min(LINE_GROW, gameFinishTime)) / static_cast<float>(LINE_GROW);
    line->draw(canvas, sx, sy, 0, {grown, 1.0f}, lp.angle, {0.0f, 0.5f});
    for (int p : M::BLOOD_POSITIONS) {
        // Blood further along the line takes longer to grow: at p = 60 it needs 30 frames and is
        // at half size after 15. Positions must be at least 2, because d is a divisor.
        const int d = p / 2;
        const float k = static_cast<float>(std::min(d, gameFinishTime)) / static_cast<float>(d);
        // Turning the distance by the line's own angle keeps the blood on the line in every
        // direction.
        const core::misc::Vector2 at = Common::rotatePoint(static_cast<float>(p), 0.0f, lp.angle * Common::ANGLE_TO_PI);
        blood->draw(canvas, sx + at.x, sy + at.y, 0, {k, k}, 0.0f, {0.5f, 0.0f});
    }
}

// Covers a failed board that is left before update's own count has run out and reset it.
void MiniGameTicTacToe::close() {
    if (model->gameFailed) {
        model->resetGame();
    }
}

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
