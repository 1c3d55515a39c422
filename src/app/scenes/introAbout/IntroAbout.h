#pragma once

#include <memory>

#include "app/scenes/SScene.h"

namespace com::velk::quillmoor::misc {
class MainControls;
}

namespace com::velk::quillmoor::scenes::introAbout {

class SceneResources;

// A page about the game among six floating pictures. It returns to the scene that opened it
// (SettingsManager::aboutCloseScene) and leaves the music as it is.
class IntroAbout : public SScene {
public:
    explicit IntroAbout(ScenesManager* manager);
    ~IntroAbout() override;

    void onInitialized() override;
    void makeAction(core::misc::GameAction& gameAction) override;
    void releaseTouch();
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;
    void destroy() override;

    float getAnimationTime() const { return animationTime; }
    SceneResources* getSceneResources() const { return sceneResources.get(); }
    misc::MainControls* getMainControls() const { return mainControls.get(); }

private:
    std::unique_ptr<SceneResources> sceneResources;
    std::unique_ptr<misc::MainControls> mainControls;
    float animationTime = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::introAbout
