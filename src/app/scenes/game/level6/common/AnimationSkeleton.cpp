/*
 * Adds a shaking head and a held bomb to the base character by intercepting two part names while
 * the armature is drawn. takeBomb and removeBomb switch one flag, which update reads to turn the
 * flame and drawSprite reads to show the bomb. The head's shake is started by jumpHead, advanced
 * in update and applied in drawSprite.
 */
#include "app/scenes/game/level6/common/AnimationSkeleton.h"

#include "app/scenes/game/level6/Level6Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level6::common {

AnimationSkeleton::AnimationSkeleton(Game* game, Level6Resources* levelResources)
    : CharacterAnimation(game), resources(levelResources) {}

void AnimationSkeleton::takeBomb() {
    bombHeld = true;
    animation().play(BOMB_ANIMATION, 1);
}

void AnimationSkeleton::removeBomb() {
    // Leaves the animation, the frame counter and the last flame angle as they are, so a bomb
    // taken again starts with the old angle.
    bombHeld = false;
}

void AnimationSkeleton::jumpHead() {
    itemHead.shake(HEAD_SHAKE_TIME);
}

void AnimationSkeleton::update() {
    CharacterAnimation::update();
    if (bombHeld) {
        fireTime += 1;
        // The counter runs only while the bomb is held, giving new angles at counts 3, 6, 9 and so
        // on. A random value of 0.5 gives 180 degrees.
        if (fireTime % FIRE_STEP == 0) {
            fireRotation = static_cast<int>(core::misc::Math::random() * 360.0f);
        }
    }
    // Runs with or without the bomb, since the head can shake at any time.
    itemHead.update();
}

void AnimationSkeleton::drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName,
                                   const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x,
                                   float y, int frameIndex, core::misc::Vector2 scale, float rotationAngle,
                                   core::misc::Vector2 pivotPoint) {
    if (spriteName == HEAD_PART) {
        CharacterAnimation::drawSprite(canvas, slotName, spriteName, sprite, x, y + itemHead.yOffset, frameIndex,
                                       scale, rotationAngle, pivotPoint);
        return;
    }
    // The marker's own picture is never drawn: the bomb takes its place, or nothing does. For a
    // marker at (100, 200) the bomb goes to (100, 180) and the flame to (85, 140). The hand's
    // rotation is ignored, so the bomb stays upright.
    if (spriteName == Level6Resources::SKELETON_HAND_POINT) {
        if (!bombHeld) {
            return;
        }
        if (resources->skeleton_bomb) {
            resources->skeleton_bomb->draw(canvas, x, y - 20.0f, 0, scale, 0.0f, pivotPoint);
        }
        if (resources->skeleton_bomb_fire) {
            resources->skeleton_bomb_fire->draw(canvas, x - 15.0f, y - 60.0f, 0, scale,
                                                static_cast<float>(fireRotation), pivotPoint);
        }
        return;
    }
    CharacterAnimation::drawSprite(canvas, slotName, spriteName, sprite, x, y, frameIndex, scale, rotationAngle,
                                   pivotPoint);
}

} // namespace com::velk::quillmoor::scenes::game::level6::common
