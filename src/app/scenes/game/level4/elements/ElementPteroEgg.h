/*
 * Shows the dropped egg and the baby from it, driven by the eggSearched and eggX of a ModelPtero.
 * The element keeps its own flags beside the model's so that it can tell a fresh drop, which is
 * animated, from one that had already happened.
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

// The egg the pterodactyl dropped: it falls at the x of the drop, breaks and lets the third baby out.
class ElementPteroEgg : public game::common::SElement {
public:
    static constexpr int HIT_KID = 0;
    // Limit for eggY, the offset at which the egg's picture is drawn below the element's y, and so
    // not a level coordinate.
    static constexpr float GROUND_Y = 460.0f;

    ElementPteroEgg(Level4* level, int kind, int x, int y);
    ~ElementPteroEgg() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isKidSearched() const { return kidSearched; }
    bool isKidTaken() const { return kidTaken; }
    // Stays 0 when the egg was already down at construction, because no fall is run then.
    float getEggY() const { return eggY; }

private:
    Game* game;
    Level4Resources* resources;
    game::common::HitAreasList hitAreasList;
    // Owned by the level and only read here.
    minigames::ModelPtero* model;
    // Copy of the model's flag, brought up to date in update.
    bool eggSearched;
    // True once the egg has broken; the baby can be tapped from then on.
    bool kidSearched;
    bool kidTaken;
    float eggY = 0.0f;
    float eggYSpeed = 0.0f;
    std::unique_ptr<common::AnimationKid> kidAnimation;
    game::common::ItemInteractive itemKid{nullptr};
    // Offsets of the two shell halves, which are drawn only while active.
    core::misc::PhysicsObject shell1;
    core::misc::PhysicsObject shell2;
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
