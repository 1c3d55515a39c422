/*
 * Draws a hanging light that swings when tapped and gives up its right-hand candle once. hitTest
 * starts the swing or takes the candle, update advances the swing and the flame, and redraw places
 * the base, candles and flame from one shared angle so that they turn together. The candleTaken
 * flag links these steps: it is restored from the saved state on construction and decides whether
 * the second candle and its flame appear.
 */
#include "app/scenes/game/level7/elements/ElementChandelier.h"

#include <vector>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

using core::misc::Vector2;
using game::common::ElementParts;
using C = Level7Constants;

namespace {
// The chandelier hangs from this point and swings about it.
constexpr float HANG_Y = 65.0f;
} // namespace

ElementChandelier::ElementChandelier(Level7* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      candleTaken(level->game->getState(C::STATE_CANDLE_TAKEN) == 1) {
    hitAreasList.add(HIT_BASE, {-42, 198}, 35);
    hitAreasList.add(HIT_BASE, {49, 197}, 35);
    hitAreasList.add(HIT_BASE, {2, 166}, 66);
    hitAreasList.add(HIT_CANDLE, {56, 154}, 37);
}

bool ElementChandelier::hitTest(int hitX, int hitY) {
    // The hit circles stay at their resting places while the picture swings, so no tap, not even
    // one on the candle, is taken until the push is over.
    if (swing.isPushed()) {
        return false;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // The candle is tried first because its circle overlaps the base circles. A tap at (56, 160)
    // lies 6 from the candle's centre and about 54 from the centre of the base circle of radius
    // 66, so it hits both; once the candle is gone the same tap swings the chandelier.
    if (!candleTaken && ElementParts::isHit(hits, HIT_CANDLE)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        candleTaken = true;
        game->inventory->addItem(C::INVENTORY_CANDLE);
        game->setState(C::STATE_CANDLE_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    if (!ElementParts::isHit(hits, HIT_BASE)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::rotate);
    swing.push();
    return true;
}

void ElementChandelier::update() {
    swing.update();
    if (!candleTaken) {
        fireAnimation.updateFramesRound();
    }
}

void ElementChandelier::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level7Resources& r = *resources;
    const float dx = static_cast<float>(game->getDrawX(x));
    const float hy = static_cast<float>(y) + HANG_Y;
    const float a = swing.angle();
    if (r.chandelier_base) {
        r.chandelier_base->draw(canvas, dx, hy, 0, {1.0f, 1.0f}, a, {0.5f, 0.0f});
    }
    ElementParts::draw(canvas, r.chandelier_top, dx - 17.0f, static_cast<float>(y) + 56.0f);
    if (r.chandelier_candle) {
        const Vector2 left = swing.turned(-50.0f, 118.0f);
        r.chandelier_candle->draw(canvas, dx + left.x, hy + left.y, 0, {1.0f, 1.0f}, a, {0.5f, 1.0f});
        if (!candleTaken) {
            const Vector2 right = swing.turned(55.0f, 117.0f);
            r.chandelier_candle->draw(canvas, dx + right.x, hy + right.y, 0, {1.0f, 1.0f}, a, {0.5f, 1.0f});
        }
    }
    if (!candleTaken && r.fire) {
        // The flame has the same 55 across as the right candle but sits 44 higher (117 - 73), so
        // it keeps its place on the candle at every angle.
        const Vector2 flame = swing.turned(55.0f, 73.0f);
        r.fire->draw(canvas, dx + flame.x, hy + flame.y, fireAnimation.currentFrame, {1.0f, 1.0f}, a, {0.5f, 1.0f});
    }
}

Vector2 ElementChandelier::getPosition(const std::string& id) {
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_CANDLE", HIT_CANDLE}});
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
