#pragma once

#include "app/scenes/game/common/CharacterAnimation.h"

namespace com::velk::quillmoor::scenes::game::level6::common {

// The octopus in the sea: only idles (no actions), lifting its legs in turn, slower than recorded.
// Its four leg tips are the points octopus_key_point1..4 of its data.
class AnimationOctopus : public game::common::CharacterAnimation {
public:
    static constexpr float TIME_SCALE = 0.7f;
    static constexpr int LEGS_COUNT = 4;
    static constexpr const char* KEY_POINT_PREFIX = "octopus_key_point";

    explicit AnimationOctopus(Game* game);

    // The base's first idle run, played at TIME_SCALE.
    void initialize() override;
    // Where leg 0..3's tip is, relative to the armature's origin; (0, 0) for a tip the data lacks.
    core::misc::Vector2 legTip(int leg);
    // The number (1..4) of the first leg whose tip the data lacks, 0 when all are there.
    int missingLegTip() const;
};

} // namespace com::velk::quillmoor::scenes::game::level6::common
