/*
 * Holds the colour-brick board, checks a stored one and compares the current one with the figure.
 * Stores and constants are flat and run row by row, while the live field is indexed by column
 * first; toField and saveState convert between the two. A stored board that isValid refuses is
 * replaced by fallbackField, which picks a board from the other stored progress. findFreePair
 * serves both that repair and addMissedBrick, so the missing brick is placed by one rule.
 */
#include "app/scenes/game/level5/minigames/ModelColorBricks.h"

#include <algorithm>
#include <memory>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level5::minigames {

using C = Level5Constants;

// clang-format off
const ModelColorBricks::Cells ModelColorBricks::INITIAL_STATE = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 2, 2, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 2, 2,
    4, 4, 0, 0, 4, 4, 4, 4, 2, 2,
    3, 3, 0, 0, 4, 4, 3, 3, 3, 3,
    4, 4, 2, 2, 2, 2, 0, 4, 4, 0,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};
// The figure takes 15 bricks: five of colour 2, four of colour 3 and six of colour 4.
// INITIAL_STATE has the same except for one brick of colour 3, so the figure cannot be completed
// before the missing brick is added.
const ModelColorBricks::Cells ModelColorBricks::TARGET_STATE = {
    0, 0, 0, 0, 4, 4, 0, 0, 0, 0,
    0, 0, 0, 2, 2, 2, 2, 0, 0, 0,
    0, 0, 4, 4, 0, 0, 4, 4, 0, 0,
    0, 3, 3, 0, 0, 0, 0, 3, 3, 0,
    0, 3, 3, 0, 0, 0, 0, 3, 3, 0,
    0, 0, 4, 4, 0, 0, 4, 4, 0, 0,
    0, 0, 0, 2, 2, 2, 2, 0, 0, 0,
    0, 0, 0, 0, 2, 2, 0, 0, 0, 0,
    0, 0, 0, 0, 4, 4, 0, 0, 0, 0,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};
// clang-format on

ModelColorBricks::ModelColorBricks(Game* owner) : game(owner) {
    // Read before the board, because fallbackField depends on it.
    gameCompleted = game->getState(C::STATE_COLOR_BRICKS_COMPLETED) == 1;
    const core::misc::IntArray stored = game->getArrState(C::ARR_STATE_COLOR_BRICKS);
    if (!stored || stored->empty()) {
        field = toField(INITIAL_STATE);
    } else if (isValid(*stored)) {
        Cells cells{};
        std::copy_n(stored->begin(), CELLS, cells.begin());
        field = toField(cells);
    } else {
        platform::Log::line("Level 5: the stored colour-brick board was broken, it is set up again");
        field = fallbackField();
    }
}

// The order of the cases matters: takeBricks leaves gameCompleted set, so a board whose bricks
// were taken must be recognised before the completed one, or the figure would reappear. Nothing is
// stored here; the chosen board reaches the store with the next saveState.
ModelColorBricks::Field ModelColorBricks::fallbackField() const {
    if (game->getState(C::STATE_COLOR_BRICKS_TAKEN) == 1) {
        Cells base{};
        std::fill(base.end() - FIELD_WIDTH, base.end(), BASE);
        return toField(base);
    }
    if (gameCompleted) {
        return toField(TARGET_STATE);
    }
    Field initial = toField(INITIAL_STATE);
    // The missing brick, once given, cannot be had again: it must stand on the board.
    if (game->getState(C::STATE_DRESS_BRICK_TAKEN) == 1 && game->inventory != nullptr &&
        !game->inventory->isInventoryItemExist(C::INVENTORY_COLOR_BRICK)) {
        int px = 0;
        int py = 0;
        // On the initial board this finds columns 2 and 3 of row 7: row 8 has only single free
        // cells, at columns 6 and 9.
        if (findFreePair(initial, px, py)) {
            initial[static_cast<std::size_t>(px)][static_cast<std::size_t>(py)] = MISSED_COLOUR;
            initial[static_cast<std::size_t>(px + 1)][static_cast<std::size_t>(py)] = MISSED_COLOUR;
        }
    }
    return initial;
}

// Cell 47 of the flat list is row 4, column 7, and goes to f[7][4].
ModelColorBricks::Field ModelColorBricks::toField(const Cells& cells) {
    Field f{};
    for (int y = 0; y < FIELD_HEIGHT; ++y) {
        for (int x = 0; x < FIELD_WIDTH; ++x) {
            f[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = cells[static_cast<std::size_t>(y * FIELD_WIDTH + x)];
        }
    }
    return f;
}

bool ModelColorBricks::isValid(const std::vector<int>& cells) {
    if (cells.size() != static_cast<std::size_t>(CELLS)) {
        return false;
    }
    for (int y = 0; y < FIELD_HEIGHT; ++y) {
        const bool baseRow = y == FIELD_HEIGHT - 1;
        for (int x = 0; x < FIELD_WIDTH;) {
            const int v = cells[static_cast<std::size_t>(y * FIELD_WIDTH + x)];
            // The last test works both ways: a base cell above the bottom row fails, and so does
            // any other value within it.
            if (v < EMPTY || v > MAX_COLOUR || (v == BASE) != baseRow) {
                return false;
            }
            if (baseRow || v == EMPTY) {
                x += 1;
                continue;
            }
            // Pairs are read from the left, so four equal cells are two bricks, while three equal
            // cells and an empty one fail at the third.
            if (x + 1 >= FIELD_WIDTH || cells[static_cast<std::size_t>(y * FIELD_WIDTH + x + 1)] != v) {
                return false;
            }
            x += 2;
        }
    }
    return true;
}

bool ModelColorBricks::findFreePair(const Field& f, int& pairX, int& pairY) {
    // Row 0 is not searched, so a board whose only free pair is up there yields false.
    for (int y = FIELD_HEIGHT - 1; y >= 1; --y) {
        int x = 0;
        while (x < FIELD_WIDTH) {
            if (f[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] != EMPTY) {
                // Skipping two cells relies on each brick being a whole pair and on x standing at
                // its left cell. The single step past a lone empty cell keeps that true. In the
                // base row it merely passes over the row.
                x += 2;
                continue;
            }
            // Beyond the last column counts as occupied.
            if (x + 1 < FIELD_WIDTH && f[static_cast<std::size_t>(x + 1)][static_cast<std::size_t>(y)] == EMPTY) {
                pairX = x;
                pairY = y;
                return true;
            }
            x += 1;
        }
    }
    return false;
}

// The reverse of toField. Board and completed flag go into one save, so callers set both members
// first.
void ModelColorBricks::saveState() {
    auto cells = std::make_shared<std::vector<int>>(CELLS, 0);
    for (int y = 0; y < FIELD_HEIGHT; ++y) {
        for (int x = 0; x < FIELD_WIDTH; ++x) {
            (*cells)[static_cast<std::size_t>(y * FIELD_WIDTH + x)] = field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        }
    }
    game->setArrState(C::ARR_STATE_COLOR_BRICKS, cells);
    game->setState(C::STATE_COLOR_BRICKS_COMPLETED, gameCompleted ? 1 : 0);
    game->saveState(true);
}

void ModelColorBricks::checkGameComplete() {
    // The whole grid must match cell by cell, base row included. The flag test keeps a solved
    // board from being saved again on later calls.
    if (!gameCompleted && field == toField(TARGET_STATE)) {
        gameCompleted = true;
        saveState();
    }
}

// Without a free pair the board is saved unchanged. Removing the brick from the inventory and
// checking for completion are not done here.
void ModelColorBricks::addMissedBrick() {
    int px = 0;
    int py = 0;
    if (findFreePair(field, px, py)) {
        field[static_cast<std::size_t>(px)][static_cast<std::size_t>(py)] = MISSED_COLOUR;
        field[static_cast<std::size_t>(px + 1)][static_cast<std::size_t>(py)] = MISSED_COLOUR;
    }
    saveState();
}

void ModelColorBricks::takeBricks() {
    for (int x = 0; x < FIELD_WIDTH; ++x) {
        for (int y = 0; y < FIELD_HEIGHT; ++y) {
            field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = y == FIELD_HEIGHT - 1 ? BASE : EMPTY;
        }
    }
    saveState();
}

void ModelColorBricks::setGameComplete() {
    gameCompleted = true;
    if (game->inventory != nullptr) {
        game->inventory->removeItem(C::INVENTORY_COLOR_BRICK);
    }
    // The finished figure contains the missing brick, so it is taken from the inventory and marked
    // as collected, otherwise there could be a second one.
    game->setState(C::STATE_DRESS_BRICK_TAKEN, 1);
    field = toField(TARGET_STATE);
    saveState();
}

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
