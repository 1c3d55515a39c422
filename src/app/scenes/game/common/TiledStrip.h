#pragma once

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes::game::common {

// A panorama strip: one picture repeated sideways across the whole canvas, moving with the scroll.
class TiledStrip {
public:
    // Copies from one tile left of the screen to past its right edge for the scroll position levelX;
    // parralax 1 moves the strip exactly with the elements. An empty picture draws nothing.
    static void draw(core::graphics::GameCanvas& canvas, const core::graphics::SimpleSprite* sprite, float y,
                     float levelX, float parralax);
    // Where a thing on a track that moves with the scroll at parralax and repeats every period units
    // stands: offset + scroll, wrapped into 0 .. period - 1.
    static int wrapOnTrack(float levelX, float parralax, int offset, int period);
};

} // namespace com::velk::quillmoor::scenes::game::common
