#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game/LevelGameFixture.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Elements.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "support/harness/TapSight.h"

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

    // The region of the picture a player sees on top at a canvas point of the last frame drawn, or ""
    // where nothing opaque is drawn.
    std::string pictureAt(float x, float y) {
        const std::vector<std::string> all = picturesAt(x, y);
        return all.empty() ? std::string() : all.front();
    }

    // The regions of every picture not see-through at the point, the one on top first.
    std::vector<std::string> picturesAt(float x, float y) {
        float px = 0.0f;
        float py = 0.0f;
        h.toPixels(x, y, px, py);
        std::vector<std::string> regions;
        for (const TapSight::Seen& seen : sight.all(h.host.device, px, py)) {
            regions.push_back(seen.picture.substr(seen.picture.rfind('/') + 1));
        }
        return regions;
    }

private:
    TapSight sight{QM_DATA_DIR};
};

} // namespace com::velk::testing::level4
