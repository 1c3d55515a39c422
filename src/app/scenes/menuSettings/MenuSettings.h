#pragma once

#include "app/scenes/PlainScene.h"

namespace com::velk::quillmoor::scenes::menuSettings {

// Sound on or off, the language cycle and the about screen.
class MenuSettings : public PlainScene {
public:
    static constexpr int TARGET_SOUND = 0;
    static constexpr int TARGET_LANGUAGE = 1;
    static constexpr int TARGET_ABOUT = 2;

    explicit MenuSettings(ScenesManager* scenesManager);
    void onInitialized() override;

protected:
    void onTarget(int id) override;
    void onButton(int code) override;
    void onBack() override;

private:
    void updateLabels();
};

} // namespace com::velk::quillmoor::scenes::menuSettings
