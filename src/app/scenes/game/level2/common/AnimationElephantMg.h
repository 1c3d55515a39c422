#pragma once

#include <string>

#include "app/scenes/game/common/CharacterAnimation.h"

// This header opens level2::common: spell the shared game namespace in full in level2 code.
namespace com::velk::quillmoor::scenes::game::level2::common {

// The elephant of the ball-popping game: no random actions. It idles until its head is raised, then
// repeats its fire animation with readyToFire set until the head is lowered.
class AnimationElephantMg : public ::com::velk::quillmoor::scenes::game::common::CharacterAnimation {
public:
    static constexpr const char* ACTION_UP = "action_up";
    static constexpr const char* ACTION_DOWN = "action_down";
    static constexpr const char* ACTION_FIRE = "action_fire";

    explicit AnimationElephantMg(Game* game);

    void initialize() override;
    void update() override;
    void onComplete(const std::string& type, const EventObject& eventObject) override;
    void setHeadUp(bool up);

    bool headUp = false;
    bool readyToFire = false;
    // The head was toggled in this frame: the animation that just ended must not override the new one.
    bool justToggled = false;
};

} // namespace com::velk::quillmoor::scenes::game::level2::common
