#pragma once

#include <array>
#include <memory>

#include "app/scenes/ShellScene.h"

namespace com::velk::quillmoor::scenes::introAbout {

class SceneResources;

// A page about the game among six floating pictures. It returns to the scene that opened it
// (SettingsManager::aboutCloseScene) and leaves the music as it is.
class IntroAbout : public ShellScene {
public:
    static constexpr std::size_t ITEMS_COUNT = 6;
    // Top-left corners of item1 ... item6 at rest: x from the canvas middle; each bobs BOB up and down
    // with its own phase.
    static constexpr std::array<float, ITEMS_COUNT> ITEM_X = {-389.0f, -298.0f, 180.0f, 266.0f, 192.0f, -285.0f};
    static constexpr std::array<float, ITEMS_COUNT> ITEM_Y = {255.0f, 38.0f, 50.0f, 282.0f, 476.0f, 453.0f};
    static constexpr float BOB = 10.0f;

    // A text centred on the canvas middle and wrapped to keep clear of the pictures: the title between
    // the two at the top, the first text above the cats, the second between them.
    struct TextPlace {
        const char* key;
        float y;
        float scale;
        int wrapWidth;
        float lineDistance;
    };
    static constexpr std::array<TextPlace, 3> TEXTS = {{{"about_title", 40.0f, 1.0f, 336, -8.0f},
                                                        {"about_text1", 172.0f, 0.6f, 760, 0.0f},
                                                        {"about_text2", 305.0f, 0.52f, 500, 0.0f}}};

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
