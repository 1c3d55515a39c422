#pragma once

#include <cstdint>
#include <string_view>

namespace datagen {

// A small seeded generator with its own arithmetic, so the pack comes out the same on every machine
// (the standard distributions are not specified bit for bit).
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t next();
    // Uniform in [0, 1).
    float uniform();
    // Uniform in [0, count); 0 when count is 0.
    int below(int count);

    // A stable 32-bit hash of a name (FNV-1a), used for colours, seeds and Ogg serial numbers.
    static std::uint32_t hash(std::string_view text);

private:
    std::uint64_t state;
};

} // namespace datagen
