#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/managers/RemoteSettingsManager.h"
#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/SScene.h"
#include "app/scenes/ScenesManager.h"
#include "core/misc/TextsProvider.h"
#include "core/sounds/MusicManager.h"
#include "support/harness/GameHarness.h"

namespace com::velk::testing::menus {

// The whole game on the headless platform with the generated data pack, booted until the shell's
// scenes can be opened directly: common resources, settings, texts and the common sounds are in.
class MenuScenesHarness {
public:
    // 1600 x 1280 pixels give a canvas of 800 x 640 units.
    explicit MenuScenesHarness(int screenWidth = 1600, int screenHeight = 1280) : game(screenWidth, screenHeight) {
        game.start();
        booted = game.runUntil([this] { return isBooted(); }, 600);
        // Let the sound files arrive too.
        game.frames(30);
    }

    bool isBooted() {
        auto& gm = game.game();
        return gm.settingsManager && gm.resourcesManager->isReady() && gm.resourcesManager->textsProvider->isLoaded();
    }

    // Builds the scene for code and steps until it is ready and its opening transition has cleared,
    // so that it takes touches. Null when it never became ready or is not a T.
    template <typename T>
    T* open(int code) {
        game.scenes().setScene(code);
        if (!game.runUntilScene(code, 120)) {
            return nullptr;
        }
        game.frames(6);
        return game.scenes().sceneAs<T>();
    }

    // Steps until the current scene has switched to code (the closing transition takes a few frames).
    bool reaches(int code, int maxFrames = 60) {
        return game.runUntil([&] { return game.sceneCode() == code; }, maxFrames);
    }

    quillmoor::managers::SettingsManager& settings() { return *game.game().settingsManager; }
    quillmoor::managers::ResourcesManager& resources() { return *game.game().resourcesManager; }
    quillmoor::managers::RemoteSettingsManager& remote() { return *game.game().remoteSettingsManager; }
    float musicVolume() { return resources().musicManager->getGlobalVolume(); }

    void clearSounds() { game.host.sound.clearPlays(); }
    // The plays of one sound id since the last clear, with the volume each was heard at.
    std::vector<float> plays(const std::string& soundId) const {
        std::vector<float> volumes;
        for (const auto& play : game.host.sound.plays()) {
            if (play.clip.find(soundId) != std::string::npos) {
                volumes.push_back(play.volume);
            }
        }
        return volumes;
    }
    int playCount(const std::string& soundId) const { return static_cast<int>(plays(soundId).size()); }

    // The current scene as a scene, to read its transition.
    quillmoor::scenes::SScene* scene() { return game.scenes().sceneAs<quillmoor::scenes::SScene>(); }
    // True when the current scene is closing towards code.
    bool closingTo(int code) {
        auto* s = scene();
        return s != nullptr && s->getState() == quillmoor::scenes::SScene::STATE_HIDE_ANIMATION &&
               s->getNextSceneCode() == code;
    }

    GameHarness game;
    bool booted = false;
};

} // namespace com::velk::testing::menus
