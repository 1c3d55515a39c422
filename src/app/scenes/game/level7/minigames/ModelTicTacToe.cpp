/*
 * Keeps the tic-tac-toe board, judges it and picks the computer's cell. playerMove() and cpuMove()
 * only place a symbol; the caller then has checkGameComplete() judge the board and swapPlayer()
 * pass the turn. A game that ends is stored by checkGameComplete(), while a move in an unfinished
 * game lasts only if saveGameState() is called. gameCompleted means the player has won; gameFailed
 * covers both a loss and a draw.
 */
#include "app/scenes/game/level7/minigames/ModelTicTacToe.h"

#include <algorithm>
#include <memory>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "core/misc/Math.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level7::minigames {

using C = Level7Constants;

namespace {
// Scores of an empty cell for the computer.
constexpr int SCORE_OWN_LINE = 8;
// With the extra point for an own neighbour, a block scores at most 7, so completing an own line
// at 8 still comes first.
constexpr int SCORE_BLOCK = 6;
constexpr int SCORE_BESIDE_PLAYER = 3;
constexpr int SCORE_FREE = 1;
} // namespace

// The range test relies on EMPTY, PLAYER and CPU being the consecutive values 0, 1 and 2.
bool ModelTicTacToe::isValidBoard(const std::vector<int>& cells) {
    return cells.size() == static_cast<std::size_t>(CELLS_COUNT) &&
           std::all_of(cells.begin(), cells.end(), [](int v) { return v >= EMPTY && v <= CPU; });
}

ModelTicTacToe::ModelTicTacToe(Game* owner) : game(owner) {
    gameCompleted = game->getState(C::STATE_TTT_COMPLETED) == 1;
    activePlayer = game->getState(C::STATE_TTT_CPU_MOVE) == 1 ? CPU : PLAYER;
    const core::misc::IntArray stored = game->getArrState(C::ARR_STATE_TTT);
    const bool hasStored = stored && !stored->empty();
    if (hasStored && isValidBoard(*stored)) {
        for (int y = 0; y < FIELD_SIZE; ++y) {
            for (int x = 0; x < FIELD_SIZE; ++x) {
                field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                    (*stored)[static_cast<std::size_t>(x + FIELD_SIZE * y)];
            }
        }
        // A stored game that was lost or drawn is recognised here and cleared at once, with the
        // player to move. A won one stays on the board.
        checkGameComplete();
        if (gameFailed) {
            resetGame();
        }
    } else {
        if (hasStored) {
            platform::Log::line("Tic-tac-toe: the stored board is not nine cells of 0-2; a fresh board");
        }
        saveGameState();
    }
    getCompleteLinePosition();
}

int ModelTicTacToe::cell(int x, int y) const {
    if (x < 0 || y < 0 || x >= FIELD_SIZE || y >= FIELD_SIZE) {
        return EMPTY;
    }
    return field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// Cell (2, 1) goes to index 2 + 3 * 1 = 5, the layout the constructor reads back.
void ModelTicTacToe::saveGameState() {
    auto cells = std::make_shared<std::vector<int>>(static_cast<std::size_t>(CELLS_COUNT), EMPTY);
    for (int y = 0; y < FIELD_SIZE; ++y) {
        for (int x = 0; x < FIELD_SIZE; ++x) {
            (*cells)[static_cast<std::size_t>(x + FIELD_SIZE * y)] = cell(x, y);
        }
    }
    game->setArrState(C::ARR_STATE_TTT, cells);
    game->setState(C::STATE_TTT_CPU_MOVE, activePlayer == CPU ? 1 : 0);
    game->setState(C::STATE_TTT_COMPLETED, gameCompleted ? 1 : 0);
    game->saveState(true);
}

void ModelTicTacToe::checkGameComplete() {
    const int w = checkWinner();
    // EMPTY here means that nobody has a line: the game goes on while a cell is free, and a full
    // board is a draw.
    if (w == EMPTY) {
        if (isMoveAllowed()) {
            return;
        }
        gameFailed = true;
    } else if (w == PLAYER) {
        gameCompleted = true;
    } else {
        gameFailed = true;
    }
    // Must come after the flags are set, because gameCompleted selects whose line is looked for.
    getCompleteLinePosition();
    saveGameState();
}

// linePosition is left alone; it changes only when getCompleteLinePosition() runs again.
void ModelTicTacToe::resetGame() {
    gameFailed = false;
    activePlayer = PLAYER;
    field = {};
}

// x and y count cells and angle is in degrees. Without a line, as after a draw, all three stay at
// -1. If two lines are complete, the one tested later wins, so a diagonal replaces a row or
// column.
void ModelTicTacToe::getCompleteLinePosition() {
    const int s = gameCompleted ? PLAYER : CPU;
    linePosition = {};
    for (int i = 0; i < FIELD_SIZE; ++i) {
        if (cell(i, 0) == s && cell(i, 1) == s && cell(i, 2) == s) {
            linePosition = {static_cast<float>(i), 0.0f, 90.0f};
        }
        if (cell(0, i) == s && cell(1, i) == s && cell(2, i) == s) {
            linePosition = {0.0f, static_cast<float>(i), 0.0f};
        }
    }
    if (cell(0, 0) == s && cell(1, 1) == s && cell(2, 2) == s) {
        linePosition = {0.0f, 0.0f, 45.0f};
    }
    if (cell(2, 0) == s && cell(1, 1) == s && cell(0, 2) == s) {
        // A y of 3 is one past the last row: this diagonal starts at the bottom left corner and
        // rises to the right.
        linePosition = {0.0f, 3.0f, -45.0f};
    }
}

bool ModelTicTacToe::isMoveAllowed() const {
    for (const auto& column : field) {
        for (int v : column) {
            if (v == EMPTY) {
                return true;
            }
        }
    }
    return false;
}

// Adding 1 and 2 modulo 3 yields the other two columns and rows. For (2, 0), c1 is 0 and c2 is 1,
// so the rising diagonal is tested at (0, 2) and (1, 1). x and y must be on the board.
int ModelTicTacToe::checkNearSymbolsCount(int symbol, int x, int y) const {
    auto others = [&](int x1, int y1, int x2, int y2) { return cell(x1, y1) == symbol && cell(x2, y2) == symbol; };
    const int c1 = (x + 1) % FIELD_SIZE;
    const int c2 = (x + 2) % FIELD_SIZE;
    const int r1 = (y + 1) % FIELD_SIZE;
    const int r2 = (y + 2) % FIELD_SIZE;
    if (others(x, r1, x, r2) || others(c1, y, c2, y) || (x == y && others(c1, c1, c2, c2)) ||
        (x + y == FIELD_SIZE - 1 && others(c1, FIELD_SIZE - 1 - c1, c2, FIELD_SIZE - 1 - c2))) {
        return 2;
    }
    // cell() answers EMPTY outside the board, so edge cells need no special case as long as symbol
    // is not EMPTY. Diagonal neighbours do not count.
    if (cell(x, y - 1) == symbol || cell(x - 1, y) == symbol || cell(x, y + 1) == symbol || cell(x + 1, y) == symbol) {
        return 1;
    }
    return 0;
}

bool ModelTicTacToe::checkLineCompleted(int symbol) const {
    for (int i = 0; i < FIELD_SIZE; ++i) {
        if ((cell(i, 0) == symbol && cell(i, 1) == symbol && cell(i, 2) == symbol) ||
            (cell(0, i) == symbol && cell(1, i) == symbol && cell(2, i) == symbol)) {
            return true;
        }
    }
    return (cell(0, 0) == symbol && cell(1, 1) == symbol && cell(2, 2) == symbol) ||
           (cell(2, 0) == symbol && cell(1, 1) == symbol && cell(0, 2) == symbol);
}

int ModelTicTacToe::checkWinner() const {
    if (checkLineCompleted(PLAYER)) {
        return PLAYER;
    }
    return checkLineCompleted(CPU) ? CPU : EMPTY;
}

void ModelTicTacToe::cpuMove(int symbol) {
    // A full board leaves the computer nothing to take.
    if (!isMoveAllowed()) {
        return;
    }
    // The lowest possible score is 1, so the first empty cell always replaces this 0 and the
    // initial (0, 0) is never used by default.
    int best = 0;
    int chosenX = 0;
    int chosenY = 0;
    for (int x = 0; x < FIELD_SIZE; ++x) {
        for (int y = 0; y < FIELD_SIZE; ++y) {
            if (cell(x, y) != EMPTY) {
                continue;
            }
            const int own = checkNearSymbolsCount(symbol, x, y);
            // 3 - symbol is the opponent, since PLAYER is 1 and CPU is 2.
            const int opp = checkNearSymbolsCount(3 - symbol, x, y);
            int score = SCORE_OWN_LINE;
            if (own != 2) {
                // Suppose the player holds only the centre: a side cell touches it and scores 3, a
                // corner does not and scores 1, so the computer answers on a side. A blocking cell
                // that also touches an own symbol scores 6 + 1 = 7.
                score = (opp == 2 ? SCORE_BLOCK : opp == 1 ? SCORE_BESIDE_PLAYER : SCORE_FREE) + (own == 1 ? 1 : 0);
            }
            if (score > best || (score == best && core::misc::Math::random() >= 0.5f)) {
                best = score;
                chosenX = x;
                chosenY = y;
            }
        }
    }
    field[static_cast<std::size_t>(chosenX)][static_cast<std::size_t>(chosenY)] = symbol;
}

// Refuses occupied cells and those off the board, leaving it unchanged. Whose turn it is and
// whether the game is over are not checked here.
bool ModelTicTacToe::playerMove(int symbol, int x, int y) {
    if (x < 0 || y < 0 || x >= FIELD_SIZE || y >= FIELD_SIZE || cell(x, y) != EMPTY) {
        return false;
    }
    field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = symbol;
    return true;
}

void ModelTicTacToe::swapPlayer() {
    activePlayer = 3 - activePlayer;
}

void ModelTicTacToe::setGameComplete() {
    gameCompleted = true;
    gameFailed = false;
    // The player's symbols fill the diagonal from (0, 0) to (2, 2), so checkGameComplete() finds a
    // win when this board is loaded again.
    field = {{{PLAYER, EMPTY, CPU}, {EMPTY, PLAYER, EMPTY}, {CPU, EMPTY, PLAYER}}};
    getCompleteLinePosition();
    saveGameState();
}

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
