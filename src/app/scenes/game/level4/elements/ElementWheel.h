/*
 * Holds the state of a wheel that outlives single touches: one rotation value shared by runner,
 * finger and free spin, plus countdowns in updates for the lamp and the key. The getters expose
 * that state without changing it.
 */
#pragma once

#include <memory>
#include <string>

#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/SElement.h"
#include "core/misc/Types.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::level4 {
class Level4;
class Level4Resources;
namespace common {
class AnimationRunner;
}
namespace minigames {
class ModelRunner;
}
} // namespace com::velk::quillmoor::scenes::game::level4

namespace com::velk::quillmoor::scenes::game::level4::elements {

// The treadmill wheel: the runner let go over it climbs in and runs it, the lamp blinks and the key
// of lock 9 drops 60 frames later. Without the runner it can be turned by hand.
class ElementWheel : public game::common::SElement {
public:
    static constexpr int HIT_WHEEL = 0;
    static constexpr int DROP_KEY_TIME = 60;

    ElementWheel(Level4* level, int kind, int x, int y);
    // Must be defined in the source file, since AnimationRunner is only forward-declared here.
    ~ElementWheel() override;

    bool hitTest(int hitX, int hitY) override;
    void update() override;
    void redraw(core::graphics::GameCanvas& canvas, int layerId) override;
    core::misc::Vector2 getPosition(const std::string& id) override;
    bool isPositionShown(const std::string& id) override;

    bool isKeySearched() const { return keySearched; }
    bool isWheelDragged() const { return wheelDragged; }
    float getWheelRotation() const { return wheelRotation; }
    int getLampTime() const { return lampTime; }
    const game::common::ItemDropDown& getKey() const { return itemKey; }

private:
    float touchAngle(float touchX, float touchY) const;

    Game* game;
    Level4Resources* resources;
    game::common::HitAreasList hitAreasList;
    minigames::ModelRunner* model;
    float wheelRotation = 0.0f;
    // Above 20 the lamp shows a steady frame; from 20 down it blinks.
    int lampTime = 0;
    bool keySearched;
    bool keyTaken;
    bool wheelDragged = false;
    // Rotation minus touch angle at the grab; adding the current touch angle gives the new
    // rotation.
    float wheelStartRotation = 0.0f;
    // Degrees per update, subtracted from the rotation, so a positive value turns it backwards.
    float wheelRotationSpeed = 0.0f;
    // Updates left until the key drops; 0 means no drop is pending.
    int dropKeyTime = 0;
    game::common::ItemDropDown itemKey;
    std::unique_ptr<common::AnimationRunner> characterAnimation;
};

} // namespace com::velk::quillmoor::scenes::game::level4::elements
