#pragma once

#include <memory>

#include "platform/Host.h"

namespace com::velk::core::graphics {
class GameCanvas;
}
namespace com::velk::core::misc {
class GameAction;
}
namespace com::velk::quillmoor::managers {
class ResourcesManager;
class SettingsManager;
class RemoteSettingsManager;
} // namespace com::velk::quillmoor::managers
namespace com::velk::quillmoor::ad {
class VideoAdManager;
}
namespace com::velk::quillmoor::scenes {
class ScenesManager;
}

namespace com::velk::quillmoor {

// The entry component: owns the canvas, the input record and every manager, maps the platform's
// pointer into canvas units and runs the frame in its fixed order.
class GameManager {
public:
    static inline int GAME_WIDTH = 800;
    static constexpr int GAME_HEIGHT = 640;
    static constexpr int MIN_WIDTH = 800;
    // The object the sound and music players hang on: the host.
    static inline platform::Host* rootObject = nullptr;

    explicit GameManager(platform::Host& activity);
    ~GameManager();

    // Platform callbacks.
    void onLaunch();
    void onFrame();
    void onPostRender();
    void onTeardown();
    void onPause();

    platform::Routine LoadWithDelay();
    void onResourcesLoaded();
    void onTextsLoaded();

    platform::Host& activity;
    std::unique_ptr<core::graphics::GameCanvas> gameCanvas;
    std::unique_ptr<core::misc::GameAction> gameAction;
    std::unique_ptr<managers::ResourcesManager> resourcesManager;
    std::unique_ptr<scenes::ScenesManager> scenesManager;
    std::unique_ptr<managers::SettingsManager> settingsManager;
    std::unique_ptr<managers::RemoteSettingsManager> remoteSettingsManager;
    std::unique_ptr<ad::VideoAdManager> videoAdManager;
    int lastTouchesCount = 0;
    platform::PointerPosition lastTouch;

private:
    // The line of a failure the game cannot go on from, in place of the scene.
    static constexpr int FAILURE_MARGIN = 60;
    static constexpr float FAILURE_SCALE = 0.6f;

    void handleInput();
    void deliver();
    void drawFailure();

    platform::Host::RoutineId loadRoutine = 0;
    std::uint64_t textsHandle = 0;
    bool tornDown = false;
    bool reportedBadPointer = false;
};

} // namespace com::velk::quillmoor
