/*
 * Runs a burning ring that lights the stick. A tap with the stick selected starts a countdown in
 * hitTest; update slides the stick in and, at a set frame, swaps it for the burning one in the
 * inventory, while redraw shows the stick for as long as the countdown runs. A tap with anything
 * else, or with nothing, just makes the ring hop.
 */
#include "app/scenes/game/level2/elements/ElementRing.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

namespace gc = ::com::velk::quillmoor::scenes::game::common;
using gc::ElementParts;
using core::misc::Vector2;
using C = Level2Constants;

// Offsets from the element's position, listed roughly from the top of the ring to the bottom.
// redraw reads one entry for each of the FIRES flames.
const std::array<Vector2, ElementRing::FIRES> ElementRing::FIRE_POSITION = {{
    {19, 104}, {-15, 112}, {36, 118},  {45, 135},  {-25, 121}, {-38, 137}, {-41, 156}, {48, 158}, {48, 178},
    {-43, 178}, {48, 197}, {-41, 201}, {44, 216}, {-30, 224}, {36, 233},  {-15, 238}, {21, 244}, {3, 245},
}};

ElementRing::ElementRing(Level2* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {
    hitAreasList.add(HIT_RING, {0, 141}, 57);
    hitAreasList.add(HIT_RING, {0, 191}, 57);
    itemRing = std::make_unique<gc::ItemInteractive>(resources->ring.get());
}

ElementRing::~ElementRing() = default;

bool ElementRing::hitTest(int hitX, int hitY) {
    if (!ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y), HIT_RING)) {
        return false;
    }
    // The inventory is left alone here: the stick is swapped only when it catches fire, so a game
    // left before that still has the plain stick.
    if (game->inventory->activeItem == C::INVENTORY_STICK) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        animationTime = STICK_TIME;
        stickOffset = 20.0f;
    } else {
        ElementParts::playSound(*game, &managers::GameSounds::itemJump);
        itemRing->jump();
    }
    return true;
}

void ElementRing::update() {
    if (animationTime > 0) {
        animationTime -= 1;
        // From 20 the offset falls to 15, 10, 5 and 0, so the stick comes in from the lower right
        // and is in place after four frames.
        if (stickOffset > 0.0f) {
            stickOffset -= 5.0f;
        }
        // A second tap within the first ten frames restarts the visit, so the stick catches fire once.
        if (animationTime == STICK_LIT_TIME) {
            ElementParts::playSound(*game, &managers::GameSounds::fireMatches);
            game->inventory->replaceItem(C::INVENTORY_STICK, C::INVENTORY_STICK_FIRE);
            game->saveState(true);
            itemRing->shake(gc::ItemInteractive::SHAKE_TIME);
        }
    }
    fireAnimation.updateFramesLoop();
    itemRing->update();
}

void ElementRing::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != gc::ILevel::LAYER_MAIN) {
        return;
    }
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    ElementParts::draw(canvas, resources->ring_rope, dx - 4, dy - 6);
    itemRing->draw(canvas, dx - 63, dy + 76, 0);
    const core::graphics::SimpleSprite* fire = resources->ring_fire.get();
    const int flame = fireAnimation.currentFrame;
    if (fire != nullptr) {
        for (int j = 0; j < FIRES; ++j) {
            const Vector2 at = FIRE_POSITION[static_cast<std::size_t>(j)];
            // Adding j shifts the frame from flame to flame: with flame at 1, the first three show
            // frames 1, 2 and 0, so they do not flicker in step. The ring's own offsets keep the
            // flames on it while it hops or shakes.
            fire->draw(canvas, dx + at.x + itemRing->xOffset, dy + at.y + itemRing->yOffset, (flame + j) % 3,
                       {0.8f, 0.8f}, 0.0f, {0.5f, 0.75f});
        }
    }
    if (animationTime > 0) {
        ElementParts::draw(canvas, resources->ring_stick, dx + 7 + stickOffset, dy + 204 + stickOffset);
        // The comparison is strict, so the stick's flame appears one frame after the swap. It uses
        // the same stickOffset as the stick and so stays at its tip.
        if (animationTime < STICK_LIT_TIME && fire != nullptr) {
            fire->draw(canvas, dx + 10 + stickOffset, dy + 211 + stickOffset, flame % 3, {1.0f, 1.0f}, 0.0f,
                       {0.5f, 0.75f});
        }
    }
}

// Both circles share one id, so a single name stands for the whole ring.
Vector2 ElementRing::getPosition(const std::string& id) {
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_RING", HIT_RING}});
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
