#pragma once

#include "app/scenes/game/common/SMiniGame.h"

namespace com::velk::quillmoor::scenes::game::standin {

// A panel over the darkened panorama: a tap on it changes its colour, a tap beside it closes it.
class StandInMiniGame : public common::SMiniGame {
public:
    static constexpr int PANEL_WIDTH = 400;
    static constexpr int PANEL_HEIGHT = 300;

    explicit StandInMiniGame(Game* game);

    bool hitTest(int hitX, int hitY, bool release, bool inTouchDistance) override;
    void redraw(core::graphics::GameCanvas& canvas) override;

private:
    int taps = 0;
};

} // namespace com::velk::quillmoor::scenes::game::standin
