#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace datagen {

// UTF-8 to code points and back; the manifests and the pack are UTF-8 throughout.
class Utf8 {
public:
    // Nothing when the bytes are not well-formed UTF-8 (overlong forms and surrogates included).
    static std::optional<std::u32string> decode(std::string_view text);
    static std::string encode(std::u32string_view text);
    static std::string encode(char32_t codePoint);
    // "U+0131" style, for messages.
    static std::string describe(char32_t codePoint);
};

} // namespace datagen
