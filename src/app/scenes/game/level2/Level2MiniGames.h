#pragma once

namespace com::velk::quillmoor::scenes::game::level2 {

class Level2;

// Builds a fresh mini-game at every opening; what lasts of a puzzle is in its model and slots.
class Level2MiniGames {
public:
    explicit Level2MiniGames(Level2* level);

    // Ids are the MINI_GAME_ constants of Level2Constants; any other id (or one whose puzzle is not
    // built yet) logs one line and opens nothing.
    void openGame(int gameId);

    Level2* level;
};

} // namespace com::velk::quillmoor::scenes::game::level2
