#pragma once

#include <string>

#include "EmojiRenderer.h"
#include "GlyphRenderer.h"
#include "Image.h"
#include "PackPlan.h"
#include "Silhouette.h"

namespace datagen {

// Paints the stand-in picture of one atlas region, frame by frame: its look's shape with a soft edge and a
// darker outline (transparent outside), in its colour (given, or derived from its name, lighter for
// backgrounds), its icon in the middle and its words (a manifest text) large. No name or frame label is
// ever painted: a player reads the pictures by shape, colour and icon, in every language. Eyes and mouths
// are drawn as eyes and mouths. Hit maps are their solid shapes on transparent ground.
class PlaceholderPainter {
public:
    static constexpr int MIN_TEXT_PIXELS = 8;
    static constexpr int MIN_ICON_PIXELS = 10;

    // Without an open emoji renderer the pictures carry no icons.
    explicit PlaceholderPainter(GlyphRenderer& labelFont, EmojiRenderer* emoji = nullptr)
        : font(labelFont), icons(emoji) {}

    void paint(Image& image, const RegionPlan& region, int x, int y);

    // The look frame f is drawn as: its own, or a fill for a background and a box for anything else.
    static std::string lookOf(const RegionPlan& region, std::size_t f);
    // Whether every frame is a fill: a tile or strip that the game lays edge to edge.
    static bool isFilled(const RegionPlan& region);

    // The box colour of a name: the same on every run and machine.
    static Rgba colourOf(const std::string& name);
    static Rgba darker(Rgba c, float factor);
    static Rgba lighter(Rgba c, float towardsWhite);

private:
    struct Frame {
        int x, y, w, h;
    };

    // Draws text centred on (cx, cy) at the largest size up to maxPixels that fits maxWidth; nothing when even
    // the smallest legible size does not fit. Returns the height drawn (0 for nothing).
    int label(Image& image, const std::string& text, int cx, int cy, int maxWidth, int maxPixels, Rgba colour,
              bool keepAlpha);
    void paintFrames(Image& image, const RegionPlan& region, int x, int y);
    void paintCell(Image& image, const Frame& f, Rgba top, Rgba bottom, const std::string& look,
                   const std::u32string& icon, const std::string& text);
    void paintFacePart(Image& image, const Frame& f, const Silhouette& shape, Rgba skin);
    void paintHitMap(Image& image, const RegionPlan& region, int x, int y);

    GlyphRenderer& font;
    EmojiRenderer* icons;
};

} // namespace datagen
