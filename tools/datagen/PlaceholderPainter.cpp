/*
 * Paints a region into a larger image at a given position, either as a hit map's solid shapes or
 * as a grid of pictures. Each picture is a Silhouette whose signed distance is filled twice, first
 * as a dark outline and then as a slightly smaller body, with a mouth or with words and emoji on
 * top. Eyes, pupils and mouths have their own layered drawing. Colours come from the plan's fills,
 * or from a hash of the region's name when there are none.
 */
#include "PlaceholderPainter.h"

#include <algorithm>
#include <cmath>

#include "IconTable.h"
#include "Random.h"
#include "Utf8.h"

namespace datagen {

namespace {

// Takes hue in degrees, sat and val in 0..1. For hue 120, sat 0.5, val 0.8: c = 0.4, hp = 2 and x
// = 0, so only g gets c; adding m = 0.4 to all three gives (102, 204, 102).
Rgba fromHsv(float hue, float sat, float val) {
    const float c = val * sat;
    const float hp = std::fmod(hue / 60.0f, 6.0f);
    const float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    if (hp < 1) { r = c; g = x; }
    else if (hp < 2) { r = x; g = c; }
    else if (hp < 3) { g = c; b = x; }
    else if (hp < 4) { g = x; b = c; }
    else if (hp < 5) { r = x; b = c; }
    else { r = c; b = x; }
    const float m = val - c;
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return Rgba{byte(r + m), byte(g + m), byte(b + m), 255};
}

// Weighted brightness on a 0..255 scale. Pure green comes to 149.7, just under the limit, and so
// takes light ink; yellow comes to about 226 and takes dark.
bool isLight(Rgba c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 150.0f;
}

// t has to stay within 0..1, since the result is cast to a byte without clamping. Alpha is mixed
// like the colours.
Rgba mix(Rgba a, Rgba b, float t) {
    auto m = [&](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return Rgba{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Rgba rgba(Rgb c) {
    return Rgba{c.r, c.g, c.b, c.a};
}

// Paints a shape given by its signed distance (negative inside, in frame pixels) over the frame, with a
// one-pixel soft edge; inset shrinks the shape by that many pixels. The colour runs from top (first row) to
// bottom (last row).
template <typename Sdf>
void fillSdf(Image& image, int fx, int fy, int fw, int fh, Sdf&& sdf, float inset, Rgba top, Rgba bottom) {
    for (int row = 0; row < fh; ++row) {
        // Sampled at the row's centre: with fh = 4 the rows use 0.125, 0.375, 0.625 and 0.875, so
        // neither end colour is reached exactly.
        const Rgba c = mix(top, bottom, (static_cast<float>(row) + 0.5f) / static_cast<float>(fh));
        for (int col = 0; col < fw; ++col) {
            // Adding inset raises the distance everywhere, which moves the zero line, and with it
            // the edge, inwards.
            const float d = sdf(static_cast<float>(col) + 0.5f, static_cast<float>(row) + 0.5f) + inset;
            // The soft edge spans d from -0.5 (full) to 0.5 (nothing). At d = 0.25 the cover is
            // 0.25, which for an opaque colour is an alpha of 64.
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover <= 0.0f) {
                continue;
            }
            image.blend(fx + col, fy + row, c, static_cast<int>(std::lround(cover * c.a)));
        }
    }
}

// Words are drawn in one of these two inks, whichever contrasts with the fill behind them.
constexpr Rgba INK_DARK{30, 24, 20, 255};
constexpr Rgba INK_LIGHT{255, 255, 255, 255};
constexpr Rgba FACE_DARK{40, 30, 28, 255};
constexpr Rgba EYE_WHITE{252, 252, 248, 255};
constexpr Rgba MOUTH_EDGE{70, 20, 28, 255};
constexpr Rgba MOUTH_INSIDE{140, 36, 48, 255};
constexpr Rgba TONGUE{236, 112, 130, 255};

} // namespace

// Takes the three parts from different bits of one hash and keeps them in ranges that are neither
// grey nor dark: saturation 0.35 to 0.64, value 0.70 to 0.94. A hash of 1000 gives hue 280,
// saturation 0.36 and value 0.70.
Rgba PlaceholderPainter::colourOf(const std::string& name) {
    const std::uint32_t h = Random::hash(name);
    const float hue = static_cast<float>(h % 360u);
    const float sat = 0.35f + static_cast<float>((h >> 9) % 30u) / 100.0f;
    const float val = 0.70f + static_cast<float>((h >> 17) % 25u) / 100.0f;
    return fromHsv(hue, sat, val);
}

// factor belongs in 0..1, as a larger one could exceed a byte. Alpha is kept.
Rgba PlaceholderPainter::darker(Rgba c, float factor) {
    auto f = [&](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * factor)); };
    return Rgba{f(c.r), f(c.g), f(c.b), c.a};
}

// The white carries c's own alpha, so mixing leaves the transparency unchanged.
Rgba PlaceholderPainter::lighter(Rgba c, float towardsWhite) {
    return mix(c, Rgba{255, 255, 255, c.a}, towardsWhite);
}

// Returns the height of the drawn line, or 0 when nothing was drawn: no open font, too little
// room, invalid UTF-8 or empty text.
int PlaceholderPainter::label(Image& image, const std::string& text, int cx, int cy, int maxWidth, int maxPixels,
                              Rgba colour, bool keepAlpha) {
    if (!font.isOpen() || maxPixels < MIN_TEXT_PIXELS || maxWidth < MIN_TEXT_PIXELS) {
        return 0;
    }
    const std::optional<std::u32string> chars = Utf8::decode(text);
    if (!chars || chars->empty()) {
        return 0;
    }
    // Going down from the largest size, the first line that fits the width wins. Text too wide
    // even at MIN_TEXT_PIXELS is left out, not cut.
    for (int size = maxPixels; size >= MIN_TEXT_PIXELS; --size) {
        int baseline = 0;
        AlphaMask line = font.renderLine(*chars, size, baseline);
        if (line.width() <= maxWidth) {
            image.drawMask(line, cx - line.width() / 2, cy - line.height() / 2, colour, keepAlpha);
            return line.height();
        }
    }
    return 0;
}

// Builds the part from layers, later ones covering earlier ones. In the distance functions max()
// intersects two shapes, which is how details are clipped to the part's outline. A kind not listed
// in the switch paints nothing.
void PlaceholderPainter::paintFacePart(Image& image, const Frame& f, const Silhouette& shape, Rgba skin) {
    const float w = static_cast<float>(f.w), h = static_cast<float>(f.h);
    const float cx = w / 2, cy = h / 2;
    // The line thickness is a twelfth of the shorter side: a 48 by 24 frame gets 2 pixels, and
    // tiny frames still get 1.
    const float t = std::max(1.0f, std::min(w, h) / 12.0f);
    auto outline = [&](float x, float y) { return shape.distance(x, y); };
    auto paint = [&](auto&& sdf, float inset, Rgba c) { fillSdf(image, f.x, f.y, f.w, f.h, sdf, inset, c, c); };
    switch (shape.kind()) {
    case Silhouette::Kind::EyeShut: {
        paint(outline, 0.0f, FACE_DARK);
        paint(outline, t, skin);
        // the closed lid's lashes: a line curving down
        const float acy = cy - h * 0.2f;
        // The absolute distance minus t * 0.7 turns the ellipse into a ring, and acy - y keeps
        // only its lower half, as y grows downwards.
        paint([&](float x, float y) {
            return std::max(std::fabs(Silhouette::ellipse(x, y, cx, acy, w * 0.34f, h * 0.36f)) - t * 0.7f, acy - y);
        }, 0.0f, FACE_DARK);
        break;
    }
    case Silhouette::Kind::EyeOpen:
    case Silhouette::Kind::EyeHalf: {
        paint(outline, 0.0f, FACE_DARK);
        paint(outline, t, EYE_WHITE); // the pupil is a part of its own, moved by the game
        if (shape.kind() == Silhouette::Kind::EyeHalf) {
            const float lid = cy + h * 0.02f;
            // Skin covers the white above the lid line. The next call draws the lid's edge over
            // that border as a dark band 1.2 t thick.
            paint([&](float x, float y) { return std::max(outline(x, y) + t, y - lid); }, 0.0f, skin);
            paint([&](float x, float y) { return std::max(outline(x, y) + t * 0.5f, std::fabs(y - lid) - t * 0.6f); },
                  0.0f, FACE_DARK);
        }
        break;
    }
    case Silhouette::Kind::Pupil: {
        paint(outline, 0.0f, FACE_DARK);
        const float r = std::min(w, h) * 0.5f;
        // The highlight sits up and to the right: in a 20 by 20 frame r is 10, so its centre is
        // (13.5, 6.5) and its radius 3.
        paint([&](float x, float y) { return std::hypot(x - (cx + r * 0.35f), y - (cy - r * 0.35f)) - r * 0.3f; }, 0.0f,
              EYE_WHITE);
        break;
    }
    case Silhouette::Kind::MouthClosed:
        paint(outline, 0.0f, MOUTH_EDGE);
        break;
    case Silhouette::Kind::MouthHalf:
    case Silhouette::Kind::MouthOpen: {
        const bool open = shape.kind() == Silhouette::Kind::MouthOpen;
        paint(outline, 0.0f, MOUTH_EDGE);
        paint(outline, t, MOUTH_INSIDE);
        // The tongue is a circle set low in the mouth and clipped to its inside. An open mouth of
        // 100 by 100 has it centred at y = 88 with radius 26, so its top shows from y = 62 down.
        const float ty = open ? h * (0.52f + 0.45f * 0.8f) : h * (0.55f + 0.3f * 0.85f);
        const float tr = w * (open ? 0.26f : 0.2f);
        paint([&](float x, float y) { return std::max(outline(x, y) + t, std::hypot(x - cx, y - ty) - tr); }, 0.0f,
              TONGUE);
        break;
    }
    default:
        break;
    }
}

void PlaceholderPainter::paintCell(Image& image, const Frame& f, Rgba top, Rgba bottom, const std::string& look,
                                   const std::u32string& icon, const std::string& text) {
    const Silhouette shape(look, static_cast<float>(f.w), static_cast<float>(f.h));
    // A face part uses only the top colour, as skin; the bottom colour, icon and text are ignored.
    if (shape.isFacePart()) {
        paintFacePart(image, f, shape, top);
        return;
    }
    // a fill has no outline, so that tiles and strips join without seams
    const int thickness = shape.kind() == Silhouette::Kind::Fill ? 0 : std::clamp(std::min(f.w, f.h) / 24, 1, 4);
    auto outline = [&](float x, float y) { return shape.distance(x, y); };
    // The dark shape goes first at full size. The body, shrunk by thickness, then leaves a rim of
    // it showing; a thickness of 0 covers it.
    fillSdf(image, f.x, f.y, f.w, f.h, outline, 0.0f, darker(top, 0.5f), darker(bottom, 0.5f));
    fillSdf(image, f.x, f.y, f.w, f.h, outline, static_cast<float>(thickness), top, bottom);

    // Inside the outline: the words that are the picture and the icon, nothing else.
    Silhouette::Box area = shape.inner();
    const float pad = static_cast<float>(thickness) + 1.0f;
    area = {area.x0 + pad, area.y0 + pad, area.x1 - pad, area.y1 - pad};
    if (!shape.faceOverlay().empty()) {
        // a face: its mouth in the lower middle, in place of an icon
        const Frame mouth{f.x + static_cast<int>(f.w * 0.3f), f.y + static_cast<int>(f.h * 0.56f),
                          std::max(1, static_cast<int>(f.w * 0.4f)), std::max(1, static_cast<int>(f.h * 0.32f))};
        // The mouth gets a Silhouette of its own size, because distances are measured in the
        // pixels of the frame being filled. In a 100 by 100 cell that frame starts at (30, 56) and
        // is 40 by 32. Text and icons are skipped for a face.
        paintFacePart(image, mouth, Silhouette(shape.faceOverlay(), static_cast<float>(mouth.w),
                                               static_cast<float>(mouth.h)), top);
        return;
    }
    if (!text.empty()) {
        // words that are the picture (a title, a sign): large, below the icons when there are any
        Silhouette::Box band = area;
        if (!icon.empty()) {
            // Words take the lower 45 percent. Area has to shrink as well, since the icons below
            // are sized and centred from it.
            band.y0 = area.y0 + area.height() * 0.55f;
            area.y1 = band.y0;
        }
        // The ink is chosen against the gradient's colour at the middle of the band. Band
        // coordinates are relative to the cell, so f.y is added only when drawing.
        const Rgba behind = mix(top, bottom, std::clamp((band.y0 + band.y1) / 2 / static_cast<float>(f.h), 0.0f, 1.0f));
        label(image, text, f.x + static_cast<int>(std::lround((band.x0 + band.x1) / 2)),
              f.y + static_cast<int>(std::lround((band.y0 + band.y1) / 2)), static_cast<int>(band.width()),
              std::min(72, static_cast<int>(band.height() * 0.7f)), isLight(behind) ? INK_DARK : INK_LIGHT, true);
    }
    // the icons side by side, each in a square of the area
    const float count = static_cast<float>(std::max<std::size_t>(icon.size(), 1));
    // count is at least 1, so this division is defined even without icons. Two icons in an area of
    // 100 by 40 get min(50, 40) * 0.92, cut to 36 pixels.
    const int side = static_cast<int>(std::min(area.width() / count, area.height()) * 0.92f);
    if (icon.empty() || icons == nullptr || !icons->isOpen() || side < MIN_ICON_PIXELS) {
        return;
    }
    const float cy = (area.y0 + area.y1) / 2;
    const float step = area.width() / count;
    for (std::size_t i = 0; i < icon.size(); ++i) {
        const Image emoji = icons->render(icon[i], side);
        // An emoji that yields no picture leaves its slot empty; the others keep their places.
        if (emoji.width() == 0) {
            continue;
        }
        const float cx = area.x0 + step * (static_cast<float>(i) + 0.5f);
        image.drawOver(emoji, f.x + static_cast<int>(std::lround(cx - static_cast<float>(emoji.width()) / 2)),
                       f.y + static_cast<int>(std::lround(cy - static_cast<float>(emoji.height()) / 2)));
    }
}

// An entry in looks wins; past the end of the list the region's name decides.
std::string PlaceholderPainter::lookOf(const RegionPlan& region, std::size_t f) {
    if (f < region.looks.size()) {
        return region.looks[f];
    }
    return IconTable::isBackground(region.name) ? "fill" : "box";
}

// True only when every picture has the "fill" look; a single other one makes it false. Hit maps
// and font sheets never count as filled.
bool PlaceholderPainter::isFilled(const RegionPlan& region) {
    if (region.hitMap || region.isFont) {
        return false;
    }
    const std::size_t pictures =
        static_cast<std::size_t>(region.pictureCols()) * static_cast<std::size_t>(region.pictureRows());
    for (std::size_t f = 0; f < pictures; ++f) {
        if (lookOf(region, f) != "fill") {
            return false;
        }
    }
    return true;
}

void PlaceholderPainter::paintFrames(Image& image, const RegionPlan& region, int x, int y) {
    // one picture per frame, or pictures that span several frames and are cut into them by the game
    const int cols = region.pictureCols(), rows = region.pictureRows();
    // Whole pixels only: a width of 100 in 3 columns gives cells of 33 and leaves the last pixel
    // column unpainted.
    const int cw = region.width / cols;
    const int ch = region.height / rows;
    Rgba base = colourOf(region.name);
    const bool background = IconTable::isBackground(region.name);
    if (background) {
        // lighter, so that the things in front stand out
        base = lighter(base, 0.45f);
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Frames are numbered row by row, and this one index selects the fill, look, icon and
            // text. Any of those lists may be shorter than the grid.
            const int frame = c + r * cols;
            const std::size_t f = static_cast<std::size_t>(frame);
            Rgba top, bottom;
            if (f < region.fills.size()) {
                top = rgba(region.fills[f].top);
                bottom = rgba(region.fills[f].bottom);
            } else {
                // neighbouring frames alternate in shade so that a wrong frame is easy to see
                top = bottom = frame % 2 == 0 ? base : darker(base, 0.86f);
            }
            const std::string look = lookOf(region, f);
            const std::u32string icon = f < region.icons.size() ? region.icons[f] : std::u32string();
            const std::string text = f < region.texts.size() ? region.texts[f] : std::string();
            // The inset comes off both sides: a 64 pixel cell with insetX 4 is painted 56 wide,
            // starting 4 pixels in. Twice the inset must stay below the cell's size.
            paintCell(image,
                      Frame{x + c * cw + region.insetX, y + r * ch + region.insetY, cw - 2 * region.insetX,
                            ch - 2 * region.insetY},
                      top, bottom, look, icon, text);
        }
    }
}

// All shapes share the colour hashed from the name; the region's fills play no part.
void PlaceholderPainter::paintHitMap(Image& image, const RegionPlan& region, int x, int y) {
    const Rgba solid = colourOf(region.name);
    for (const HitShape& shape : region.shapes) {
        image.fillShape(shape, x, y, x, y, region.width, region.height, solid);
    }
}

// Only hitMap picks the route. isFont is not looked at, so a font region passed in would be
// painted as ordinary cells.
void PlaceholderPainter::paint(Image& image, const RegionPlan& region, int x, int y) {
    if (region.hitMap) {
        paintHitMap(image, region, x, y);
    } else {
        paintFrames(image, region, x, y);
    }
}

} // namespace datagen
