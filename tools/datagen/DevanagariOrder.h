#pragma once

#include <string>

namespace datagen {

// The game draws Hindi code point by code point, in file order, without the face's positioning tables.
// So the pack stores what a shaper would have placed: the short i vowel sign (U+093F), written after its
// consonant cluster but seen before it, in front of the cluster; a consonant with a nukta as the face's
// own letter with the dot (U+0958 and the like); and a sign below such a letter as a copy in the private
// use area, one for each letter and sign, whose picture is moved clear of that letter's dot.
// Every other sign is drawn where the face's own metrics put it.
class DevanagariOrder {
public:
    static constexpr char32_t VOWEL_SIGN_I = 0x093F;
    static constexpr char32_t VIRAMA = 0x094D;
    static constexpr char32_t NUKTA = 0x093C;
    static constexpr char32_t SHIFTED_SIGNS = 0xE000;

    struct Shifted {
        char32_t letter = 0;
        char32_t sign = 0;
    };

    static std::u32string visualOrder(const std::u32string& text);
    static bool isConsonant(char32_t c);
    // The letter with a nukta that the face has for consonant + nukta, or 0.
    static char32_t withNukta(char32_t consonant);
    // The consonant of a letter with a nukta, or 0.
    static char32_t withoutNukta(char32_t letter);
    // The copy of sign drawn under letter (a letter with a nukta), or 0.
    static char32_t shiftedSign(char32_t letter, char32_t sign);
    // What a copy stands for; zeros when c is none.
    static Shifted shiftedParts(char32_t c);
};

} // namespace datagen
