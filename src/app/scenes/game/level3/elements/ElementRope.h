#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemDropDown;
}
namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
class Level3Resources;
} // namespace com::velk::quillmoor::scenes::game::level3

namespace com::velk::quillmoor::scenes::game::level3::elements {

// A rope hanging from the top, pulled by dragging its lower end. Pulled all the way (120 units) it
// drops a rolled paper once; the paper stays on the ground and shows the abacus code at every tap.
class ElementRope : public common::SElement {
public:
    static constexpr int HIT_ROPE = 0;
    static constexpr float MAX_PULL = 120.0f;
    // A release after a pull longer than this makes the rope swish.
    static constexpr float SWISH_PULL = 10.0f;

    ElementRope(Level3* level, int kind, int x, int y);
    ~ElementRope() override;

    bool hitTest(int hitX, int hitY) override;
    // Reads the finger from the shared pointer record: the rope is dragged, not tapped.
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    // "HIT_ROPE": the rope's end; "itemCode": the dropped paper raised by 20.
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isCodeSearched() const { return codeSearched; }
    bool isDragged() const { return dragged; }
    float getRopeY() const { return ropeY; }
    const common::ItemDropDown& getItemCode() const { return *itemCode; }

private:
    void springBack();

    Game* game;
    Level3* level;
    Level3Resources* resources;
    common::HitAreasList hitAreasList;
    bool codeSearched = false;
    bool dragged = false;
    float ropeY = 0.0f;
    std::unique_ptr<common::ItemDropDown> itemCode;
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
