#pragma once

#include <string>

#include "app/scenes/game/common/CharacterAnimation.h"

// This header opens level2::common: spell the shared game namespace in full in level2 code.
namespace com::velk::quillmoor::scenes::game::level2::common {

// The monkey of the balance game: no random actions; each move is played once and followed by idle,
// except the fall, whose last pose stays until the next move.
class AnimationMonkeyMg : public ::com::velk::quillmoor::scenes::game::common::CharacterAnimation {
public:
    static constexpr const char* FAIL = "fail";

    explicit AnimationMonkeyMg(Game* game);

    void initialize() override;
    void onComplete(const std::string& type, const EventObject& eventObject) override;
    void setAnimation(const std::string& name);

    // The animation last started.
    std::string animationName;
};

} // namespace com::velk::quillmoor::scenes::game::level2::common
