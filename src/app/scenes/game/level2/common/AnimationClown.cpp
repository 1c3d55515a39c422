/*
 * Draws the clown part by part, changing or dropping parts to suit his mood and what has been
 * taken from him. The flags are set from outside and read at each draw; parts without a rule of
 * their own go on to the base class.
 */
#include "app/scenes/game/level2/common/AnimationClown.h"

#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level2::common {

namespace {
bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}
} // namespace

AnimationClown::AnimationClown(Game* owner) : CharacterAnimation(owner) {}

// Locks the eyes closed together with the flag, so the shut eyes and the crying mouth stay in
// step.
void AnimationClown::setCrying(bool crying) {
    isCrying = crying;
    eyeAnimation.setLockClosed(crying);
}

void AnimationClown::drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName,
                                const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x, float y,
                                int frameIndex, core::misc::Vector2 scale, float rotationAngle,
                                core::misc::Vector2 pivotPoint) {
    // The longer name has to be tested first: _eye_point1 also contains _eye_point, and would
    // otherwise overwrite eye2Position. Pupils are only noted here and still drawn by the base.
    if (contains(spriteName, "_eye_point1")) {
        eye1Position = {x, y};
    } else if (contains(spriteName, "_eye_point")) {
        eye2Position = {x, y};
    }
    if (contains(spriteName, "_mouth")) {
        // While he cries, frame 1 overrides whatever the mouth animation shows.
        const int frame = isCrying ? 1 : mouthAnimation.currentFrame;
        const float turn = nosePlaced ? 0.0f : SAD_MOUTH_TURN;
        sprite.draw(canvas, x, y, frame, scale, rotationAngle + turn, pivotPoint);
        return;
    }
    if (contains(spriteName, "_nose")) {
        sprite.draw(canvas, x, y, nosePlaced ? 1 : 0, scale, rotationAngle, pivotPoint);
        return;
    }
    if (contains(spriteName, "_key")) {
        if (!keyTaken) {
            sprite.draw(canvas, x, y, 0, scale, rotationAngle, pivotPoint);
        }
        return;
    }
    if (contains(spriteName, "_hat")) {
        // The hat flies off as a picture of the element's own; on the head it never hops.
        if (!hatRemoved) {
            sprite.draw(canvas, x, y, 0, scale, rotationAngle, pivotPoint);
        }
        return;
    }
    CharacterAnimation::drawSprite(canvas, slotName, spriteName, sprite, x, y, frameIndex, scale, rotationAngle,
                                   pivotPoint);
}

} // namespace com::velk::quillmoor::scenes::game::level2::common
