#pragma once

#include <string>

namespace datagen {

// Turns Arabic text in logical order into presentation forms (isolated, initial, medial and final letter
// shapes, lam-alef ligatures), still in logical order. The game draws Arabic glyph by glyph from right to
// left without a shaping engine, so the pack carries the joined shapes themselves.
class ArabicJoiner {
public:
    static std::u32string join(const std::u32string& text);

    static bool isArabicLetter(char32_t c);

private:
    enum class Joining { None, Right, Dual, Transparent };
    static Joining joiningOf(char32_t c);
    // Presentation forms of a letter: isolated, final, initial, medial (0 where the letter has none).
    static const char32_t* formsOf(char32_t c);
};

} // namespace datagen
