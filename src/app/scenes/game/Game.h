#pragma once

#include <functional>
#include <memory>

#include "app/scenes/SScene.h"
#include "core/misc/Event.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::misc {
class MainControls;
}
namespace com::velk::quillmoor::scenes::game::common {
class ILevel;
class Inventory;
class MiniGameManager;
class SLevelHelp;
class SMiniGame;
} // namespace com::velk::quillmoor::scenes::game::common

namespace com::velk::quillmoor::scenes::game {

class SceneResources;

// The scene that hosts the chosen level: scrolls the wrapping panorama by drag and fling, counts the
// play time, is the only way to the level's stored progress, routes every touch, draws the layers in
// their fixed order and ends the level 50 frames after the goal reports completion.
class Game : public SScene {
public:
    // Builds the level object for a level number (1-7); none for a number it does not know.
    using LevelBuilder = std::function<std::unique_ptr<common::ILevel>(Game*, int levelId)>;

    static constexpr int ELEMENTS_MOD_OFFSET = 600;
    static constexpr int LEVEL_X_START_OFFSET = 250;
    static constexpr int COMPLETE_DELAY = 50;
    static constexpr int SAVE_LEVEL_X_DELAY = 30;
    static constexpr float FLING_MAX_MOVE = 20.0f;
    static constexpr float FLING_DAMPING = 0.9f;
    static constexpr int FIRST_LEVEL = 1;
    static constexpr int LAST_LEVEL = 7;
    // Play time is counted in frames and stops here (a year at 30 frames a second), far from overflow.
    static constexpr int MAX_GAME_TIME = 30 * 60 * 60 * 24 * 365;
    // The back button's place in the corner bar (top right).
    static constexpr int BACK_BUTTON_SLOT = 1;

    explicit Game(ScenesManager* scenesManager);
    // The same scene with another source of levels (tests bring their own).
    Game(ScenesManager* scenesManager, LevelBuilder levelBuilder);
    ~Game() override;

    void onInitialized() override;
    // Called by the level as its last step, once it has set totalLength and help.
    void onLevelInitialized();
    void playGameMusic();
    void makeAction(core::misc::GameAction& action) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;
    void onRewarded(bool skipped) override;
    void openMiniGame(std::unique_ptr<common::SMiniGame> miniGame, bool toggleMusic);
    void closeMiniGame();
    void setGameCompleted();
    // Stores the play time and the wrapped scroll position, then asks for the deferred write.
    void saveLevelState();

    // The state API, always for the current level (getState() without an id is the transition state).
    using SScene::getState;
    int getState(int id) const;
    // A stored number the level reads as a place or an amount within low..high: a value outside comes
    // from a broken store and is read wrapped into the range (a place on the panorama) or as the nearer
    // bound, with one line, and kept so.
    int getStateWithin(int id, int low, int high, const char* what, bool wraps);
    void setState(int id, int value);
    core::misc::IntArray getArrState(int id) const;
    void setArrState(int id, core::misc::IntArray value);
    // With updateHelp the help re-evaluates its steps first; then the deferred write is asked for.
    void saveState(bool updateHelp);

    bool backPressed();
    void destroy() override;

    // Screen x of something standing at level x: the copy of it that lies between 600 units left of
    // the screen and totalLength - 600 right of its left edge.
    int getDrawX(int x) const;

    bool isLevelReady() const { return levelReady; }
    float getLevelBaseX() const { return levelBaseX; }
    float getLevelSpeedX() const { return levelSpeedX; }
    int getGameTime() const { return gameTime; }
    int getGameCompleteTime() const { return gameCompleteTime; }
    int getSaveLevelXTime() const { return saveLevelXTime; }
    bool isDragged() const { return dragged; }
    common::ILevel* getLevel() const { return level.get(); }
    common::MiniGameManager* getMiniGameManager() const { return miniGameManager.get(); }

    std::unique_ptr<SceneResources> sceneResources;
    std::unique_ptr<misc::MainControls> mainControls;
    std::unique_ptr<common::Inventory> inventory;
    // Level number 1-7: which level's progress the state API reaches.
    int levelId = FIRST_LEVEL;
    // The scroll position of this frame's drawing and touches (copied at the start of every redraw).
    float levelX = 0.0f;
    int totalLength = 0;
    int elementsModOffset = ELEMENTS_MOD_OFFSET;
    // Level x centred on a first visit; each level's constructor sets its own.
    int levelXStartOffset = LEVEL_X_START_OFFSET;
    bool gameTimerEnabled = false;
    // Cleared by an element while it drags something of its own.
    bool swipeAllowed = true;
    std::unique_ptr<common::SLevelHelp> help;

private:
    void closeGame();
    // The completion countdown is over (or was cut short): count it and go to the closing story.
    void finishCompletion();
    void countCompletion();
    void startFling(const core::misc::GameAction& action);
    void stopFling();

    std::unique_ptr<common::MiniGameManager> miniGameManager;
    std::unique_ptr<common::ILevel> level;
    LevelBuilder levelBuilder;
    // The live scroll position; unbounded, it wraps only through the drawing formula.
    float levelBaseX = 0.0f;
    int gameTime = 0;
    int saveLevelXTime = 0;
    float startTouchLevelX = 0.0f;
    float levelSpeedX = 0.0f;
    int gameCompleteTime = 0;
    bool dragged = false;
    // The level is being built: a level that reports ready from inside its constructor waits for it.
    bool buildingLevel = false;
    bool levelInitPending = false;
    bool levelReady = false;
    core::misc::Event<>::Handle resourcesHandle = 0;
};

} // namespace com::velk::quillmoor::scenes::game
