#pragma once

#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
class Level7Resources;
} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game::level7::elements {

// A sheet on the house wall whose lower corner can be peeled back by dragging it down and to the
// right; released, it falls back flat. The peel is never stored.
class ElementPaper1 : public game::common::SElement {
public:
    static constexpr int HIT_PAPER = 0;
    static constexpr float LAST_FRAME = 3.0f;
    // Units of drag a frame of peel takes.
    static constexpr float DRAG_PER_FRAME = 10.0f;
    // Frames it falls back each frame after release.
    static constexpr float FALL_BACK = 0.5f;

    ElementPaper1(Level7* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    float getPaperFrame() const { return paperFrame; }
    bool isDragged() const { return dragged; }

private:
    Game* game;
    const Level7Resources* resources;
    game::common::HitAreasList hitAreasList;
    bool dragged = false;
    core::misc::Vector2 startPosition{0.0f, 0.0f};
    float paperFrame = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
