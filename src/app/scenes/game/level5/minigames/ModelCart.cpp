/*
 * Loads, mends, fills and stores the shopping cart. The constructor turns the two stored slots
 * into a position and twelve places, then lets checkGameComplete set the flag and the game's play
 * timer. placeItem goes the other way: it changes the places, stores them and runs the same check.
 * The position is written separately, by savePosition.
 */
#include "app/scenes/game/level5/minigames/ModelCart.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "core/misc/Common.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level5::minigames {

using C = Level5Constants;

namespace {
// The inventory item each cart id is taken as (index = cart id - 1); potatoes and bananas only fall in.
constexpr std::array<int, ModelCart::PLACES> INVENTORY_OF_ITEM = {
    -1, -1, C::INVENTORY_MILK, C::INVENTORY_EGG, C::INVENTORY_TOY, C::INVENTORY_GUITAR,
    C::INVENTORY_TSHIRT2_PRINTED, C::INVENTORY_PAPER_BAG_FIELD, C::INVENTORY_COLOR_FIGURE, C::INVENTORY_CAR,
    C::INVENTORY_DRESS, C::INVENTORY_BRICKS};
} // namespace

ModelCart::ModelCart(Game* owner) : game(owner) {
    // 0 is a cart never moved; a moved one is stored at 1..TOTAL_LENGTH.
    int stored = game->getState(C::STATE_CART_POSITION);
    if (stored != 0) {
        stored = game->getStateWithin(C::STATE_CART_POSITION, 1, Level5::TOTAL_LENGTH, "cart place", true);
    }
    cartPosition = static_cast<float>(stored == 0 ? START_POSITION : stored);
    bool broken = false;
    state = checkedPlaces(game->getArrState(C::ARR_STATE_CART), broken);
    if (broken) {
        platform::Log::line("Level 5: the stored cart was broken, its unreadable places are empty");
    }
    checkGameComplete();
}

// Places keep their index and gaps are not closed up. Stored as 3, 3, 15, the cart is read as 3
// followed by eleven empty places, with broken set: the first of two equal ids wins. A missing or
// empty array is a new cart, not a broken one.
ModelCart::Places ModelCart::checkedPlaces(const core::misc::IntArray& stored, bool& broken) {
    Places places{};
    broken = false;
    if (!stored || stored->empty()) {
        return places;
    }
    broken = stored->size() != static_cast<std::size_t>(PLACES);
    std::array<bool, PLACES + 1> seen{};
    const std::size_t n = std::min(stored->size(), places.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int id = (*stored)[i];
        if (id == 0) {
            continue;
        }
        // The range is tested first because the id indexes seen, which has one slot more than
        // there are places so that ids 1-12 fit unshifted.
        if (id < 1 || id > PLACES || seen[static_cast<std::size_t>(id)]) {
            broken = true;
            continue;
        }
        seen[static_cast<std::size_t>(id)] = true;
        places[i] = id;
    }
    return places;
}

int ModelCart::storedPosition(float position) {
    const int inRange = core::misc::Common::modTruncated(position, Level5::TOTAL_LENGTH);
    // A remainder of 0 is the same spot as the full length, and 0 itself would be read back as a
    // cart never moved.
    return inRange == 0 ? Level5::TOTAL_LENGTH : inRange;
}

int ModelCart::cartItemFor(int inventoryId) {
    for (int i = 0; i < PLACES; ++i) {
        // The test for a non-negative id keeps a passed -1 from matching the two entries that have
        // no inventory item. Milk sits at index 2, so it gives cart id 3.
        if (INVENTORY_OF_ITEM[static_cast<std::size_t>(i)] == inventoryId && inventoryId >= 0) {
            return i + 1;
        }
    }
    return -1;
}

void ModelCart::checkGameComplete() {
    gameCompleted = std::none_of(state.begin(), state.end(), [](int id) { return id == 0; });
    game->gameTimerEnabled = !gameCompleted;
}

// The id is not checked here: a repeated one would be emptied by checkedPlaces at the next load,
// so ask isItemTaken first.
void ModelCart::placeItem(int itemId) {
    const auto empty = std::find(state.begin(), state.end(), 0);
    if (empty != state.end()) {
        *empty = itemId;
    }
    game->setArrState(C::ARR_STATE_CART, std::make_shared<std::vector<int>>(state.begin(), state.end()));
    game->saveState(true);
    checkGameComplete();
}

bool ModelCart::isItemTaken(int itemId) const {
    return std::find(state.begin(), state.end(), itemId) != state.end();
}

void ModelCart::savePosition() {
    game->setState(C::STATE_CART_POSITION, storedPosition(cartPosition));
    game->saveState(true);
}

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
