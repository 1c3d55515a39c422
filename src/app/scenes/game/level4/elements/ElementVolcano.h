#pragma once

#include <array>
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

// A small volcano behind the bushes that puffs smoke and swells in a 61-frame rhythm; the stone put
// into its crater makes it erupt 70 frames later, shooting the stone out and the key of lock 2.
class ElementVolcano : public game::common::SElement {
public:
    static constexpr int HIT_VOLCANO = 0;
    static constexpr int CLOUDS = 5;

    ElementVolcano(Level4* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;
    bool isPositionShown(const std::string& id) override;

    bool isStonePlaced() const { return stonePlaced; }
    bool isKeySearched() const { return keySearched; }
    const game::common::ItemDropDown& getKey() const { return itemKey; }
    int activeClouds() const;
    float getVolcanoTime() const { return volcanoTime; }

private:
    Game* game;
    Level4Resources* resources;
    game::common::HitAreasList hitAreasList;
    bool stonePlaced = false;
    bool stoneFlyOut = false;
    int stoneY = 0;
    bool keySearched;
    bool keyTaken;
    float volcanoTime = 0.0f;
    float volcanoScale = 1.0f;
    float volcanoTargetScale = 1.0f;
    bool volcanoAnimated = false;
    core::misc::AnimatedElement volcanoAnimation{3};
    game::common::ItemInteractive itemVolcano{nullptr};
    game::common::ItemDropDown itemKey;
    std::array<core::misc::PhysicsObject, CLOUDS> clouds{};
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
