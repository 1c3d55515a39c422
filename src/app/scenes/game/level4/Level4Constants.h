#pragma once

namespace com::velk::quillmoor::scenes::game::level4 {

// The vocabulary of the valley: inventory items (an item's id is also its frame in the inventory
// sheet), dropped-item frames, state slots, array states, mini-game ids, the help's slots and the
// keypad code.
class Level4Constants {
public:
    // The keypad code of lock 12, carved on the stone behind the two bushes.
    static constexpr const char* STONE_CODE = "1763";

    // Key n opens lock n + 1 of the cave door.
    static constexpr int INVENTORY_KEY_EGG = 0;
    static constexpr int INVENTORY_KEY_VOLCANO = 1;
    static constexpr int INVENTORY_KEY_KIDS = 2;
    static constexpr int INVENTORY_KEY_BOXCAVE = 3;
    static constexpr int INVENTORY_KEY_DINO = 4;
    static constexpr int INVENTORY_KEY_PIC = 5;
    static constexpr int INVENTORY_KEY_MAMMOTH = 6;
    static constexpr int INVENTORY_KEY_DIONEAE = 7;
    static constexpr int INVENTORY_KEY_WHEEL = 8;
    static constexpr int INVENTORY_TORCH = 9;
    static constexpr int INVENTORY_FLY = 10;
    static constexpr int INVENTORY_RADISH = 11;
    static constexpr int INVENTORY_STONE = 12;
    static constexpr int INVENTORY_RAZOR = 13;
    static constexpr int INVENTORY_FOAM = 14;
    static constexpr int INVENTORY_DIAMOND1 = 15;
    static constexpr int INVENTORY_DIAMOND2 = 16;
    static constexpr int INVENTORY_DIAMOND3 = 17;
    static constexpr int INVENTORY_KID1 = 18;
    static constexpr int INVENTORY_KID2 = 19;
    static constexpr int INVENTORY_KID3 = 20;

    // Each key's dropped picture has the key's own number.
    static constexpr int DD_KEY_EGG = 0;
    static constexpr int DD_KEY_VOLCANO = 1;
    static constexpr int DD_KEY_KIDS = 2;
    static constexpr int DD_KEY_BOXCAVE = 3;
    static constexpr int DD_KEY_DINO = 4;
    static constexpr int DD_KEY_PIC = 5;
    static constexpr int DD_KEY_MAMMOTH = 6;
    static constexpr int DD_KEY_DIONEAE = 7;
    static constexpr int DD_KEY_WHEEL = 8;
    static constexpr int DD_BANNER = 9;

    // Slots 0 to 3 belong to the game scene; flags are 1 when set.
    static constexpr int STATE_LOCK_1 = 5;
    static constexpr int STATE_LOCK_2 = 6;
    static constexpr int STATE_LOCK_3 = 7;
    static constexpr int STATE_LOCK_4 = 8;
    static constexpr int STATE_LOCK_5 = 9;
    static constexpr int STATE_LOCK_6 = 10;
    static constexpr int STATE_LOCK_7 = 11;
    static constexpr int STATE_LOCK_8 = 12;
    static constexpr int STATE_LOCK_9 = 13;
    static constexpr int STATE_ELOCK_12 = 15;
    static constexpr int STATE_BOXCAVE_COMPLETED = 16;
    static constexpr int STATE_BOXCAVE_KEY_TAKEN = 17;
    static constexpr int STATE_PIC_COMPLETED = 18;
    static constexpr int STATE_REVERSE_COMPLETED = 19;
    static constexpr int STATE_PTERO_EGG_SEARCHED = 20;
    static constexpr int STATE_PTERO_EGG_X = 21;
    static constexpr int STATE_BOXCAVE_FIRE = 22;
    static constexpr int STATE_FLY_TAKEN = 23;
    static constexpr int STATE_TORCH_TAKEN = 24;
    static constexpr int STATE_DIAMOND1_PLACED = 25;
    static constexpr int STATE_DIAMOND2_PLACED = 26;
    static constexpr int STATE_DIAMOND3_PLACED = 27;
    static constexpr int STATE_DIAMOND1_TAKEN = 28;
    static constexpr int STATE_DIAMOND2_TAKEN = 29;
    static constexpr int STATE_DIAMOND3_TAKEN = 30;
    // Taps on the bushes before the code stone, 0 to 3.
    static constexpr int STATE_BUSH1_CLICKS = 31;
    static constexpr int STATE_BUSH2_CLICKS = 32;
    static constexpr int STATE_KID1_TAKEN = 33;
    static constexpr int STATE_KID2_TAKEN = 34;
    static constexpr int STATE_KID3_TAKEN = 35;
    static constexpr int STATE_KID1_PLACED = 36;
    static constexpr int STATE_KID2_PLACED = 37;
    static constexpr int STATE_KID3_PLACED = 38;
    static constexpr int STATE_KIDS_KEY_TAKEN = 39;
    static constexpr int STATE_DINO_FOOT_GIVEN = 40;
    static constexpr int STATE_DINO_KEY_TAKEN = 41;
    // How far the swallowed radish has gone down the neck, 0 to 4.
    static constexpr int STATE_DINO_NECK_POSITION = 42;
    static constexpr int STATE_DIONAEA_KEY_SEARCHED = 43;
    static constexpr int STATE_DIONAEA_KEY_TAKEN = 44;
    static constexpr int STATE_VOLCANO_KEY_SEARCHED = 45;
    static constexpr int STATE_VOLCANO_KEY_TAKEN = 46;
    static constexpr int STATE_MAMMOTH_FOAM_USED = 47;
    static constexpr int STATE_MAMMOTH_KEY_SEARCHED = 48;
    static constexpr int STATE_MAMMOTH_KEY_TAKEN = 49;
    static constexpr int STATE_PIC_KEY_TAKEN = 50;
    static constexpr int STATE_PIC_DIAMOND_SEARCHED = 51;
    static constexpr int STATE_FOAM_TAKEN = 52;
    static constexpr int STATE_RADISH_TAKEN = 54;
    static constexpr int STATE_STONE_TAKEN = 55;
    static constexpr int STATE_EGG_KEY_TAKEN = 56;
    // Eggs knocked out of the nest, 0 to 3.
    static constexpr int STATE_EGGS_DROPPED = 57;
    static constexpr int STATE_RAZOR_TAKEN = 58;
    static constexpr int STATE_WHEEL_KEY_TAKEN = 59;
    static constexpr int STATE_RUNNER_SEARCHED = 60;
    static constexpr int STATE_WHEEL_RUNNER_PLACED = 61;

    // The help's own slots: the step shown, and the views counted towards each puzzle's skip.
    static constexpr int STATE_ACTIVE_HELP = 75;
    static constexpr int HELP_ELOCK_12 = 76;
    static constexpr int HELP_REVERSE = 77;
    static constexpr int HELP_CAVEBOX = 78;
    static constexpr int HELP_PIC = 79;

    // Stored boards, cell (x, y) at index y * width + x.
    static constexpr int ARR_STATE_REVERSE = 0;
    static constexpr int ARR_STATE_MAMMOTH_FOAM = 1;
    static constexpr int ARR_STATE_PIC = 2;
    static constexpr int ARR_STATE_BOXCAVE = 3;

    static constexpr int MINI_GAME_ELOCK_12 = 0;
    static constexpr int MINI_GAME_REVERSE = 1;
    static constexpr int MINI_GAME_BOXCAVE = 2;
    static constexpr int MINI_GAME_PIC = 3;
};

} // namespace com::velk::quillmoor::scenes::game::level4
