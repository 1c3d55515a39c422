#pragma once

#include <memory>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class CharacterAnimation;
}
namespace com::velk::quillmoor::scenes::game::level1 {
class Level1;
class Level1Resources;
} // namespace com::velk::quillmoor::scenes::game::level1

namespace com::velk::quillmoor::scenes::game::level1::elements {

// Varod, the cat: idles and acts on his own; a tap makes him speak, with a thought balloon of three
// pictures that unfold one after another and fold up again. He stores nothing.
class ElementVarod : public common::SElement {
public:
    static constexpr int HIT_CAT = 0;
    static constexpr int MOUTH_TIME = 25;
    static constexpr int BALLOON_TIME = 60;
    static constexpr int BALLOON_FRAMES = 4;
    static constexpr float BALLOON_SPEED = 0.3f;

    ElementVarod(Level1* level, int kind, int x, int y);
    ~ElementVarod() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;

    const common::CharacterAnimation& getCharacter() const { return *characterAnimation; }
    int getBalloonTime() const { return balloonTime; }
    int getBalloonFrame() const { return balloonAnimation.currentFrame; }

private:
    Game* game;
    Level1Resources* resources;
    common::HitAreasList hitAreasList;
    std::unique_ptr<common::CharacterAnimation> characterAnimation;
    core::misc::AnimatedElement balloonAnimation{BALLOON_FRAMES};
    int balloonTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level1::elements
