#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/AnimatedElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class ItemInteractive;
}
namespace com::velk::quillmoor::scenes::game::level2 {
class Level2;
class Level2Resources;
} // namespace com::velk::quillmoor::scenes::game::level2

namespace com::velk::quillmoor::scenes::game::level2::elements {

// The burning hoop on its rope: the stick held into its flames becomes the burning stick; without the
// stick the hoop only hops. It stores nothing: the change is the inventory's.
class ElementRing : public ::com::velk::quillmoor::scenes::game::common::SElement {
public:
    static constexpr int HIT_RING = 0;
    static constexpr int FIRES = 18;
    static constexpr int STICK_TIME = 40;
    // animationTime at which the stick catches fire.
    static constexpr int STICK_LIT_TIME = 30;
    static const std::array<core::misc::Vector2, FIRES> FIRE_POSITION;

    ElementRing(Level2* level, int kind, int x, int y);
    ~ElementRing() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    int getAnimationTime() const { return animationTime; }
    float getStickOffset() const { return stickOffset; }
    const ::com::velk::quillmoor::scenes::game::common::ItemInteractive& getRing() const { return *itemRing; }

private:
    Game* game;
    Level2Resources* resources;
    ::com::velk::quillmoor::scenes::game::common::HitAreasList hitAreasList;
    std::unique_ptr<::com::velk::quillmoor::scenes::game::common::ItemInteractive> itemRing;
    core::misc::AnimatedElement fireAnimation{3};
    int animationTime = 0;
    float stickOffset = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
