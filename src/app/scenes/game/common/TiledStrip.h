#pragma once

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes::game::common {

// A horizontally repeating picture that covers the whole canvas at any scroll position.
class TiledStrip {
public:
    // Frame 0 of the sprite at y, from one tile left of the screen to past its right edge; parralax 1
    // moves it exactly with the elements. A sprite without width draws nothing.
    static void draw(core::graphics::GameCanvas& canvas, const core::graphics::SimpleSprite* sprite, float levelX,
                     float y, float parralax);
    // trunc(-levelX * parralax) reduced into 0..period - 1: the scroll position is unbounded, only its
    // place within one period matters, and reducing it first keeps the conversion to int defined.
    static int scrollOffset(float levelX, float parralax, int period);
};

} // namespace com::velk::quillmoor::scenes::game::common
