/*
 * Carries a key prize through its life for elements that hide one: locked, released, taken. The
 * derived element passes taps to takePrize(), calls updatePrize() with the current solved state on
 * its updates, and chooses the layer on which drawPrize() runs.
 */
#include "app/scenes/game/level3/elements/SElementPrize.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

using common::ElementParts;

SElementPrize::SElementPrize(Level3* owner, int elementKind, int elementX, int elementY, const Prize& keyPrize,
                             bool solved)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), prize(keyPrize) {
    itemKey = std::make_unique<common::ItemDropDown>(resources->dd_items.get(), 0.0f, prize.startY, 630.0f, 1.0f);
    // Starting with the flag set for a solved puzzle keeps updatePrize() from releasing the key a
    // second time.
    keySearched = solved;
    keyTaken = game->getState(prize.takenSlot) == 1;
    if (keySearched && !keyTaken) {
        itemKey->setActiveFast();
    }
}

SElementPrize::~SElementPrize() = default;

bool SElementPrize::takePrize(int hitX, int hitY) {
    // On false nothing has been taken, and the caller can go on to test its own areas.
    if (!ElementParts::pickUpKey(*game, *itemKey, hitX, hitY, game->getDrawX(x), y, prize.itemId, prize.takenSlot)) {
        return false;
    }
    keyTaken = true;
    return true;
}

void SElementPrize::updatePrize(bool solved) {
    // The flag lets the release happen once, although solved stays true. The onPrizeReleased()
    // hook runs before the key is let go.
    if (solved && !keySearched) {
        keySearched = true;
        onPrizeReleased();
        ElementParts::releaseKey(*game, *itemKey);
    }
    itemKey->update();
}

void SElementPrize::drawPrize(core::graphics::GameCanvas& canvas) {
    itemKey->draw(canvas, static_cast<float>(game->getDrawX(x)), static_cast<float>(y), prize.frame);
}

// The point must already hold the element's position when passed in; for another id it is left
// untouched.
bool SElementPrize::prizePoint(const std::string& id, core::misc::Vector2& point) const {
    if (id != "itemKey") {
        return false;
    }
    ElementParts::addDropPoint(point, *itemKey);
    return true;
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
