/*
 * Slows the octopus's animation and looks up its leg tips by building point names from a prefix
 * and a number. legTip counts legs from 0, while missingLegTip reports them from 1.
 */
#include "app/scenes/game/level6/common/AnimationOctopus.h"

#include <string>

#include "platform/skeleton/Armature.h"
#include "platform/skeleton/Slot.h"

namespace com::velk::quillmoor::scenes::game::level6::common {

AnimationOctopus::AnimationOctopus(Game* game) : CharacterAnimation(game) {
    actionsCount = 0;
}

void AnimationOctopus::initialize() {
    CharacterAnimation::initialize();
    // Set after the base call, so nothing the base does while initializing can overwrite it.
    animation().timeScale = TIME_SCALE;
}

core::misc::Vector2 AnimationOctopus::legTip(int leg) {
    // Leg 2 reads octopus_key_point3. The unit scale leaves the position unscaled.
    const core::misc::Vector3 p = getPosition(KEY_POINT_PREFIX + std::to_string(leg + 1), {1.0f, 1.0f});
    return {p.x, p.y};
}

int AnimationOctopus::missingLegTip() const {
    for (int leg = 1; leg <= LEGS_COUNT; ++leg) {
        const std::string name = KEY_POINT_PREFIX + std::to_string(leg);
        bool found = false;
        // With no armature nothing is found, so the result is 1, the first leg.
        if (armature() != nullptr) {
            for (const platform::skeleton::Slot* slot : armature()->slots()) {
                for (const auto& display : slot->displayList()) {
                    found = found || display.name == name;
                }
            }
        }
        if (!found) {
            return leg;
        }
    }
    return 0;
}

} // namespace com::velk::quillmoor::scenes::game::level6::common
