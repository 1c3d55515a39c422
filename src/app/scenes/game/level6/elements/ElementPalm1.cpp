/*
 * Shows a palm and lets its sword be picked up once. The stored state decides in the constructor
 * whether the sword is still there; from then on the flag alone gates both the hit test and the
 * drawing.
 */
#include "app/scenes/game/level6/elements/ElementPalm1.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Resources.h"

namespace com::velk::quillmoor::scenes::game::level6::elements {

using game::common::ElementParts;

ElementPalm1::ElementPalm1(Level6* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      swordTaken(game->getState(Level6Constants::STATE_SWORD_TAKEN) == 1) {
    // The circle spans x 22 to 110 and y 149 to 237, over the sword picture drawn from (17, 146).
    hitAreasList.add(HIT_SWORD, {66.0f, 193.0f}, 44);
}

bool ElementPalm1::hitTest(int hitX, int hitY) {
    // A sword already taken ends the test first, so its empty place lets the tap through to the
    // caller as not handled.
    if (swordTaken || !ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y), HIT_SWORD)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::itemPick);
    swordTaken = true;
    game->inventory->addItem(Level6Constants::INVENTORY_SWORD);
    // The state is set before saveState, so that the save includes it and the sword does not come
    // back on the next load.
    game->setState(Level6Constants::STATE_SWORD_TAKEN, 1);
    game->saveState(true);
    return true;
}

void ElementPalm1::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    ElementParts::draw(canvas, resources->palm1, b - 161.0f, top - 22.0f);
    if (!swordTaken) {
        ElementParts::draw(canvas, resources->palm1_sword, b + 17.0f, top + 146.0f);
    }
    ElementParts::draw(canvas, resources->bg_item1, b + 134.0f, top + 510.0f);
}

core::misc::Vector2 ElementPalm1::getPosition(const std::string& id) {
    core::misc::Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_SWORD") {
        ElementParts::addMiddle(p, hitAreasList, HIT_SWORD);
    }
    return p;
}

} // namespace com::velk::quillmoor::scenes::game::level6::elements
