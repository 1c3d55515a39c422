#pragma once

#include "app/scenes/PlainScene.h"

namespace com::velk::quillmoor::scenes::introAbout {

// About the game; returns to the scene that opened it.
class IntroAbout : public PlainScene {
public:
    explicit IntroAbout(ScenesManager* scenesManager);
    void onInitialized() override;

protected:
    void onButton(int code) override;
    void onBack() override;
};

} // namespace com::velk::quillmoor::scenes::introAbout
