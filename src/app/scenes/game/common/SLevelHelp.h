#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/common/HelpItem.h"
#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics
namespace com::velk::core::misc {
class DrawFont;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::common {

// The level's help: its ordered steps, the round button at the right edge with its caption cloud,
// and the arrow to the target of the active step. Each press of the enabled button plays a rewarded
// video; when it closes the help either activates the first open step or counts one skip of the
// puzzle at hand, and the level solves the puzzle once its skips are used up.
//
// A level's help derives from this class: in its constructor it sets inventorySprite, calls
// initSettings with its active-step slot, adds its steps in playing order and ends with updateState().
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
    // The button's centre is (GAME_WIDTH - BUTTON_RIGHT_OFFSET, BUTTON_Y); a press counts within the radius.
    static constexpr float BUTTON_RIGHT_OFFSET = 64.0f;
    static constexpr float BUTTON_Y = 180.0f;
    static constexpr float BUTTON_TOUCH_RADIUS = 60.0f;
    // The caption cloud hangs below the button with its top at CLOUD_Y and its right edge CLOUD_RIGHT_GAP
    // from the screen's; the caption, wrapped to CAPTION_WIDTH, sits in its middle. A caption of many lines
    // grows the cloud (drawn scaled), down as far as the side arrow's place, then wider, until every line
    // lies inside its ellipse.
    static constexpr float CLOUD_Y = 220.0f;
    // Beside the button, the side arrow stays below the caption's cloud.
    static constexpr float BELOW_CAPTION_Y = 440.0f;
    static constexpr float CLOUD_RIGHT_GAP = 4.0f;
    static constexpr int CAPTION_WIDTH = 130;
    static constexpr float CAPTION_SCALE = 0.4f;
    struct CaptionPlace {
        core::misc::Vector2 cloudScale{1.0f, 1.0f};
        core::misc::Vector2 middle; // of the cloud and of the caption's ink
        float lineDistance = 0.0f;  // for textOut: as far apart as the glyphs reach, and a gap
        float firstLineY = 0.0f;    // the top of the first line, for textOut
    };
    static CaptionPlace placeCaption(const core::misc::DrawFont& font, const std::string& caption, float gameWidth,
                                     core::misc::Vector2 cloudSize);

    // Where an arrow stands and where it points (radians, clockwise on screen); beyond is how far the
    // target lies outside the screen horizontally, 0 exactly when it is on screen.
    struct ArrowPosition {
        float x = 0.0f;
        float y = 0.0f;
        float angle = 0.0f;
        int beyond = 0;
    };

    // What the button shows: its frame and the caption in the cloud (empty for none).
    struct ButtonLook {
        int frame = 0;
        std::string caption;
    };

    explicit SLevelHelp(Game* game);
    virtual ~SLevelHelp();
    SLevelHelp(const SLevelHelp&) = delete;
    SLevelHelp& operator=(const SLevelHelp&) = delete;

    virtual void activateNextAvailable();
    // Re-evaluates which steps are done; run after every stored change made with Game::saveState(true).
    virtual void updateState();
    virtual bool checkCustomCondition(const std::string& customCondition);
    // Solves the puzzle whose skip counter reached its skip steps; the base knows no puzzle.
    virtual void processUnlockPuzzle(int settingsId);
    virtual void update();
    // The named point of an element in level coordinates; the base answers (0, 0).
    virtual core::misc::Vector2 getElementPosition(int elementId, const std::string& positionId);
    // Whether the thing at that point is in sight, as the level says; the arrows wait for it.
    virtual bool isElementPositionShown(int elementId, const std::string& positionId);
    virtual void redraw(core::graphics::GameCanvas& canvas);

    // For the game scene.
    void checkTouch(bool inTouchDistance, float touchX, float touchY);
    // The released tap on the button.
    void triggerHelp();
    // A rewarded video closed.
    void onRewarded();
    void setMiniGameActive(bool active, int settingsId);
    // The active step; none while a mini-game is open or no step is active.
    const HelpItem* getActiveHelp() const;
    // Sets the open puzzle's skip counter back to 0.
    void resetPuzzleStep();

    bool processHelpCondition(const HelpItem& helpItem);
    // The first step skipping that puzzle; none for -1 or when no step has it.
    const HelpItem* getPuzzleHelpItem(int settingsId) const;
    // The stored skip count of a puzzle (a broken negative count reads as 0).
    int getPuzzleStep(int settingsId) const;
    ArrowPosition getArrowPosition(core::misc::Vector2 target, int arrowLocation) const;
    ButtonLook getButtonLook() const;
    const std::vector<std::unique_ptr<HelpItem>>& getHelpList() const { return helpList; }
    float getButtonScale() const { return buttonScale; }
    bool isButtonSkipPuzzle() const { return buttonSkipPuzzle; }
    bool isAdAvailable() const { return adAvailable; }
    int getArrowTime() const { return arrowTime; }

    // The current touch is on the button.
    bool buttonClicked = false;
    // 1-based number of the active step, 0 for none.
    int activeHelp = 0;
    // Some step is not done.
    bool isAvailable = false;
    bool isMiniGameActive = false;
    int activeMiniGameSettingsId = -1;
    // Not drawn and takes no presses; hidden until the first frame has worked out the button.
    bool buttonHidden = true;
    bool buttonEnabled = false;
    // A video was started by the button and has not closed yet.
    bool helpTriggered = false;

protected:
    // One step as a row of a level's table of steps.
    struct StepRow {
        int kind;
        int element;
        const char* position;
        int arrow;
        // Done when the slot holds the value, or, with a custom name, when checkCustomCondition says so.
        int slot;
        int value;
        const char* custom;
        // The item pictured beside the arrow, -1 for none.
        int icon;
        // The skip counter and the videos a skip costs; -1 for a step without a skip.
        int skip = -1;
        int skipSteps = 1;
    };

    // Appends a step and returns it for the setters.
    HelpItem& addItem(int kind, int elementId, const std::string& positionId, int arrowLocation);
    // Appends the step of a table row with its condition, picture and skip.
    HelpItem& addStep(const StepRow& row);
    // Remembers the slot of the active step and reads the step from it.
    void initSettings(int activeHelpSettingsId);
    // Writes the active step to its slot; a bookkeeping write, so the steps are not re-evaluated.
    void saveState();
    // One paid skip of a puzzle; the level solves it when the skips are used up.
    void makePuzzleStep(int settingsId);

    Game* game;
    // The level's item pictures (frame N is item N).
    std::shared_ptr<const core::graphics::SimpleSprite> inventorySprite;
    std::unique_ptr<core::graphics::SimpleSprite> arrow1Sprite;
    std::unique_ptr<core::graphics::SimpleSprite> arrow2Sprite;
    std::unique_ptr<core::graphics::SimpleSprite> buttonSprite;
    std::unique_ptr<core::graphics::SimpleSprite> buttonEffectSprite;
    std::unique_ptr<core::graphics::SimpleSprite> cloudSprite;
    std::vector<std::unique_ptr<HelpItem>> helpList;
    int activeHelpSettingsId = -1;
    int buttonBlinkTime = 0;
    float buttonScale = 1.0f;
    int arrowTime = 0;
    bool adAvailable = false;
    bool buttonSkipPuzzle = false;

private:
    // The index of the first step not done, or -1.
    int firstOpenStep();
    // A stored active step outside the list, or a negative skip count, is mended before use.
    void checkStoredState();
    // The puzzle step the button works for now: the open mini-game's, or the active step when it is one.
    const HelpItem* currentPuzzleItem() const;
    std::string text(const std::string& key, const std::vector<std::string>& params = {}) const;
    void drawArrow(core::graphics::GameCanvas& canvas, const core::graphics::SimpleSprite& sprite,
                   const ArrowPosition& at, int frame, float distance) const;
};

} // namespace com::velk::quillmoor::scenes::game::common
