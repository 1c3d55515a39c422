#pragma once

namespace com::velk::quillmoor::scenes::game::level6 {

class Level6;

// Builds a fresh mini-game at every opening; what lasts of a puzzle is in its model and slots. No
// puzzle of the beach switches the music.
class Level6MiniGames {
public:
    explicit Level6MiniGames(Level6* level);

    // Ids are the MINI_GAME_ constants of Level6Constants; any other id opens nothing and says so.
    void openGame(int gameId);

    Level6* level;
};

} // namespace com::velk::quillmoor::scenes::game::level6
