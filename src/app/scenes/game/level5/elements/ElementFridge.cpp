/*
 * Turns taps on the fridge into door, lock, item and egg actions, and moves the eggs and shells
 * afterwards. hitTest collects the areas under the tap in hits and works through them in a fixed
 * order, where the first match ends the tap. Progress is written to the game state at once and
 * read back by the constructor, while flying eggs and shells live only in memory. The lock is the
 * exception to this flow: hitTest just opens its mini game, and update watches the state for the
 * result.
 */
#include "app/scenes/game/level5/elements/ElementFridge.h"

#include <string>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDoor.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/ItemLock.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5MiniGames.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/minigames/ModelCoin.h"
#include "app/scenes/game/level5/minigames/ModelPig.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

using C = Level5Constants;
using common::ItemInteractive;
using core::misc::Math;
using common::ElementParts;
using minigames::ModelCoin;

namespace {
// Per thrown egg: its sideways speed, and where it lies broken after a reload.
constexpr std::array<float, ElementFridge::EGGS> EGG_SPEED_X = {-1.0f, 1.5f, -2.0f, 3.5f};
// Offsets from the element's x, indexed like the speeds above. Both tables need one entry per
// thrown egg.
constexpr std::array<float, ElementFridge::EGGS> EGG_FLOOR_X = {-72.0f, 28.0f, -132.0f, 78.0f};
constexpr core::misc::Vector2 EGG_START{-42, 90};
} // namespace

// Restores the saved progress. The items are built from pictures owned by the level's resources,
// passed as raw pointers, so those resources have to outlive this element.
ElementFridge::ElementFridge(Level5* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()) {
    hitAreasList.add(HIT_CHEESE, {51, 227}, 36);
    hitAreasList.add(HIT_LOCK, {-86, 329}, 41);
    hitAreasList.add(HIT_COIN, {75, 101}, 24);
    // Four circles stacked at the right cover the swung-open door. They count only while the door
    // is open, just as the HIT_DOOR_OPEN circles count only while it is closed.
    for (float cy : {458.0f, 198.0f, 378.0f, 288.0f}) {
        hitAreasList.add(HIT_DOOR_CLOSE, {197, cy}, 72);
    }
    hitAreasList.add(HIT_DOOR_OPEN, {-42, 320}, 85);
    hitAreasList.add(HIT_DOOR_OPEN, {3, 241}, 120);
    hitAreasList.add(HIT_DOOR_OPEN, {-3, 404}, 128);
    hitAreasList.add(HIT_EGGS, {-52, 88}, 32);
    hitAreasList.add(HIT_EGGS, {-25, 88}, 32);
    hitAreasList.add(HIT_MEAT, {-34, 483}, 46);
    hitAreasList.add(HIT_MEAT, {35, 493}, 32);
    hitAreasList.add(HIT_MILK, {-59, 341}, 54);
    hitAreasList.add(HIT_SOSAGE, {-14, 220}, 34);
    hitAreasList.add(HIT_SOSAGE, {-65, 220}, 34);
    hitAreasList.add(HIT_YOGURT, {59, 342}, 49);

    milkTaken = game->getState(C::STATE_MILK_TAKEN) == 1;
    meatTaken = game->getState(C::STATE_MEAT_TAKEN) == 1;
    const int storedTaps = game->getState(C::STATE_EGGS_DROPPED);
    // Limits the count to 0 to 5, so a stored 7 is read as 5 and a negative value as 0. The count
    // later serves as an index into eggs and as the frame of the egg box.
    eggsDropped = storedTaps < 0 ? 0 : (storedTaps > EGG_TAPS ? EGG_TAPS : storedTaps);
    if (eggsDropped != storedTaps) {
        // More taps than the box has eggs would keep the whole egg in it for ever.
        platform::Log::line("Level 5: the stored egg box taps " + std::to_string(storedTaps) +
                            " are out of range, read as " + std::to_string(eggsDropped));
    }
    // The fifth tap is the one that releases the whole egg, so a full count means it has left the
    // box.
    eggSearched = eggsDropped == EGG_TAPS;
    eggTaken = game->getState(C::STATE_EGG_TAKEN) == 1;

    itemDoor = std::make_unique<common::ItemDoor>(resources->fridge_door.get(), false,
                                                  game->getState(C::STATE_FRIDGE_DOOR_OPENED) == 1, 0.05f);
    itemDoor->maxOpenK = MAX_OPEN;
    itemLock = std::make_unique<common::ItemLock>(resources->fridge_lock.get(), 2,
                                                  game->getState(C::STATE_FRIDGE_UNLOCKED) == 1);
    itemEgg = std::make_unique<common::ItemDropDown>(resources->dd_items.get(), -42.0f, 105.0f, 630.0f, 0.3f, -3.0f);
    itemEggs = std::make_unique<ItemInteractive>(resources->fridge_eggs.get());
    itemMeat = std::make_unique<ItemInteractive>(resources->fridge_meat.get());
    itemCheese = std::make_unique<ItemInteractive>(resources->fridge_cheese.get());
    itemMilk = std::make_unique<ItemInteractive>(resources->fridge_milk.get());
    itemSosage = std::make_unique<ItemInteractive>(resources->fridge_sosage.get());
    itemYogurt = std::make_unique<ItemInteractive>(resources->fridge_yogurt.get());

    // Both bounds are needed, since the count can be 5 with only four thrown eggs. A count of 2
    // puts eggs 0 and 1 on the floor.
    for (int k = 0; k < EGGS && k < eggsDropped; ++k) {
        core::misc::PhysicsObject& egg = eggs[static_cast<std::size_t>(k)];
        egg.active = true;
        // Frame 1 is the broken egg. update moves only frame 0, so these stay where they are put.
        egg.frame = 1;
        egg.x = EGG_FLOOR_X[static_cast<std::size_t>(k)];
        egg.y = FLOOR_Y - Math::random() * FLOOR_SPREAD;
    }
    // Brings back a whole egg that was released but not picked up. Without this it would be lost,
    // because the box gives nothing more after the fifth tap.
    if (eggSearched && !eggTaken) {
        itemEgg->setActiveFast();
    }
}

// Defined here, where the item classes are complete. The header only forward-declares them, which
// is not enough for unique_ptr to delete them.
ElementFridge::~ElementFridge() = default;

bool ElementFridge::isUnlocked() const {
    return itemLock->unlocked;
}

bool ElementFridge::isDoorOpen() const {
    return itemDoor->opened;
}

// Reads the hits member, so the answer belongs to the tap for which hitTest last filled it.
bool ElementFridge::hit(int id) const {
    return ElementParts::isHit(hits, id);
}

// Returns true when the tap was used up. Earlier checks win where areas overlap, so moving a block
// can change what a tap does.
bool ElementFridge::hitTest(int hitX, int hitY) {
    const int d = game->getDrawX(x);
    // The released egg has its own moving position and is drawn in the front layer, so it is asked
    // before the fixed areas.
    if (itemEgg->hitTest(hitX, hitY, d, y)) {
        eggTaken = true;
        ElementParts::takeDropped(*game, *itemEgg, C::INVENTORY_EGG, C::STATE_EGG_TAKEN);
        return true;
    }
    hits = hitAreasList.hitTest(hitX, hitY, d, y);
    // The coin lies outside the door, so it can be taken whether the door is open or shut.
    if (level->modelCoin->isCoinVisible(ModelCoin::PLACE_FRIDGE) && hit(HIT_COIN)) {
        ElementParts::playSound(*game, &managers::GameSounds::coinPick);
        level->modelCoin->takeCoin();
        return true;
    }
    // The lock's circle lies within reach of the door's circles. If the door were asked first, a
    // tap on the lock would just shake the door and the mini game could not be reached there.
    if (!itemLock->unlocked && hit(HIT_LOCK)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        level->miniGames->openGame(C::MINI_GAME_FRIDGE_LOCK);
        return true;
    }
    // Either outcome uses up the tap, so nothing behind a closed door can be touched through it.
    if (!itemDoor->opened && hit(HIT_DOOR_OPEN)) {
        if (itemLock->unlocked) {
            ElementParts::playSound(*game, &managers::GameSounds::doorOpen);
            itemDoor->open();
            game->setState(C::STATE_FRIDGE_DOOR_OPENED, 1);
            game->saveState(true);
        } else {
            ElementParts::playSound(*game, &managers::GameSounds::doorShake);
            itemDoor->shake(ItemInteractive::SHAKE_TIME);
        }
        return true;
    }
    // The contents answer only from here on, behind an open door. The egg box further down stands
    // outside this condition.
    if (itemDoor->opened) {
        if (hit(HIT_DOOR_CLOSE)) {
            ElementParts::playSound(*game, &managers::GameSounds::doorOpen);
            itemDoor->close();
            game->setState(C::STATE_FRIDGE_DOOR_OPENED, 0);
            game->saveState(true);
            return true;
        }
        // These three just hop. They change no game state, so nothing is saved for them.
        const std::pair<int, ItemInteractive*> hopping[] = {
            {HIT_CHEESE, itemCheese.get()}, {HIT_SOSAGE, itemSosage.get()}, {HIT_YOGURT, itemYogurt.get()}};
        for (const auto& [id, item] : hopping) {
            if (hit(id)) {
                ElementParts::playSound(*game, &managers::GameSounds::itemJump);
                item->jump();
                return true;
            }
        }
        if (hit(HIT_MILK)) {
            // The milk stays tappable after it is taken. The first tap gives the item and switches
            // the picture to frame 1, and later taps make it hop.
            if (milkTaken) {
                ElementParts::playSound(*game, &managers::GameSounds::itemJump);
                itemMilk->jump();
            } else {
                ElementParts::playSound(*game, &managers::GameSounds::itemPick);
                milkTaken = true;
                itemMilk->shake(ItemInteractive::SHAKE_TIME);
                game->inventory->addItem(C::INVENTORY_MILK);
                game->setState(C::STATE_MILK_TAKEN, 1);
                game->saveState(true);
            }
            return true;
        }
        // Taken meat is no longer drawn, so its area stops using up taps.
        if (hit(HIT_MEAT) && !meatTaken) {
            // The wish comes from the pig model shared with the fitting room. Until it is the
            // meat, a tap makes the meat hop and gives nothing.
            if (level->modelPig->requiredItem != C::INVENTORY_MEAT) {
                ElementParts::playSound(*game, &managers::GameSounds::itemJump);
                itemMeat->jump();
            } else {
                ElementParts::playSound(*game, &managers::GameSounds::itemPick);
                meatTaken = true;
                game->inventory->addItem(C::INVENTORY_MEAT);
                game->setState(C::STATE_MEAT_TAKEN, 1);
                game->saveState(true);
            }
            return true;
        }
    }
    if (hit(HIT_EGGS)) {
        ElementParts::playSound(*game, &managers::GameSounds::jump);
        itemEggs->shake(ItemInteractive::SHAKE_TIME);
        // An empty box still shakes, but the counter must not pass 5.
        if (eggsDropped >= EGG_TAPS) {
            return true;
        }
        ElementParts::playSound(*game, &managers::GameSounds::jump);
        // The count before the increment is the egg's index: taps one to four throw eggs 0 to 3,
        // and the fifth finds 4 here and goes to the else branch.
        if (eggsDropped < EGGS) {
            core::misc::PhysicsObject& egg = eggs[static_cast<std::size_t>(eggsDropped)];
            egg.active = true;
            egg.frame = 0;
            egg.x = EGG_START.x;
            egg.y = EGG_START.y;
            // Negative is upwards, so the egg first hops out of the box and then falls.
            egg.speedY = -10.0f;
            egg.speedX = EGG_SPEED_X[static_cast<std::size_t>(eggsDropped)];
            // Each egg gets its own resting height up to about 20 above FLOOR_Y, so the broken
            // eggs do not lie in one straight line.
            egg.targetY = FLOOR_Y - Math::random() * FLOOR_SPREAD;
        } else {
            eggSearched = true;
            itemEgg->setActive(true);
        }
        // Raised only after the old value has been used as an index, then stored, so a reload
        // continues with the next egg.
        eggsDropped += 1;
        game->setState(C::STATE_EGGS_DROPPED, eggsDropped);
        game->saveState(true);
        return true;
    }
    return false;
}

void ElementFridge::update() {
    // The element gets no call when the lock is solved, so it polls the stored state and unlocks
    // once.
    if (!itemLock->unlocked && game->getState(C::STATE_FRIDGE_UNLOCKED) == 1) {
        itemLock->unlock();
    }
    for (std::size_t k = 0; k < eggs.size(); ++k) {
        core::misc::PhysicsObject& egg = eggs[k];
        // Skips unused slots and eggs that are already broken, which leaves just the ones in
        // flight.
        if (!egg.active || egg.frame != 0) {
            continue;
        }
        egg.x += egg.speedX;
        egg.y += egg.speedY;
        egg.speedY += 1.0f;
        // Starting at 90 with speed -10, an egg is at 596 after 44 updates and at 630 after 45.
        // With a target of 626 it breaks on the 45th and is set back to 626.
        if (egg.y > egg.targetY) {
            ElementParts::playSound(*game, &managers::GameSounds::explode2);
            egg.frame = 1;
            egg.y = egg.targetY;
            for (int j = 0; j < 2; ++j) {
                // Every egg owns two neighbouring slots, so egg 2 uses shells 4 and 5. Eggs
                // breaking close together cannot overwrite each other's halves.
                core::misc::PhysicsObject& shell = shells[k * 2 + static_cast<std::size_t>(j)];
                shell.active = true;
                shell.frame = j;
                shell.speedY = -5.0f;
                shell.speedX = j == 0 ? -5.0f : 5.0f;
                shell.x = egg.x + (j == 0 ? -10.0f : 10.0f);
                shell.y = egg.y;
            }
        }
    }
    for (core::misc::PhysicsObject& shell : shells) {
        if (!shell.active) {
            continue;
        }
        // The spin follows the sideways speed, so the halves turn in opposite directions and slow
        // down as they drift less.
        shell.angle += shell.speedX;
        shell.x += shell.speedX;
        shell.y += shell.speedY;
        shell.speedX *= 0.9f;
        shell.speedY += 1.0f;
        // Shells have no floor and drop past it. One starting at 626 is at 689 after 18 updates
        // and is switched off at 702 on the next.
        if (shell.y > 700.0f) {
            shell.active = false;
        }
    }
    itemDoor->update();
    itemLock->update();
    itemEgg->update();
    for (ItemInteractive* item :
         {itemEggs.get(), itemMeat.get(), itemCheese.get(), itemMilk.get(), itemSosage.get(), itemYogurt.get()}) {
        item->update();
    }
}

void ElementFridge::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float d = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == common::ILevel::LAYER_MAIN) {
        // The contents are drawn after the body and before the door, so a closed door covers them.
        ElementParts::draw(canvas, resources->fridge_base, d - 194, dy + 105);
        itemCheese->draw(canvas, d + 7, dy + 191, 0);
        itemEggs->draw(canvas, d - 89, dy + 55, eggsDropped);
        if (!meatTaken) {
            itemMeat->draw(canvas, d - 93, dy + 441, 0);
        }
        itemMilk->draw(canvas, d - 122, dy + 296, milkTaken ? 1 : 0);
        itemSosage->draw(canvas, d - 105, dy + 191, 0);
        itemYogurt->draw(canvas, d + 7, dy + 287, 0);
        itemDoor->draw(canvas, d + 125, dy + 126, 0, 0, 5);
        // The lock sits on the closed door and takes over its offsets, so the two shake together.
        if (!itemDoor->opened) {
            itemLock->draw(canvas, d - 136 + itemDoor->xOffset, dy + 282 + itemDoor->yOffset);
        }
        if (level->modelCoin->isCoinVisible(ModelCoin::PLACE_FRIDGE)) {
            ElementParts::draw(canvas, resources->coin, d + 49, dy + 80);
        }
    } else if (layerId == common::ILevel::LAYER_FRONT) {
        // Eggs and shells go to the front layer, apart from the fridge itself.
        for (const core::misc::PhysicsObject& egg : eggs) {
            if (egg.active && resources->fridge_egg) {
                resources->fridge_egg->draw(canvas, d + egg.x, dy + egg.y, egg.frame, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
            }
        }
        for (const core::misc::PhysicsObject& shell : shells) {
            if (shell.active && resources->fridge_egg_shell) {
                resources->fridge_egg_shell->draw(canvas, d + shell.x, dy + shell.y, shell.frame, {1.0f, 1.0f},
                                                  shell.angle, {0.5f, 0.5f});
            }
        }
        itemEgg->draw(canvas, d, dy, C::DD_EGG);
    }
}

// Gives the position of a named part. An unknown id returns the element's own position.
core::misc::Vector2 ElementFridge::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    // The released egg moves, so its place is asked from the item and not from a hit area.
    if (id == "itemEgg") {
        point.x += static_cast<float>(itemEgg->getX());
        point.y += static_cast<float>(itemEgg->getY() - 20);
        return point;
    }
    const std::pair<const char*, int> named[] = {{"HIT_LOCK", HIT_LOCK},   {"HIT_MEAT", HIT_MEAT},
                                                 {"HIT_DOOR_OPEN", HIT_DOOR_OPEN}, {"HIT_COIN", HIT_COIN},
                                                 {"HIT_EGGS", HIT_EGGS},   {"HIT_MILK", HIT_MILK}};
    for (const auto& [name, area] : named) {
        if (id == name) {
            ElementParts::addMiddle(point, hitAreasList, area);
        }
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level5::elements
