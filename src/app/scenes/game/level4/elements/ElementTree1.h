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

// A tree with a nest of three eggs: each tap on the nest shakes it and throws one egg out, which
// breaks on the ground; the third one's landing drops the key of lock 1.
class ElementTree1 : public game::common::SElement {
public:
    static constexpr int HIT_NEST = 0;
    static constexpr int EGGS = 3;
    static constexpr float GROUND_Y = 470.0f;

    ElementTree1(Level4* level, int kind, int x, int y);

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getEggsDropped() const { return eggsDropped; }
    bool isOmeletVisible(int i) const { return omletVisible[static_cast<std::size_t>(i)]; }
    bool isKeySearched() const { return keySearched; }
    const game::common::ItemDropDown& getKey() const { return itemKey; }
    const core::misc::PhysicsObject& getEgg(int i) const { return eggs[static_cast<std::size_t>(i)]; }

private:
    Game* game;
    Level4Resources* resources;
    game::common::HitAreasList hitAreasList;
    bool keySearched;
    bool keyTaken;
    int eggsDropped;
    std::array<bool, EGGS> omletVisible{};
    game::common::ItemDropDown itemKey;
    game::common::ItemInteractive itemNest;
    std::array<core::misc::PhysicsObject, EGGS> eggs{};
    std::array<core::misc::PhysicsObject, EGGS * 2> shells{};
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
