/*
 * Flies the egg carrier and reports its place to a ModelPtero, through which the drop is also
 * requested. Whether the egg is still carried is not stored here but read from that model.
 */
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

// The pterodactyl flying right round the whole panorama with an egg; a tap on the egg drops it.
class ElementPtero : public game::common::SElement {
public:
    static constexpr int HIT_EGG = 0;
    static constexpr int HIT_PTERO = 1;
    // Units per update, so the real speed follows the update rate.
    static constexpr int SPEED = 3;

    ElementPtero(Level4* level, int kind, int x, int y);
    ~ElementPtero() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    // Moves the flyer only; the model's pteroX keeps the old value until the next update.
    void setX(int value) { x = value; }
    const common::AnimationPtero& getCharacter() const { return *characterAnimation; }

private:
    float bob() const;

    Game* game;
    Level4Resources* resources;
    game::common::HitAreasList hitAreasList;
    // Owned by the level, which must outlive this element.
    minigames::ModelPtero* model;
    // Built from game and resources, so it has to stay declared after them.
    std::unique_ptr<common::AnimationPtero> characterAnimation;
    // Phase of the bob in radians; it is not reset.
    float animationTime = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
