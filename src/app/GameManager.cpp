/*
 * Starts the game, drives its frames and shuts it down. onLaunch builds the canvas, the resources
 * and the scene holder, and a routine starts loading one second later. The settings, remote
 * settings and ad managers exist only once onResourcesLoaded has run, so the callbacks that may
 * come earlier check them for null. A normal frame turns platform input into one shared action
 * record, which deliver hands to the scenes, and then updates music, scene, saves and ads.
 * onLaunch must come before onFrame and onPostRender, which use the canvas and resources
 * unchecked.
 */
#include "app/GameManager.h"

#include <algorithm>
#include <cmath>

#include "app/ad/VideoAdManager.h"
#include "app/managers/RemoteSettingsManager.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "core/graphics/GameCanvas.h"
#include "core/misc/DrawFont.h"
#include "core/misc/GameAction.h"
#include "core/misc/TextsProvider.h"
#include "core/sounds/MusicManager.h"
#include "platform/Log.h"

namespace com::velk::quillmoor {

using core::misc::GameAction;

GameManager::GameManager(platform::Host& host) : activity(host) {}

GameManager::~GameManager() {
    // The id is non-zero only while the delay is pending. The routine uses this object, so it must
    // not resume after destruction.
    if (loadRoutine != 0) {
        activity.stopRoutine(loadRoutine);
    }
    // The scene and its holder use every manager, so they go first.
    scenesManager.reset();
    // The ad manager's destructor removes its handler from the remote settings' event, so the
    // remote settings have to outlive it.
    videoAdManager.reset();
    remoteSettingsManager.reset();
    settingsManager.reset();
    resourcesManager.reset();
}

void GameManager::onLaunch() {
    // The host runs at a fixed 30 frames per second without vertical sync.
    rootObject = &activity;
    gameAction = std::make_unique<GameAction>();
    gameCanvas = std::make_unique<core::graphics::GameCanvas>(activity, GAME_WIDTH, GAME_HEIGHT);
    resourcesManager = std::make_unique<managers::ResourcesManager>(&activity);
    // Subscribed before loading starts, so the completion event cannot be missed.
    resourcesManager->onResourcesLoaded.add([this] { onResourcesLoaded(); });
    scenesManager = std::make_unique<scenes::ScenesManager>(resourcesManager.get(), gameAction.get());
    scenesManager->setScene(scenes::ScenesCodes::SCENE_INTRO_PRELOAD);
    loadRoutine = activity.startRoutine(LoadWithDelay());
}

platform::Routine GameManager::LoadWithDelay() {
    co_await activity.waitSeconds(1.0);
    // The wait is over, so the destructor no longer has a routine to stop.
    loadRoutine = 0;
    resourcesManager->load();
}

void GameManager::onResourcesLoaded() {
    settingsManager = std::make_unique<managers::SettingsManager>(activity.preferences());
    remoteSettingsManager = std::make_unique<managers::RemoteSettingsManager>(&activity);
    videoAdManager =
        std::make_unique<ad::VideoAdManager>(&activity, resourcesManager.get(), remoteSettingsManager.get());
    scenesManager->setupManagers(settingsManager.get(), remoteSettingsManager.get(), videoAdManager.get());
    // reloadTexts reads the saved language through this pointer, so it is set first. The text
    // handler is also added before the reload, in case the texts arrive during that call.
    resourcesManager->settingsManager = settingsManager.get();
    textsHandle = resourcesManager->textsProvider->onTextsLoadedAction.add([this] { onTextsLoaded(); });
    resourcesManager->reloadTexts();
}

// Removes its own subscription on the first load, so later text reloads do not come back here.
void GameManager::onTextsLoaded() {
    resourcesManager->textsProvider->onTextsLoadedAction.remove(textsHandle);
    textsHandle = 0;
}

void GameManager::deliver() {
    scenesManager->makeAction(*gameAction);
}

void GameManager::handleInput() {
    const int sw = activity.services().screenWidth();
    const int sh = activity.services().screenHeight();
    if (sw <= 0 || sh <= 0) {
        return; // minimised: no pixels to map from
    }
    const platform::InputState& input = activity.input();
    const float canvasWidth = static_cast<float>(gameCanvas->getCanvasWidth());
    const float canvasHeight = static_cast<float>(gameCanvas->getCanvasHeight());
    const float fsw = static_cast<float>(sw);
    const float fsh = static_cast<float>(sh);
    const float ratio = std::max(canvasWidth / fsw, canvasHeight / fsh);

    platform::PointerPosition pointer = input.mouse;
    bool pressed = false;
    bool released = false;
    const int n = static_cast<int>(input.touches.size());
    // Fewer touches than last time means a finger was lifted. Its position is no longer in the
    // list, so the last known one stands in for it. Going from two fingers to one counts as a
    // release too.
    if (n < lastTouchesCount) {
        pointer = lastTouch;
        released = true;
        lastTouchesCount = n;
    } else if (n >= 1) {
        lastTouch = input.touches[static_cast<std::size_t>(n - 1)];
        pointer = lastTouch;
        pressed = lastTouchesCount < n;
        lastTouchesCount = n;
    }

    // The larger ratio makes the scaled screen cover the canvas, and the overhang is split between
    // both sides. With a canvas of 800 by 640 on a screen of 1920 by 1280, ratio is 0.5, the
    // scaled width is 960 and the offset 80, so a pointer at x 960 maps to 480 - 80 = 400. The y
    // axis is flipped: pointer y 0 becomes 640.
    const float x = ratio * pointer.x - std::trunc((ratio * fsw - canvasWidth) * 0.5f);
    const float y = ratio * (fsh - pointer.y) - std::trunc((ratio * fsh - canvasHeight) * 0.5f);
    // A position that is no number cannot point at anything (and the scenes turn positions into ints):
    // its move and press are dropped; a release still ends the touch where it last was.
    const bool usable = std::isfinite(x) && std::isfinite(y);
    if (!usable && !reportedBadPointer) {
        reportedBadPointer = true;
        platform::Log::line("Input: a pointer position that is not a finite number is ignored");
    }

    GameAction& action = *gameAction;
    // One frame can deliver several actions through the same record, in the order move, down, up,
    // back. A press at a new place is therefore preceded by a move to it.
    if (usable && (x != action.currentPosition.x || y != action.currentPosition.y)) {
        action.action = GameAction::TOUCH_MOVE;
        action.lastPosition = action.currentPosition;
        action.currentPosition = {x, y};
        deliver();
    }
    if (usable && (pressed || input.mouseDown)) {
        action.action = GameAction::TOUCH_DOWN;
        action.touchDown = true;
        action.currentPosition = {x, y};
        action.lastPosition = {x, y};
        action.startPosition = {x, y};
        deliver();
    }
    if (released || (n == 0 && input.mouseUp)) {
        action.action = GameAction::TOUCH_UP;
        // With another finger still on the screen the record stays marked as touched.
        action.touchDown = n > 0;
        deliver();
    }
    if (input.backPressed) {
        action.action = GameAction::BACK_BUTTON_PRESSED;
        deliver();
    }
}

void GameManager::onFrame() {
    if (resourcesManager->hasFailed()) {
        // Only the line is left to show; what was saved before still reaches the disk.
        if (settingsManager) {
            settingsManager->update();
        }
        return;
    }
    if (videoAdManager && videoAdManager->isVideoOpened()) {
        // The ad covers everything; only the deferred save keeps counting.
    } else {
        // isJustClosed holds for a number of frames after an ad, so taps meant for the ad do not
        // reach the scene.
        if (!(videoAdManager && videoAdManager->isJustClosed())) {
            handleInput();
        }
        resourcesManager->musicManager->update();
        scenesManager->update();
    }
    if (settingsManager) {
        settingsManager->update();
    }
    // Runs after the input check, so the countdown read above drops by one only at the end of the
    // frame.
    if (videoAdManager) {
        videoAdManager->update();
    }
}

void GameManager::onPostRender() {
    gameCanvas->beginDraw();
    if (!gameCanvas->isDrawable()) {
        return;
    }
    // Refreshed on every drawable frame, before the scene or the failure line is laid out with it.
    GAME_WIDTH = gameCanvas->getCanvasWidth();
    if (resourcesManager->hasFailed()) {
        drawFailure();
    } else if (scenesManager) {
        if (!(videoAdManager && videoAdManager->isVideoOpened())) {
            scenesManager->redraw(*gameCanvas);
        }
    } else {
        gameCanvas->drawColorRectangle(core::misc::Color::black(), {0.0f, 0.0f},
                                       {static_cast<float>(GAME_WIDTH), 640.0f});
    }
    gameCanvas->endDraw();
}

void GameManager::drawFailure() {
    const float width = static_cast<float>(GAME_WIDTH);
    const float height = static_cast<float>(GAME_HEIGHT);
    gameCanvas->drawColorRectangle(core::misc::Color::black(), {0.0f, 0.0f}, {width, height});
    const core::misc::DrawFont* font = resourcesManager->defaultFont.get();
    if (font == nullptr) {
        return;
    }
    // The font has no slash or underscore: a path reads with dashes.
    std::string line = resourcesManager->getFailure();
    std::replace(line.begin(), line.end(), '/', '-');
    std::replace(line.begin(), line.end(), '_', '-');
    // At a width of 800 the text wraps at 800 - 120 = 680. A block 100 high starts at y (640 -
    // 100) / 2 = 270.
    const int textWidth = GAME_WIDTH - 2 * FAILURE_MARGIN;
    const float textHeight = static_cast<float>(font->getTextHeight(line, 0.0f, textWidth, FAILURE_SCALE));
    font->textOut(gameCanvas.get(), width / 2.0f, (height - textHeight) / 2.0f, line, 0.0f, textWidth,
                  core::misc::DrawFont::ALIGN_CENTER, FAILURE_SCALE);
}

void GameManager::onTeardown() {
    if (tornDown) {
        return;
    }
    // Set before the calls below, so a repeated teardown does nothing. The managers themselves
    // live on until the destructor.
    tornDown = true;
    // The scene goes first so that the level can store its state before the settings are written.
    if (scenesManager) {
        scenesManager->destroy();
    }
    if (settingsManager) {
        settingsManager->destroy();
    }
    if (remoteSettingsManager) {
        remoteSettingsManager->destroy();
    }
}

void GameManager::onPause() {
    // A phone may end the app from the background without a teardown.
    if (settingsManager) {
        settingsManager->saveNow();
    }
}

} // namespace com::velk::quillmoor
