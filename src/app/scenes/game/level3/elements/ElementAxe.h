#pragma once

#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level3 {
class Level3;
class Level3Resources;
} // namespace com::velk::quillmoor::scenes::game::level3

namespace com::velk::quillmoor::scenes::game::level3::elements {

// The axe lying on the ground until it is taken.
class ElementAxe : public common::SElement {
public:
    static constexpr int HIT_AXE = 0;

    ElementAxe(Level3* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    // "HIT_AXE": the middle of the axe.
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isAxeTaken() const { return axeTaken; }

private:
    Game* game;
    Level3Resources* resources;
    common::HitAreasList hitAreasList;
    bool axeTaken = false;
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
