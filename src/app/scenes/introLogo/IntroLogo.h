#pragma once

#include <memory>

#include "app/scenes/ShellScene.h"
#include "core/misc/PhysicsObject.h"

namespace com::velk::quillmoor::scenes::introLogo {

class CatAnimation;
class SceneResources;

// The makers' animated logo: a cat playing with a toy on a rope, the two logo words, and after 180
// frames a fade to the title. A tap before frame 70 jumps to frame 70; the back key leaves at once.
// Silent fades through black, no music.
class IntroLogo : public ShellScene {
public:
    static constexpr int SKIP_FRAME = 70;
    static constexpr int MEOW_FRAME = 71;
    static constexpr int FIRST_TEXT_FRAME = 90;
    static constexpr int SECOND_TEXT_FRAME = 120;
    static constexpr int END_FRAME = 180;
    // The toy hangs from the top centre; its rest point lies this far down.
    static constexpr float ROPE_LENGTH = 244.0f;
    static constexpr float TOY_LOWEST = 50.0f;

    explicit IntroLogo(ScenesManager* scenesManager);
    ~IntroLogo() override;

    void onInitialized() override;
    void releaseTouch() override;
    void closeLogo();
    void playFadeOutSound() override {}
    void initFadeAnimation() override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;
    void destroy() override;

    SceneResources& getSceneResources() const { return *sceneResources; }
    CatAnimation* getCatAnimation() const { return catAnimation.get(); }
    int getAnimationTime() const { return animationTime; }
    int getLogoStep() const { return logoStep; }
    const core::misc::PhysicsObject& getBantObj() const { return bantObj; }

protected:
    void onBackPressed() override { closeLogo(); }

private:
    std::unique_ptr<SceneResources> sceneResources;
    int animationTime = 0;
    int logoStep = 0;
    float cloadTime = 0.0f;
    core::misc::PhysicsObject bantObj;
    std::unique_ptr<CatAnimation> catAnimation;
};

} // namespace com::velk::quillmoor::scenes::introLogo
