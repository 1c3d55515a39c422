/*
 * Holds the knight puzzle's board and keeps it in the game's stored state. A move takes two steps:
 * playerMove() only moves the knight, then checkGameComplete() clears the square it stands on and
 * decides whether the puzzle is solved. Neither of them stores anything, so saveGameState() has to
 * follow for a move to last.
 */
#include "app/scenes/game/level7/minigames/ModelHorse.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level7::minigames {

using C = Level7Constants;

bool ModelHorse::isValidBoard(const std::vector<int>& cells) {
    return cells.size() == static_cast<std::size_t>(CELLS_COUNT) &&
           std::all_of(cells.begin(), cells.end(), [](int v) { return v == 0 || v == 1; });
}

// The size is tested first, and the constructor relies on it when it reads elements 0 and 1.
bool ModelHorse::isValidPosition(const std::vector<int>& position) {
    return position.size() == 2 && std::all_of(position.begin(), position.end(),
                                                [](int v) { return v >= 0 && v < FIELD_SIZE; });
}

ModelHorse::ModelHorse(Game* owner) : game(owner) {
    for (auto& column : field) {
        column.fill(1);
    }
    // The knight starts at (0, 0), so a fresh board has 15 pawns.
    field[0][0] = 0;
    gameCompleted = game->getState(C::STATE_HORSE_COMPLETED) == 1;
    const core::misc::IntArray board = game->getArrState(C::ARR_STATE_HORSE);
    const core::misc::IntArray position = game->getArrState(C::ARR_STATE_HORSE_POSITION);
    const bool boardStored = board && !board->empty();
    const bool positionStored = position && !position->empty();
    const bool boardValid = boardStored && isValidBoard(*board);
    // A missing position is accepted: the knight then stays at (0, 0) on the stored board.
    const bool positionValid = !positionStored || isValidPosition(*position);
    if (boardValid && positionValid) {
        for (int y = 0; y < FIELD_SIZE; ++y) {
            for (int x = 0; x < FIELD_SIZE; ++x) {
                field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                    (*board)[static_cast<std::size_t>(x + FIELD_SIZE * y)];
            }
        }
        if (positionStored) {
            horsePosition = {(*position)[0], (*position)[1]};
        }
    } else {
        // A board and a knight are read as one: either broken starts the puzzle afresh.
        if (boardStored || positionStored) {
            platform::Log::line("Knight puzzle: the stored board or knight is broken; a fresh board");
        }
        saveGameState();
    }
    // Recomputes gameCompleted from the squares, so after loading it is the board that decides,
    // not the stored flag.
    checkGameComplete();
}

int ModelHorse::cell(int x, int y) const {
    if (x < 0 || y < 0 || x >= FIELD_SIZE || y >= FIELD_SIZE) {
        return 0;
    }
    return field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// The board is flattened row by row as x + 4 * y, so square (1, 2) goes to index 9. The
// constructor reads with the same formula; changing one without the other would scramble stored
// boards.
void ModelHorse::saveGameState() {
    auto cells = std::make_shared<std::vector<int>>(static_cast<std::size_t>(CELLS_COUNT), 0);
    for (int y = 0; y < FIELD_SIZE; ++y) {
        for (int x = 0; x < FIELD_SIZE; ++x) {
            (*cells)[static_cast<std::size_t>(x + FIELD_SIZE * y)] = cell(x, y);
        }
    }
    game->setArrState(C::ARR_STATE_HORSE, cells);
    game->setArrState(C::ARR_STATE_HORSE_POSITION,
                      std::make_shared<std::vector<int>>(std::vector<int>{horsePosition.x, horsePosition.y}));
    game->setState(C::STATE_HORSE_COMPLETED, gameCompleted ? 1 : 0);
    game->saveState(true);
}

// Needs horsePosition to be on the board, since it indexes field without a check; playerMove() and
// isValidPosition() keep it there.
void ModelHorse::checkGameComplete() {
    field[static_cast<std::size_t>(horsePosition.x)][static_cast<std::size_t>(horsePosition.y)] = 0;
    gameCompleted = std::all_of(field.begin(), field.end(), [](const auto& column) {
        return std::all_of(column.begin(), column.end(), [](int v) { return v <= 0; });
    });
}

bool ModelHorse::playerMove(int x, int y) {
    if (x < 0 || y < 0 || x >= FIELD_SIZE || y >= FIELD_SIZE) {
        return false;
    }
    const int dx = std::abs(x - horsePosition.x);
    const int dy = std::abs(y - horsePosition.y);
    // From (0, 0) this accepts (1, 2) and (2, 1) but refuses (2, 2) and staying put.
    if (!((dx == 2 && dy == 1) || (dx == 1 && dy == 2))) {
        return false;
    }
    horsePosition = {x, y};
    return true;
}

// The knight keeps its square; with every pawn gone, the next load finds the puzzle solved again.
void ModelHorse::setGameComplete() {
    gameCompleted = true;
    for (auto& column : field) {
        column.fill(0);
    }
    saveGameState();
}

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
