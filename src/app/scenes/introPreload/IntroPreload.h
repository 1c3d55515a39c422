#pragma once

#include "app/scenes/PlainScene.h"

namespace com::velk::quillmoor::scenes::introPreload {

// The loading screen: built at launch before the other managers exist; moves on to the logo once the
// common resources are ready and it has shown for 60 frames.
class IntroPreload : public PlainScene {
public:
    static constexpr int MIN_FRAMES = 60;

    explicit IntroPreload(ScenesManager* scenesManager);
    ~IntroPreload() override;

    void playFadeOutSound() override {}
    void initFadeAnimation() override;
    void update() override;
    void destroy() override;

protected:
    void drawContent(core::graphics::GameCanvas& canvas) override;

private:
    std::uint64_t loadedHandle = 0;
    bool resourcesReady = false;
};

} // namespace com::velk::quillmoor::scenes::introPreload
