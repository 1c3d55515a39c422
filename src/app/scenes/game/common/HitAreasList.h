#pragma once

#include <array>
#include <vector>

#include "core/misc/Types.h"

namespace com::velk::core::graphics {
class GameCanvas;
}

namespace com::velk::quillmoor::scenes::game::common {

// Tagged hit circles of one element, in element-local units. Several circles may share a tag; a
// radius of 0 marks a free (or switched-off) slot.
class HitAreasList {
public:
    HitAreasList();

    // Into the first slot whose radius is 0; dropped when every slot is in use.
    void add(int id, core::misc::Vector2 point, int radius);
    // Tags of every circle under (x, y), in slot order, with the circles moved by (contentX, contentY).
    // A tag hit by two circles is listed twice.
    std::vector<int> hitTest(int x, int y, int contentX, int contentY) const;
    // Centre of the box around all live circles of the tag, element-local; (0, 0) when there is none.
    core::misc::Vector2 getMiddle(int id) const;
    // Changes the pointId-th slot carrying the tag (slots never used carry tag 0), or adds the circle
    // when the tag has fewer slots.
    void replace(int id, core::misc::Vector2 point, int radius, int pointId);
    // Debugging aid: every live circle as a half-transparent red disc where hitTest would find it.
    void draw(core::graphics::GameCanvas& canvas, int drawX, int drawY) const;

    float extraRadius = 0.0f;
    float scale = 1.0f;
    float xOffset = 0.0f;
    float yOffset = 0.0f;

private:
    static constexpr int MAX_POINTS_COUNT = 50;

    core::misc::Vector2 centre(int slot, int contentX, int contentY) const;

    std::array<core::misc::Vector2, MAX_POINTS_COUNT> points{};
    std::array<int, MAX_POINTS_COUNT> radiuses{};
    std::array<int, MAX_POINTS_COUNT> ids{};
};

} // namespace com::velk::quillmoor::scenes::game::common
