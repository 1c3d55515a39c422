#pragma once

#include <array>

#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level5::minigames {

// The shopping cart: its twelve places (a good's cart id, 0 = empty) and where it stands. While a
// place is empty the play timer runs; the twelfth good stops it.
class ModelCart {
public:
    static constexpr int ITEM_POTATOES = 1;
    static constexpr int ITEM_BANANNA = 2;
    static constexpr int ITEM_MILK = 3;
    static constexpr int ITEM_EGG = 4;
    static constexpr int ITEM_TOY = 5;
    static constexpr int ITEM_GUITAR = 6;
    static constexpr int ITEM_TSHIRT = 7;
    static constexpr int ITEM_NUTS = 8;
    static constexpr int ITEM_COLOR_FIGURE = 9;
    static constexpr int ITEM_CAR = 10;
    static constexpr int ITEM_DRESS = 11;
    static constexpr int ITEM_BRICKS = 12;
    static constexpr int PLACES = 12;
    // Where a cart that was never pushed stands.
    static constexpr int START_POSITION = 960;

    using Places = std::array<int, PLACES>;

    explicit ModelCart(Game* game);

    void checkGameComplete();
    // Into the first empty place; nothing when the cart is full.
    void placeItem(int itemId);
    bool isItemTaken(int itemId) const;
    void savePosition();

    // The cart id of a good the cart takes from the inventory, -1 for any other item.
    static int cartItemFor(int inventoryId);
    // The stored places made safe to read: twelve of them, ids 1-12, each at most once; whatever
    // else was stored becomes an empty place. broken tells whether anything had to be mended.
    static Places checkedPlaces(const core::misc::IntArray& stored, bool& broken);
    // A level x on the wrapping panorama as stored: 1 .. the panorama's length, so that 0 stays "none".
    static int storedPosition(float position);

    Game* game;
    float cartPosition;
    // The cart's screen x, refreshed by the cart every frame.
    float cartDrawPosition = 0.0f;
    Places state{};
    bool itemJustPlaced = false;
    bool gameCompleted = false;
};

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
