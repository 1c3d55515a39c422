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

// A picture hanging on the house wall at its place: drawn, never touched.
class ElementWallPicture : public game::common::SElement {
public:
    ElementWallPicture(Level7* level, int kind, int x, int y,
                       const std::unique_ptr<core::graphics::SimpleSprite>& sprite);

    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;

private:
    Game* game;
    const std::unique_ptr<core::graphics::SimpleSprite>& sprite;
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
