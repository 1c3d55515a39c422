#pragma once

#include <memory>

#include "app/scenes/game/common/SElement.h"

namespace com::velk::core::graphics {
class SimpleSprite;
}
namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
}

namespace com::velk::quillmoor::scenes::game::level7::elements {

// A picture of the house at its place (moved left by leftShift): drawn, never touched.
class ElementWallPicture : public game::common::SElement {
public:
    ElementWallPicture(Level7* level, int kind, int x, int y,
                       const std::unique_ptr<core::graphics::SimpleSprite>& sprite, int leftShift = 0);

    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;

private:
    Game* game;
    const std::unique_ptr<core::graphics::SimpleSprite>& sprite;
    int leftShift;
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
