#pragma once

namespace com::velk::quillmoor::scenes::game::level3 {

class Level3;

// Builds a fresh mini-game at every opening; what lasts of a puzzle is in its model and slots.
class Level3MiniGames {
public:
    explicit Level3MiniGames(Level3* level);

    // Ids are the MINI_GAME_ constants of Level3Constants; any other id opens nothing.
    void openGame(int gameId);

    Level3* level;
};

} // namespace com::velk::quillmoor::scenes::game::level3
