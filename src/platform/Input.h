#pragma once

#include <vector>

namespace com::velk::platform {

struct PointerPosition {
    float x = 0, y = 0; // screen pixels, origin bottom-left
};

// What the platform saw of the pointer this frame, as the engine's input queries report it.
struct InputState {
    std::vector<PointerPosition> touches; // current touches, in the order the platform lists them
    PointerPosition mouse;                // mouse position
    bool mouseDown = false;               // primary button went down this frame
    bool mouseUp = false;                 // primary button went up this frame
    bool backPressed = false;             // back key (escape) went down this frame
};

} // namespace com::velk::platform
