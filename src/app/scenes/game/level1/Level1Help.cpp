/*
 * Lays down the room's walkthrough as a list of steps and solves a puzzle when its skip is
 * granted. The constructor adds the steps in playing order, each with an element kind, a named
 * position on it and a condition that marks it done. Conditions that are not a plain slot value go
 * by name to checkCustomCondition, and positions are looked up in the level's elements list.
 * processUnlockPuzzle takes a skip counter's id and finishes that puzzle, either through its board
 * model or by writing its state slot.
 */
#include "app/scenes/game/level1/Level1Help.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Elements.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/level1/minigames/ModelFishing.h"
#include "app/scenes/game/level1/minigames/ModelMirrorBox.h"
#include "app/scenes/game/level1/minigames/ModelShelfBox.h"
#include "app/scenes/game/level1/minigames/ModelTableBox1.h"
#include "app/scenes/game/level1/minigames/ModelTableBox2.h"

namespace com::velk::quillmoor::scenes::game::level1 {

using C = Level1Constants;
using E = Level1Elements;

// The owner must not be null: its game is read for the base class before anything else.
Level1Help::Level1Help(Level1* owner) : SLevelHelp(owner->game), level(owner) {
    if (level->levelResources) {
        inventorySprite = level->levelResources->inventory;
    }
    initSettings(C::STATE_ACTIVE_HELP);

    // An item has to be obtainable before the step that uses it: the cheese is taken here and used
    // on the mouse's door next. Keep to that when inserting steps.
    addItem(KIND_TAKE, E::KIND_TABLE, "HIT_CHEESE", 0).setStateCondition(C::STATE_CHEESE_TAKEN, 1);
    addItem(KIND_CLICK, E::KIND_MOUSE, "HIT_DOOR", 0)
        .setStateCondition(C::STATE_MOUSE_CHEESE_PLACED, 1)
        .setInventory(C::INVENTORY_CHEESE);
    addItem(KIND_TAKE, E::KIND_MOUSE, "HIT_KEY", 0).setStateCondition(C::STATE_MOUSE_KEY_TAKEN, 1);
    // Whether a board is solved is known by its model, so this step asks by name through
    // checkCustomCondition. The string must match the one compared there letter for letter: a
    // wrong one still compiles but never counts as done.
    addItem(KIND_PUZZLE, E::KIND_SHELF, "HIT_BOX", 0)
        .setCustomCondition("ModelShelfBox")
        .setSkipPuzzleSettings(C::HELP_SHELF_BOX, 1);
    // A position name goes together with its element kind: itemKey is used with six kinds, from
    // the shelf here to the mirror.
    addItem(KIND_TAKE, E::KIND_SHELF, "itemKey", 0).setStateCondition(C::STATE_SHELF_KEY_TAKEN, 1);
    addItem(KIND_TAKE, E::KIND_PINBALL, "HIT_ROD", 0).setStateCondition(C::STATE_ROD_TAKEN, 1);
    addItem(KIND_PUZZLE, E::KIND_TABLE, "HIT_AQUARIUM", 0)
        .setCustomCondition("ModelFishing")
        .setInventory(C::INVENTORY_ROD)
        .setSkipPuzzleSettings(C::HELP_FISHING, 1);
    addItem(KIND_TAKE, E::KIND_TABLE, "itemFishKey", 0).setStateCondition(C::STATE_FISH_KEY_TAKEN, 1);
    // One step stands for a repeated action, counted in slot 17 up to 10.
    addItem(KIND_CLICK, E::KIND_BUSH, "HIT_POT", 0).setStateCondition(C::STATE_BUSH_DIRT_COUNT, 10);
    addItem(KIND_TAKE, E::KIND_BUSH, "itemKey", 0).setStateCondition(C::STATE_BUSH_KEY_TAKEN, 1);
    addItem(KIND_PUZZLE, E::KIND_TABLE, "HIT_BOX1", 0)
        .setCustomCondition("ModelTableBox1")
        .setSkipPuzzleSettings(C::HELP_TABLE_BOX1, 2);
    addItem(KIND_TAKE, E::KIND_TABLE, "itemScissors", 0).setStateCondition(C::STATE_SCISSORS_TAKEN, 1);
    addItem(KIND_CLICK, E::KIND_CHAIR, "HIT_PATCH2", 0)
        .setStateCondition(C::STATE_CHAIR_PATCH2_REMOVED, 1)
        .setInventory(C::INVENTORY_SCISSORS);
    addItem(KIND_TAKE, E::KIND_CHAIR, "itemKey", 0).setStateCondition(C::STATE_CHAIR_KEY_TAKEN, 1);
    addItem(KIND_TAKE, E::KIND_CHAIR, "HIT_BALL", 0).setStateCondition(C::STATE_BALL_TAKEN, 1);
    addItem(KIND_CLICK, E::KIND_PINBALL, "HIT_BALL", 0)
        .setStateCondition(C::STATE_PINBALL_BALL_PLACED, 1)
        .setInventory(C::INVENTORY_BALL);
    // With no board model for the pinball in the level, this puzzle step watches a state slot,
    // which processUnlockPuzzle sets on a skip.
    addItem(KIND_PUZZLE, E::KIND_PINBALL, "HIT_STICK", 0)
        .setStateCondition(C::STATE_PINBALL_COMPLETED, 1)
        .setSkipPuzzleSettings(C::HELP_PINBALL, 1);
    addItem(KIND_TAKE, E::KIND_PINBALL, "itemKey", 0).setStateCondition(C::STATE_PINBALL_KEY_TAKEN, 1);
    // The key has no take step of its own: this click is tied directly to the key's slot.
    addItem(KIND_CLICK, E::KIND_SOFA, "HIT_PILLOW2", 0).setStateCondition(C::STATE_PILLOW_KEY_TAKEN, 1);
    addItem(KIND_TAKE, E::KIND_SOFA, "HIT_HAMMER", 0).setStateCondition(C::STATE_SOFA_HAMMER_TAKEN, 1);
    addItem(KIND_CLICK, E::KIND_VASE, "HIT_VASE", 0)
        .setStateCondition(C::STATE_VASE_HITS_COUNT, 4)
        .setInventory(C::INVENTORY_HAMMER);
    addItem(KIND_TAKE, E::KIND_VASE, "HIT_KEY", 0).setStateCondition(C::STATE_VASE_KEY_TAKEN, 1);
    addItem(KIND_PUZZLE, E::KIND_TABLE, "HIT_BOX2", 0)
        .setCustomCondition("ModelTableBox2")
        .setSkipPuzzleSettings(C::HELP_TABLE_BOX2, 2);
    addItem(KIND_TAKE, E::KIND_TABLE, "itemKey", 0).setStateCondition(C::STATE_TABLE_BOX_KEY_TAKEN, 1);
    addItem(KIND_PUZZLE, E::KIND_MIRROR, "HIT_BOX", 0)
        .setCustomCondition("ModelMirrorBox")
        .setSkipPuzzleSettings(C::HELP_MIRROR_BOX, 2);
    addItem(KIND_TAKE, E::KIND_MIRROR, "itemKey", 0).setStateCondition(C::STATE_MIRROR_BOX_KEY_TAKEN, 1);
    addItem(KIND_CLICK, E::KIND_FRIDGE, "HIT_LOCK_8", 0)
        .setStateCondition(C::STATE_LOCK_8, 1)
        .setInventory(C::INVENTORY_KEY_TABLE_BOX);
    addItem(KIND_CLICK, E::KIND_FRIDGE, "HIT_LOCK_9", 0)
        .setStateCondition(C::STATE_LOCK_9, 1)
        .setInventory(C::INVENTORY_KEY_MIRROR_BOX);
    addItem(KIND_CLICK, E::KIND_FRIDGE, "HIT_LOCK_10", 0)
        .setStateCondition(C::STATE_LOCK_10, 1)
        .setInventory(C::INVENTORY_KEY_PINBALL);
    // Two steps on one door: the first is done once the door is open or the key is taken, the
    // second only with the key taken. Door 1 and key 0 thus leaves the second one waiting.
    addItem(KIND_CLICK, E::KIND_FRIDGE, "HIT_DOOR2", 0).setCustomCondition("FridgeDoor2");
    addItem(KIND_CLICK, E::KIND_FRIDGE, "HIT_DOOR2", 0).setStateCondition(C::STATE_FRIDGE_KEY_TAKEN, 1);
    addItem(KIND_TAKE, E::KIND_MIRROR, "HIT_SPRAY", 0).setStateCondition(C::STATE_SPRAY_TAKEN, 1);
    // Tied to slot 45, the prints being active, and not to the spray leaving the inventory.
    addItem(KIND_CLICK, E::KIND_MIRROR, "HIT_MIRROR", 0)
        .setStateCondition(C::STATE_MIRROR_PRINT_ACTIVE, 1)
        .setInventory(C::INVENTORY_SPRAY);
    addItem(KIND_CLICK, E::KIND_SOFA, "HIT_PATCH1", 0)
        .setStateCondition(C::STATE_SOFA_PATCH1_REMOVED, 1)
        .setInventory(C::INVENTORY_SCISSORS);
    addItem(KIND_TAKE, E::KIND_SOFA, "itemPatch", 0).setStateCondition(C::STATE_SOFA_PATCH_TAKEN, 1);
    // Open only while the patch is held: once taken it is worn away on the mirror's prints.
    addItem(KIND_CLICK, E::KIND_MIRROR, "HIT_MIRROR", 0)
        .setInventoryCondition(C::INVENTORY_PATCH, false)
        .setInventory(C::INVENTORY_PATCH);
    // The extra item adds the mirror to this step, because the code for the lock is shown there.
    addItem(KIND_PUZZLE, E::KIND_FRIDGE, "HIT_LOCK_12", 0)
        .setStateCondition(C::STATE_ELOCK_12, 1)
        .setSkipPuzzleSettings(C::HELP_ELOCK_12, 1)
        .addExtraItem(E::KIND_MIRROR, "HIT_MIRROR", 0);

    // Comes after the last step is added. It is called here and not from the base constructor,
    // where virtual calls would not yet reach the overrides below.
    updateState();
}

// Answers whether the named step is done. A model that does not exist counts as not done, so
// asking before buildParts has run is allowed.
bool Level1Help::checkCustomCondition(const std::string& customCondition) {
    if (customCondition == "ModelShelfBox") {
        return level->modelShelfBox && level->modelShelfBox->gameCompleted;
    }
    if (customCondition == "ModelFishing") {
        return level->modelFishing && level->modelFishing->gameCompleted;
    }
    if (customCondition == "ModelTableBox1") {
        return level->modelTableBox1 && level->modelTableBox1->gameCompleted;
    }
    if (customCondition == "ModelTableBox2") {
        return level->modelTableBox2 && level->modelTableBox2->gameCompleted;
    }
    if (customCondition == "ModelMirrorBox") {
        return level->modelMirrorBox && level->modelMirrorBox->gameCompleted;
    }
    if (customCondition == "FridgeDoor2") {
        // The second test keeps the step done whatever the door's slot holds once the key is
        // taken: door 0 and key 1 still give true.
        return game->getState(C::STATE_FRIDGE_DOOR2_OPENED) == 1 || game->getState(C::STATE_FRIDGE_KEY_TAKEN) == 1;
    }
    return false;
}

// Works in two passes: the first switch lets only known counters through, so the sound is not
// played for others, and the second solves the puzzle. A new puzzle needs a case in both.
// HELP_PINBALL, 82, passes, plays the sound, then puts 1 in slot 53 and saves.
void Level1Help::processUnlockPuzzle(int settingsId) {
    switch (settingsId) {
    case C::HELP_ELOCK_12:
    case C::HELP_SHELF_BOX:
    case C::HELP_MIRROR_BOX:
    case C::HELP_TABLE_BOX1:
    case C::HELP_TABLE_BOX2:
    case C::HELP_FISHING:
    case C::HELP_PINBALL:
        break;
    default:
        // Nothing is solved for a counter the room does not know, so nothing is announced either.
        return;
    }
    if (game->gameSounds != nullptr) {
        game->gameSounds->playSound(game->gameSounds->complete, false);
    }
    switch (settingsId) {
    case C::HELP_ELOCK_12:
        // Lock 12 has no board model in the level, so the slot its step watches is written and
        // saved directly; the board cases call their model instead.
        game->setState(C::STATE_ELOCK_12, 1);
        game->saveState(true);
        break;
    case C::HELP_SHELF_BOX:
        if (level->modelShelfBox) {
            level->modelShelfBox->setGameComplete();
        }
        break;
    case C::HELP_MIRROR_BOX:
        if (level->modelMirrorBox) {
            level->modelMirrorBox->setGameComplete();
        }
        break;
    case C::HELP_TABLE_BOX1:
        if (level->modelTableBox1) {
            level->modelTableBox1->setGameComplete();
        }
        break;
    case C::HELP_TABLE_BOX2:
        if (level->modelTableBox2) {
            level->modelTableBox2->setGameComplete();
        }
        break;
    case C::HELP_FISHING:
        if (level->modelFishing) {
            level->modelFishing->setGameComplete();
        }
        break;
    case C::HELP_PINBALL:
        game->setState(C::STATE_PINBALL_COMPLETED, 1);
        game->saveState(true);
        break;
    default:
        break;
    }
}

core::misc::Vector2 Level1Help::getElementPosition(int elementId, const std::string& positionId) {
    // The elements list exists only once buildParts has made it; until then the origin is returned
    // instead of following a null pointer.
    return level->elementsList ? level->elementsList->getElementPosition(elementId, positionId)
                               : core::misc::Vector2{0.0f, 0.0f};
}

} // namespace com::velk::quillmoor::scenes::game::level1
