#pragma once

#include <string>

#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class GameCanvas;
}

namespace com::velk::quillmoor::scenes::game::common {

// Base of everything that stands on the panorama. x is the level position; the element works out
// its screen x itself every frame (Game::getDrawX), so the panorama can wrap.
class SElement {
public:
    SElement(int kind, int x, int y);
    virtual ~SElement() = default;
    SElement(const SElement&) = delete;
    SElement& operator=(const SElement&) = delete;

    // A released tap; false lets the elements behind this one have it.
    virtual bool hitTest(int hitX, int hitY);
    virtual void update();
    virtual void redraw(core::graphics::GameCanvas& canvas, int layerId);
    // A named point in level coordinates for the help arrows.
    virtual core::misc::Vector2 getPosition(const std::string& id);
    // Whether what stands at that point is in sight now: a key still inside what will let it out is
    // not, so the help does not point at it yet.
    virtual bool isPositionShown(const std::string& id);

    int getX() const { return x; }
    int getY() const { return y; }

    int kind;

protected:
    int x;
    int y;
};

} // namespace com::velk::quillmoor::scenes::game::common
