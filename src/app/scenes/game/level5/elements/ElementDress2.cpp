/*
 * Handles two shelves where each tap either takes a thing or makes it hop. The brick is free to
 * take, bag 1 and hat 1 only hop, and bag 2 and hat 2 go through takeWished, which compares them
 * with the pig model's required item. Taken flags are loaded from the game's state in the
 * constructor, and they switch off both the drawing and the hit test of their thing. The hops are
 * started by hitTest and advanced by update.
 */
#include "app/scenes/game/level5/elements/ElementDress2.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/elements/SElementPickUp.h"
#include "app/scenes/game/level5/minigames/ModelPig.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

using C = Level5Constants;
using common::ElementParts;
using common::ItemInteractive;

ElementDress2::ElementDress2(Level5* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()) {
    // Circles of different things do not touch. The closest are the two bags, with centres about
    // 58 apart and radii adding up to 56, so the order of the tests in hitTest is free; enlarging
    // a circle would change that.
    hitAreasList.add(HIT_BAG1, {-6, 200}, 28);
    hitAreasList.add(HIT_BAG1, {-6, 170}, 28);
    hitAreasList.add(HIT_BAG2, {52, 173}, 28);
    hitAreasList.add(HIT_BAG2, {52, 203}, 28);
    hitAreasList.add(HIT_HAT1, {-62, 332}, 28);
    hitAreasList.add(HIT_HAT1, {-30, 332}, 28);
    hitAreasList.add(HIT_HAT2, {52, 328}, 37);
    hitAreasList.add(HIT_BRICK, {-64, 213}, 22);
    bagTaken = game->getState(C::STATE_DRESS_BAG_TAKEN) == 1;
    hatTaken = game->getState(C::STATE_DRESS_HAT_TAKEN) == 1;
    brickTaken = game->getState(C::STATE_DRESS_BRICK_TAKEN) == 1;
    itemBag1 = std::make_unique<ItemInteractive>(resources->dress_bag1.get());
    itemBag2 = std::make_unique<ItemInteractive>(resources->dress_bag2.get());
    itemHat1 = std::make_unique<ItemInteractive>(resources->dress_hat1.get());
    itemHat2 = std::make_unique<ItemInteractive>(resources->dress_hat2.get());
}

ElementDress2::~ElementDress2() = default;

bool ElementDress2::isBag2Jumping() const {
    return itemBag2->isJumping();
}

bool ElementDress2::isHat2Jumping() const {
    return itemHat2->isJumping();
}

// The same id serves as the wish to compare and as the item to hand over. If the pig wants the
// hat, a tap on bag 2 makes it hop and its flag stays false. Callers check the flag first, as
// nothing here stops a second take.
bool ElementDress2::takeWished(ItemInteractive& item, bool& taken, int inventoryId, int takenSlot) {
    if (level->modelPig->requiredItem == inventoryId) {
        SElementPickUp::take(*game, taken, inventoryId, takenSlot);
        return true;
    }
    return hop(item);
}

// The result is true in every case, so a thing that cannot be taken still uses up the tap.
bool ElementDress2::hop(ItemInteractive& item) {
    ElementParts::playSound(*game, &managers::GameSounds::itemJump);
    item.jump();
    return true;
}

bool ElementDress2::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // Needs no wish from the pig, unlike the bag and hat below.
    if (!brickTaken && ElementParts::isHit(hits, HIT_BRICK)) {
        SElementPickUp::take(*game, brickTaken, C::INVENTORY_COLOR_BRICK, C::STATE_DRESS_BRICK_TAKEN);
        return true;
    }
    if (ElementParts::isHit(hits, HIT_BAG1)) {
        return hop(*itemBag1);
    }
    // After the bag is taken its circles stay in the list, but this flag makes them inert and the
    // tap ends up unhandled.
    if (!bagTaken && ElementParts::isHit(hits, HIT_BAG2)) {
        return takeWished(*itemBag2, bagTaken, C::INVENTORY_BAG, C::STATE_DRESS_BAG_TAKEN);
    }
    if (ElementParts::isHit(hits, HIT_HAT1)) {
        return hop(*itemHat1);
    }
    if (!hatTaken && ElementParts::isHit(hits, HIT_HAT2)) {
        return takeWished(*itemHat2, hatTaken, C::INVENTORY_HAT, C::STATE_DRESS_HAT_TAKEN);
    }
    return false;
}

void ElementDress2::update() {
    // The help's skip of the colour wall takes the brick for the player.
    if (!brickTaken && game->getState(C::STATE_DRESS_BRICK_TAKEN) == 1) {
        // Without this copy the brick would still be drawn and could be taken a second time. The
        // bag and hat flags are not refreshed this way; they change through taps.
        brickTaken = true;
    }
    itemBag1->update();
    itemBag2->update();
    itemHat1->update();
    itemHat2->update();
}

// Shelves go first so that the things stand in front of them. Bag 1 and hat 1 have no flag and are
// drawn each time.
void ElementDress2::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const float d = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    ElementParts::draw(canvas, resources->dress_shelf1, d - 104, dy + 214);
    ElementParts::draw(canvas, resources->dress_shelf2, d - 104, dy + 344);
    itemBag1->draw(canvas, d - 43, dy + 138, 0);
    if (!bagTaken) {
        itemBag2->draw(canvas, d + 14, dy + 141, 0);
    }
    itemHat1->draw(canvas, d - 115, dy + 299, 0);
    if (!hatTaken) {
        itemHat2->draw(canvas, d - 1, dy + 289, 0);
    }
    if (!brickTaken) {
        ElementParts::draw(canvas, resources->dress_brick, d - 92, dy + 196);
    }
}

core::misc::Vector2 ElementDress2::getPosition(const std::string& id) {
    // The names without a number stand for the second bag and the second hat, the ones that can be
    // taken. Bag 1 and hat 1 have no name here.
    return ElementParts::namedPosition(x, y, hitAreasList, id,
                                       {{"HIT_BAG", HIT_BAG2}, {"HIT_BRICK", HIT_BRICK}, {"HIT_HAT", HIT_HAT2}});
}

} // namespace com::velk::quillmoor::scenes::game::level5::elements
