#pragma once

namespace com::velk::quillmoor::scenes::game::level1 {

class Level1;

// Builds a fresh mini-game at every opening; what lasts of a puzzle is in its model and slots.
class Level1MiniGames {
public:
    explicit Level1MiniGames(Level1* level);

    // Ids are the MINI_GAME_ constants of Level1Constants; any other id opens nothing.
    void openGame(int gameId);

    Level1* level;
};

} // namespace com::velk::quillmoor::scenes::game::level1
