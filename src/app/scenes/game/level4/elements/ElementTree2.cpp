/*
 * Shows a tree holding a razor and a diamond, each of which can be taken once by a tap. The stored
 * states set the two taken flags at construction, and those flags then decide what is drawn and
 * what can still be hit. Taking an item updates flag, inventory and saved state together.
 */
#include "app/scenes/game/level4/elements/ElementTree2.h"

#include <vector>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level4::elements {

using game::common::ElementParts;
using C = Level4Constants;

// The two items have separate state slots, so they can be taken in either order and the other one
// remains after a reload.
ElementTree2::ElementTree2(Level4* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      razorTaken(game->getState(C::STATE_RAZOR_TAKEN) == 1),
      diamondTaken(game->getState(C::STATE_DIAMOND1_TAKEN) == 1) {
    hitAreasList.add(HIT_DIAMOND, {DIAMOND_X, DIAMOND_Y}, DIAMOND_RADIUS);
    hitAreasList.add(HIT_RAZOR, {-62, 179}, 40);
}

bool ElementTree2::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // The flag comes in by reference, so the member itself changes and the item vanishes at the
    // next redraw. The state is set before saveState so that the save includes it.
    auto take = [this](bool& taken, int item, int slot) {
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        taken = true;
        game->inventory->addItem(item);
        game->setState(slot, 1);
        game->saveState(true);
    };
    // The razor is tested first, and each branch returns, so one tap takes at most one item even
    // if it hits both circles.
    if (!razorTaken && ElementParts::isHit(hits, HIT_RAZOR)) {
        take(razorTaken, C::INVENTORY_RAZOR, C::STATE_RAZOR_TAKEN);
        return true;
    }
    if (!diamondTaken && ElementParts::isHit(hits, HIT_DIAMOND)) {
        take(diamondTaken, C::INVENTORY_DIAMOND1, C::STATE_DIAMOND1_TAKEN);
        return true;
    }
    return false;
}

void ElementTree2::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    ElementParts::draw(canvas, resources->tree2, dx - 160, dy);
    if (!diamondTaken) {
        // Placed from the same constants as the hit circle, so moving the diamond moves both; the
        // razor's sprite and circle have separate numbers that must be changed together.
        ElementParts::draw(canvas, resources->tree2_diamond, dx + DIAMOND_X - 16, dy + DIAMOND_Y - 17);
    }
    if (!razorTaken) {
        ElementParts::draw(canvas, resources->tree2_razor, dx - 107, dy + 151);
    }
}

// Gives the point of either item whether or not it has been taken; an unknown id gets the tree's
// own x and y.
core::misc::Vector2 ElementTree2::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_DIAMOND") {
        ElementParts::addMiddle(point, hitAreasList, HIT_DIAMOND);
    } else if (id == "HIT_RAZOR") {
        ElementParts::addMiddle(point, hitAreasList, HIT_RAZOR);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
