/*
 * Finds where a region of an atlas was drawn by reading back the triangles the device recorded.
 * Draws that use the atlas's texture are cut into pictures, and each one's texture bounds, in
 * atlas pixels, are compared with the region's rectangle. Those inside it are returned with their
 * canvas bounds and frame number. A region the atlas does not know gives an empty list, the same
 * as one that was not drawn.
 */
#include "support/harness/PicturesOnScreen.h"

#include <algorithm>
#include <limits>

#include "core/graphics/TexturesAtlas.h"

namespace com::velk::testing {

using platform::headless::RecordingRenderDevice;

std::vector<PlacedPicture> picturesOnScreen(const RecordingRenderDevice& device,
                                            const core::graphics::TexturesAtlas& atlas, const std::string& region,
                                            int cols, int rows, float canvasWidth, float canvasHeight) {
    std::vector<PlacedPicture> result;
    const auto* settings = atlas.getTextureSettings(region);
    if (settings == nullptr || atlas.getWidth() <= 0 || atlas.getHeight() <= 0) {
        return result;
    }
    const float aw = static_cast<float>(atlas.getWidth());
    const float ah = static_cast<float>(atlas.getHeight());
    const float fw = static_cast<float>(settings->width) / static_cast<float>(std::max(1, cols));
    const float fh = static_cast<float>(settings->height) / static_cast<float>(std::max(1, rows));
    for (const auto& d : device.draws()) {
        if (d.kind != RecordingRenderDevice::Kind::Textured || d.texVertices.empty() ||
            d.state.texture != atlas.getTexture().get()) {
            continue;
        }
        // A vertex count divisible by six is read as pictures of two triangles, any other count as
        // single triangles.
        const std::size_t step = d.texVertices.size() % 6 == 0 ? 6 : 3;
        for (std::size_t q = 0; q + step <= d.texVertices.size(); q += step) {
            // The bounds start inside out, so the first vertex sets both ends of each.
            float u0 = std::numeric_limits<float>::max(), v0 = std::numeric_limits<float>::max();
            float u1 = std::numeric_limits<float>::lowest(), v1 = std::numeric_limits<float>::lowest();
            PlacedPicture placed{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(), 0};
            for (std::size_t i = q; i < q + step; ++i) {
                const auto& vx = d.texVertices[i];
                u0 = std::min(u0, vx.u * aw);
                u1 = std::max(u1, vx.u * aw);
                // Recorded v runs negative down the atlas and y runs upwards from 0 to 1, so both
                // are turned to grow downwards like the region's rectangle and the canvas.
                v0 = std::min(v0, -vx.v * ah);
                v1 = std::max(v1, -vx.v * ah);
                const float px = vx.x * canvasWidth;
                const float py = (1.0f - vx.y) * canvasHeight;
                placed.left = std::min(placed.left, px);
                placed.top = std::min(placed.top, py);
                placed.right = std::max(placed.right, px);
                placed.bottom = std::max(placed.bottom, py);
            }
            // The picture's texture lies within the region (a frame of it, or the whole).
            if (u0 > static_cast<float>(settings->x) - 0.5f && v0 > static_cast<float>(settings->y) - 0.5f &&
                u1 < static_cast<float>(settings->x + settings->width) + 0.5f &&
                v1 < static_cast<float>(settings->y + settings->height) + 0.5f) {
                // The half pixel absorbs rounding at a frame's edge. With the region at x 100 and
                // frames 50 wide, a u0 of 149.8 gives 50.3 / 50 and so column 1, where without it
                // the column would be 0. In a region of 4 columns, row 1 and column 1 make frame
                // 5.
                const int col = static_cast<int>((u0 - static_cast<float>(settings->x) + 0.5f) / fw);
                const int row = static_cast<int>((v0 - static_cast<float>(settings->y) + 0.5f) / fh);
                placed.frame = row * cols + col;
                result.push_back(placed);
            }
        }
    }
    return result;
}

} // namespace com::velk::testing
