#pragma once

#include <string>

#include "app/scenes/game/common/CharacterAnimation.h"
#include "core/misc/Types.h"

// Note for code in the level2 namespaces: this header opens level2::common, so an unqualified
// `common::` there would name it; spell the shared game namespace in full.
namespace com::velk::quillmoor::scenes::game::level2::common {

// The clown: cries (eyes shut, mouth frame 1) until he gets his red nose; without it his mouth is
// turned upside down. Once the nose is on he laughs, and his hat and the key under it can be gone.
// Remembers where it drew the two pupils, where the tears start.
class AnimationClown : public ::com::velk::quillmoor::scenes::game::common::CharacterAnimation {
public:
    static constexpr float SAD_MOUTH_TURN = 180.0f;

    explicit AnimationClown(Game* game);

    void setCrying(bool crying);
    void drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                    core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex, core::misc::Vector2 scale,
                    float rotationAngle, core::misc::Vector2 pivotPoint) override;

    bool isCrying = false;
    bool hatRemoved = false;
    bool nosePlaced = false;
    bool keyTaken = false;
    core::misc::Vector2 eye1Position{0.0f, 0.0f};
    core::misc::Vector2 eye2Position{0.0f, 0.0f};
};

} // namespace com::velk::quillmoor::scenes::game::level2::common
