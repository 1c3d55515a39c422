#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/skeleton/SkeletonData.h"

namespace com::velk::platform::skeleton {

// Turns a JSON tree of armature data into SkeletonData; the accepted form is described at the top of
// SkeletonParser.cpp.
class SkeletonParser {
public:
    // Null, with a one-line reason in `error`, when the tree is not valid armature data.
    // scale multiplies every length of the data (translations, bone lengths, mesh vertices).
    static std::shared_ptr<SkeletonData> parse(const nlohmann::ordered_json& root, float scale, std::string& error);
};

} // namespace com::velk::platform::skeleton
