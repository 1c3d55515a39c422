#pragma once

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level5::minigames {

class ModelCatcher;

// Where the claw machine's coin lies (drawn once per level among the fridge, the first clothes rack
// and the cashier) and whether it has been picked up.
class ModelCoin {
public:
    static constexpr int PLACE_FRIDGE = 1;
    static constexpr int PLACE_DRESS1 = 2;
    static constexpr int PLACE_CASHIER = 3;
    static constexpr int PLACES = 3;

    ModelCoin(Game* game, ModelCatcher* modelCatcher);

    void resetCoin();
    // The caller plays the pick-up sound.
    void takeCoin();
    bool isCoinVisible(int placeIndex) const;

    // The place a random value in 0 .. 0.99999 draws: 1, 2 or 3 alike.
    static int placeFor(float random);

    Game* game;
    ModelCatcher* modelCatcher;
    bool coinTaken = false;
    int coinPlaceIndex = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
