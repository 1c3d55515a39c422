/*
 * Turns one character of a font into a small straight-alpha picture. A successful open readies a
 * face; render then asks strike for the character's bitmap as premultiplied floats, resamples it
 * across and then down, and divides the colour by alpha at the end. Filtering stays premultiplied
 * so that transparent pixels do not bleed their colour into the edges. Strikes are kept in a map,
 * so further sizes of one character skip FreeType, and opening another face over the current one
 * drops them.
 */
#include "EmojiRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace datagen {

namespace {

// Resamples premultiplied RGBA along one axis: every output sample averages the source span it covers
// (partial samples weighted), or interpolates between neighbours when the axis grows.
std::vector<float> resampleAxis(const std::vector<float>& src, int w, int h, int newLen, bool horizontal) {
    // The same loops serve both directions: len is the side being resampled and other the side
    // left as it is. Both must be at least 1, and so must newLen, which divides the scale below.
    const int len = horizontal ? w : h;
    const int other = horizontal ? h : w;
    std::vector<float> out(static_cast<std::size_t>(newLen) * other * 4, 0.0f);
    const float scale = static_cast<float>(len) / static_cast<float>(newLen);
    auto at = [&](int along, int across, int ch) {
        // Clamping repeats the edge sample, which the growing branch needs because it reads one
        // sample beyond either end.
        along = std::clamp(along, 0, len - 1);
        const int x = horizontal ? along : across, y = horizontal ? across : along;
        return src[(static_cast<std::size_t>(y) * w + x) * 4 + ch];
    };
    const int outW = horizontal ? newLen : w;
    for (int across = 0; across < other; ++across) {
        for (int i = 0; i < newLen; ++i) {
            float v[4] = {0, 0, 0, 0};
            if (scale >= 1.0f) {
                // Output sample i covers the source span a0 to a1. Shrinking 5 samples to 2 gives
                // scale 2.5: output 0 takes samples 0 and 1 whole and half of sample 2, output 1
                // the other half and samples 3 and 4.
                const float a0 = static_cast<float>(i) * scale, a1 = a0 + scale;
                for (int s = static_cast<int>(a0); s < len && static_cast<float>(s) < a1; ++s) {
                    const float weight = std::min(a1, static_cast<float>(s + 1)) - std::max(a0, static_cast<float>(s));
                    for (int ch = 0; ch < 4; ++ch) {
                        v[ch] += at(s, across, ch) * weight;
                    }
                }
                // The weights of a span add up to scale, so this division makes the sum an
                // average.
                for (float& c : v) {
                    c /= scale;
                }
            } else {
                // Sample centres are lined up, not left edges. Growing 2 to 4 gives u = -0.25 for
                // i = 0, so s = -1 and f = 0.75, and both neighbours clamp to sample 0. A plain
                // cast instead of floor would give s = 0 and a negative f.
                const float u = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
                const int s = static_cast<int>(std::floor(u));
                const float f = u - static_cast<float>(s);
                for (int ch = 0; ch < 4; ++ch) {
                    v[ch] = at(s, across, ch) * (1.0f - f) + at(s + 1, across, ch) * f;
                }
            }
            const int x = horizontal ? i : across, y = horizontal ? across : i;
            for (int ch = 0; ch < 4; ++ch) {
                out[(static_cast<std::size_t>(y) * outW + x) * 4 + ch] = v[ch];
            }
        }
    }
    return out;
}

} // namespace

EmojiRenderer::EmojiRenderer() {
    if (FT_Init_FreeType(&library) != 0) {
        library = nullptr;
    }
}

EmojiRenderer::~EmojiRenderer() {
    // The face goes first: FT_Done_FreeType also destroys the faces of its library, so releasing
    // the face afterwards would touch freed memory.
    if (face != nullptr) {
        FT_Done_Face(face);
    }
    if (library != nullptr) {
        FT_Done_FreeType(library);
    }
}

bool EmojiRenderer::open(const std::string& path) {
    if (library == nullptr) {
        return false;
    }
    if (face != nullptr) {
        FT_Done_Face(face);
        face = nullptr;
        // The cache is keyed by character alone, so the old face's pictures would otherwise be
        // returned for the new one.
        strikes.clear();
    }
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        face = nullptr;
        return false;
    }
    // A colour bitmap font draws only at its strikes; the first is the one there is.
    if (face->num_fixed_sizes > 0 && FT_Select_Size(face, 0) != 0) {
        FT_Done_Face(face);
        face = nullptr;
        return false;
    }
    // A face without strikes is scalable and needs a size before it can load glyphs; render scales
    // from this one raster whatever size is asked for.
    if (face->num_fixed_sizes == 0 && FT_Set_Pixel_Sizes(face, 0, 128) != 0) {
        FT_Done_Face(face);
        face = nullptr;
        return false;
    }
    return true;
}

bool EmojiRenderer::has(char32_t codePoint) const {
    return face != nullptr && FT_Get_Char_Index(face, codePoint) != 0;
}

const EmojiRenderer::Strike* EmojiRenderer::strike(char32_t codePoint) {
    auto it = strikes.find(codePoint);
    if (it != strikes.end()) {
        return it->second.w > 0 ? &it->second : nullptr;
    }
    // The entry is made before loading, so a character that fails stays in the map with w = 0 and
    // is not tried again. The returned pointer survives later insertions, as map nodes do not
    // move, but not a clear of the map.
    Strike& s = strikes[codePoint];
    const FT_UInt index = face != nullptr ? FT_Get_Char_Index(face, codePoint) : 0;
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0) {
        return nullptr;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 ||
        (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)) {
        return nullptr;
    }
    s.w = static_cast<int>(bitmap.width);
    s.h = static_cast<int>(bitmap.rows);
    s.rgba.assign(static_cast<std::size_t>(s.w) * s.h * 4, 0.0f);
    for (int row = 0; row < s.h; ++row) {
        // Rows are stepped by pitch, because FreeType may pad them beyond the visible pixels.
        const unsigned char* line = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
        for (int col = 0; col < s.w; ++col) {
            float* d = &s.rgba[(static_cast<std::size_t>(row) * s.w + col) * 4];
            // The bytes come as blue, green, red, alpha, hence the indices 2, 1, 0, 3.
            if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
                // already premultiplied
                d[0] = line[col * 4 + 2] / 255.0f;
                d[1] = line[col * 4 + 1] / 255.0f;
                d[2] = line[col * 4 + 0] / 255.0f;
                d[3] = line[col * 4 + 3] / 255.0f;
            } else {
                // A grey bitmap holds coverage only, so it becomes black ink with that coverage as
                // alpha.
                const float a = line[col] / 255.0f;
                d[0] = d[1] = d[2] = 0.0f;
                d[3] = a;
            }
        }
    }
    return &s;
}

Image EmojiRenderer::render(char32_t codePoint, int size) {
    const Strike* s = size > 0 ? strike(codePoint) : nullptr;
    if (s == nullptr) {
        return Image();
    }
    // The longer side becomes size: a 136 × 128 strike at size 64 gives 64 × 60. A very thin
    // strike keeps at least one pixel on its short side.
    const float fit = static_cast<float>(size) / static_cast<float>(std::max(s->w, s->h));
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(s->w) * fit)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(s->h) * fit)));
    const std::vector<float> across = resampleAxis(s->rgba, s->w, s->h, w, true);
    // The second pass reads the first one's result, which already has the new width w but still
    // the old height.
    const std::vector<float> both = resampleAxis(across, w, s->h, h, false);
    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float* p = &both[(static_cast<std::size_t>(y) * w + x) * 4];
            const float a = std::clamp(p[3], 0.0f, 1.0f);
            // Skipping clear pixels also keeps channel from dividing by zero.
            if (a <= 0.0f) {
                continue;
            }
            // A premultiplied 0.25 at alpha 0.5 becomes 0.5 and is stored as 128. The clamp
            // catches float error that lifts a colour slightly above its alpha.
            auto channel = [&](float premultiplied) {
                return static_cast<std::uint8_t>(std::lround(std::clamp(premultiplied / a, 0.0f, 1.0f) * 255.0f));
            };
            out.set(x, y, Rgba{channel(p[0]), channel(p[1]), channel(p[2]),
                               static_cast<std::uint8_t>(std::lround(a * 255.0f))});
        }
    }
    return out;
}

} // namespace datagen
