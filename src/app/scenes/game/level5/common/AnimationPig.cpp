/*
 * Draws the pig according to what she has been given so far. Three public flags, set from outside,
 * decide it: the hat and bag pictures are skipped until theirs is true, and the t-shirt flag picks
 * the frame of body and arm. Other parts go on to the common character drawing unchanged.
 */
#include "app/scenes/game/level5/common/AnimationPig.h"

#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level5::common {

AnimationPig::AnimationPig(Game* game) : CharacterAnimation(game) {}

// A count of 0 leaves no random action to choose from; allowing them again restores both.
void AnimationPig::setActionsAllowed(bool allowed) {
    actionsCount = allowed ? ACTIONS_ALLOWED : 0;
}

void AnimationPig::look() {
    animation().play(LOOK_ANIMATION, 1);
}

// For body and hand the frame asked for is ignored, so the animation data cannot undress her.
// Frame 1 is the second cell in both sheets, though the body's lie side by side and the hand's one
// below the other.
int AnimationPig::clothesFrame(const std::string& spriteName, int frameIndex) const {
    if (hasPart(spriteName, "pig_body") || hasPart(spriteName, "pig_hand")) {
        return tshirtPlaced ? TSHIRT_FRAME : 0;
    }
    return frameIndex;
}

void AnimationPig::drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName,
                              const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x, float y,
                              int frameIndex, core::misc::Vector2 scale, float rotationAngle,
                              core::misc::Vector2 pivotPoint) {
    const bool hat = hasPart(spriteName, "pig_hat");
    if (hat || hasPart(spriteName, "pig_bag")) {
        // Hers stays put: no hop as other characters' hats have.
        if (hat ? hatPlaced : bagPlaced) {
            sprite.draw(canvas, x, y, 0, scale, rotationAngle, pivotPoint);
        }
        // Returns whether or not it was drawn; otherwise the base class would draw an item she
        // does not have yet.
        return;
    }
    if (hasPart(spriteName, "pig_body") || hasPart(spriteName, "pig_hand")) {
        sprite.draw(canvas, x, y, clothesFrame(spriteName, frameIndex), scale, rotationAngle, pivotPoint);
        return;
    }
    CharacterAnimation::drawSprite(canvas, slotName, spriteName, sprite, x, y, frameIndex, scale, rotationAngle,
                                   pivotPoint);
}

void AnimationPig::drawPoly(core::graphics::GameCanvas& canvas, const std::string& slotName,
                            const std::string& spriteName, core::graphics::SimpleSprite& sprite, float x, float y,
                            int frameIndex, std::span<const core::misc::Vector2> vertices,
                            std::span<const core::misc::Vector2> uv) {
    CharacterAnimation::drawPoly(canvas, slotName, spriteName, sprite, x, y, clothesFrame(spriteName, frameIndex),
                                 vertices, uv);
}

} // namespace com::velk::quillmoor::scenes::game::level5::common
