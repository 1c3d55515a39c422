#pragma once

#include <string>

#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ItemInteractive.h"

// Note for code in the level1 namespaces: this header opens level1::common, so an unqualified
// `common::` there would name it; spell the shared game namespace in full.
namespace com::velk::quillmoor::scenes::game::level1::common {

// The mouse in its house: behind the shut door it only idles and peeks when the door is rattled; once
// the cheese has opened the door it idles with one action of its own. Draws the door open or shut and
// the door base with or without the key hanging in it.
class AnimationMouse : public ::com::velk::quillmoor::scenes::game::common::CharacterAnimation {
public:
    static constexpr const char* IDLE_CLOSED = "idle_closed";
    static constexpr const char* IDLE_OPEN = "idle";
    static constexpr const char* LOOK = "look";
    static constexpr const char* OPEN = "open";
    static constexpr int LOOKING_TIME = 30;
    // lookingTime at which the mouse hums: the tenth frame after a rattle.
    static constexpr int HMM_TIME = 20;
    // Below this bone rotation (degrees) the door picture shows open.
    static constexpr float DOOR_OPEN_ROTATION = -100.0f;

    explicit AnimationMouse(Game* game);

    // Picks the idle animation and the actions by the door's state, then starts idling.
    void initialize() override;
    void update() override;
    void drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                    core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex, core::misc::Vector2 scale,
                    float rotationAngle, core::misc::Vector2 pivotPoint) override;
    void onComplete(const std::string& type, const EventObject& eventObject) override;

    void shakeDoor();
    void openDoor();

    const ::com::velk::quillmoor::scenes::game::common::ItemInteractive& getDoor() const { return itemDoor; }

    bool keyTaken = false;
    bool doorOpened = false;
    bool isLooking = false;
    int lookingTime = 0;

private:
    // No picture: only its shake offsets, added to the door.
    ::com::velk::quillmoor::scenes::game::common::ItemInteractive itemDoor{nullptr};
};

} // namespace com::velk::quillmoor::scenes::game::level1::common
