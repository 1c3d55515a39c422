#pragma once

#include "core/misc/Types.h"

namespace com::velk::core::misc {

// The one input event record: filled for each event of a frame and read by scenes, mini-games and
// draggable elements. Positions are canvas units.
class GameAction {
public:
    static constexpr int TOUCH_DOWN = 0;
    static constexpr int TOUCH_UP = 1;
    static constexpr int TOUCH_MOVE = 2;
    static constexpr int BACK_BUTTON_PRESSED = 3;
    // A gesture that stays this close to where it went down is a tap.
    static constexpr float TOUCH_DISTANCE = 100.0f;
    static constexpr Vector2 NO_POSITION = {-1.0f, -1.0f};

    // True while a gesture is under way and the pointer is less than TOUCH_DISTANCE from its start.
    bool inTouchDistance() const;
    float touchDistance() const;
    // Ends the gesture, so that it no longer counts as a tap.
    void resetTouch() { startPosition = NO_POSITION; }

    int action = TOUCH_DOWN;
    Vector2 lastPosition{0.0f, 0.0f};
    Vector2 startPosition = NO_POSITION;
    Vector2 currentPosition = NO_POSITION;
    bool touchDown = false;
};

} // namespace com::velk::core::misc
