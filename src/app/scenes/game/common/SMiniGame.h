#pragma once

namespace com::velk::core::graphics {
class GameCanvas;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::common {

// Base of every puzzle shown over the frozen panorama. x is measured from GAME_WIDTH / 2, y in canvas
// units. A mini-game that is solved or wants to go calls Game::closeMiniGame itself; it is released
// only after its own call has returned.
class SMiniGame {
public:
    explicit SMiniGame(Game* game);
    virtual ~SMiniGame() = default;
    SMiniGame(const SMiniGame&) = delete;
    SMiniGame& operator=(const SMiniGame&) = delete;

    // Touch down (release false, inTouchDistance false) and touch up. On a tap, false means the tap
    // missed the puzzle and the mini-game is closed.
    virtual bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance);
    // While closing, after the music and the help have been switched back.
    virtual void close();
    virtual void onRewarded();
    virtual void update();
    virtual void redraw(core::graphics::GameCanvas& canvas);

    // The state slot counting the help's skip steps for this puzzle; -1 when the help has no step for it.
    int helpSettingsId = -1;

protected:
    // x of the canvas middle, from which mini-games place their pictures.
    static int centreX();

    Game* game;
};

} // namespace com::velk::quillmoor::scenes::game::common
