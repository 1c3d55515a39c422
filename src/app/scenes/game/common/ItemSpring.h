#pragma once

#include <vector>

#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes::game::common {

// A hanging rope or cable simulated as a chain of points, in its owner's drawing coordinates. The
// owner places the ends each frame (pinned or free) before update().
class ItemSpring {
public:
    static constexpr float DEFAULT_MASS = 0.2f;
    static constexpr int UPDATE_PASSES = 35;
    static constexpr int RESET_PASSES = 100;
    // Ends further apart than length minus this hold the rope taut: it stops sagging.
    static constexpr int SLACK_MARGIN = 5;

    // sprite: one segment, stretched along the chain; spritePlug (may be null): drawn at both ends.
    ItemSpring(const core::graphics::SimpleSprite* sprite, const core::graphics::SimpleSprite* spritePlug, int length,
               int defaultBoneLength);
    virtual ~ItemSpring() = default;
    ItemSpring(const ItemSpring&) = delete;
    ItemSpring& operator=(const ItemSpring&) = delete;

    void setPosition(bool startPoint, bool fixedPosition, float x, float y);
    void setPosition(bool startPoint, bool fixedPosition, core::misc::Vector2 point);
    // Only pins or frees that end.
    void setPosition(bool startPoint, bool fixedPosition);
    core::misc::Vector2 getPosition(bool startPoint) const;
    // Settles the rope at once.
    void reset();
    void update();
    void draw(core::graphics::GameCanvas& canvas, float x, float y, int frame);

    int getBoneCount() const { return boneCount; }
    int getBoneLength() const { return boneLength; }
    core::misc::Vector2 getPoint(int index) const;
    core::misc::Vector2 getDrawPoint(int index) const;

    int length;
    // Sag per relaxation pass.
    float mass = DEFAULT_MASS;

private:
    void updatePositions(int iterations, float passMass);
    std::size_t endIndex(bool startPoint) const { return startPoint ? 0 : static_cast<std::size_t>(boneCount - 1); }

    const core::graphics::SimpleSprite* sprite;
    const core::graphics::SimpleSprite* spritePlug;
    int boneCount;
    int boneLength;
    std::vector<float> drawX;
    std::vector<float> drawY;
    std::vector<float> pointX;
    std::vector<float> pointY;
    std::vector<float> pointXSpeed;
    std::vector<float> pointYSpeed;
    std::vector<bool> pointFixed;
};

} // namespace com::velk::quillmoor::scenes::game::common
