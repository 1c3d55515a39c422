#pragma once

#include "app/scenes/PlainScene.h"

namespace com::velk::quillmoor::scenes::introFrames {

// The story frames before (kind 0) or after (kind 1) a level; each tap shows the next frame.
class IntroFrames : public PlainScene {
public:
    static constexpr int FRAMES_COUNT = 3;

    IntroFrames(ScenesManager* scenesManager, int kind);
    void onInitialized() override;
    int getKind() const { return kind; }
    int getFrame() const { return frame; }

protected:
    void onTapElsewhere() override;
    void onBack() override;

private:
    void showFrame();
    void finish();

    int kind;
    int level;
    int frame = 0;
};

} // namespace com::velk::quillmoor::scenes::introFrames
