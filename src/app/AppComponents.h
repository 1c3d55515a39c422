#pragma once

#include "app/CameraManager.h"
#include "app/GameManager.h"
#include "platform/Host.h"

namespace com::velk::quillmoor {

// The engine's view of the game: the object carrying the entry component and the camera whose
// component refers to it. Both the SDL executable and the test harness run the game through it.
class AppComponents : public platform::HostListener {
public:
    explicit AppComponents(platform::Host& host) : gameManager(host) { cameraManager.gameManager = &gameManager; }

    void onLaunch() override { gameManager.onLaunch(); }
    void onFrame() override { gameManager.onFrame(); }
    void onPostRender() override { cameraManager.onPostRender(); }
    void onTeardown() override { gameManager.onTeardown(); }
    void onPause() override { gameManager.onPause(); }

    GameManager gameManager;
    CameraManager cameraManager;
};

} // namespace com::velk::quillmoor
