/*
 * Runs one level from loading to leaving. The resources' report builds the inventory, the
 * mini-game manager and the controls, then the level, which must answer through onLevelInitialized
 * before the scene counts as ready. From then on makeAction turns touches into drags, flings and
 * hits, update moves levelBaseX and runs the frame countdowns, and redraw copies that position
 * into levelX for drawing. Progress goes to the settings under levelId, so that number is settled
 * before any state is read.
 */
#include "app/scenes/game/Game.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/misc/MainControls.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/game/LevelFactory.h"
#include "app/scenes/game/SceneResources.h"
#include "app/scenes/game/common/DrawOwner.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/MiniGameManager.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game {

using core::misc::Common;
using core::misc::GameAction;
using managers::SettingsManager;
using misc::MainControls;
using platform::Log;

Game::Game(ScenesManager* manager) : Game(manager, &LevelFactory::createLevel) {}

Game::Game(ScenesManager* manager, LevelBuilder builder) : SScene(manager), levelBuilder(std::move(builder)) {
    swipeAllowed = true;
    sceneResources = std::make_unique<SceneResources>(resourcesManager);
    resourcesHandle = sceneResources->onResourcesLoaded.add([this] { onInitialized(); });
    // This load reports before it returns, so onInitialized runs inside the constructor. The
    // builder and sceneResources must therefore be set before this line.
    sceneResources->load();
}

Game::~Game() {
    // An open mini-game and the help refer to the level's parts: they go before it.
    miniGameManager.reset();
    help.reset();
    level.reset();
}

void Game::onInitialized() {
    inventory = std::make_unique<common::Inventory>(this);
    miniGameManager = std::make_unique<common::MiniGameManager>(this);
    mainControls = std::make_unique<MainControls>(
        this, resourcesManager->controlsMain.get(),
        std::vector<int>{MainControls::NONE, MainControls::BUTTON_BACK, MainControls::NONE, MainControls::NONE,
                         MainControls::NONE});

    gameTimerEnabled = true;
    // These defaults are set before the level is built, so that the values its constructor chooses
    // are not overwritten.
    elementsModOffset = ELEMENTS_MOD_OFFSET;
    levelXStartOffset = LEVEL_X_START_OFFSET;

    // The range check comes before the first getState, because each state call is keyed by
    // levelId.
    levelId = settingsManager->activeLevel;
    if (levelId < FIRST_LEVEL || levelId > LAST_LEVEL) {
        Log::line("Game: active level " + std::to_string(levelId) + " is outside " + std::to_string(FIRST_LEVEL) +
                  ".." + std::to_string(LAST_LEVEL) + ", playing level " + std::to_string(FIRST_LEVEL));
        levelId = FIRST_LEVEL;
    }

    gameTime = getState(SettingsManager::STATE_GAME_TIME);
    if (gameTime < 0) {
        Log::line("Game: stored play time " + std::to_string(gameTime) + " of level " + std::to_string(levelId) +
                  " is negative, read as 0");
        gameTime = 0;
    } else if (gameTime > MAX_GAME_TIME) {
        Log::line("Game: stored play time " + std::to_string(gameTime) + " of level " + std::to_string(levelId) +
                  " is above " + std::to_string(MAX_GAME_TIME) + ", read as " + std::to_string(MAX_GAME_TIME));
        gameTime = MAX_GAME_TIME;
    }
    setState(SettingsManager::STATE_LEVEL_STARTED, 2);

    // While the builder runs, level is still null. The flag makes onLevelInitialized only note the
    // report, and the pending check below finishes the work once the pointer is held.
    buildingLevel = true;
    level = levelBuilder ? levelBuilder(this, levelId) : nullptr;
    buildingLevel = false;
    if (!level) {
        Log::line("Game: there is no level " + std::to_string(levelId));
        // Without a level levelReady stays false, so destroy stores nothing for it.
        return;
    }
    playGameMusic();
    if (levelInitPending) {
        levelInitPending = false;
        onLevelInitialized();
    }
}

void Game::onLevelInitialized() {
    // A repeated report must not put the scroll back to its stored place in the middle of play.
    if (levelReady) {
        return;
    }
    if (buildingLevel || !level) {
        // Reported from inside the level's constructor: finished once the scene holds the level.
        levelInitPending = true;
        return;
    }
    if (totalLength <= 0) {
        Log::line("Game: level " + std::to_string(levelId) + " set the panorama length " +
                  std::to_string(totalLength) + ", using " + std::to_string(GameManager::GAME_WIDTH));
        totalLength = GameManager::GAME_WIDTH;
    }
    // A stored 0 counts as a first visit, and the view is then centred on levelXStartOffset by
    // taking off half the screen width.
    const int stored = getState(SettingsManager::STATE_LEVEL_X);
    if (stored == 0) {
        levelBaseX = static_cast<float>(levelXStartOffset - GameManager::GAME_WIDTH / 2);
    } else {
        // In range it is kept as it is; a broken store cannot push the scroll into float's coarse range.
        levelBaseX = static_cast<float>(Common::mod(stored, totalLength));
    }
    levelX = levelBaseX;
    saveLevelXTime = 0;
    levelReady = true;
    // Stored at once, so a corrected play time or scroll position replaces the value it was read
    // from.
    saveLevelState();
    SScene::onInitialized();
}

void Game::playGameMusic() {
    if (level) {
        level->playMusic();
    }
}

void Game::stopFling() {
    if (levelSpeedX != 0.0f) {
        // The finger stopped the panorama: it is at rest, so its place is stored as after a fling.
        levelSpeedX = 0.0f;
        saveLevelXTime = SAVE_LEVEL_X_DELAY;
    }
}

void Game::startFling(const GameAction& action) {
    // Only the last step of the finger counts, held to 20 units either way, so a fling starts at a
    // speed of 40 at most. A step of 7 gives 14, and the first update damps it to 12.6 before
    // moving the panorama.
    const float move = std::clamp(action.currentPosition.x - action.lastPosition.x, -FLING_MAX_MOVE, FLING_MAX_MOVE);
    levelSpeedX = 2.0f * move;
}

void Game::makeAction(GameAction& action) {
    SScene::makeAction(action);
    if (isAnimated()) {
        return;
    }
    const core::misc::Vector2 at = action.currentPosition;
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    switch (action.action) {
    case GameAction::BACK_BUTTON_PRESSED:
        closeGame();
        break;
    case GameAction::TOUCH_DOWN:
    case GameAction::TOUCH_MOVE: {
        if (action.action == GameAction::TOUCH_DOWN) {
            stopFling();
        }
        mainControls->checkTouch();
        if (help) {
            help->checkTouch(action.inTouchDistance(), at.x, at.y);
        }
        // Moves stop here, after the buttons were refreshed, because update reads the drag from
        // the touch positions itself. A press on a button stops here too, so it starts no drag.
        if (mainControls->isAnyButtonClicked() || (help && help->buttonClicked) ||
            action.action == GameAction::TOUCH_MOVE) {
            break;
        }
        if (miniGameManager->isActive()) {
            miniGameManager->hitTest(x, y, false, false);
        } else {
            dragged = true;
            // The scroll at the moment of the press is the anchor from which update works out the
            // whole drag.
            startTouchLevelX = levelBaseX;
        }
        break;
    }
    case GameAction::TOUCH_UP: {
        // Buttons react only to a release that stayed close to its press. A finger that slid away
        // falls through to the mini-game or the fling.
        const bool tap = action.inTouchDistance();
        bool handled = false;
        if (tap) {
            if (mainControls->isButtonClicked(MainControls::BUTTON_BACK)) {
                closeGame();
                handled = true;
            } else if (help && help->buttonClicked) {
                help->triggerHelp();
                handled = true;
            }
        }
        if (!handled) {
            if (miniGameManager->isActive()) {
                miniGameManager->hitTest(x, y, true, tap);
            } else if (tap) {
                // The inventory gets the tap first, and the level sees it only when the inventory
                // did not take it.
                if (!inventory->hitTest(x, y)) {
                    level->touchElements(x, y);
                }
            } else if (dragged && swipeAllowed) {
                startFling(action);
            }
        }
        // Cleared on every release, whoever handled it, or update would go on tying the scroll to
        // the finger.
        dragged = false;
        mainControls->reset();
        action.resetTouch();
        break;
    }
    default:
        break;
    }
}

void Game::update() {
    // The play time also runs while a mini-game is open, since this stands outside the branch
    // below.
    if (gameTimerEnabled && gameTime < MAX_GAME_TIME) {
        ++gameTime;
    }
    // An open mini-game freezes the panorama, the inventory and the level, and with them the
    // delayed save and the completion countdown.
    if (miniGameManager->isActive()) {
        miniGameManager->update();
    } else {
        if (swipeAllowed && dragged) {
            // Worked out from the anchor each frame rather than added up, so no error gathers.
            // With the anchor at 100 and a finger going from 200 to 150, the scroll is 150.
            levelBaseX = startTouchLevelX + (gameAction->startPosition.x - gameAction->currentPosition.x);
        } else if (levelSpeedX != 0.0f) {
            // The speed loses a tenth before each step and is subtracted, so the panorama follows
            // the finger. A speed of 10 goes 9, 8.1 and so on, and drops below 1 at the 22nd
            // update, which ends the fling.
            levelSpeedX *= FLING_DAMPING;
            levelBaseX -= levelSpeedX;
            if (std::fabs(levelSpeedX) < 1.0f) {
                levelSpeedX = 0.0f;
                saveLevelXTime = SAVE_LEVEL_X_DELAY;
            }
        }
        // The place is stored once, when the countdown reaches 0, rather than on every frame of
        // scrolling. At 0 the countdown rests until a fling ends or is stopped.
        if (saveLevelXTime > 0 && --saveLevelXTime == 0) {
            saveLevelState();
        }
        inventory->update();
        level->update();
        if (gameCompleteTime > 0 && --gameCompleteTime == 0) {
            finishCompletion();
        }
    }
    mainControls->update();
    if (help) {
        help->update();
    }
    SScene::update();
}

void Game::redraw(core::graphics::GameCanvas& canvas) {
    levelX = levelBaseX;
    if (level) {
        // The owner is set before each layer draws, and later layers cover earlier ones.
        canvas.setDrawOwner(common::DrawOwner::LEVEL);
        level->redraw(canvas);
    }
    canvas.setDrawOwner(common::DrawOwner::INVENTORY);
    inventory->redraw(canvas);
    canvas.setDrawOwner(common::DrawOwner::MINI_GAME);
    miniGameManager->redraw(canvas);
    if (help) {
        canvas.setDrawOwner(common::DrawOwner::HELP);
        help->redraw(canvas);
    }
    canvas.setDrawOwner(common::DrawOwner::CONTROLS);
    mainControls->redraw(canvas);
    canvas.setDrawOwner(common::DrawOwner::SCENE);
    SScene::redraw(canvas);
}

void Game::onRewarded(bool skipped) {
    SScene::onRewarded(skipped);
    if (help) {
        help->onRewarded();
    }
    miniGameManager->onRewarded();
}

void Game::openMiniGame(std::unique_ptr<common::SMiniGame> miniGame, bool toggleMusic) {
    miniGameManager->openGame(std::move(miniGame), toggleMusic);
}

void Game::closeMiniGame() {
    miniGameManager->closeGame();
}

void Game::setGameCompleted() {
    gameCompleteTime = COMPLETE_DELAY;
    // The best time is handed over now, because gameTime may go on counting during the countdown.
    settingsManager->setBestTime(levelId, gameTime);
    saveLevelState();
}

void Game::countCompletion() {
    // Cleared first, so that a later closeGame or destroy does not count the same win again.
    gameCompleteTime = 0;
    // A stored count at the top of the range stays there rather than wrapping to a negative count.
    const int times = getState(SettingsManager::STATE_COMPLETE_TIMES);
    setState(SettingsManager::STATE_COMPLETE_TIMES, times < std::numeric_limits<int>::max() ? times + 1 : times);
    settingsManager->saveState();
}

void Game::finishCompletion() {
    countCompletion();
    close(ScenesCodes::SCENE_INTRO_END, false);
}

void Game::saveLevelState() {
    setState(SettingsManager::STATE_GAME_TIME, gameTime);
    // Until the level has set its length there is nothing to wrap the position by, so the stored
    // one is left as it is.
    if (totalLength > 0) {
        setState(SettingsManager::STATE_LEVEL_X, Common::modTruncated(levelBaseX, totalLength));
    }
    settingsManager->saveState();
}

int Game::getState(int id) const {
    return settingsManager->getState(levelId, id);
}

int Game::getStateWithin(int id, int low, int high, const char* what, bool wraps) {
    const int stored = getState(id);
    if (stored >= low && stored <= high) {
        return stored;
    }
    int read = std::clamp(stored, low, high);
    if (wraps) {
        // The sum is done in 64 bits because high - low + 1 or stored - low can exceed an int. The
        // second modulo brings negative remainders into range: for 10..19 a stored 7 gives -3,
        // then 7, and is read as 17.
        const std::int64_t span = static_cast<std::int64_t>(high) - low + 1;
        read = low + static_cast<int>(((static_cast<std::int64_t>(stored) - low) % span + span) % span);
    }
    Log::line("Level " + std::to_string(levelId) + ": stored " + what + " " + std::to_string(stored) +
              " is outside " + std::to_string(low) + ".." + std::to_string(high) + ", read as " +
              std::to_string(read));
    setState(id, read);
    return read;
}

void Game::setState(int id, int value) {
    settingsManager->setState(levelId, id, value);
}

core::misc::IntArray Game::getArrState(int id) const {
    return settingsManager->getArrState(levelId, id);
}

void Game::setArrState(int id, core::misc::IntArray value) {
    settingsManager->setArrState(levelId, id, std::move(value));
}

void Game::saveState(bool updateHelp) {
    if (updateHelp && help) {
        help->updateState();
    }
    settingsManager->saveState();
}

bool Game::backPressed() {
    closeGame();
    return false;
}

void Game::closeGame() {
    // A scene already in transition ignores further requests, so it is not closed twice.
    if (isAnimated()) {
        return;
    }
    gameSounds->playSound(gameSounds->click, false);
    // With a mini-game open, going back closes only that and the level stays.
    if (miniGameManager->isActive()) {
        miniGameManager->closeGame();
        return;
    }
    saveLevelState();
    if (gameCompleteTime > 0) {
        // Leaving during the countdown still ends the level as won.
        finishCompletion();
        return;
    }
    close(ScenesCodes::SCENE_MENU_CHAPTERS, false);
    showVideoAd(false);
}

void Game::destroy() {
    // The app may end in the middle of play (teardown destroys the scene before the settings are
    // written): what has not been stored yet is stored now. A scene that is closing stored it already.
    if (levelReady && state != STATE_HIDE_ANIMATION) {
        if (gameCompleteTime > 0) {
            // Only the count is made here, not finishCompletion, which would also ask for a change
            // of scene during teardown.
            countCompletion();
        }
        saveLevelState();
    }
    if (level) {
        level->destroy();
    }
    SScene::destroy();
}

int Game::getDrawX(int x) const {
    // The offset is added before the wrap and taken off after it, so things just left of the
    // screen keep a small negative x. With levelX 0, a length of 3000 and an offset of 600, x 2900
    // becomes 3500, wraps to 500 and is drawn at -100.
    const float shifted = static_cast<float>(x) - levelX + static_cast<float>(elementsModOffset);
    return Common::modTruncated(shifted, totalLength) - elementsModOffset;
}

} // namespace com::velk::quillmoor::scenes::game
