/*
 * Runs a tap puzzle as one countdown. hitTest starts it when the apple is the active item and
 * saves the outcome straight away; update then counts handTime down, moving the hand and the apple
 * and launching the pieces and the key at fixed counts. redraw reads the offsets this leaves and
 * draws the key on a layer of its own. With another item or none, a tap just makes the barrel hop.
 */
#include "app/scenes/game/level7/elements/ElementBarrel.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

using game::common::ElementParts;
using C = Level7Constants;

namespace {
struct Throw {
    float speedX;
    float speedY;
    float turn;
};
// Piece 0 is the rubbish, pieces 1 and 2 the bones.
constexpr Throw BONES_VECTORS[ElementBarrel::PIECES_COUNT] = {{-3.0f, -14.0f, -10.0f}, {5.0f, -10.0f, 8.0f},
                                                              {-5.0f, -12.0f, -9.0f}};
constexpr float PIECE_GRAVITY = 0.7f;
// Measured from the barrel's mouth, not from the screen: with the mouth at 445, a piece is dropped
// once it passes 1095 below the element's top.
constexpr float PIECE_GONE_Y = 650.0f;
// The pieces fly from the barrel's mouth.
constexpr float PIECES_X = -2.0f;
constexpr float PIECES_Y = 445.0f;
constexpr float HAND_STEP = 3.0f;
// The hand rises while the count is above RISEN, closes below PAUSE, sinks from SINK_FROM to SUNK.
constexpr int RISEN = 151;
constexpr int PAUSE = 150;
constexpr int SINK_FROM = 129;
// Counts 129 down to 111 make 19 steps, as do 169 down to 151, so the sinking hand ends where it
// began: 19 times 3 is 57 pixels each way. Changing one end alone would leave the hand displaced.
constexpr int SUNK = 111;
} // namespace

ElementBarrel::ElementBarrel(Level7* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY),
      game(level->game),
      resources(level->levelResources.get()),
      itemBarrel(level->levelResources->barrel.get()),
      keySearched(level->game->getState(C::STATE_KEY_BARREL_SEARCHED) == 1),
      keyTaken(level->game->getState(C::STATE_KEY_BARREL_TAKEN) == 1) {
    // Two overlapping circles share one id and together cover the barrel from y 407 to 580.
    hitAreasList.add(HIT_BARREL, {-1.0f, 474.0f}, 67);
    hitAreasList.add(HIT_BARREL, {-1.0f, 513.0f}, 67);
    itemKey = std::make_unique<game::common::ItemDropDown>(resources->dd_items.get(), -2.0f, 458.0f, 630.0f, 1.0f,
                                                           -10.0f);
    handAnimation.frameSpeed = 0.3f;
    // The apple is gone from the inventory by now, so a key that was thrown out but not picked up
    // has to be put back here, or it could not be reached after a reload.
    if (keySearched && !keyTaken) {
        itemKey->setActiveFast();
    }
}

// Defined here because the header only forward-declares ItemDropDown, and the unique_ptr needs the
// complete type to delete it.
ElementBarrel::~ElementBarrel() = default;

bool ElementBarrel::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // The key is asked before the barrel, so a tap that picks it up does not also make the barrel
    // hop.
    if (ElementParts::pickUpKey(*game, *itemKey, hitX, hitY, drawX, y, C::INVENTORY_KEY_BARREL,
                                C::STATE_KEY_BARREL_TAKEN)) {
        keyTaken = true;
        return true;
    }
    // While the countdown runs the barrel takes no taps, so the sequence cannot be restarted
    // halfway.
    if (handTime != 0 || !ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, drawX, y), HIT_BARREL)) {
        return false;
    }
    if (game->inventory->activeItem != C::INVENTORY_APPLE) {
        ElementParts::playSound(*game, &managers::GameSounds::itemJump);
        itemBarrel.jump();
        return true;
    }
    ElementParts::playSound(*game, &managers::GameSounds::click);
    handTime = HAND_TIME;
    keySearched = true;
    // Saved as searched before the key has appeared: if the game is left during the countdown, the
    // constructor finds this state and shows the key at once.
    game->setState(C::STATE_KEY_BARREL_SEARCHED, 1);
    game->inventory->removeItem(C::INVENTORY_APPLE);
    game->saveState(true);
    return true;
}

void ElementBarrel::throwPiece(int piece) {
    core::misc::PhysicsObject& p = bones[static_cast<std::size_t>(piece)];
    const Throw& t = BONES_VECTORS[piece];
    p.active = true;
    p.x = 0.0f;
    p.y = 0.0f;
    p.angle = 0.0f;
    p.speedX = t.speedX;
    p.speedY = t.speedY;
    p.speedAngle = t.turn;
}

void ElementBarrel::update() {
    if (handTime > 0) {
        const int n = --handTime;
        if (n >= RISEN) {
            handY -= HAND_STEP;
        } else if (n < PAUSE && handAnimation.currentFrame <= 1) {
            // Stepping stops as soon as the frame goes beyond 1, which holds the hand closed
            // instead of letting the loop open it again.
            handAnimation.updateFramesLoop();
        }
        if (n <= SINK_FROM && n >= SUNK) {
            handY += HAND_STEP;
            appleY += HAND_STEP;
        }
        if (n == BONES_AT) {
            throwPiece(1);
            throwPiece(2);
            itemBarrel.jump();
        } else if (n == TRASH_AT) {
            throwPiece(0);
            itemBarrel.jump();
        } else if (n == KEY_AT) {
            itemKey->setActive(true);
            itemBarrel.jump();
        }
    }
    for (auto& p : bones) {
        if (!p.active) {
            continue;
        }
        // Position moves before gravity is added, so the rubbish climbs 14 pixels in its first
        // update, then 13.3, then 12.6. A piece thrown above already moves in the same update.
        p.angle += p.speedAngle;
        p.x += p.speedX;
        p.y += p.speedY;
        p.speedY += PIECE_GRAVITY;
        if (p.y > PIECE_GONE_Y) {
            p.active = false;
        }
    }
    itemBarrel.update();
    itemKey->update();
}

void ElementBarrel::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float drawX = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemKey->draw(canvas, drawX, top, C::DD_KEY_BARREL);
        return;
    }
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    if (handTime > 0) {
        ElementParts::draw(canvas, resources->table_box2_apple, drawX - 19.0f, top + 373.0f + appleY);
        // The arm hangs centred under the hand.
        if (resources->tree_hand1) {
            resources->tree_hand1->draw(canvas, drawX - 1.0f, top + 473.0f + handY, 0, {1.0f, 1.0f}, 0.0f,
                                        {0.5f, 0.0f});
        }
        if (resources->tree_hand2) {
            resources->tree_hand2->draw(canvas, drawX - 4.0f, top + 473.0f + handY, handAnimation.currentFrame,
                                        {1.0f, 1.0f}, 0.0f, {0.5f, 1.0f});
        }
    }
    for (int i = 0; i < PIECES_COUNT; ++i) {
        const core::misc::PhysicsObject& p = bones[static_cast<std::size_t>(i)];
        const auto& sprite = i == 0 ? resources->barrel_trash1 : resources->skeleton_bone;
        if (p.active && sprite) {
            sprite->draw(canvas, drawX + PIECES_X + p.x, top + PIECES_Y + p.y, 0, {1.0f, 1.0f}, p.angle,
                         {0.5f, 0.5f});
        }
    }
    ElementParts::draw(canvas, resources->barrel_shadow, drawX - 74.0f, top + 535.0f);
    // Drawn last, so the barrel hides the arm and the sinking apple.
    itemBarrel.draw(canvas, drawX - 78.0f, top + 404.0f, 0);
}

core::misc::Vector2 ElementBarrel::getPosition(const std::string& id) {
    if (id == "itemKey") {
        core::misc::Vector2 p{static_cast<float>(x), static_cast<float>(y)};
        ElementParts::addDropPoint(p, *itemKey);
        return p;
    }
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_BARREL", HIT_BARREL}});
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
