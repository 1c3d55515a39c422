#pragma once

#include "app/scenes/PlainScene.h"

namespace com::velk::quillmoor::scenes::menuChapters {

// The chapter choice: arrows turn through the levels, the card starts or continues the active one.
class MenuChapters : public PlainScene {
public:
    static constexpr int TARGET_PREVIOUS = 0;
    static constexpr int TARGET_NEXT = 1;
    static constexpr int TARGET_CARD = 2;
    static constexpr int TARGET_CONTINUE = 3;
    static constexpr int TARGET_RESTART = 4;
    static constexpr int LAST_LEVEL = 7;

    explicit MenuChapters(ScenesManager* scenesManager);
    void onInitialized() override;
    bool isDialogOpen() const { return dialogOpen; }

protected:
    void onTarget(int id) override;
    void onButton(int code) override;
    void onBack() override;

private:
    void layout();
    void turn(int step);

    bool dialogOpen = false;
};

} // namespace com::velk::quillmoor::scenes::menuChapters
