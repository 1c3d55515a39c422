#pragma once

#include "app/scenes/PlainScene.h"

namespace com::velk::quillmoor::scenes::introLogo {

// The makers' logo: a 180-frame timeline; a tap before frame 70 skips to 70; the back key leaves.
class IntroLogo : public PlainScene {
public:
    static constexpr int TIMELINE_FRAMES = 180;
    static constexpr int SKIP_FRAME = 70;

    explicit IntroLogo(ScenesManager* scenesManager);

    void playFadeOutSound() override {}
    void initFadeAnimation() override;
    void update() override;
    int getTimeline() const { return timeline; }

protected:
    void onTapElsewhere() override;
    void onBack() override;
    void drawContent(core::graphics::GameCanvas& canvas) override;

private:
    int timeline = 0;
};

} // namespace com::velk::quillmoor::scenes::introLogo
