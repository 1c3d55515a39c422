/*
 * Reads typed values out of a JSON tree, with defaults supplied by the caller and failures
 * gathered into one reason. The keyed readers look a value up through member(), check its type and
 * range, and leave the caller's default alone when an optional key is absent. Problems go through
 * fail(), whose false travels up the callers' || chains and ends the load.
 */
#include "platform/skeleton/SkeletonFields.h"

#include <cmath>
#include <limits>

namespace com::velk::platform::skeleton {

bool SkeletonFields::fail(const std::string& where, const std::string& what) {
    // Only the first reason is stored, so a later failure further up the call chain cannot hide
    // the place that broke.
    if (error.empty()) {
        error = where + ": " + what;
    }
    return false;
}

// The result points into obj, so it is valid only while that JSON tree lives unchanged.
const SkeletonFields::Json* SkeletonFields::member(const Json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

bool SkeletonFields::string(const Json& obj, const char* key, std::string& out, bool required,
                            const std::string& where) {
    const Json* v = member(obj, key);
    if (!v) {
        return required ? fail(where, std::string("missing \"") + key + "\"") : true;
    }
    if (!v->is_string()) {
        return fail(where, std::string("\"") + key + "\" is not a string");
    }
    out = v->get<std::string>();
    return true;
}

bool SkeletonFields::number(const Json& obj, const char* key, float& out, const std::string& where) {
    const Json* v = member(obj, key);
    if (!v) {
        return true;
    }
    if (!v->is_number()) {
        return fail(where, std::string("\"") + key + "\" is not a number");
    }
    const double d = v->get<double>();
    // Checked while still a double, because converting a value beyond the float range is
    // undefined: 1e39 is refused here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        return fail(where, std::string("\"") + key + "\" is out of range");
    }
    out = static_cast<float>(d);
    return true;
}

bool SkeletonFields::integer(const Json& v, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
    // Tested first because is_number_integer() is also true for unsigned values. Comparing with hi
    // before the cast keeps a number above the int64 range from turning negative; hi must not be
    // negative here.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(hi)) {
            return false;
        }
        out = static_cast<std::int64_t>(u);
    } else if (v.is_number_integer()) {
        out = v.get<std::int64_t>();
    } else if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi)) {
            return false;
        }
        out = static_cast<std::int64_t>(d);
    } else {
        return false;
    }
    // Checks lo for unsigned values and both bounds for signed ones, which the branches above
    // leave open.
    return out >= lo && out <= hi;
}

bool SkeletonFields::integer(const Json& obj, const char* key, int& out, std::int64_t lo, std::int64_t hi,
                             bool required, const std::string& where) {
    const Json* v = member(obj, key);
    if (!v) {
        return required ? fail(where, std::string("missing \"") + key + "\"") : true;
    }
    std::int64_t i = 0;
    if (!integer(*v, lo, hi, i)) {
        return fail(where, std::string("\"") + key + "\" is not an integer in " + std::to_string(lo) + ".." +
                               std::to_string(hi));
    }
    out = static_cast<int>(i);
    return true;
}

bool SkeletonFields::array(const Json& obj, const char* key, const Json*& out, const std::string& where) {
    out = member(obj, key);
    if (out && !out->is_array()) {
        // Cleared so that the caller is never left holding a pointer to something that is not an
        // array.
        out = nullptr;
        return fail(where, std::string("\"") + key + "\" is not an array");
    }
    return true;
}

bool SkeletonFields::object(const Json& v, const std::string& where) {
    return v.is_object() ? true : fail(where, "not an object");
}

bool SkeletonFields::transform(const Json& obj, Transform& t, bool scaled, const std::string& where) {
    const Json* v = member(obj, "transform");
    if (!v) {
        return true;
    }
    const std::string w = where + " transform";
    if (!object(*v, w) || !number(*v, "x", t.x, w) || !number(*v, "y", t.y, w) || !number(*v, "skX", t.skX, w) ||
        !number(*v, "skY", t.skY, w) || !number(*v, "scX", t.scX, w) || !number(*v, "scY", t.scY, w)) {
        return false;
    }
    // Only the translation is a length; skews are angles and scales are ratios. With a scale of
    // 0.5, x = 10 becomes 5.
    if (scaled) {
        t.x *= lengthScale;
        t.y *= lengthScale;
    }
    return true;
}

// On failure out keeps the elements read so far, so callers must drop it.
bool SkeletonFields::numbers(const Json& arr, std::vector<float>& out, float factor, const std::string& where) {
    out.clear();
    out.reserve(arr.size());
    for (const auto& v : arr) {
        if (!v.is_number()) {
            return fail(where, "holds a value that is not a number");
        }
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
            return fail(where, "holds a number out of range");
        }
        out.push_back(static_cast<float>(d) * factor);
    }
    return true;
}

} // namespace com::velk::platform::skeleton
