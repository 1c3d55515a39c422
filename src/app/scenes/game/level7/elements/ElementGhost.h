#pragma once

#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level7 {
class Level7;
namespace common {
class AnimationGhost;
}
} // namespace com::velk::quillmoor::scenes::game::level7

namespace com::velk::quillmoor::scenes::game::level7::elements {

// The big ghost drifting to and fro above the trap; a tap makes it open its mouth. It keeps every tap
// on it, so nothing behind it hears them.
class ElementGhost : public game::common::SElement {
public:
    static constexpr int HIT_GHOST = 0;
    static constexpr int MOUTH_TIME = 15;
    static constexpr float TIME_STEP = 0.01f;

    ElementGhost(Level7* level, int kind, int x, int y);
    ~ElementGhost() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;

    const common::AnimationGhost& getAnimation() const { return *characterAnimation; }
    core::misc::Vector2 getGhostPosition() const { return ghostPosition; }

private:
    Game* game;
    game::common::HitAreasList hitAreasList;
    std::unique_ptr<common::AnimationGhost> characterAnimation;
    core::misc::Vector2 ghostPosition{0.0f, 0.0f};
    float animationTime = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level7::elements
