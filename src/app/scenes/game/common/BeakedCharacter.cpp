/*
 * Draws a character whose beak follows the inherited mouthTime, while its other parts go through
 * the base class unchanged.
 */
#include "app/scenes/game/common/BeakedCharacter.h"

#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::common {

BeakedCharacter::BeakedCharacter(Game* game) : CharacterAnimation(game) {
    actionsCount = 0;
}

void BeakedCharacter::drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName,
                                 const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x, float y,
                                 int frameIndex, core::misc::Vector2 scale, float rotationAngle,
                                 core::misc::Vector2 pivotPoint) {
    // For a head the frameIndex passed in is ignored: the frame is 1 while mouthTime is above 0
    // and 0 otherwise. Position, scale, rotation and pivot still apply.
    if (hasPart(spriteName, "_head")) {
        sprite.draw(canvas, x, y, mouthTime > 0 ? BEAK_OPEN_FRAME : BEAK_SHUT_FRAME, scale, rotationAngle,
                    pivotPoint);
        return;
    }
    CharacterAnimation::drawSprite(canvas, slotName, spriteName, sprite, x, y, frameIndex, scale, rotationAngle,
                                   pivotPoint);
}

} // namespace com::velk::quillmoor::scenes::game::common
