/*
 * Keeps the state of one pull: how far the root is lifted, whether a finger holds it, and whether
 * it is already out. The last is restored from the saved state, while a half-finished pull is not
 * kept.
 */
#pragma once

#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level4 {
class Level4;
class Level4Resources;
namespace common {
class AnimationDino;
class AnimationKid;
class AnimationMamma;
class AnimationPtero;
class AnimationRex;
} // namespace common
namespace minigames {
class ModelPtero;
}
} // namespace com::velk::quillmoor::scenes::game::level4

namespace com::velk::quillmoor::scenes::game::level4::elements {

// A radish in the ground, pulled out by dragging it up more than 100 units; let go earlier it sinks
// back. It answers no tap.
class ElementRadish : public game::common::SElement {
public:
    static constexpr int HIT_RADISH = 0;
    // Lift that frees the root; negative because y grows downwards.
    static constexpr float OUT_LIFT = -100.0f;
    // Units the root sinks per update after it is let go.
    static constexpr float SINK_STEP = 15.0f;

    ElementRadish(Level4* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isRadishTaken() const { return radishTaken; }
    // While this is true the element holds the game's swipeAllowed at false.
    bool isDragged() const { return dragged; }
    float getRadishY() const { return radishY; }

private:
    Game* game;
    Level4Resources* resources;
    game::common::HitAreasList hitAreasList;
    // Never above 0; it keeps its last value after the radish is taken, when it is no longer
    // drawn.
    float radishY = 0.0f;
    bool radishTaken;
    bool dragged = false;
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
