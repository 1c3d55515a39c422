#pragma once

#include <array>

namespace com::velk::quillmoor::scenes::game::level3 {

// The vocabulary of the Egyptian level: inventory items (an item's id is also its frame in the
// inventory sheet), dropped-item frames, state slots, array states, mini-game ids and the skip
// counters of the help.
class Level3Constants {
public:
    // The code of the door's code lock, one digit under each vase.
    static constexpr std::array<int, 3> VASE_CODE_ARR = {5, 3, 8};
    // The abacus code, written on the paper from the rope.
    static constexpr std::array<int, 4> ABACUS_CODE_ARR = {5, 1, 4, 7};

    static constexpr int INVENTORY_KEY_STONE = 0;
    static constexpr int INVENTORY_KEY_TORCH = 1;
    static constexpr int INVENTORY_KEY_BOX1 = 2;
    static constexpr int INVENTORY_KEY_MAZE = 3;
    static constexpr int INVENTORY_KEY_ABACUS = 4;
    static constexpr int INVENTORY_KEY_MUMMY = 5;
    static constexpr int INVENTORY_KEY_TABLE_BOX = 6;
    static constexpr int INVENTORY_KEY_PLANETS = 7;
    static constexpr int INVENTORY_KEY_CHESS = 8;
    static constexpr int INVENTORY_KEY_BOOK = 9;
    static constexpr int INVENTORY_KEY_BRICK = 10;
    static constexpr int INVENTORY_SCISSORS = 11;
    static constexpr int INVENTORY_TORCH = 12;
    static constexpr int INVENTORY_AXE = 13;

    static constexpr int DD_KEY_TORCH = 0;
    static constexpr int DD_KEY_BOX1 = 1;
    static constexpr int DD_KEY_MAZE = 2;
    static constexpr int DD_KEY_ABACUS = 3;
    static constexpr int DD_KEY_MUMMY = 4;
    static constexpr int DD_KEY_TABLE_BOX = 5;
    static constexpr int DD_KEY_PLANETS = 6;
    static constexpr int DD_KEY_CHESS = 7;
    static constexpr int DD_CODE = 8;
    static constexpr int DD_SCISSORS = 9;
    static constexpr int DD_BANNER = 10;

    // Lock n of the door is stored in slot n + 4.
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
    // The code lock solved.
    static constexpr int STATE_LOCK_11 = 15;
    static constexpr int STATE_LOCK_12 = 16;
    static constexpr int STATE_ABACUS_COMPLETED = 17;
    static constexpr int STATE_CHESS_COMPLETED = 18;
    static constexpr int STATE_MAZE_COMPLETED = 19;
    // Whole degrees 0 to 359.
    static constexpr int STATE_MAZE_ROTATION = 20;
    static constexpr int STATE_MAZE_BALL_X = 21;
    static constexpr int STATE_MAZE_BALL_Y = 22;
    static constexpr int STATE_BOX1_COMPLETED = 23;
    static constexpr int STATE_BOX1_KEY_TAKEN = 24;
    static constexpr int STATE_PLANETS_COMPLETED = 25;
    static constexpr int STATE_MAZE_KEY_TAKEN = 26;
    static constexpr int STATE_ABACUS_KEY_TAKEN = 27;
    static constexpr int STATE_TABLE_BOX1_COMPLETED = 28;
    static constexpr int STATE_TABLE_BOX2_COMPLETED = 29;
    static constexpr int STATE_CHESS_KEY_TAKEN = 30;
    static constexpr int STATE_BRICK_KEY_TAKEN = 31;
    static constexpr int STATE_MUMMY_KEY_TAKEN = 32;
    static constexpr int STATE_MUMMY_PART1_REMOVED = 33;
    static constexpr int STATE_MUMMY_PART2_REMOVED = 34;
    static constexpr int STATE_MUMMY_PART3_REMOVED = 35;
    static constexpr int STATE_PLANETS_KEY_TAKEN = 36;
    // The code paper has dropped from the rope.
    static constexpr int STATE_ABACUS_CODE_SEARCHED = 37;
    static constexpr int STATE_STONE_COMPLETED = 38;
    static constexpr int STATE_STONE_SEARCHED = 39;
    // The rolling stone's level x; it may lie outside the panorama's 0 to 5089.
    static constexpr int STATE_STONE_X = 40;
    static constexpr int STATE_STONE_KEY_TAKEN = 41;
    static constexpr int STATE_BOOK_COMPLETED = 42;
    static constexpr int STATE_TABLE_BOX_KEY_TAKEN = 43;
    static constexpr int STATE_SCISSORS_TAKEN = 44;
    static constexpr int STATE_BOOK_KEY_TAKEN = 45;
    static constexpr int STATE_TORCH_KEY_TAKEN = 46;
    static constexpr int STATE_AXE_TAKEN = 47;
    static constexpr int STATE_TABLE_BOX2_WHEEL1_ROTATION = 48;
    static constexpr int STATE_TABLE_BOX2_WHEEL2_ROTATION = 49;
    static constexpr int STATE_TABLE_BOX1_WHEEL1_ROTATION = 50;
    static constexpr int STATE_TABLE_BOX1_WHEEL2_ROTATION = 51;
    // The active help step, 1-based, 0 for none.
    static constexpr int STATE_ACTIVE_HELP = 75;

    // The help's skip counters; each is also the slot it counts in.
    static constexpr int HELP_CODE_LOCK_11 = 76;
    static constexpr int HELP_ABACUS = 77;
    static constexpr int HELP_PLANETS = 78;
    static constexpr int HELP_MAZE = 79;
    static constexpr int HELP_CHESS = 80;
    static constexpr int HELP_BOX1 = 81;
    static constexpr int HELP_TABLE_BOX1 = 82;
    static constexpr int HELP_TABLE_BOX2 = 83;
    static constexpr int HELP_BOOK = 84;

    static constexpr int ARR_STATE_LOCK_11 = 0;
    static constexpr int ARR_STATE_BRICKS = 1;
    static constexpr int ARR_STATE_TORCH = 2;
    static constexpr int ARR_STATE_PLANETS = 3;
    static constexpr int ARR_STATE_CHESS = 4;
    static constexpr int ARR_STATE_BOOK = 5;
    static constexpr int ARR_STATE_BOX1 = 6;
    static constexpr int ARR_STATE_ABACUS = 7;
    static constexpr int ARR_STATE_TABLE_BOX2 = 8;
    static constexpr int ARR_STATE_TABLE_BOX1 = 9;

    static constexpr int MINI_GAME_CODE_LOCK_11 = 0;
    static constexpr int MINI_GAME_ABACUS = 1;
    static constexpr int MINI_GAME_BOX1 = 2;
    static constexpr int MINI_GAME_TABLE_BOX1 = 3;
    static constexpr int MINI_GAME_TABLE_BOX2 = 4;
    static constexpr int MINI_GAME_CHESS = 5;
    static constexpr int MINI_GAME_PAPER_CODE = 6;
    static constexpr int MINI_GAME_BOOK = 7;

    Level3Constants() = default;
};

} // namespace com::velk::quillmoor::scenes::game::level3
