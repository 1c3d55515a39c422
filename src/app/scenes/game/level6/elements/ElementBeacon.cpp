/*
 * Taps in hitTest start things here, update carries them on frame by frame, and redraw shows the
 * result. A tap on the crank just sets lampTime; update spends those frames lifting the lamp and
 * swinging the handle, and counts the turn when they run out. The third counted turn hides the
 * lamp on top and wakes the dropped one, which a later tap moves to the inventory. The turn count
 * and the two taken flags live in the game state, and the constructor rebuilds the rest from them.
 */
#include "app/scenes/game/level6/elements/ElementBeacon.h"

#include <algorithm>
#include <string>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "app/scenes/game/level6/elements/ElementSand.h"
#include "core/graphics/SimpleSprite.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level6::elements {

using game::common::ElementParts;
using C = Level6Constants;

ElementBeacon::ElementBeacon(Level6* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      itemLamp(level->levelResources->dd_items.get(), -9.0f, 193.0f, 560.0f, -2.0f),
      itemLampStatic(level->levelResources->beacon_lamp.get()) {
    hitAreasList.add(HIT_SHOVEL, {153.0f, 432.0f}, 35);
    hitAreasList.add(HIT_SHOVEL, {139.0f, 497.0f}, 40);
    hitAreasList.add(HIT_STICK, {99.0f, 395.0f}, 25);
    hitAreasList.add(HIT_LAMP, {-9.0f, 172.0f}, 35);
    // The stored value is not corrected here: a stored 7 is played as 3, and a stored -1 as 0
    // until the next finished turn writes 1.
    const int stored = game->getState(C::STATE_LAMP_ROTATE_COUNT);
    // More turns than drop the lamp would lift it out of the picture; fewer than none mean nothing.
    lampRotateCount = std::clamp(stored, 0, TURNS_TO_DROP);
    if (lampRotateCount != stored) {
        platform::Log::line("Level 6: the beacon's turns " + std::to_string(stored) + " are out of range, read as " +
                            std::to_string(lampRotateCount));
    }
    lampSearched = lampRotateCount >= TURNS_TO_DROP;
    lampTaken = game->getState(C::STATE_LAMP_TAKEN) == 1;
    shovelTaken = game->getState(C::STATE_SHOVEL_TAKEN) == 1;
    // A whole turn lifts the lamp 20 frames by 0.15, so by 3: a beacon loaded after two turns
    // shows its lamp 6 higher, where update had left it. Change this along with TURN_TIME or
    // LAMP_STEP.
    lampOffset = 3.0f * static_cast<float>(lampRotateCount);
    if (lampSearched && !lampTaken) {
        itemLamp.setActiveFast();
    }
}

void ElementBeacon::takeItem(int itemId, int stateId) {
    ElementParts::playSound(*game, &managers::GameSounds::itemPick);
    game->inventory->addItem(itemId);
    game->setState(stateId, 1);
    game->saveState(true);
}

// The dropped lamp, drawn in the front layer, is tried before the beacon's own areas. Returning
// false leaves the tap unused, as happens for the crank in mid-turn.
bool ElementBeacon::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    if (itemLamp.hitTest(hitX, hitY, drawX, y)) {
        lampTaken = true;
        itemLamp.setActive(false);
        takeItem(C::INVENTORY_LAMP, C::STATE_LAMP_TAKEN);
        return true;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    if (!lampSearched && ElementParts::isHit(hits, HIT_LAMP)) {
        ElementParts::playSound(*game, &managers::GameSounds::doorShake);
        itemLampStatic.shake(game::common::ItemInteractive::SHAKE_TIME);
        return true;
    }
    // A running turn cannot be restarted, so quick taps count once. The direction is set again
    // because the last turn ended with the handle going back; without that it would swing on past
    // -45.
    if (lampTime == 0 && ElementParts::isHit(hits, HIT_STICK)) {
        ElementParts::playSound(*game, &managers::GameSounds::rotate);
        lampTime = TURN_TIME;
        stickDir = 1;
        game->saveState(true);
        return true;
    }
    if (!shovelTaken && ElementParts::isHit(hits, HIT_SHOVEL)) {
        shovelTaken = true;
        takeItem(C::INVENTORY_SHOVEL, C::STATE_SHOVEL_TAKEN);
        return true;
    }
    return false;
}

void ElementBeacon::update() {
    if (lampTime > 0) {
        lampOffset += LAMP_STEP;
        lampTime -= 1;
        // From -45 in steps of 9 the handle reaches 45 on the tenth frame, turns round and is back
        // at -45 on the twentieth, just as lampTime runs out. TURN_TIME, STICK_STEP and the two
        // angles have to be changed together.
        stickAngle += STICK_STEP * static_cast<float>(stickDir);
        if (stickAngle >= STICK_END_ANGLE) {
            stickDir = -1;
        }
        // A turn counts on its last frame, so one broken off halfway is not stored. Once the lamp
        // is down the crank still swings, but the count stays at 3.
        if (lampTime == 0 && lampRotateCount < TURNS_TO_DROP) {
            lampRotateCount += 1;
            if (lampRotateCount == TURNS_TO_DROP) {
                lampSearched = true;
                ElementParts::playSound(*game, &managers::GameSounds::itemDropDown);
                itemLamp.setActive(true);
            }
            game->setState(C::STATE_LAMP_ROTATE_COUNT, lampRotateCount);
            game->saveState(true);
        }
    }
    itemLamp.update();
    itemLampStatic.update();
}

void ElementBeacon::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemLamp.draw(canvas, b, top, C::DD_LAMP);
        return;
    }
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level6Resources& r = *resources;
    ElementParts::draw(canvas, r.beacon_grass1, b - 190.0f, top + 421.0f);
    ElementParts::draw(canvas, r.beacon_grass2, b + 61.0f, top + 428.0f);
    ElementSand::drawPair(canvas, r, b - 277.0f);
    ElementParts::draw(canvas, r.beacon_base, b - 115.0f, top);
    // The lamp stands in the lantern room, over the tower, so that it is seen rising; the crank
    // sticks out of the tower's side in front of the shovel leaning there, seen all through its swing.
    if (!lampSearched) {
        itemLampStatic.draw(canvas, b - 30.0f, top + 143.0f - lampOffset, 0);
    }
    if (!shovelTaken) {
        ElementParts::draw(canvas, r.beacon_shovel, b + 94.0f, top + 399.0f);
    }
    if (r.beacon_stick) {
        r.beacon_stick->draw(canvas, b + 78.0f, top + 396.0f, 0, {1.0f, 1.0f}, stickAngle, {0.0f, 0.5f});
    }
    ElementParts::draw(canvas, r.bg_item1, b - 200.0f, top + 555.0f);
    ElementParts::draw(canvas, r.bg_item3, b - 83.0f, top + 534.0f);
    ElementParts::draw(canvas, r.bg_item4, b + 147.0f, top + 546.0f);
    ElementParts::draw(canvas, r.bg_item5, b + 16.0f, top + 562.0f);
}

// Starts from the element's own x and y, without getDrawX; an unknown id gets that bare point.
core::misc::Vector2 ElementBeacon::getPosition(const std::string& id) {
    core::misc::Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_SHOVEL") {
        ElementParts::addMiddle(p, hitAreasList, HIT_SHOVEL);
    } else if (id == "HIT_STICK") {
        ElementParts::addMiddle(p, hitAreasList, HIT_STICK);
    } else if (id == "itemLamp") {
        p.x += static_cast<float>(itemLamp.getX());
        p.y += static_cast<float>(itemLamp.getY() - 20);
    }
    return p;
}

} // namespace com::velk::quillmoor::scenes::game::level6::elements
