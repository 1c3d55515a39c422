#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/PhysicsObject.h"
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
namespace common {
class AnimationSwingMonkey;
class AnimationSwingMonkeyTop;
} // namespace common
} // namespace com::velk::quillmoor::scenes::game::level2

namespace com::velk::quillmoor::scenes::game::level2::elements {

// The see-saw: a monkey sits on its left end. The stone thrown onto the right end tips it and
// catapults the monkey away; after a pause a second monkey comes down from the top with a key.
class ElementSwing : public ::com::velk::quillmoor::scenes::game::common::SElement {
public:
    static constexpr int HIT_MONKEY_BOTTOM = 0;
    static constexpr int HIT_MONKEY_TOP = 1;
    static constexpr int HIT_STONE = 2;
    static constexpr int HIT_STONE_PLACE = 3;
    static constexpr int HIT_KEY = 4;
    static constexpr int MONKEY_MOUTH_TIME = 40;
    static constexpr int MONKEY_TOP_IDLE = 20;
    static constexpr float MONKEY_GONE_Y = -700.0f;
    static constexpr float MONKEY_LEFT_Y = -550.0f;
    static constexpr float MONKEY_TOP_DOWN_Y = 300.0f;
    // The upper monkey is down far enough for its key to be taken.
    static constexpr float MONKEY_TOP_REACH_Y = 250.0f;
    // Where the upper monkey, once down, holds its key: below the inventory row.
    static constexpr int KEY_Y = 150;
    // Where the stone is thrown: on the plank's raised end.
    static constexpr int STONE_PLACE_X = 170;
    static constexpr int STONE_PLACE_Y = 427;

    ElementSwing(Level2* level, int kind, int x, int y);
    ~ElementSwing() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;

    bool isStonePlaced() const { return stonePlaced; }
    const core::misc::PhysicsObject& getStone() const { return stoneObj; }
    float getSwingRotation() const { return swingRotation; }
    float getMonkeyY() const { return monkeyY; }
    float getMonkeyTopY() const { return monkeyTopY; }
    int getMonkeyTopIdle() const { return monkeyTopIdle; }
    const common::AnimationSwingMonkey& getMonkey() const { return *characterAnimation; }
    const common::AnimationSwingMonkeyTop& getMonkeyTop() const { return *characterTopAnimation; }

private:
    void placeKeyCircle();

    Game* game;
    Level2Resources* resources;
    ::com::velk::quillmoor::scenes::game::common::HitAreasList hitAreasList;
    bool stonePlaced = false;
    core::misc::PhysicsObject stoneObj;
    float swingRotation = -20.0f;
    float monkeyY = 0.0f;
    float monkeyTopY = 0.0f;
    int monkeyTopIdle = 0;
    std::unique_ptr<::com::velk::quillmoor::scenes::game::common::ItemInteractive> itemStone;
    std::unique_ptr<common::AnimationSwingMonkey> characterAnimation;
    std::unique_ptr<common::AnimationSwingMonkeyTop> characterTopAnimation;
};

} // namespace com::velk::quillmoor::scenes::game::level2::elements
