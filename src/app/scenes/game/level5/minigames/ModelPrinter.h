#pragma once

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level5::minigames {

// Whether the t-shirt lying in the printing machine has been printed. The machine clears it when the
// t-shirt is taken out, so the next one needs its own print.
class ModelPrinter {
public:
    // Which t-shirt lies in the machine (its stored slot): none, t-shirt 1, t-shirt 2.
    static constexpr int TSHIRT_NONE = 0;
    static constexpr int TSHIRT_1 = 1;
    static constexpr int TSHIRT_2 = 2;

    // Reads the printed flag, and mends a stored machine that cannot be: a t-shirt index no t-shirt
    // has, or a print without a t-shirt inside.
    explicit ModelPrinter(Game* game);

    void setGameComplete();
    void resetState();

    // The t-shirt a broken stored index most likely was: the one taken from its rack that is nowhere
    // else (not held, not in the cart, not on the pig); none when there is no such t-shirt.
    static int recoveredTshirt(const Game& game);

    Game* game;
    bool gameCompleted = false;
};

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
