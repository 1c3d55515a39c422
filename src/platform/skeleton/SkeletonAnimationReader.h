#pragma once

#include <string>

#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonFields.h"

namespace com::velk::platform::skeleton {

// One animation of an armature: its frame events and its bone and slot timelines, each timeline's
// frames laid end to end from position 0. Problems go to the fields' error.
class SkeletonAnimationReader {
public:
    using Json = SkeletonFields::Json;

    explicit SkeletonAnimationReader(SkeletonFields& fields) : fields(fields) {}

    // data holds the armature's bones and slots, which the timelines name.
    bool animation(const Json& a, ArmatureData& data, AnimationData& anim, const std::string& where);

private:
    template <typename Frame, typename Fill>
    bool frames(const Json& owner, const char* key, std::vector<Frame>& out, const std::string& where, Fill fill);
    bool tween(const Json& frameJson, TweenFrame& frame, const std::string& w);

    SkeletonFields& fields;
};

} // namespace com::velk::platform::skeleton
