#pragma once

#include "app/scenes/PlainScene.h"

namespace com::velk::quillmoor::scenes::introMain {

// The title screen: a tap opens the chapter menu; corner buttons for settings, the privacy page and the
// publisher's games; the back key quits.
class IntroMain : public PlainScene {
public:
    explicit IntroMain(ScenesManager* scenesManager);
    void onInitialized() override;

protected:
    void onButton(int code) override;
    void onTapElsewhere() override;
    void onBack() override;
};

} // namespace com::velk::quillmoor::scenes::introMain
