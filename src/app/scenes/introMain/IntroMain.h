#pragma once

#include <memory>

#include "app/scenes/SScene.h"
#include "core/misc/AnimatedElement.h"

namespace com::velk::quillmoor::misc {
class MainControls;
}

namespace com::velk::quillmoor::scenes::introMain {

class SceneResources;
class VarodAnimation;
class ZuvuAnimation;

// The title screen: a picnic landscape with clouds, the title, a blinking start line and the two pets.
// A tap off the buttons opens the chapter menu; corner buttons for the settings, the privacy page and
// the publisher's games; the back key quits the application.
class IntroMain : public SScene {
public:
    // Releases this many frames after a handled tap are ignored, so a double tap acts once.
    static constexpr int RELEASE_TIMEOUT = 10;

    explicit IntroMain(ScenesManager* scenesManager);
    ~IntroMain() override;

    void onInitialized() override;
    void makeAction(core::misc::GameAction& action) override;
    void releaseTouch();
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;
    void destroy() override;

    SceneResources& getSceneResources() const { return *sceneResources; }
    misc::MainControls* getMainControls() const { return mainControls.get(); }
    VarodAnimation* getVarodAnimation() const { return varodAnimation.get(); }
    ZuvuAnimation* getZuvuAnimation() const { return zuvuAnimation.get(); }
    int getReleaseTimeout() const { return releaseTimeout; }

private:
    std::unique_ptr<SceneResources> sceneResources;
    std::unique_ptr<misc::MainControls> mainControls;
    core::misc::AnimatedElement textAnimation{3};
    float animationTime = 0.0f;
    std::unique_ptr<VarodAnimation> varodAnimation;
    std::unique_ptr<ZuvuAnimation> zuvuAnimation;
    int releaseTimeout = 0;
};

} // namespace com::velk::quillmoor::scenes::introMain
