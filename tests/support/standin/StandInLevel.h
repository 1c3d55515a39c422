#pragma once

#include "app/scenes/game/common/SBasicLevel.h"

namespace com::velk::quillmoor::scenes::game::standin {

// A level for tests of the game scene itself: an empty panorama with ground tiles and a few
// coloured boxes, enough to see dragging, flinging, wrap-around, taps and a mini-game at work.
// It needs nothing from the data pack beyond the common resources.
class StandInLevel : public common::SBasicLevel {
public:
    static constexpr int START_OFFSET = 500;
    static constexpr int TOTAL_LENGTH = 3780;
    static constexpr int TILE_LENGTH = 270;
    static constexpr int GROUND_Y = 520;

    StandInLevel(Game* game, int levelId);

protected:
    std::unique_ptr<common::ElementsList> createElementsList() override;
    void addElements(common::ElementsList& list) override;
    void drawGround(core::graphics::GameCanvas& canvas) override;
};

} // namespace com::velk::quillmoor::scenes::game::standin
