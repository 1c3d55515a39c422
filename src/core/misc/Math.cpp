#include "core/misc/Math.h"

#include <cmath>

namespace com::velk::core::misc {

std::mt19937& Math::generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

float Math::random() {
    // Scaled in double so the top of the range is exactly RANDOM_MAX, never 1.
    double unit = static_cast<double>(generator()()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(unit * static_cast<double>(RANDOM_MAX));
}

void Math::seed(unsigned value) {
    generator().seed(value);
}

float Math::cos(float a) {
    return std::cos(a);
}

float Math::sin(float a) {
    return std::sin(a);
}

float Math::atan2(float y, float x) {
    return std::atan2(y, x);
}

float Math::sqrt(float f) {
    return std::sqrt(f);
}

float Math::abs(float a) {
    return std::fabs(a);
}

float Math::round(float a) {
    if (!std::isfinite(a)) {
        return a;
    }
    // The half step is added in double: in float, a + 0.5 itself rounds (0.49999997 would give 1,
    // and above 2^23 odd numbers would move up by one).
    double whole = std::trunc(static_cast<double>(a));
    double fraction = static_cast<double>(a) - whole;
    bool odd = std::fmod(whole, 2.0) != 0.0;
    if (a >= 0.0f) {
        if (fraction == 0.5) {
            return static_cast<float>(odd ? whole + 1.0 : whole);
        }
        return static_cast<float>(std::floor(static_cast<double>(a) + 0.5));
    }
    if (fraction == -0.5) {
        return static_cast<float>(odd ? whole - 1.0 : whole);
    }
    return static_cast<float>(std::ceil(static_cast<double>(a) - 0.5));
}

} // namespace com::velk::core::misc
