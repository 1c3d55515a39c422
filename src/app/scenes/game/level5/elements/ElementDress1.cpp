/*
 * Sorts out taps on a rack of overlapping t-shirts and on the box below it. Shirts are drawn from
 * left to right, each over the one before, so hitTest asks them from right to left and the topmost
 * one gets the tap. The two in the middle merely shake, while the outer ones can be taken, the
 * right one depending on what the pig model currently requires. Taken flags come from the game's
 * state in the constructor and decide both what is drawn and what can be hit.
 */
#include "app/scenes/game/level5/elements/ElementDress1.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/elements/SElementPickUp.h"
#include "app/scenes/game/level5/minigames/ModelCoin.h"
#include "app/scenes/game/level5/minigames/ModelPig.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

using C = Level5Constants;
using common::ElementParts;
using common::ItemInteractive;
using minigames::ModelCoin;

ElementDress1::ElementDress1(Level5* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()) {
    // Hooks are 40 apart but each shirt's large circle has radius 50, so neighbours share a good
    // part of their area. The order of the tests in hitTest, not the order of these calls, decides
    // who wins.
    hitAreasList.add(HIT_COIN, {-40, 366}, 24);
    hitAreasList.add(HIT_ITEM, {16, 368}, 24);
    hitAreasList.add(HIT_ITEM, {43, 368}, 24);
    hitAreasList.add(HIT_TSHIRT1, {-20, 175}, 24);
    hitAreasList.add(HIT_TSHIRT1, TSHIRT1_FREE_POINT, 24);
    hitAreasList.add(HIT_TSHIRT1, {-55, 204}, 50);
    // Of hook 1's t-shirt only the strip left of t-shirt 2 shows, down to its hem: all of it takes it.
    hitAreasList.add(HIT_TSHIRT1, {-97, 208}, 22);
    hitAreasList.add(HIT_TSHIRT1, {-97, 240}, 22);
    hitAreasList.add(HIT_TSHIRT2, {-15, 204}, 50);
    hitAreasList.add(HIT_TSHIRT2, {20, 175}, 24);
    hitAreasList.add(HIT_TSHIRT2, {-50, 175}, 24);
    hitAreasList.add(HIT_TSHIRT3, {25, 204}, 50);
    hitAreasList.add(HIT_TSHIRT3, {60, 175}, 24);
    hitAreasList.add(HIT_TSHIRT3, {-10, 175}, 24);
    hitAreasList.add(HIT_TSHIRT4, {100, 175}, 24);
    hitAreasList.add(HIT_TSHIRT4, {30, 175}, 24);
    hitAreasList.add(HIT_TSHIRT4, {65, 204}, 50);
    tshirt1Taken = game->getState(C::STATE_DRESS_TSHIRT1_TAKEN) == 1;
    tshirt4Taken = game->getState(C::STATE_DRESS_TSHIRT4_TAKEN) == 1;
    item1 = std::make_unique<ItemInteractive>(resources->dress_box_item.get());
    // Three objects share one sprite because each keeps its own shaking. The shirt on hook 1 has
    // none, as it is taken at once and never shakes.
    itemTshirt2 = std::make_unique<ItemInteractive>(resources->dress_tshirt.get());
    itemTshirt3 = std::make_unique<ItemInteractive>(resources->dress_tshirt.get());
    itemTshirt4 = std::make_unique<ItemInteractive>(resources->dress_tshirt.get());
}

ElementDress1::~ElementDress1() = default;

bool ElementDress1::isTshirtShaken(int hook) const {
    const ItemInteractive* items[] = {itemTshirt2.get(), itemTshirt3.get(), itemTshirt4.get()};
    // Hooks 2 to 4 map to indexes 0 to 2. The range is tested before the array is read, so hook 1
    // or 5 gives false.
    return hook >= 2 && hook <= 4 && items[hook - 2]->isShaken();
}

bool ElementDress1::isItemJumping() const {
    return item1->isJumping();
}

bool ElementDress1::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // Returns true so that a branch can shake a shirt and report the tap as handled in one
    // statement.
    const auto shake = [this](ItemInteractive& tshirt) {
        ElementParts::playSound(*game, &managers::GameSounds::doorShake);
        tshirt.shake(ItemInteractive::SHAKE_TIME);
        return true;
    };
    // Once this shirt is gone, its area passes to those behind it: a tap at (60, 204) lies 35 from
    // the centre of shirt 3 and now shakes that one.
    if (!tshirt4Taken && ElementParts::isHit(hits, HIT_TSHIRT4)) {
        // The wish is for the printed shirt, but what the player gets here is INVENTORY_TSHIRT1, a
        // different item id.
        if (level->modelPig->requiredItem != C::INVENTORY_TSHIRT1_PRINTED) {
            return shake(*itemTshirt4);
        }
        SElementPickUp::take(*game, tshirt4Taken, C::INVENTORY_TSHIRT1, C::STATE_DRESS_TSHIRT4_TAKEN);
        return true;
    }
    // Shirts 3 and 2 have no taken flag, so they keep covering what lies behind them. At (5, 204)
    // both are hit, and shirt 3 shakes because it is asked first.
    if (ElementParts::isHit(hits, HIT_TSHIRT3)) {
        return shake(*itemTshirt3);
    }
    if (ElementParts::isHit(hits, HIT_TSHIRT2)) {
        return shake(*itemTshirt2);
    }
    // Last of the shirts, so it is reached only where no shirt in front was hit. State slots are
    // numbered by hook and inventory items by shirt, which is why hook 1 gives INVENTORY_TSHIRT2.
    if (!tshirt1Taken && ElementParts::isHit(hits, HIT_TSHIRT1)) {
        SElementPickUp::take(*game, tshirt1Taken, C::INVENTORY_TSHIRT2, C::STATE_DRESS_TSHIRT1_TAKEN);
        return true;
    }
    // The coin and the box's item do not overlap, with centres 56 apart and radii adding up to 48,
    // so these two tests could be in either order.
    if (level->modelCoin->isCoinVisible(ModelCoin::PLACE_DRESS1) && ElementParts::isHit(hits, HIT_COIN)) {
        ElementParts::playSound(*game, &managers::GameSounds::coinPick);
        level->modelCoin->takeCoin();
        return true;
    }
    if (ElementParts::isHit(hits, HIT_ITEM)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemJump);
        item1->jump();
        return true;
    }
    return false;
}

void ElementDress1::update() {
    item1->update();
    itemTshirt2->update();
    itemTshirt3->update();
    itemTshirt4->update();
}

// This order must stay the reverse of the one in hitTest, or taps would go to a shirt that is
// hidden. Each hook follows its own shirt and vanishes with it on hooks 1 and 4.
void ElementDress1::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const float d = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    ElementParts::draw(canvas, resources->dress_bar, d - 102, dy + 120);
    if (!tshirt1Taken) {
        ElementParts::draw(canvas, resources->dress_tshirt, d - 115, dy + 152);
        ElementParts::draw(canvas, resources->dress_hook, d - 71, dy + 121);
    }
    itemTshirt2->draw(canvas, d - 75, dy + 152, 1);
    ElementParts::draw(canvas, resources->dress_hook, d - 31, dy + 121);
    itemTshirt3->draw(canvas, d - 35, dy + 152, 2);
    ElementParts::draw(canvas, resources->dress_hook, d + 9, dy + 121);
    if (!tshirt4Taken) {
        itemTshirt4->draw(canvas, d + 5, dy + 152, 3);
        ElementParts::draw(canvas, resources->dress_hook, d + 49, dy + 121);
    }
    // The box comes before its contents, otherwise it would paint over the item and the coin.
    ElementParts::draw(canvas, resources->dress_box, d - 97, dy + 375);
    item1->draw(canvas, d - 15, dy + 348, 0);
    if (level->modelCoin->isCoinVisible(ModelCoin::PLACE_DRESS1)) {
        ElementParts::draw(canvas, resources->coin, d - 66, dy + 344);
    }
}

core::misc::Vector2 ElementDress1::getPosition(const std::string& id) {
    if (id == "HIT_TSHIRT1") {
        // The middle of hook 1's circles lies in hook 2's, where a tap only shakes t-shirt 2.
        return {static_cast<float>(x) + TSHIRT1_FREE_POINT.x, static_cast<float>(y) + TSHIRT1_FREE_POINT.y};
    }
    // Shirts 2 and 3 and the box's item are not in this list, so they have no named position.
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_COIN", HIT_COIN}, {"HIT_TSHIRT4", HIT_TSHIRT4}});
}

} // namespace com::velk::quillmoor::scenes::game::level5::elements
