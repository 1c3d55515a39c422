#pragma once

namespace com::velk::quillmoor::scenes::game::level4 {

class Level4;

// Builds a fresh mini-game at every opening; what lasts of a puzzle is in its model and slots.
class Level4MiniGames {
public:
    explicit Level4MiniGames(Level4* level);

    // Ids are the MINI_GAME_ constants of Level4Constants; any other id opens nothing.
    void openGame(int gameId);

    Level4* level;
};

} // namespace com::velk::quillmoor::scenes::game::level4
