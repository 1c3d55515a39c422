#pragma once

#include "app/scenes/PlainScene.h"

namespace com::velk::quillmoor::scenes::introRate {

// Asks the player to rate the game after the last chapter.
class IntroRate : public PlainScene {
public:
    static constexpr int TARGET_RATE = 0;

    explicit IntroRate(ScenesManager* scenesManager);
    void onInitialized() override;

protected:
    void onTarget(int id) override;
    void onButton(int code) override;
    void onBack() override;
};

} // namespace com::velk::quillmoor::scenes::introRate
