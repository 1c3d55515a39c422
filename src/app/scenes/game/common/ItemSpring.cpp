/*
 * Simulates a rope as a row of points that are pulled or pushed towards a fixed spacing many times
 * per update. The owner places the ends with setPosition, then update or reset relaxes the points
 * between them, and draw stretches a sprite over each gap. Two sets of coordinates are kept: the
 * simulated points carry the physics, while the drawn points copy them only after a large enough
 * move. Pinned points keep their place through every pass, and the ends must be placed before the
 * first relaxation.
 */
#include "app/scenes/game/common/ItemSpring.h"

#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::common {

using core::misc::Common;
using core::misc::Math;
using core::misc::Vector2;

namespace {
// Keeps a resting rope from trembling: drawn points follow only moves larger than this.
constexpr float DRAW_FOLLOW_DISTANCE = 2.0f;

// At least two points, because the end lookups and the loops over neighbours need a start and an
// end. Length 100 with bone length 30 gives 3 points; a default of 0 gives 2 and avoids the
// division.
int boneCountFor(int length, int defaultBoneLength) {
    return defaultBoneLength == 0 ? 2 : Math::max(2, length / defaultBoneLength);
}
} // namespace

// boneLength divides by boneCount, so boneCount has to stay declared before it: members are
// initialised in declaration order. All points begin free at the origin.
ItemSpring::ItemSpring(const core::graphics::SimpleSprite* sprite, const core::graphics::SimpleSprite* spritePlug,
                       int length, int defaultBoneLength)
    : length(length), sprite(sprite), spritePlug(spritePlug), boneCount(boneCountFor(length, defaultBoneLength)),
      boneLength(length / boneCount) {
    const auto n = static_cast<std::size_t>(boneCount);
    drawX.assign(n, 0.0f);
    drawY.assign(n, 0.0f);
    pointX.assign(n, 0.0f);
    pointY.assign(n, 0.0f);
    pointXSpeed.assign(n, 0.0f);
    pointYSpeed.assign(n, 0.0f);
    pointFixed.assign(n, false);
}

void ItemSpring::setPosition(bool startPoint, bool fixedPosition, float x, float y) {
    const std::size_t i = endIndex(startPoint);
    pointX[i] = x;
    pointY[i] = y;
    pointFixed[i] = fixedPosition;
}

void ItemSpring::setPosition(bool startPoint, bool fixedPosition, Vector2 point) {
    setPosition(startPoint, fixedPosition, point.x, point.y);
}

void ItemSpring::setPosition(bool startPoint, bool fixedPosition) {
    pointFixed[endIndex(startPoint)] = fixedPosition;
}

Vector2 ItemSpring::getPosition(bool startPoint) const {
    const std::size_t i = endIndex(startPoint);
    return {pointX[i], pointY[i]};
}

// An index outside the chain yields a default Vector2 instead of reading past the arrays.
Vector2 ItemSpring::getPoint(int index) const {
    if (index < 0 || index >= boneCount) {
        return {};
    }
    return {pointX[static_cast<std::size_t>(index)], pointY[static_cast<std::size_t>(index)]};
}

Vector2 ItemSpring::getDrawPoint(int index) const {
    if (index < 0 || index >= boneCount) {
        return {};
    }
    return {drawX[static_cast<std::size_t>(index)], drawY[static_cast<std::size_t>(index)]};
}

// The first round sags ten times as strongly to bring the rope down quickly; the second, with the
// normal mass, lets it relax to the shape that update maintains.
void ItemSpring::reset() {
    updatePositions(RESET_PASSES, mass * 10.0f);
    updatePositions(RESET_PASSES, mass);
}

void ItemSpring::update() {
    updatePositions(UPDATE_PASSES, mass);
}

void ItemSpring::updatePositions(int iterations, float passMass) {
    const std::size_t n = pointX.size();
    const std::size_t last = n - 1;
    const auto ends = static_cast<int>(Common::distance(pointX[0], pointY[0], pointX[last], pointY[last]));
    // Decided once, before the passes, from the end distance cut to a whole number. With length
    // 100, ends 94 apart let the rope sag, and at 95 no sag is added.
    const bool slack = ends < length - SLACK_MARGIN;
    for (int pass = 0; pass < iterations; ++pass) {
        for (std::size_t j = 0; j + 1 < n; ++j) {
            const float dist = Common::distance(static_cast<float>(static_cast<int>(pointX[j])),
                                                static_cast<float>(static_cast<int>(pointY[j])),
                                                static_cast<float>(static_cast<int>(pointX[j + 1])),
                                                static_cast<float>(static_cast<int>(pointY[j + 1])));
            const float ang = Math::atan2(pointY[j + 1] - pointY[j], pointX[j + 1] - pointX[j]);
            // Half of the spacing error goes to each neighbour. At distance 40 and bone length 30,
            // c is 5 and both points move 5 towards each other; a gap that is too short gives a
            // negative c and pushes them apart.
            const float c = (dist - static_cast<float>(boneLength)) * 0.5f;
            const float cx = c * Math::cos(ang);
            const float cy = c * Math::sin(ang);
            if (!pointFixed[j]) {
                pointXSpeed[j] += cx;
                pointYSpeed[j] += cy;
            }
            if (!pointFixed[j + 1]) {
                pointXSpeed[j + 1] -= cx;
                pointYSpeed[j + 1] -= cy;
            }
        }
        // Corrections are applied only after every segment has been measured, so all segments in a
        // pass see the same positions. Clearing the speeds afterwards means nothing carries over
        // as momentum.
        for (std::size_t i = 0; i < n; ++i) {
            if (!pointFixed[i] && slack) {
                pointY[i] += passMass;
            }
            pointX[i] += pointXSpeed[i];
            pointY[i] += pointYSpeed[i];
            pointXSpeed[i] = 0.0f;
            pointYSpeed[i] = 0.0f;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (Common::distance(drawX[i], drawY[i], pointX[i], pointY[i]) > DRAW_FOLLOW_DISTANCE) {
            drawX[i] = pointX[i];
            drawY[i] = pointY[i];
        }
    }
}

void ItemSpring::draw(core::graphics::GameCanvas& canvas, float x, float y, int frame) {
    if (sprite != nullptr && sprite->getWidth() > 0) {
        const auto width = static_cast<float>(sprite->getWidth());
        for (std::size_t i = 0; i + 1 < drawX.size(); ++i) {
            // The angle points backwards, from the next point to this one, with y flipped. Adding
            // m along it starts the sprite before the point. For a segment running right the angle
            // is 180 degrees, so the rotation passed on is 0.
            const float ang = Math::atan2(drawY[i + 1] - drawY[i], drawX[i] - drawX[i + 1]);
            const float dist = Common::distance(drawX[i], drawY[i], drawX[i + 1], drawY[i + 1]);
            // Each segment reaches a little past both its points, so the joints show no gaps.
            const float m = Math::max(5.0f, dist / 7.0f);
            // The width is stretched by the overlap at both ends: a distance of 70 gives m 10, and
            // a sprite 45 wide is scaled to (70 + 20) / 45 = 2.
            sprite->draw(canvas, drawX[i] + x + m * Math::cos(ang), drawY[i] + y - m * Math::sin(ang), frame,
                         {(dist + 2.0f * m) / width, 1.0f}, ang * 180.0f / -Math::PI + 180.0f, {0.0f, 0.5f});
        }
    }
    if (spritePlug != nullptr) {
        const auto halfW = static_cast<float>(spritePlug->getWidth() / 2);
        const auto halfH = static_cast<float>(spritePlug->getHeight() / 2);
        for (std::size_t i : {std::size_t{0}, drawX.size() - 1}) {
            spritePlug->draw(canvas, drawX[i] + x - halfW, drawY[i] + y - halfH, 0);
        }
    }
}

} // namespace com::velk::quillmoor::scenes::game::common
