/*
 * Reads typed values out of a manifest's JSON and builds the transforms made from them. The static
 * checks number() and wholeInRange() just answer true or false, while optNumber(), pair() and
 * name() go through fail(), which adds one message to the shared error list and returns false for
 * the caller to pass on.
 */
#include "ArmatureFields.h"

#include <cmath>

namespace datagen {

namespace sk = com::velk::platform::skeleton;

ArmatureFields::ArmatureFields(std::string file, std::vector<std::string>& errors)
    : file(std::move(file)), errors(errors) {}

bool ArmatureFields::fail(const std::string& what) {
    errors.push_back(file + ": " + what);
    return false;
}

bool ArmatureFields::number(const Json& v, double& out) {
    if (!v.is_number() || !std::isfinite(v.get<double>())) {
        return false;
    }
    out = v.get<double>();
    return true;
}

bool ArmatureFields::wholeInRange(const Json& v, int lo, int hi, int& out) {
    double d = 0;
    // The range is checked before the cast, so the conversion to int cannot overflow; 3.0 passes
    // as 3, 3.5 is refused.
    if (!number(v, d) || d != std::floor(d) || d < lo || d > hi) {
        return false;
    }
    out = static_cast<int>(d);
    return true;
}

bool ArmatureFields::optNumber(const Json& obj, const char* key, double& out, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        return true;
    }
    return number(*it, out) ? true : fail(where + ": \"" + key + "\" is not a number");
}

bool ArmatureFields::pair(const Json& obj, const char* key, double& x, double& y, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        return true;
    }
    // x may already be overwritten when y fails, so the outputs count only after a true result.
    if (!it->is_array() || it->size() != 2 || !number((*it)[0], x) || !number((*it)[1], y)) {
        return fail(where + ": \"" + key + "\" is not a pair of numbers");
    }
    return true;
}

bool ArmatureFields::name(const Json& obj, const char* key, std::string& out, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_string() || it->get<std::string>().empty()) {
        return fail(where + ": \"" + key + "\" must be a non-empty string");
    }
    out = it->get<std::string>();
    return true;
}

ArmatureFields::Json ArmatureFields::transform(double x, double y, double rotate, double sx, double sy) {
    Json t = Json::object();
    if (x != 0) {
        t["x"] = x;
    }
    if (y != 0) {
        t["y"] = y;
    }
    // Both members carry the angle, as in placement(); the two methods must agree, since weighted
    // mesh vertices are computed with the one and written beside the other.
    if (rotate != 0) {
        t["skX"] = rotate;
        t["skY"] = rotate;
    }
    if (sx != 1) {
        t["scX"] = sx;
    }
    if (sy != 1) {
        t["scY"] = sy;
    }
    return t;
}

sk::Matrix ArmatureFields::placement(double x, double y, double rotate) {
    sk::Transform t;
    t.x = static_cast<float>(x);
    t.y = static_cast<float>(y);
    t.skX = static_cast<float>(rotate);
    t.skY = static_cast<float>(rotate);
    return sk::Matrix::fromTransform(t);
}

} // namespace datagen
