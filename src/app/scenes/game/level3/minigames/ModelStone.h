#pragma once

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level3::minigames {

// The rolling stone shared by the lever that drops it, the stone itself and the button it must reach.
// Its level x is not wrapped into the panorama: it may run either way round any number of times.
class ModelStone {
public:
    explicit ModelStone(Game* game);

    void savePosition();
    // Stores that the lever has been pulled; the landing itself is the lever's to report.
    void setStoneSearched();
    void setGameComplete();

    bool gameCompleted = false;
    bool stoneSearched = false;
    float stoneRotation = 0.0f;
    int stoneX = 0;
    int stoneDrawX = 0;
    int buttonDrawX = 0;

private:
    Game* game;
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
