/*
 * Runs the shopping cart: it takes goods from the inventory, rolls when pushed and draws itself
 * with its contents. A tap only sets speed, timer or shake, and update then moves the cart step by
 * step. The position and the goods live in ModelCart, which the shopping-list mini-game is given
 * too, so this element reads them afresh instead of keeping copies. x is a whole-number copy of
 * the model's position, renewed at each update.
 */
#include "app/scenes/game/level5/elements/ElementCart.h"

#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/minigames/ModelCart.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

using common::ElementParts;
using minigames::ModelCart;

// The model must exist before this element. Its stored position replaces elementX, so the cart
// appears where it was last left.
ElementCart::ElementCart(Level5* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      model(level->modelCart.get()) {
    x = static_cast<int>(model->cartPosition);
    hitAreasList.add(HIT_MIDDLE, {1, 496}, 45);
    hitAreasList.add(HIT_LEFT, {-49, 496}, 45);
    hitAreasList.add(HIT_LEFT, {-110, 431}, 34);
    hitAreasList.add(HIT_RIGHT, {51, 496}, 45);
}

bool ElementCart::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    if (hits.empty()) {
        return false;
    }
    const int selected = game->inventory->activeItem;
    const int good = ModelCart::cartItemFor(selected);
    if (good > 0) {
        // The good goes into the model before it leaves the inventory, and the save comes after
        // both. Any other selected item falls through and counts as a plain tap.
        model->placeItem(good);
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        game->inventory->removeItem(selected);
        game->saveState(true);
        itemShake.shake(SHAKE_TIME);
        return true;
    }
    // Tested first, so a tap that hits both the basket and an end makes the cart hop.
    if (ElementParts::isHit(hits, HIT_MIDDLE)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemJump);
        itemCart.jump();
    } else {
        // A push from an end drives the cart towards the other.
        ElementParts::playSound(*game, &managers::GameSounds::rotate);
        cartSpeed = ElementParts::isHit(hits, HIT_LEFT) ? PUSH_SPEED : -PUSH_SPEED;
        // A new push during a roll starts the eight steps again and cancels the pending store of
        // the old drift.
        cartTime = PUSH_TIME;
        drifting = false;
    }
    return true;
}

void ElementCart::update() {
    if (model->itemJustPlaced) {
        // Cleared at once, so one placement gives one sound and one shake.
        model->itemJustPlaced = false;
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        itemShake.shake(SHAKE_TIME);
    }
    if (cartTime > 0) {
        cartTime -= 1;
        if (cartTime == 0) {
            model->savePosition();
            // The push is over; from the next update the speed shrinks, and the flag makes the
            // check below store the resting place once.
            drifting = true;
        }
    } else {
        cartSpeed *= DRIFT_DAMPING;
    }
    model->cartPosition += cartSpeed;
    // From a speed of 10 this holds at the 14th drift step, when 10 times 0.8 to the 14th is about
    // 0.44; the cart has then drifted about 38 units.
    if (drifting && cartTime == 0 && std::fabs(cartSpeed) < DRIFT_STOP) {
        // Where the cart comes to rest, not where the push ended.
        drifting = false;
        model->savePosition();
    }
    // The offset is added before the wrap and taken off after it, so a cart just left of the view
    // gets a small negative position. With an offset of 500 and a length of 4000, position 3900
    // seen from levelX 0 gives 4400, wraps to 400 and ends as -100.
    model->cartDrawPosition = static_cast<float>(
        core::misc::Common::mod(static_cast<int>(model->cartPosition - game->levelX + game->elementsModOffset),
                                game->totalLength) -
        game->elementsModOffset);
    x = static_cast<int>(model->cartPosition);
    itemCart.update();
    itemShake.update();
}

void ElementCart::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const float d = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    const float bx = d + itemCart.xOffset + itemShake.xOffset;
    const float by = dy + itemCart.yOffset + itemShake.yOffset;
    // Uses d and dy without the hop or shake, so the shadow stays on the floor.
    ElementParts::draw(canvas, resources->cart_shadow, d - 121, dy + 563);
    // The basket is solid, so what it holds is drawn over it: a player sees every good in the cart.
    ElementParts::draw(canvas, resources->cart_base, bx - 154, by + 405);
    if (model->isItemTaken(ModelCart::ITEM_GUITAR)) {
        ElementParts::draw(canvas, resources->cart_items[ModelCart::ITEM_GUITAR - 1], bx - 98, by + 383);
    }
    // Goods in the order they went in; earlier ones lie in front, so they are drawn last.
    std::array<int, ModelCart::PLACES> goods{};
    std::size_t count = 0;
    for (int id : model->state) {
        // Zero is an empty place. The guitar is left out so that it uses up none of the positions.
        if (id != 0 && id != ModelCart::ITEM_GUITAR && count < ITEM_POSITIONS.size()) {
            goods[count++] = id;
        }
    }
    // Counts down without letting the unsigned index pass zero. With two goods, the second is
    // drawn first at {-36, 534}, then the first over it at {41, 541}.
    for (std::size_t k = count; k-- > 0;) {
        const auto& sprite = resources->cart_items[static_cast<std::size_t>(goods[k] - 1)];
        if (sprite) {
            sprite->draw(canvas, bx + ITEM_POSITIONS[k].x, by + ITEM_POSITIONS[k].y, 0, {1.0f, 1.0f}, 0.0f,
                         {0.5f, 1.0f});
        }
    }
    if (resources->cart_wheel) {
        // Taken from the position, not the speed, so the wheels turn back when the cart rolls back
        // and stop with it. They follow the hop but not the shake.
        const float angle = static_cast<float>(x) * 3.0f;
        const float wx = d + itemCart.xOffset;
        const float wy = dy + 592 + itemCart.yOffset;
        resources->cart_wheel->draw(canvas, wx + 66, wy, 0, {1.0f, 1.0f}, angle, {0.5f, 0.5f});
        resources->cart_wheel->draw(canvas, wx - 61, wy, 0, {1.0f, 1.0f}, angle, {0.5f, 0.5f});
    }
}

core::misc::Vector2 ElementCart::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    // Any other id gets the element's own origin, in level rather than screen coordinates.
    if (id == "HIT_CART") {
        ElementParts::addMiddle(point, hitAreasList, HIT_MIDDLE);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level5::elements
