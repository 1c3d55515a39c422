#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level4 {
class Level4;
class Level4Resources;
namespace common {
class AnimationDino;
class AnimationKid;
class AnimationMamma;
class AnimationPtero;
class AnimationRex;
} // namespace common
namespace minigames {
class ModelPtero;
}
} // namespace com::velk::quillmoor::scenes::game::level4

namespace com::velk::quillmoor::scenes::game::level4::elements {

// The tyrannosaur with the second diamond between its teeth and the second baby in its hand; each is
// taken by a tap while the animation brings it within reach (the baby only while held out left).
class ElementRex : public game::common::SElement {
public:
    static constexpr int HIT_DIAMOND = 0;
    static constexpr int HIT_KID = 1;
    static constexpr float KID_REACH_X = -80.0f;

    ElementRex(Level4* level, int kind, int x, int y);
    ~ElementRex() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isKidTaken() const { return kidTaken; }
    core::misc::Vector3 getKidPosition() const { return kidPosition; }
    const common::AnimationRex& getCharacter() const { return *characterAnimation; }
    common::AnimationRex& character() { return *characterAnimation; }

private:
    Game* game;
    Level4Resources* resources;
    game::common::HitAreasList hitAreasList;
    bool kidTaken;
    core::misc::Vector3 kidPosition{0.0f, 0.0f, 0.0f};
    std::unique_ptr<common::AnimationRex> characterAnimation;
    std::unique_ptr<common::AnimationKid> kidAnimation;
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
