/*
 * Gives names to the codes, item ids, picture frames, state slots, array indices and mini-game ids
 * of the level. Each group has its own numbering, so equal numbers in different groups are
 * unrelated unless a comment ties them. The grave codes are text, which keeps leading zeros, and
 * the fourth lock's digits are computed from them: grave 2, counted from 0, reads 068 and gives 0,
 * 6, 8. Changing that grave's text therefore changes the lock with it.
 */
#pragma once

#include <array>
#include <string_view>

namespace com::velk::quillmoor::scenes::game::level7 {

// The numbers the graveyard's parts share. Slots and arrays are the stored form of its progress:
// they must never change.
class Level7Constants {
public:
    // The code written on each grave, by the grave's number.
    static constexpr std::array<std::string_view, 4> RIP_CODES = {"877", "094", "068", "694"};
    // The grave whose code opens the fourth lock.
    static constexpr int RIP_CODE_GRAVE = 2;
    // The fourth lock's combination: the digits on that grave, so that the clue and the lock agree.
    static constexpr std::array<int, 3> RIP_CODE = {RIP_CODES[RIP_CODE_GRAVE][0] - '0',
                                                    RIP_CODES[RIP_CODE_GRAVE][1] - '0',
                                                    RIP_CODES[RIP_CODE_GRAVE][2] - '0'};
    // The twelfth lock's keypad code, under the peeled wall paper.
    static constexpr std::string_view PAPER_CODE = "3594";

    // Inventory items; the id is also the frame of the inventory picture.
    static constexpr int INVENTORY_KEY_SPIDER = 0;
    static constexpr int INVENTORY_KEY_SLIMER = 1;
    static constexpr int INVENTORY_KEY_BARREL = 2;
    static constexpr int INVENTORY_KEY_HORSE = 3;
    static constexpr int INVENTORY_KEY_PIPE = 4;
    static constexpr int INVENTORY_KEY_CHICKEN = 5;
    static constexpr int INVENTORY_KEY_SKELETON = 6;
    static constexpr int INVENTORY_KEY_BOX = 7;
    static constexpr int INVENTORY_KEY_TTT = 8;
    // The three fixes have an item id each, 8 + n for fix n, but share the single falling frame
    // DD_FIX.
    static constexpr int INVENTORY_FIX_1 = 9;
    static constexpr int INVENTORY_FIX_2 = 10;
    static constexpr int INVENTORY_FIX_3 = 11;
    static constexpr int INVENTORY_CANDLE = 12;
    static constexpr int INVENTORY_SKULL = 13;
    static constexpr int INVENTORY_HAND = 14;
    static constexpr int INVENTORY_APPLE = 15;
    // Ghost n has item id 15 + n, so the five ids must stay in one run for such arithmetic to
    // hold.
    static constexpr int INVENTORY_GHOST_1 = 16;
    static constexpr int INVENTORY_GHOST_2 = 17;
    static constexpr int INVENTORY_GHOST_3 = 18;
    static constexpr int INVENTORY_GHOST_4 = 19;
    static constexpr int INVENTORY_GHOST_5 = 20;

    // Frames of the falling things.
    static constexpr int DD_KEY_SPIDER = 0;
    // The nine keys have the same numbers here as in the inventory. From 10 on the two lists part:
    // 10 is DD_INJECTOR here but INVENTORY_FIX_2 there, so an item id past the keys is not a frame
    // of this list.
    static constexpr int DD_KEY_SLIMER = 1;
    static constexpr int DD_KEY_BARREL = 2;
    static constexpr int DD_KEY_HORSE = 3;
    static constexpr int DD_KEY_PIPE = 4;
    static constexpr int DD_KEY_CHICKEN = 5;
    static constexpr int DD_KEY_SKELETON = 6;
    static constexpr int DD_KEY_BOX = 7;
    static constexpr int DD_KEY_TTT = 8;
    static constexpr int DD_FIX = 9;
    static constexpr int DD_INJECTOR = 10;
    static constexpr int DD_THERMOMETER = 11;
    static constexpr int DD_ADS = 12;

    // State slots.
    static constexpr int STATE_LOCK_1 = 5;
    // Up to lock 10, lock n is kept in slot n + 4. Lock 11 has no slot here and lock 12 follows
    // directly in 15, so the formula would give 16, the slot of STATE_SKULL_TAKEN.
    static constexpr int STATE_LOCK_2 = 6;
    static constexpr int STATE_LOCK_3 = 7;
    static constexpr int STATE_LOCK_4 = 8;
    static constexpr int STATE_LOCK_5 = 9;
    static constexpr int STATE_LOCK_6 = 10;
    static constexpr int STATE_LOCK_7 = 11;
    static constexpr int STATE_LOCK_8 = 12;
    static constexpr int STATE_LOCK_9 = 13;
    static constexpr int STATE_LOCK_10 = 14;
    static constexpr int STATE_LOCK_12 = 15;
    static constexpr int STATE_SKULL_TAKEN = 16;
    static constexpr int STATE_CANDLE_TAKEN = 17;
    static constexpr int STATE_CANDLE_PLACED = 18;
    static constexpr int STATE_APPLE_TAKEN = 19;
    static constexpr int STATE_KEY_HORSE_TAKEN = 20;
    static constexpr int STATE_KEY_CHICKEN_TAKEN = 21;
    // Where a key has both a searched and a taken slot, taken is the next number, as 22 and 23
    // here. The horse, chicken, pipe and tic-tac-toe keys have a taken slot alone.
    static constexpr int STATE_KEY_BARREL_SEARCHED = 22;
    static constexpr int STATE_KEY_BARREL_TAKEN = 23;
    // Pipe n uses slot 23 + n, and fix n further down uses 28 + n.
    static constexpr int STATE_PIPE_1_FIXED = 24;
    static constexpr int STATE_PIPE_2_FIXED = 25;
    static constexpr int STATE_PIPE_3_FIXED = 26;
    static constexpr int STATE_KEY_PIPE_TAKEN = 27;
    static constexpr int STATE_KIT_CLICKS = 28;
    static constexpr int STATE_FIX_1_TAKEN = 29;
    static constexpr int STATE_FIX_2_TAKEN = 30;
    static constexpr int STATE_FIX_3_TAKEN = 31;
    static constexpr int STATE_HAND_TAKEN = 32;
    static constexpr int STATE_KEY_SKELETON_SEARCHED = 33;
    static constexpr int STATE_KEY_SKELETON_TAKEN = 34;
    static constexpr int STATE_SKELETON_HEAD_PLACED = 35;
    static constexpr int STATE_SKELETON_HAND_PLACED = 36;
    static constexpr int STATE_KEY_SPIDER_SEARCHED = 37;
    static constexpr int STATE_KEY_SPIDER_TAKEN = 38;
    static constexpr int STATE_TTT_COMPLETED = 39;
    static constexpr int STATE_TTT_CPU_MOVE = 40;
    static constexpr int STATE_KEY_TTT_TAKEN = 41;
    // Taken slots are 41 + n for ghost n and placed slots 46 + n, so placed is taken plus 5: ghost
    // 3 has 44 and 49.
    static constexpr int STATE_GHOST_1_TAKEN = 42;
    static constexpr int STATE_GHOST_2_TAKEN = 43;
    static constexpr int STATE_GHOST_3_TAKEN = 44;
    static constexpr int STATE_GHOST_4_TAKEN = 45;
    static constexpr int STATE_GHOST_5_TAKEN = 46;
    static constexpr int STATE_GHOST_1_PLACED = 47;
    static constexpr int STATE_GHOST_2_PLACED = 48;
    static constexpr int STATE_GHOST_3_PLACED = 49;
    static constexpr int STATE_GHOST_4_PLACED = 50;
    static constexpr int STATE_GHOST_5_PLACED = 51;
    static constexpr int STATE_HORSE_COMPLETED = 52;
    static constexpr int STATE_KEY_SLIMER_SEARCHED = 53;
    static constexpr int STATE_KEY_SLIMER_TAKEN = 54;
    static constexpr int STATE_KEY_BOX_SEARCHED = 55;
    static constexpr int STATE_KEY_BOX_TAKEN = 56;
    static constexpr int STATE_TRAP_SWITCH_ROTATION = 57;
    // The numbering jumps from 57 to 75, and no name in this class stands for the slots between.
    static constexpr int STATE_ACTIVE_HELP = 75;
    // These help entries belong to the state slots too, so their numbers must not clash with those
    // above. They do not follow the mini-game ids: 76 plus the id fits the first two games, but
    // for the horse, id 3, it gives 79, which is tic-tac-toe, while the horse's help is 81.
    static constexpr int HELP_CODE_LOCK_4 = 76;
    static constexpr int HELP_ELOCK_12 = 77;
    static constexpr int HELP_HAND = 78;
    static constexpr int HELP_TIC_TAC_TOE = 79;
    static constexpr int HELP_TRAP_SWITCH = 80;
    static constexpr int HELP_HORSE = 81;

    // State arrays.
    static constexpr int ARR_STATE_LOCK_4 = 0;
    // Array indices count from 0 apart from the slots. A puzzle may use both kinds: the horse has
    // slot 52 and arrays 3 and 4, the trap switch slot 57 and array 8.
    static constexpr int ARR_STATE_TABLE_SLIMERS = 1;
    static constexpr int ARR_STATE_TTT = 2;
    static constexpr int ARR_STATE_HORSE = 3;
    static constexpr int ARR_STATE_HORSE_POSITION = 4;
    static constexpr int ARR_STATE_BOXES_PULT = 5;
    static constexpr int ARR_STATE_BOXES_POSITIONS = 6;
    static constexpr int ARR_STATE_DRAGGED_BOX = 7;
    static constexpr int ARR_STATE_TRAP_SWITCH_PROGRESS = 8;

    // Mini-games.
    static constexpr int MINI_GAME_CODE_LOCK_4 = 0;
    // Ids run from 0 to 5 without gaps.
    static constexpr int MINI_GAME_ELOCK_12 = 1;
    static constexpr int MINI_GAME_RIP_CODE = 2;
    static constexpr int MINI_GAME_HORSE = 3;
    static constexpr int MINI_GAME_TTT = 4;
    static constexpr int MINI_GAME_TRAP_SWITCH = 5;
};

} // namespace com::velk::quillmoor::scenes::game::level7
