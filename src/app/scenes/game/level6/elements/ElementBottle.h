#pragma once

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
class Level6Resources;
namespace minigames {
class ModelBottle;
}
} // namespace com::velk::quillmoor::scenes::game::level6

namespace com::velk::quillmoor::scenes::game::level6::elements {

// A bottle bobbing in the sea with a rolled paper inside. Tapping it opens the bottle's close-up;
// once the paper is shaken out it floats beside the bottle, and tapping it shows the code written
// on it. The paper is read where it lies, never taken.
class ElementBottle : public game::common::SElement {
public:
    static constexpr int HIT_BOTTLE = 0;
    static constexpr float BOB_SPEED = 0.05f;

    ElementBottle(Level6* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isPaperSearched() const { return paperSearched; }
    const game::common::ItemDropDown& getPaper() const { return itemPaper; }

private:
    Game* game;
    Level6* level;
    minigames::ModelBottle* model;
    Level6Resources* resources;
    game::common::HitAreasList hitAreasList;
    game::common::ItemDropDown itemPaper;
    bool paperSearched;
    float animationTime = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level6::elements
