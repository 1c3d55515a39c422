#pragma once

#include <map>
#include <string>
#include <vector>

#include "Image.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace datagen {

// Colour emoji from a colour bitmap font (one fixed strike, loaded with FreeType's colour bitmaps), scaled
// to any size with area filtering when shrinking and bilinear filtering when growing. Not shared between
// threads: every task opens its own.
class EmojiRenderer {
public:
    EmojiRenderer();
    ~EmojiRenderer();
    EmojiRenderer(const EmojiRenderer&) = delete;
    EmojiRenderer& operator=(const EmojiRenderer&) = delete;

    bool open(const std::string& path);
    bool isOpen() const { return face != nullptr; }
    bool has(char32_t codePoint) const;

    // The emoji fitted into a size × size square, its aspect kept, straight alpha; an empty image when the
    // font is not open or lacks the character.
    Image render(char32_t codePoint, int size);

private:
    struct Strike {
        int w = 0, h = 0;
        std::vector<float> rgba; // premultiplied, 0..1
    };
    const Strike* strike(char32_t codePoint);

    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    std::map<char32_t, Strike> strikes;
};

} // namespace datagen
