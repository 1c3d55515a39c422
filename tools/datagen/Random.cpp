/*
 * Each draw advances one 64-bit state and scrambles it, so results depend on the seed and the
 * order of calls; hash() stands apart and uses no state.
 */
#include "Random.h"

namespace datagen {

std::uint64_t Random::next() {
    // splitmix64
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Random::uniform() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24.
    return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24);
}

int Random::below(int count) {
    if (count <= 0) {
        return 0;
    }
    return static_cast<int>(next() % static_cast<std::uint64_t>(count));
}

std::uint32_t Random::hash(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

} // namespace datagen
