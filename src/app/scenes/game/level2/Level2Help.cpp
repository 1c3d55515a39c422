/*
 * Lays out the circus's hints as one ordered table and connects them to the puzzles. The
 * constructor turns each row into a HelpItem with a condition for being done, then attaches the
 * video skips to the puzzle steps by their index. Named conditions come back through
 * checkCustomCondition, which looks at the level's puzzle models, and a skip that has been earned
 * goes through processUnlockPuzzle, which marks the puzzle as solved. Both tolerate a model that
 * does not exist.
 */
#include "app/scenes/game/level2/Level2Help.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/HelpItem.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Elements.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/minigames/ModelBalance.h"
#include "app/scenes/game/level2/minigames/ModelBall.h"
#include "app/scenes/game/level2/minigames/ModelBox1.h"
#include "app/scenes/game/level2/minigames/ModelBox2.h"
#include "app/scenes/game/level2/minigames/ModelElephant.h"
#include "app/scenes/game/level2/minigames/ModelTicket.h"

namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

using C = Level2Constants;

using E = Level2Elements;

namespace {

// How a step counts as done: a slot holding a value, a puzzle's named condition, or an item no longer
// held.
enum class Done { SLOT, CUSTOM, ITEM_GONE };

// One row of the hint table. The done field decides which of id, value and custom are read; the
// others are fillers.
struct Step {
    int kind;
    int element;
    // Name of a spot on the element, which getElementPosition hands to the elements list to find
    // where to point. It has to match a name the element knows.
    const char* position;
    int arrow;
    Done done;
    // A state slot for SLOT, an inventory item for ITEM_GONE, and not read for CUSTOM.
    int id;
    // Read for SLOT only. It is usually 1, but the bin waits for 4 hits and the balloon for size
    // 3.
    int value;
    // Must be spelled exactly as in checkCustomCondition; null in rows of the other two sorts.
    const char* custom;
    // The item to use at this step, or -1 for none. 0 cannot mean none, as it is the id of the
    // balance key.
    int icon;
};

} // namespace

// Builds the list in a fixed order: rows first, then the skips that refer to rows by index, then
// the first update.
Level2Help::Level2Help(Level2* owner) : SLevelHelp(owner->game), level(owner) {
    // Without loaded resources the inventory sprite is simply left unset and the steps are still
    // built.
    if (level->levelResources) {
        inventorySprite = level->levelResources->inventory;
    }
    initSettings(C::STATE_ACTIVE_HELP);

    constexpr Done S = Done::SLOT;
    // Row order is both the order of the hints and the numbering used for the skips below. A step
    // stands after those that supply its item: the scissors are taken from the bin before either
    // bag is cut down from the second tree.
    const Step steps[] = {
        {KIND_PUZZLE, E::KIND_BALANCE, "HIT_MONKEY", 0, Done::CUSTOM, 0, 0, "ModelBalance", -1},
        {KIND_TAKE, E::KIND_BALANCE, "itemKey", 0, S, C::STATE_BALANCE_KEY_TAKEN, 1, nullptr, -1},
        {KIND_PUZZLE, E::KIND_BOX2, "HIT_BOX", 0, Done::CUSTOM, 0, 0, "ModelBox2", -1},
        {KIND_TAKE, E::KIND_BOX2, "itemKey", 0, S, C::STATE_BOX2_KEY_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_CAGE, "HIT_SIGN", 0, S, C::STATE_CAGE_SIGN_REMOVED, 1, nullptr, -1},
        {KIND_TAKE, E::KIND_CAGE, "HIT_STICK", 0, S, C::STATE_CAGE_STICK_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_RING, "HIT_RING", 0, Done::ITEM_GONE, C::INVENTORY_STICK, 0, nullptr, C::INVENTORY_STICK},
        {KIND_CLICK, E::KIND_GUN, "HIT_FIRE", 0, S, C::STATE_GUN_KEY_SEARCHED, 1, nullptr, C::INVENTORY_STICK_FIRE},
        {KIND_TAKE, E::KIND_GUN, "itemKey", 0, S, C::STATE_GUN_KEY_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_BIN, "HIT_BIN", 0, S, C::STATE_BIN_HITS_COUNT, 4, nullptr, -1},
        {KIND_TAKE, E::KIND_BIN, "itemScissors", 0, S, C::STATE_SCISSORS_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_TREE2, "HIT_BAG1", 0, S, C::STATE_TREE2_BAG1_SEARCHED, 1, nullptr, C::INVENTORY_SCISSORS},
        {KIND_TAKE, E::KIND_TREE2, "itemBag1", 0, S, C::STATE_TREE2_BAG1_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_AEROSTAT, "HIT_BALLOON", 0, S, C::STATE_AEROSTAT_BAG1_PLACED, 1, nullptr, C::INVENTORY_BAG1},
        {KIND_CLICK, E::KIND_TREE2, "HIT_BAG2", 0, S, C::STATE_TREE2_BAG2_SEARCHED, 1, nullptr, C::INVENTORY_SCISSORS},
        {KIND_TAKE, E::KIND_TREE2, "itemBag2", 0, S, C::STATE_TREE2_BAG2_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_AEROSTAT, "HIT_BALLOON", 0, S, C::STATE_AEROSTAT_BAG2_PLACED, 1, nullptr, C::INVENTORY_BAG2},
        {KIND_TAKE, E::KIND_CAGE, "HIT_BAG", 0, S, C::STATE_CAGE_BAG_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_AEROSTAT, "HIT_BALLOON", 0, S, C::STATE_AEROSTAT_BAG3_PLACED, 1, nullptr, C::INVENTORY_BAG3},
        {KIND_TAKE, E::KIND_AEROSTAT, "HIT_KEY", 0, S, C::STATE_AEROSTAT_KEY_TAKEN, 1, nullptr, -1},
        {KIND_TAKE, E::KIND_BALLOONS, "HIT_STONE", 0, S, C::STATE_BALLOONS_STONE_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_SWING, "HIT_STONE_PLACE", 0, S, C::STATE_SWING_STONE_PLACED, 1, nullptr, C::INVENTORY_STONE},
        {KIND_TAKE, E::KIND_SWING, "HIT_KEY", 0, S, C::STATE_SWING_KEY_TAKEN, 1, nullptr, -1},
        {KIND_PUZZLE, E::KIND_BALL, "HIT_BALL", 0, Done::CUSTOM, 0, 0, "ModelBall", -1},
        {KIND_TAKE, E::KIND_BALL, "itemKey", 0, S, C::STATE_BALL_KEY_TAKEN, 1, nullptr, -1},
        {KIND_TAKE, E::KIND_TREE2, "HIT_DARTS", 0, S, C::STATE_TREE2_DARTS_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_BALLOONS, "HIT_BALL", 0, S, C::STATE_BALLOONS_KEY_SEARCHED, 1, nullptr, C::INVENTORY_DARTS},
        {KIND_TAKE, E::KIND_BALLOONS, "itemKey", 0, S, C::STATE_BALLOONS_KEY_TAKEN, 1, nullptr, -1},
        {KIND_PUZZLE, E::KIND_BOX1, "HIT_BOX", 0, Done::CUSTOM, 0, 0, "ModelBox1", -1},
        {KIND_TAKE, E::KIND_BOX1, "itemKey", 0, S, C::STATE_BOX1_KEY_TAKEN, 1, nullptr, -1},
        {KIND_PUZZLE, E::KIND_ELEPHANT, "HIT_ELEPHANT", 0, Done::CUSTOM, 0, 0, "ModelElephant", -1},
        {KIND_TAKE, E::KIND_ELEPHANT, "itemKey", 0, S, C::STATE_ELEPHANT_KEY_TAKEN, 1, nullptr, -1},
        {KIND_PUZZLE, E::KIND_TICKET, "HIT_WHEEL", 0, Done::CUSTOM, 0, 0, "ModelTicket", -1},
        {KIND_TAKE, E::KIND_TICKET, "itemKey", 0, S, C::STATE_TICKET_KEY_TAKEN, 1, nullptr, -1},
        {KIND_TAKE, E::KIND_TREE2, "HIT_PUMP", 0, S, C::STATE_TREE2_PUMP_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_BALLOON, "HIT_BALLOON", 0, S, C::STATE_BALOON_SIZE, 3, nullptr, C::INVENTORY_PUMP},
        {KIND_TAKE, E::KIND_BALLOON, "itemNose", 0, S, C::STATE_BALOON_NOSE_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_CLOWN, "HIT_CLOWN", 0, S, C::STATE_CLOWN_NOSE_PLAED, 1, nullptr, C::INVENTORY_NOSE},
        {KIND_CLICK, E::KIND_CLOWN, "HIT_KEY", -1, S, C::STATE_CLOWN_KEY_TAKEN, 1, nullptr, -1},
        {KIND_TAKE, E::KIND_CAGE, "HIT_SCREWDRIVER", 0, S, C::STATE_CAGE_SCREWDRIVER_TAKEN, 1, nullptr, -1},
        {KIND_CLICK, E::KIND_TREE1, "HIT_BOLT", 0, S, C::STATE_TREE1_BOLT_REMOVED, 1, nullptr, C::INVENTORY_SCREWDRIVER},
        {KIND_PUZZLE, E::KIND_CAGE, "HIT_LOCK_12", 0, S, C::STATE_ELOCK_12, 1, nullptr, -1},
    };
    for (const Step& s : steps) {
        gc::HelpItem& item = addItem(s.kind, s.element, s.position, s.arrow);
        if (s.done == Done::CUSTOM) {
            item.setCustomCondition(s.custom);
        } else if (s.done == Done::ITEM_GONE) {
            // False asks for the item to be absent. The ring step uses this: it is done when the
            // stick has left the inventory, without a state slot of its own.
            item.setInventoryCondition(s.id, false);
        } else {
            item.setStateCondition(s.id, s.value);
        }
        if (s.icon >= 0) {
            item.setInventory(s.icon);
        }
    }
    // The skips: two videos for the balance, the chests and the elephant, one for the rest.
    helpList[0]->setSkipPuzzleSettings(C::HELP_BALANCE, 2);
    // Indices count the rows from 0: 0 is the balance, 2 box 2, 23 the ball, 28 box 1, 30 the
    // elephant, 32 the ticket machine and 41 the keypad. Inserting or removing a row shifts all
    // later ones, so these numbers must be changed with it, or a skip lands on the wrong step.
    helpList[2]->setSkipPuzzleSettings(C::HELP_BOX2, 2);
    helpList[23]->setSkipPuzzleSettings(C::HELP_BALL, 1);
    helpList[28]->setSkipPuzzleSettings(C::HELP_BOX1, 2);
    helpList[30]->setSkipPuzzleSettings(C::HELP_ELEPHANT, 2);
    helpList[32]->setSkipPuzzleSettings(C::HELP_TICKET, 1);
    helpList[41]->setSkipPuzzleSettings(C::HELP_ELOCK_12, 1);
    // The keypad's code is read on the first tree's paper.
    helpList[41]->addExtraItem(E::KIND_TREE1, "HIT_PAPER", 0);

    // Comes last so that the conditions, icons and skips of all the steps are in place when the
    // state is first worked out.
    updateState();
}

// Finds the model behind a name and reports its gameCompleted flag. An unknown name or a model
// that is not there gives false, so a misspelled name in the table would leave its step open for
// good.
bool Level2Help::checkCustomCondition(const std::string& customCondition) {
    const minigames::ModelCompleted* won = nullptr;
    if (customCondition == "ModelBalance") {
        won = level->modelBalance.get();
    } else if (customCondition == "ModelBox1") {
        won = level->modelBox1.get();
    } else if (customCondition == "ModelBox2") {
        won = level->modelBox2.get();
    } else if (customCondition == "ModelBall") {
        won = level->modelBall.get();
    } else if (customCondition == "ModelElephant") {
        won = level->modelElephant.get();
    } else if (customCondition == "ModelTicket") {
        // Taken in the close-up the key leaves the machine's wheel dead: nothing is left to skip.
        return level->modelTicket && (level->modelTicket->gameSkipped || level->modelTicket->keyTaken);
    }
    return won != nullptr && won->gameCompleted;
}

// Solves a puzzle on the player's behalf, chosen by its skip counter: HELP_BALANCE, 77, completes
// modelBalance. The target is looked up first and the sound played only once there is something to
// solve.
void Level2Help::processUnlockPuzzle(int settingsId) {
    minigames::ModelCompleted* won = nullptr;
    if (settingsId == C::HELP_ELEPHANT) {
        won = level->modelElephant.get();
    } else if (settingsId == C::HELP_BALANCE) {
        won = level->modelBalance.get();
    } else if (settingsId == C::HELP_BALL) {
        won = level->modelBall.get();
    } else if (settingsId == C::HELP_BOX1) {
        won = level->modelBox1.get();
    } else if (settingsId == C::HELP_BOX2) {
        won = level->modelBox2.get();
    }
    // The keypad and the ticket machine never set won, so they are admitted separately. The
    // ticket's model is checked here because it is dereferenced below.
    const bool known = settingsId == C::HELP_ELOCK_12 || (settingsId == C::HELP_TICKET && level->modelTicket) ||
                       won != nullptr;
    if (!known) {
        // Nothing is solved for a counter the circus does not know, so nothing is announced either.
        return;
    }
    gc::ElementParts::playSound(*game, &managers::GameSounds::complete);
    if (settingsId == C::HELP_ELOCK_12) {
        // The keypad has no model to do this, so its slot is written and saved directly.
        game->setState(C::STATE_ELOCK_12, 1);
        game->saveState(true);
    } else if (settingsId == C::HELP_TICKET) {
        level->modelTicket->setGameSkipped();
    } else {
        // Only the five puzzles found above get this far, so won is not null.
        won->setGameComplete();
    }
}

// Falls back to the origin while the level has no elements list, so a hint can be asked for its
// position before the elements are built.
core::misc::Vector2 Level2Help::getElementPosition(int elementId, const std::string& positionId) {
    return level->elementsList ? level->elementsList->getElementPosition(elementId, positionId)
                               : core::misc::Vector2{0.0f, 0.0f};
}

} // namespace com::velk::quillmoor::scenes::game::level2
