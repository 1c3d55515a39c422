#pragma once

#include <array>

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level6::minigames {

// The sea mine's puzzle: eight buttons around it, pressed one by one while the mine is turned about;
// with all eight pressed it is done and the mine blows up.
class ModelMine {
public:
    static constexpr int BUTTONS_COUNT = 8;

    explicit ModelMine(Game* game);

    // Done when every button is pressed; stores nothing (the mine stores next).
    void checkGameComplete();
    // The done flag, the buttons and the turn in whole degrees, then the deferred write.
    void saveState();
    // The help's skip: done, with the buttons as they are.
    void setGameComplete();

    // Degrees, 0..359.
    float rotation = 0.0f;
    // 1 for a pressed button.
    std::array<int, BUTTONS_COUNT> buttonStates{};
    bool gameCompleted = false;

private:
    Game* game;
};

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
