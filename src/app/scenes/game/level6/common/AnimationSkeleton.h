#pragma once

#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ItemInteractive.h"

namespace com::velk::quillmoor::scenes::game::level6 {
class Level6Resources;
}

namespace com::velk::quillmoor::scenes::game::level6::common {

// The skeleton on the stones: idles and plays its three actions; its head can jitter, and once it
// holds the bomb the bomb shows in its hand with a flickering fuse.
class AnimationSkeleton : public game::common::CharacterAnimation {
public:
    static constexpr const char* BOMB_ANIMATION = "bomb";
    static constexpr const char* HEAD_PART = "skeleton_head";
    // The fuse turns to a fresh angle every this many frames.
    static constexpr int FIRE_STEP = 3;
    static constexpr int HEAD_SHAKE_TIME = 20;

    AnimationSkeleton(Game* game, Level6Resources* resources);

    // The bomb in the hand, raised once.
    void takeBomb();
    void removeBomb();
    void jumpHead();
    void update() override;
    void drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                    core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex, core::misc::Vector2 scale,
                    float rotationAngle, core::misc::Vector2 pivotPoint) override;

    bool hasBomb() const { return bombHeld; }
    int getFireRotation() const { return fireRotation; }

    Level6Resources* resources;
    // Only its shake offsets are used.
    game::common::ItemInteractive itemHead{nullptr};

private:
    bool bombHeld = false;
    int fireTime = 0;
    int fireRotation = 0;
};

} // namespace com::velk::quillmoor::scenes::game::level6::common
