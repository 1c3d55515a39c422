#pragma once

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
class Level6Resources;
} // namespace com::velk::quillmoor::scenes::game::level6

namespace com::velk::quillmoor::scenes::game::level6::elements {

// The first palm, with a sword stuck in its trunk that the player takes (the ship's rope wants it).
class ElementPalm1 : public game::common::SElement {
public:
    static constexpr int HIT_SWORD = 0;

    ElementPalm1(Level6* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isSwordTaken() const { return swordTaken; }

private:
    Game* game;
    Level6Resources* resources;
    game::common::HitAreasList hitAreasList;
    bool swordTaken;
};

} // namespace com::velk::quillmoor::scenes::game::level6::elements
