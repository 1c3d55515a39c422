#pragma once

namespace com::velk::quillmoor::scenes::game::common {

// Who draws a part of the game scene, as the canvas passes it on to a device that records it: an
// element draws as its kind (0 and up), the rest of the scene as one of these.
struct DrawOwner {
    static constexpr int LEVEL = -1;
    static constexpr int INVENTORY = -2;
    static constexpr int MINI_GAME = -3;
    // The help's arrows and the item they show; its button is HELP_BUTTON.
    static constexpr int HELP = -4;
    static constexpr int HELP_BUTTON = -5;
    static constexpr int CONTROLS = -6;
    static constexpr int SCENE = -7;
};

} // namespace com::velk::quillmoor::scenes::game::common
