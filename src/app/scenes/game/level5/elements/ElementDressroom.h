#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class CharacterAnimation;
}
namespace com::velk::quillmoor::scenes::game::level5 {
class Level5;
class Level5Resources;
namespace minigames {
class ModelPig;
}
} // namespace com::velk::quillmoor::scenes::game::level5

namespace com::velk::quillmoor::scenes::game::level5::elements {

// The fitting room: the pig waits behind the curtain. A tap on the curtain makes her peep out and
// show what she wants next in a balloon; the wanted thing, selected, is handed over through the
// curtain. After the meat the curtain opens for good and her dress, hanging in the booth, can be taken.
class ElementDressroom : public game::common::SElement {
public:
    static constexpr int HIT_CURTAIN = 0;
    static constexpr int HIT_PIG = 1;
    static constexpr int HIT_DRESS = 2;
    static constexpr int PEEP_TIME = 70;
    static constexpr int BALLOON_TIME = 60;
    // The peep frame at which, after the meat, the curtain opens for good.
    static constexpr int OPEN_FOR_GOOD_AT = 10;
    static constexpr int MOUTH_TIME = 25;
    static constexpr float CRACK_OPEN = 0.15f;
    static constexpr float FULL_OPEN = 0.9f;
    static constexpr int BALLOON_FRAMES = 4;

    ElementDressroom(Level5* level, int kind, int x, int y);
    ~ElementDressroom() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isOpened() const { return opened; }
    bool isDressTaken() const { return dressTaken; }
    int getAnimationTime() const { return animationTime; }
    int getBalloonFrame() const { return balloonAnimation.currentFrame; }
    float getCurrentOpenK() const { return currentOpenK; }
    // The pig's animation (an AnimationPig).
    game::common::CharacterAnimation& getPig() { return *characterAnimation; }

private:
    Game* game;
    Level5* level;
    Level5Resources* resources;
    minigames::ModelPig* modelPig;
    game::common::HitAreasList hitAreasList;
    // Held by its base: the shop's elements name the game's common parts as common::, which the pig's
    // own namespace would hide in every file that sees it.
    std::unique_ptr<game::common::CharacterAnimation> characterAnimation;
    core::misc::AnimatedElement balloonAnimation{BALLOON_FRAMES};
    bool dressTaken = false;
    int balloonTime = 0;
    int animationTime = 0;
    float currentOpenK = 0.0f;
    float targetOpenK = 0.0f;
    bool opened = false;
};

} // namespace com::velk::quillmoor::scenes::game::level5::elements
