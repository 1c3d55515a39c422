#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/LevelGameFixture.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Elements.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "platform/PngImage.h"

namespace com::velk::testing::level4 {

namespace l4 = quillmoor::scenes::game::level4;
using C = l4::Level4Constants;
using Kinds = l4::Level4Elements;

// Level 4 of the whole game on the generated data pack, and a way to see where and with which frame
// one drawing call put its picture.
class Level4Fixture : public LevelGameFixture<l4::Level4, 4, 6640> {
protected:
    using Draw = platform::headless::RecordingRenderDevice::Draw;

    struct Drawn {
        // Canvas units of the first picture's left and top edges.
        float left;
        float top;
        // Top-left texture pixel of its frame.
        int u;
        int v;
    };

    // Every textured picture one drawing call put on a canvas of the given width.
    std::vector<Drawn> drawn(const std::function<void(core::graphics::GameCanvas&)>& draw, int width = 800) {
        // The canvas takes its width from the screen's shape.
        const int savedW = h.host.app.width;
        const int savedH = h.host.app.height;
        h.host.app.width = width * 2;
        h.host.app.height = 1280;
        core::graphics::GameCanvas canvas{h.host, width, 640};
        h.host.device.beginFrame(width * 2, 1280);
        canvas.beginDraw();
        draw(canvas);
        canvas.endDraw();
        h.host.device.endFrame();
        h.host.app.width = savedW;
        h.host.app.height = savedH;
        std::vector<Drawn> result;
        for (const Draw& d : h.host.device.draws()) {
            if (d.kind != platform::headless::RecordingRenderDevice::Kind::Textured || d.texVertices.empty()) {
                continue;
            }
            // A picture is two triangles, a mesh triangle one: a batch splits into pictures of six
            // vertices, or of three when it holds single triangles.
            const std::size_t step = d.texVertices.size() % 6 == 0 ? 6 : 3;
            for (std::size_t q = 0; q + step <= d.texVertices.size(); q += step) {
                Drawn one{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                          std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
                for (std::size_t i = q; i < q + step; ++i) {
                    const auto& vx = d.texVertices[i];
                    one.left = std::min(one.left, vx.x * static_cast<float>(width));
                    one.top = std::min(one.top, (1.0f - vx.y) * 640.0f);
                    one.u = std::min(one.u, static_cast<int>(std::lround(vx.u * SHEET_SIDE)));
                    one.v = std::min(one.v, static_cast<int>(std::lround(-vx.v * SHEET_SIDE)));
                }
                result.push_back(one);
            }
        }
        return result;
    }

    // A 64 x 64 texture whose region "sheet" (60 x 60 at the origin) is cut in test sprites.
    static constexpr int SHEET_SIDE = 64;
    std::shared_ptr<core::graphics::TexturesAtlas> sheetAtlas() {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(SHEET_SIDE) * SHEET_SIDE * 4, 255);
        auto png = platform::PngImage::encode(SHEET_SIDE, SHEET_SIDE, rgba.data()).value();
        auto atlas = std::make_shared<core::graphics::TexturesAtlas>("sheet");
        atlas->addTextureSettings("sheet", 0, 0, 60, 60);
        atlas->setTextureAtlas(h.host.device.createTexture(png.data(), png.size()));
        return atlas;
    }
};

} // namespace com::velk::testing::level4
