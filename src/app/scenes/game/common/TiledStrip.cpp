#include "app/scenes/game/common/TiledStrip.h"

#include <cmath>

#include "app/GameManager.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::common {

using core::misc::Common;

void TiledStrip::draw(core::graphics::GameCanvas& canvas, const core::graphics::SimpleSprite* sprite, float y,
                      float levelX, float parralax) {
    if (sprite == nullptr) {
        return;
    }
    const int w = sprite->getWidth();
    if (w <= 0) {
        // An empty picture has nothing to repeat (and its width would divide by zero).
        return;
    }
    const int offset = wrapOnTrack(levelX, parralax, 0, w);
    const int n = GameManager::GAME_WIDTH / w;
    for (int c = -1; c <= n; ++c) {
        sprite->draw(canvas, static_cast<float>(offset + w * c), y, 0);
    }
}

int TiledStrip::wrapOnTrack(float levelX, float parralax, int offset, int period) {
    if (period <= 0) {
        return 0;
    }
    // The scroll position is unbounded; only its place within one period matters, and keeping it in
    // range keeps the conversion to int defined.
    const float shift = std::fmod(-levelX * parralax, static_cast<float>(period));
    return Common::mod(static_cast<int>(shift) + offset, period);
}

} // namespace com::velk::quillmoor::scenes::game::common
