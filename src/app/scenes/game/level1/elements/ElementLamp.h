#pragma once

#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
class Level1Resources;
} // namespace com::velk::quillmoor::scenes::game::level1

namespace com::velk::quillmoor::scenes::game::level1::elements {

// A hanging lamp that swings when tapped; a tap while it swings passes on to what stands behind.
class ElementLamp : public common::SElement {
public:
    static constexpr int HIT_LAMP = 0;
    static constexpr int SHAKE_TIME = 30;

    ElementLamp(Level1* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;

    int getShakeTime() const { return lampShakeTime; }
    float getShakeSize() const { return lampShakeSize; }

private:
    Game* game;
    Level1* level;
    Level1Resources* resources;
    common::HitAreasList hitAreasList;
    int lampShakeTime = 0;
    float lampShakeSize = 0.0f;
    float lampShakeAngle = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level1::elements
