#include "PlaceholderPainter.h"

#include <algorithm>
#include <cmath>

#include "Random.h"
#include "Utf8.h"

namespace datagen {

namespace {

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

bool isLight(Rgba c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 150.0f;
}

// An arrow filling a w × h cell, pointing left or right, inset by `inset` pixels.
HitShape arrowShape(int w, int h, bool right, float inset) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float head = std::min(fw * 0.45f, fh * 0.9f);
    std::vector<float> pts = {
        inset, fh * 0.3f + inset,
        fw - head, fh * 0.3f + inset,
        fw - head, inset,
        fw - inset * 1.6f, fh * 0.5f,
        fw - head, fh - inset,
        fw - head, fh * 0.7f - inset,
        inset, fh * 0.7f - inset,
    };
    if (!right) {
        for (std::size_t i = 0; i < pts.size(); i += 2) {
            pts[i] = fw - pts[i];
        }
    }
    HitShape s;
    s.kind = HitShape::Kind::Polygon;
    s.values = pts;
    return s;
}

} // namespace

Rgba PlaceholderPainter::colourOf(const std::string& name) {
    const std::uint32_t h = Random::hash(name);
    const float hue = static_cast<float>(h % 360u);
    const float sat = 0.35f + static_cast<float>((h >> 9) % 30u) / 100.0f;
    const float val = 0.70f + static_cast<float>((h >> 17) % 25u) / 100.0f;
    return fromHsv(hue, sat, val);
}

Rgba PlaceholderPainter::darker(Rgba c, float factor) {
    auto f = [&](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * factor)); };
    return Rgba{f(c.r), f(c.g), f(c.b), c.a};
}

void PlaceholderPainter::label(Image& image, const std::string& text, int cx, int cy, int maxWidth, int maxPixels,
                               Rgba colour, bool keepAlpha) {
    if (!font.isOpen() || maxPixels < MIN_TEXT_PIXELS || maxWidth < MIN_TEXT_PIXELS) {
        return;
    }
    const std::optional<std::u32string> chars = Utf8::decode(text);
    if (!chars || chars->empty()) {
        return;
    }
    for (int size = maxPixels; size >= MIN_TEXT_PIXELS; --size) {
        int baseline = 0;
        AlphaMask line = font.renderLine(*chars, size, baseline);
        if (line.width() <= maxWidth) {
            image.drawMask(line, cx - line.width() / 2, cy - line.height() / 2, colour, keepAlpha);
            return;
        }
    }
}

void PlaceholderPainter::paintCell(Image& image, int x, int y, int w, int h, Rgba fill, Rgba edge,
                                   const std::string& look, const std::string& number, const std::string& caption) {
    const int thickness = std::clamp(std::min(w, h) / 24, 1, 4);
    if (look == "arrow-left" || look == "arrow-right") {
        const bool right = look == "arrow-right";
        image.fillShape(arrowShape(w, h, right, 0.0f), x, y, x, y, w, h, edge);
        image.fillShape(arrowShape(w, h, right, static_cast<float>(thickness) + 1.0f), x, y, x, y, w, h, fill);
    } else {
        image.fillRect(x, y, w, h, fill);
        image.strokeRect(x, y, w, h, thickness, edge);
    }
    const Rgba ink = isLight(fill) ? Rgba{30, 24, 20, 255} : Rgba{255, 255, 255, 255};
    const int inner = w - 2 * thickness - 4;
    if (number.empty()) {
        label(image, caption, x + w / 2, y + h / 2, inner, std::min(40, (h - 2 * thickness) / 3), ink, false);
        return;
    }
    const bool room = h >= 40;
    label(image, number, x + w / 2, y + h / 2 - (room ? h / 10 : 0), inner, std::min(44, h / (room ? 3 : 2)), ink,
          false);
    if (room) {
        label(image, caption, x + w / 2, y + h - h / 5, inner, std::min(18, h / 6), ink, false);
    }
}

void PlaceholderPainter::paintFrames(Image& image, const RegionPlan& region, int x, int y) {
    const int cw = region.width / region.cols;
    const int ch = region.height / region.rows;
    const Rgba base = colourOf(region.name);
    const bool grid = region.cols * region.rows > 1;
    for (int r = 0; r < region.rows; ++r) {
        for (int c = 0; c < region.cols; ++c) {
            const int frame = c + r * region.cols;
            const std::size_t f = static_cast<std::size_t>(frame);
            // neighbouring frames alternate in shade so that a wrong frame is easy to see
            const Rgba fill = frame % 2 == 0 ? base : darker(base, 0.86f);
            const std::string look = f < region.looks.size() ? region.looks[f] : "box";
            const std::string caption = f < region.labels.size() ? region.labels[f] : region.name;
            paintCell(image, x + c * cw, y + r * ch, cw, ch, fill, darker(base, 0.5f), look,
                      grid ? std::to_string(frame) : std::string(), caption);
        }
    }
}

void PlaceholderPainter::paintHitMap(Image& image, const RegionPlan& region, int x, int y) {
    const Rgba solid = colourOf(region.name);
    for (const HitShape& shape : region.shapes) {
        image.fillShape(shape, x, y, x, y, region.width, region.height, solid);
    }
    // The name goes only onto solid pixels, so the map keeps exactly its shapes.
    label(image, region.name, x + region.width / 2, y + region.height / 2, region.width - 8,
          std::min(32, region.height / 4), darker(solid, 0.4f), true);
}

void PlaceholderPainter::paint(Image& image, const RegionPlan& region, int x, int y) {
    if (region.hitMap) {
        paintHitMap(image, region, x, y);
    } else {
        paintFrames(image, region, x, y);
    }
}

} // namespace datagen
