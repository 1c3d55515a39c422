/*
 * Builds the level's ordered list of hints and answers the questions the shared help asks about
 * it. The constructor turns one table into help items, then attaches skip settings and extra
 * targets by their position in that list. Later, checkCustomCondition reads the puzzle models held
 * by the level to tell whether a step is done, and processUnlockPuzzle completes a puzzle through
 * those same models. The table's condition names and the settings ids tie these parts together, so
 * a change to either must be made on both sides.
 */
#include "app/scenes/game/level3/Level3Help.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/HelpItem.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Elements.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelAbacus.h"
#include "app/scenes/game/level3/minigames/ModelBook.h"
#include "app/scenes/game/level3/minigames/ModelBox1.h"
#include "app/scenes/game/level3/minigames/ModelBricks.h"
#include "app/scenes/game/level3/minigames/ModelChess.h"
#include "app/scenes/game/level3/minigames/ModelMaze.h"
#include "app/scenes/game/level3/minigames/ModelPlanets.h"
#include "app/scenes/game/level3/minigames/ModelTableBox1.h"
#include "app/scenes/game/level3/minigames/ModelTableBox2.h"
#include "app/scenes/game/level3/minigames/ModelTorch.h"

namespace com::velk::quillmoor::scenes::game::level3 {

using C = Level3Constants;
using E = Level3Elements;

// The base is built from owner->game, so the owner must be non-null and already have its game. The
// level is kept as a plain pointer and must outlive the help.
Level3Help::Level3Help(Level3* owner) : SLevelHelp(owner->game), level(owner) {
    // The sprite is read once, here. It exists only after Level3Resources::makeSprites has run, so
    // help built earlier would take an empty one.
    if (level->levelResources) {
        inventorySprite = level->levelResources->inventory;
    }
    initSettings(C::STATE_ACTIVE_HELP);

    // One row of the hint table. A step is finished either by a custom condition or by a state
    // slot: when custom is set, slot is not read and holds -1. An icon of -1 means the step shows
    // no inventory item.
    struct Step {
        int kind;
        int element;
        const char* position;
        int arrow;
        int slot;
        const char* custom;
        int icon;
    };
    // Row order is the hint order, and the skips and extra targets below address rows by number,
    // so inserting or moving a row means renumbering them. The array size is fixed: too many rows
    // fail to compile, while too few leave zeroed rows with a null position.
    const Step steps[STEPS_COUNT] = {
        {KIND_PUZZLE, E::KIND_PLANETS, "HIT_PLANETS", 1, -1, "ModelPlanets", -1},
        {KIND_TAKE, E::KIND_PLANETS, "itemKey", 0, C::STATE_PLANETS_KEY_TAKEN, nullptr, -1},
        {KIND_TAKE, E::KIND_TORCH_1, "HIT_TOURCH", 0, -1, "TorchTaken", -1},
        {KIND_CLICK, E::KIND_TORCH_2, "HIT_TOURCH", 0, -1, "ModelTorch2", C::INVENTORY_TORCH},
        {KIND_CLICK, E::KIND_TORCH_3, "HIT_TOURCH", 0, -1, "ModelTorch3", C::INVENTORY_TORCH},
        {KIND_CLICK, E::KIND_TORCH_1, "HIT_TOURCH", 0, -1, "ModelTorch1", C::INVENTORY_TORCH},
        {KIND_TAKE, E::KIND_TORCH_1, "itemKey", 0, C::STATE_TORCH_KEY_TAKEN, nullptr, -1},
        {KIND_PUZZLE, E::KIND_MAZE, "HIT_HELP", 1, -1, "ModelMaze", -1},
        {KIND_TAKE, E::KIND_MAZE, "itemKey", 0, C::STATE_MAZE_KEY_TAKEN, nullptr, -1},
        {KIND_PUZZLE, E::KIND_CHESS, "HIT_HELP", 1, -1, "ModelChess", -1},
        {KIND_TAKE, E::KIND_CHESS, "itemKey", 0, C::STATE_CHESS_KEY_TAKEN, nullptr, -1},
        {KIND_PUZZLE, E::KIND_TABLE, "HIT_BOOK", 0, -1, "ModelBook", -1},
        {KIND_TAKE, E::KIND_TABLE, "HIT_KEY", 0, C::STATE_BOOK_KEY_TAKEN, nullptr, -1},
        {KIND_PUZZLE, E::KIND_TABLE, "HIT_BOX1", 0, -1, "ModelTableBox1", -1},
        {KIND_TAKE, E::KIND_TABLE, "itemKey", 0, C::STATE_TABLE_BOX_KEY_TAKEN, nullptr, -1},
        {KIND_PUZZLE, E::KIND_TABLE, "HIT_BOX2", 0, -1, "ModelTableBox2", -1},
        {KIND_TAKE, E::KIND_TABLE, "itemScissors", 0, C::STATE_SCISSORS_TAKEN, nullptr, -1},
        {KIND_CLICK, E::KIND_MUMMY, "HIT_PART1", 0, C::STATE_MUMMY_PART1_REMOVED, nullptr, C::INVENTORY_SCISSORS},
        {KIND_CLICK, E::KIND_MUMMY, "HIT_PART2", 0, C::STATE_MUMMY_PART2_REMOVED, nullptr, C::INVENTORY_SCISSORS},
        {KIND_CLICK, E::KIND_MUMMY, "HIT_PART3", 0, C::STATE_MUMMY_PART3_REMOVED, nullptr, C::INVENTORY_SCISSORS},
        {KIND_TAKE, E::KIND_MUMMY, "itemKey", 0, C::STATE_MUMMY_KEY_TAKEN, nullptr, -1},
        {KIND_TAKE, E::KIND_AXE, "HIT_AXE", 0, C::STATE_AXE_TAKEN, nullptr, -1},
        {KIND_CLICK, E::KIND_BRICK_4, "HIT_BRICK", 0, -1, "Brick4Removed", C::INVENTORY_AXE},
        {KIND_TAKE, E::KIND_BRICK_4, "HIT_BRICK", 0, C::STATE_BRICK_KEY_TAKEN, nullptr, -1},
        {KIND_CLICK, E::KIND_STONE_START, "HIT_SWITCH", 0, C::STATE_STONE_SEARCHED, nullptr, -1},
        {KIND_CLICK, E::KIND_STONE, "HIT_STONE", -1, C::STATE_STONE_COMPLETED, nullptr, -1},
        {KIND_TAKE, E::KIND_STONE_END, "HIT_KEY", 0, C::STATE_STONE_KEY_TAKEN, nullptr, -1},
        {KIND_CLICK, E::KIND_ROPE, "HIT_ROPE", 0, C::STATE_ABACUS_CODE_SEARCHED, nullptr, -1},
        {KIND_PUZZLE, E::KIND_ABACUS, "HIT_GAME", 0, -1, "ModelAbacus", -1},
        {KIND_TAKE, E::KIND_ABACUS, "itemKey", 0, C::STATE_ABACUS_KEY_TAKEN, nullptr, -1},
        {KIND_PUZZLE, E::KIND_BOX1, "HIT_BOX", 0, -1, "ModelBox1", -1},
        {KIND_TAKE, E::KIND_BOX1, "itemKey", 0, C::STATE_BOX1_KEY_TAKEN, nullptr, -1},
        {KIND_PUZZLE, E::KIND_DOOR, "HIT_LOCK_11", 0, C::STATE_LOCK_11, nullptr, -1},
    };
    // The item is held by reference so that the condition and icon are set on the very item
    // addItem returned.
    for (const Step& s : steps) {
        auto& item = addItem(s.kind, s.element, s.position, s.arrow);
        if (s.custom != nullptr) {
            item.setCustomCondition(s.custom);
        } else {
            // The slot must hold 1 for the step to count as done. The code lock step, for example,
            // waits for STATE_LOCK_11, which processUnlockPuzzle sets to 1.
            item.setStateCondition(s.slot, 1);
        }
        // The test is >= 0 rather than > 0, so an inventory id of 0 would still count as an icon.
        if (s.icon >= 0) {
            item.setInventory(s.icon);
        }
    }
    // Skips: the scene puzzles, the abacus and the code lock after one view, the table's three and
    // box 1 after two.
    struct Skip {
        // Step number counted from 1, as in reading the table from the top.
        int step;
        // The id that processUnlockPuzzle switches on, so each one used here needs a case there.
        int settingsId;
        int views;
    };
    for (const Skip& s : {Skip{1, C::HELP_PLANETS, 1}, Skip{8, C::HELP_MAZE, 1}, Skip{10, C::HELP_CHESS, 1},
                          Skip{12, C::HELP_BOOK, 2}, Skip{14, C::HELP_TABLE_BOX1, 2}, Skip{16, C::HELP_TABLE_BOX2, 2},
                          Skip{29, C::HELP_ABACUS, 1}, Skip{31, C::HELP_BOX1, 2}, Skip{33, C::HELP_CODE_LOCK_11, 1}}) {
        // Converts the 1-based step to a list index: Skip{29, HELP_ABACUS, 1} reaches
        // helpList[28], the abacus puzzle. This relies on the list holding the items in table
        // order with nothing ahead of them.
        helpList[static_cast<std::size_t>(s.step - 1)]->setSkipPuzzleSettings(s.settingsId, s.views);
    }
    // The stone rolls onto the button; the abacus code is on the paper from the rope; the code lock's
    // first digit is under vase 1.
    helpList[25]->addExtraItem(E::KIND_STONE_END, "HIT_BUTTON", 0);
    // These indices count from 0, unlike the steps in Skip: 28 is step 29, the abacus puzzle, and
    // 32 is step 33, the code lock.
    helpList[28]->addExtraItem(E::KIND_ROPE, "itemCode", 0);
    helpList[32]->addExtraItem(E::KIND_VASE_1, "HIT_VASE", 0);

    // Runs last, once the items have their conditions, skips and extra targets.
    updateState();
}

// Compares the name with each known condition in turn. A model that does not exist gives false, so
// its step simply stays open.
bool Level3Help::checkCustomCondition(const std::string& customCondition) {
    const Level3& l = *level;
    if (customCondition == "ModelPlanets") {
        return l.modelPlanets && l.modelPlanets->gameCompleted;
    }
    if (customCondition == "ModelMaze") {
        return l.modelMaze && l.modelMaze->gameCompleted;
    }
    if (customCondition == "ModelChess") {
        return l.modelChess && l.modelChess->gameCompleted;
    }
    if (customCondition == "ModelBook") {
        return l.modelBook && l.modelBook->gameCompleted;
    }
    if (customCondition == "ModelTableBox1") {
        return l.modelTableBox1 && l.modelTableBox1->gameCompleted;
    }
    if (customCondition == "ModelTableBox2") {
        return l.modelTableBox2 && l.modelTableBox2->gameCompleted;
    }
    if (customCondition == "ModelAbacus") {
        return l.modelAbacus && l.modelAbacus->gameCompleted;
    }
    if (customCondition == "ModelBox1") {
        return l.modelBox1 && l.modelBox1->gameCompleted;
    }
    // The torch names are tested only when the torch model exists; otherwise they fall through to
    // the final false.
    if (l.modelTorch) {
        const auto& torches = *l.modelTorch;
        if (customCondition == "TorchTaken") {
            // Holder 1 leaves state 0 again when the torch returns to it, so gameCompleted is what
            // keeps this step done at the end of the loop.
            return torches.state[0] == 0 || torches.gameCompleted;
        }
        // The name's number is one above the index: "ModelTorch2" gives i = 1 and reads state[1],
        // which must be 2.
        for (int i = 0; i < 3; ++i) {
            if (customCondition == "ModelTorch" + std::to_string(i + 1)) {
                return torches.state[static_cast<std::size_t>(i)] == 2;
            }
        }
    }
    if (customCondition == "Brick4Removed") {
        // Brick 4 is at index 3, as the states count from 0.
        return l.modelBricks && l.modelBricks->state[3] == 1;
    }
    // A misspelt name in the table also ends here, leaving a step that can never be completed.
    return false;
}

// Finishes the puzzle behind a settings id without it being played. The ids are those given to
// setSkipPuzzleSettings in the constructor.
void Level3Help::processUnlockPuzzle(int settingsId) {
    // Generic because each puzzle has its own model class; all it needs is setGameComplete. The
    // sound plays even when the model is missing.
    const auto solve = [this](auto& model) {
        common::ElementParts::playSound(*game, &managers::GameSounds::complete);
        if (model) {
            model->setGameComplete();
        }
    };
    switch (settingsId) {
    case C::HELP_CODE_LOCK_11:
        common::ElementParts::playSound(*game, &managers::GameSounds::complete);
        // The code lock has no model here, so its result is written straight to the state slot
        // that the last hint step watches, and then saved.
        game->setState(C::STATE_LOCK_11, 1);
        game->saveState(true);
        break;
    case C::HELP_ABACUS:
        solve(level->modelAbacus);
        break;
    case C::HELP_PLANETS:
        solve(level->modelPlanets);
        break;
    case C::HELP_MAZE:
        solve(level->modelMaze);
        break;
    case C::HELP_CHESS:
        solve(level->modelChess);
        break;
    case C::HELP_BOX1:
        solve(level->modelBox1);
        break;
    case C::HELP_TABLE_BOX1:
        solve(level->modelTableBox1);
        break;
    case C::HELP_TABLE_BOX2:
        solve(level->modelTableBox2);
        break;
    case C::HELP_BOOK:
        solve(level->modelBook);
        break;
    default:
        break;
    }
}

// The ids and position names come from the hint table and are resolved by the level, so a name
// there must be one the element's getPosition understands, such as "HIT_GAME" for the abacus.
core::misc::Vector2 Level3Help::getElementPosition(int elementId, const std::string& positionId) {
    return level->getElementPosition(elementId, positionId);
}

} // namespace com::velk::quillmoor::scenes::game::level3
