#pragma once

#include <memory>

#include "app/scenes/ShellScene.h"
#include "core/misc/AnimatedElement.h"

namespace com::velk::quillmoor::scenes::introMain {

class SceneResources;
class VarodAnimation;
class ZuvuAnimation;

// The title screen: a picnic landscape with clouds, the title, a blinking start line and the two pets.
// A tap off the buttons opens the chapter menu; corner buttons for the settings, the privacy page and
// the publisher's games; the back key quits the application.
class IntroMain : public ShellScene {
public:
    // Releases this many frames after a handled tap are ignored, so a double tap acts once.
    static constexpr int RELEASE_TIMEOUT = 10;

    explicit IntroMain(ScenesManager* scenesManager);
    ~IntroMain() override;

    void onInitialized() override;
    void releaseTouch() override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;
    void destroy() override;

    SceneResources& getSceneResources() const { return *sceneResources; }
    VarodAnimation* getVarodAnimation() const { return varodAnimation.get(); }
    ZuvuAnimation* getZuvuAnimation() const { return zuvuAnimation.get(); }
    int getReleaseTimeout() const { return releaseTimeout; }

protected:
    void onBackPressed() override;
    bool isReleaseAllowed() const override { return releaseTimeout == 0; }

private:
    std::unique_ptr<SceneResources> sceneResources;
    core::misc::AnimatedElement textAnimation{3};
    float animationTime = 0.0f;
    std::unique_ptr<VarodAnimation> varodAnimation;
    std::unique_ptr<ZuvuAnimation> zuvuAnimation;
    int releaseTimeout = 0;
};

} // namespace com::velk::quillmoor::scenes::introMain
