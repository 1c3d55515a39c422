#pragma once

#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
}

namespace com::velk::quillmoor::scenes::game::level6::common {

// A thing dropped into the sea rides the swell with a small bob of its own, and only its upper part
// shows above the water: it is tapped where it is drawn, on that part.
class Afloat {
public:
    // The thing's own bob either way.
    static constexpr float BOB = 3.0f;
    // How far above the bottom it stands on its tap point lies: in the part the sea leaves out.
    static constexpr float TAP_RISE = 45.0f;

    // How far the thing is drawn from where it lies: the sea's offset and its own bob at phase bobTime.
    static float offset(float waterOffset, float bobTime);
    // Whether a tap falls on the thing drawn that far from where it lies; (drawX, drawY) is the
    // element's screen position.
    static bool hitTest(const game::common::ItemDropDown& item, int hitX, int hitY, int drawX, int drawY,
                        float offset);
    // The point to tap it at, element-relative.
    static core::misc::Vector2 tapPoint(const game::common::ItemDropDown& item, float offset);
};

} // namespace com::velk::quillmoor::scenes::game::level6::common
