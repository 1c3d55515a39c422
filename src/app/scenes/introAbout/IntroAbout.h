#pragma once

#include <memory>

#include "app/scenes/ShellScene.h"

namespace com::velk::quillmoor::scenes::introAbout {

class SceneResources;

// A page about the game among six floating pictures. It returns to the scene that opened it
// (SettingsManager::aboutCloseScene) and leaves the music as it is.
class IntroAbout : public ShellScene {
public:
    explicit IntroAbout(ScenesManager* manager);
    ~IntroAbout() override;

    void onInitialized() override;
    void releaseTouch() override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    float getAnimationTime() const { return animationTime; }
    SceneResources* getSceneResources() const { return sceneResources.get(); }

protected:
    void onBackPressed() override;

private:
    std::unique_ptr<SceneResources> sceneResources;
    float animationTime = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::introAbout
