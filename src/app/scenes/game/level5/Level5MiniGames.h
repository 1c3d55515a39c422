#pragma once

namespace com::velk::quillmoor::scenes::game::level5 {

class Level5;

// Builds a fresh mini-game at every opening; what lasts of a puzzle is in its model and slots.
class Level5MiniGames {
public:
    explicit Level5MiniGames(Level5* level);

    // Whether the mini-game switches to the puzzle music while it is open: the keypad and the
    // shopping list keep the shop's.
    static bool togglesMusic(int gameId);

    // Ids are the MINI_GAME_ constants of Level5Constants; any other id opens nothing.
    void openGame(int gameId);

    Level5* level;
};

} // namespace com::velk::quillmoor::scenes::game::level5
