/*
 * Replaces the Arabic letters of a string by the presentation forms that fit their neighbours.
 * join() walks the text once; for each letter it asks joiningOf() how that letter and its nearest
 * neighbours that are not marks connect, and picks one of the four shapes that formsOf() finds in
 * TABLE. joiningOf() reads a letter's joining class from the shapes its row holds, so a new row
 * needs no second list. No state is kept between calls, and characters that neither join nor have
 * a row pass through unchanged.
 */
#include "ArabicJoiner.h"

namespace datagen {

namespace {

struct Forms {
    char32_t letter;
    char32_t forms[4]; // isolated, final, initial, medial
};

// Arabic Presentation Forms-B for the letters of the basic block.
constexpr Forms TABLE[] = {
    {0x0621, {0xFE80, 0, 0, 0}},
    {0x0622, {0xFE81, 0xFE82, 0, 0}},
    {0x0623, {0xFE83, 0xFE84, 0, 0}},
    {0x0624, {0xFE85, 0xFE86, 0, 0}},
    {0x0625, {0xFE87, 0xFE88, 0, 0}},
    {0x0626, {0xFE89, 0xFE8A, 0xFE8B, 0xFE8C}},
    {0x0627, {0xFE8D, 0xFE8E, 0, 0}},
    {0x0628, {0xFE8F, 0xFE90, 0xFE91, 0xFE92}},
    {0x0629, {0xFE93, 0xFE94, 0, 0}},
    {0x062A, {0xFE95, 0xFE96, 0xFE97, 0xFE98}},
    {0x062B, {0xFE99, 0xFE9A, 0xFE9B, 0xFE9C}},
    {0x062C, {0xFE9D, 0xFE9E, 0xFE9F, 0xFEA0}},
    {0x062D, {0xFEA1, 0xFEA2, 0xFEA3, 0xFEA4}},
    {0x062E, {0xFEA5, 0xFEA6, 0xFEA7, 0xFEA8}},
    {0x062F, {0xFEA9, 0xFEAA, 0, 0}},
    {0x0630, {0xFEAB, 0xFEAC, 0, 0}},
    {0x0631, {0xFEAD, 0xFEAE, 0, 0}},
    {0x0632, {0xFEAF, 0xFEB0, 0, 0}},
    {0x0633, {0xFEB1, 0xFEB2, 0xFEB3, 0xFEB4}},
    {0x0634, {0xFEB5, 0xFEB6, 0xFEB7, 0xFEB8}},
    {0x0635, {0xFEB9, 0xFEBA, 0xFEBB, 0xFEBC}},
    {0x0636, {0xFEBD, 0xFEBE, 0xFEBF, 0xFEC0}},
    {0x0637, {0xFEC1, 0xFEC2, 0xFEC3, 0xFEC4}},
    {0x0638, {0xFEC5, 0xFEC6, 0xFEC7, 0xFEC8}},
    {0x0639, {0xFEC9, 0xFECA, 0xFECB, 0xFECC}},
    {0x063A, {0xFECD, 0xFECE, 0xFECF, 0xFED0}},
    {0x0641, {0xFED1, 0xFED2, 0xFED3, 0xFED4}},
    {0x0642, {0xFED5, 0xFED6, 0xFED7, 0xFED8}},
    {0x0643, {0xFED9, 0xFEDA, 0xFEDB, 0xFEDC}},
    {0x0644, {0xFEDD, 0xFEDE, 0xFEDF, 0xFEE0}},
    {0x0645, {0xFEE1, 0xFEE2, 0xFEE3, 0xFEE4}},
    {0x0646, {0xFEE5, 0xFEE6, 0xFEE7, 0xFEE8}},
    {0x0647, {0xFEE9, 0xFEEA, 0xFEEB, 0xFEEC}},
    {0x0648, {0xFEED, 0xFEEE, 0, 0}},
    {0x0649, {0xFEEF, 0xFEF0, 0, 0}},
    {0x064A, {0xFEF1, 0xFEF2, 0xFEF3, 0xFEF4}},
};

constexpr char32_t LAM = 0x0644;

// Lam followed by one of the alefs becomes one ligature: isolated and final forms.
char32_t lamAlef(char32_t alef, bool final) {
    // Zero means that the character is none of these four alefs, and join() uses that as its test.
    // It also covers the 0 that join() passes at the end of the text.
    switch (alef) {
    case 0x0622: return final ? 0xFEF6 : 0xFEF5;
    case 0x0623: return final ? 0xFEF8 : 0xFEF7;
    case 0x0625: return final ? 0xFEFA : 0xFEF9;
    case 0x0627: return final ? 0xFEFC : 0xFEFB;
    default: return 0;
    }
}

} // namespace

const char32_t* ArabicJoiner::formsOf(char32_t c) {
    for (const Forms& f : TABLE) {
        if (f.letter == c) {
            return f.forms;
        }
    }
    return nullptr;
}

bool ArabicJoiner::isArabicLetter(char32_t c) {
    return formsOf(c) != nullptr;
}

ArabicJoiner::Joining ArabicJoiner::joiningOf(char32_t c) {
    // Tatweel has no row in TABLE, so it must be caught before the lookup, which would class it as
    // None and cut the join on both sides.
    if (c == 0x0640) {
        return Joining::Dual; // tatweel
    }
    if ((c >= 0x064B && c <= 0x065F) || c == 0x0670) {
        return Joining::Transparent; // harakat sit on their letter and do not break the join
    }
    const char32_t* f = formsOf(c);
    if (f == nullptr) {
        return Joining::None;
    }
    // A letter with an initial form (index 2) can reach the next letter; one with just a final
    // form (index 1) only takes a join from the letter before, as 0x0627 does; 0x0621 has neither.
    if (f[2] != 0) {
        return Joining::Dual;
    }
    return f[1] != 0 ? Joining::Right : Joining::None;
}

std::u32string ArabicJoiner::join(const std::u32string& text) {
    const std::size_t n = text.size();
    // Neighbours that take part in joining, skipping transparent marks.
    auto previous = [&](std::size_t i) -> Joining {
        while (i > 0) {
            --i;
            const Joining j = joiningOf(text[i]);
            if (j != Joining::Transparent) {
                return j;
            }
        }
        return Joining::None;
    };
    auto nextIndex = [&](std::size_t i) -> std::size_t {
        for (++i; i < n; ++i) {
            if (joiningOf(text[i]) != Joining::Transparent) {
                return i;
            }
        }
        // n means that no joining neighbour follows; callers must test for it before indexing.
        return n;
    };

    std::u32string out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t c = text[i];
        const Joining self = joiningOf(c);
        // Tatweel is Dual for its neighbours but has no forms, so it must leave here, before forms
        // is read.
        if (self == Joining::None || self == Joining::Transparent || c == 0x0640) {
            const char32_t* alone = formsOf(c);
            out.push_back(alone != nullptr ? alone[0] : c); // hamza joins nothing but has its own shape
            continue;
        }
        // The letter before connects to this one only when it joins on both sides.
        const bool fromRight = previous(i) == Joining::Dual;
        const std::size_t ni = nextIndex(i);
        const char32_t next = ni < n ? text[ni] : 0;
        // The ++i below skips exactly the next character, so the alef must stand directly after
        // the lam; with a mark between them the two are shaped as ordinary letters.
        if (c == LAM && lamAlef(next, false) != 0 && ni == i + 1) {
            out.push_back(lamAlef(next, fromRight));
            ++i; // the alef is part of the ligature
            continue;
        }
        const Joining nextJoining = ni < n ? joiningOf(next) : Joining::None;
        // Example: 0x0628 0x062A gives 0xFE91 (initial) for the first letter, since the second is
        // Dual, and 0xFE96 (final) for the second, with nothing after it.
        const bool toLeft = self == Joining::Dual && (nextJoining == Joining::Dual || nextJoining == Joining::Right);
        const char32_t* forms = formsOf(c);
        int form = 0; // isolated
        if (fromRight && toLeft) {
            form = 3;
        } else if (fromRight) {
            form = 1;
        } else if (toLeft) {
            form = 2;
        }
        out.push_back(forms[form] != 0 ? forms[form] : forms[0]);
    }
    return out;
}

} // namespace datagen
