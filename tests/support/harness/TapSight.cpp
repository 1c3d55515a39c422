/*
 * Finds which draws show at a screen pixel by walking the device's recorded draws from last to
 * first and testing their triangles on the CPU. For a draw, sample() turns the pixel into the unit
 * square, finds the covering triangle, interpolates its alpha and texture coordinates and stops at
 * the first result of at least OPAQUE. A texture is named by hashing its pixels and looking the
 * hash up among the data pack's images, which are loaded on the first lookup. Both the atlases and
 * the texture answers are cached in mutable members, so the const queries write shared state.
 */
#include "TapSight.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/PngImage.h"

namespace com::velk::testing {

using platform::headless::RecordingRenderDevice;

namespace {

// A file that cannot be opened yields an empty vector, which the callers pass on to the PNG
// decoder or the JSON parser as empty input.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t hashPixels(int width, int height, const std::vector<std::uint8_t>& rgba) {
    // FNV-1a over the size and every byte: two atlases of one pack never share their pixels.
    std::size_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint8_t b) {
        h ^= b;
        h *= 1099511628211ull;
    };
    // The size goes in first, low byte first, so a 2x8 and a 4x4 image with the same bytes still
    // start from different states.
    for (int v : {width, height}) {
        for (int s = 0; s < 32; s += 8) {
            mix(static_cast<std::uint8_t>(v >> s));
        }
    }
    for (std::uint8_t b : rgba) {
        mix(b);
    }
    return h;
}

// Barycentric weights of p in the triangle; false when p lies outside it.
bool weights(float ax, float ay, float bx, float by, float cx, float cy, float px, float py, float w[3]) {
    // Twice the signed area of the triangle. Dividing by it cancels the sign, so both windings
    // work; near zero the triangle has no area and covers nothing.
    const float d = (by - cy) * (ax - cx) + (cx - bx) * (ay - cy);
    if (std::fabs(d) < 1e-12f) {
        return false;
    }
    // For (0,0), (1,0), (0,1) and p = (0.25, 0.25), d is 1 and the weights are 0.5, 0.25 and 0.25.
    w[0] = ((by - cy) * (px - cx) + (cx - bx) * (py - cy)) / d;
    w[1] = ((cy - ay) * (px - cx) + (ax - cx) * (py - cy)) / d;
    w[2] = 1.0f - w[0] - w[1];
    // The small negative tolerance keeps rounding from opening a gap along the edge two triangles
    // share; a point there may count for both.
    constexpr float EDGE = -1e-5f;
    return w[0] >= EDGE && w[1] >= EDGE && w[2] >= EDGE;
}

// Takes x and y in pixels from the bottom-left, unlike the callers' screen points. Pass 0 ignores
// the mask even when one is set.
bool insideMask(const platform::TexturedState& s, float x, float y) {
    if (s.pass == 0 || s.maskType == platform::TexturedState::MASK_NONE) {
        return true;
    }
    // A rectangle is read as left, bottom, width, height; the other mask type as centre x, centre
    // y, radius.
    const float* m = s.maskInfo;
    if (s.maskType == platform::TexturedState::MASK_RECT) {
        return x >= m[0] && y >= m[1] && x <= m[0] + m[2] && y <= m[1] + m[3];
    }
    return std::hypot(x - m[0], y - m[1]) <= m[2];
}

// Calls seen(first vertex, weights) for each triangle of the list over (x, y), the topmost (last
// drawn) first, until it returns true.
template <typename Vertex, typename Seen>
bool anyTriangleOver(const std::vector<Vertex>& v, float x, float y, Seen&& seen) {
    // Leftover vertices that make no full triangle are dropped: 7 vertices start at end = 6. The
    // test against 3 also stops the unsigned counter before it could go below zero.
    for (std::size_t end = v.size() / 3 * 3; end >= 3; end -= 3) {
        const std::size_t t = end - 3;
        float w[3];
        if (weights(v[t].x, v[t].y, v[t + 1].x, v[t + 1].y, v[t + 2].x, v[t + 2].y, x, y, w) && seen(&v[t], w)) {
            return true;
        }
    }
    return false;
}

// C++ keeps the sign of the dividend in %, so -1 % 256 is -1; adding n and reducing again gives
// 255. Needs n > 0.
int wrap(int v, int n) {
    return ((v % n) + n) % n;
}

} // namespace

TapSight::TapSight(std::string dir) : dataDir(std::move(dir)) {}

void TapSight::loadAtlases() const {
    // Set before the scan, so a missing or empty folder is not searched again at each lookup.
    loaded = true;
    const std::filesystem::path images = std::filesystem::path(dataDir) / "Images";
    std::error_code ec;
    // The error_code forms end the loop on a file system error where the others would throw.
    for (auto it = std::filesystem::recursive_directory_iterator(images, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::filesystem::path png = it->path();
        if (png.extension() != ".png") {
            continue;
        }
        std::filesystem::path table = png;
        table.replace_extension(".json");
        const std::vector<std::uint8_t> bytes = readFile(png);
        const auto image = platform::PngImage::decode(bytes.data(), bytes.size());
        if (!image) {
            continue;
        }
        Atlas atlas;
        // The path below Images without its extension and with forward slashes, so names are the
        // same on each platform.
        atlas.url = std::filesystem::relative(png, images).replace_extension().generic_string();
        atlas.width = image->width;
        atlas.height = image->height;
        const std::vector<std::uint8_t> text = readFile(table);
        // Exceptions are off: a missing or malformed table gives a discarded value, and the atlas
        // is kept without regions, so its pictures end in "/?".
        const auto json = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
        if (!json.is_discarded() && json.contains("frames") && json["frames"].is_object()) {
            for (const auto& [name, entry] : json["frames"].items()) {
                const auto& f = entry.value("frame", nlohmann::ordered_json::object());
                atlas.regions.push_back(
                    {name, f.value("x", 0), f.value("y", 0), f.value("w", 0), f.value("h", 0)});
            }
        }
        // emplace keeps the first atlas when two images have equal pixels. The map's nodes do not
        // move, which lets `known` hold pointers to its values.
        atlases.emplace(hashPixels(image->width, image->height, image->rgba), std::move(atlas));
    }
}

const TapSight::Atlas* TapSight::atlasOf(const platform::Texture& texture) const {
    if (!loaded) {
        loadAtlases();
    }
    const std::size_t size = static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height());
    auto it = known.find(&texture);
    // The address alone does not identify a texture, since a later one may reuse it, so a changed
    // pixel count forces a new lookup. A failed lookup is stored as null, sparing further hashing
    // of textures outside the pack.
    if (it == known.end() || it->second.first != size) {
        const auto found = atlases.find(
            hashPixels(texture.width(), texture.height(), texture.readPixels(0, 0, texture.width(), texture.height())));
        it = known.insert_or_assign(&texture, std::make_pair(size, found != atlases.end() ? &found->second : nullptr))
                 .first;
    }
    return it->second.second;
}

std::string TapSight::pictureOf(const platform::Texture& texture, int tx, int ty) const {
    const Atlas* atlas = atlasOf(texture);
    if (atlas == nullptr) {
        return "texture";
    }
    // The smallest region holding the texel: a grid's frames lie inside its whole region.
    const Region* best = nullptr;
    for (const Region& r : atlas->regions) {
        // Right and bottom edges are exclusive: x = 10, w = 5 holds texels 10 to 14. Among equal
        // areas the first in the table wins, and a region of zero size never matches.
        if (tx >= r.x && ty >= r.y && tx < r.x + r.w && ty < r.y + r.h && (best == nullptr || r.w * r.h < best->w * best->h)) {
            best = &r;
        }
    }
    return atlas->url + "/" + (best != nullptr ? best->name : "?");
}

TapSight::Seen TapSight::sample(const RecordingRenderDevice& device, const RecordingRenderDevice::Draw& draw, float px,
                                float py) const {
    const float sw = static_cast<float>(std::max(1, device.width()));
    const float sh = static_cast<float>(std::max(1, device.height()));
    // Draws are in the unit square from the bottom-left; masks in pixels from the bottom-left.
    const float ux = px / sw;
    // Flips y: on a screen 640 high, py = 160 becomes 0.75.
    const float uy = 1.0f - py / sh;
    Seen seen;
    if (draw.kind == RecordingRenderDevice::Kind::ColorTriangles) {
        // The lambda stores its hit in `seen` and returns whether to stop, so a see-through
        // triangle lets the search go on to one drawn earlier in the same draw.
        anyTriangleOver(draw.colorVertices, ux, uy, [&](const platform::ColorVertex* v, const float* w) {
            const float a = w[0] * v[0].a + w[1] * v[1].a + w[2] * v[2].a;
            if (a >= OPAQUE) {
                seen = {true, draw.owner, "colour", a};
            }
            return seen.found;
        });
        return seen;
    }
    const platform::Texture* texture = draw.state.texture;
    if (draw.kind != RecordingRenderDevice::Kind::Textured || texture == nullptr || texture->width() <= 0 ||
        texture->height() <= 0 || !insideMask(draw.state, px, sh - py)) {
        return seen;
    }
    const int tw = texture->width();
    const int th = texture->height();
    anyTriangleOver(draw.texVertices, ux, uy, [&](const platform::TexVertex* v, const float* w) {
        const float u = w[0] * v[0].u + w[1] * v[1].u + w[2] * v[2].u;
        const float vv = w[0] * v[0].v + w[1] * v[1].v + w[2] * v[2].v;
        const int tx = wrap(static_cast<int>(std::floor(u * static_cast<float>(tw))), tw);
        // v runs against the texel rows, hence the minus: with th = 256, v = 0.75 gives -192,
        // which wraps to row 64. floor rather than a plain cast keeps negative values in the right
        // texel.
        const int ty = wrap(static_cast<int>(std::floor(-vv * static_cast<float>(th))), th);
        float a = static_cast<float>(texture->readPixels(tx, ty, 1, 1)[3]) / 255.0f;
        // Vertex alpha counts in pass 1 alone; otherwise the texel's own alpha decides.
        if (draw.state.pass == 1) {
            a *= w[0] * v[0].a + w[1] * v[1].a + w[2] * v[2].a;
        }
        if (a >= OPAQUE) {
            seen = {true, draw.owner, pictureOf(*texture, tx, ty), a};
        }
        return seen.found;
    });
    return seen;
}

std::string TapSight::pictureOf(const RecordingRenderDevice::Draw& draw) const {
    const platform::Texture* texture = draw.state.texture;
    if (draw.kind != RecordingRenderDevice::Kind::Textured || texture == nullptr || draw.texVertices.empty() ||
        texture->width() <= 0 || texture->height() <= 0) {
        return "";
    }
    float u = 0.0f;
    float v = 0.0f;
    // Averages the texture coordinates. In a quad of two triangles the two corners on the diagonal
    // count twice, but they lie opposite each other, so the mean stays in the middle.
    for (const platform::TexVertex& t : draw.texVertices) {
        u += t.u;
        v += t.v;
    }
    const float n = static_cast<float>(draw.texVertices.size());
    return pictureOf(*texture, wrap(static_cast<int>(std::floor(u / n * static_cast<float>(texture->width()))), texture->width()),
                     wrap(static_cast<int>(std::floor(-v / n * static_cast<float>(texture->height()))), texture->height()));
}

std::vector<TapSight::Seen> TapSight::all(const RecordingRenderDevice& device, float px, float py) const {
    std::vector<Seen> seen;
    const auto& draws = device.draws();
    for (auto d = draws.rbegin(); d != draws.rend(); ++d) {
        // Unlike at(), this goes on after a hit, and takes no owner filter.
        if (Seen s = sample(device, *d, px, py); s.found) {
            seen.push_back(std::move(s));
        }
    }
    return seen;
}

TapSight::Seen TapSight::at(const RecordingRenderDevice& device, float px, float py,
                            const std::function<bool(int owner)>& ignore) const {
    const auto& draws = device.draws();
    for (auto d = draws.rbegin(); d != draws.rend(); ++d) {
        // Checked before sampling, so ignored draws cost no triangle tests or pixel reads.
        if (ignore && ignore(d->owner)) {
            continue;
        }
        const Seen seen = sample(device, *d, px, py);
        if (seen.found) {
            return seen;
        }
    }
    return {};
}

TapSight::Box TapSight::extent(const RecordingRenderDevice& device, const RecordingRenderDevice::Draw& d) {
    // Starts inside out so that the first vertex sets all four sides. A draw without textured
    // vertices returns this box unchanged, with x0 greater than x1.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& v : d.texVertices) {
        const float x = v.x * static_cast<float>(device.width());
        const float y = (1.0f - v.y) * static_cast<float>(device.height());
        b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
    }
    return b;
}

} // namespace com::velk::testing
