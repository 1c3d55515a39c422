/*
 * Watches the states of three other pipes and, once all are mended, blows steam and raises a key
 * that can be taken. keySearched is the switch: until it is set, update() only polls, redraw()
 * shows the bare pipe and hitTest() refuses taps. keyTime then counts the rise down while
 * keyYOffset lifts the key.
 */
#include "app/scenes/game/level7/elements/ElementPipe4.h"

#include <cmath>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

using game::common::ElementParts;
using C = Level7Constants;

ElementPipe4::ElementPipe4(Level7* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY),
      game(level->game),
      resources(level->levelResources.get()),
      keyTaken(level->game->getState(C::STATE_KEY_PIPE_TAKEN) == 1) {
    // Centred on the risen key: it is drawn at 474 plus an offset of -60, which is 414.
    hitAreasList.add(HIT_KEY, {0.0f, 414.0f}, 38);
    steamAnimation.frameSpeed = 0.3f;
    keySearched = allPipesFixed();
    // If the pipes were mended before the level was built, the key starts at the top with keyTime
    // at 0, so the rise is not played again.
    if (keySearched && !keyTaken) {
        keyYOffset = RISEN_OFFSET;
    }
}

bool ElementPipe4::allPipesFixed() const {
    return game->getState(C::STATE_PIPE_1_FIXED) == 1 && game->getState(C::STATE_PIPE_2_FIXED) == 1 &&
           game->getState(C::STATE_PIPE_3_FIXED) == 1;
}

bool ElementPipe4::hitTest(int hitX, int hitY) {
    if (!keySearched || keyTaken ||
        !ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y), HIT_KEY)) {
        return false;
    }
    keyTaken = true;
    ElementParts::takeItem(*game, C::INVENTORY_KEY_PIPE, C::STATE_KEY_PIPE_TAKEN);
    return true;
}

void ElementPipe4::update() {
    // Setting keySearched makes this happen once; without it the rise would restart in every
    // update.
    if (!keySearched && allPipesFixed()) {
        keySearched = true;
        keyTime = RISE_TIME;
    }
    if (keyTime > 0) {
        --keyTime;
        // 30 updates of 2 units end at -60, the same as RISEN_OFFSET, so both ways of getting
        // there agree.
        keyYOffset -= RISE_STEP;
    }
    // Steam goes on after the key is taken, as it depends on keySearched alone.
    if (keySearched) {
        animationTime += SWING_SPEED;
        steamAnimation.updateFramesRound();
    }
}

void ElementPipe4::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const float drawX = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    ElementParts::draw(canvas, resources->pipe4, drawX - 56.0f, top + 469.0f);
    if (!keySearched) {
        return;
    }
    if (resources->pipe_steam) {
        resources->pipe_steam->draw(canvas, drawX, top + 471.0f, steamAnimation.currentFrame, {1.0f, 1.0f}, -90.0f,
                                    {0.0f, 0.5f});
    }
    if (!keyTaken && resources->pipe_key) {
        // The bob of up to 15 units either way waits for the rise to end, so that until then
        // keyYOffset alone sets the height.
        const float bob = keyTime == 0 ? BOB_HEIGHT * std::cos(4.0f * animationTime) : 0.0f;
        // While rising the key turns over and grows from nothing to its full size.
        const float k = static_cast<float>(20 - keyTime) / 20.0f;
        // k is -0.45 at keyTime 29, 0 at 20 and 1 at 0; the negative scale is what turns the key
        // over.
        resources->pipe_key->draw(canvas, drawX + 2.0f, top + 474.0f + keyYOffset + bob, 0, {k, k},
                                  360.0f * std::cos(2.0f * animationTime), {0.5f, 0.5f});
    }
}

core::misc::Vector2 ElementPipe4::getPosition(const std::string& id) {
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_KEY", HIT_KEY}});
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
