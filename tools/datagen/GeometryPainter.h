#pragma once

#include "Image.h"
#include "PackPlan.h"

namespace datagen {

// Paints over a region's look what the game's geometry needs a player to see: the walls of its hit map,
// the grooves a puzzle's ball runs in, and the places cut clear so that what the game draws behind the
// picture shows through. Drawn from the same shapes and points the game uses, so they cannot drift.
class GeometryPainter {
public:
    static void paint(Image& image, const RegionPlan& region, int x, int y);

private:
    // Fills the shape, given in region pixels, into a layer of the region's size.
    static void fill(Image& layer, const RegionPlan& region, const HitShape& shape, Rgba colour);
    static void paintGrooves(Image& layer, const RegionPlan& region, Rgba channel, Rgba floor);
};

} // namespace datagen
