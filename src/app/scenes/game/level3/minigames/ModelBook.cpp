/*
 * Keeps which token lies in which answer place and decides from their sum whether the book is
 * solved. Each accepted change is written to the game at once, so callers have no separate save to
 * make.
 */
#include "app/scenes/game/level3/minigames/ModelBook.h"

#include <memory>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/StoredBoard.h"
#include "app/scenes/game/level3/Level3Constants.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

using C = Level3Constants;

ModelBook::ModelBook(Game* owner) : game(owner) {
    gameCompleted = game->getState(C::STATE_BOOK_COMPLETED) == 1;
    state = common::StoredBoard::load(game->getArrState(C::ARR_STATE_BOOK), std::array<int, PLACES_COUNT>{-1, -1, -1},
                                      &ModelBook::isValidState,
                                      "Level 3: the stored book is broken, its tokens go home");
}

bool ModelBook::isValidState(const std::vector<int>& stored) {
    if (stored.size() != PLACES_COUNT) {
        return false;
    }
    for (std::size_t i = 0; i < PLACES_COUNT; ++i) {
        if (stored[i] < -1 || stored[i] >= TOKENS_COUNT) {
            return false;
        }
        // Comparing with the earlier places is enough to find a double. Empty places are all -1
        // and may repeat.
        for (std::size_t j = 0; j < i; ++j) {
            if (stored[i] >= 0 && stored[i] == stored[j]) {
                return false;
            }
        }
    }
    return true;
}

// Asked for -1, this gives the first empty place.
int ModelBook::getAnswerId(int numIndex) const {
    for (int i = 0; i < PLACES_COUNT; ++i) {
        if (state[static_cast<std::size_t>(i)] == numIndex) {
            return i;
        }
    }
    return -1;
}

// The token is not checked: callers must pass -1 to 7 and empty its former place first, or
// isValidState() would refuse the stored row.
void ModelBook::setValue(int id, int numIndex) {
    if (id < 0 || id >= PLACES_COUNT) {
        return;
    }
    state[static_cast<std::size_t>(id)] = numIndex;
    int sum = 0;
    bool filled = true;
    for (int token : state) {
        filled = filled && token >= 0;
        sum += token >= 0 ? NUM_VALUES[static_cast<std::size_t>(token)] : 0;
    }
    // While a place is empty, gameCompleted keeps its earlier value instead of being cleared.
    if (filled) {
        gameCompleted = sum == TARGET_VALUE;
    }
    store();
}

void ModelBook::setGameComplete() {
    gameCompleted = true;
    // Tokens 3, 5 and 6 are worth 7 + 11 + 12 = 30. Tokens 1, 6 and 7 (3 + 12 + 15) also pass in
    // setValue(), since only the sum counts.
    state = {3, 5, 6};
    store();
}

void ModelBook::store() {
    game->setArrState(C::ARR_STATE_BOOK, std::make_shared<std::vector<int>>(state.begin(), state.end()));
    game->setState(C::STATE_BOOK_COMPLETED, gameCompleted ? 1 : 0);
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
