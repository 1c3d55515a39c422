/*
 * Owns the current scene and decides when it may be replaced. Input, updates, drawing and rewards
 * go through intoScene(), which counts nesting in depth; while that is above zero, setScene() only
 * notes the code, because the running scene would otherwise be deleted in the middle of its own
 * call. switchNow() tears down the old scene and builds the new one. setupManagers() has to run
 * before the first scene is built, since scenes copy the manager pointers on construction.
 */
#include "app/scenes/ScenesManager.h"

#include "app/ad/VideoAdManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/introAbout/IntroAbout.h"
#include "app/scenes/introFrames/IntroFrames.h"
#include "app/scenes/introLogo/IntroLogo.h"
#include "app/scenes/introMain/IntroMain.h"
#include "app/scenes/introPreload/IntroPreload.h"
#include "app/scenes/introRate/IntroRate.h"
#include "app/scenes/menuChapters/MenuChapters.h"
#include "app/scenes/menuSettings/MenuSettings.h"
#include "core/sounds/MusicManager.h"
#include "core/sounds/SoundsProvider.h"
#include "platform/Host.h"

#ifndef QM_POLICY_HOST
#define QM_POLICY_HOST "https://velkforge.example"
#endif

namespace com::velk::quillmoor::scenes {

ScenesManager::ScenesManager(managers::ResourcesManager* resources, core::misc::GameAction* action)
    : resourcesManager(resources), gameAction(action) {}

ScenesManager::~ScenesManager() {
    destroy();
    // The reward handler captures this, so it has to be removed before the manager goes;
    // videoAdManager must therefore still exist at this point.
    if (videoAdManager != nullptr && rewardHandle != 0) {
        videoAdManager->onAdRewarded.remove(rewardHandle);
    }
}

void ScenesManager::setupManagers(managers::SettingsManager* settings,
                                  managers::RemoteSettingsManager* remoteSettings, ad::VideoAdManager* videoAds) {
    settingsManager = settings;
    remoteSettingsManager = remoteSettings;
    videoAdManager = videoAds;
    if (videoAdManager != nullptr) {
        rewardHandle = videoAdManager->onAdRewarded.add([this](bool skipped) { onRewarded(skipped); });
    }
    ownedGameSounds = std::make_unique<managers::GameSounds>(resourcesManager);
    gameSounds = ownedGameSounds.get();
    // One setting mutes both music and sounds. The settings must not be null here, while videoAds
    // may be.
    float volume = settingsManager->soundsEnabled ? 1.0f : 0.0f;
    resourcesManager->musicManager->setGlobalVolume(volume);
    resourcesManager->soundsProvider->setGlobalVolume(volume);
}

std::unique_ptr<IScene> ScenesManager::buildScene(int code) {
    switch (code) {
    case ScenesCodes::SCENE_INTRO_PRELOAD:
        return std::make_unique<introPreload::IntroPreload>(this);
    case ScenesCodes::SCENE_INTRO_LOGO:
        return std::make_unique<introLogo::IntroLogo>(this);
    case ScenesCodes::SCENE_INTRO_MAIN:
        return std::make_unique<introMain::IntroMain>(this);
    case ScenesCodes::SCENE_INTRO_WELCOME:
        return std::make_unique<introFrames::IntroFrames>(this, 0);
    case ScenesCodes::SCENE_INTRO_END:
        return std::make_unique<introFrames::IntroFrames>(this, 1);
    case ScenesCodes::SCENE_INTRO_ABOUT:
        return std::make_unique<introAbout::IntroAbout>(this);
    case ScenesCodes::SCENE_MENU_SETTINGS:
        return std::make_unique<menuSettings::MenuSettings>(this);
    case ScenesCodes::SCENE_MENU_CHAPTERS:
        return std::make_unique<menuChapters::MenuChapters>(this);
    case ScenesCodes::SCENE_INTRO_RATE:
        return std::make_unique<introRate::IntroRate>(this);
    case ScenesCodes::SCENE_GAME:
        return std::make_unique<game::Game>(this);
    default:
        return nullptr;
    }
}

void ScenesManager::setScene(int code) {
    if (depth > 0) {
        // A second request within the same call overwrites the first, so the last one wins.
        pendingScene = code;
        return;
    }
    switchNow(code);
}

// Acts at once whatever depth is, so it must not be called from inside the scene it replaces.
void ScenesManager::showScene(std::unique_ptr<IScene> newScene, int code) {
    if (scene) {
        scene->destroy();
    }
    scene = std::move(newScene);
    sceneCode = code;
}

void ScenesManager::switchNow(int code) {
    if (scene) {
        // The old scene releases its resources before the new one starts loading.
        ++depth;
        scene->destroy();
        --depth;
        scene.reset();
    }
    // Code 12 gives -1 here and a null scene from buildScene(), which leaves the holder empty.
    // Setting it before the build lets a scene's constructor read its own code.
    sceneCode = (code >= 0 && code <= ScenesCodes::SCENE_GAME) ? code : -1;
    ++depth; // a constructor that closes at once switches after it has finished
    // If the constructor for code 1 calls setScene(2), the 2 waits in pendingScene; scene 1 is
    // stored, then destroyed and replaced by the nested switchNow(2).
    scene = buildScene(code);
    --depth;
    if (pendingScene && depth == 0) {
        // Taken out and cleared before the nested switch, which would otherwise find the same
        // request again and repeat it.
        int next = *pendingScene;
        pendingScene.reset();
        switchNow(next);
    }
}

// A call for a scene that is not initialized is dropped, not queued, so a reward arriving then
// does not reach it later. Nested calls, such as a reward during update(), raise depth to 2, and
// just the outermost applies the switch.
template <typename F>
void ScenesManager::intoScene(F&& call) {
    if (!scene || !scene->isInitialized()) {
        return;
    }
    ++depth;
    call(*scene);
    --depth;
    if (depth == 0 && pendingScene) {
        int next = *pendingScene;
        pendingScene.reset();
        switchNow(next);
    }
}

void ScenesManager::makeAction(core::misc::GameAction& action) {
    intoScene([&](IScene& s) { s.makeAction(action); });
}

void ScenesManager::update() {
    intoScene([](IScene& s) { s.update(); });
}

void ScenesManager::redraw(core::graphics::GameCanvas& canvas) {
    intoScene([&](IScene& s) { s.redraw(canvas); });
}

void ScenesManager::onRewarded(bool skipped) {
    intoScene([&](IScene& s) { s.onRewarded(skipped); });
}

void ScenesManager::openUrl(const std::string& url) {
    resourcesManager->activity->services().openUrl(url);
}

void ScenesManager::openMarketPage(const std::optional<std::string>& packageName) {
    // Only the two store links are ever built; the name never comes from data or remote values.
    if (packageName && *packageName == "games") {
        openUrl(MARKET_PUBLISHER);
        return;
    }
    openUrl(std::string(MARKET_DETAILS) + packageName.value_or(PACKAGE_NAME));
}

std::string ScenesManager::policyUrl() {
    return std::string(QM_POLICY_HOST) + POLICY_PAGE;
}

void ScenesManager::destroy() {
    if (scene) {
        // Raising depth turns a setScene() made by the closing scene into a pending request, which
        // is cleared below, so teardown builds nothing.
        ++depth;
        scene->destroy();
        --depth;
        scene.reset();
    }
    pendingScene.reset();
    sceneCode = -1;
}

} // namespace com::velk::quillmoor::scenes
