#include "DevanagariOrder.h"

namespace datagen {

bool DevanagariOrder::isConsonant(char32_t c) {
    return (c >= 0x0915 && c <= 0x0939) || (c >= 0x0958 && c <= 0x095F) || c == 0x0978 || (c >= 0x0979 && c <= 0x097F);
}

std::u32string DevanagariOrder::visualOrder(const std::u32string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text) {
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
