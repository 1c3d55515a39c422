/*
 * Keeps the sliding board and its solved flag, and stores both together through saveState. The
 * constructor restores the stored board, or INIT_STATE if that is not valid. toggleBlock moves a
 * ball but does not judge the result; checkGameComplete must be called for that. Stored and
 * constant layouts run row by row, while field is indexed column first.
 */
#include "app/scenes/game/level6/minigames/ModelColorBalls.h"

#include <memory>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/StoredBoard.h"
#include "app/scenes/game/level6/Level6Constants.h"

namespace com::velk::quillmoor::scenes::game::level6::minigames {

using C = Level6Constants;
using game::common::StoredBoard;

ModelColorBalls::ModelColorBalls(Game* owner) : game(owner) {
    gameCompleted = game->getState(C::STATE_COLOR_BALLS_COMPLETED) == 1;
    StoredBoard::toField(StoredBoard::load(game->getArrState(C::ARR_STATE_COLOR_BALLS), INIT_STATE,
                                           &ModelColorBalls::isValidBoard,
                                           "Colour balls: the stored board is not valid, starting from the "
                                           "initial layout"),
                         field);
}

bool ModelColorBalls::isValidBoard(const std::vector<int>& cells) {
    // Slides only move the five balls about: one empty cell, the same colours.
    return StoredBoard::isRearrangement(cells, INIT_STATE, 0, COLOURS);
}

int ModelColorBalls::cell(int x, int y) const {
    if (x < 0 || x >= FIELD_WIDTH || y < 0 || y >= FIELD_HEIGHT) {
        // Lets toggleBlock probe neighbours without bounds checks of its own, since -1 is neither
        // empty nor a ball.
        return -1;
    }
    return field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

int ModelColorBalls::toggleBlock(int x, int y) {
    if (cell(x, y) < 0) {
        return DIR_NONE;
    }
    struct Step {
        int dx;
        int dy;
        int dir;
    };
    static constexpr Step STEPS[] = {{0, -1, DIR_UP}, {0, 1, DIR_DOWN}, {-1, 0, DIR_LEFT}, {1, 0, DIR_RIGHT}};
    int moved = DIR_NONE;
    if (cell(x, y) > 0) {
        // With a single empty cell at most one step fits. In INIT_STATE the ball at (1, 1), colour
        // 4, finds (2, 1) empty and goes DIR_RIGHT.
        for (const Step& s : STEPS) {
            // A neighbour off the field is no place to go.
            if (cell(x + s.dx, y + s.dy) == 0) {
                // The ball is copied before its old cell is emptied; the other order would lose
                // its colour.
                field[static_cast<std::size_t>(x + s.dx)][static_cast<std::size_t>(y + s.dy)] = cell(x, y);
                field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = 0;
                moved = s.dir;
                break;
            }
        }
    }
    saveState();
    return moved;
}

void ModelColorBalls::saveState() {
    game->setArrState(C::ARR_STATE_COLOR_BALLS, StoredBoard::toCells(field));
    game->setState(C::STATE_COLOR_BALLS_COMPLETED, gameCompleted ? 1 : 0);
    game->saveState(true);
}

void ModelColorBalls::checkGameComplete() {
    int matching = 0;
    for (int y = 0; y < FIELD_HEIGHT; ++y) {
        for (int x = 0; x < FIELD_WIDTH; ++x) {
            const int target = TARGET_STATE[static_cast<std::size_t>(y * FIELD_WIDTH + x)];
            // Only marked cells count: colour 4 at (0, 0), 3 at (2, 0) and 2 at (1, 1).
            matching += target > 0 && cell(x, y) == target ? 1 : 0;
        }
    }
    // Set afresh on each call, so a board that does not match also clears the flag.
    gameCompleted = matching == TARGETS_COUNT;
    saveState();
}

void ModelColorBalls::setGameComplete() {
    for (int y = 0; y < FIELD_HEIGHT; ++y) {
        for (int x = 0; x < FIELD_WIDTH; ++x) {
            const int target = TARGET_STATE[static_cast<std::size_t>(y * FIELD_WIDTH + x)];
            field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = target > 0 ? target : 1;
        }
    }
    // This cell is unmarked, so emptying it breaks no target. The result, 4 1 3 over 1 2 0, has
    // the same balls as INIT_STATE and so passes isValidBoard on a reload.
    field[FIELD_WIDTH - 1][FIELD_HEIGHT - 1] = 0;
    gameCompleted = true;
    // The solved layout is stored with the flag, so a reload shows it.
    saveState();
}

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
