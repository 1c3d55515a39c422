/*
 * Lets the player throw fruit and vegetables out of six crates and catches two kinds of them in
 * the shop's cart. hitTest starts a piece from a fixed pool, update moves the pieces and compares
 * them with the cart, and redraw shows the ones still active. The link to the rest of the level is
 * modelCart, which supplies the cart's position and records what was caught. The pieces and shakes
 * are not saved.
 */
#include "app/scenes/game/level5/elements/ElementFruits.h"

#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/minigames/ModelCart.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

using common::ItemInteractive;
using core::misc::Math;
using common::ElementParts;
using minigames::ModelCart;

namespace {
// Ties a crate's tap area to its picture and to the frame of the piece it throws. That frame also
// tells update later which kind of piece it is.
struct Crate {
    int hitId;
    core::misc::Vector2 centre;
    int frame;
    // Where its picture is drawn.
    core::misc::Vector2 at;
};
// In the order a tap asks them.
constexpr std::array<Crate, 6> CRATES = {{
    {ElementFruits::HIT_BANANNAS, {-67, 330}, ElementFruits::FRAME_BANANA, {-117, 292}},
    {ElementFruits::HIT_CARROITS, {38, 140}, ElementFruits::FRAME_CARROT, {-29, 95}},
    {ElementFruits::HIT_GRAPES, {32, 334}, ElementFruits::FRAME_GRAPES, {-18, 278}},
    {ElementFruits::HIT_LEMONS, {-58, 140}, ElementFruits::FRAME_LEMON, {-107, 100}},
    {ElementFruits::HIT_MANDARINES, {-59, 232}, ElementFruits::FRAME_MANDARINE, {-99, 205}},
    {ElementFruits::HIT_POTATOES, {38, 234}, ElementFruits::FRAME_POTATO, {-12, 195}},
}};
// The nearest two crate centres are 92 apart, more than twice this radius, so a tap hits at most
// one crate.
constexpr int CRATE_RADIUS = 39;
} // namespace

ElementFruits::ElementFruits(Level5* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      modelCart(level->modelCart.get()) {
    for (const Crate& c : CRATES) {
        hitAreasList.add(c.hitId, c.centre, CRATE_RADIUS);
    }
    hitAreasList.add(HIT_DOOR, {-18, 481}, 98);
    itemDoor = std::make_unique<ItemInteractive>(resources->fruits_box_door.get());
    // Must stay in the order of CRATES, because hitTest and redraw use one index for both lists. A
    // swapped pair would shake and place the wrong picture.
    const core::graphics::SimpleSprite* pictures[6] = {
        resources->fruits_banannas.get(), resources->fruits_carrots.get(),    resources->fruits_grapes.get(),
        resources->fruits_lemons.get(),   resources->fruits_mandarines.get(), resources->fruits_potatoes.get()};
    for (std::size_t i = 0; i < crates.size(); ++i) {
        crates[i] = std::make_unique<ItemInteractive>(pictures[i]);
    }
}

ElementFruits::~ElementFruits() = default;

// Reuses the first inactive slot. When all slots are in flight nothing is thrown, though the tap
// still makes its sound and shakes the crate.
void ElementFruits::addDropDownItem(int itemId, core::misc::Vector2 position) {
    for (core::misc::PhysicsObject& piece : dropDownItems) {
        if (piece.active) {
            continue;
        }
        piece.active = true;
        piece.angle = 0.0f;
        // Kept relative to the element, so the screen offset is added when drawing and when
        // comparing with the cart.
        piece.x = position.x;
        piece.y = position.y;
        piece.speedY = -10.0f;
        // Spreads the pieces to both sides, with a sideways speed between about -3 and 3.
        piece.speedX = 3.0f - Math::random() * 6.0f;
        piece.frame = itemId;
        // The cast cuts the fraction off, so a piece gets either 0 or 1 bounces: 0.8 becomes 0 and
        // 1.4 becomes 1.
        piece.liveTime = static_cast<int>(Math::random() * 2.0f);
        return;
    }
}

bool ElementFruits::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // The box door has nothing to open here; it only rattles.
    if (ElementParts::isHit(hits, HIT_DOOR)) {
        ElementParts::playSound(*game, &managers::GameSounds::doorShake);
        itemDoor->shake(ItemInteractive::SHAKE_TIME);
        return true;
    }
    for (std::size_t i = 0; i < CRATES.size(); ++i) {
        if (ElementParts::isHit(hits, CRATES[i].hitId)) {
            ElementParts::playSound(*game, &managers::GameSounds::jump);
            // The piece starts at the centre of the tap area, not at the picture's corner.
            addDropDownItem(CRATES[i].frame, CRATES[i].centre);
            crates[i]->shake(ItemInteractive::SHAKE_TIME);
            return true;
        }
    }
    return false;
}

void ElementFruits::update() {
    const float d = static_cast<float>(game->getDrawX(x));
    for (core::misc::PhysicsObject& piece : dropDownItems) {
        if (!piece.active) {
            continue;
        }
        // Gravity is added before the move, so the first step upwards is 9 and not 10.
        piece.speedY += 1.0f;
        piece.x += piece.speedX;
        piece.y += piece.speedY;
        piece.angle += piece.speedX;
        // A bounce needs a falling piece with a bounce left. Each one uses up a bounce, so the
        // piece later drops through the floor and is switched off below 700.
        if (piece.y > FLOOR_Y && piece.speedY > 0.0f && piece.liveTime > 0) {
            piece.y = FLOOR_Y;
            piece.liveTime -= 1;
            piece.speedY = -10.0f;
        } else if (piece.y > 700.0f) {
            piece.active = false;
            // Skips the cart check for a piece that has just been switched off.
            continue;
        }
        // Translates the picture frame into the cart's item id. 0 marks the kinds the cart does
        // not want, so both ids have to differ from 0.
        const int good = piece.frame == FRAME_POTATO ? ModelCart::ITEM_POTATOES
                         : piece.frame == FRAME_BANANA ? ModelCart::ITEM_BANANNA
                                                       : 0;
        // The horizontal distance is measured on screen, hence the added d, while the height is
        // relative to the element. The direction of flight is not asked, so a piece bouncing up
        // can be caught too. Once the cart has that item, further pieces of the kind fall past.
        if (good != 0 && !modelCart->isItemTaken(good) &&
            std::fabs(d + piece.x - modelCart->cartDrawPosition) < CATCH_DISTANCE && piece.y > CATCH_TOP &&
            piece.y < CATCH_BOTTOM) {
            piece.active = false;
            modelCart->itemJustPlaced = true;
            modelCart->placeItem(good);
        }
    }
    itemDoor->update();
    for (auto& crate : crates) {
        crate->update();
    }
}

void ElementFruits::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float d = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == common::ILevel::LAYER_MAIN) {
        ElementParts::draw(canvas, resources->fruits_box, d - 194, dy + 40);
        itemDoor->draw(canvas, d - 120, dy + 386, 0);
        // The crate pictures have their own offsets, separate from the tap centres, so moving a
        // crate means changing both.
        for (std::size_t i = 0; i < crates.size(); ++i) {
            crates[i]->draw(canvas, d + CRATES[i].at.x, dy + CRATES[i].at.y, 0);
        }
    } else if (layerId == common::ILevel::LAYER_FRONT && resources->fruits_dd) {
        // Drawn in the front layer, so flying pieces pass in front of the crates. They turn around
        // their middle.
        for (const core::misc::PhysicsObject& piece : dropDownItems) {
            if (piece.active) {
                resources->fruits_dd->draw(canvas, d + piece.x, dy + piece.y, piece.frame, {1.0f, 1.0f}, piece.angle,
                                           {0.5f, 0.5f});
            }
        }
    }
}

// Knows just the two crates whose pieces the cart accepts. Another id returns the element's own
// position.
core::misc::Vector2 ElementFruits::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_BANANNAS") {
        ElementParts::addMiddle(point, hitAreasList, HIT_BANANNAS);
    } else if (id == "HIT_POTATOES") {
        ElementParts::addMiddle(point, hitAreasList, HIT_POTATOES);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level5::elements
