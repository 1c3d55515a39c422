#pragma once

#include <string>

#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class GameCanvas;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::common {

// The level's help: its ordered steps, the help button at the right edge and the arrow to the active
// step's target. This base holds the operations the game scene and the mini-game manager call; it has
// no steps yet, so its button stays hidden, takes no presses and offers no rewarded video.
class SLevelHelp {
public:
    // x distance of an off-screen target's arrow beyond the screen edge.
    static constexpr int ARROW_SIDE_DIST = -5;
    static constexpr int KIND_CLICK = 0;
    static constexpr int KIND_DOUBLE = 1;
    static constexpr int KIND_PUZZLE = 2;
    static constexpr int KIND_TAKE = 3;
    static constexpr int KIND_DRAG = 4;
    static constexpr int KIND_SEARCH = 4;
    // Where the button sits and how near a press must be.
    static constexpr float BUTTON_RIGHT_OFFSET = 64.0f;
    static constexpr float BUTTON_Y = 180.0f;
    static constexpr float BUTTON_TOUCH_RADIUS = 60.0f;

    explicit SLevelHelp(Game* game);
    virtual ~SLevelHelp() = default;
    SLevelHelp(const SLevelHelp&) = delete;
    SLevelHelp& operator=(const SLevelHelp&) = delete;

    virtual void activateNextAvailable();
    // Re-evaluates which steps are done; run after every stored change made with Game::saveState(true).
    virtual void updateState();
    virtual bool checkCustomCondition(const std::string& customCondition);
    virtual void processUnlockPuzzle(int settingsId);
    virtual void update();
    virtual core::misc::Vector2 getElementPosition(int elementId, const std::string& positionId);
    virtual void redraw(core::graphics::GameCanvas& canvas);

    // For the game scene.
    void checkTouch(bool inTouchDistance, float touchX, float touchY);
    void triggerHelp();
    void onRewarded();
    void setMiniGameActive(bool active, int settingsId);

    // The current touch is on the button.
    bool buttonClicked = false;
    // 1-based number of the active step, 0 for none.
    int activeHelp = 0;
    bool isAvailable = false;
    bool isMiniGameActive = false;
    int activeMiniGameSettingsId = -1;
    bool buttonHidden = true;
    bool buttonEnabled = false;
    bool helpTriggered = false;

protected:
    Game* game;
};

} // namespace com::velk::quillmoor::scenes::game::common
