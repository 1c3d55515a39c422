/*
 * Covers the canvas width with copies of one sprite: the scroll position is folded into one tile's
 * width, then copies are drawn from that offset.
 */
#include "app/scenes/game/common/TiledStrip.h"

#include <cmath>

#include "app/GameManager.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::common {

int TiledStrip::scrollOffset(float levelX, float parralax, int period) {
    const float shift = std::fmod(-levelX * parralax, static_cast<float>(period));
    // fmod keeps the sign of its first operand, so mod lifts a negative rest: levelX 250, parralax
    // 1, period 100 gives -50, then 50.
    return core::misc::Common::mod(static_cast<int>(shift), period);
}

void TiledStrip::draw(core::graphics::GameCanvas& canvas, const core::graphics::SimpleSprite* sprite, float levelX,
                      float y, float parralax) {
    if (sprite == nullptr) {
        return;
    }
    const int w = sprite->getWidth();
    if (w <= 0) {
        // An empty picture has nothing to repeat (and its width would divide by zero).
        return;
    }
    const int offset = scrollOffset(levelX, parralax, w);
    const int n = GameManager::GAME_WIDTH / w;
    // The offset is 0 to w - 1, so tile -1 fills any gap at the left edge and tile n ends past the
    // right one.
    for (int c = -1; c <= n; ++c) {
        sprite->draw(canvas, static_cast<float>(offset + w * c), y, 0);
    }
}

} // namespace com::velk::quillmoor::scenes::game::common
