#pragma once

#include <random>

namespace com::velk::core::misc {

// Single-precision helpers and the game's one source of randomness.
class Math {
public:
    static constexpr float PI = 3.1415927f;
    // Largest value random() gives, so that int(random() * n) stays below n.
    static constexpr float RANDOM_MAX = 0.99999f;

    // Uniform over the closed range 0..RANDOM_MAX.
    static float random();
    // Restarts the generator from a fixed seed (tests); the game itself never seeds it.
    static void seed(unsigned value);

    static float max(float a, float b) { return a > b ? a : b; }
    static int max(int a, int b) { return a > b ? a : b; }
    static float min(float a, float b) { return a < b ? a : b; }
    static int min(int a, int b) { return a < b ? a : b; }

    static float cos(float a);
    static float sin(float a);
    static float atan2(float y, float x);
    static float sqrt(float f);
    static float abs(float a);
    // Nearest whole number; an exact half goes to the even neighbour.
    static float round(float a);

private:
    static std::mt19937& generator();
};

} // namespace com::velk::core::misc
