#pragma once

#include <memory>
#include <string>

#include "app/scenes/ShellScene.h"

namespace com::velk::quillmoor::scenes::introFrames {

class SceneResources;

// A level's story as framed pictures with a caption under each, turned by taps: kind 0 before the
// level (then the game), kind 1 after it (then the chapter menu, or the rating prompt after the last).
class IntroFrames : public ShellScene {
public:
    static constexpr int KIND_INTRO = 0;
    static constexpr int KIND_END = 1;
    // Play time is counted in frames of 1/30 s.
    static constexpr int FRAMES_PER_MINUTE = 1800;
    static constexpr float CAPTION_SCALE = 0.6f;
    static constexpr float CAPTION_LINE_DISTANCE = -10.0f;
    static constexpr int CAPTION_WIDTH = 790;
    // Room kept free at each side for the corner buttons: a button of 120 and a gap.
    static constexpr int BUTTON_ROOM = 130;

    // The caption's wrap width on a canvas this wide: centred, it stays clear of the next button.
    static int captionWidth(int gameWidth);

    IntroFrames(ScenesManager* manager, int kind);
    ~IntroFrames() override;

    void onInitialized() override;
    void releaseTouch() override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas) override;

    int getKind() const { return kind; }
    int getFrame() const { return frame; }
    int getFramesCount() const;
    const std::string& getTextsPrefix() const { return textsPrefix; }
    // The caption of the picture shown, as drawn.
    std::string getCaption() const;
    // The top of the caption's first line.
    float getCaptionY() const;
    SceneResources* getSceneResources() const { return sceneResources.get(); }

protected:
    void onBackPressed() override;

private:
    std::unique_ptr<SceneResources> sceneResources;
    std::string textsPrefix;
    int kind;
    int frame = 0;
    int gameTime = 0;
};

} // namespace com::velk::quillmoor::scenes::introFrames
