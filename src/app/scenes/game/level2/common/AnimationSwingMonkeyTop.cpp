/*
 * Filters one part out of the monkey's drawing and leaves the rest to the base class.
 */
#include "app/scenes/game/level2/common/AnimationSwingMonkeyTop.h"

namespace com::velk::quillmoor::scenes::game::level2::common {

AnimationSwingMonkeyTop::AnimationSwingMonkeyTop(Game* owner) : CharacterAnimation(owner) {}

void AnimationSwingMonkeyTop::drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName,
                                         const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x,
                                         float y, int frameIndex, core::misc::Vector2 scale, float rotationAngle,
                                         core::misc::Vector2 pivotPoint) {
    // Matches by a piece of the name, which fits monkey2_key in this armature's table. Until the
    // key is taken, the part is drawn by the base like the others.
    if (keyTaken && spriteName.find("_key") != std::string::npos) {
        return;
    }
    CharacterAnimation::drawSprite(canvas, slotName, spriteName, sprite, x, y, frameIndex, scale, rotationAngle,
                                   pivotPoint);
}

} // namespace com::velk::quillmoor::scenes::game::level2::common
