#pragma once

#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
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

// A gravestone with its code: a tap shows the code in a popup and still goes on to what stands
// behind the stone (the hand may be rising from this grave).
class ElementRip : public game::common::SElement {
public:
    static constexpr int HIT_CODE = 0;

    struct Look {
        const std::unique_ptr<core::graphics::SimpleSprite>* picture;
        // The picture's top-left corner, relative to the drawn position and y.
        int left;
        int top;
        int radius;
    };

    ElementRip(Level7* level, int kind, int x, int y, int ripId, Look look);

    // Always false, so that the tap goes on.
    bool hitTest(int hitX, int hitY) override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;

    int getRipId() const { return ripId; }

private:
    Game* game;
    Level7* level;
    game::common::HitAreasList hitAreasList;
    int ripId;
    Look look;
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
