/*
 * Runs the bush puzzle, in which taps on the pot dig out earth until a key drops. The constructor
 * rebuilds the state from two saved values, the digging count and the key flag; hitTest changes
 * both and saves after each change. update moves the sway, the flying clods and the two items on
 * by one step, and redraw paints from the same fields without changing them.
 */
#include "app/scenes/game/level1/elements/ElementBush.h"

#include <algorithm>
#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/common/ElementParts.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level1::elements {

using common::ElementParts;

using common::ILevel;
using common::ItemDropDown;
using common::ItemInteractive;
using core::misc::Common;
using core::misc::Math;
using core::misc::Vector2;
using C = Level1Constants;

ElementBush::ElementBush(Level1* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()) {
    // Two areas share each id, so a tap in either counts as the same part. The points are local to
    // the element.
    hitAreasList.add(HIT_BUSH, {5, 315}, 76);
    hitAreasList.add(HIT_BUSH, {5, 255}, 76);
    hitAreasList.add(HIT_POT, {4, 528}, 51);
    hitAreasList.add(HIT_POT, {4, 496}, 51);

    itemDirt = std::make_unique<ItemInteractive>(resources->bush_pot_dirt.get());
    itemKey = std::make_unique<ItemDropDown>(resources->dd_items.get(), 2.0f, 491.0f, 630.0f, 2.0f, -3.0f);

    // A stored count outside 0 .. 10 is a broken save: keep what it can mean.
    dirtCount = std::clamp(game->getState(C::STATE_BUSH_DIRT_COUNT), 0, DIRT_TOTAL);
    // Not saved on its own: a full count means that the key has been dug out.
    keySearched = dirtCount == DIRT_TOTAL;
    keyTaken = game->getState(C::STATE_BUSH_KEY_TAKEN) == 1;
    // A key dug out earlier but not picked up is put back at once, without the drop sound.
    if (keySearched && !keyTaken) {
        itemKey->setActiveFast();
    }
}

ElementBush::~ElementBush() = default;

void ElementBush::playSound(const std::string managers::GameSounds::*sound) {
    game::common::ElementParts::playSound(*game, sound);
}

// The key is tested first, so it can be taken even where it lies over another part. The crown
// comes before the pot, so a tap inside both only sways the bush and digs nothing. False means the
// tap was not used.
bool ElementBush::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);

    if (itemKey->hitTest(hitX, hitY, drawX, y)) {
        playSound(&managers::GameSounds::keyPick);
        keyTaken = true;
        itemKey->setActive(false);
        game->inventory->addItem(C::INVENTORY_KEY_BUSH);
        game->setState(C::STATE_BUSH_KEY_TAKEN, 1);
        game->saveState(true);
        return true;
    }

    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    auto hit = [&hits](int id) { return game::common::ElementParts::isHit(hits, id); };

    if (hit(HIT_BUSH)) {
        playSound(&managers::GameSounds::bushShake);
        bushShakeTime = 10;
        return true;
    }

    // Once the key is out the pot stops reacting, which also keeps dirtCount from passing
    // DIRT_TOTAL.
    if (!keySearched && hit(HIT_POT)) {
        playSound(&managers::GameSounds::bushShake);
        bushShakeTime = 10;
        itemDirt->shake(ItemInteractive::SHAKE_TIME);
        ++dirtCount;
        if (dirtCount == DIRT_TOTAL) {
            keySearched = true;
            playSound(&managers::GameSounds::keyDropDown);
            itemKey->setActive(true);
        } else {
            // Taps 1 to 9 use slots 0 to 8, one each, so a new clod never takes over one still in
            // flight. The tenth tap goes to the other branch and drops the key instead of a clod.
            core::misc::PhysicsObject& clod = dirtObjects[static_cast<std::size_t>(dirtCount - 1)];
            const float r1 = Math::random();
            const float r2 = Math::random();
            clod.active = true;
            clod.x = 0.0f;
            clod.y = 468.0f;
            clod.angle = 0.0f;
            // A draw of 0 gives a speed of 3, 0.5 gives 0 and 1 gives -3, so clods scatter to both
            // sides.
            clod.speedX = 3.0f - 6.0f * r1;
            clod.speedY = -8.0f;
            clod.speedAngle = 2.0f - 4.0f * r2;
        }
        game->setState(C::STATE_BUSH_DIRT_COUNT, dirtCount);
        game->saveState(true);
        return true;
    }
    return false;
}

void ElementBush::update() {
    if (bushShakeTime > 0) {
        --bushShakeTime;
    }
    const float target = bushShakeTime > 0 ? 10.0f : 0.0f;
    // Closes 30 percent of the gap at each step: from rest the size goes 3, 5.1, 6.57. The time is
    // lowered before the target is read, so a tap's 10 gives nine steps towards 10, after which
    // the sway dies away smoothly.
    bushShakeSize += (target - bushShakeSize) * 0.3f;
    bushShakeAngle += 0.7f;

    for (core::misc::PhysicsObject& clod : dirtObjects) {
        if (!clod.active) {
            continue;
        }
        clod.angle += clod.speedAngle;
        clod.x += clod.speedX;
        clod.y += clod.speedY;
        // Gravity, added after the move: from 468 with speed -8 a clod rises by 8, 7 and so on
        // down to 1, peaks at 432 and then falls.
        clod.speedY += 1.0f;
        if (clod.y > DIRT_OUT_Y) {
            clod.active = false;
        }
    }
    itemKey->update();
    itemDirt->update();
}

void ElementBush::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const auto dx = static_cast<float>(game->getDrawX(x));
    const auto dy = static_cast<float>(y);
    if (layerId == ILevel::LAYER_FRONT) {
        itemKey->draw(canvas, dx, dy, C::DD_KEY_BUSH);
        return;
    }
    if (layerId != ILevel::LAYER_MAIN) {
        return;
    }
    // The draw calls take the sway in degrees, while sin and cos below need radians.
    const float r = bushShakeSize * std::cos(bushShakeAngle);
    const float rad = r * Common::ANGLE_TO_PI;
    if (resources->bush_stick) {
        resources->bush_stick->draw(canvas, dx + 2.0f, dy + 478.0f, 0, {1.0f, 1.0f}, r, {0.5f, 0.9f});
    }
    // The crown rides on the tip of the stick and swings twice as far.
    if (resources->bush_leafs) {
        // With no sway this is dy + 383, which is 95 above the stick's pivot.
        resources->bush_leafs->draw(canvas, dx + 2.0f + 95.0f * std::sin(rad), dy + 478.0f - 95.0f * std::cos(rad), 0,
                                    {1.0f, 1.0f}, 2.0f * r, {0.45f, 0.9f});
    }
    // Painted before the pot, which therefore covers its lower part as it sinks from dy + 456 to
    // dy + 466 over ten taps.
    itemDirt->draw(canvas, dx - 39.0f, dy + 456.0f + static_cast<float>(dirtCount), 0);
    game::common::ElementParts::draw(canvas, resources->bush_pot, dx - 75.0f, dy + 444.0f);
    if (resources->bush_dirt) {
        for (const core::misc::PhysicsObject& clod : dirtObjects) {
            if (clod.active) {
                resources->bush_dirt->draw(canvas, dx + clod.x, dy + clod.y, 0, {1.0f, 1.0f}, clod.angle,
                                           {0.5f, 0.5f});
            }
        }
    }
}

// Works from x itself, not from getDrawX, so the result is not a drawing position. An unknown id
// gives the element's origin.
Vector2 ElementBush::getPosition(const std::string& id) {
    Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_POT") {
        game::common::ElementParts::addMiddle(point, hitAreasList, HIT_POT);
    } else if (id == "itemKey") {
        point.x += static_cast<float>(itemKey->getX());
        point.y += static_cast<float>(itemKey->getY()) - 20.0f;
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level1::elements
