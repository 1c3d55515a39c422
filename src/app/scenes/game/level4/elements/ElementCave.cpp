/*
 * Turns taps on the locks, the torch and the door into stored state, and slides the door once
 * nothing holds it. The twelve locks sit in one array, lock n at index n - 1, whatever opens them:
 * hitTest handles keys and diamonds directly, while for locks 10 and 12 it only opens a mini game
 * and update later picks up the result. The door's slide is driven by update for as long as the
 * door item has vertical speed. The locks and balls on the door are drawn with its offsets, so
 * they move along with it.
 */
#include "app/scenes/game/level4/elements/ElementCave.h"

#include <algorithm>
#include <vector>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4MiniGames.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "app/scenes/game/level4/minigames/ModelReverse.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level4::elements {

using core::misc::Vector2;
using game::common::ElementParts;
using game::common::ItemInteractive;
using game::common::ItemLock;
using C = Level4Constants;

// Entry i belongs to lock i + 1. The hit id is stored with each place because the ids do not
// follow the lock numbers: lock 2 has id 5, while id 2 is lock 10.
const std::array<ElementCave::LockPlace, ElementCave::KEY_LOCKS> ElementCave::KEY_LOCK_PLACES = {{
    {HIT_LOCK_1, {-168, 390}, {-206, 354}},
    {HIT_LOCK_2, {-124, 401}, {-161, 362}},
    {HIT_LOCK_3, {-80, 391}, {-114, 353}},
    {HIT_LOCK_4, {-151, 506}, {-179, 468}},
    {HIT_LOCK_5, {-98, 506}, {-128, 468}},
    {HIT_LOCK_6, {103, 397}, {72, 358}},
    {HIT_LOCK_7, {156, 401}, {109, 352}},
    {HIT_LOCK_8, {103, 501}, {62, 463}},
    {HIT_LOCK_9, {151, 501}, {117, 461}},
}};

namespace {
// These three tables and diamondPlaced share one index, so their order must stay the same: entry 0
// is the first diamond's item, slot and place.
constexpr int DIAMOND_ITEMS[] = {C::INVENTORY_DIAMOND1, C::INVENTORY_DIAMOND2, C::INVENTORY_DIAMOND3};
constexpr int DIAMOND_SLOTS[] = {C::STATE_DIAMOND1_PLACED, C::STATE_DIAMOND2_PLACED, C::STATE_DIAMOND3_PLACED};
constexpr Vector2 DIAMOND_PLACES[] = {{-25, 224}, {1, 223}, {25, 225}};
// How far the door sinks as it starts to slide: its y follows doorX up to 20, which takes five
// steps of 4.
constexpr int DOOR_SINK = 20;
} // namespace

ElementCave::ElementCave(Level4* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), modelReverse(owner->modelReverse.get()),
      itemDoor(owner->levelResources->cave_door.get()) {
    // The two door circles share an id, and moveDoorCircles addresses them as 0 and 1 in the order
    // they are added here.
    hitAreasList.add(HIT_DOOR, {-2, 381}, 112);
    hitAreasList.add(HIT_DOOR, {3, 468}, 128);
    for (const LockPlace& p : KEY_LOCK_PLACES) {
        hitAreasList.add(p.hitId, p.centre, 28);
    }
    hitAreasList.add(HIT_LOCK_10, {2, 465}, 43);
    hitAreasList.add(HIT_LOCK_11, {-9, 237}, 26);
    hitAreasList.add(HIT_LOCK_11, {27, 237}, 26);
    hitAreasList.add(HIT_LOCK_12, {3, 354}, 41);
    hitAreasList.add(HIT_TORCH, {218, 150}, 43);

    torchTaken = game->getState(C::STATE_TORCH_TAKEN) == 1;
    for (std::size_t i = 0; i < diamondPlaced.size(); ++i) {
        diamondPlaced[i] = game->getState(DIAMOND_SLOTS[i]) == 1;
    }
    // Picture i must belong to lock i + 1, matching KEY_LOCK_PLACES and the slots counted up from
    // STATE_LOCK_1.
    const core::graphics::SimpleSprite* keyLockSprites[KEY_LOCKS] = {
        resources->lock1.get(), resources->lock2.get(), resources->lock3.get(),
        resources->lock4.get(), resources->lock5.get(), resources->lock6.get(),
        resources->lock7.get(), resources->lock8.get(), resources->lock9.get(),
    };
    for (int i = 0; i < KEY_LOCKS; ++i) {
        itemLocks[static_cast<std::size_t>(i)] =
            std::make_unique<ItemLock>(keyLockSprites[i], 2, game->getState(C::STATE_LOCK_1 + i) == 1);
    }
    // Locks 10 and 11 have no slot of their own here: one follows from the solved puzzle, the
    // other from all three diamonds being placed.
    itemLocks[9] = std::make_unique<ItemLock>(resources->lock10.get(), 1, modelReverse->gameCompleted);
    itemLocks[10] = std::make_unique<ItemLock>(
        resources->lock11.get(), 1, std::all_of(diamondPlaced.begin(), diamondPlaced.end(), [](bool p) { return p; }));
    itemLocks[11] = std::make_unique<ItemLock>(resources->lock12.get(), 2, game->getState(C::STATE_ELOCK_12) == 1);
    // Must come after the last lock is created, as it looks at all twelve pointers. A game
    // restored with every lock open thus has its timer stopped from the start.
    checkAllLocksRemoved();
}

ElementCave::~ElementCave() = default;

bool ElementCave::allLocksRemoved() const {
    return std::all_of(itemLocks.begin(), itemLocks.end(), [](const auto& l) { return l->unlocked; });
}

void ElementCave::checkAllLocksRemoved() {
    if (game->gameTimerEnabled && allLocksRemoved()) {
        game->gameTimerEnabled = false;
    }
}

// Places the selected diamond, in any order, since the item itself decides which slot it fills.
// Returns false when the tap misses the lock or no fitting diamond is selected, and hitTest then
// goes on to its remaining checks.
bool ElementCave::tapDiamond(const std::vector<int>& hits) {
    if (!ElementParts::isHit(hits, HIT_LOCK_11)) {
        return false;
    }
    for (std::size_t i = 0; i < diamondPlaced.size(); ++i) {
        // Only a diamond not yet in the lock, and only a closed lock opens: a store that holds a
        // placed diamond in the inventory as well must not open the lock twice.
        if (game->inventory->activeItem != DIAMOND_ITEMS[i] || diamondPlaced[i]) {
            continue;
        }
        diamondPlaced[i] = true;
        game->setState(DIAMOND_SLOTS[i], 1);
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        if (!lock(11).unlocked && std::all_of(diamondPlaced.begin(), diamondPlaced.end(), [](bool p) { return p; })) {
            ElementParts::playSound(*game, &managers::GameSounds::unlock);
            lock(11).unlock();
        }
        // The active item is still the diamond just placed. Removing it before saveState puts the
        // filled slot and the shorter inventory into the same save.
        game->inventory->removeItem(game->inventory->activeItem);
        game->saveState(true);
        return true;
    }
    return false;
}

// The order of the checks matters: the circles of locks 10 and 12 lie wholly inside the door's, so
// a door test placed earlier would swallow their taps. Each lock is skipped once open, which lets
// the same spot reach the door.
bool ElementCave::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    auto hit = [&hits](int id) { return ElementParts::isHit(hits, id); };

    if (!torchTaken && hit(HIT_TORCH)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        torchTaken = true;
        game->inventory->addItem(C::INVENTORY_TORCH);
        game->setState(C::STATE_TORCH_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    for (int i = 0; i < KEY_LOCKS; ++i) {
        ItemLock& keyLock = lock(i + 1);
        if (keyLock.unlocked || !hit(KEY_LOCK_PLACES[static_cast<std::size_t>(i)].hitId)) {
            continue;
        }
        // Item and slot are counted from the first lock, so both groups of constants must be
        // consecutive and in lock order: lock 4 has i = 3 and uses INVENTORY_KEY_EGG + 3 and
        // STATE_LOCK_1 + 3. The tap is consumed whatever useKey does with it.
        ElementParts::useKey(*game, keyLock, C::INVENTORY_KEY_EGG + i, C::STATE_LOCK_1 + i);
        return true;
    }
    if (!lock(10).unlocked && hit(HIT_LOCK_10)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        level->miniGames->openGame(C::MINI_GAME_REVERSE);
        return true;
    }
    if (tapDiamond(hits)) {
        return true;
    }
    if (!lock(12).unlocked && hit(HIT_LOCK_12)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        level->miniGames->openGame(C::MINI_GAME_ELOCK_12);
        return true;
    }
    // With a lock left the door only shakes. Otherwise each tap throws it up again until opened is
    // set, after which the door takes no more taps.
    if (!opened && hit(HIT_DOOR)) {
        if (allLocksRemoved()) {
            ElementParts::playSound(*game, &managers::GameSounds::stoneDrop);
            itemDoor.jump();
        } else {
            ElementParts::playSound(*game, &managers::GameSounds::doorShake);
            itemDoor.shake(ItemInteractive::SHAKE_TIME);
        }
        return true;
    }
    return false;
}

void ElementCave::moveDoorCircles() {
    // The door's two circles come first in the list.
    hitAreasList.replace(HIT_DOOR, {static_cast<float>(doorX - 2), 381}, 112, 0);
    hitAreasList.replace(HIT_DOOR, {static_cast<float>(doorX + 3), 468}, 128, 1);
}

// Picks up mini game results, then moves the door, then advances the items. The slide therefore
// uses the speed left by the last tap or the previous update, before itemDoor.update changes it.
void ElementCave::update() {
    // The puzzle and the keypad wrote their result while the scene stood still.
    if (!lock(10).unlocked && modelReverse->gameCompleted) {
        // The unlocked check above lets unlock run once, although gameCompleted stays true in
        // later updates.
        lock(10).unlock();
    }
    if (!lock(12).unlocked && game->getState(C::STATE_ELOCK_12) == 1) {
        lock(12).unlock();
    }
    checkAllLocksRemoved();
    if (itemDoor.getYSpeed() != 0.0f) {
        // The door may coast past the opening point, from 200 through 204 and 208, and is then
        // held at 210.
        doorX = std::min(doorX + DOOR_STEP, DOOR_MAX_X);
        moveDoorCircles();
        // The equality works because 200 is a multiple of DOOR_STEP, reached on the 50th step. A
        // step of 3 would go from 198 to 201 and the level would never complete. The opened flag
        // keeps setGameCompleted to a single call.
        if (!opened && doorX == DOOR_OPEN_X) {
            opened = true;
            game->setGameCompleted();
        }
    }
    fireAnimation.updateFramesLoop();
    itemDoor.update();
    for (auto& l : itemLocks) {
        l->update();
    }
}

// Draws the bar once if at least one of its locks still shows, so the bar outlasts all but the
// last: with locks 1 and 2 gone, lock 3 alone keeps the first bar in place.
void ElementCave::drawBar(core::graphics::GameCanvas& canvas, float bx, float by, std::initializer_list<int> locks) {
    for (int n : locks) {
        if (getLock(n).allowShowLock()) {
            ElementParts::draw(canvas, resources->cave_stick, bx, by);
            return;
        }
    }
}

void ElementCave::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level4Resources& r = *resources;
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    ElementParts::draw(canvas, r.cave, dx - 274, dy + 155);
    if (!torchTaken && r.cave_torch_fire) {
        r.cave_torch_fire->draw(canvas, dx + 193, dy + 103, fireAnimation.currentFrame);
    }
    if (r.cave_torch) {
        r.cave_torch->draw(canvas, dx + 146, dy + 143, torchTaken ? 1 : 0);
    }
    const float door = static_cast<float>(doorX);
    const float doorOx = itemDoor.xOffset;
    const float doorOy = itemDoor.yOffset;
    itemDoor.draw(canvas, dx + door - 140, dy + static_cast<float>(std::min(DOOR_SINK, doorX)) + 254, 0);
    drawBar(canvas, dx - 152, dy + 354, {1, 2, 3});
    drawBar(canvas, dx - 152, dy + 464, {4, 5});
    drawBar(canvas, dx + 98, dy + 354, {6, 7});
    drawBar(canvas, dx + 99, dy + 464, {8, 9});
    // The key locks are drawn without the door's offsets, so they stay still when it shakes.
    for (int i = 0; i < KEY_LOCKS; ++i) {
        const Vector2& at = KEY_LOCK_PLACES[static_cast<std::size_t>(i)].drawAt;
        itemLocks[static_cast<std::size_t>(i)]->draw(canvas, dx + at.x, dy + at.y);
    }
    itemLocks[9]->draw(canvas, dx - 52 + door + doorOx, dy + 419 + doorOy);
    // The board's balls disappear together with lock 10. Cells are 12 apart and the value is the
    // frame, so the ball in cell (2, 1) is drawn at x -1 and y 452 before the door's offsets are
    // added.
    if (getLock(10).allowShowLock() && r.lock10_ball) {
        for (int i = 0; i < minigames::ModelReverse::FIELD_WIDTH; ++i) {
            for (int j = 0; j < minigames::ModelReverse::FIELD_HEIGHT; ++j) {
                const int v = modelReverse->cell(i, j);
                if (v == minigames::ModelReverse::NO_BALL) {
                    continue;
                }
                r.lock10_ball->draw(canvas, dx + static_cast<float>(12 * i - 25) + door + doorOx,
                                    dy + static_cast<float>(440 + 12 * j) + doorOy, v);
            }
        }
    }
    itemLocks[10]->draw(canvas, dx - 46, dy + 209);
    // Each placed diamond shows in its own place, and all of them go when lock 11 does.
    if (getLock(11).allowShowLock() && r.lock11_diamonds) {
        for (std::size_t i = 0; i < diamondPlaced.size(); ++i) {
            if (diamondPlaced[i]) {
                r.lock11_diamonds->draw(canvas, dx + DIAMOND_PLACES[i].x, dy + DIAMOND_PLACES[i].y,
                                        static_cast<int>(i));
            }
        }
    }
    itemLocks[11]->draw(canvas, dx - 46 + door + doorOx, dy + 305 + doorOy);
}

Vector2 ElementCave::getPosition(const std::string& id) {
    Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    // Only these four names are known. Any other becomes -1, which is no area's id, as the ids
    // start at 0.
    const int hitId = id == "HIT_LOCK_10"   ? HIT_LOCK_10
                      : id == "HIT_LOCK_11" ? HIT_LOCK_11
                      : id == "HIT_LOCK_12" ? HIT_LOCK_12
                      : id == "HIT_TORCH"   ? HIT_TORCH
                                            : -1;
    ElementParts::addMiddle(point, hitAreasList, hitId);
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
