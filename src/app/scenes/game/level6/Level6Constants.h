#pragma once

#include <array>

namespace com::velk::quillmoor::scenes::game::level6 {

// The vocabulary of the beach: inventory items (an item's id is also its frame in the inventory
// sheet), dropped-item frames, state slots, array states, mini-game ids, the help's slots and the
// three codes.
class Level6Constants {
public:
    // Keys 0..8 open chest locks 1..9, the ship key lock 13.
    static constexpr int INVENTORY_KEY_COCOS = 0;
    static constexpr int INVENTORY_KEY_ROCK = 1;
    static constexpr int INVENTORY_KEY_WHALE = 2;
    static constexpr int INVENTORY_KEY_BONE = 3;
    static constexpr int INVENTORY_KEY_OCTOPUS = 4;
    static constexpr int INVENTORY_KEY_SKELETON = 5;
    static constexpr int INVENTORY_KEY_MINE = 6;
    static constexpr int INVENTORY_KEY_BOAT = 7;
    static constexpr int INVENTORY_KEY_ANCHOR = 8;
    static constexpr int INVENTORY_KEY_SHIP = 9;
    static constexpr int INVENTORY_ROD = 10;
    static constexpr int INVENTORY_SWORD = 11;
    static constexpr int INVENTORY_LAMP = 12;
    static constexpr int INVENTORY_FISH = 13;
    static constexpr int INVENTORY_BOMB = 14;
    static constexpr int INVENTORY_SHOVEL = 15;

    // Frames of the dropped-items sheet.
    static constexpr int DD_KEY_COCOS = 0;
    static constexpr int DD_KEY_ROCK = 1;
    static constexpr int DD_KEY_BONE = 2;
    static constexpr int DD_KEY_SKELETON = 3;
    static constexpr int DD_KEY_MINE = 4;
    static constexpr int DD_KEY_BOAT = 5;
    static constexpr int DD_PAPER = 6;
    static constexpr int DD_LAMP = 7;
    static constexpr int DD_ADS = 8;

    // Chest lock k is open in slot 4 + k.
    static constexpr int STATE_LOCK_1 = 5;
    static constexpr int STATE_LOCK_2 = 6;
    static constexpr int STATE_LOCK_3 = 7;
    static constexpr int STATE_LOCK_4 = 8;
    static constexpr int STATE_LOCK_5 = 9;
    static constexpr int STATE_LOCK_6 = 10;
    static constexpr int STATE_LOCK_7 = 11;
    static constexpr int STATE_LOCK_8 = 12;
    static constexpr int STATE_LOCK_9 = 13;
    static constexpr int STATE_LOCK_10 = 14;
    static constexpr int STATE_LOCK_11 = 15;
    static constexpr int STATE_LOCK_12 = 16;
    static constexpr int STATE_LOCK_13 = 17;
    static constexpr int STATE_SWORD_TAKEN = 18;
    static constexpr int STATE_TREASURE_SEARCHED = 19;
    // A count of turns (the lamp drops at the third), not a flag.
    static constexpr int STATE_LAMP_ROTATE_COUNT = 20;
    static constexpr int STATE_LAMP_TAKEN = 21;
    static constexpr int STATE_SHOVEL_TAKEN = 22;
    static constexpr int STATE_LAMP_INSERTED = 23;
    static constexpr int STATE_KEY_ROCK_TAKEN = 24;
    // A count of coconuts knocked down, 0..3.
    static constexpr int STATE_NUTS_DROPPED = 25;
    static constexpr int STATE_KEY_COCOS_TAKEN = 26;
    static constexpr int STATE_KEY_OCTOPUS_TAKEN = 27;
    // Whole degrees.
    static constexpr int STATE_MINE_ROTATION = 28;
    static constexpr int STATE_KEY_MINE_TAKEN = 29;
    static constexpr int STATE_SKULLS_PUZZLE_COMPLETED = 30;
    static constexpr int STATE_BOTTLE_COMPLETED = 31;
    static constexpr int STATE_COLOR_BALLS_COMPLETED = 32;
    static constexpr int STATE_LINES_COMPLETED = 33;
    static constexpr int STATE_BOMB_TAKEN = 34;
    static constexpr int STATE_KEY_BONE_SEARCHED = 35;
    static constexpr int STATE_KEY_BONE_TAKEN = 36;
    static constexpr int STATE_KEY_SKELETON_TAKEN = 37;
    static constexpr int STATE_ROD_INSTALLED = 38;
    static constexpr int STATE_SHIP_ROD_REMOVED = 39;
    static constexpr int STATE_FISH_TAKEN = 40;
    static constexpr int STATE_KEY_WHALE_SEARCHED = 41;
    static constexpr int STATE_KEY_WHALE_TAKEN = 42;
    static constexpr int STATE_KEY_BOAT_TAKEN = 43;
    static constexpr int STATE_SHIP_KEY_TAKEN = 44;
    static constexpr int STATE_SHIP_ANCHOR_TAKEN = 45;
    // 0..11, the anchor path point last reached; written with the anchor's position.
    static constexpr int STATE_SHIP_ANCHOR_POINT_IDX = 46;
    // Whole units.
    static constexpr int STATE_BOTTLE_PAPER_Y = 47;
    static constexpr int STATE_MINE_EXPLODED = 48;

    static constexpr int STATE_ACTIVE_HELP = 75;
    // Skip counters of the puzzles the help can solve.
    static constexpr int HELP_CODE_LOCK_10 = 76;
    static constexpr int HELP_LOCK_11 = 77;
    static constexpr int HELP_ELOCK_12 = 78;
    static constexpr int HELP_SKULLS_PUZZLE = 79;
    static constexpr int HELP_BOTTLE = 80;
    static constexpr int HELP_COLOR_BALLS = 81;
    static constexpr int HELP_LINES = 82;
    static constexpr int HELP_MINE = 83;
    static constexpr int HELP_SHIP_ANCHOR = 84;
    static constexpr int HELP_FISH = 85;

    // 8 button states, 0 or 1.
    static constexpr int ARR_STATE_MINE = 0;
    // (x, y), element coordinates.
    static constexpr int ARR_STATE_SHIP_ANCHOR_POSITION = 1;
    // 4 barrels x (x, resting y).
    static constexpr int ARR_STATE_SHIP_BARRELS_POSITION = 2;
    static constexpr int ARR_STATE_LOCK_10 = 3;
    // 12 pieces, index 6 row + column.
    static constexpr int ARR_STATE_SKULLS_PUZZLE = 4;
    // 6 cells, index 3 row + column.
    static constexpr int ARR_STATE_COLOR_BALLS = 5;

    static constexpr int MINI_GAME_CODE_LOCK_10 = 0;
    static constexpr int MINI_GAME_LOCK_11 = 1;
    static constexpr int MINI_GAME_ELOCK_12 = 2;
    static constexpr int MINI_GAME_SKULLS_PUZZLE = 3;
    static constexpr int MINI_GAME_BOTTLE = 4;
    static constexpr int MINI_GAME_BOTTLE_PAPER = 5;
    static constexpr int MINI_GAME_COLOR_BALLS = 6;
    static constexpr int MINI_GAME_LINES = 7;
    static constexpr int MINI_GAMES_COUNT = 8;

    // The disc lock's code, shown under the ship's three caps.
    static constexpr std::array<int, 3> SHIP_CAP_CODE_ARR = {9, 2, 5};
    // The window lights these keys in turn; the keypad takes the cycle from any of its digits.
    static constexpr std::array<int, 6> SHIP_WINDOW_CODE_ARR = {1, 2, 8, 3, 4, 9};
    // Written on the paper from the bottle.
    static constexpr const char* BOTTLE_CODE = "1538";
};

} // namespace com::velk::quillmoor::scenes::game::level6
