#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/skeleton/SkeletonData.h"

namespace com::velk::platform::skeleton {

// The typed members of armature data, each read with the first problem kept as a one-line reason
// ("where: what"), so that a load fails as a whole with the place that broke it.
class SkeletonFields {
public:
    using Json = nlohmann::ordered_json;

    // No timeline or animation runs longer, so that frame positions stay well inside int.
    static constexpr std::int64_t MAX_FRAMES = 10'000'000;

    // scale multiplies every length of the data.
    explicit SkeletonFields(float scale) : lengthScale(scale) {}

    float scale() const { return lengthScale; }

    // The first problem met; empty while there is none.
    std::string error;

    bool fail(const std::string& where, const std::string& what);
    const Json* member(const Json& obj, const char* key);
    bool string(const Json& obj, const char* key, std::string& out, bool required, const std::string& where);
    // A finite number that fits a float; absent leaves out unchanged.
    bool number(const Json& obj, const char* key, float& out, const std::string& where);
    // A whole number in lo … hi (a whole-valued float counts).
    bool integer(const Json& v, std::int64_t lo, std::int64_t hi, std::int64_t& out);
    bool integer(const Json& obj, const char* key, int& out, std::int64_t lo, std::int64_t hi, bool required,
                 const std::string& where);
    // Absent is fine (null result, true); present but not an array fails.
    bool array(const Json& obj, const char* key, const Json*& out, const std::string& where);
    bool object(const Json& v, const std::string& where);
    // The "transform" member; scaled moves its translation by the data's scale.
    bool transform(const Json& obj, Transform& t, bool scaled, const std::string& where);
    // Every element a finite number that fits a float, times factor.
    bool numbers(const Json& arr, std::vector<float>& out, float factor, const std::string& where);

private:
    float lengthScale;
};

} // namespace com::velk::platform::skeleton
