/*
 * Chains the elephant's animations one after another: each is played once, and onComplete picks
 * the next from headUp.
 */
#include "app/scenes/game/level2/common/AnimationElephantMg.h"

namespace com::velk::quillmoor::scenes::game::level2::common {

AnimationElephantMg::AnimationElephantMg(Game* owner) : CharacterAnimation(owner) {
    actionsCount = 0;
}

void AnimationElephantMg::initialize() {
    CharacterAnimation::initialize();
    animation().play(idleAnimation, 1);
}

void AnimationElephantMg::update() {
    CharacterAnimation::update();
    // Cleared after the base update, so the flag still holds while that runs.
    justToggled = false;
}

void AnimationElephantMg::onComplete(const std::string&, const EventObject&) {
    if (headUp) {
        readyToFire = true;
    }
    if (!justToggled) {
        animation().play(headUp ? ACTION_FIRE : idleAnimation, 1);
    }
}

void AnimationElephantMg::setHeadUp(bool up) {
    headUp = up;
    // Lowering stops the firing at once; raising leaves readyToFire to onComplete.
    if (!up) {
        readyToFire = false;
    }
    justToggled = true;
    animation().play(up ? ACTION_UP : ACTION_DOWN, 1);
}

} // namespace com::velk::quillmoor::scenes::game::level2::common
