/*
 * Runs the locked fridge that ends the level. hitTest turns a tap into one action: using a key,
 * opening the keypad game, moving a door or taking something out. update moves thrown food and
 * picks up the keypad result, and redraw paints the layers from the same fields. Progress is
 * written to the game's state slots as it changes, and the constructor rebuilds the fridge from
 * those slots, so a new piece of progress needs both sides.
 */
#include "app/scenes/game/level1/elements/ElementFridge.h"

#include <algorithm>
#include <string>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDoor.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/ItemLock.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1MiniGames.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/common/ElementParts.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level1::elements {

using common::ElementParts;

using common::ILevel;
using common::ItemDoor;
using common::ItemInteractive;
using common::ItemLock;
using core::misc::Math;
using core::misc::Vector2;
using C = Level1Constants;

// Locks 1 to 12 in their order: hit id, slot, key, where the lock is drawn.
const std::array<ElementFridge::LockPlace, ElementFridge::LOCKS_COUNT> ElementFridge::LOCKS = {{
    {HIT_LOCK_1, C::STATE_LOCK_1, C::INVENTORY_KEY_MOUSE, -192, 160},
    {HIT_LOCK_2, C::STATE_LOCK_2, C::INVENTORY_KEY_SHELF, -127, 174},
    {HIT_LOCK_3, C::STATE_LOCK_3, C::INVENTORY_KEY_FISH, -94, 163},
    {HIT_LOCK_4, C::STATE_LOCK_4, C::INVENTORY_KEY_BUSH, -178, 315},
    {HIT_LOCK_5, C::STATE_LOCK_5, C::INVENTORY_KEY_CHAIR, -149, 322},
    {HIT_LOCK_6, C::STATE_LOCK_6, C::INVENTORY_KEY_PILLOW, -98, 317},
    {HIT_LOCK_7, C::STATE_LOCK_7, C::INVENTORY_KEY_VASE, 57, 244},
    {HIT_LOCK_8, C::STATE_LOCK_8, C::INVENTORY_KEY_TABLE_BOX, -132, 430},
    {HIT_LOCK_9, C::STATE_LOCK_9, C::INVENTORY_KEY_MIRROR_BOX, -187, 417},
    {HIT_LOCK_10, C::STATE_LOCK_10, C::INVENTORY_KEY_PINBALL, -97, 424},
    {HIT_LOCK_11, C::STATE_LOCK_11, C::INVENTORY_KEY_FRIDGE, 104, 243},
    // The keypad: no key, drawn on door 1 and moving with it.
    {HIT_LOCK_12, C::STATE_ELOCK_12, -1, -13, 111},
}};

// Resting offsets of the food from the fridge's position, in the order it comes out. The x and y
// of the matching fridgeItems entry are a displacement added to these, so both arrays share one
// index.
const std::array<Vector2, ElementFridge::ITEMS_COUNT> ElementFridge::ITEM_PLACES = {{
    {-13, 498}, {-87, 493}, {-73, 451}, {-102, 443}, {56, 448}, {-13, 443},
}};

ElementFridge::ElementFridge(Level1* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()) {
    hitAreasList.add(HIT_DOOR1, {-2, 192}, 112);
    hitAreasList.add(HIT_DOOR1, {-2, 322}, 112);
    hitAreasList.add(HIT_DOOR2, {42, 480}, 69);
    hitAreasList.add(HIT_DOOR2, {-41, 480}, 69);
    // These circles lie to the right of the door's own and count only while door 2 is open.
    hitAreasList.add(HIT_DOOR2_CLOSE, {156, 480}, 69);
    hitAreasList.add(HIT_DOOR2_CLOSE, {239, 480}, 69);
    hitAreasList.add(HIT_LOCK_1, {-151, 196}, 28);
    hitAreasList.add(HIT_LOCK_10, {-61, 460}, 28);
    hitAreasList.add(HIT_LOCK_11, {136, 279}, 28);
    hitAreasList.add(HIT_LOCK_12, {37, 159}, 41);
    hitAreasList.add(HIT_LOCK_2, {-109, 215}, 28);
    hitAreasList.add(HIT_LOCK_3, {-61, 198}, 28);
    hitAreasList.add(HIT_LOCK_4, {-156, 346}, 28);
    hitAreasList.add(HIT_LOCK_5, {-110, 362}, 28);
    hitAreasList.add(HIT_LOCK_6, {-66, 344}, 28);
    hitAreasList.add(HIT_LOCK_7, {87, 282}, 28);
    hitAreasList.add(HIT_LOCK_8, {-111, 469}, 28);
    hitAreasList.add(HIT_LOCK_9, {-154, 451}, 28);

    // Door 1 always starts shut: opening it is the end of the level.
    itemDoor1 = std::make_unique<ItemDoor>(resources->fridge_door1.get(), false, false, 0.0f);
    itemDoor2 = std::make_unique<ItemDoor>(resources->fridge_door2.get(), false,
                                           game->getState(C::STATE_FRIDGE_DOOR2_OPENED) == 1, 0.0f);

    const int storedItems = game->getState(C::STATE_FRIDGE_ITEMS_REMOVED);
    // The count is used as an index into fridgeItems, so it is forced into range: a stored 9
    // becomes 6 and a stored -1 becomes 0.
    itemsRemoved = std::clamp(storedItems, 0, ITEMS_COUNT);
    if (itemsRemoved != storedItems) {
        platform::Log::line("Fridge: stored food count " + std::to_string(storedItems) + " is outside 0.." +
                            std::to_string(ITEMS_COUNT) + ", read as " + std::to_string(itemsRemoved));
    }
    // Food taken earlier is inactive, so it still goes through the resting draw pass; moving it
    // down by ITEM_OUT_Y keeps it from showing up on the shelf again. A count of 2 moves entries 0
    // and 1.
    for (int i = 0; i < itemsRemoved; ++i) {
        fridgeItems[static_cast<std::size_t>(i)].y = ITEM_OUT_Y;
    }
    keyTaken = game->getState(C::STATE_FRIDGE_KEY_TAKEN) == 1;

    // Must follow the order of LOCKS, as the loop below pairs sprite and state slot by index.
    const core::graphics::SimpleSprite* lockSprites[LOCKS_COUNT] = {
        resources->lock1.get(), resources->lock2.get(),  resources->lock3.get(),  resources->lock4.get(),
        resources->lock5.get(), resources->lock6.get(),  resources->lock7.get(),  resources->lock8.get(),
        resources->lock9.get(), resources->lock10.get(), resources->lock11.get(), resources->lock12.get(),
    };
    for (std::size_t i = 0; i < LOCKS.size(); ++i) {
        itemLocks[i] = std::make_unique<ItemLock>(lockSprites[i], 2, game->getState(LOCKS[i].stateId) == 1);
    }
    // Needs every lock to exist already. A game loaded with all locks gone stops its timer here,
    // before the first update.
    checkAllLocksRemoved();
}

ElementFridge::~ElementFridge() = default;

// Takes a pointer to member, so callers can name a sound without touching game->gameSounds, which
// may be null.
void ElementFridge::playSound(const std::string managers::GameSounds::*sound) {
    ElementParts::playSound(*game, sound);
}

bool ElementFridge::allLocksRemoved() const {
    return std::all_of(itemLocks.begin(), itemLocks.end(), [](const auto& lock) { return lock->unlocked; });
}

// Runs on each update; the timer flag is tested first, so the locks are no longer scanned once the
// timer is off.
void ElementFridge::checkAllLocksRemoved() {
    if (game->gameTimerEnabled && allLocksRemoved()) {
        game->gameTimerEnabled = false;
    }
}

// The first match wins, so the order matters. Locks go before doors because their circles overlap:
// the keypad's circle, radius 41 and about 51 from the centre of a door 1 circle of radius 112,
// lies wholly inside it and could not be reached if the door were asked first.
bool ElementFridge::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    auto hit = [&hits](int id) { return ElementParts::isHit(hits, id); };

    // Stops one short of the end, covering locks 1 to 11. The keypad has -1 for a key and must not
    // reach useKey.
    for (std::size_t i = 0; i + 1 < LOCKS.size(); ++i) {
        ItemLock& lock = *itemLocks[i];
        if (lock.unlocked || !hit(LOCKS[i].hitId)) {
            continue;
        }
        ElementParts::useKey(*game, lock, LOCKS[i].keyId, LOCKS[i].stateId);
        // The tap is used up whatever useKey did, so it does not go on to rattle the door behind
        // the lock.
        return true;
    }

    ItemLock& lock12 = *itemLocks[LOCKS_COUNT - 1];
    if (!lock12.unlocked && hit(HIT_LOCK_12)) {
        playSound(&managers::GameSounds::click);
        // Nothing is unlocked here; update() does that when the keypad's state slot becomes 1.
        level->miniGames->openGame(C::MINI_GAME_ELOCK_12);
        return true;
    }

    // Asked before HIT_DOOR2 because the areas overlap: at height 480 the door's circle reaches x
    // 111 and the closing circle starts at 87, so a tap between them closes the open door.
    if (itemDoor2->opened && hit(HIT_DOOR2_CLOSE)) {
        playSound(&managers::GameSounds::doorOpen);
        itemDoor2->close();
        game->setState(C::STATE_FRIDGE_DOOR2_OPENED, 0);
        game->saveState(true);
        return true;
    }

    if (hit(HIT_DOOR2)) {
        tapDoor2();
        return true;
    }

    // The open door 1 lets taps through to whatever stands behind it.
    if (!itemDoor1->opened && hit(HIT_DOOR1)) {
        if (allLocksRemoved()) {
            playSound(&managers::GameSounds::doorOpen);
            itemDoor1->open();
            // Reached once per opening, since the branch requires door 1 to be shut.
            game->setGameCompleted();
        } else {
            playSound(&managers::GameSounds::doorShake);
            itemDoor1->shake(ItemInteractive::SHAKE_TIME);
        }
        return true;
    }
    return false;
}

// An open door 2 gives out one thing per tap: six pieces of food, then the key. After that, taps
// are still consumed by hitTest but change nothing. A shut door opens or rattles.
void ElementFridge::tapDoor2() {
    if (itemDoor2->opened) {
        if (itemsRemoved < ITEMS_COUNT) {
            if (game->gameSounds != nullptr) {
                game->gameSounds->playSound(game->gameSounds->jump, false);
            }
            // itemsRemoved is both the count and the index of the next piece: at 0 the first tap
            // throws entry 0, and at 5 the last one throws entry 5.
            core::misc::PhysicsObject& item = fridgeItems[static_cast<std::size_t>(itemsRemoved)];
            item.active = true;
            // Centred on zero: a random value of 0 gives 5, 0.5 gives 0 and 1 gives -5.
            item.speedX = 5.0f - 10.0f * Math::random();
            // Negative is upwards. With update() adding 1 per step, the piece rises 55 in ten
            // steps, is level again after 21 and passes ITEM_OUT_Y on the 50th, at 725.
            item.speedY = -10.0f;
            ++itemsRemoved;
            // Saved while the piece is still in the air, so a reload treats it as already gone.
            game->setState(C::STATE_FRIDGE_ITEMS_REMOVED, itemsRemoved);
            game->saveState(true);
        } else if (!keyTaken) {
            playSound(&managers::GameSounds::keyPick);
            keyTaken = true;
            game->inventory->addItem(C::INVENTORY_KEY_FRIDGE);
            game->setState(C::STATE_FRIDGE_KEY_TAKEN, 1);
            game->saveState(true);
        }
        return;
    }
    // getLock counts from 1, unlike the itemLocks array. These are the three locks drawn on the
    // lower bar.
    const bool lowerBarFree = getLock(8).unlocked && getLock(9).unlocked && getLock(10).unlocked;
    if (lowerBarFree) {
        playSound(&managers::GameSounds::doorOpen);
        itemDoor2->open();
        game->setState(C::STATE_FRIDGE_DOOR2_OPENED, 1);
        game->saveState(true);
    } else {
        playSound(&managers::GameSounds::doorShake);
        itemDoor2->shake(ItemInteractive::SHAKE_TIME);
    }
}

void ElementFridge::update() {
    ItemLock& lock12 = *itemLocks[LOCKS_COUNT - 1];
    // Written by the keypad or the help's skip; seen once the keypad has closed.
    if (!lock12.unlocked && game->getState(C::STATE_ELOCK_12) == 1) {
        lock12.unlock();
    }
    for (core::misc::PhysicsObject& item : fridgeItems) {
        if (!item.active) {
            continue;
        }
        // Position moves before the speed changes, so the first step uses the full launch speed.
        item.x += item.speedX;
        item.y += item.speedY;
        item.speedY += 1.0f;
        if (item.y > ITEM_OUT_Y) {
            // y is left beyond the limit on purpose: the piece returns to the resting pass, and
            // resetting y would put it back on the shelf.
            item.active = false;
        }
    }
    // Comes after the keypad check, so a keypad solved as the last lock stops the timer in the
    // same update.
    checkAllLocksRemoved();
    itemDoor1->update();
    itemDoor2->update();
    for (auto& lock : itemLocks) {
        lock->update();
    }
}

// Asks whether the lock is still to be drawn, not whether it is unlocked, so a bar can stay while
// its last lock disappears.
bool ElementFridge::lockShown(int n) const {
    return getLock(n).allowShowLock();
}

// Draws only the pieces whose active flag equals flying. redraw calls it with true on the front
// layer and false on the main one, so a piece appears in one of the two and thrown food passes
// over the scene.
void ElementFridge::drawItems(core::graphics::GameCanvas& canvas, int drawX, bool flying) {
    const core::graphics::SimpleSprite* sprites[ITEMS_COUNT] = {
        resources->fridge_item1.get(), resources->fridge_item2.get(), resources->fridge_item3.get(),
        resources->fridge_item4.get(), resources->fridge_item5.get(), resources->fridge_item6.get(),
    };
    // The first food to come out lies in front: drawn last.
    for (int i = ITEMS_COUNT - 1; i >= 0; --i) {
        const auto index = static_cast<std::size_t>(i);
        const core::misc::PhysicsObject& item = fridgeItems[index];
        if (item.active != flying || sprites[index] == nullptr) {
            continue;
        }
        sprites[index]->draw(canvas, static_cast<float>(drawX) + ITEM_PLACES[index].x + item.x,
                             static_cast<float>(y) + ITEM_PLACES[index].y + item.y, 0);
    }
}

void ElementFridge::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const int drawX = game->getDrawX(x);
    const float dx = static_cast<float>(drawX);
    const float dy = static_cast<float>(y);
    if (layerId == ILevel::LAYER_FRONT) {
        drawItems(canvas, drawX, true);
        return;
    }
    if (layerId != ILevel::LAYER_MAIN) {
        return;
    }
    auto draw = [&](const std::unique_ptr<core::graphics::SimpleSprite>& sprite, float ox, float oy) {
        ElementParts::draw(canvas, sprite, dx + ox, dy + oy);
    };
    draw(resources->fridge_base, -137, 65);
    // Painted before the food and the doors, which therefore cover it.
    if (!keyTaken) {
        draw(resources->fridge_key, -38, 498);
    }
    drawItems(canvas, drawX, false);
    itemDoor1->draw(canvas, dx + 118, dy + 77, 0, 1, -20);
    itemDoor2->draw(canvas, dx + 110, dy + 416, 0, 1, -10);

    // A bar stays as long as one of its locks is shown. Lock 12 belongs to no bar, as it sits on
    // door 1.
    const bool upperBar = lockShown(1) || lockShown(2) || lockShown(3);
    const bool middleBar = lockShown(4) || lockShown(5) || lockShown(6);
    const bool rightBar = lockShown(7) || lockShown(11);
    const bool lowerBar = lockShown(8) || lockShown(9) || lockShown(10);
    if (upperBar) {
        draw(resources->fridge_stick, -139, 163);
    }
    if (middleBar) {
        draw(resources->fridge_stick, -139, 311);
    }
    if (rightBar) {
        draw(resources->fridge_stick, 78, 246);
    }
    // A chain hangs between two bars and needs both: once locks 7 and 11 have gone, both chains
    // vanish even if the left bars remain.
    if (upperBar && rightBar) {
        draw(resources->fridge_chain1, -113, 158);
    }
    if (middleBar && rightBar) {
        draw(resources->fridge_chain2, -115, 239);
    }
    if (lowerBar) {
        draw(resources->fridge_stick, -139, 420);
    }

    // The door's offsets are added so that the keypad shakes with it; once door 1 is open the
    // keypad is not drawn.
    if (!itemDoor1->opened) {
        itemLocks[LOCKS_COUNT - 1]->draw(canvas, dx + LOCKS[LOCKS_COUNT - 1].drawX + itemDoor1->xOffset,
                                         dy + LOCKS[LOCKS_COUNT - 1].drawY + itemDoor1->yOffset);
    }
    // Drawn last so the locks lie on top of the bars and chains.
    for (std::size_t i = 0; i + 1 < LOCKS.size(); ++i) {
        itemLocks[i]->draw(canvas, dx + LOCKS[i].drawX, dy + LOCKS[i].drawY);
    }
}

// Turns a known area name into its hit id and has addMiddle shift the fridge's position by that
// area. Any other name passes -1. The point starts from the raw x, not the getDrawX value used for
// drawing.
Vector2 ElementFridge::getPosition(const std::string& id) {
    int hitId = -1;
    if (id == "HIT_LOCK_12") {
        hitId = HIT_LOCK_12;
    } else if (id == "HIT_LOCK_8") {
        hitId = HIT_LOCK_8;
    } else if (id == "HIT_LOCK_9") {
        hitId = HIT_LOCK_9;
    } else if (id == "HIT_LOCK_10") {
        hitId = HIT_LOCK_10;
    } else if (id == "HIT_DOOR2") {
        hitId = HIT_DOOR2;
    }
    Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    ElementParts::addMiddle(point, hitAreasList, hitId);
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level1::elements
