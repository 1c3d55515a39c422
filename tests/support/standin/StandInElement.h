#pragma once

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::standin {

// A placeholder thing on the stand-in panorama: a numbered box standing on the ground that shakes
// when tapped; the puzzle box opens the stand-in mini-game.
class StandInElement : public common::SElement {
public:
    static constexpr int KIND_BOX = 1;
    static constexpr int KIND_PUZZLE_BOX = 2;
    static constexpr int HIT_BOX = 1;
    static constexpr int SHAKE_TIME = 20;

    StandInElement(Game* game, int kind, int x, int y, int number);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    static constexpr int WIDTH = 140;
    static constexpr int HEIGHT = 160;

private:
    Game* game;
    int number;
    common::HitAreasList hitAreas;
    int shakeTime = 0;
    core::misc::Vector2 shakeOffset;
};

} // namespace com::velk::quillmoor::scenes::game::standin
