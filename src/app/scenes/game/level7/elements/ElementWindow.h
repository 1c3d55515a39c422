#pragma once

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/EyeAnimation.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
class Level7Resources;
namespace minigames {
class ModelWindow;
}
} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game::level7::elements {

// A window of the house with the night sky behind it. Now and then a wolf rises behind one of the
// two windows, blinks and sinks again; tapped while it is well up, it shakes. Nothing is stored.
class ElementWindow : public game::common::SElement {
public:
    static constexpr int HIT_WOLF = 0;
    // Frames of one appearance; the wolf rises while more than RISE_UNTIL are left and sinks in the
    // last SINK_FROM, 4 units a frame.
    static constexpr int APPEAR_TIME = 100;
    static constexpr int RISE_UNTIL = 80;
    static constexpr int SINK_FROM = 18;
    static constexpr int STEP = 4;
    // Taps are taken only while the wolf is clearly there.
    static constexpr int TAP_FIRST = 11;
    static constexpr int TAP_LAST = 89;
    // The glass the sky and the wolf are clipped to, relative to the drawn position.
    static constexpr float GLASS_LEFT = -100.0f;
    static constexpr float GLASS_TOP = 199.0f;
    static constexpr float GLASS_SIDE = 200.0f;
    // The sky behind the glass moves at this share of the wall's speed.
    static constexpr float SKY_PARRALAX = 0.9f;

    ElementWindow(Level7* level, int kind, int x, int y, int windowId);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;

    int getWindowId() const { return windowId; }
    int getWolfTime() const { return wolfTime; }
    int getWolfY() const { return wolfY; }
    bool isWolfShaken() const { return wolf.isShaken(); }

private:
    Game* game;
    const Level7Resources* resources;
    game::common::HitAreasList hitAreasList;
    minigames::ModelWindow* model;
    game::common::ItemInteractive wolf{nullptr};
    core::misc::EyeAnimation eye;
    int windowId;
    int wolfTime = 0;
    int wolfY = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
