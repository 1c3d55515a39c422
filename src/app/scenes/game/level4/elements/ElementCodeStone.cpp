/*
 * Keeps a tap count for each bush and derives the bush's position from it. hitTest raises and
 * saves the count, update eases the position towards count times CLICK_STEP and moves the hit
 * circle along, and redraw uses the same position, so picture and tap area stay together.
 */
#include "app/scenes/game/level4/elements/ElementCodeStone.h"

#include <algorithm>
#include <vector>

#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/DrawFont.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level4::elements {

using core::misc::Vector2;
using game::common::ElementParts;
using game::common::ItemInteractive;
using C = Level4Constants;

// The positions start at their targets, so a restored game shows the bushes already aside without
// a slide: 2 stored taps give 60, which puts the first circle at x -96. This relies on game and
// the counts being declared before the positions.
ElementCodeStone::ElementCodeStone(Level4* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      bush1Clicks(storedClicks(C::STATE_BUSH1_CLICKS)), bush2Clicks(storedClicks(C::STATE_BUSH2_CLICKS)),
      bush1X(static_cast<float>(bush1Clicks) * CLICK_STEP), bush2X(static_cast<float>(bush2Clicks) * CLICK_STEP),
      itemBush1(resources->codestone_bush.get()), itemBush2(resources->codestone_bush.get()) {
    hitAreasList.add(HIT_BUSH1, {-36 - bush1X, 527}, 54);
    hitAreasList.add(HIT_BUSH2, {44 + bush2X, 527}, 54);
    hitAreasList.add(HIT_CODE, {4, 504}, 50);
}

// A stored 7 is read as 3 and a -1 as 0. The slot itself is left alone until a tap raises the
// count.
int ElementCodeStone::storedClicks(int slot) const {
    const int stored = game->getState(slot);
    const int clicks = std::clamp(stored, 0, MAX_CLICKS);
    if (clicks != stored) {
        platform::Log::line("Code stone: stored bush taps " + std::to_string(stored) + " are outside 0.." +
                            std::to_string(MAX_CLICKS) + ", read as " + std::to_string(clicks));
    }
    return clicks;
}

// The bush shakes on every tap, even when fully aside, but only a tap that raises the count is
// saved. clicks refers to the member, so update sees the new target.
void ElementCodeStone::tapBush(ItemInteractive& bush, int& clicks, int slot) {
    ElementParts::playSound(*game, &managers::GameSounds::bushShake);
    bush.shake(ItemInteractive::SHAKE_TIME);
    if (clicks < MAX_CLICKS) {
        clicks += 1;
        game->setState(slot, clicks);
        game->saveState(true);
    }
}

bool ElementCodeStone::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // At the start the circles overlap between x -10 and 18; a tap inside both goes to the first
    // bush.
    if (ElementParts::isHit(hits, HIT_BUSH1)) {
        tapBush(itemBush1, bush1Clicks, C::STATE_BUSH1_CLICKS);
        return true;
    }
    if (ElementParts::isHit(hits, HIT_BUSH2)) {
        tapBush(itemBush2, bush2Clicks, C::STATE_BUSH2_CLICKS);
        return true;
    }
    return false;
}

void ElementCodeStone::update() {
    // Each update covers a tenth of the remaining way, so the bush slows as it nears its target:
    // after the first tap it goes 3, 5.7, 8.13 towards 30.
    bush1X += (static_cast<float>(bush1Clicks) * CLICK_STEP - bush1X) * EASING;
    bush2X += (static_cast<float>(bush2Clicks) * CLICK_STEP - bush2X) * EASING;
    hitAreasList.replace(HIT_BUSH1, {-36 - bush1X, 527}, 54, 0);
    hitAreasList.replace(HIT_BUSH2, {44 + bush2X, 527}, 54, 0);
    itemBush1.update();
    itemBush2.update();
}

void ElementCodeStone::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    ElementParts::draw(canvas, resources->codestone, dx - 115, dy + 443);
    const core::misc::DrawFont* font = game->resourcesManager->goldFont.get();
    if (font != nullptr) {
        // Drawn after the stone and before the bushes, which must come last to cover the code.
        font->textOut(&canvas, dx, dy + 508, C::STONE_CODE, 0.0f, 0, core::misc::DrawFont::ALIGN_CENTER, 0.5f);
    }
    itemBush1.draw(canvas, dx - 96 - bush1X, dy + 467, 0);
    itemBush2.draw(canvas, dx - 23 + bush2X, dy + 467, 0);
}

Vector2 ElementCodeStone::getPosition(const std::string& id) {
    Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    // Only the code has a position of its own; other ids, the bushes included, give the element's
    // origin.
    if (id == "HIT_CODE") {
        point.x += 4;
        point.y += 504;
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
