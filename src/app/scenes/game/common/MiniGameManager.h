#pragma once

#include <memory>
#include <vector>

namespace com::velk::core::graphics {
class GameCanvas;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::common {

class SMiniGame;

// Holds the one open mini-game: opens and closes it, switches the music layers, tells the help which
// puzzle is open, routes taps and frames to it, draws it over a dark veil, and shows an interstitial
// on every eighth close. A mini-game closed or replaced from inside its own call is released only
// once that call has returned.
class MiniGameManager {
public:
    static constexpr int AD_EVERY_GAMES = 8;
    static constexpr float VEIL_ALPHA = 0.8f;

    explicit MiniGameManager(Game* game);
    ~MiniGameManager();
    MiniGameManager(const MiniGameManager&) = delete;
    MiniGameManager& operator=(const MiniGameManager&) = delete;

    void openGame(std::unique_ptr<SMiniGame> miniGame, bool toggleMusic);
    // Nothing when no mini-game is open.
    void closeGame();
    bool isActive() const { return activeGame != nullptr; }
    void update();
    void onRewarded();
    // A tap released on the board's outside closes the mini-game. Always false.
    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance);
    void redraw(core::graphics::GameCanvas& canvas);

    SMiniGame* getActiveGame() const { return activeGame.get(); }
    int getOpenedGamesCount() const { return openedGamesCount; }

private:
    // Runs a call into the open mini-game; whatever was closed or replaced meanwhile goes afterwards.
    template <typename F>
    void intoGame(F&& call);
    void retire(std::unique_ptr<SMiniGame> miniGame);

    Game* game;
    std::unique_ptr<SMiniGame> activeGame;
    int openedGamesCount = 0;
    bool toggleMusic = false;
    int depth = 0;
    std::vector<std::unique_ptr<SMiniGame>> retired;
};

} // namespace com::velk::quillmoor::scenes::game::common
