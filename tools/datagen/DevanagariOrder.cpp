#include "DevanagariOrder.h"

#include <algorithm>
#include <iterator>

namespace datagen {

bool DevanagariOrder::isConsonant(char32_t c) {
    return (c >= 0x0915 && c <= 0x0939) || (c >= 0x0958 && c <= 0x095F) || c == 0x0978 || (c >= 0x0979 && c <= 0x097F);
}

namespace {

// Consonant and its letter with a nukta, as the block encodes them.
constexpr char32_t NUKTA_LETTERS[][2] = {{0x0928, 0x0929}, {0x0930, 0x0931}, {0x0933, 0x0934}, {0x0915, 0x0958},
                                         {0x0916, 0x0959}, {0x0917, 0x095A}, {0x091C, 0x095B}, {0x0921, 0x095C},
                                         {0x0922, 0x095D}, {0x092B, 0x095E}, {0x092F, 0x095F}};
// The vowel signs drawn below their letter: u, uu, vocalic r and l.
constexpr char32_t BELOW_SIGNS[] = {0x0941, 0x0942, 0x0943, 0x0944, 0x0962, 0x0963};
constexpr std::size_t SIGN_SLOTS = 8;

} // namespace

char32_t DevanagariOrder::withNukta(char32_t consonant) {
    for (const auto& pair : NUKTA_LETTERS) {
        if (pair[0] == consonant) {
            return pair[1];
        }
    }
    return 0;
}

char32_t DevanagariOrder::withoutNukta(char32_t letter) {
    for (const auto& pair : NUKTA_LETTERS) {
        if (pair[1] == letter) {
            return pair[0];
        }
    }
    return 0;
}

char32_t DevanagariOrder::shiftedSign(char32_t letter, char32_t sign) {
    const auto* l = std::find_if(std::begin(NUKTA_LETTERS), std::end(NUKTA_LETTERS),
                                 [letter](const auto& pair) { return pair[1] == letter; });
    const auto* s = std::find(std::begin(BELOW_SIGNS), std::end(BELOW_SIGNS), sign);
    if (l == std::end(NUKTA_LETTERS) || s == std::end(BELOW_SIGNS)) {
        return 0;
    }
    return SHIFTED_SIGNS + static_cast<char32_t>((l - std::begin(NUKTA_LETTERS)) * SIGN_SLOTS +
                                                 (s - std::begin(BELOW_SIGNS)));
}

DevanagariOrder::Shifted DevanagariOrder::shiftedParts(char32_t c) {
    if (c < SHIFTED_SIGNS) {
        return {};
    }
    const std::size_t letter = (c - SHIFTED_SIGNS) / SIGN_SLOTS;
    const std::size_t sign = (c - SHIFTED_SIGNS) % SIGN_SLOTS;
    if (letter >= std::size(NUKTA_LETTERS) || sign >= std::size(BELOW_SIGNS)) {
        return {};
    }
    return {NUKTA_LETTERS[letter][1], BELOW_SIGNS[sign]};
}

std::u32string DevanagariOrder::visualOrder(const std::u32string& text) {
    // The dot joins its letter first, so that the short i sign moves in front of the joined letter.
    std::u32string joined;
    joined.reserve(text.size());
    for (char32_t c : text) {
        const char32_t letter = c == NUKTA && !joined.empty() ? withNukta(joined.back()) : 0;
        if (letter != 0) {
            joined.back() = letter;
        } else if (!joined.empty() && shiftedSign(joined.back(), c) != 0) {
            joined.push_back(shiftedSign(joined.back(), c));
        } else {
            joined.push_back(c);
        }
    }
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : joined) {
        if (c != VOWEL_SIGN_I || out.empty()) {
            out.push_back(c);
            continue;
        }
        // Walk back over the cluster: consonant (+ nukta), preceded by any consonant (+ nukta) + virama.
        std::size_t start = out.size();
        auto consonantAt = [&](std::size_t end) -> std::size_t {
            // the start of the consonant ending at index end - 1, or npos
            if (end == 0) {
                return std::u32string::npos;
            }
            std::size_t i = end - 1;
            if (out[i] == NUKTA) {
                if (i == 0) {
                    return std::u32string::npos;
                }
                --i;
            }
            return isConsonant(out[i]) ? i : std::u32string::npos;
        };
        std::size_t first = consonantAt(start);
        if (first == std::u32string::npos) {
            out.push_back(c); // a sign without a consonant stays where it is
            continue;
        }
        start = first;
        while (start > 0 && out[start - 1] == VIRAMA) {
            const std::size_t earlier = consonantAt(start - 1);
            if (earlier == std::u32string::npos) {
                break;
            }
            start = earlier;
        }
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(start), c);
    }
    return out;
}

} // namespace datagen
