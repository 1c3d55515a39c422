#pragma once

#include <string>

#include "app/scenes/game/common/CharacterAnimation.h"

// This header opens level2::common: spell the shared game namespace in full in level2 code.
namespace com::velk::quillmoor::scenes::game::level2::common {

// The lower monkey of the see-saw: idles and acts until it is thrown off; then it keeps the last pose
// of its jump.
class AnimationSwingMonkey : public ::com::velk::quillmoor::scenes::game::common::CharacterAnimation {
public:
    static constexpr const char* JUMP = "jump";

    explicit AnimationSwingMonkey(Game* game);

    void onComplete(const std::string& type, const EventObject& eventObject) override;
    void jump();

    bool isJumping = false;
};

} // namespace com::velk::quillmoor::scenes::game::level2::common
