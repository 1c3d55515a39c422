#pragma once

#include "app/scenes/game/common/ElementPet.h"
#include "core/misc/AnimatedElement.h"

namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
class Level1Resources;
} // namespace com::velk::quillmoor::scenes::game::level1

namespace com::velk::quillmoor::scenes::game::level1::elements {

// Varod, the cat: idles and acts on his own; a tap makes him speak, with a thought balloon of three
// pictures that unfold one after another and fold up again. He stores nothing.
class ElementVarod : public common::ElementPet {
public:
    static constexpr int BALLOON_TIME = 60;
    static constexpr int BALLOON_FRAMES = 4;
    static constexpr float BALLOON_SPEED = 0.3f;

    ElementVarod(Level1* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;

    int getBalloonTime() const { return balloonTime; }
    int getBalloonFrame() const { return balloonAnimation.currentFrame; }

private:
    Level1Resources* resources;
    core::misc::AnimatedElement balloonAnimation{BALLOON_FRAMES};
    int balloonTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level1::elements
