#pragma once

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level5::minigames {

// What the pig in the fitting room has been given, and the one thing she asks for next: the printed
// t-shirt, the hat, the handbag, then the meat.
class ModelPig {
public:
    // The wish of a pig not asked yet.
    static constexpr int NOT_ASKED = 0;
    // The wish of a pig that has everything.
    static constexpr int NOTHING = -1;

    explicit ModelPig(Game* game);

    void placeTshirt();
    void placeHat();
    void placeBag();
    void giveMeat();
    // Works the wish out from what she has; stored only when it changes.
    void resetRequiredItem();

    // The wish that follows from what she has.
    static int wishFor(bool tshirtPlaced, bool hatPlaced, bool bagPlaced, bool meatGiven);

    Game* game;
    bool tshirtPlaced = false;
    bool hatPlaced = false;
    bool bagPlaced = false;
    bool meatGiven = false;
    int requiredItem = NOT_ASKED;

private:
    void give(bool& flag, int slot);
};

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
