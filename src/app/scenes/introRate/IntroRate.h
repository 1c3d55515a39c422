#pragma once

#include <memory>
#include <string>

#include "app/scenes/ShellScene.h"

namespace com::velk::quillmoor::scenes::introRate {

class SceneResources;

// The prompt to rate the game after the last chapter: the rate button stores the rating and opens the
// store page; the next button and the back key go on without rating.
class IntroRate : public ShellScene {
public:
    // The rate button is the green picture stretched to this size around its centre.
    static constexpr float BUTTON_SCALE_X = 2.0f;
    static constexpr float BUTTON_SCALE_Y = 1.8f;

    explicit IntroRate(ScenesManager* manager);
    ~IntroRate() override;

    void onInitialized() override;
    void releaseTouch() override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    // True when (x, y) lies strictly inside the rate button as it is drawn at rest.
    bool isOnButton(float x, float y) const;
    bool isButtonPressed() const { return buttonPressed; }
    float getButtonScale() const { return buttonScale; }
    const std::string& getMessage() const { return message; }
    SceneResources* getSceneResources() const { return sceneResources.get(); }

protected:
    void onBackPressed() override;
    void onTouchMoved(core::misc::GameAction& gameAction) override;

private:
    std::unique_ptr<SceneResources> sceneResources;
    std::string message;
    float buttonScale = 1.0f;
    bool buttonPressed = false;
    int buttonYOffset = 50;
    float animationTime = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::introRate
