#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/LevelGameFixture.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Elements.h"
#include "app/scenes/game/level4/Level4Resources.h"

namespace com::velk::testing::level4 {

namespace l4 = quillmoor::scenes::game::level4;
using C = l4::Level4Constants;
using Kinds = l4::Level4Elements;

// Level 4 of the whole game on the generated data pack.
class Level4Fixture : public LevelGameFixture<l4::Level4, 4, 6640> {
protected:
    // Draws one frame of the whole game on a canvas of the given width (640 high).
    void drawFrameAt(int width) {
        h.host.app.width = width * 2;
        h.host.app.height = 1280;
        h.frames(1);
    }

    // What a player sees at a canvas point of the last frame drawn: the region of the last picture
    // over the point that is not see-through there (more than half opaque), or "" where none is.
    std::string pictureAt(float x, float y) {
        const std::vector<std::string> all = picturesAt(x, y, 1);
        return all.empty() ? std::string() : all.front();
    }

    // The regions of every picture not see-through at the point, the one on top first.
    std::vector<std::string> picturesAt(float x, float y, std::size_t most = 1000) {
        std::vector<std::string> found;
        const auto& device = h.host.device;
        const float width = 640.0f * static_cast<float>(device.width()) / static_cast<float>(device.height());
        const float px = x / width;
        const float py = 1.0f - y / 640.0f;
        const auto& draws = device.draws();
        for (auto d = draws.rbegin(); d != draws.rend() && found.size() < most; ++d) {
            const platform::Texture* texture = d->state.texture;
            if (d->kind != platform::headless::RecordingRenderDevice::Kind::Textured || texture == nullptr ||
                maskedOut(d->state, px * static_cast<float>(device.width()),
                          py * static_cast<float>(device.height()))) {
                continue;
            }
            const auto& v = d->texVertices;
            for (std::size_t t = v.size() / 3; t-- > 0 && found.size() < most;) {
                const auto& a = v[3 * t];
                const auto& b = v[3 * t + 1];
                const auto& c = v[3 * t + 2];
                const float det = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
                if (std::fabs(det) < 1e-12f) {
                    continue;
                }
                const float wa = ((b.y - c.y) * (px - c.x) + (c.x - b.x) * (py - c.y)) / det;
                const float wb = ((c.y - a.y) * (px - c.x) + (a.x - c.x) * (py - c.y)) / det;
                const float wc = 1.0f - wa - wb;
                if (wa < 0.0f || wb < 0.0f || wc < 0.0f) {
                    continue;
                }
                const float u = wa * a.u + wb * b.u + wc * c.u;
                const float tv = wa * a.v + wb * b.v + wc * c.v;
                const int tx = static_cast<int>(std::floor(u * static_cast<float>(texture->width())));
                const int ty = static_cast<int>(std::floor(-tv * static_cast<float>(texture->height())));
                const std::vector<std::uint8_t> texel = texture->readPixels(tx, ty, 1, 1);
                const float tint = d->state.pass == 1 ? wa * a.a + wb * b.a + wc * c.a : 1.0f;
                if (texel.size() == 4 && static_cast<float>(texel[3]) * tint > 127.0f) {
                    found.push_back(regionAt(texture, tx, ty));
                }
            }
        }
        return found;
    }

private:
    static bool maskedOut(const platform::TexturedState& s, float sx, float sy) {
        if (s.pass != 1 || s.maskType == platform::TexturedState::MASK_NONE) {
            return false;
        }
        const float* m = s.maskInfo;
        if (s.maskType == platform::TexturedState::MASK_RECT) {
            return sx < m[0] || sy < m[1] || sx > m[0] + m[2] || sy > m[1] + m[3];
        }
        return std::hypot(sx - m[0], sy - m[1]) > m[2];
    }

    // The name of the region of a loaded atlas that holds the texel.
    std::string regionAt(const platform::Texture* texture, int tx, int ty) {
        std::vector<const core::graphics::TexturesAtlas*> atlases;
        const auto& r = *level->levelResources;
        const auto& common = *h.game().resourcesManager;
        for (const auto* a : {r.atlasData1.get(), r.atlasData2.get(), r.commonAtlas.get(), r.miniGamesAtlas.get(),
                              common.commonAtlas.get(), common.fontsAtlas.get()}) {
            atlases.push_back(a);
        }
        for (const auto& cached : h.game().resourcesManager->texturesProvider->getCachedTextures()) {
            atlases.push_back(cached.data.get());
        }
        for (const auto* atlas : atlases) {
            if (atlas == nullptr || atlas->getTexture().get() != texture) {
                continue;
            }
            for (const auto& s : atlas->getSettings()) {
                if (s.textureName && tx >= s.x && ty >= s.y && tx < s.x + s.width && ty < s.y + s.height) {
                    return *s.textureName;
                }
            }
            return atlas->getUrl();
        }
        return "?";
    }
};

} // namespace com::velk::testing::level4
