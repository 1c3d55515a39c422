#pragma once

#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/PhysicsObject.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level4 {
class Level4;
class Level4Resources;
} // namespace com::velk::quillmoor::scenes::game::level4

namespace com::velk::quillmoor::scenes::game::level4::elements {

// The giant fly-trap: given the fly it lets it sink into its opening jaws, snaps them shut, chews and
// burps, and the key of lock 8 pops out. Anything else makes it click and shake its jaws.
class ElementDioneae : public game::common::SElement {
public:
    static constexpr int HIT_FLOWER = 0;
    static constexpr int EAT_TIME = 60;
    static constexpr int BURP_TIME = 10;

    ElementDioneae(Level4* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;
    bool isPositionShown(const std::string& id) override;

    bool isFlyPlaced() const { return flyPlaced; }
    bool isKeySearched() const { return keySearched; }
    const game::common::ItemDropDown& getKey() const { return itemKey; }
    const game::common::ItemInteractive& getFlower() const { return itemFlower; }
    float getMouthRotation() const { return mouthRotation; }

private:
    Game* game;
    Level4Resources* resources;
    game::common::HitAreasList hitAreasList;
    bool keySearched;
    bool keyTaken;
    bool flyPlaced = false;
    float flyY = 0.0f;
    int flyAnimationTime = 0;
    int burpTime = 0;
    float mouthRotation = 0.0f;
    game::common::ItemDropDown itemKey;
    game::common::ItemInteractive itemFlower{nullptr};
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
