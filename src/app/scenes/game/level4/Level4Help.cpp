/*
 * Sets out the valley's hints as a table of steps and answers the questions the shared help asks
 * about this level. Most steps are tied to a state slot and the value it should reach; three
 * puzzles name a condition instead, which checkCustomCondition looks up in the puzzle models. When
 * a puzzle is skipped, processUnlockPuzzle solves it through its model or, for the keypad, through
 * its state slot. The row order matters twice: it is the order of the hints, and the skip settings
 * and extra items address rows by index.
 */
#include "app/scenes/game/level4/Level4Help.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Elements.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "app/scenes/game/level4/minigames/ModelBoxCave.h"
#include "app/scenes/game/level4/minigames/ModelPic.h"
#include "app/scenes/game/level4/minigames/ModelReverse.h"

namespace com::velk::quillmoor::scenes::game::level4 {

using C = Level4Constants;
using E = Level4Elements;

Level4Help::Level4Help(Level4* owner) : SLevelHelp(owner->game), level(owner) {
    // The inventory sheet is taken over only if the resources exist; otherwise inventorySprite
    // keeps the value the base gave it.
    if (level->levelResources) {
        inventorySprite = level->levelResources->inventory;
    }
    initSettings(C::STATE_ACTIVE_HELP);

    // A row holds the step's kind, the element and the named spot on it, a state slot with its
    // target value, an optional condition name and an inventory item, where -1 means no slot or no
    // item. Targets above 1 belong to counters: the nest step aims at 3 dropped eggs and the neck
    // step at position 4. The box, picture and ball board rows have slot -1 because their models
    // know whether they are solved, while the keypad row uses its lock's slot.
    const StepRow steps[] = {
        {KIND_TAKE, E::KIND_CAVE, "HIT_TORCH", 0, C::STATE_TORCH_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_BOXCAVE, "HIT_FIREPLACE", 0, C::STATE_BOXCAVE_FIRE, 1, nullptr, C::INVENTORY_TORCH},
        {KIND_PUZZLE, E::KIND_BOXCAVE, "HIT_BOX", 0, -1, 0, "ModelBoxCave", -1},
        {KIND_TAKE, E::KIND_BOXCAVE, "itemKey", 0, C::STATE_BOXCAVE_KEY_TAKEN, 1, nullptr, -1},
        {KIND_TAKE, E::KIND_BOXCAVE, "HIT_FLY", 0, C::STATE_FLY_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_DIONEAE, "HIT_FLOWER", 0, C::STATE_DIONAEA_KEY_SEARCHED, 1, nullptr, C::INVENTORY_FLY},
        {KIND_TAKE, E::KIND_DIONEAE, "itemKey", 0, C::STATE_DIONAEA_KEY_TAKEN, 1, nullptr, -1},
        {KIND_TAKE, E::KIND_STONE, "HIT_STONE", 0, C::STATE_STONE_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_VOLCANO, "HIT_VOLCANO", 0, C::STATE_VOLCANO_KEY_SEARCHED, 1, nullptr, C::INVENTORY_STONE},
        {KIND_TAKE, E::KIND_VOLCANO, "itemKey", 0, C::STATE_VOLCANO_KEY_TAKEN, 1, nullptr, -1},
        {KIND_PUZZLE, E::KIND_PIC, "HIT_PIC", 0, -1, 0, "ModelPic", -1},
        {KIND_TAKE, E::KIND_PIC, "itemKey", 0, C::STATE_PIC_KEY_TAKEN, 1, nullptr, -1},
        {KIND_TAKE, E::KIND_PIC, "HIT_FOAM", 0, C::STATE_FOAM_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_MAMMOTH, "HIT_BODY", 0, C::STATE_MAMMOTH_FOAM_USED, 1, nullptr, C::INVENTORY_FOAM},
        {KIND_TAKE, E::KIND_TREE2, "HIT_RAZOR", 0, C::STATE_RAZOR_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_MAMMOTH, "HIT_BODY", 0, C::STATE_MAMMOTH_KEY_SEARCHED, 1, nullptr, C::INVENTORY_RAZOR},
        {KIND_TAKE, E::KIND_MAMMOTH, "itemKey", 0, C::STATE_MAMMOTH_KEY_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_TREE1, "HIT_NEST", 0, C::STATE_EGGS_DROPPED, 3, nullptr, -1},
        {KIND_TAKE, E::KIND_TREE1, "itemKey", 0, C::STATE_EGG_KEY_TAKEN, 1, nullptr, -1},
        {KIND_TAKE, E::KIND_DINO, "HIT_KID", 0, C::STATE_KID1_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_MAMMA, "HIT_NEST", 0, C::STATE_KID1_PLACED, 1, nullptr, C::INVENTORY_KID1},
        {KIND_TAKE, E::KIND_REX, "HIT_KID", 0, C::STATE_KID2_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_MAMMA, "HIT_NEST", 0, C::STATE_KID2_PLACED, 1, nullptr, C::INVENTORY_KID2},
        {KIND_CLICK, E::KIND_PTERO, "HIT_EGG", 0, C::STATE_PTERO_EGG_SEARCHED, 1, nullptr, -1},
        {KIND_TAKE, E::KIND_PTERO_EGG, "HIT_KID", 0, C::STATE_KID3_TAKEN, 1, nullptr, C::INVENTORY_KID3},
        {KIND_CLICK, E::KIND_MAMMA, "HIT_NEST", 0, C::STATE_KID3_PLACED, 1, nullptr, -1},
        {KIND_TAKE, E::KIND_MAMMA, "itemKey", 0, C::STATE_KIDS_KEY_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_RUNNER, "HIT_HEAD", -1, C::STATE_WHEEL_RUNNER_PLACED, 1, nullptr, -1},
        {KIND_TAKE, E::KIND_WHEEL, "itemKey", 0, C::STATE_WHEEL_KEY_TAKEN, 1, nullptr, -1},
        {KIND_TAKE, E::KIND_RADISH, "HIT_RADISH", 0, C::STATE_RADISH_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_DINO, "HIT_HEAD", 0, C::STATE_DINO_FOOT_GIVEN, 1, nullptr, C::INVENTORY_RADISH},
        {KIND_CLICK, E::KIND_DINO, "HIT_NECK", 0, C::STATE_DINO_NECK_POSITION, 4, nullptr, -1},
        {KIND_TAKE, E::KIND_DINO, "itemKey", 0, C::STATE_DINO_KEY_TAKEN, 1, nullptr, -1},
        {KIND_TAKE, E::KIND_TREE2, "HIT_DIAMOND", 0, C::STATE_DIAMOND1_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_CAVE, "HIT_LOCK_11", 0, C::STATE_DIAMOND1_PLACED, 1, nullptr, C::INVENTORY_DIAMOND1},
        {KIND_TAKE, E::KIND_REX, "HIT_DIAMOND", 0, C::STATE_DIAMOND2_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_CAVE, "HIT_LOCK_11", 0, C::STATE_DIAMOND2_PLACED, 1, nullptr, C::INVENTORY_DIAMOND2},
        {KIND_TAKE, E::KIND_PIC, "HIT_DIAMOND", 0, C::STATE_DIAMOND3_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_CAVE, "HIT_LOCK_11", 0, C::STATE_DIAMOND3_PLACED, 1, nullptr, C::INVENTORY_DIAMOND3},
        {KIND_PUZZLE, E::KIND_CAVE, "HIT_LOCK_10", 0, -1, 0, "ModelReverse", -1},
        {KIND_PUZZLE, E::KIND_CAVE, "HIT_LOCK_12", 0, C::STATE_ELOCK_12, 1, nullptr, -1},
    };
    // Rows are added in table order, so helpList indices count them from 0: the box puzzle is 2,
    // the picture 10, the runner 27, the ball board 39 and the keypad 40. Inserting or removing a
    // row shifts every later index used below.
    for (const StepRow& s : steps) {
        addStep(s);
    }
    // Skips: the box and the ball board after two views, the picture and the keypad after one.
    helpList[2]->setSkipPuzzleSettings(C::HELP_CAVEBOX, 2);
    helpList[10]->setSkipPuzzleSettings(C::HELP_PIC, 1);
    // The first argument is the slot that counts the views; processUnlockPuzzle switches on the
    // same constants.
    helpList[39]->setSkipPuzzleSettings(C::HELP_REVERSE, 2);
    helpList[40]->setSkipPuzzleSettings(C::HELP_ELOCK_12, 1);
    // The runner is dragged from its head onto the wheel; the code is read on the stone.
    helpList[27]->addExtraItem(E::KIND_WHEEL, "HIT_WHEEL", 0);
    helpList[40]->addExtraItem(E::KIND_CODE_STONE, "HIT_CODE", 0);

    // Comes last so that it works on the full list with skips and extra items in place. The level
    // pointer is already set, and virtual calls made from here reach this class's overrides.
    updateState();
}

// The names have to match the strings in the step table exactly. A model that does not exist yet
// counts as unsolved, and so does an unknown name, so a misspelt row would never be reported as
// done.
bool Level4Help::checkCustomCondition(const std::string& customCondition) {
    if (customCondition == "ModelBoxCave") {
        return level->modelBoxCave && level->modelBoxCave->gameCompleted;
    }
    if (customCondition == "ModelPic") {
        return level->modelPic && level->modelPic->gameCompleted;
    }
    if (customCondition == "ModelReverse") {
        return level->modelReverse && level->modelReverse->gameCompleted;
    }
    return false;
}

// Works in two passes: the first switch leaves early if the puzzle is already solved, its model is
// absent or the counter is unknown, and the second one solves it. The sound between them is thus
// played only when something is about to be completed. A new counter needs a case in both
// switches, or it would end in the second one's default and solve the picture.
void Level4Help::processUnlockPuzzle(int settingsId) {
    switch (settingsId) {
    case C::HELP_ELOCK_12:
        if (game->getState(C::STATE_ELOCK_12) == 1) {
            return;
        }
        break;
    case C::HELP_REVERSE:
        if (!level->modelReverse || level->modelReverse->gameCompleted) {
            return;
        }
        break;
    case C::HELP_CAVEBOX:
        if (!level->modelBoxCave || level->modelBoxCave->gameCompleted) {
            return;
        }
        break;
    case C::HELP_PIC:
        if (!level->modelPic || level->modelPic->gameCompleted) {
            return;
        }
        break;
    default:
        // Nothing is solved for a counter the valley does not know, so nothing is announced either.
        return;
    }
    game::common::ElementParts::playSound(*game, &managers::GameSounds::complete);
    switch (settingsId) {
    case C::HELP_ELOCK_12:
        // The keypad has no model to complete it, so its lock flag is set and saved here directly.
        game->setState(C::STATE_ELOCK_12, 1);
        game->saveState(true);
        break;
    case C::HELP_REVERSE:
        level->modelReverse->setGameComplete();
        break;
    case C::HELP_CAVEBOX:
        level->modelBoxCave->setGameComplete();
        break;
    // Only HELP_PIC can arrive here, since the first switch has returned for every other value
    // without a case.
    default:
        level->modelPic->setGameComplete();
        break;
    }
}

// Before the element list exists, the answer is the origin (0, 0) rather than a real position.
core::misc::Vector2 Level4Help::getElementPosition(int elementId, const std::string& positionId) {
    return level->elementsList ? level->elementsList->getElementPosition(elementId, positionId)
                               : core::misc::Vector2{0.0f, 0.0f};
}

} // namespace com::velk::quillmoor::scenes::game::level4
