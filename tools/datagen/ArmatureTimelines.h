#pragma once

#include <set>
#include <string>
#include <vector>

#include "ArmatureFields.h"

namespace datagen {

// The timelines of one animation of an armature manifest: its events, its bones' moves, turns and
// scales, and its slots' shown and hidden keys, each written into the runtime's animation object.
class ArmatureTimelines {
public:
    using Json = ArmatureFields::Json;

    static bool events(ArmatureFields& fields, const Json& a, int duration, const std::string& where, Json& out);
    static bool bones(ArmatureFields& fields, const Json& a, int duration, const std::set<std::string>& boneNames,
                      const std::string& where, Json& out);
    // Points always show, so no slot key may name one.
    static bool slots(ArmatureFields& fields, const Json& a, int duration, const std::set<std::string>& slotNames,
                      const std::vector<std::string>& pointNames, const std::string& where, Json& out);
};

} // namespace datagen
