#pragma once

#include "app/scenes/game/common/ElementPet.h"

namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
}

namespace com::velk::quillmoor::scenes::game::level5::elements {

// Varod in the shop holds the shopping list in his paw: a tap on the list opens it (even while he
// speaks); a tap on him makes him speak.
class ElementVarod : public common::ElementPet {
public:
    static constexpr int HIT_PAPER = 1;
    static constexpr int PAPER_RADIUS = 32;
    static constexpr const char* PAPER_PART = "varod_paper";

    ElementVarod(Level5* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;

    // Where the list's circle stands now, relative to his drawn position.
    core::misc::Vector2 getPaperCentre() const { return hitAreasList.getMiddle(HIT_PAPER); }

private:
    Level5* level;
};

} // namespace com::velk::quillmoor::scenes::game::level5::elements
