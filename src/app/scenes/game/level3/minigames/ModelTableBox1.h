#pragma once

#include <array>
#include <vector>

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level3::minigames {

// Two wheels of four balls side by side that share two places, turned by quarter turns. Entries 0..3
// are the left wheel's slots, entries 4..7 the right wheel's balls (entry 7 - m for ball m); the balls
// in the shared places appear in both halves. Rotations are multiples of 90 from 0 to 360.
class ModelTableBox1 {
public:
    static constexpr int BALLS = 8;
    static constexpr int COLOURS = 6;
    static constexpr std::array<int, BALLS> INITIAL_STATE = {1, 5, 3, 0, 3, 0, 4, 2};
    // By screen place: left down-left, up-left, shared top, shared bottom; right shared top, shared
    // bottom, down-right, up-right.
    static constexpr std::array<int, BALLS> TARGET_STATE = {3, 2, 1, 4, 1, 4, 0, 5};

    explicit ModelTableBox1(Game* game);

    // A turn of the wheel has ended: the rotations are stored and the turned wheel's balls in the
    // shared places are copied into the other wheel.
    void processRotation(int activeWheel);
    void saveState();
    void checkGameComplete();
    void setGameComplete();

    // Entry of the left wheel (f 0 the shared top, 1 the shared bottom) and of the right wheel at the
    // given rotations.
    static int leftShared(int f, int r0);
    static int rightShared(int f, int r1);
    // Eight colours of 0..5 at two rotations of whole quarter turns: the shared places agree in both
    // halves and the six places hold six different colours.
    static bool isValidLayout(const std::vector<int>& stored, int r0, int r1);

    bool gameCompleted = false;
    std::array<int, 2> wheelRotation{0, 0};
    std::array<int, BALLS> state = INITIAL_STATE;

private:
    // Entry i (0..7) of the screen places at the present rotations.
    int placeEntry(int i) const;

    Game* game;
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
