#pragma once

#include <memory>

#include "app/scenes/ShellScene.h"
#include "core/misc/Event.h"

namespace com::velk::quillmoor::scenes::introPreload {

class SceneResources;

// The loading screen: built at launch, before the settings, ads and sounds exist, so it uses none of
// them. Shows its splash for at least 60 frames and moves on to the logo once the common resources
// are ready. Silent fades through black; no input.
class IntroPreload : public ShellScene {
public:
    static constexpr int SPLASH_FRAMES = 60;
    static constexpr int POINTS_COUNT = 5;

    explicit IntroPreload(ScenesManager* scenesManager);
    ~IntroPreload() override;

    void onInitialized() override;
    // The common resources are ready.
    void onResourcesLoaded();
    // The loading screen takes no input.
    void makeAction(core::misc::GameAction& action) override { SScene::makeAction(action); }
    void playFadeOutSound() override {}
    void initFadeAnimation() override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;
    void destroy() override;

    SceneResources& getSceneResources() const { return *sceneResources; }
    float getImageScale() const { return imageScale; }
    int getSplashTime() const { return splashTime; }
    bool isLoaded() const { return loaded; }

private:
    std::unique_ptr<SceneResources> sceneResources;
    float imageScale = 0.5f;
    int splashTime = SPLASH_FRAMES;
    bool loaded = false;
    core::misc::Event<>::Handle loadedHandle = 0;
};

} // namespace com::velk::quillmoor::scenes::introPreload
