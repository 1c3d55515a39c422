#pragma once

#include <string>

namespace datagen {

// The game draws Hindi code point by code point, in file order. The short i vowel sign (U+093F) is written
// after its consonant cluster but seen before it, so the pack stores it in front of the cluster; every
// other sign is drawn where the font's own metrics put it.
class DevanagariOrder {
public:
    static constexpr char32_t VOWEL_SIGN_I = 0x093F;
    static constexpr char32_t VIRAMA = 0x094D;
    static constexpr char32_t NUKTA = 0x093C;

    static std::u32string visualOrder(const std::u32string& text);
    static bool isConsonant(char32_t c);
};

} // namespace datagen
