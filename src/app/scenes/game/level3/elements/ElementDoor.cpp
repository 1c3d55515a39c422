/*
 * Runs a door held shut by twelve locks in four groups of three. Opening a lock, by its key in
 * hitTest or by the saved code-lock state in update, checks its group; when the whole group is
 * open, a countdown turns its gear and slides gear and blocker away. Once all locks are open, a
 * tap on the door starts a second countdown that raises it and completes the game. LOCKS,
 * itemLocks and the lock pictures share one index, and update alone advances the animations that
 * redraw shows.
 */
#include "app/scenes/game/level3/elements/ElementDoor.h"

#include <algorithm>
#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/ItemLock.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3MiniGames.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

using common::ElementParts;
using common::ItemInteractive;
using common::ItemLock;
using core::misc::Vector2;
using C = Level3Constants;

// Locks 1 to 12 in their order: hit id, group, key, slot, where the lock is drawn.
const std::array<ElementDoor::LockPlace, ElementDoor::LOCKS_COUNT> ElementDoor::LOCKS = {{
    {HIT_LOCK_1, 0, C::INVENTORY_KEY_STONE, C::STATE_LOCK_1, -238, 312},
    {HIT_LOCK_2, 0, C::INVENTORY_KEY_TORCH, C::STATE_LOCK_2, -191, 321},
    {HIT_LOCK_3, 0, C::INVENTORY_KEY_BOX1, C::STATE_LOCK_3, -152, 311},
    {HIT_LOCK_4, 1, C::INVENTORY_KEY_MAZE, C::STATE_LOCK_4, -246, 484},
    {HIT_LOCK_5, 1, C::INVENTORY_KEY_ABACUS, C::STATE_LOCK_5, -191, 496},
    {HIT_LOCK_6, 1, C::INVENTORY_KEY_MUMMY, C::STATE_LOCK_6, -158, 479},
    {HIT_LOCK_7, 2, C::INVENTORY_KEY_TABLE_BOX, C::STATE_LOCK_7, 90, 315},
    {HIT_LOCK_8, 2, C::INVENTORY_KEY_PLANETS, C::STATE_LOCK_8, 141, 328},
    {HIT_LOCK_9, 2, C::INVENTORY_KEY_CHESS, C::STATE_LOCK_9, 181, 292},
    {HIT_LOCK_10, 3, C::INVENTORY_KEY_BOOK, C::STATE_LOCK_10, 92, 489},
    {HIT_LOCK_11, 3, -1, C::STATE_LOCK_11, 138, 498},
    {HIT_LOCK_12, 3, C::INVENTORY_KEY_BRICK, C::STATE_LOCK_12, 187, 490},
}};

namespace {

// Per group: where its gear stands and which way it moves aside, where its blocker and its stick are.
struct GroupPlace {
    Vector2 gear;
    // Factor of 1 or -1 applied to the group's growing gearX, so one counter serves both sides.
    float gearDir;
    Vector2 blocker;
    float blockerDir;
    Vector2 stick;
};
// Groups 0 and 1 stand at the left and 2 and 3 at the right, so their directions are mirrored.
// With gearX at 9 the first gear is drawn at -172 and the third at 177. Within a group, gear and
// blocker move opposite ways.
constexpr std::array<GroupPlace, ElementDoor::GROUPS_COUNT> GROUPS = {{
    {{-181, 327}, 1.0f, {-126, 297}, -1.0f, {-198, 312}},
    {{-185, 495}, 1.0f, {-126, 427}, -1.0f, {-202, 484}},
    {{186, 327}, -1.0f, {-6, 297}, 1.0f, {142, 312}},
    {{187, 495}, -1.0f, {-6, 427}, 1.0f, {138, 484}},
}};

} // namespace

ElementDoor::ElementDoor(Level3* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()) {
    // Three areas stacked 90 apart share one id, so together they cover the height of the door.
    hitAreasList.add(HIT_DOOR, {2, 302}, 105);
    hitAreasList.add(HIT_DOOR, {2, 392}, 105);
    hitAreasList.add(HIT_DOOR, {2, 482}, 105);
    hitAreasList.add(HIT_LOCK_1, {-210, 343}, 28);
    hitAreasList.add(HIT_LOCK_2, {-163, 365}, 28);
    hitAreasList.add(HIT_LOCK_3, {-122, 341}, 28);
    hitAreasList.add(HIT_LOCK_4, {-210, 522}, 28);
    hitAreasList.add(HIT_LOCK_5, {-168, 533}, 28);
    hitAreasList.add(HIT_LOCK_6, {-119, 512}, 28);
    hitAreasList.add(HIT_LOCK_7, {129, 356}, 28);
    hitAreasList.add(HIT_LOCK_8, {180, 373}, 28);
    hitAreasList.add(HIT_LOCK_9, {219, 325}, 28);
    hitAreasList.add(HIT_LOCK_10, {129, 527}, 28);
    hitAreasList.add(HIT_LOCK_11, {172, 538}, 28);
    hitAreasList.add(HIT_LOCK_12, {220, 528}, 28);

    itemDoor = std::make_unique<ItemInteractive>(resources->door_door.get());
    // The order must match LOCKS, because the loop below pairs picture, state and lock by index.
    const core::graphics::SimpleSprite* lockSprites[LOCKS_COUNT] = {
        resources->lock1.get(), resources->lock2.get(),  resources->lock3.get(),  resources->lock4.get(),
        resources->lock5.get(), resources->lock6.get(),  resources->lock7.get(),  resources->lock8.get(),
        resources->lock9.get(), resources->lock10.get(), resources->lock11.get(), resources->lock12.get(),
    };
    for (std::size_t i = 0; i < LOCKS.size(); ++i) {
        itemLocks[i] = std::make_unique<ItemLock>(lockSprites[i], 2, game->getState(LOCKS[i].stateId) == 1);
    }
    // The blockers have no picture here; these items only supply shake offsets, and redraw draws
    // the shared blocker picture.
    for (auto& blocker : itemBlockers) {
        blocker = std::make_unique<ItemInteractive>(nullptr);
    }
    // A group opened on an earlier visit is shown open, without its animation.
    for (int g = 0; g < GROUPS_COUNT; ++g) {
        const bool open = std::all_of(LOCKS.begin(), LOCKS.end(), [&](const LockPlace& place) {
            // Locks of other groups pass at once, so only the group's own three decide. The index
            // comes from the address of place inside LOCKS, which works only while the lambda
            // takes its argument by reference; a copy would give a meaningless index.
            return place.group != g || itemLocks[static_cast<std::size_t>(&place - LOCKS.data())]->unlocked;
        });
        if (open) {
            doorBlockerX[static_cast<std::size_t>(g)] = BLOCKER_GONE_X;
            gearX[static_cast<std::size_t>(g)] = GEAR_GONE_X;
        }
    }
    // Run here as well, so a door loaded with every lock open stops the timer before the first
    // update.
    checkAllLocksRemoved();
}

ElementDoor::~ElementDoor() = default;

// n counts from 1 to 12, as the locks are numbered, and must stay in that range because it is used
// as an index unchecked. The result is in the element's own coordinates: x is used directly,
// without getDrawX.
core::misc::Vector2 ElementDoor::lockPoint(int n) const {
    const core::misc::Vector2 middle = hitAreasList.getMiddle(LOCKS[static_cast<std::size_t>(n - 1)].hitId);
    return {static_cast<float>(x) + middle.x, static_cast<float>(y) + middle.y};
}

// n counts from 1 to 12 here too. Lock 11 gives -1, since it opens by a code and has no key.
int ElementDoor::lockKey(int n) {
    return LOCKS[static_cast<std::size_t>(n - 1)].keyId;
}

void ElementDoor::playSound(const std::string managers::GameSounds::*sound) {
    ElementParts::playSound(*game, sound);
}

bool ElementDoor::allLocksRemoved() const {
    return std::all_of(itemLocks.begin(), itemLocks.end(), [](const auto& lock) { return lock->unlocked; });
}

// The game timer stops when the last lock opens, not when the door does. Testing the timer first
// avoids going through the locks on each tick once it is off.
void ElementDoor::checkAllLocksRemoved() {
    if (game->gameTimerEnabled && allLocksRemoved()) {
        game->gameTimerEnabled = false;
    }
}

// Call this only after the lock that just opened reports unlocked, or the group still counts as
// closed and its animation never starts. It should run once per opened lock, as each call on a
// fully open group restarts the countdown.
void ElementDoor::checkToRemoveBlocker(int group) {
    for (std::size_t i = 0; i < LOCKS.size(); ++i) {
        if (LOCKS[i].group == group && !itemLocks[i]->unlocked) {
            return;
        }
    }
    gearTime[static_cast<std::size_t>(group)] = GEAR_TIME;
}

bool ElementDoor::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    for (std::size_t i = 0; i < LOCKS.size(); ++i) {
        const LockPlace& place = LOCKS[i];
        ItemLock& lock = *itemLocks[i];
        // An open lock no longer claims taps, so they can reach the next lock or the door behind
        // it.
        if (lock.unlocked || !ElementParts::isHit(hits, place.hitId)) {
            continue;
        }
        if (place.keyId < 0) {
            // The code lock opens only by its code, whatever item is selected.
            playSound(&managers::GameSounds::click);
            level->miniGames->openGame(C::MINI_GAME_CODE_LOCK_11);
        } else if (ElementParts::useKey(*game, lock, place.keyId, place.stateId)) {
            checkToRemoveBlocker(place.group);
        }
        // A tap on a closed lock ends here even if the key did not fit; otherwise it could also
        // shake the door.
        return true;
    }
    if (!opened && ElementParts::isHit(hits, HIT_DOOR)) {
        if (allLocksRemoved()) {
            playSound(&managers::GameSounds::rotate);
            playSound(&managers::GameSounds::stoneDoor);
            doorOpenTime = OPEN_TIME;
            // Set at the tap rather than at the end of the animation, so further taps cannot
            // restart the countdown.
            opened = true;
        } else {
            playSound(&managers::GameSounds::doorShake);
            itemDoor->shake(ItemInteractive::SHAKE_TIME);
        }
        return true;
    }
    return false;
}

void ElementDoor::update() {
    ItemLock& codeLock = *itemLocks[CODE_LOCK - 1];
    // Written by the solved code lock or the help's skip; seen once the code lock has closed.
    if (!codeLock.unlocked && game->getState(C::STATE_LOCK_11) == 1) {
        // Once the lock reports unlocked, the condition above fails, so the group check is not
        // repeated on later ticks.
        codeLock.unlock();
        checkToRemoveBlocker(LOCKS[CODE_LOCK - 1].group);
    }
    // Placed after the code lock's check, so the timer stops in the same tick if that was the last
    // lock.
    checkAllLocksRemoved();

    if (doorOpenTime > 0) {
        // Counts down to 0, so OPEN_TIME must be above 55 for the first shake to happen. The gears
        // turn the whole time, while the door waits until 49 and then rises 7 a tick for 50 ticks,
        // 350 in all.
        --doorOpenTime;
        doorGearRotation += 5.0f;
        if (doorOpenTime == 55) {
            itemDoor->shake(ItemInteractive::SHAKE_TIME);
        }
        if (doorOpenTime <= 49) {
            doorY -= 7;
        }
        if (doorOpenTime == 0) {
            playSound(&managers::GameSounds::unlock);
            itemDoor->shake(ItemInteractive::SHAKE_TIME);
            // Reached once per opening, on the tick that brings the countdown to 0; the opened
            // flag keeps it from starting again.
            game->setGameCompleted();
        }
    }

    for (std::size_t g = 0; g < GROUPS_COUNT; ++g) {
        if (gearTime[g] > 0) {
            // t is the value after the decrement and ends at 0, so GEAR_TIME must be above 30 for
            // the sound to play. The gear turns for the last 30 ticks, 150 degrees in all; the
            // blocker shakes at 25 and slides 5 a tick from 19, 100 in all; the gear moves 3 a
            // tick from 9, 30 in all.
            const int t = --gearTime[g];
            if (t <= 29) {
                gearsRotation[g] += 5.0f;
            }
            if (t == 30) {
                playSound(&managers::GameSounds::rotate);
            }
            if (t == 25) {
                itemBlockers[g]->shake(ItemInteractive::SHAKE_TIME);
            }
            if (t <= 19) {
                doorBlockerX[g] += 5;
            }
            if (t <= 9) {
                gearX[g] += 3.0f;
            }
        }
        // Outside the countdown test, so a shake can run out even after the group's countdown has
        // ended.
        itemBlockers[g]->update();
    }

    itemDoor->update();
    for (auto& lock : itemLocks) {
        lock->update();
    }
}

void ElementDoor::drawChains(core::graphics::GameCanvas& canvas, float b, float top) {
    const core::graphics::SimpleSprite* chain = resources->door_chain.get();
    if (chain == nullptr || chain->getHeight() <= 0) {
        // Without a chain picture there is no cycle to run through.
        return;
    }
    const int h = chain->getHeight();
    // Turns the growing rotation into an offset within one chain height, provided mod wraps
    // negative values into 0 to h - 1. With h = 40, rotation 5 gives 35 and rotation 10 gives 30,
    // so c goes from top + 13 to top + 8: the chain climbs one pixel per degree.
    const int cycle = core::misc::Common::mod(-static_cast<int>(std::trunc(doorGearRotation)), h);
    const float c = top + static_cast<float>(cycle + 18 - h);
    // Each side gets two copies, one chain height apart, so the lower one follows on where the
    // upper one ends and the jump at the end of a cycle does not show.
    for (float cx : {b + 75.0f, b - 115.0f}) {
        chain->draw(canvas, cx, c, 0);
        chain->draw(canvas, cx, c + static_cast<float>(h), 0);
    }
}

void ElementDoor::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    auto draw = [&](const std::unique_ptr<core::graphics::SimpleSprite>& sprite, float ox, float oy) {
        ElementParts::draw(canvas, sprite, b + ox, top + oy);
    };
    auto drawGear = [&](float ox, float oy, float rotation) {
        if (resources->door_gear) {
            resources->door_gear->draw(canvas, b + ox, top + oy, 0, {1.0f, 1.0f}, rotation, {0.5f, 0.5f});
        }
    };

    // The order sets the depth: the door slides between background and overlay, gears and blockers
    // move behind the frame, and the locks lie on top of their sticks.
    draw(resources->door_bg, -98, 197);
    itemDoor->draw(canvas, b - 106, top + 187 + static_cast<float>(doorY), 0);
    draw(resources->door_overlay, -140, 0);
    drawChains(canvas, b, top);
    // Opposite signs make the two upper gears turn against each other.
    drawGear(-127, -2, -doorGearRotation);
    drawGear(111, -2, doorGearRotation);

    for (std::size_t g = 0; g < GROUPS_COUNT; ++g) {
        const GroupPlace& place = GROUPS[g];
        if (gearX[g] < GEAR_GONE_X) {
            drawGear(place.gear.x + place.gearDir * gearX[g], place.gear.y, gearsRotation[g]);
        }
    }
    for (std::size_t g = 0; g < GROUPS_COUNT; ++g) {
        const GroupPlace& place = GROUPS[g];
        // A blocker that has reached the limit is left out, which is also how a group opened on an
        // earlier visit appears.
        if (doorBlockerX[g] < BLOCKER_GONE_X) {
            const ItemInteractive& blocker = *itemBlockers[g];
            draw(resources->door_blocker,
                 place.blocker.x + place.blockerDir * static_cast<float>(doorBlockerX[g]) + blocker.xOffset,
                 place.blocker.y + blocker.yOffset);
        }
    }
    draw(resources->door_frame, -208, 101);
    for (int g = 0; g < GROUPS_COUNT; ++g) {
        bool shown = false;
        for (std::size_t i = 0; i < LOCKS.size(); ++i) {
            // One lock that still allows itself to be shown is enough to keep the group's stick,
            // so the stick disappears together with the last of them.
            shown = shown || (LOCKS[i].group == g && itemLocks[i]->allowShowLock());
        }
        if (shown) {
            const Vector2 stick = GROUPS[static_cast<std::size_t>(g)].stick;
            draw(resources->door_stick, stick.x, stick.y);
        }
    }
    for (std::size_t i = 0; i < LOCKS.size(); ++i) {
        itemLocks[i]->draw(canvas, b + LOCKS[i].drawX, top + LOCKS[i].drawY);
    }
}

Vector2 ElementDoor::getPosition(const std::string& id) {
    Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    // Only the code lock can be asked for by name here; lockPoint gives the place of a lock by its
    // number.
    ElementParts::addMiddle(point, hitAreasList, id == "HIT_LOCK_11" ? HIT_LOCK_11 : -1);
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
