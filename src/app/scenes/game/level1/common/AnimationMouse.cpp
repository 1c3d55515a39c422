/*
 * Plays the mouse's reactions to its door and swaps the pictures that depend on the door, the key
 * and the mouth. initialize reads doorOpened to choose the idle, so a restored door state has to
 * be set before that call, while openDoor changes it during play. shakeDoor starts a countdown and
 * a shake; update advances both, and drawSprite adds the shake's offsets to the door.
 */
#include "app/scenes/game/level1/common/AnimationMouse.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level1::common {

namespace gc = ::com::velk::quillmoor::scenes::game::common;

AnimationMouse::AnimationMouse(Game* owner) : CharacterAnimation(owner) {}

void AnimationMouse::initialize() {
    idleAnimation = doorOpened ? IDLE_OPEN : IDLE_CLOSED;
    actionsCount = doorOpened ? 1 : 0;
    // Comes last, because the base starts idling with the values set above.
    CharacterAnimation::initialize();
}

void AnimationMouse::shakeDoor() {
    isLooking = true;
    lookingTime = LOOKING_TIME;
    itemDoor.shake(gc::ItemInteractive::SHAKE_TIME);
    animation().play(LOOK, 1);
}

void AnimationMouse::openDoor() {
    doorOpened = true;
    idleAnimation = IDLE_OPEN;
    actionsCount = 1;
    animation().play(OPEN, 1);
}

void AnimationMouse::onComplete(const std::string& type, const EventObject& eventObject) {
    // Whatever ended, the peek is over.
    isLooking = false;
    CharacterAnimation::onComplete(type, eventObject);
}

void AnimationMouse::update() {
    CharacterAnimation::update();
    itemDoor.update();
    // The count passes HMM_TIME once per rattle, so the hum sounds once. Another rattle within the
    // first ten frames restarts the count and delays it.
    if (lookingTime > 0) {
        lookingTime -= 1;
        if (lookingTime == HMM_TIME && game != nullptr && game->gameSounds != nullptr) {
            game->gameSounds->playSound(game->gameSounds->mouseHmm, false);
        }
    }
}

void AnimationMouse::drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName,
                                const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x, float y,
                                int frameIndex, core::misc::Vector2 scale, float rotationAngle,
                                core::misc::Vector2 pivotPoint) {
    if (spriteName == "mouse_door") {
        // The door swings on its bone; the picture itself stays upright and turns round when open.
        const bool open = rotationAngle < DOOR_OPEN_ROTATION;
        // A bone at -120 degrees is below the limit, so the picture is mirrored and frame 1 drawn;
        // at -90 it stays as it is with frame 0.
        if (open) {
            scale.x = -scale.x;
        }
        sprite.draw(canvas, x + itemDoor.xOffset, y + itemDoor.yOffset, open ? 1 : 0, scale, 0.0f, pivotPoint);
        return;
    }
    if (spriteName == "mouse_door_base") {
        sprite.draw(canvas, x, y, keyTaken ? 1 : 0, scale, rotationAngle, pivotPoint);
        return;
    }
    // The mouth decides the frame here, so the frameIndex passed in is ignored.
    if (spriteName.find("_head") != std::string::npos) {
        sprite.draw(canvas, x, y, mouthAnimation.currentFrame, scale, rotationAngle, pivotPoint);
        return;
    }
    CharacterAnimation::drawSprite(canvas, slotName, spriteName, sprite, x, y, frameIndex, scale, rotationAngle,
                                   pivotPoint);
}

} // namespace com::velk::quillmoor::scenes::game::level1::common
