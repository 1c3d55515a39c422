/*
 * Runs the cage that ends the level: LockGate handles the twelve locks, while this element handles
 * the door, its handle, the lion and the things lying around. A tap goes through hitTest in a
 * fixed order, which settles who answers where areas overlap. Taps start counters and movements
 * that update then plays out, so the door opens and the game completes in update and not in the
 * tap itself. Things taken or removed are saved at once and read back by the constructor.
 */
#include "app/scenes/game/level2/elements/ElementCage.h"

#include <array>
#include <string>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDoor.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/ItemLock.h"
#include "app/scenes/game/common/LockGate.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2MiniGames.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

using gc::ElementParts;
using gc::ILevel;
using gc::ItemDoor;
using gc::ItemInteractive;
using gc::ItemLock;
using core::misc::Vector2;
using C = Level2Constants;

namespace {

// Locks 1 to 12 in their order.
const gc::LockGate::Places LOCKS = {{
    {ElementCage::HIT_LOCK_1, C::STATE_LOCK_1, C::INVENTORY_KEY_BALANCE, -180, 276},
    {ElementCage::HIT_LOCK_2, C::STATE_LOCK_2, C::INVENTORY_KEY_BALLOONS, -134, 290},
    {ElementCage::HIT_LOCK_3, C::STATE_LOCK_3, C::INVENTORY_KEY_BOX2, -87, 281},
    {ElementCage::HIT_LOCK_4, C::STATE_LOCK_4, C::INVENTORY_KEY_GUN, -178, 429},
    {ElementCage::HIT_LOCK_5, C::STATE_LOCK_5, C::INVENTORY_KEY_AEROSTAT, -119, 438},
    {ElementCage::HIT_LOCK_6, C::STATE_LOCK_6, C::INVENTORY_KEY_CLOWN, -89, 421},
    {ElementCage::HIT_LOCK_7, C::STATE_LOCK_7, C::INVENTORY_KEY_SWING, 120, 381},
    {ElementCage::HIT_LOCK_8, C::STATE_LOCK_8, C::INVENTORY_KEY_BALL, 95, 394},
    {ElementCage::HIT_LOCK_9, C::STATE_LOCK_9, C::INVENTORY_KEY_TICKET, 46, 390},
    {ElementCage::HIT_LOCK_10, C::STATE_LOCK_10, C::INVENTORY_KEY_ELEPHANT, -55, 233},
    {ElementCage::HIT_LOCK_11, C::STATE_LOCK_11, C::INVENTORY_KEY_BOX1, -13, 201},
    // The keypad: no key, drawn on the door and shaking with it.
    {ElementCage::HIT_LOCK_12, C::STATE_ELOCK_12, -1, -17, 279},
}};

} // namespace

ElementCage::ElementCage(Level2* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()) {
    // Several entries may share an id, which lets simple areas cover an uneven shape. Areas of
    // different ids overlap too, and the order of the checks in hitTest, not the order here,
    // decides between them.
    hitAreasList.add(HIT_BAG, {297, 548}, 36);
    hitAreasList.add(HIT_DOOR, {-2, 322}, 112);
    hitAreasList.add(HIT_DOOR, {3, 412}, 124);
    hitAreasList.add(HIT_DOOR_HAND, {-87, 390}, 32);
    hitAreasList.add(HIT_LION, {138, 390}, 71);
    hitAreasList.add(HIT_LION, {138, 460}, 71);
    hitAreasList.add(HIT_LION, {135, 268}, 95);
    hitAreasList.add(HIT_LOCK_1, {-140, 310}, 28);
    hitAreasList.add(HIT_LOCK_10, {-16, 264}, 28);
    hitAreasList.add(HIT_LOCK_11, {21, 233}, 28);
    hitAreasList.add(HIT_LOCK_12, {27, 321}, 36);
    hitAreasList.add(HIT_LOCK_2, {-98, 329}, 28);
    hitAreasList.add(HIT_LOCK_3, {-54, 316}, 28);
    hitAreasList.add(HIT_LOCK_4, {-147, 469}, 28);
    hitAreasList.add(HIT_LOCK_5, {-98, 480}, 28);
    hitAreasList.add(HIT_LOCK_6, {-55, 454}, 28);
    hitAreasList.add(HIT_LOCK_7, {152, 410}, 28);
    hitAreasList.add(HIT_LOCK_8, {114, 429}, 28);
    hitAreasList.add(HIT_LOCK_9, {74, 423}, 28);
    hitAreasList.add(HIT_SIGN, {260, 452}, 45);
    hitAreasList.add(HIT_STICK, {258, 452}, 18);
    hitAreasList.add(HIT_STICK, {254, 483}, 18);
    hitAreasList.add(HIT_STICK, {249, 512}, 18);
    hitAreasList.add(HIT_STICK, {264, 424}, 18);
    hitAreasList.add(HIT_STICK, {245, 542}, 18);
    hitAreasList.add(HIT_SCREWDRIVER, {138, SCREWDRIVER_Y + 14}, 25);
    hitAreasList.add(HIT_SCREWDRIVER, {176, SCREWDRIVER_Y + 14}, 25);

    characterAnimation = std::make_unique<gc::CharacterAnimation>(game);
    // Without the lion's loader the animation object still exists, so update, redraw and hitTest
    // can use it unconditionally.
    if (resources->lionAnimationLoader) {
        resources->lionAnimationLoader->initArmatureComponent(*characterAnimation, "Armature", "", "");
    }

    // The door always starts shut: opening it is the end of the level.
    itemDoor = std::make_unique<ItemDoor>(resources->cage_door.get(), false, false, 0.055f);
    // Created open when their slots say so; a cage restored with every lock open stops the timer at once.
    lockGate = std::make_unique<gc::LockGate>(
        game, LOCKS,
        std::array<const core::graphics::SimpleSprite*, gc::LockGate::LOCKS_COUNT>{
            resources->lock1.get(), resources->lock2.get(), resources->lock3.get(), resources->lock4.get(),
            resources->lock5.get(), resources->lock6.get(), resources->lock7.get(), resources->lock8.get(),
            resources->lock9.get(), resources->lock10.get(), resources->lock11.get(), resources->lock12.get()});

    bagTaken = game->getState(C::STATE_CAGE_BAG_TAKEN) == 1;
    stickTaken = game->getState(C::STATE_CAGE_STICK_TAKEN) == 1;
    signRemoved = game->getState(C::STATE_CAGE_SIGN_REMOVED) == 1;
    screwdriverTaken = game->getState(C::STATE_CAGE_SCREWDRIVER_TAKEN) == 1;
    // A sign removed earlier is placed straight at its end height, without being active, so it
    // doesn't fly off again.
    if (signRemoved) {
        signObj.y = SIGN_OUT_Y;
    }
}

// Defined here, where the owned classes are complete, because the header only forward declares
// them.
ElementCage::~ElementCage() = default;

void ElementCage::playSound(const std::string managers::GameSounds::*sound) {
    ElementParts::playSound(*game, sound);
}

const ItemLock& ElementCage::getLock(int n) const {
    return lockGate->getLock(n);
}

bool ElementCage::allLocksRemoved() const {
    return lockGate->allLocksRemoved();
}

void ElementCage::checkAllLocksRemoved() {
    lockGate->checkAllLocksRemoved();
}

// Taking the flag by reference lets one routine serve the bag, the stick and the screwdriver.
// Callers must test the flag first, as nothing here stops a second call from adding the item
// again.
void ElementCage::take(bool& taken, int item, int stateId) {
    playSound(&managers::GameSounds::itemPick);
    taken = true;
    game->inventory->addItem(item);
    game->setState(stateId, 1);
    game->saveState(true);
}

bool ElementCage::hitTest(int hitX, int hitY) {
    // All areas under the tap are collected once, and the checks below pick from this list by
    // priority.
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    auto hit = [&hits](int id) { return ElementParts::isHit(hits, id); };

    // Locks come first because they lie over larger areas: lock 12 sits within the door's area and
    // lock 7 within the lion's, which would otherwise compete for the tap.
    if (lockGate->tapKeyedLocks(hits)) {
        return true;
    }
    if (lockGate->keypadHit(hits)) {
        playSound(&managers::GameSounds::click);
        level->miniGames->openGame(C::MINI_GAME_ELOCK_12);
        return true;
    }

    // Once the handle has been turned with every lock open, the door no longer answers.
    if (!opened) {
        // The handle lies inside the door's area, so it has to be tested before the door or it
        // would only ever shake it.
        if (hit(HIT_DOOR_HAND)) {
            playSound(&managers::GameSounds::rotate);
            doorHandTime = DOOR_HAND_TIME;
            // The handle turns on any tap, but only with every lock gone does the turn count as
            // opening. Setting opened also blocks further taps on the handle, so the countdown
            // can't be restarted.
            if (allLocksRemoved()) {
                opened = true;
            }
            return true;
        }
        if (hit(HIT_DOOR)) {
            playSound(&managers::GameSounds::doorShake);
            itemDoor->shake(ItemInteractive::SHAKE_TIME);
            return true;
        }
    }

    if (!bagTaken && hit(HIT_BAG)) {
        take(bagTaken, C::INVENTORY_BAG3, C::STATE_CAGE_BAG_TAKEN);
        return true;
    }
    // The sign hides the stick and their areas overlap. This tap ends here, so the stick needs
    // another one, though it can be taken while the sign is still flying.
    if (!signRemoved && hit(HIT_SIGN)) {
        playSound(&managers::GameSounds::itemJump);
        signRemoved = true;
        signObj.active = true;
        signObj.speedY = -8.0f;
        game->setState(C::STATE_CAGE_SIGN_REMOVED, 1);
        game->saveState(true);
        return true;
    }
    if (!stickTaken && signRemoved && hit(HIT_STICK)) {
        take(stickTaken, C::INVENTORY_STICK, C::STATE_CAGE_STICK_TAKEN);
        return true;
    }
    if (!screwdriverTaken && hit(HIT_SCREWDRIVER)) {
        take(screwdriverTaken, C::INVENTORY_SCREWDRIVER, C::STATE_CAGE_SCREWDRIVER_TAKEN);
        return true;
    }
    // While the mouth is still moving a tap on the lion is not answered, so the voice doesn't
    // start over itself.
    if (characterAnimation->mouthTime == 0 && hit(HIT_LION)) {
        ElementParts::playSound(*game, &managers::GameSounds::lionVoice);
        characterAnimation->mouthTime = LION_MOUTH_TIME;
        return true;
    }
    return false;
}

void ElementCage::update() {
    // The keypad game is opened in hitTest without waiting for a result, so its outcome is looked
    // for on every update.
    lockGate->checkKeypad();
    if (doorHandTime > 0) {
        doorHandTime -= 1;
        // Reached on the tenth update after the tap. Without opened the handle just springs back
        // and the door stays shut.
        if (doorHandTime == 0 && opened) {
            playSound(&managers::GameSounds::prisonDoor);
            itemDoor->open();
            game->setGameCompleted();
        }
    }
    // Each update covers 80 percent of the remaining way: from 0 the handle goes to 8, 9.6, 9.92
    // and so on, and drops back as quickly once the time is up.
    const float target = doorHandTime > 0 ? DOOR_HAND_TURN : 0.0f;
    doorHandRotation += (target - doorHandRotation) * 0.8f;
    // Gravity is added before the move. From height 0 with speed -8 the sign goes to -7, -13, -18,
    // peaks at -28, and passes SIGN_OUT_Y on update 41 at 533, where it stops.
    if (signObj.active) {
        signObj.x += 2.5f;
        signObj.angle += 3.0f;
        signObj.speedY += 1.0f;
        signObj.y += signObj.speedY;
        if (signObj.y > SIGN_OUT_Y) {
            signObj.active = false;
        }
    }
    checkAllLocksRemoved();
    characterAnimation->update();
    itemDoor->update();
    lockGate->updateLocks();
}

// A bar stays while at least one of its locks is shown: locks 1 to 3 hold bar 0, 4 to 6 bar 1, 7
// to 9 bar 2, and 10 and 11 bar 3. Lock 12 holds none, and an unknown bar number gives false.
bool ElementCage::isBarShown(int bar) const {
    switch (bar) {
    case 0:
        return lockGate->lockShown(1) || lockGate->lockShown(2) || lockGate->lockShown(3);
    case 1:
        return lockGate->lockShown(4) || lockGate->lockShown(5) || lockGate->lockShown(6);
    case 2:
        return lockGate->lockShown(7) || lockGate->lockShown(8) || lockGate->lockShown(9);
    case 3:
        return lockGate->lockShown(10) || lockGate->lockShown(11);
    default:
        return false;
    }
}

void ElementCage::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != ILevel::LAYER_MAIN) {
        return;
    }
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    auto draw = [&](const std::unique_ptr<core::graphics::SimpleSprite>& sprite, float ox, float oy) {
        ElementParts::draw(canvas, sprite, dx + ox, dy + oy);
    };
    // Drawn first, so the lion stands behind the cage and its door.
    characterAnimation->draw(canvas, dx + 136, dy + 509, {1.0f, 1.0f});
    draw(resources->cage_base, -284, 101);
    itemDoor->draw(canvas, dx + 102, dy + 226, 0, 0, 0);
    const float openK = itemDoor->openK;
    // At openK 0.25 the handle is moved 87.5 to the right and drawn at half width. The limit of
    // 0.5 is where the width reaches zero; beyond it the scale would turn negative and mirror the
    // picture.
    if (openK < 0.5f && resources->cage_hand) {
        // The handle swings with the door and is gone at half open.
        resources->cage_hand->draw(canvas, dx - 95 + itemDoor->xOffset + openK * 350.0f, dy + 391 + itemDoor->yOffset,
                                   0, {1.0f - 2.0f * openK, 1.0f}, doorHandRotation, {0.35f, 0.5f});
    }

    const bool upperLeft = isBarShown(0);
    const bool lowerLeft = isBarShown(1);
    const bool right = isBarShown(2);
    if (upperLeft) {
        draw(resources->cage_stick1, -130, 282);
    }
    if (lowerLeft) {
        draw(resources->cage_stick1, -129, 425);
    }
    if (right) {
        draw(resources->cage_stick1, 79, 382);
    }
    if (isBarShown(3)) {
        draw(resources->cage_stick2, -13, 201);
    }
    // A chain runs between a left bar and the right one and needs both. Opening locks 1 to 3
    // removes the first chain only, while opening 7 to 9 removes both.
    if (upperLeft && right) {
        draw(resources->cage_chain1, -105, 279);
    }
    if (lowerLeft && right) {
        draw(resources->cage_chain2, -105, 378);
    }

    // The keypad takes the door's offsets so that it shakes along, and is no longer drawn once the
    // door counts as opened. The keyed locks below get no offsets and stay still.
    if (!itemDoor->opened) {
        lockGate->drawKeypad(canvas, dx, dy, itemDoor->xOffset, itemDoor->yOffset);
    }
    lockGate->drawKeyedLocks(canvas, dx, dy);

    if (!bagTaken) {
        draw(resources->cage_bag, 245, 504);
    }
    if (!stickTaken) {
        draw(resources->cage_stick, 234, 406);
    }
    // Painted after the bag and the stick, so the grass covers their lower ends; the sign follows
    // and covers the stick.
    draw(resources->cage_grass, 206, 545);
    if (resources->cage_sign) {
        resources->cage_sign->draw(canvas, dx + 260 + signObj.x, dy + 454 + signObj.y, 0, {1.0f, 1.0f}, signObj.angle,
                                   {0.5f, 0.5f});
    }
    if (!screwdriverTaken) {
        draw(resources->cage_screwdriver, 114, SCREWDRIVER_Y);
    }
}

// Only the names listed here are offered for lookup; the keyed locks, the door and the lion are
// not among them.
Vector2 ElementCage::getPosition(const std::string& id) {
    return ElementParts::namedPosition(x, y, hitAreasList, id,
                                       {{"HIT_LOCK_12", HIT_LOCK_12},
                                        {"HIT_SCREWDRIVER", HIT_SCREWDRIVER},
                                        {"HIT_BAG", HIT_BAG},
                                        {"HIT_SIGN", HIT_SIGN},
                                        {"HIT_STICK", HIT_STICK}});
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
