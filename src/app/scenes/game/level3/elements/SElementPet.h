#pragma once

#include "app/scenes/game/common/ElementPet.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

// A pet wearing a hat: a tap on the hat makes it hop, at any time and before the body is asked, so
// where hat and body overlap the hat wins and the pet says nothing; the body speaks as every pet does.
class SElementPet : public common::ElementPet {
public:
    static constexpr int HIT_HAT = 1;

    bool hitTest(int hitX, int hitY) override;

protected:
    SElementPet(Game* game, core::graphics::ArmatureLoader* loader, int kind, int x, int y, Settings settings,
                const std::vector<Circle>& hat);
};

} // namespace com::velk::quillmoor::scenes::game::level3::elements
