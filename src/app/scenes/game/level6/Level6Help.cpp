/*
 * Sets up the beach's hints as an ordered table of steps, tells when the steps without a state
 * slot are done, and solves a puzzle for the player when its skip counter's id comes in. Progress
 * is read from two places, the game's state slots and the level's puzzle models, and a skip writes
 * back to the same two. The constructor fills the list first and refreshes it last; the overrides
 * then answer for single conditions, skips and positions.
 */
#include "app/scenes/game/level6/Level6Help.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Elements.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "app/scenes/game/level6/minigames/ModelBottle.h"
#include "app/scenes/game/level6/minigames/ModelColorBalls.h"
#include "app/scenes/game/level6/minigames/ModelLines.h"
#include "app/scenes/game/level6/minigames/ModelMine.h"
#include "app/scenes/game/level6/minigames/ModelRod.h"
#include "app/scenes/game/level6/minigames/ModelShip.h"
#include "app/scenes/game/level6/minigames/ModelSkullsPuzzle.h"

namespace com::velk::quillmoor::scenes::game::level6 {

using C = Level6Constants;
using E = Level6Elements;

// level is set before the body runs because the lines below read through it. The inventory picture
// is taken over only when the resources exist, so they should be loaded before the help is built.
Level6Help::Level6Help(Level6* owner) : SLevelHelp(owner->game), level(owner) {
    if (level->levelResources) {
        inventorySprite = level->levelResources->inventory;
    }
    initSettings(C::STATE_ACTIVE_HELP);

    // Every skip on the beach costs one video.
    const StepRow steps[STEPS_COUNT] = {
        {KIND_TAKE, E::KIND_BEACON, "HIT_SHOVEL", 0, C::STATE_SHOVEL_TAKEN, 1, nullptr, -1, -1},
        {KIND_CLICK, E::KIND_TREASURE, "HIT_DIG", 0, C::STATE_TREASURE_SEARCHED, 1, nullptr, C::INVENTORY_SHOVEL, -1},
        {KIND_CLICK, E::KIND_BEACON, "HIT_STICK", 0, C::STATE_LAMP_ROTATE_COUNT, 3, nullptr, -1, -1},
        {KIND_TAKE, E::KIND_BEACON, "itemLamp", 0, C::STATE_LAMP_TAKEN, 1, nullptr, -1, -1},
        {KIND_CLICK, E::KIND_ROCK, "HIT_NOSE", 0, C::STATE_LAMP_INSERTED, 1, nullptr, C::INVENTORY_LAMP, -1},
        {KIND_PUZZLE, E::KIND_ROCK, "HIT_BOX", 0, -1, 0, "ModelSkullsPuzzle", -1, C::HELP_SKULLS_PUZZLE},
        {KIND_TAKE, E::KIND_ROCK, "itemKey", 0, C::STATE_KEY_ROCK_TAKEN, 1, nullptr, -1, -1},
        {KIND_CLICK, E::KIND_PALM_2, "HIT_NUTS", 0, C::STATE_NUTS_DROPPED, 3, nullptr, -1, -1},
        {KIND_TAKE, E::KIND_PALM_2, "itemKey", 0, C::STATE_KEY_COCOS_TAKEN, 1, nullptr, -1, -1},
        {KIND_PUZZLE, E::KIND_BOTTLE, "HIT_BOTTLE", 0, -1, 0, "ModelBottle", -1, C::HELP_BOTTLE},
        {KIND_PUZZLE, E::KIND_TREASURE, "HIT_LOCK_12", 0, C::STATE_LOCK_12, 1, nullptr, -1, C::HELP_ELOCK_12},
        {KIND_PUZZLE, E::KIND_BOAT, "HIT_BOX", 0, -1, 0, "ModelColorBalls", -1, C::HELP_COLOR_BALLS},
        {KIND_TAKE, E::KIND_BOAT, "itemKey", 0, C::STATE_KEY_BOAT_TAKEN, 1, nullptr, -1, -1},
        {KIND_TAKE, E::KIND_OCTOPUS, "HIT_KEY", 0, C::STATE_KEY_OCTOPUS_TAKEN, 1, nullptr, -1, -1},
        {KIND_TAKE, E::KIND_SHIP, "HIT_BOMB", 0, C::STATE_BOMB_TAKEN, 1, nullptr, -1, -1},
        {KIND_CLICK, E::KIND_SKELETON, "HIT_SKELETON", 0, C::STATE_KEY_BONE_SEARCHED, 1, nullptr, C::INVENTORY_BOMB,
         -1},
        {KIND_TAKE, E::KIND_SKELETON, "itemBoneKey", 0, C::STATE_KEY_BONE_TAKEN, 1, nullptr, -1, -1},
        {KIND_PUZZLE, E::KIND_SKELETON, "HIT_BOX", 0, -1, 0, "ModelLines", -1, C::HELP_LINES},
        {KIND_TAKE, E::KIND_SKELETON, "itemBoxKey", 0, C::STATE_KEY_SKELETON_TAKEN, 1, nullptr, -1, -1},
        {KIND_TAKE, E::KIND_PALM_1, "HIT_SWORD", 0, C::STATE_SWORD_TAKEN, 1, nullptr, -1, -1},
        {KIND_CLICK, E::KIND_SHIP, "HIT_ROD", 0, C::STATE_SHIP_ROD_REMOVED, 1, nullptr, C::INVENTORY_SWORD, -1},
        {KIND_CLICK, E::KIND_SKELETON, "HIT_PIER", 0, C::STATE_ROD_INSTALLED, 1, nullptr, C::INVENTORY_ROD, -1},
        {KIND_CLICK, E::KIND_SKELETON, "HIT_ROD", -1, C::STATE_FISH_TAKEN, 1, nullptr, -1, C::HELP_FISH},
        {KIND_CLICK, E::KIND_WHALE, "HIT_WHALE", 0, C::STATE_KEY_WHALE_SEARCHED, 1, nullptr, C::INVENTORY_FISH, -1},
        {KIND_TAKE, E::KIND_WHALE, "HIT_KEY", 0, C::STATE_KEY_WHALE_TAKEN, 1, nullptr, -1, -1},
        {KIND_PUZZLE, E::KIND_TREASURE, "HIT_LOCK_11", 0, C::STATE_LOCK_11, 1, nullptr, -1, C::HELP_LOCK_11},
        {KIND_PUZZLE, E::KIND_TREASURE, "HIT_LOCK_10", 0, C::STATE_LOCK_10, 1, nullptr, -1, C::HELP_CODE_LOCK_10},
        {KIND_PUZZLE, E::KIND_MINE, "HIT_MINE", 0, -1, 0, "ModelMine", -1, C::HELP_MINE},
        {KIND_TAKE, E::KIND_MINE, "itemKey", 0, C::STATE_KEY_MINE_TAKEN, 1, nullptr, -1, -1},
        {KIND_PUZZLE, E::KIND_SHIP, "HIT_BARREL_WATER", 0, -1, 0, "ModelShipKey", -1, -1},
        {KIND_TAKE, E::KIND_SHIP, "HIT_KEY", 0, C::STATE_SHIP_KEY_TAKEN, 1, nullptr, -1, -1},
        {KIND_PUZZLE, E::KIND_SHIP, "HIT_BARREL_SHIP", 0, -1, 0, "ModelShipAnchor", -1, -1},
        {KIND_TAKE, E::KIND_SHIP, "HIT_ANCHOR", 0, C::STATE_SHIP_ANCHOR_TAKEN, 1, nullptr, -1, C::HELP_SHIP_ANCHOR},
    };
    // A row names either a state slot with the value that goes with it, such as 3 for the
    // coconuts, or slot -1 and a condition name for checkCustomCondition. The array is sized by
    // STEPS_COUNT: a row too many does not compile, but a row too few leaves a zeroed step at the
    // end, so the constant has to change with the table.
    for (const StepRow& s : steps) {
        addStep(s);
    }
    // The paper with the keypad's code, the lines' code on the ship, the window's lights and the
    // three caps over the disc lock's digits.
    helpList[10]->addExtraItem(E::KIND_BOTTLE, "itemPaper", 0);
    // The indexes count the rows above from 0: 10 is lock 12, 17 the skeleton's box, 25 lock 11
    // and 26 lock 10. A row put in before them shifts these numbers, and the extra items would
    // then hang on the wrong steps with no error.
    helpList[17]->addExtraItem(E::KIND_SHIP, "HIT_LINES_CODE", 0);
    helpList[25]->addExtraItem(E::KIND_SHIP, "HIT_WINDOW", 0);
    for (const char* cap : {"HIT_CAP1", "HIT_CAP2", "HIT_CAP3"}) {
        helpList[26]->addExtraItem(E::KIND_SHIP, cap, 0);
    }

    // This comes after the steps and their extra items, so it sees the full list. It runs in this
    // constructor and not in the base's, so virtual calls made from it reach the overrides below.
    updateState();
}

// The names must match those in the step table letter for letter. A model that does not exist
// counts as not completed, so asking early gives false and does not crash.
bool Level6Help::checkCustomCondition(const std::string& customCondition) {
    if (customCondition == "ModelSkullsPuzzle") {
        return level->modelSkullsPuzzle && level->modelSkullsPuzzle->gameCompleted;
    }
    if (customCondition == "ModelBottle") {
        // With lock 12 open the paper's code is no longer needed.
        return (level->modelBottle && level->modelBottle->gameCompleted) || game->getState(C::STATE_LOCK_12) == 1;
    }
    if (customCondition == "ModelColorBalls") {
        return level->modelColorBalls && level->modelColorBalls->gameCompleted;
    }
    if (customCondition == "ModelLines") {
        return level->modelLines && level->modelLines->gameCompleted;
    }
    // Unlike the puzzles above, the mine is judged by its state slot and not by its model, so this
    // step waits for the explosion itself.
    if (customCondition == "ModelMine") {
        return game->getState(C::STATE_MINE_EXPLODED) == 1;
    }
    // The key and the anchor need opposite loads, four barrels aboard or none, so the taken flags
    // keep a finished step finished when the barrels move again. With two barrels aboard and
    // nothing taken, neither condition holds; once the key is taken, unloading the ship to 0 meets
    // the second without undoing the first.
    const minigames::ModelShip* ship = level->modelShip.get();
    if (customCondition == "ModelShipKey") {
        // All four barrels aboard sink the ship until its key is within reach.
        return ship != nullptr && (ship->barrelsOnShip == minigames::ModelShip::BARRELS_COUNT || ship->keyTaken);
    }
    if (customCondition == "ModelShipAnchor") {
        // With no barrel aboard the ship rides high enough for the anchor's whole chain.
        return ship != nullptr && (ship->barrelsOnShip == 0 || ship->anchorTaken);
    }
    // A misspelt name in the step table ends here too, and its step would never count as met.
    return false;
}

// Works in two passes over the same id. The first leaves early when the puzzle is already solved
// or its model is absent; the second solves it. The sound sits between them, so it is heard only
// when something is about to be solved.
void Level6Help::processUnlockPuzzle(int settingsId) {
    // Turns a lock's skip counter into its state slot, for example 77 into 15. Both calls below
    // are reached only with the three lock ids, so the -1 is never used as a slot.
    auto lockSlot = [](int id) {
        switch (id) {
        case C::HELP_CODE_LOCK_10:
            return C::STATE_LOCK_10;
        case C::HELP_LOCK_11:
            return C::STATE_LOCK_11;
        case C::HELP_ELOCK_12:
            return C::STATE_LOCK_12;
        default:
            return -1;
        }
    };
    // A range test that leans on the counters being numbered in a row: 76 to 82 are announced,
    // while the mine, the anchor and the fish, 83 to 85, are solved without this sound.
    // Renumbering the counters changes who is announced.
    const bool announced = settingsId >= C::HELP_CODE_LOCK_10 && settingsId <= C::HELP_LINES;
    switch (settingsId) {
    case C::HELP_CODE_LOCK_10:
    case C::HELP_LOCK_11:
    case C::HELP_ELOCK_12:
        // A lock the player opened meanwhile is not announced again.
        if (game->getState(lockSlot(settingsId)) == 1) {
            return;
        }
        break;
    case C::HELP_SKULLS_PUZZLE:
        if (!level->modelSkullsPuzzle || level->modelSkullsPuzzle->gameCompleted) {
            return;
        }
        break;
    case C::HELP_BOTTLE:
        if (!level->modelBottle || level->modelBottle->gameCompleted) {
            return;
        }
        break;
    case C::HELP_COLOR_BALLS:
        if (!level->modelColorBalls || level->modelColorBalls->gameCompleted) {
            return;
        }
        break;
    case C::HELP_LINES:
        if (!level->modelLines || level->modelLines->gameCompleted) {
            return;
        }
        break;
    case C::HELP_MINE:
        if (!level->modelMine || level->modelMine->gameCompleted) {
            return;
        }
        break;
    // The anchor and the fish are judged by whether they have been taken, since what the player
    // gets from these two is an item.
    case C::HELP_SHIP_ANCHOR:
        if (!level->modelShip || level->modelShip->anchorTaken) {
            return;
        }
        break;
    case C::HELP_FISH:
        if (!level->modelRod || level->modelRod->fishTaken) {
            return;
        }
        break;
    default:
        // Nothing is solved for a counter the beach does not know.
        return;
    }
    if (announced) {
        game::common::ElementParts::playSound(*game, &managers::GameSounds::complete);
    }
    // The models are used without a null check here because the first switch has already returned
    // for an absent one. A case added to this switch needs its partner above.
    switch (settingsId) {
    case C::HELP_SKULLS_PUZZLE:
        level->modelSkullsPuzzle->setGameComplete();
        break;
    case C::HELP_BOTTLE:
        level->modelBottle->setGameComplete();
        break;
    case C::HELP_COLOR_BALLS:
        level->modelColorBalls->setGameComplete();
        break;
    case C::HELP_LINES:
        level->modelLines->setGameComplete();
        break;
    case C::HELP_MINE:
        level->modelMine->setGameComplete();
        break;
    case C::HELP_SHIP_ANCHOR:
        // Straight into the inventory, counted as taken by the ship.
        level->modelShip->setAnchorComplete();
        break;
    case C::HELP_FISH:
        level->modelRod->setGameComplete();
        break;
    // Only the three chest locks get here. They have no model, so the slot is written directly
    // with the same 1 that the first switch tests, and a repeated call returns early.
    default:
        game->setState(lockSlot(settingsId), 1);
        game->saveState(true);
        break;
    }
}

// Without an element list the answer is the origin, which a caller cannot tell from a real
// position at (0, 0).
core::misc::Vector2 Level6Help::getElementPosition(int elementId, const std::string& positionId) {
    return level->elementsList ? level->elementsList->getElementPosition(elementId, positionId)
                               : core::misc::Vector2{0.0f, 0.0f};
}

} // namespace com::velk::quillmoor::scenes::game::level6
