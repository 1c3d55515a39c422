/*
 * Turns the name of a look into geometry and answers how far a point lies from its outline. The
 * constructor splits off a mouth after '+', finds the kind in the name table and computes polygon
 * corners once for the frame size. distance() then combines those corners with ellipse, box and
 * circle formulas: the minimum of two distances joins shapes, the maximum cuts one by the other.
 * inner() gives a matching area for content and repeats some of the same proportions, so a change
 * to a shape has to be made in both. Coordinates are frame pixels with y pointing down.
 */
#include "Silhouette.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace datagen {

namespace {

struct Named {
    const char* name;
    Silhouette::Kind kind;
};

// The single list of names: looks() returns it in this order, and isLook() and the constructor
// search it.
constexpr Named NAMES[] = {
    {"box", Silhouette::Kind::Box},
    {"fill", Silhouette::Kind::Fill},
    {"round", Silhouette::Kind::Round},
    {"ellipse", Silhouette::Kind::Ellipse},
    {"circle", Silhouette::Kind::Circle},
    {"arrow-left", Silhouette::Kind::ArrowLeft},
    {"arrow-right", Silhouette::Kind::ArrowRight},
    {"triangle", Silhouette::Kind::Triangle},
    {"star", Silhouette::Kind::Star},
    {"drop", Silhouette::Kind::Drop},
    {"cat-head", Silhouette::Kind::CatHead},
    {"dart", Silhouette::Kind::Dart},
    {"ghost", Silhouette::Kind::Ghost},
    {"eye-open", Silhouette::Kind::EyeOpen},
    {"eye-half", Silhouette::Kind::EyeHalf},
    {"eye-shut", Silhouette::Kind::EyeShut},
    {"pupil", Silhouette::Kind::Pupil},
    {"mouth-closed", Silhouette::Kind::MouthClosed},
    {"mouth-half", Silhouette::Kind::MouthHalf},
    {"mouth-open", Silhouette::Kind::MouthOpen},
};

constexpr float PI = 3.14159265358979f;

// The dart's outline in fractions of its frame, clockwise from the tip.
constexpr float DART[] = {1.00f, 0.50f, 0.84f, 0.45f, 0.80f, 0.30f, 0.60f, 0.34f, 0.56f, 0.44f, 0.38f, 0.44f,
                          0.08f, 0.00f, 0.00f, 0.00f, 0.10f, 0.50f, 0.00f, 1.00f, 0.08f, 1.00f, 0.38f, 0.56f,
                          0.56f, 0.56f, 0.60f, 0.66f, 0.80f, 0.70f, 0.84f, 0.55f};

} // namespace

const std::vector<std::string>& Silhouette::looks() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> v;
        for (const Named& n : NAMES) {
            v.emplace_back(n.name);
        }
        return v;
    }();
    return all;
}

namespace {

bool isPlain(const std::string& look) {
    return std::any_of(std::begin(NAMES), std::end(NAMES), [&](const Named& n) { return look == n.name; });
}

} // namespace

// The part before '+' must be a shape that is not itself an eye, pupil or mouth, and the part
// after it must be a mouth. "pupil+mouth-open" is refused, and so is a second '+', because the
// rest is then no name in the table.
bool Silhouette::isLook(const std::string& look) {
    const std::size_t plus = look.find('+');
    if (plus == std::string::npos) {
        return isPlain(look);
    }
    const std::string base = look.substr(0, plus), mouth = look.substr(plus + 1);
    return isPlain(base) && base.rfind("mouth-", 0) != 0 && base.rfind("eye-", 0) != 0 && base != "pupil" &&
           mouth.rfind("mouth-", 0) == 0 && isPlain(mouth);
}

// Does not validate: a base name that is not in the table keeps the default kind, Box. Callers
// that need to know must ask isLook() first.
Silhouette::Silhouette(const std::string& look, float width, float height) : w(width), h(height) {
    const std::size_t plus = look.find('+');
    const std::string base = look.substr(0, plus);
    if (plus != std::string::npos) {
        overlay = look.substr(plus + 1);
    }
    for (const Named& n : NAMES) {
        if (base == n.name) {
            k = n.kind;
        }
    }
    switch (k) {
    case Kind::ArrowLeft:
    case Kind::ArrowRight: {
        // The head is limited by both sides so that it stays in proportion: a 100 x 40 frame gives
        // min(45, 36) = 36, so the shaft ends at x = 64.
        const float head = std::min(w * 0.45f, h * 0.9f);
        points = {0, h * 0.3f, w - head, h * 0.3f, w - head, 0, w, h * 0.5f, w - head, h, w - head, h * 0.7f, 0, h * 0.7f};
        if (k == Kind::ArrowLeft) {
            // Mirroring reverses the direction of the outline, which does no harm because
            // polygon() counts crossings and ignores winding.
            for (std::size_t i = 0; i < points.size(); i += 2) {
                points[i] = w - points[i];
            }
        }
        break;
    }
    case Kind::Triangle:
        points = {w * 0.5f, 0, w, h, 0, h};
        break;
    case Kind::Star: {
        const float r = std::min(w * 0.5f, h * 0.526f); // a five-pointed star is 0.95 as tall as wide
        // The centre sits slightly low: the top tip is at h / 2 - 0.95 r, which at the largest r,
        // 0.526 h, just reaches the frame's top edge.
        const float cx = w * 0.5f, cy = h * 0.5f + r * 0.05f;
        for (int i = 0; i < 10; ++i) {
            const float a = -PI / 2 + static_cast<float>(i) * PI / 5;
            // Even corners are the tips and odd ones the notches, starting with the tip that
            // points straight up.
            const float rr = i % 2 == 0 ? r : r * 0.45f;
            points.push_back(cx + rr * std::cos(a));
            points.push_back(cy + rr * std::sin(a));
        }
        break;
    }
    case Kind::Drop: {
        const float r = std::min(w * 0.5f, h * 0.36f);
        const float cy = h - r;
        // the tip's sides touch the circle
        const float dist = cy;
        // s is the cosine of the angle at the circle's centre between the tip and a touching
        // point. A 100 x 100 frame gives r = 36, dist = 64 and s = 0.5625, so the sides touch at y
        // = 64 - 20.25 = 43.75. The maximum only matters for frames of almost no height, where it
        // avoids a division by zero.
        const float s = r / std::max(dist, r + 0.01f);
        const float c = std::sqrt(std::max(0.0f, 1.0f - s * s));
        points = {w * 0.5f, 0, w * 0.5f - r * c, cy - r * s, w * 0.5f + r * c, cy - r * s};
        break;
    }
    case Kind::Dart:
        // Pointing right: a needle tip, a thick barrel, a thin shaft and two flights spread at the back.
        for (const float* p = DART; p < DART + std::size(DART); p += 2) {
            points.push_back(p[0] * w);
            points.push_back(p[1] * h);
        }
        break;
    case Kind::CatHead:
        // The lower corners of each ear lie inside the head's ellipse, so the joined outline shows
        // no gap.
        points = {w * 0.06f, h * 0.5f, w * 0.14f, 0, w * 0.48f, h * 0.26f};
        points2 = {w * 0.94f, h * 0.5f, w * 0.86f, 0, w * 0.52f, h * 0.26f};
        break;
    default:
        break;
    }
}

// An estimate whose sign is right everywhere and whose size is good near the outline; for a circle
// it is exact, as k0 * (k0 - 1) / k1 becomes the distance to the centre minus r. The radii are
// kept above zero for the divisions, and the centre, where k1 is 0, is handled apart.
float Silhouette::ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    rx = std::max(rx, 0.01f);
    ry = std::max(ry, 0.01f);
    const float px = x - cx, py = y - cy;
    const float k0 = std::sqrt((px / rx) * (px / rx) + (py / ry) * (py / ry));
    const float k1 = std::sqrt((px / (rx * rx)) * (px / (rx * rx)) + (py / (ry * ry)) * (py / (ry * ry)));
    if (k1 <= 0.0f) {
        return -std::min(rx, ry);
    }
    return k0 * (k0 - 1.0f) / k1;
}

// Measures to a box shrunk by the radius, then takes the radius off again. Example: half sizes 50
// and 20 with radius 10 give qx = qy = 10 at the sharp corner, so 14.14 - 10 = 4.14 pixels
// outside.
float Silhouette::roundedBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius) {
    const float qx = std::fabs(x - cx) - halfW + radius;
    const float qy = std::fabs(y - cy) - halfH + radius;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Takes the nearest edge for the size and the parity of edges crossed by a ray to the right for
// the sign. An empty outline skips the loop and counts as far outside.
float Silhouette::polygon(float x, float y, const std::vector<float>& v) {
    const std::size_t n = v.size() / 2;
    float best = 1e30f;
    bool in = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const float xi = v[2 * i], yi = v[2 * i + 1], xj = v[2 * j], yj = v[2 * j + 1];
        const float ex = xj - xi, ey = yj - yi;
        const float len2 = ex * ex + ey * ey;
        // Clamping keeps the nearest point on the edge itself, not on its extension; an edge of
        // zero length is treated as a point.
        const float t = len2 > 0 ? std::clamp(((x - xi) * ex + (y - yi) * ey) / len2, 0.0f, 1.0f) : 0.0f;
        const float dx = x - (xi + ex * t), dy = y - (yi + ey * t);
        best = std::min(best, dx * dx + dy * dy);
        // The first test also guards the division, as it fails when yi equals yj. Comparing
        // strictly on one side only counts a shared corner once.
        if (((yi > y) != (yj > y)) && (x < ex * (y - yi) / (yj - yi) + xi)) {
            in = !in;
        }
    }
    const float d = std::sqrt(best);
    return in ? -d : d;
}

float Silhouette::distance(float x, float y) const {
    const float cx = w * 0.5f, cy = h * 0.5f;
    switch (k) {
    case Kind::Box:
    case Kind::Fill:
        return roundedBox(x, y, cx, cy, cx, cy, 0.0f);
    case Kind::Round:
        return roundedBox(x, y, cx, cy, cx, cy, std::min(w, h) * 0.22f);
    case Kind::Ellipse:
    case Kind::EyeOpen:
    case Kind::EyeHalf:
    case Kind::EyeShut:
        // The eye states share this outline, so only kind() tells them apart.
        return ellipse(x, y, cx, cy, cx, cy);
    case Kind::Circle:
    case Kind::Pupil: {
        const float dx = x - cx, dy = y - cy;
        return std::sqrt(dx * dx + dy * dy) - std::min(cx, cy);
    }
    case Kind::ArrowLeft:
    case Kind::ArrowRight:
    case Kind::Triangle:
    case Kind::Star:
    case Kind::Dart:
        return polygon(x, y, points);
    case Kind::Drop: {
        const float r = std::min(w * 0.5f, h * 0.36f);
        const float dx = x - cx, dy = y - (h - r);
        return std::min(std::sqrt(dx * dx + dy * dy) - r, polygon(x, y, points));
    }
    case Kind::CatHead:
        return std::min({ellipse(x, y, cx, h * 0.6f, w * 0.5f, h * 0.4f), polygon(x, y, points),
                         polygon(x, y, points2)});
    case Kind::Ghost: {
        // A round head on a body whose hem hangs in three scallops.
        const float head = std::min(cx, h * 0.45f);
        // Three circles of radius w / 6 stand side by side and reach down to h: with w = 60 their
        // centres are at x = 10, 30 and 50.
        const float hem = w / 6.0f;
        const float bodyBottom = h - hem;
        float d = std::min(ellipse(x, y, cx, head, cx, head),
                           roundedBox(x, y, cx, (head + bodyBottom) / 2, cx, (bodyBottom - head) / 2, 0.0f));
        for (int i = 0; i < 3; ++i) {
            const float dx = x - hem * static_cast<float>(2 * i + 1), dy = y - bodyBottom;
            d = std::min(d, std::sqrt(dx * dx + dy * dy) - hem);
        }
        return d;
    }
    case Kind::MouthClosed: {
        // a smile: the lower part of an arc
        const float t = std::max(1.5f, std::min(w, h) * 0.12f);
        // The absolute value turns the ellipse into a ring of thickness t, and the maximum below
        // removes all of it above 0.35 h.
        const float arc = std::fabs(ellipse(x, y, cx, h * 0.15f, w * 0.42f, h * 0.55f)) - t * 0.5f;
        return std::max(arc, h * 0.35f - y);
    }
    case Kind::MouthHalf:
        return ellipse(x, y, cx, h * 0.55f, w * 0.34f, h * 0.3f);
    case Kind::MouthOpen:
        return ellipse(x, y, cx, h * 0.52f, w * 0.42f, h * 0.45f);
    }
    return 1.0f;
}

// Follows the base shape only; a mouth after '+' does not change the result.
Silhouette::Box Silhouette::inner() const {
    // A corner at 0.7071 of both radii lies on the ellipse, as 0.5 + 0.5 = 1. A width of 100 gives
    // x from about 14.6 to 85.4.
    const float s = 0.7071f; // a rectangle of the same aspect inside an ellipse
    switch (k) {
    case Kind::Box:
    case Kind::Fill:
        return {0, 0, w, h};
    case Kind::Round: {
        // A rounded corner's arc comes within about 0.293 radii of both sides, so an inset of 0.3
        // radii clears it.
        const float r = std::min(w, h) * 0.22f * 0.3f;
        return {r, r, w - r, h - r};
    }
    case Kind::Ellipse:
        return {w * (1 - s) / 2, h * (1 - s) / 2, w * (1 + s) / 2, h * (1 + s) / 2};
    case Kind::Circle: {
        const float r = std::min(w, h) * 0.5f * s;
        return {w / 2 - r, h / 2 - r, w / 2 + r, h / 2 + r};
    }
    case Kind::ArrowLeft:
    case Kind::ArrowRight:
        return {w * 0.2f, h * 0.3f, w * 0.8f, h * 0.7f};
    case Kind::Triangle:
        return {w * 0.28f, h * 0.45f, w * 0.72f, h * 0.95f};
    case Kind::Dart:
        return {w * 0.60f, h * 0.34f, w * 0.80f, h * 0.66f};
    case Kind::Star: {
        const float r = std::min(w * 0.5f, h * 0.526f) * 0.4f;
        return {w / 2 - r, h / 2 - r * 0.8f, w / 2 + r, h / 2 + r * 1.1f};
    }
    case Kind::Drop: {
        const float r = std::min(w * 0.5f, h * 0.36f) * s;
        const float cy = h - std::min(w * 0.5f, h * 0.36f);
        return {w / 2 - r, cy - r, w / 2 + r, cy + r};
    }
    case Kind::CatHead:
        return {w * 0.5f - w * 0.5f * s, h * 0.6f - h * 0.4f * s, w * 0.5f + w * 0.5f * s, h * 0.6f + h * 0.4f * s};
    case Kind::Ghost: {
        const float head = std::min(w * 0.5f, h * 0.45f);
        return {w * 0.15f, head * (1 - s), w * 0.85f, h - w / 6.0f};
    }
    // Face parts have no room for content and get an empty box.
    default:
        return {0, 0, 0, 0};
    }
}

} // namespace datagen
