/*
 * Overlays walls, grooves and marks on a region that is already painted, then cuts its holes. The
 * shapes are first drawn into a separate layer of the region's size, in region pixels, and then
 * copied to the image at (x, y) wherever the picture has ink. Holes are cut last and directly from
 * the image, so they also go through walls and grooves. The picture must therefore be in the image
 * before paint is called.
 */
#include "GeometryPainter.h"

#include <algorithm>
#include <cmath>

#include "PlaceholderPainter.h"

namespace datagen {

namespace {

// The smallest rectangle (in region pixels) around a shape, a pixel wider on every side.
void bounds(const HitShape& s, float& left, float& top, float& right, float& bottom) {
    // The meaning of values depends on the kind: x, y, width, height for a rectangle; centre and
    // radius for a circle; centre and two radii for an ellipse; x, y pairs for a polygon. The
    // indices are not checked, so a shape must bring all its values, and a polygon at least one
    // point.
    const std::vector<float>& v = s.values;
    switch (s.kind) {
    case HitShape::Kind::Rect:
        left = v[0], top = v[1], right = v[0] + v[2], bottom = v[1] + v[3];
        break;
    case HitShape::Kind::Circle:
        left = v[0] - v[2], top = v[1] - v[2], right = v[0] + v[2], bottom = v[1] + v[2];
        break;
    case HitShape::Kind::Ellipse:
        left = v[0] - v[2], top = v[1] - v[3], right = v[0] + v[2], bottom = v[1] + v[3];
        break;
    case HitShape::Kind::Polygon:
        left = right = v[0];
        top = bottom = v[1];
        for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
            left = std::min(left, v[i]);
            right = std::max(right, v[i]);
            top = std::min(top, v[i + 1]);
            bottom = std::max(bottom, v[i + 1]);
        }
        break;
    }
    left -= 1.0f, top -= 1.0f, right += 1.0f, bottom += 1.0f;
}

HitShape circle(float cx, float cy, float r) {
    return HitShape{HitShape::Kind::Circle, {cx, cy, r}};
}

// A band of the given width from a to b (without round ends).
HitShape band(float ax, float ay, float bx, float by, float width) {
    // The corners lie half the width to either side of the line. From (0, 0) to (10, 0) with width
    // 4 the normal is (0, 2), giving (0, 2), (10, 2), (10, -2), (0, -2). The two points must
    // differ, or length is zero and divides.
    const float dx = bx - ax, dy = by - ay;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float nx = -dy / length * width * 0.5f, ny = dx / length * width * 0.5f;
    return HitShape{HitShape::Kind::Polygon, {ax + nx, ay + ny, bx + nx, by + ny, bx - nx, by - ny, ax - nx, ay - ny}};
}

} // namespace

void GeometryPainter::fill(Image& layer, const RegionPlan& region, const HitShape& shape, Rgba colour) {
    float left = 0, top = 0, right = 0, bottom = 0;
    bounds(shape, left, top, right, bottom);
    // The box is rounded outwards and cut to the region. A rectangle at (-2.5, 3) of 5 × 4 has
    // bounds -3.5 to 3.5 and 2 to 8, so columns 0 to 3 and rows 2 to 7 are filled.
    const int clipLeft = std::max(0, static_cast<int>(std::floor(left)));
    const int clipTop = std::max(0, static_cast<int>(std::floor(top)));
    const int clipRight = std::min(region.width, static_cast<int>(std::ceil(right)));
    const int clipBottom = std::min(region.height, static_cast<int>(std::ceil(bottom)));
    // A shape wholly outside the region leaves an empty or negative box and draws nothing.
    if (clipRight <= clipLeft || clipBottom <= clipTop) {
        return;
    }
    layer.fillShape(shape, 0, 0, clipLeft, clipTop, clipRight - clipLeft, clipBottom - clipTop, colour);
}

void GeometryPainter::paintGrooves(Image& layer, const RegionPlan& region, Rgba channel, Rgba floor) {
    const GroovePlan& g = region.grooves;
    // Points are stored as x, y pairs relative to the origin; an odd last value is ignored.
    const std::size_t n = g.points.size() / 2;
    auto at = [&](std::size_t i, float& px, float& py) {
        px = g.points[2 * i] + g.originX;
        py = g.points[2 * i + 1] + g.originY;
    };
    // The channel first, then a narrower floor along its middle, so the way reads as a cut line.
    for (int pass = 0; pass < 2; ++pass) {
        // The passes are the outer loop so that every channel piece is down before the first floor
        // piece. Drawn segment by segment, a later channel would cover the floor where grooves
        // meet. A width of 10 gives a floor of 4.5.
        const float width = pass == 0 ? g.width : g.width * 0.45f;
        const Rgba colour = pass == 0 ? channel : floor;
        for (std::size_t i = 0; i < n; ++i) {
            float ax = 0, ay = 0;
            at(i, ax, ay);
            // The disc rounds the ends and joints that the square-ended bands leave open, and
            // makes a point without neighbours visible.
            fill(layer, region, circle(ax, ay, width * 0.5f), colour);
            for (std::size_t j = i + 1; j < n; ++j) {
                float bx = 0, by = 0;
                at(j, bx, by);
                const float d = std::hypot(bx - ax, by - ay);
                // Points are joined by distance, not by their order in the list: with link 20, two
                // points 15 apart get a band and two 25 apart do not. Duplicate points have d = 0
                // and are left out, since band divides by the length.
                if (d > 0.0f && d <= g.link) {
                    fill(layer, region, band(ax, ay, bx, by, width), colour);
                }
            }
        }
    }
}

void GeometryPainter::paint(Image& image, const RegionPlan& region, int x, int y) {
    if (region.walls.empty() && region.grooves.points.empty() && region.marks.empty() && region.clear.empty()) {
        return;
    }
    // The picture's own colour: the one given for its first frame, else the one of its name.
    const Rgba base = region.fills.empty()
                          ? PlaceholderPainter::colourOf(region.name)
                          : Rgba{region.fills[0].top.r, region.fills[0].top.g, region.fills[0].top.b, 255};
    // Walls, grooves and marks go onto the picture only, so the look's silhouette and soft edge stay.
    Image layer(region.width, region.height);
    // Later shapes cover earlier ones in the layer, so marks end up above grooves and grooves
    // above walls.
    for (const HitShape& wall : region.walls) {
        fill(layer, region, wall, PlaceholderPainter::darker(base, 0.55f));
    }
    if (!region.grooves.points.empty()) {
        paintGrooves(layer, region, PlaceholderPainter::darker(base, 0.35f), PlaceholderPainter::darker(base, 0.2f));
    }
    for (const MarkPlan& mark : region.marks) {
        for (const HitShape& shape : mark.shapes) {
            fill(layer, region, shape, Rgba{mark.colour.r, mark.colour.g, mark.colour.b, 255});
        }
    }
    for (int row = 0; row < region.height; ++row) {
        for (int col = 0; col < region.width; ++col) {
            const Rgba mark = layer.get(col, row);
            const Rgba under = image.get(x + col, y + row);
            // The colour is replaced but the picture's own alpha is kept: a pixel with alpha 128
            // under a wall stays at 128, and a clear one stays clear.
            if (mark.a != 0 && under.a != 0) {
                image.set(x + col, y + row, Rgba{mark.r, mark.g, mark.b, under.a});
            }
        }
    }
    // Holes cannot go through the layer, because the loop above skips its transparent pixels. They
    // are given in region pixels, so x and y shift them here.
    for (const HitShape& hole : region.clear) {
        image.fillShape(hole, x, y, x, y, region.width, region.height, Rgba{0, 0, 0, 0});
    }
}

} // namespace datagen
