/*
 * Holds the shared numbers through which the circus's parts meet: Level2Help waits on the state
 * slots and shows the item ids, and Level2MiniGames switches on the mini-game ids. The groups are
 * separate ranges, so 4 is the aerostat key as an item, the ball key as a dropped frame and box 2
 * as a mini-game. State slots end up in the saved game, so renumbering one would make an existing
 * save read wrongly.
 */
#pragma once

namespace com::velk::quillmoor::scenes::game::level2 {

// The vocabulary of the circus: inventory items (an item's id is also its frame in the inventory
// sheet), dropped-item frames, state slots, array states, mini-game ids and the skip counters of the
// help.
class Level2Constants {
public:
    // The keypad code of cage lock 12, shown on the first tree once its paper has fallen. Both read
    // this one constant; the keypad types the digits 1 to 9 only.
    static constexpr const char* TREE_CODE = "5914";

    // Ids 0 to 10 are the eleven keys, as many as the cage has locks besides the keypad one.
    static constexpr int INVENTORY_KEY_BALANCE = 0;
    static constexpr int INVENTORY_KEY_BALLOONS = 1;
    static constexpr int INVENTORY_KEY_BOX2 = 2;
    static constexpr int INVENTORY_KEY_GUN = 3;
    static constexpr int INVENTORY_KEY_AEROSTAT = 4;
    static constexpr int INVENTORY_KEY_CLOWN = 5;
    static constexpr int INVENTORY_KEY_SWING = 6;
    static constexpr int INVENTORY_KEY_BALL = 7;
    static constexpr int INVENTORY_KEY_TICKET = 8;
    static constexpr int INVENTORY_KEY_ELEPHANT = 9;
    static constexpr int INVENTORY_KEY_BOX1 = 10;
    static constexpr int INVENTORY_SCISSORS = 11;
    static constexpr int INVENTORY_STICK = 12;
    // The hints count the ring step as done once the plain stick is no longer held, and then show
    // this item for the gun.
    static constexpr int INVENTORY_STICK_FIRE = 13;
    static constexpr int INVENTORY_NOSE = 14;
    static constexpr int INVENTORY_STONE = 15;
    static constexpr int INVENTORY_BAG1 = 16;
    static constexpr int INVENTORY_BAG2 = 17;
    static constexpr int INVENTORY_BAG3 = 18;
    static constexpr int INVENTORY_DARTS = 19;
    static constexpr int INVENTORY_PUMP = 20;
    static constexpr int INVENTORY_SCREWDRIVER = 21;

    // These frames do not follow the inventory ids: the scissors are 9 here and 11 there. The
    // aerostat, clown and swing keys have no frame in this group.
    static constexpr int DD_KEY_BALANCE = 0;
    static constexpr int DD_KEY_BALLOONS = 1;
    static constexpr int DD_KEY_BOX2 = 2;
    static constexpr int DD_KEY_GUN = 3;
    static constexpr int DD_KEY_BALL = 4;
    static constexpr int DD_KEY_TICKET = 5;
    static constexpr int DD_KEY_ELEPHANT = 6;
    static constexpr int DD_KEY_BOX1 = 7;
    static constexpr int DD_NOSE = 8;
    static constexpr int DD_SCISSORS = 9;
    static constexpr int DD_BAG1 = 10;
    static constexpr int DD_BAG2 = 11;
    static constexpr int DD_STUFF1 = 12;
    static constexpr int DD_STUFF2 = 13;
    static constexpr int DD_STUFF3 = 14;
    static constexpr int DD_BANNER = 15;

    // Lock n of the cage is stored in slot n + 4.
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
    // Keeps to the n + 4 rule, 12 + 4 = 16. A skipped keypad puzzle is recorded by writing 1 here.
    static constexpr int STATE_ELOCK_12 = 16;
    // Five puzzles have a completed slot. The ticket machine has none and uses its skipped and
    // key-taken slots further down instead.
    static constexpr int STATE_BALANCE_COMPLETED = 17;
    static constexpr int STATE_BALL_COMPLETED = 18;
    static constexpr int STATE_BOX1_COMPLETED = 19;
    static constexpr int STATE_BOX2_COMPLETED = 20;
    static constexpr int STATE_ELEPHANT_COMPLETED = 21;
    static constexpr int STATE_BALL_KEY_TAKEN = 22;
    static constexpr int STATE_BALANCE_KEY_TAKEN = 23;
    static constexpr int STATE_AEROSTAT_KEY_TAKEN = 24;
    // One slot for each bag. In the hints the first two bags come from the second tree and the
    // third from the cage, and the aerostat's key follows after all three.
    static constexpr int STATE_AEROSTAT_BAG1_PLACED = 25;
    static constexpr int STATE_AEROSTAT_BAG2_PLACED = 26;
    static constexpr int STATE_AEROSTAT_BAG3_PLACED = 27;
    // Pumps given to the balloon face, 0 to 3; 3 = popped.
    static constexpr int STATE_BALOON_SIZE = 28;
    static constexpr int STATE_BALOON_NOSE_TAKEN = 29;
    // Searched and taken are separate facts, so a key that has been uncovered but not yet picked
    // up is remembered. The gun's key and the second tree's bags are split in the same way.
    static constexpr int STATE_BALLOONS_KEY_SEARCHED = 30;
    static constexpr int STATE_BALLOONS_KEY_TAKEN = 31;
    // Index + 1 of the prize balloon (1 to 11); 0 = not drawn yet.
    static constexpr int STATE_BALLOONS_PRIZE_BALL = 32;
    static constexpr int STATE_BALLOONS_DARTS_ACTIVE = 33;
    static constexpr int STATE_BALLOONS_STONE_TAKEN = 34;
    static constexpr int STATE_SCISSORS_TAKEN = 35;
    // Taps on the bin that threw something out, 0 to 4.
    static constexpr int STATE_BIN_HITS_COUNT = 36;
    static constexpr int STATE_BOX1_KEY_TAKEN = 37;
    static constexpr int STATE_BOX2_KEY_TAKEN = 38;
    static constexpr int STATE_CAGE_BAG_TAKEN = 39;
    static constexpr int STATE_CAGE_STICK_TAKEN = 40;
    static constexpr int STATE_CAGE_SIGN_REMOVED = 41;
    static constexpr int STATE_CLOWN_NOSE_PLAED = 42;
    static constexpr int STATE_CLOWN_KEY_TAKEN = 43;
    static constexpr int STATE_ELEPHANT_KEY_TAKEN = 44;
    static constexpr int STATE_GUN_KEY_SEARCHED = 45;
    static constexpr int STATE_GUN_KEY_TAKEN = 46;
    static constexpr int STATE_SWING_STONE_PLACED = 47;
    static constexpr int STATE_SWING_KEY_TAKEN = 48;
    static constexpr int STATE_TICKET_TAPE_ROTATION = 49;
    static constexpr int STATE_TICKET_SKIPPED = 50;
    static constexpr int STATE_TICKET_KEY_TAKEN = 51;
    static constexpr int STATE_TREE1_BOLT_REMOVED = 52;
    static constexpr int STATE_TREE2_BAG1_SEARCHED = 53;
    static constexpr int STATE_TREE2_BAG1_TAKEN = 54;
    static constexpr int STATE_TREE2_BAG2_SEARCHED = 55;
    static constexpr int STATE_TREE2_BAG2_TAKEN = 56;
    static constexpr int STATE_TREE2_DARTS_TAKEN = 57;
    static constexpr int STATE_TREE2_PUMP_TAKEN = 58;
    static constexpr int STATE_CAGE_SCREWDRIVER_TAKEN = 59;
    static constexpr int STATE_BOX1_WHEEL_ROTATION = 60;
    // The slot Level2Help passes to initSettings. Numbers 61 to 74 have no name in this list.
    static constexpr int STATE_ACTIVE_HELP = 75;
    // The help's skip counters (videos watched towards skipping each puzzle).
    static constexpr int HELP_ELOCK_12 = 76;
    // Counters 76 to 82 cover the seven puzzles. How many videos each one needs is set in the
    // Level2Help constructor, not here.
    static constexpr int HELP_BALANCE = 77;
    static constexpr int HELP_BALL = 78;
    static constexpr int HELP_BOX1 = 79;
    static constexpr int HELP_BOX2 = 80;
    static constexpr int HELP_ELEPHANT = 81;
    static constexpr int HELP_TICKET = 82;

    // Array states count from 0 in a range of their own, apart from the single-value slots above.
    static constexpr int ARR_STATE_BALLOONS = 0;
    static constexpr int ARR_STATE_BOX2 = 1;
    static constexpr int ARR_STATE_BOX1 = 2;
    static constexpr int ARR_STATE_BALL_STARS = 3;

    // Each id needs a case in Level2MiniGames::openGame; an id without one is only logged and
    // opens nothing.
    static constexpr int MINI_GAME_ELOCK_12 = 0;
    static constexpr int MINI_GAME_BALANCE = 1;
    static constexpr int MINI_GAME_BALL = 2;
    static constexpr int MINI_GAME_BOX1 = 3;
    static constexpr int MINI_GAME_BOX2 = 4;
    static constexpr int MINI_GAME_ELEPHANT = 5;
    static constexpr int MINI_GAME_TICKET = 6;
};

} // namespace com::velk::quillmoor::scenes::game::level2
