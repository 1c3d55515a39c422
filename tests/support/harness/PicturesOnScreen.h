#pragma once

#include <string>
#include <vector>

#include "app/GameManager.h"
#include "core/misc/Types.h"
#include "platform/headless/RecordingRenderDevice.h"

namespace com::velk::core::graphics {
class TexturesAtlas;
}

namespace com::velk::testing {

// One copy of an atlas region as a frame drew it: its bounds in canvas units and the frame of the
// region (cut cols x rows) it shows.
struct PlacedPicture {
    float left, top, right, bottom;
    int frame;
    core::misc::Vector2 centre() const { return {(left + right) / 2.0f, (top + bottom) / 2.0f}; }
    bool overlaps(float x, float y, float w, float h) const {
        return left < x + w && right > x && top < y + h && bottom > y;
    }
};

// Every copy of the atlas's region that the device's frame (the one being drawn, or the last one
// finished) put on a canvas of the given size, in drawing order: what a player sees of it. A picture is
// two triangles, a mesh triangle one.
std::vector<PlacedPicture> picturesOnScreen(const platform::headless::RecordingRenderDevice& device,
                                            const core::graphics::TexturesAtlas& atlas, const std::string& region,
                                            int cols = 1, int rows = 1,
                                            float canvasWidth = static_cast<float>(quillmoor::GameManager::GAME_WIDTH),
                                            float canvasHeight = static_cast<float>(quillmoor::GameManager::GAME_HEIGHT));

} // namespace com::velk::testing
