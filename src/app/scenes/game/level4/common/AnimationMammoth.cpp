/*
 * Draws the mammoth with a movable head and a coat that can be removed. update steps itemHead,
 * whose offsets the drawing methods then add to the parts that belong to the head, while
 * woolRemoved selects the body frame.
 */
#include "app/scenes/game/level4/common/AnimationMammoth.h"

#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level4::common {

AnimationMammoth::AnimationMammoth(Game* game) : CharacterAnimation(game) {}

void AnimationMammoth::update() {
    CharacterAnimation::update();
    itemHead.update();
}

// A new picture on the head must be added here, or it stays behind when the head shakes.
bool AnimationMammoth::movesWithHead(const std::string& spriteName) {
    // The trunk goes with the head whether the data draws it as a mesh or as a picture.
    return hasPart(spriteName, "_head") || hasPart(spriteName, "_eye") || hasPart(spriteName, "_tusks") ||
           hasPart(spriteName, "_ear") || hasPart(spriteName, "_nose");
}

void AnimationMammoth::drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName,
                                  const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x,
                                  float y, int frameIndex, core::misc::Vector2 scale, float rotationAngle,
                                  core::misc::Vector2 pivotPoint) {
    // Shifted parts still go on to the base drawing below; only the body returns early.
    if (movesWithHead(spriteName)) {
        x += itemHead.xOffset;
        y += itemHead.yOffset;
    } else if (hasPart(spriteName, "_body")) {
        // The flag is read at each draw, so a change shows at the next one without any other call.
        sprite.draw(canvas, x, y, woolRemoved ? SHAVED_FRAME : WOOLLY_FRAME, scale, rotationAngle, pivotPoint);
        return;
    }
    CharacterAnimation::drawSprite(canvas, slotName, spriteName, sprite, x, y, frameIndex, scale, rotationAngle,
                                   pivotPoint);
}

void AnimationMammoth::drawPoly(core::graphics::GameCanvas& canvas, const std::string& slotName,
                                const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x, float y,
                                int frameIndex, std::span<const core::misc::Vector2> vertices,
                                std::span<const core::misc::Vector2> uv) {
    // The whole mesh moves through x and y; its vertices stay unchanged.
    if (hasPart(spriteName, "_nose")) {
        x += itemHead.xOffset;
        y += itemHead.yOffset;
    }
    CharacterAnimation::drawPoly(canvas, slotName, spriteName, sprite, x, y, frameIndex, vertices, uv);
}

} // namespace com::velk::quillmoor::scenes::game::level4::common
