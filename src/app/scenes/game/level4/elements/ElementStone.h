/*
 * Declares the scene element for a stone that can be picked up once, keeping its taken flag beside
 * the hit area that detects the tap.
 */
#pragma once

#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level4 {
class Level4;
class Level4Resources;
} // namespace com::velk::quillmoor::scenes::game::level4

namespace com::velk::quillmoor::scenes::game::level4::elements {

// A loose stone on the ground, taken with a tap (the volcano wants it).
class ElementStone : public game::common::SElement {
public:
    // Ties the circle added in the constructor to the check in hitTest.
    static constexpr int HIT_STONE = 0;

    ElementStone(Level4* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isStoneTaken() const { return stoneTaken; }

private:
    // Must stay declared before stoneTaken: members are initialised in declaration order, and
    // stoneTaken reads its state through this pointer.
    Game* game;
    // Borrowed from the level's own smart pointer, so it must not be deleted here.
    Level4Resources* resources;
    game::common::HitAreasList hitAreasList;
    bool stoneTaken;
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
