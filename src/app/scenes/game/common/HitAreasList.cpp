/*
 * Stores circles in parallel arrays that share one slot index, and answers touch queries against
 * them. Positions and radii are kept unscaled; scale and offsets are applied on each query, so
 * changing those fields moves circles already added. hitTest and draw use the same formulas, while
 * getMiddle works on the stored values alone.
 */
#include "app/scenes/game/common/HitAreasList.h"

#include <algorithm>

#include "core/graphics/GameCanvas.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::common {

using core::misc::Common;
using core::misc::Vector2;

HitAreasList::HitAreasList() = default;

void HitAreasList::add(int id, Vector2 point, int radius) {
    for (int i = 0; i < MAX_POINTS_COUNT; ++i) {
        // A circle added with radius 0 leaves its slot free, so the next add overwrites it.
        if (radiuses[i] == 0) {
            points[i] = point;
            radiuses[i] = radius;
            ids[i] = id;
            return;
        }
    }
}

// The offsets are not scaled: x 40 with scale 2, xOffset 5 and contentX 100 lands at 185.
Vector2 HitAreasList::centre(int slot, int contentX, int contentY) const {
    return {xOffset + points[slot].x * scale + static_cast<float>(contentX),
            yOffset + points[slot].y * scale + static_cast<float>(contentY)};
}

std::vector<int> HitAreasList::hitTest(int x, int y, int contentX, int contentY) const {
    std::vector<int> hits;
    for (int i = 0; i < MAX_POINTS_COUNT; ++i) {
        if (radiuses[i] <= 0) {
            continue;
        }
        const Vector2 c = centre(i, contentX, contentY);
        // extraRadius is scaled too: radius 20 plus 5 at scale 2 reaches 50, and a distance of
        // exactly 50 misses.
        const float reach = (extraRadius + static_cast<float>(radiuses[i])) * scale;
        if (Common::distance(c.x, c.y, static_cast<float>(x), static_cast<float>(y)) < reach) {
            hits.push_back(ids[i]);
        }
    }
    return hits;
}

Vector2 HitAreasList::getMiddle(int id) const {
    bool found = false;
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    for (int i = 0; i < MAX_POINTS_COUNT; ++i) {
        if (radiuses[i] <= 0 || ids[i] != id) {
            continue;
        }
        const float r = static_cast<float>(radiuses[i]);
        const Vector2 p = points[i];
        // The first circle seeds the box; starting from zeros would stretch it to the origin.
        if (!found) {
            left = p.x - r;
            right = p.x + r;
            top = p.y - r;
            bottom = p.y + r;
            found = true;
        } else {
            left = std::min(left, p.x - r);
            right = std::max(right, p.x + r);
            top = std::min(top, p.y - r);
            bottom = std::max(bottom, p.y + r);
        }
    }
    if (!found) {
        return {0.0f, 0.0f};
    }
    return {(left + right) * 0.5f, (top + bottom) * 0.5f};
}

void HitAreasList::replace(int id, Vector2 point, int radius, int pointId) {
    int seen = 0;
    for (int i = 0; i < MAX_POINTS_COUNT; ++i) {
        // The radius is not checked, so a circle switched off still counts and can be revived
        // until add reuses its slot.
        if (ids[i] != id) {
            continue;
        }
        if (seen == pointId) {
            points[i] = point;
            radiuses[i] = radius;
            return;
        }
        ++seen;
    }
    add(id, point, radius);
}

void HitAreasList::draw(core::graphics::GameCanvas& canvas, int drawX, int drawY) const {
    for (int i = 0; i < MAX_POINTS_COUNT; ++i) {
        if (radiuses[i] <= 0) {
            continue;
        }
        canvas.drawColorCircle({1.0f, 0.0f, 0.0f, 0.5f}, centre(i, drawX, drawY),
                               (extraRadius + static_cast<float>(radiuses[i])) * scale);
    }
}

} // namespace com::velk::quillmoor::scenes::game::common
