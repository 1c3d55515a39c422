/*
 * Gives fixed numbers to the things the level's code refers to by index. Each prefix is a number
 * space of its own, so the same value recurs with different meanings: 0 is an inventory item, a
 * falling picture, an array and a mini-game. The exception is HELP_, whose values carry on from
 * the STATE_ ones. Numbers that index stored data have to stay put, or an existing save would be
 * read under another meaning.
 */
#pragma once

namespace com::velk::quillmoor::scenes::game::level5 {

// The shop's identifiers: inventory items (also the frames of the inventory sheet), falling-item
// pictures, stored slots and arrays, help skip counters, mini-game ids and the fridge code.
class Level5Constants {
public:
    // The values run from 0 to 25 without a gap; as they also pick the frame in the sheet,
    // reordering them means reordering the sheet.
    static constexpr int INVENTORY_COIN = 0;
    static constexpr int INVENTORY_COLOR_BRICK = 1;
    static constexpr int INVENTORY_MEAT = 2;
    static constexpr int INVENTORY_BUBEN = 3;
    static constexpr int INVENTORY_XYLOPHONE = 4;
    static constexpr int INVENTORY_DRUM_STICK = 5;
    static constexpr int INVENTORY_FLUTE = 6;
    static constexpr int INVENTORY_GLOVES = 7;
    static constexpr int INVENTORY_PIPE = 8;
    static constexpr int INVENTORY_BAG = 9;
    static constexpr int INVENTORY_TSHIRT1 = 10;
    // A printed shirt is numbered one above its plain one: 10 becomes 11, and 12 becomes 13.
    static constexpr int INVENTORY_TSHIRT1_PRINTED = 11;
    static constexpr int INVENTORY_TSHIRT2 = 12;
    static constexpr int INVENTORY_TSHIRT2_PRINTED = 13;
    static constexpr int INVENTORY_HAT = 14;
    static constexpr int INVENTORY_PAPER_BAG = 15;
    static constexpr int INVENTORY_PAPER_BAG_FIELD = 16;
    static constexpr int INVENTORY_TOY = 17;
    static constexpr int INVENTORY_GUITAR = 18;
    static constexpr int INVENTORY_CAR = 19;
    static constexpr int INVENTORY_BRICKS = 20;
    static constexpr int INVENTORY_MILK = 21;
    static constexpr int INVENTORY_COLOR_FIGURE = 22;
    static constexpr int INVENTORY_TRUMPET = 23;
    static constexpr int INVENTORY_EGG = 24;
    static constexpr int INVENTORY_DRESS = 25;

    // Not interchangeable with the inventory numbers: the xylophone is 0 here and 4 there, the egg
    // 6 here and 24 there.
    static constexpr int DD_XYLOPHONE = 0;
    static constexpr int DD_DRUM_STICK = 1;
    static constexpr int DD_BUBEN = 2;
    static constexpr int DD_CAR = 3;
    static constexpr int DD_TOY = 4;
    static constexpr int DD_BRICKS = 5;
    static constexpr int DD_EGG = 6;
    static constexpr int DD_BANNER = 7;

    // Slots are numbered without a gap from 5 to 59; a new one needs a number that is not used
    // below.
    static constexpr int STATE_BAG_TAKEN = 5;
    static constexpr int STATE_CART_POSITION = 6;
    static constexpr int STATE_CATCHER_COMPLETED = 7;
    static constexpr int STATE_CATCHER_TOY_TAKEN = 8;
    static constexpr int STATE_CATCHER_COIN_PLACED = 9;
    static constexpr int STATE_COIN_TAKEN = 10;
    static constexpr int STATE_COIN_PLACE_INDEX = 11;
    static constexpr int STATE_DRESS_BAG_TAKEN = 12;
    static constexpr int STATE_DRESS_HAT_TAKEN = 13;
    static constexpr int STATE_FRIDGE_DOOR_OPENED = 14;
    static constexpr int STATE_FRIDGE_UNLOCKED = 15;
    static constexpr int STATE_MILK_TAKEN = 16;
    static constexpr int STATE_MEAT_TAKEN = 17;
    // Five slots in a row, item n at 17 + n: item 3 is at 20.
    static constexpr int STATE_MUSIC_ITEM1_PLACED = 18;
    static constexpr int STATE_MUSIC_ITEM2_PLACED = 19;
    static constexpr int STATE_MUSIC_ITEM3_PLACED = 20;
    static constexpr int STATE_MUSIC_ITEM4_PLACED = 21;
    static constexpr int STATE_MUSIC_ITEM5_PLACED = 22;
    static constexpr int STATE_GUITAR_TAKEN = 23;
    static constexpr int STATE_PRINTER_TSHIRT_INDEX = 24;
    static constexpr int STATE_PRINTER_DOOR_OPENED = 25;
    static constexpr int STATE_GLOVES_TAKEN = 26;
    static constexpr int STATE_SPORT_RINGS_POSITION = 27;
    static constexpr int STATE_DRUM_STICK_TAKEN = 28;
    static constexpr int STATE_PUNCHES_COUNT = 29;
    static constexpr int STATE_CAR_TAKEN = 30;
    static constexpr int STATE_SPORT_DOOR_OPENED = 31;
    static constexpr int STATE_BRICKS_COMPLETED = 32;
    static constexpr int STATE_COLOR_BRICKS_COMPLETED = 33;
    // Searched and taken are separate slots in no fixed order: here searched comes first (34, 35),
    // for the xylophone it comes second (45 after 44), and for the drum stick the two are 28 and
    // 46.
    static constexpr int STATE_BUBEN_SEARCHED = 34;
    static constexpr int STATE_BUBEN_TAKEN = 35;
    static constexpr int STATE_BRICK_TAKEN = 36;
    static constexpr int STATE_EGGS_DROPPED = 37;
    static constexpr int STATE_EGG_TAKEN = 38;
    static constexpr int STATE_COLOR_BRICKS_TAKEN = 39;
    static constexpr int STATE_DRESS_BRICK_TAKEN = 40;
    // The shirt numbers in these two names, 1 and 4, don't match the inventory's 1 and 2, so
    // neither can be worked out from the other.
    static constexpr int STATE_DRESS_TSHIRT1_TAKEN = 41;
    static constexpr int STATE_DRESS_TSHIRT4_TAKEN = 42;
    static constexpr int STATE_CATCHER_COUNT = 43;
    static constexpr int STATE_XYLOPHONE_TAKEN = 44;
    static constexpr int STATE_XYLOPHONE_SEARCHED = 45;
    static constexpr int STATE_DRUM_STICK_SEARCHED = 46;
    static constexpr int STATE_CASHIER_COVER_HITS = 47;
    static constexpr int STATE_TRUMPET_TAKEN = 48;
    static constexpr int STATE_FLUTE_TAKEN = 49;
    static constexpr int STATE_NUTS1_COLLECTED = 50;
    static constexpr int STATE_NUTS2_COLLECTED = 51;
    static constexpr int STATE_NUTS3_COLLECTED = 52;
    static constexpr int STATE_PIG_TSHIRT_PLACED = 53;
    static constexpr int STATE_PIG_HAT_PLACED = 54;
    static constexpr int STATE_PIG_BAG_PLACED = 55;
    static constexpr int STATE_PIG_MEAT_GIVEN = 56;
    static constexpr int STATE_PIG_REQUIRED_ITEM = 57;
    static constexpr int STATE_DRESS_TAKEN = 58;
    static constexpr int STATE_PRINTER_COMPLETED = 59;
    // The numbering jumps from 59 to 75 here.
    static constexpr int STATE_ACTIVE_HELP = 75;
    static constexpr int HELP_FRIDGE_LOCK = 76;
    static constexpr int HELP_CATCHER = 77;
    static constexpr int HELP_PRINTER = 78;
    static constexpr int HELP_BRICKS = 79;
    static constexpr int HELP_COLOR_BRICKS = 80;

    // Indexes arrays, not single slots: the bricks' array is 1, while their completed flag is slot
    // 32.
    static constexpr int ARR_STATE_CART = 0;
    static constexpr int ARR_STATE_BRICKS = 1;
    static constexpr int ARR_STATE_COLOR_BRICKS = 2;

    static constexpr int MINI_GAME_FRIDGE_LOCK = 0;
    static constexpr int MINI_GAME_PAPER = 1;
    static constexpr int MINI_GAME_CATCHER = 2;
    // The printer has two mini-game ids but a single help counter, HELP_PRINTER, so help numbers
    // can't be derived from these by an offset.
    static constexpr int MINI_GAME_PRINTER_1 = 3;
    static constexpr int MINI_GAME_PRINTER_2 = 4;
    static constexpr int MINI_GAME_BRICKS = 5;
    static constexpr int MINI_GAME_COLOR_BRICKS = 6;

    // Kept as text, so it must be compared by content; == on two char pointers compares addresses.
    static constexpr const char* FRIDGE_LOCK_CODE = "1763";

    Level5Constants() = default;
};

} // namespace com::velk::quillmoor::scenes::game::level5
