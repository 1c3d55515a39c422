/*
 * Reads the geometry that regions carry: hit shapes, grooves and coloured marks, and links wall
 * regions to their hit maps. Marks reuse readShapes() for their outlines. A faulty list element is
 * reported with its index and skipped while the rest is read, though groove points are kept only
 * if all are valid. resolveWalls() is a second pass that needs all regions of the atlas to be
 * read, because a region may refer to one further down.
 */
#include "ManifestRegions.h"

#include <algorithm>

namespace datagen::manifest {

// Appends to out and leaves what is already there. Each element is an object with a single member
// whose key is the kind and whose value is a flat list of numbers, such as {"circle": [10, 20,
// 5]}.
void readShapes(const Json& list, const std::string& where, std::vector<HitShape>& out,
                std::vector<std::string>& errors) {
    if (!list.is_array() || list.empty()) {
        errors.push_back(where + ": expected a non-empty array of shapes");
        return;
    }
    int index = 0;
    for (const Json& item : list) {
        const std::string at = where + "[" + std::to_string(index++) + "]";
        // Exactly one member is demanded, so begin() below exists and is the only candidate for
        // the kind.
        if (!item.is_object() || item.size() != 1) {
            errors.push_back(at + ": expected one of {\"rect\"|\"circle\"|\"ellipse\"|\"polygon\": [numbers]}");
            continue;
        }
        const std::string kind = item.begin().key();
        const Json& values = item.begin().value();
        HitShape shape;
        // Stays 0 for a polygon, which has no fixed count and is tested by a rule of its own
        // further down.
        std::size_t need = 0;
        if (kind == "rect") {
            shape.kind = HitShape::Kind::Rect;
            need = 4;
        } else if (kind == "circle") {
            shape.kind = HitShape::Kind::Circle;
            need = 3;
        } else if (kind == "ellipse") {
            shape.kind = HitShape::Kind::Ellipse;
            need = 4;
        } else if (kind == "polygon") {
            shape.kind = HitShape::Kind::Polygon;
        } else {
            errors.push_back(at + ": unknown shape \"" + kind + "\"");
            continue;
        }
        bool ok = values.is_array();
        if (ok) {
            for (const Json& v : values) {
                // Once false, ok stays false and no more values are taken, so get() is never
                // called on something that is no number.
                ok = ok && v.is_number();
                if (ok) {
                    shape.values.push_back(v.get<float>());
                }
            }
        }
        // A polygon needs at least three points as x, y pairs: 6 or 8 numbers pass, 4 are too few
        // and 7 leave a half point.
        const bool countOk = need != 0 ? shape.values.size() == need
                                       : (shape.values.size() >= 6 && shape.values.size() % 2 == 0);
        if (!ok || !countOk) {
            errors.push_back(at + ": wrong values for \"" + kind + "\"");
            continue;
        }
        // The count test above guarantees that these indices exist. Index 2 is the circle's size,
        // and 2 and 3 are the two sizes of an ellipse or rectangle; a polygon has none to test.
        if ((shape.kind == HitShape::Kind::Circle && shape.values[2] <= 0) ||
            (shape.kind == HitShape::Kind::Ellipse && (shape.values[2] <= 0 || shape.values[3] <= 0)) ||
            (shape.kind == HitShape::Kind::Rect && (shape.values[2] <= 0 || shape.values[3] <= 0))) {
            errors.push_back(at + ": sizes must be positive");
            continue;
        }
        out.push_back(shape);
    }
}

// Width, link, origin and points are all required and are checked independently, so one call can
// report each of them. A faulty member leaves its field as it was, except for points, which are
// emptied. The points are appended, so grooves should come in without any.
void readGrooves(const Json& object, const std::string& where, GroovePlan& grooves, std::vector<std::string>& errors) {
    if (!object.is_object()) {
        errors.push_back(where + ": expected an object");
        return;
    }
    onlyKnown(object, {"points", "origin", "width", "link"}, where, errors);
    auto number = [&](const char* key, float& value, bool positive) {
        const auto it = object.find(key);
        // Positivity is tested after conversion to float, so a number too small for a float, such
        // as 1e-60, becomes 0 and is refused.
        if (it == object.end() || !it->is_number() || (positive && !(it->get<float>() > 0.0f))) {
            errors.push_back(where + "." + key + ": expected a" + (positive ? " positive" : "") + " number");
            return;
        }
        value = it->get<float>();
    };
    number("width", grooves.width, true);
    number("link", grooves.link, true);
    const auto origin = object.find("origin");
    if (origin == object.end() || !origin->is_array() || origin->size() != 2 || !(*origin)[0].is_number() ||
        !(*origin)[1].is_number()) {
        errors.push_back(where + ".origin: expected [x, y]");
    } else {
        grooves.originX = (*origin)[0].get<float>();
        grooves.originY = (*origin)[1].get<float>();
    }
    const auto points = object.find("points");
    bool ok = points != object.end() && points->is_array() && !points->empty();
    if (ok) {
        for (const Json& p : *points) {
            ok = ok && p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
            if (ok) {
                // Pairs are stored flat: [[1, 2], [3, 4]] becomes 1, 2, 3, 4, with x at even and y
                // at odd positions.
                grooves.points.push_back(p[0].get<float>());
                grooves.points.push_back(p[1].get<float>());
            }
        }
    }
    if (!ok) {
        errors.push_back(where + ".points: expected a non-empty array of [x, y]");
        // Points before the faulty one were already stored; without this, a partial groove would
        // remain.
        grooves.points.clear();
    }
}

void readMarks(const Json& list, const std::string& where, std::vector<MarkPlan>& marks,
               std::vector<std::string>& errors) {
    if (!list.is_array() || list.empty()) {
        errors.push_back(where + ": expected a non-empty array of {\"colour\", \"shapes\"}");
        return;
    }
    int index = 0;
    for (const Json& item : list) {
        const std::string at = where + "[" + std::to_string(index++) + "]";
        if (!item.is_object()) {
            errors.push_back(at + ": expected {\"colour\": \"#rrggbb\", \"shapes\": [shapes]}");
            continue;
        }
        onlyKnown(item, {"colour", "shapes"}, at, errors);
        MarkPlan mark;
        const auto colour = item.find("colour");
        // A mark without a valid colour is dropped before its shapes are looked at, so errors in
        // them appear only once the colour is corrected.
        if (colour == item.end() || !colour->is_string() || !parseColour(colour->get<std::string>(), mark.colour)) {
            errors.push_back(at + ".colour: expected \"#rrggbb\"");
            continue;
        }
        const auto shapes = item.find("shapes");
        if (shapes == item.end()) {
            errors.push_back(at + ".shapes: missing");
            continue;
        }
        // readShapes reports its own errors. The mark is added regardless, with the shapes that
        // were valid, possibly none.
        readShapes(*shapes, at + ".shapes", mark.shapes, errors);
        marks.push_back(std::move(mark));
    }
}

// Only regions with a wallsOf name are touched. On an error the region's walls stay as they were.
void resolveWalls(AtlasPlan& atlas, const std::string& where, std::vector<std::string>& errors) {
    for (RegionPlan& region : atlas.regions) {
        if (region.wallsOf.empty()) {
            continue;
        }
        // Searches the whole atlas, so the map may stand before or after the region that names it.
        // If several regions share the name, the first one is taken.
        const auto map = std::find_if(atlas.regions.begin(), atlas.regions.end(),
                                      [&](const RegionPlan& r) { return r.name == region.wallsOf; });
        if (map == atlas.regions.end() || !map->hitMap) {
            // The sizes must match because the shapes are taken over below without any scaling or
            // shifting.
            errors.push_back(where + ".regions." + region.name + ".wallsOf: \"" + region.wallsOf +
                             "\" is no hit map of this atlas");
        } else if (map->width != region.width || map->height != region.height) {
            errors.push_back(where + ".regions." + region.name + ".wallsOf: \"" + region.wallsOf +
                             "\" has another size");
        } else {
            region.walls = map->shapes;
        }
    }
}

} // namespace datagen::manifest
