#pragma once

#include <array>
#include <vector>

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level3::minigames {

// The book of numbers: eight tokens and three answer places that must add up to 30. state holds the
// token in each place, -1 for an empty one.
class ModelBook {
public:
    static constexpr int TOKENS_COUNT = 8;
    static constexpr int PLACES_COUNT = 3;
    static constexpr std::array<int, TOKENS_COUNT> NUM_VALUES = {1, 3, 5, 7, 9, 11, 12, 15};
    static constexpr int TARGET_VALUE = 30;

    explicit ModelBook(Game* game);

    // The place holding the token, -1 for none.
    int getAnswerId(int numIndex) const;
    // Puts the token (or -1) into the place and stores the book.
    void setValue(int id, int numIndex);
    void setGameComplete();

    // Three places of -1..7, no token twice.
    static bool isValidState(const std::vector<int>& stored);

    bool gameCompleted = false;
    std::array<int, PLACES_COUNT> state{-1, -1, -1};

private:
    void store();

    Game* game;
};

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
