#pragma once

#include <string>

namespace com::velk::quillmoor::scenes::game::level7 {

class Level7;

// Builds a fresh mini-game at every opening; what lasts of a puzzle is in its model and slots. None
// of the graveyard's puzzles switches to the puzzle music.
class Level7MiniGames {
public:
    explicit Level7MiniGames(Level7* level);

    // Ids are the MINI_GAME_ constants of Level7Constants; param is the grave's code for the grave
    // popup and empty otherwise. Any other id opens nothing.
    void openGame(int gameId, const std::string& param = "");

    Level7* level;
};

} // namespace com::velk::quillmoor::scenes::game::level7
