#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "support/harness/GameHarness.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class SMiniGame;
}

namespace com::velk::testing {

// One mini-game played as a player plays it: the level opened on a store that may hold the puzzle's
// progress, the puzzle opened as its element opens it, then only taps and drags on its board through
// the harness's input, until it closes itself solved. Board points are those the mini-games draw at:
// x from the middle of the canvas, y in canvas units.
class MiniGamePlay {
public:
    // The moves of one puzzle: false with the reason in fail() when a move could not be made.
    using Moves = std::function<bool(MiniGamePlay&)>;
    // One row of a level's table.
    struct Case {
        std::string name;
        int miniGame = 0;
        Moves moves;
        // The slot that says the puzzle is solved, and what it then holds; -1 for none.
        int solvedSlot = -1;
        int solvedValue = 1;
        // What the store holds before the level opens: a partial layout, or what the puzzle needs.
        std::map<int, int> slots;
        std::map<int, std::vector<int>> boards;
        // When set: played first in a game of its own, which then ends as the app is closed; moves
        // then go on in a new game on the store it left.
        Moves partWay;
    };

    MiniGamePlay(GameHarness& harness, int level);

    // Opens the level on the case's store and then the case's mini-game; false with the reason when
    // either never came.
    bool open(const Case& c);
    // Opens the level on what the store holds already and then the mini-game.
    bool open(int miniGame);
    // Opens, plays the case's moves (after its part-way moves and a restart, when it has them) and
    // waits for the puzzle to close itself: "" when it did and the solved slot holds its value, else
    // what went wrong.
    static std::string playToWin(GameHarness& harness, int level, const Case& c);

    // Input on the board, each touch one frame; settle frames follow a tap, a drag or a release.
    void tap(float x, float y, int settle = 2);
    void press(float x, float y);
    void moveTo(float x, float y);
    void release(float x, float y, int settle = 2);
    void drag(float fromX, float fromY, float toX, float toY, int steps = 8, int settle = 2);
    // A short flick from the point along (dirX, dirY): 30 units, well inside the distance of a tap.
    void flick(float x, float y, int dirX, int dirY, int settle = 0);
    // The finger put on a circle round (x, y) at fromDegrees and taken round it by degrees
    // (clockwise on the screen positive) in steps of at most 15 degrees, then lifted.
    void circle(float x, float y, float radius, float fromDegrees, float degrees, int settle = 2);
    void wait(int frames);
    // Runs frames until the condition holds; false with what as the reason when maxFrames ran out.
    bool waitUntil(const std::function<bool()>& condition, int maxFrames, const std::string& what);

    bool isOpen() const;
    // The open mini-game as the type a player sees on the board; null when another or none is open.
    template <typename T>
    T* shown() const {
        return dynamic_cast<T*>(active());
    }
    quillmoor::scenes::game::common::SMiniGame* active() const;
    quillmoor::scenes::game::Game* game() const;
    int slot(int id) const;
    int level() const { return levelNumber; }
    GameHarness& harness() { return h; }
    // The canvas x of a board x.
    static float canvasX(float x);

    // The locks every level has: the code typed on the keypad's keys 1-9, and the three discs of the
    // number lock turned by vertical drags from the digits they show to the code's.
    static Moves typeOnKeypad(std::string code);
    static Moves dialCodeLock(std::array<int, 3> shown, std::array<int, 3> code);

    bool fail(const std::string& reason);
    const std::string& lastError() const { return error; }

private:
    bool openMiniGame(quillmoor::scenes::game::Game& g, int miniGame);

    GameHarness& h;
    int levelNumber;
    std::string error;
};

// Moves [from, to) of a list of steps, each played by one call of play (false stops them); list is
// asked for the steps when they are played, so a search behind it runs only in the test that needs it.
template <class List, class Play>
MiniGamePlay::Moves stepsOf(List list, std::size_t from, std::size_t to, Play play) {
    return [list, from, to, play](MiniGamePlay& p) {
        const auto& steps = list();
        if (steps.empty()) {
            return p.fail("there are no steps to play");
        }
        for (std::size_t i = from; i < to && i < steps.size(); ++i) {
            if (!play(p, steps[i])) {
                return false;
            }
        }
        return true;
    };
}

// For gtest's messages and test names.
void PrintTo(const MiniGamePlay::Case& c, std::ostream* os);
std::string caseName(const MiniGamePlay::Case& c);

} // namespace com::velk::testing
