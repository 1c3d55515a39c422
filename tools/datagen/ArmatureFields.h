#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/skeleton/Matrix.h"

namespace datagen {

// The fields of one armature manifest, read with every problem put into the run's messages, the
// manifest's file name in front.
class ArmatureFields {
public:
    using Json = nlohmann::ordered_json;

    ArmatureFields(std::string file, std::vector<std::string>& errors);

    // Records the problem; always false, so that a check can end with `return fail(...)`.
    bool fail(const std::string& what);
    // A finite number.
    static bool number(const Json& v, double& out);
    // A whole number within lo … hi.
    static bool wholeInRange(const Json& v, int lo, int hi, int& out);
    // Leaves out unchanged when the key is absent.
    bool optNumber(const Json& obj, const char* key, double& out, const std::string& where);
    bool pair(const Json& obj, const char* key, double& x, double& y, const std::string& where);
    // A required, non-empty string.
    bool name(const Json& obj, const char* key, std::string& out, const std::string& where);

    // The runtime's transform object, with only the members that differ from the identity.
    static Json transform(double x, double y, double rotate, double sx = 1, double sy = 1);
    // The same placement as the runtime computes it.
    static com::velk::platform::skeleton::Matrix placement(double x, double y, double rotate);

private:
    std::string file;
    std::vector<std::string>& errors;
};

} // namespace datagen
