#pragma once

#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level6 {
class Level6;
class Level6Resources;
} // namespace com::velk::quillmoor::scenes::game::level6
namespace com::velk::quillmoor::scenes::game::level6::common {
class AnimationBird;
}

namespace com::velk::quillmoor::scenes::game::level6::elements {

// A seabird on a stone, there for life on the beach: a tap makes it call with its beak open. While
// it calls it takes no taps, so they reach whatever stands behind it.
class ElementBird : public game::common::SElement {
public:
    static constexpr int HIT_BIRD = 0;
    static constexpr int CALL_TIME = 25;

    ElementBird(Level6* level, int kind, int x, int y);
    ~ElementBird() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;

    const level6::common::AnimationBird& getCharacter() const { return *characterAnimation; }

private:
    Game* game;
    Level6Resources* resources;
    game::common::HitAreasList hitAreasList;
    std::unique_ptr<level6::common::AnimationBird> characterAnimation;
};

} // namespace com::velk::quillmoor::scenes::game::level6::elements
