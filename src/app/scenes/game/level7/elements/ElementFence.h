/*
 * A scene element with one picture and one item to pick up; nothing in it changes with time, so it
 * overrides hitTest and redraw but not update.
 */
#pragma once

#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
class Level7Resources;
} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The graveyard fence with a skull stuck on a post; a tap takes the skull.
class ElementFence : public game::common::SElement {
public:
    static constexpr int HIT_SKULL = 0;

    ElementFence(Level7* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isSkullTaken() const { return skullTaken; }

private:
    Game* game;
    // Borrowed from the level, which owns the resources and must outlive this element.
    const Level7Resources* resources;
    game::common::HitAreasList hitAreasList;
    // Read from the saved state once, at construction; after that hitTest changes both together.
    bool skullTaken;
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
