/*
 * Draws the speaking ghost by choosing the frame of its body mesh from the mouth timer inherited
 * from the base class.
 */
#include "app/scenes/game/level7/common/AnimationGhost.h"

#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level7::common {

AnimationGhost::AnimationGhost(Game* game) : CharacterAnimation(game) {
    actionsCount = ACTIONS_COUNT;
    mouthAnimation.totalFrames = GHOST_MOUTH_FRAMES;
}

void AnimationGhost::drawPoly(core::graphics::GameCanvas& canvas, const std::string& /*slotName*/,
                              const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x, float y,
                              int frameIndex, std::span<const core::misc::Vector2> vertices,
                              std::span<const core::misc::Vector2> uv) {
    // The body ignores the frameIndex passed in: while mouthTime is above 0 it shows frame 1,
    // otherwise frame 0. Other parts keep their own frameIndex.
    const int frame = spriteName == BODY ? (mouthTime > 0 ? 1 : 0) : frameIndex;
    sprite.drawPoly(canvas, x, y, frame, vertices, uv);
}

} // namespace com::velk::quillmoor::scenes::game::level7::common
