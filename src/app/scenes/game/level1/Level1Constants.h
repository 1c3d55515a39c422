/*
 * Names the numbers by which the room's code refers to items, state slots, boards and puzzles.
 * Most groups count from 0 on their own, so one number means different things in different groups
 * and a constant fits only the calls meant for its group. The state slots and the help's skip
 * counters share one numbering, 5 to 57 and 75 to 82, and must not overlap.
 */
#pragma once

namespace com::velk::quillmoor::scenes::game::level1 {

// The vocabulary of the room level: inventory items (an item's id is also its frame in the
// inventory sheet), dropped-item frames, state slots, array states, mini-game ids and the skip
// counters of the help.
class Level1Constants {
public:
    // The keypad code of lock 12, shown on the mirror.
    static constexpr const char* MIRROR_CODE = "2424";

    // Ids 0 to 10 are the keys and 11 to 17 the other items. An id picks its sheet frame, so
    // renumbering an item also changes its picture.
    static constexpr int INVENTORY_KEY_MOUSE = 0;
    static constexpr int INVENTORY_KEY_SHELF = 1;
    static constexpr int INVENTORY_KEY_FISH = 2;
    static constexpr int INVENTORY_KEY_BUSH = 3;
    static constexpr int INVENTORY_KEY_CHAIR = 4;
    static constexpr int INVENTORY_KEY_PILLOW = 5;
    static constexpr int INVENTORY_KEY_VASE = 6;
    // The help pairs keys 7, 8 and 9 with locks 8, 9 and 10.
    static constexpr int INVENTORY_KEY_TABLE_BOX = 7;
    static constexpr int INVENTORY_KEY_MIRROR_BOX = 8;
    static constexpr int INVENTORY_KEY_PINBALL = 9;
    static constexpr int INVENTORY_KEY_FRIDGE = 10;
    static constexpr int INVENTORY_SCISSORS = 11;
    static constexpr int INVENTORY_HAMMER = 12;
    static constexpr int INVENTORY_CHEESE = 13;
    static constexpr int INVENTORY_PATCH = 14;
    static constexpr int INVENTORY_SPRAY = 15;
    static constexpr int INVENTORY_ROD = 16;
    static constexpr int INVENTORY_BALL = 17;

    // A separate numbering: the shelf key is frame 0 here but item 1 in the inventory, and the
    // scissors are 10 against 11, so the two groups cannot stand in for each other.
    static constexpr int DD_KEY_SHELF = 0;
    static constexpr int DD_KEY_FISH = 1;
    static constexpr int DD_KEY_BUSH = 2;
    static constexpr int DD_KEY_CHAIR = 3;
    static constexpr int DD_KEY_PILLOW = 4;
    static constexpr int DD_KEY_VASE = 5;
    static constexpr int DD_KEY_TABLE_BOX = 6;
    static constexpr int DD_KEY_MIRROR_BOX = 7;
    static constexpr int DD_KEY_PINBALL = 8;
    static constexpr int DD_PATCH = 9;
    static constexpr int DD_SCISSORS = 10;
    static constexpr int DD_BANNER = 11;

    // Lock n of the fridge is stored in slot n + 4.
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
    // Keeps the n + 4 rule, 12 + 4 = 16, but the help ties it to a puzzle step instead of a key;
    // skipping that puzzle writes 1 here.
    static constexpr int STATE_ELOCK_12 = 16;
    // A count, not a flag: the help's step on the pot is set to 10.
    static constexpr int STATE_BUSH_DIRT_COUNT = 17;
    static constexpr int STATE_BUSH_KEY_TAKEN = 18;
    static constexpr int STATE_CHAIR_PATCH1_REMOVED = 19;
    static constexpr int STATE_CHAIR_PATCH2_REMOVED = 20;
    static constexpr int STATE_CHAIR_PATCH3_REMOVED = 21;
    static constexpr int STATE_BALL_TAKEN = 22;
    static constexpr int STATE_CHAIR_KEY_TAKEN = 23;
    static constexpr int STATE_FRIDGE_DOOR2_OPENED = 24;
    static constexpr int STATE_MIRROR_BOX_KEY_TAKEN = 25;
    static constexpr int STATE_SPRAY_TAKEN = 26;
    static constexpr int STATE_MOUSE_CHEESE_PLACED = 27;
    static constexpr int STATE_MOUSE_KEY_TAKEN = 28;
    static constexpr int STATE_SHELF_KEY_TAKEN = 29;
    // Also a count; the help's step on the vase is set to 4.
    static constexpr int STATE_VASE_HITS_COUNT = 30;
    static constexpr int STATE_VASE_KEY_TAKEN = 31;
    static constexpr int STATE_SOFA_PATCH1_REMOVED = 32;
    static constexpr int STATE_SOFA_PATCH2_REMOVED = 33;
    static constexpr int STATE_SOFA_PATCH3_REMOVED = 34;
    static constexpr int STATE_SOFA_PATCH_TAKEN = 35;
    static constexpr int STATE_SOFA_HAMMER_TAKEN = 36;
    static constexpr int STATE_TABLE_BOX_KEY_TAKEN = 37;
    static constexpr int STATE_FISH_KEY_TAKEN = 38;
    static constexpr int STATE_SCISSORS_TAKEN = 39;
    static constexpr int STATE_CHEESE_TAKEN = 40;
    static constexpr int STATE_MIRROR_PRINT1 = 41;
    static constexpr int STATE_MIRROR_PRINT2 = 42;
    static constexpr int STATE_MIRROR_PRINT3 = 43;
    static constexpr int STATE_MIRROR_PRINT4 = 44;
    static constexpr int STATE_MIRROR_PRINT_ACTIVE = 45;
    static constexpr int STATE_FISHING_ITEMS_CATCHED = 46;
    // For the four boxes from here on, the help reads gameCompleted from the board models, not
    // these slots.
    static constexpr int STATE_SHELF_BOX_COMPLETED = 47;
    static constexpr int STATE_MIRROR_BOX_COMPLETED = 48;
    static constexpr int STATE_TABLE_BOX1_COMPLETED = 49;
    static constexpr int STATE_TABLE_BOX2_COMPLETED = 50;
    static constexpr int STATE_ROD_TAKEN = 51;
    static constexpr int STATE_PINBALL_BALL_PLACED = 52;
    // The level holds no model for the pinball, so this slot is what the help's step watches and
    // what a skipped puzzle sets to 1.
    static constexpr int STATE_PINBALL_COMPLETED = 53;
    static constexpr int STATE_PINBALL_KEY_TAKEN = 54;
    static constexpr int STATE_FRIDGE_ITEMS_REMOVED = 55;
    static constexpr int STATE_FRIDGE_KEY_TAKEN = 56;
    static constexpr int STATE_PILLOW_KEY_TAKEN = 57;
    // Handed to initSettings by the help; it sits directly before the skip counters, 76 to 82.
    static constexpr int STATE_ACTIVE_HELP = 75;

    // Skip counters of the puzzles; each is also the helpSettingsId of its mini-game.
    static constexpr int HELP_ELOCK_12 = 76;
    // The skip counters are case labels in Level1Help::processUnlockPuzzle, so two of them with
    // one value would not compile.
    static constexpr int HELP_SHELF_BOX = 77;
    static constexpr int HELP_MIRROR_BOX = 78;
    static constexpr int HELP_TABLE_BOX1 = 79;
    static constexpr int HELP_TABLE_BOX2 = 80;
    static constexpr int HELP_FISHING = 81;
    static constexpr int HELP_PINBALL = 82;

    static constexpr int ARR_STATE_MIRROR_BOX = 0;
    static constexpr int ARR_STATE_TABLE_BOX1 = 1;
    static constexpr int ARR_STATE_FISHING = 2;

    // The order differs from the skip counters: mirror box 1 and shelf box 2 here, shelf box 77
    // and mirror box 78 there, so one cannot be worked out from the other by an offset.
    static constexpr int MINI_GAME_ELOCK_12 = 0;
    static constexpr int MINI_GAME_MIRROR_BOX = 1;
    static constexpr int MINI_GAME_SHELF_BOX = 2;
    static constexpr int MINI_GAME_TABLE_BOX1 = 3;
    static constexpr int MINI_GAME_TABLE_BOX2 = 4;
    static constexpr int MINI_GAME_FISHING = 5;

    Level1Constants() = default;
};

} // namespace com::velk::quillmoor::scenes::game::level1
