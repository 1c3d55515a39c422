/*
 * Lets a kit throw out five things, one per tap, and lets the last three be collected. One slot
 * index ties together the drop item, its picture, its throw and its taken flag, with the decoys in
 * the lowest slots. hitTest changes the slots and saves, update moves the items and hops, and
 * redraw shows whatever is not taken. The constructor restores the same slots from the stored
 * click count and the taken states.
 */
#include "app/scenes/game/level7/elements/ElementSlimeBarrel.h"

#include <algorithm>
#include <string>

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
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

using game::common::ElementParts;
using C = Level7Constants;

namespace {
// The picture of each thing the kit drops.
constexpr int KIT_ITEMS[ElementSlimeBarrel::ITEMS_COUNT] = {C::DD_INJECTOR, C::DD_THERMOMETER, C::DD_FIX, C::DD_FIX,
                                                            C::DD_FIX};
// Start speeds and resting height of one thing. Heights grow downwards, from 423 at the kit to 630
// at the lowest rest, so a negative ySpeed throws upwards. The entries below must stay in the same
// slot order as KIT_ITEMS.
struct Throw {
    float xSpeed;
    float ySpeed;
    float bottomY;
};
// Two of them land on the barrel's rim.
constexpr Throw KIT_ITEM_VECTORS[ElementSlimeBarrel::ITEMS_COUNT] = {
    {1.0f, -8.0f, 630.0f}, {-5.0f, -7.0f, 434.0f}, {-1.0f, -9.0f, 630.0f}, {-2.0f, -8.0f, 436.0f}, {-3.0f, -7.0f, 630.0f}};
// All five start from this one point, near the centre of the kit's hit area, and differ only in
// their throw.
constexpr float KIT_ITEMS_X = 79.0f;
constexpr float KIT_ITEMS_Y = 423.0f;
} // namespace

ElementSlimeBarrel::ElementSlimeBarrel(Level7* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY),
      game(level->game),
      resources(level->levelResources.get()),
      itemKit(level->levelResources->slime_kit.get()) {
    hitAreasList.add(HIT_KIT, {80.0f, 410.0f}, 40);
    // An item is made for every slot, even one already taken, so the other methods can use items
    // without a null check.
    for (int i = 0; i < ITEMS_COUNT; ++i) {
        const Throw& t = KIT_ITEM_VECTORS[i];
        items[static_cast<std::size_t>(i)] = std::make_unique<game::common::ItemDropDown>(
            resources->dd_items.get(), KIT_ITEMS_X, KIT_ITEMS_Y, t.bottomY, t.xSpeed, t.ySpeed);
    }
    const int stored = game->getState(C::STATE_KIT_CLICKS);
    // The count is used as a loop bound and as an index into items, so it must stay within 0 to 5:
    // a stored 7 is read as 5 and a stored -1 as 0.
    clicksCount = std::clamp(stored, 0, ITEMS_COUNT);
    if (clicksCount != stored) {
        platform::Log::line("Level 7: the first-aid kit's stored count " + std::to_string(stored) +
                            " is out of range, read as " + std::to_string(clicksCount));
    }
    // Slot 2 reads STATE_FIX_1_TAKEN + 0 and slot 4 reads + 2, so the three state ids must be
    // consecutive. The decoys have no stored state and stay untaken.
    for (int i = FAKE_ITEMS_COUNT; i < ITEMS_COUNT; ++i) {
        itemsTaken[static_cast<std::size_t>(i)] = game->getState(C::STATE_FIX_1_TAKEN + i - FAKE_ITEMS_COUNT) == 1;
    }
    // Everything thrown out earlier reappears unless it was taken: with a count of 3 and nothing
    // taken, slots 0, 1 and 2 come back.
    for (int i = 0; i < clicksCount; ++i) {
        if (!itemsTaken[static_cast<std::size_t>(i)]) {
            items[static_cast<std::size_t>(i)]->setActiveFast();
        }
    }
}

ElementSlimeBarrel::~ElementSlimeBarrel() = default;

bool ElementSlimeBarrel::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // The thrown things are tested before the kit, so one lying over the kit gets the tap. If two
    // overlap, the lower slot wins.
    for (int i = 0; i < ITEMS_COUNT; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (itemsTaken[slot] || !items[slot]->hitTest(hitX, hitY, drawX, y)) {
            continue;
        }
        // A decoy is never marked as taken, so it stays on screen and can be tapped again.
        if (i < FAKE_ITEMS_COUNT) {
            ElementParts::playSound(*game, &managers::GameSounds::itemJump);
            fakeItems[slot].jump();
            return true;
        }
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        // The flag stops the slot from being drawn or hit again. Slot 3 gives INVENTORY_FIX_1 + 1
        // and sets the matching state, so the inventory ids must be consecutive too. The save
        // follows both changes.
        itemsTaken[slot] = true;
        items[slot]->setActive(false);
        game->inventory->addItem(C::INVENTORY_FIX_1 + i - FAKE_ITEMS_COUNT);
        game->setState(C::STATE_FIX_1_TAKEN + i - FAKE_ITEMS_COUNT, 1);
        game->saveState(true);
        return true;
    }
    if (!ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, drawX, y), HIT_KIT)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::itemJump);
    itemKit.jump();
    // The kit hops on every tap but throws only while something is left.
    if (clicksCount < ITEMS_COUNT) {
        ElementParts::playSound(*game, &managers::GameSounds::itemDropDown);
        // The count before the increment is the index of the next slot: after two taps it is 2,
        // which throws the first repair piece, and 3 is then stored.
        items[static_cast<std::size_t>(clicksCount)]->setActive(true);
        ++clicksCount;
        game->setState(C::STATE_KIT_CLICKS, clicksCount);
        game->saveState(true);
    }
    return true;
}

void ElementSlimeBarrel::update() {
    for (auto& item : items) {
        item->update();
    }
    for (auto& fake : fakeItems) {
        fake.update();
    }
    itemKit.update();
}

void ElementSlimeBarrel::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float drawX = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    // Drawing order matters here: the kit goes over the barrel, and the outer slime goes over
    // both.
    if (layerId == game::common::ILevel::LAYER_MAIN) {
        ElementParts::draw(canvas, resources->slime_barrel, drawX - 133.0f, top + 411.0f);
        itemKit.draw(canvas, drawX + 44.0f, top + 389.0f, 0);
        ElementParts::draw(canvas, resources->slime_outside, drawX - 191.0f, top + 510.0f);
    } else if (layerId == game::common::ILevel::LAYER_FRONT) {
        for (int i = 0; i < ITEMS_COUNT; ++i) {
            const auto slot = static_cast<std::size_t>(i);
            if (itemsTaken[slot]) {
                continue;
            }
            // A decoy's hop is kept apart from its drop item, so it has to be added to the height
            // here. The repair pieces have no hop.
            const float hop = i < FAKE_ITEMS_COUNT ? fakeItems[slot].yOffset : 0.0f;
            items[slot]->draw(canvas, drawX, top + hop, KIT_ITEMS[i]);
        }
    }
}

core::misc::Vector2 ElementSlimeBarrel::getPosition(const std::string& id) {
    core::misc::Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_KIT") {
        ElementParts::addMiddle(p, hitAreasList, HIT_KIT);
        return p;
    }
    static const char* const FIXES[] = {"itemFix1", "itemFix2", "itemFix3"};
    // The names count from the first repair piece, so itemFix1 is slot 2. An id that matches
    // nothing gives the element's own position.
    for (int k = 0; k < ITEMS_COUNT - FAKE_ITEMS_COUNT; ++k) {
        if (id == FIXES[k]) {
            ElementParts::addDropPoint(p, *items[static_cast<std::size_t>(FAKE_ITEMS_COUNT + k)]);
        }
    }
    return p;
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
