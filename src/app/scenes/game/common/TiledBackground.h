#pragma once

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes::game::common {

// A level's backdrop: one picture repeated side by side across the whole canvas, scrolled with the
// panorama. For the backdrop to line up again at the wrap, the picture's width should divide the
// panorama's length.
class TiledBackground {
public:
    // From one tile left of the screen to past its right edge; parralax 1 moves it exactly with the
    // elements. A missing or empty picture draws nothing.
    static void draw(core::graphics::GameCanvas& canvas, const core::graphics::SimpleSprite* sprite, float levelX,
                     float y, float parralax);
};

} // namespace com::velk::quillmoor::scenes::game::common
