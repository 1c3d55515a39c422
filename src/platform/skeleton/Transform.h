#pragma once

namespace com::velk::platform::skeleton {

// A local transform as the armature data stores it: translation, the two skew angles in degrees
// (skY turns the x axis, skX the y axis; positive is clockwise on screen, y pointing down) and the
// two scales.
struct Transform {
    float x = 0.0f;
    float y = 0.0f;
    float skX = 0.0f;
    float skY = 0.0f;
    float scX = 1.0f;
    float scY = 1.0f;
};

} // namespace com::velk::platform::skeleton
