#include "ManifestReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "IconTable.h"
#include "RectPacker.h"
#include "Silhouette.h"
#include "Utf8.h"

namespace datagen {

namespace {

using Json = nlohmann::ordered_json;

// "#rrggbb", or with seeThrough also "#rrggbbaa" (aa: the picture's opacity).
bool parseColour(const std::string& s, Rgb& out, bool seeThrough = false) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if ((s.size() != 7 && !(seeThrough && s.size() == 9)) || s[0] != '#') {
        return false;
    }
    int v[8] = {0, 0, 0, 0, 0, 0, 15, 15};
    for (int i = 0; i + 1 < static_cast<int>(s.size()); ++i) {
        v[i] = hex(s[static_cast<std::size_t>(i) + 1]);
        if (v[i] < 0) {
            return false;
        }
    }
    out = Rgb{static_cast<std::uint8_t>(v[0] * 16 + v[1]), static_cast<std::uint8_t>(v[2] * 16 + v[3]),
              static_cast<std::uint8_t>(v[4] * 16 + v[5]), static_cast<std::uint8_t>(v[6] * 16 + v[7])};
    return true;
}

// Typed access to one JSON object with the path used in messages.
class Reader {
public:
    Reader(const Json& object, std::string where, std::vector<std::string>& problems)
        : obj(object), path(std::move(where)), errors(problems) {}

    bool has(const char* key) const { return obj.is_object() && obj.contains(key); }
    const Json& at(const char* key) const { return obj.at(key); }
    std::string where(const std::string& key) const { return path + "." + key; }

    void fail(const std::string& key, const std::string& message) const {
        errors.push_back(where(key) + ": " + message);
    }

    int integer(const char* key, int fallback, int low, int high, bool required = false) const {
        if (!has(key)) {
            if (required) {
                fail(key, "missing");
            }
            return fallback;
        }
        const Json& v = at(key);
        if (!v.is_number_integer()) {
            fail(key, "expected an integer");
            return fallback;
        }
        const long long n = v.get<long long>();
        if (n < low || n > high) {
            fail(key, "out of range " + std::to_string(low) + ".." + std::to_string(high));
            return fallback;
        }
        return static_cast<int>(n);
    }

    float number(const char* key, float fallback, float low, float high, bool required = false) const {
        if (!has(key)) {
            if (required) {
                fail(key, "missing");
            }
            return fallback;
        }
        const Json& v = at(key);
        if (!v.is_number()) {
            fail(key, "expected a number");
            return fallback;
        }
        const double n = v.get<double>();
        if (!(n >= low && n <= high)) {
            fail(key, "out of range");
            return fallback;
        }
        return static_cast<float>(n);
    }

    std::string string(const char* key, const std::string& fallback, bool required = false) const {
        if (!has(key)) {
            if (required) {
                fail(key, "missing");
            }
            return fallback;
        }
        const Json& v = at(key);
        if (!v.is_string()) {
            fail(key, "expected a string");
            return fallback;
        }
        return v.get<std::string>();
    }

    std::u32string text(const char* key, bool required = false) const {
        const std::string s = string(key, "", required);
        std::optional<std::u32string> decoded = Utf8::decode(s);
        if (!decoded) {
            fail(key, "not valid UTF-8");
            return {};
        }
        return *decoded;
    }

    // A number or an array of numbers.
    std::vector<float> numbers(const char* key, std::vector<float> fallback, float low, float high,
                               std::size_t minCount = 1, std::size_t maxCount = 64) const {
        if (!has(key)) {
            return fallback;
        }
        const Json& v = at(key);
        std::vector<float> out;
        if (v.is_number()) {
            out.push_back(v.get<float>());
        } else if (v.is_array()) {
            for (const Json& e : v) {
                if (!e.is_number()) {
                    fail(key, "expected numbers");
                    return fallback;
                }
                out.push_back(e.get<float>());
            }
        } else {
            fail(key, "expected a number or an array of numbers");
            return fallback;
        }
        if (out.size() < minCount || out.size() > maxCount) {
            fail(key, "expected " + std::to_string(minCount) + " to " + std::to_string(maxCount) + " values");
            return fallback;
        }
        for (float f : out) {
            if (!(f >= low && f <= high)) {
                fail(key, "value out of range");
                return fallback;
            }
        }
        return out;
    }

    std::vector<int> integers(const char* key, int low, int high, std::size_t count = 0) const {
        std::vector<int> out;
        if (!has(key)) {
            return out;
        }
        const Json& v = at(key);
        if (!v.is_array()) {
            fail(key, "expected an array of integers");
            return out;
        }
        for (const Json& e : v) {
            if (!e.is_number_integer() || e.get<long long>() < low || e.get<long long>() > high) {
                fail(key, "expected integers in " + std::to_string(low) + ".." + std::to_string(high));
                return {};
            }
            out.push_back(e.get<int>());
        }
        if (count != 0 && out.size() != count) {
            fail(key, "expected " + std::to_string(count) + " values");
            return {};
        }
        return out;
    }

    Rgb colour(const char* key, Rgb fallback) const {
        if (!has(key)) {
            return fallback;
        }
        Rgb c;
        if (!parseColour(string(key, ""), c)) {
            fail(key, "expected a colour \"#rrggbb\"");
            return fallback;
        }
        return c;
    }

private:
    const Json& obj;
    std::string path;
    std::vector<std::string>& errors;
};

bool isSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) {
        return false;
    }
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
    }
    return true;
}

// A misspelt member would silently fall back to its default, so every object lists what it may hold.
void onlyKnown(const Json& object, std::initializer_list<const char*> keys, const std::string& where,
               std::vector<std::string>& errors) {
    if (!object.is_object()) {
        return;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = it.key() == "comment";
        for (const char* k : keys) {
            known = known || it.key() == k;
        }
        if (!known) {
            errors.push_back(where + ": unknown member \"" + it.key() + "\"");
        }
    }
}

SoundLayer::Wave parseWave(const std::string& name, bool& ok) {
    ok = true;
    if (name == "sine") return SoundLayer::Wave::Sine;
    if (name == "triangle") return SoundLayer::Wave::Triangle;
    if (name == "square") return SoundLayer::Wave::Square;
    if (name == "saw") return SoundLayer::Wave::Saw;
    if (name == "noise") return SoundLayer::Wave::Noise;
    ok = false;
    return SoundLayer::Wave::Sine;
}

void readShapes(const Json& list, const std::string& where, std::vector<HitShape>& out,
                std::vector<std::string>& errors) {
    if (!list.is_array() || list.empty()) {
        errors.push_back(where + ": expected a non-empty array of shapes");
        return;
    }
    int index = 0;
    for (const Json& item : list) {
        const std::string at = where + "[" + std::to_string(index++) + "]";
        if (!item.is_object() || item.size() != 1) {
            errors.push_back(at + ": expected one of {\"rect\"|\"circle\"|\"ellipse\"|\"polygon\": [numbers]}");
            continue;
        }
        const std::string kind = item.begin().key();
        const Json& values = item.begin().value();
        HitShape shape;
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
                ok = ok && v.is_number();
                if (ok) {
                    shape.values.push_back(v.get<float>());
                }
            }
        }
        const bool countOk = need != 0 ? shape.values.size() == need
                                       : (shape.values.size() >= 6 && shape.values.size() % 2 == 0);
        if (!ok || !countOk) {
            errors.push_back(at + ": wrong values for \"" + kind + "\"");
            continue;
        }
        if ((shape.kind == HitShape::Kind::Circle && shape.values[2] <= 0) ||
            (shape.kind == HitShape::Kind::Ellipse && (shape.values[2] <= 0 || shape.values[3] <= 0)) ||
            (shape.kind == HitShape::Kind::Rect && (shape.values[2] <= 0 || shape.values[3] <= 0))) {
            errors.push_back(at + ": sizes must be positive");
            continue;
        }
        out.push_back(shape);
    }
}

void readGrooves(const Json& object, const std::string& where, GroovePlan& grooves, std::vector<std::string>& errors) {
    if (!object.is_object()) {
        errors.push_back(where + ": expected an object");
        return;
    }
    onlyKnown(object, {"points", "origin", "width", "link"}, where, errors);
    auto number = [&](const char* key, float& value, bool positive) {
        const auto it = object.find(key);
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
                grooves.points.push_back(p[0].get<float>());
                grooves.points.push_back(p[1].get<float>());
            }
        }
    }
    if (!ok) {
        errors.push_back(where + ".points: expected a non-empty array of [x, y]");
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
        if (colour == item.end() || !colour->is_string() || !parseColour(colour->get<std::string>(), mark.colour)) {
            errors.push_back(at + ".colour: expected \"#rrggbb\"");
            continue;
        }
        const auto shapes = item.find("shapes");
        if (shapes == item.end()) {
            errors.push_back(at + ".shapes: missing");
            continue;
        }
        readShapes(*shapes, at + ".shapes", mark.shapes, errors);
        marks.push_back(std::move(mark));
    }
}

// A region's wallsOf names a hit map of its own atlas with its own size; its shapes are copied over.
void resolveWalls(AtlasPlan& atlas, const std::string& where, std::vector<std::string>& errors) {
    for (RegionPlan& region : atlas.regions) {
        if (region.wallsOf.empty()) {
            continue;
        }
        const auto map = std::find_if(atlas.regions.begin(), atlas.regions.end(),
                                      [&](const RegionPlan& r) { return r.name == region.wallsOf; });
        if (map == atlas.regions.end() || !map->hitMap) {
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

void readFont(const Json& object, const std::string& where, RegionPlan& region, std::vector<std::string>& errors) {
    Reader r(object, where, errors);
    if (!object.is_object()) {
        errors.push_back(where + ": expected an object");
        return;
    }
    onlyKnown(object, {"file", "chars", "widths", "extraMapping", "extraMappingSource", "pixelSize", "baseline",
                       "frameOffsets", "fill", "fillBottom", "outline", "outlineWidth"}, where, errors);
    FontSheetPlan& f = region.font;
    f.fontFile = r.string("file", "", true);
    if (!f.fontFile.empty() && !isSafeRelativePath(f.fontFile)) {
        r.fail("file", "must be a relative path without \"..\"");
    }
    f.chars = r.text("chars", true);
    f.widths = r.integers("widths", 0, 4096, f.chars.size());
    f.extraMapping = r.text("extraMapping");
    f.extraMappingSource = r.text("extraMappingSource");
    f.pixelSize = r.integer("pixelSize", 48, 4, 512);
    f.baseline = r.integer("baseline", 48, 0, 4096);
    const std::vector<int> inset = r.integers("frameOffsets", 0, 64, 4);
    for (std::size_t i = 0; i < inset.size(); ++i) {
        f.frameInset[i] = inset[i];
    }
    f.fill = r.colour("fill", Rgb{255, 255, 255});
    f.fillBottom = r.colour("fillBottom", f.fill);
    f.outline = r.colour("outline", Rgb{0, 0, 0});
    f.outlineWidth = r.integer("outlineWidth", 2, 0, 8);
    if (f.chars.empty()) {
        errors.push_back(where + ".chars: no characters");
    }
    if (f.extraMapping.size() != f.extraMappingSource.size()) {
        errors.push_back(where + ": extraMapping and extraMappingSource differ in length");
    }
    if (static_cast<int>(f.chars.size()) > region.cols * region.rows) {
        errors.push_back(where + ": more characters than grid cells");
    }
    region.isFont = true;
}

// A colour member: "#rrggbb" (or "#rrggbbaa" for a see-through picture), or one or two of them in an
// array (top to bottom).
bool readFill(const Json& value, Fill& fill) {
    Rgb top, bottom;
    if (value.is_string()) {
        if (!parseColour(value.get<std::string>(), top, true)) {
            return false;
        }
        fill = Fill{top, top};
        return true;
    }
    if (!value.is_array() || value.empty() || value.size() > 2 || !value[0].is_string() ||
        !parseColour(value[0].get<std::string>(), top, true)) {
        return false;
    }
    bottom = top;
    if (value.size() == 2 && (!value[1].is_string() || !parseColour(value[1].get<std::string>(), bottom, true))) {
        return false;
    }
    fill = Fill{top, bottom};
    return true;
}

// An icon member: words of the icon table ("key", "cat lock"), up to three emoji ("🔒", "🐱🧀"), or ""
// for none. Nothing when it is neither.
std::optional<std::u32string> readIcon(const Json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    const std::string text = value.get<std::string>();
    const std::optional<std::u32string> chars = Utf8::decode(text);
    if (!chars) {
        return std::nullopt;
    }
    std::u32string icons;
    const bool words = std::all_of(chars->begin(), chars->end(), [](char32_t c) { return c < 0x80; });
    if (words) {
        std::stringstream parts(text);
        std::string word;
        while (parts >> word) {
            const std::optional<char32_t> icon = IconTable::forWord(word);
            if (!icon) {
                return std::nullopt;
            }
            icons.push_back(*icon);
        }
    } else {
        for (char32_t c : *chars) {
            if (c == 0xFE0F) {
                continue; // the emoji presentation selector: every icon is drawn as emoji
            }
            if (c < 0x80) {
                return std::nullopt;
            }
            icons.push_back(c);
        }
    }
    if (icons.size() > 3) {
        return std::nullopt;
    }
    return icons;
}

// One member for every frame or a list with one entry per frame (fewer leave the rest as they are).
template <typename T, typename F>
void readPerFrame(const Reader& rr, const char* single, const char* list, std::size_t frames, std::vector<T>& out,
                  const std::string& expected, F&& readOne) {
    if (rr.has(single) && rr.has(list)) {
        rr.fail(list, std::string("give either \"") + single + "\" or \"" + list + "\"");
        return;
    }
    if (rr.has(single)) {
        std::optional<T> v = readOne(rr.at(single));
        if (!v) {
            rr.fail(single, "expected " + expected);
            return;
        }
        out.assign(frames, *v);
        return;
    }
    if (!rr.has(list)) {
        return;
    }
    const Json& values = rr.at(list);
    if (!values.is_array() || values.size() > frames) {
        rr.fail(list, "expected at most one entry per frame");
        return;
    }
    std::vector<T> chosen;
    for (const Json& v : values) {
        std::optional<T> one = readOne(v);
        if (!one) {
            rr.fail(list, "expected " + expected + " (one per frame)");
            return;
        }
        chosen.push_back(*one);
    }
    out = std::move(chosen);
}

// How a region is pictured: its looks, colours and icons, the icons found in the icon table where none
// is given (by the frame's label first, then by the region's name).
void readPicture(const Reader& rr, RegionPlan& region) {
    const std::size_t frames = static_cast<std::size_t>(region.pictureCols()) * static_cast<std::size_t>(region.pictureRows());
    std::string lookList;
    for (const std::string& l : Silhouette::looks()) {
        lookList += (lookList.empty() ? "" : ", ") + l;
    }
    readPerFrame<std::string>(rr, "look", "looks", frames, region.looks, "a look (" + lookList + ")",
                              [](const Json& v) -> std::optional<std::string> {
                                  if (v.is_string() && Silhouette::isLook(v.get<std::string>())) {
                                      return v.get<std::string>();
                                  }
                                  return std::nullopt;
                              });
    std::vector<Fill> fills;
    readPerFrame<Fill>(rr, "colour", "colours", frames, fills, "\"#rrggbb\" or [\"#top\", \"#bottom\"]",
                       [](const Json& v) -> std::optional<Fill> {
                           Fill f;
                           if (readFill(v, f)) {
                               return f;
                           }
                           return std::nullopt;
                       });
    region.fills = std::move(fills);
    readPerFrame<std::string>(rr, "text", "texts", frames, region.texts, "a string",
                              [](const Json& v) -> std::optional<std::string> {
                                  if (v.is_string() && Utf8::decode(v.get<std::string>())) {
                                      return v.get<std::string>();
                                  }
                                  return std::nullopt;
                              });
    std::vector<std::u32string> given;
    readPerFrame<std::u32string>(rr, "icon", "icons", frames, given,
                                 "words of the icon table, up to three emoji, or \"\"", readIcon);
    region.icons.assign(frames, std::u32string());
    const std::optional<char32_t> byName = IconTable::forName(region.name);
    for (std::size_t f = 0; f < frames; ++f) {
        if (f < given.size()) {
            region.icons[f] = given[f];
            continue;
        }
        if (IconTable::isBackground(region.name)) {
            continue;
        }
        std::optional<char32_t> byLabel;
        if (f < region.labels.size() && region.pictures[0] == 0) {
            byLabel = IconTable::forName(region.labels[f]);
        }
        if (byLabel || byName) {
            region.icons[f] = std::u32string(1, byLabel ? *byLabel : *byName);
        }
    }
}

void readAtlas(const Json& object, const std::string& where, const std::string& file, PackPlan& pack,
               std::vector<std::string>& errors) {
    if (!object.is_object()) {
        errors.push_back(where + ": expected an object");
        return;
    }
    Reader r(object, where, errors);
    onlyKnown(object, {"url", "regions"}, where, errors);
    AtlasPlan atlas;
    atlas.url = r.string("url", "", true);
    atlas.sourceFile = file;
    if (!atlas.url.empty() && !isSafeRelativePath(atlas.url)) {
        r.fail("url", "must be a relative path without \"..\"");
    }
    if (!r.has("regions") || !r.at("regions").is_object() || r.at("regions").empty()) {
        r.fail("regions", "expected an object of regions");
        return;
    }
    for (auto it = r.at("regions").begin(); it != r.at("regions").end(); ++it) {
        const std::string at = where + ".regions." + it.key();
        if (!it.value().is_object()) {
            errors.push_back(at + ": expected an object");
            continue;
        }
        Reader rr(it.value(), at, errors);
        onlyKnown(it.value(), {"size", "grid", "labels", "look", "looks", "icon", "icons", "colour", "colours", "text",
                                "texts", "pictures", "hitMap", "font", "wallsOf", "grooves", "marks", "clear",
                                "inset"},
                  at, errors);
        RegionPlan region;
        region.name = it.key();
        region.sourceFile = file;
        const std::vector<int> size = rr.integers("size", 1, RectPacker::MAX_SIDE - 2 * RectPacker::GUTTER, 2);
        if (size.size() != 2) {
            if (!rr.has("size")) {
                rr.fail("size", "missing");
            }
            continue;
        }
        region.width = size[0];
        region.height = size[1];
        const std::vector<int> grid = rr.has("grid") ? rr.integers("grid", 1, 4096, 2) : std::vector<int>{1, 1};
        if (grid.size() != 2) {
            continue;
        }
        region.cols = grid[0];
        region.rows = grid[1];
        if (region.width % region.cols != 0 || region.height % region.rows != 0) {
            errors.push_back(at + ": size " + std::to_string(region.width) + "x" + std::to_string(region.height) +
                             " does not divide into a grid of " + std::to_string(region.cols) + "x" +
                             std::to_string(region.rows));
            continue;
        }
        if (rr.has("labels")) {
            const Json& labels = rr.at("labels");
            bool ok = labels.is_array() && labels.size() <= static_cast<std::size_t>(region.cols * region.rows);
            for (const Json& l : labels) {
                ok = ok && l.is_string();
            }
            if (!ok) {
                rr.fail("labels", "expected at most one string per frame");
            } else {
                for (const Json& l : labels) {
                    region.labels.push_back(l.get<std::string>());
                }
            }
        }
        if (rr.has("pictures")) {
            const std::vector<int> pictures = rr.integers("pictures", 1, 4096, 2);
            if (pictures.size() == 2 && (region.cols % pictures[0] != 0 || region.rows % pictures[1] != 0)) {
                rr.fail("pictures", "a grid of " + std::to_string(region.cols) + "x" + std::to_string(region.rows) +
                                        " does not cut into " + std::to_string(pictures[0]) + "x" +
                                        std::to_string(pictures[1]) + " pictures");
            } else if (pictures.size() == 2) {
                region.pictures = {pictures[0], pictures[1]};
            }
        }
        readPicture(rr, region);
        if (rr.has("hitMap")) {
            region.hitMap = true;
            readShapes(rr.at("hitMap"), at + ".hitMap", region.shapes, errors);
        }
        if (rr.has("wallsOf")) {
            region.wallsOf = rr.string("wallsOf", "", true);
        }
        if (rr.has("grooves")) {
            readGrooves(rr.at("grooves"), at + ".grooves", region.grooves, errors);
        }
        if (rr.has("marks")) {
            readMarks(rr.at("marks"), at + ".marks", region.marks, errors);
        }
        if (rr.has("inset")) {
            const Json& inset = rr.at("inset");
            const int frameW = region.width / region.cols;
            const int frameH = region.height / region.rows;
            const bool ok = inset.is_array() && inset.size() == 2 && inset[0].is_number_integer() &&
                            inset[1].is_number_integer() && inset[0].get<int>() >= 0 && inset[1].get<int>() >= 0 &&
                            2 * inset[0].get<int>() < frameW && 2 * inset[1].get<int>() < frameH;
            if (!ok) {
                rr.fail("inset", "expected [x, y]: the clear margin on each side of a frame, under half its size");
            } else {
                region.insetX = inset[0].get<int>();
                region.insetY = inset[1].get<int>();
            }
        }
        if (rr.has("clear")) {
            readShapes(rr.at("clear"), at + ".clear", region.clear, errors);
        }
        if (rr.has("font")) {
            readFont(rr.at("font"), at + ".font", region, errors);
        }
        if (region.hitMap && region.isFont) {
            errors.push_back(at + ": a region is either a hit map or a font");
        }
        if ((region.hitMap || region.isFont) &&
            (rr.has("look") || rr.has("looks") || rr.has("icon") || rr.has("icons") || rr.has("colour") ||
             rr.has("colours") || rr.has("text") || rr.has("texts"))) {
            errors.push_back(at + ": hit maps and fonts are drawn as they are; they take no look, icon or colour");
        }
        if ((region.hitMap || region.isFont) && (rr.has("wallsOf") || rr.has("grooves") || rr.has("marks") || rr.has("clear") ||
                                                  rr.has("inset"))) {
            errors.push_back(at + ": hit maps and fonts are drawn as they are; they take no walls, grooves, marks or clear");
        }
        if (region.hitMap || region.isFont) {
            region.icons.clear();
        }
        atlas.regions.push_back(std::move(region));
    }
    resolveWalls(atlas, where, errors);
    pack.atlases.push_back(std::move(atlas));
}

void readGlyphFont(const Json& object, const std::string& where, const std::string& file, PackPlan& pack,
                   std::vector<std::string>& errors) {
    if (!object.is_object()) {
        errors.push_back(where + ": expected an object");
        return;
    }
    Reader r(object, where, errors);
    onlyKnown(object, {"name", "file", "language", "hostFont", "pixelSize", "charsScale", "yOffset", "lineBaseline",
                       "extraChars", "fill", "fillBottom", "outline", "outlineWidth"}, where, errors);
    GlyphFontPlan g;
    g.sourceFile = file;
    g.name = r.string("name", "", true);
    if (!g.name.empty() && !isSafeRelativePath(g.name)) {
        r.fail("name", "must be a relative path without \"..\"");
    }
    g.fontFile = r.string("file", "", true);
    if (!g.fontFile.empty() && !isSafeRelativePath(g.fontFile)) {
        r.fail("file", "must be a relative path without \"..\"");
    }
    g.language = r.string("language", "", true);
    g.hostFont = r.string("hostFont", "", true);
    g.pixelSize = r.integer("pixelSize", 32, 4, 512);
    g.charsScale = r.number("charsScale", 1.0f, 0.05f, 20.0f);
    g.yOffset = r.number("yOffset", 0.0f, -1000.0f, 1000.0f);
    g.lineBaseline = r.integer("lineBaseline", 48, -1000, 1000);
    g.extraChars = r.text("extraChars");
    g.fill = r.colour("fill", Rgb{255, 255, 255});
    g.fillBottom = r.colour("fillBottom", g.fill);
    g.outline = r.colour("outline", Rgb{0, 0, 0});
    g.outlineWidth = r.integer("outlineWidth", 2, 0, 8);
    pack.glyphFonts.push_back(std::move(g));
}

void readLayer(const Json& object, const std::string& where, SoundPlan& sound, std::vector<std::string>& errors) {
    if (!object.is_object()) {
        errors.push_back(where + ": expected an object");
        return;
    }
    Reader r(object, where, errors);
    onlyKnown(object, {"wave", "freq", "at", "len", "gain", "attack", "decay", "vibrato", "tremolo", "duty", "lowpass",
                       "highpass", "repeat", "seed"}, where, errors);
    SoundLayer layer;
    bool ok = true;
    const std::string wave = r.string("wave", "sine");
    layer.wave = parseWave(wave, ok);
    if (!ok) {
        r.fail("wave", "expected sine, triangle, square, saw or noise");
    }
    layer.freq = r.numbers("freq", {440.0f}, 1.0f, 20000.0f);
    layer.at = r.number("at", 0.0f, 0.0f, 10.0f);
    layer.length = r.number("len", 0.1f, 0.001f, 60.0f);
    layer.gain = r.number("gain", 0.5f, 0.0f, 4.0f);
    layer.attack = r.number("attack", 0.005f, 0.0f, 10.0f);
    layer.decay = r.number("decay", 0.0f, 0.0f, 60.0f);
    const std::vector<float> vibrato = r.numbers("vibrato", {0.0f, 0.0f}, 0.0f, 100.0f, 2, 2);
    layer.vibratoRate = vibrato[0];
    layer.vibratoDepth = vibrato[1];
    const std::vector<float> tremolo = r.numbers("tremolo", {0.0f, 0.0f}, 0.0f, 100.0f, 2, 2);
    layer.tremoloRate = tremolo[0];
    layer.tremoloDepth = std::min(1.0f, tremolo[1]);
    layer.duty = r.number("duty", 0.5f, 0.01f, 0.99f);
    layer.lowpass = r.numbers("lowpass", {}, 10.0f, 20000.0f);
    layer.highpass = r.number("highpass", 0.0f, 0.0f, 20000.0f);
    const std::vector<float> repeat = r.numbers("repeat", {1.0f, 0.0f}, 0.0f, 1000.0f, 2, 2);
    layer.repeatCount = std::max(1, static_cast<int>(repeat[0]));
    layer.repeatInterval = repeat[1];
    layer.seed = static_cast<std::uint32_t>(r.integer("seed", 1, 0, 1 << 30));
    sound.layers.push_back(layer);
}

void readSoundLibrary(const Json& object, const std::string& where, const std::string& file, PackPlan& pack,
                      std::vector<std::string>& errors) {
    if (!object.is_object()) {
        errors.push_back(where + ": expected an object");
        return;
    }
    Reader r(object, where, errors);
    onlyKnown(object, {"url", "sampleRate", "quality", "sounds"}, where, errors);
    SoundLibraryPlan lib;
    lib.sourceFile = file;
    lib.url = r.string("url", "", true);
    if (!lib.url.empty() && !isSafeRelativePath(lib.url)) {
        r.fail("url", "must be a relative path without \"..\"");
    }
    lib.sampleRate = r.integer("sampleRate", 22050, 8000, 48000);
    lib.quality = r.number("quality", 0.3f, -0.1f, 1.0f);
    if (!r.has("sounds") || !r.at("sounds").is_object() || r.at("sounds").empty()) {
        r.fail("sounds", "expected an object of sounds");
        return;
    }
    for (auto it = r.at("sounds").begin(); it != r.at("sounds").end(); ++it) {
        const std::string at = where + ".sounds." + it.key();
        if (!it.value().is_object()) {
            errors.push_back(at + ": expected an object");
            continue;
        }
        Reader rs(it.value(), at, errors);
        onlyKnown(it.value(), {"fileName", "duration", "layers"}, at, errors);
        SoundPlan sound;
        sound.name = it.key();
        sound.fileName = rs.string("fileName", "");
        const std::string stem = sound.fileName.empty() ? sound.name : sound.fileName;
        if (stem.find('/') != std::string::npos || stem.find("..") != std::string::npos || stem.empty()) {
            errors.push_back(at + ": the file name may hold neither \"/\" nor \"..\"");
            continue;
        }
        sound.duration = rs.number("duration", 0.0f, 0.0f, 60.0f);
        if (!rs.has("layers") || !rs.at("layers").is_array() || rs.at("layers").empty()) {
            rs.fail("layers", "expected a non-empty array");
            continue;
        }
        int index = 0;
        for (const Json& layer : rs.at("layers")) {
            readLayer(layer, at + ".layers[" + std::to_string(index++) + "]", sound, errors);
        }
        lib.sounds.push_back(std::move(sound));
    }
    pack.soundLibraries.push_back(std::move(lib));
}

InstrumentPlan readInstrument(const Reader& parent, const char* key, InstrumentPlan fallback,
                              std::vector<std::string>& errors) {
    if (!parent.has(key)) {
        return fallback;
    }
    const Json& object = parent.at(key);
    if (!object.is_object()) {
        parent.fail(key, "expected an object");
        return fallback;
    }
    Reader r(object, parent.where(key), errors);
    onlyKnown(object, {"wave", "gain", "octave", "attack", "decay", "lowpass", "detune"}, parent.where(key), errors);
    InstrumentPlan i = fallback;
    bool ok = true;
    if (r.has("wave")) {
        i.wave = parseWave(r.string("wave", "sine"), ok);
        if (!ok) {
            r.fail("wave", "expected sine, triangle, square, saw or noise");
        }
    }
    i.gain = r.number("gain", i.gain, 0.0f, 2.0f);
    i.octave = r.integer("octave", i.octave, 1, 8);
    i.attack = r.number("attack", i.attack, 0.0f, 4.0f);
    i.decay = r.number("decay", i.decay, 0.0f, 16.0f);
    i.lowpass = r.number("lowpass", i.lowpass, 0.0f, 20000.0f);
    i.detune = r.number("detune", i.detune, 0.0f, 100.0f);
    return i;
}

void readMusic(const Json& object, const std::string& where, const std::string& file, PackPlan& pack,
               std::vector<std::string>& errors) {
    if (!object.is_object()) {
        errors.push_back(where + ": expected an object");
        return;
    }
    Reader r(object, where, errors);
    onlyKnown(object, {"name", "bpm", "beatsPerBar", "bars", "root", "scale", "chords", "seed", "sampleRate",
                       "quality", "swing", "lead", "bass", "pad", "arp", "drums"}, where, errors);
    MusicPlan m;
    m.sourceFile = file;
    m.name = r.string("name", "", true);
    if (m.name.empty() || m.name.find('/') != std::string::npos || m.name.find("..") != std::string::npos) {
        r.fail("name", "expected a plain file name");
    }
    m.bpm = r.integer("bpm", 100, 30, 300);
    m.beatsPerBar = r.integer("beatsPerBar", 4, 2, 12);
    m.bars = r.integer("bars", 12, 1, 256);
    m.root = r.integer("root", 60, 24, 96);
    m.scale = r.integers("scale", 0, 11);
    if (m.scale.empty()) {
        m.scale = {0, 2, 4, 5, 7, 9, 11};
    }
    m.chords = r.integers("chords", 1, static_cast<int>(m.scale.size()));
    if (m.chords.empty()) {
        m.chords = {1};
    }
    m.seed = static_cast<std::uint32_t>(r.integer("seed", 1, 0, 1 << 30));
    m.sampleRate = r.integer("sampleRate", 44100, 8000, 48000);
    m.quality = r.number("quality", 0.3f, -0.1f, 1.0f);
    m.swing = r.number("swing", 0.0f, 0.0f, 0.5f);
    m.lead = readInstrument(r, "lead", InstrumentPlan{SoundLayer::Wave::Triangle, 0.3f, 5, 0.01f, 0.35f, 0.0f, 0.0f},
                            errors);
    m.bass = readInstrument(r, "bass", InstrumentPlan{SoundLayer::Wave::Sine, 0.35f, 2, 0.01f, 0.5f, 0.0f, 0.0f},
                            errors);
    m.pad = readInstrument(r, "pad", InstrumentPlan{SoundLayer::Wave::Saw, 0.0f, 4, 0.3f, 2.0f, 1200.0f, 8.0f},
                           errors);
    m.arp = readInstrument(r, "arp", InstrumentPlan{SoundLayer::Wave::Square, 0.0f, 4, 0.005f, 0.15f, 2500.0f, 0.0f},
                           errors);
    if (r.has("drums")) {
        if (!r.at("drums").is_object()) {
            r.fail("drums", "expected an object");
        } else {
            Reader d(r.at("drums"), r.where("drums"), errors);
            onlyKnown(r.at("drums"), {"kick", "snare", "hat", "tom", "style"}, r.where("drums"), errors);
            m.kick = d.number("kick", 0.0f, 0.0f, 2.0f);
            m.snare = d.number("snare", 0.0f, 0.0f, 2.0f);
            m.hat = d.number("hat", 0.0f, 0.0f, 2.0f);
            m.tom = d.number("tom", 0.0f, 0.0f, 2.0f);
            m.drumStyle = d.string("style", "straight");
            static const std::set<std::string> styles = {"straight", "waltz", "march", "tribal", "shuffle", "soft"};
            if (!styles.count(m.drumStyle)) {
                d.fail("style", "expected straight, waltz, march, tribal, shuffle or soft");
            }
        }
    }
    const double seconds = static_cast<double>(m.bars) * m.beatsPerBar * 60.0 / m.bpm;
    if (seconds < 20.0 || seconds > 40.0) {
        errors.push_back(where + ": the loop lasts " + std::to_string(seconds) + " s; tracks last 20 to 40 s");
    }
    if ((static_cast<long long>(m.sampleRate) * 60) % m.bpm != 0) {
        errors.push_back(where + ": a beat must be a whole number of samples (sampleRate × 60 / bpm), so the "
                                 "loop closes exactly");
    }
    pack.music.push_back(std::move(m));
}

void readTexts(const Json& object, const std::string& where, const std::string& file, PackPlan& pack,
               std::vector<std::string>& errors) {
    if (!object.is_object()) {
        errors.push_back(where + ": expected an object of text keys");
        return;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string at = where + "." + it.key();
        if (!it.value().is_object()) {
            errors.push_back(at + ": expected an object of languages");
            continue;
        }
        TextEntry entry;
        entry.key = it.key();
        entry.sourceFile = file;
        if (it.value().contains("isName")) {
            if (!it.value().at("isName").is_boolean()) {
                errors.push_back(at + ".isName: expected true or false");
            } else {
                entry.drawn = !it.value().at("isName").get<bool>();
            }
        }
        for (const char* lang : ManifestReader::LANGUAGES) {
            if (!it.value().contains(lang)) {
                errors.push_back(at + ": no text for \"" + lang + "\"");
                continue;
            }
            const Json& v = it.value().at(lang);
            if (!v.is_string()) {
                errors.push_back(at + "." + lang + ": expected a string");
                continue;
            }
            const std::string text = v.get<std::string>();
            if (!Utf8::decode(text)) {
                errors.push_back(at + "." + lang + ": not valid UTF-8");
                continue;
            }
            // The game's text reader turns only backslash-n into a line break and keeps every other escape
            // as written, so a text holds no character that the file would have to escape otherwise.
            bool clean = true;
            for (char c : text) {
                const auto u = static_cast<unsigned char>(c);
                if (c == '"' || c == '\\' || (u < 0x20 && c != '\n') || u == 0x7F) {
                    clean = false;
                }
            }
            if (!clean) {
                errors.push_back(at + "." + lang + ": holds a quote, a backslash or a control character other "
                                                   "than a line break");
                continue;
            }
            entry.byLanguage[lang] = text;
        }
        for (auto l = it.value().begin(); l != it.value().end(); ++l) {
            if (l.key() != "isName" &&
                std::find_if(ManifestReader::LANGUAGES.begin(), ManifestReader::LANGUAGES.end(),
                             [&](const char* code) { return l.key() == code; }) == ManifestReader::LANGUAGES.end()) {
                errors.push_back(at + ": unknown language \"" + l.key() + "\"");
            }
        }
        pack.texts.push_back(std::move(entry));
    }
}

template <typename F>
void readList(const Json& root, const char* key, const std::string& file, std::vector<std::string>& errors,
              F&& readOne) {
    if (!root.contains(key)) {
        return;
    }
    const Json& list = root.at(key);
    if (!list.is_array()) {
        errors.push_back(file + ": \"" + key + "\" must be an array");
        return;
    }
    int index = 0;
    for (const Json& item : list) {
        readOne(item, file + ": " + key + "[" + std::to_string(index++) + "]");
    }
}

} // namespace

void ManifestReader::readText(const std::string& text, const std::string& fileName) {
    fileNames.push_back(fileName);
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back(fileName + ": not a JSON object");
        return;
    }
    static const std::set<std::string> known = {"atlases", "glyphFonts", "soundLibraries", "music", "texts",
                                                "comment"};
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!known.count(it.key())) {
            problems.push_back(fileName + ": unknown section \"" + it.key() + "\"");
        }
    }
    readList(root, "atlases", fileName, problems,
             [&](const Json& item, const std::string& where) { readAtlas(item, where, fileName, pack, problems); });
    readList(root, "glyphFonts", fileName, problems, [&](const Json& item, const std::string& where) {
        readGlyphFont(item, where, fileName, pack, problems);
    });
    readList(root, "soundLibraries", fileName, problems, [&](const Json& item, const std::string& where) {
        readSoundLibrary(item, where, fileName, pack, problems);
    });
    readList(root, "music", fileName, problems,
             [&](const Json& item, const std::string& where) { readMusic(item, where, fileName, pack, problems); });
    if (root.contains("texts")) {
        readTexts(root.at("texts"), fileName + ": texts", fileName, pack, problems);
    }
}

bool ManifestReader::readFolder(const std::string& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code kind;
        if (entry.is_regular_file(kind) && entry.path().extension() == ".json") {
            paths.push_back(entry.path());
        }
    }
    if (ec) {
        problems.push_back(folder + ": cannot list the manifest folder (" + ec.message() + ")");
        return false;
    }
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        if (!in.good() && !in.eof()) {
            problems.push_back(path.string() + ": cannot be read");
            continue;
        }
        readText(buffer.str(), path.filename().string());
    }
    return true;
}

void ManifestReader::finish() {
    pack.languages.assign(LANGUAGES.begin(), LANGUAGES.end());
    std::map<std::string, std::string> atlasUrls;
    for (const AtlasPlan& atlas : pack.atlases) {
        auto [it, fresh] = atlasUrls.emplace(atlas.url, atlas.sourceFile);
        if (!fresh) {
            problems.push_back(atlas.sourceFile + ": atlas \"" + atlas.url + "\" is also described in " + it->second);
        }
    }
    std::map<std::string, std::string> fontRegions;
    for (const AtlasPlan& atlas : pack.atlases) {
        for (const RegionPlan& region : atlas.regions) {
            if (region.isFont && !fontRegions.emplace(region.name, atlas.url).second) {
                problems.push_back(region.sourceFile + ": font sheet \"" + region.name + "\" is named twice");
            }
        }
    }
    std::set<std::string> glyphNames;
    for (const GlyphFontPlan& g : pack.glyphFonts) {
        if (!glyphNames.insert(g.name).second) {
            problems.push_back(g.sourceFile + ": glyph font \"" + g.name + "\" is described twice");
        }
        if (std::find_if(LANGUAGES.begin(), LANGUAGES.end(), [&](const char* c) { return g.language == c; }) ==
            LANGUAGES.end()) {
            problems.push_back(g.sourceFile + ": glyph font \"" + g.name + "\" names an unknown language");
        }
        if (!pack.findFontRegion(g.hostFont)) {
            problems.push_back(g.sourceFile + ": glyph font \"" + g.name + "\" names the host font \"" + g.hostFont +
                               "\", which no atlas describes");
        }
    }
    std::map<std::string, std::string> libraries;
    for (const SoundLibraryPlan& lib : pack.soundLibraries) {
        auto [it, fresh] = libraries.emplace(lib.url, lib.sourceFile);
        if (!fresh) {
            problems.push_back(lib.sourceFile + ": sound library \"" + lib.url + "\" is also described in " +
                               it->second);
        }
    }
    // Sound files share one folder per first url segment; two sounds must not write the same file.
    std::map<std::string, std::string> soundFiles;
    for (const SoundLibraryPlan& lib : pack.soundLibraries) {
        const std::string folder = lib.url.substr(0, lib.url.find('/'));
        for (const SoundPlan& s : lib.sounds) {
            const std::string file = folder + "/" + (s.fileName.empty() ? s.name : s.fileName);
            auto [it, fresh] = soundFiles.emplace(file, lib.url + ":" + s.name);
            if (!fresh) {
                problems.push_back(lib.sourceFile + ": sound \"" + s.name + "\" would overwrite the file of " +
                                   it->second);
            }
        }
    }
    std::set<std::string> tracks;
    for (const MusicPlan& m : pack.music) {
        if (!tracks.insert(m.name).second) {
            problems.push_back(m.sourceFile + ": music track \"" + m.name + "\" is described twice");
        }
    }
    std::map<std::string, std::string> keys;
    for (const TextEntry& t : pack.texts) {
        auto [it, fresh] = keys.emplace(t.key, t.sourceFile);
        if (!fresh) {
            problems.push_back(t.sourceFile + ": text key \"" + t.key + "\" is also given in " + it->second);
        }
    }
}

} // namespace datagen
