#pragma once

#include <string>

#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ItemInteractive.h"

namespace com::velk::quillmoor::scenes::game::level7::common {

// The skeleton in the house: it lacks its head and one hand until the player gives them, and holds
// a key that bobs in its hand until it hands it down.
class AnimationSkeleton : public game::common::CharacterAnimation {
public:
    static constexpr const char* TAKE_KEY = "takekey";
    static constexpr float BOB_SPEED = 0.03f;
    static constexpr float BOB_HEIGHT = 10.0f;

    explicit AnimationSkeleton(Game* game);

    // Plays the hand-over once; afterwards the character cycle goes on as usual.
    void takeKey();
    void jumpHead();
    void shakeKey();
    void update() override;
    void drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                    core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex, core::misc::Vector2 scale,
                    float rotationAngle, core::misc::Vector2 pivotPoint) override;

    // Only sources of offsets: they draw nothing themselves.
    game::common::ItemInteractive itemHead{nullptr};
    game::common::ItemInteractive itemKey{nullptr};
    // Set by the owner: the key has left the hand, the skull and the hand have been given.
    bool keyTaken = false;
    bool headPlaced = false;
    bool handPlaced = false;
    float animationTime = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::level7::common
