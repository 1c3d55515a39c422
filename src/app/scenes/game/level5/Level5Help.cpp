/*
 * Lays out the shop's hints as one ordered table of steps and answers the questions about them
 * that a single slot or item cannot. The constructor turns each row into a help item with a target
 * and a condition for being done, then adds second arrows and puzzle skips to some items by their
 * row number. checkCustomCondition works out the conditions that the table gives by name, from the
 * level's models and the game's slots. processUnlockPuzzle acts on those same models and slots
 * when a puzzle is to be skipped, so the table, the names and the skip ids have to agree.
 */
#include "app/scenes/game/level5/Level5Help.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Elements.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/minigames/ModelBricks.h"
#include "app/scenes/game/level5/minigames/ModelCart.h"
#include "app/scenes/game/level5/minigames/ModelCatcher.h"
#include "app/scenes/game/level5/minigames/ModelCoin.h"
#include "app/scenes/game/level5/minigames/ModelColorBricks.h"
#include "app/scenes/game/level5/minigames/ModelPig.h"
#include "app/scenes/game/level5/minigames/ModelPrinter.h"

namespace com::velk::quillmoor::scenes::game::level5 {

using C = Level5Constants;
using E = Level5Elements;
using minigames::ModelCart;
using minigames::ModelCoin;

// The owner is read for its game before the body runs, so it must not be null and must already
// have its game. It is kept as a plain pointer and not owned.
Level5Help::Level5Help(Level5* owner) : SLevelHelp(owner->game), level(owner) {
    // Without resources the inventory picture is simply left as the base class set it, and the
    // steps are still built.
    if (level->levelResources) {
        inventorySprite = level->levelResources->inventory;
    }
    initSettings(C::STATE_ACTIVE_HELP);

    // How a step counts as done: its slot holds the value, its item has left the inventory, or the
    // named condition below holds.
    enum Done { SLOT, ABSENT, CUSTOM };
    // One row of the table. Which fields count depends on done: SLOT reads what as a slot id and
    // compares it with value, ABSENT reads what as an item id and ignores value, and CUSTOM reads
    // only custom, which is nullptr in the other rows.
    struct Step {
        int kind;
        int element;
        const char* position;
        Done done;
        int what; // the slot or the item
        int value;
        const char* custom;
        int icon;
    };
    // Marks a row without an item picture. It is negative because the loop below takes any icon
    // from 0 upwards as an inventory id.
    constexpr int NONE = -1;
    // The order of the rows matters twice: they follow the course of the level, and the calls
    // after the loop pick items by row number, counted from 0. A row added or removed near the top
    // shifts every later number, so those calls must be changed with it. The numbers in hit areas
    // and item ids do not match either: the row that takes HIT_TSHIRT1 is followed by one that
    // uses INVENTORY_TSHIRT2, and HIT_TSHIRT4 goes with INVENTORY_TSHIRT1.
    const Step steps[] = {
        // Fruits, eggs and nuts.
        {KIND_CLICK, E::KIND_FRUITS, "HIT_BANANNAS", CUSTOM, 0, 0, "Cart:ITEM_BANANNA", NONE},
        {KIND_CLICK, E::KIND_FRUITS, "HIT_POTATOES", CUSTOM, 0, 0, "Cart:ITEM_POTATOES", NONE},
        {KIND_CLICK, E::KIND_FRIDGE, "HIT_EGGS", SLOT, C::STATE_EGGS_DROPPED, 5, nullptr, NONE},
        {KIND_TAKE, E::KIND_FRIDGE, "itemEgg", SLOT, C::STATE_EGG_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_CART, "HIT_CART", ABSENT, C::INVENTORY_EGG, 0, nullptr, C::INVENTORY_EGG},
        {KIND_TAKE, E::KIND_BAG, "HIT_BAG", SLOT, C::STATE_BAG_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_NUTS_1, "HIT_BANK", SLOT, C::STATE_NUTS1_COLLECTED, 1, nullptr, C::INVENTORY_PAPER_BAG},
        {KIND_CLICK, E::KIND_NUTS_2, "HIT_BANK", SLOT, C::STATE_NUTS2_COLLECTED, 1, nullptr, C::INVENTORY_PAPER_BAG},
        {KIND_CLICK, E::KIND_NUTS_3, "HIT_BANK", SLOT, C::STATE_NUTS3_COLLECTED, 1, nullptr, C::INVENTORY_PAPER_BAG},
        {KIND_CLICK, E::KIND_CART, "HIT_CART", ABSENT, C::INVENTORY_PAPER_BAG_FIELD, 0, nullptr,
         C::INVENTORY_PAPER_BAG_FIELD},
        // The punch bag's car, then the fridge.
        {KIND_TAKE, E::KIND_GLOVES, "HIT_GLOVES", SLOT, C::STATE_GLOVES_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_SPORT, "HIT_BAG", SLOT, C::STATE_PUNCHES_COUNT, 5, nullptr, C::INVENTORY_GLOVES},
        {KIND_TAKE, E::KIND_SPORT, "itemToy", SLOT, C::STATE_CAR_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_CART, "HIT_CART", ABSENT, C::INVENTORY_CAR, 0, nullptr, C::INVENTORY_CAR},
        {KIND_PUZZLE, E::KIND_FRIDGE, "HIT_LOCK", SLOT, C::STATE_FRIDGE_UNLOCKED, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_FRIDGE, "HIT_DOOR_OPEN", CUSTOM, 0, 0, "FridgeDoor", NONE},
        {KIND_TAKE, E::KIND_FRIDGE, "HIT_MILK", SLOT, C::STATE_MILK_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_CART, "HIT_CART", ABSENT, C::INVENTORY_MILK, 0, nullptr, C::INVENTORY_MILK},
        // The coin, wherever it lies, and the claw game.
        {KIND_TAKE, E::KIND_FRIDGE, "HIT_COIN", CUSTOM, 0, 0, "Coin:PLACE_FRIDGE", NONE},
        {KIND_TAKE, E::KIND_DRESS1, "HIT_COIN", CUSTOM, 0, 0, "Coin:PLACE_DRESS1", NONE},
        {KIND_TAKE, E::KIND_CASHIER, "HIT_COIN", CUSTOM, 0, 0, "Coin:PLACE_CASHIER", NONE},
        {KIND_CLICK, E::KIND_CATCHER, "HIT_COIN", SLOT, C::STATE_CATCHER_COIN_PLACED, 1, nullptr, C::INVENTORY_COIN},
        {KIND_PUZZLE, E::KIND_CATCHER, "HIT_GAME", CUSTOM, 0, 0, "ModelCatcher", NONE},
        {KIND_TAKE, E::KIND_CATCHER, "itemToy", SLOT, C::STATE_CATCHER_TOY_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_CART, "HIT_CART", ABSENT, C::INVENTORY_TOY, 0, nullptr, C::INVENTORY_TOY},
        // The toy table's two puzzles.
        {KIND_TAKE, E::KIND_DRESS2, "HIT_BRICK", SLOT, C::STATE_DRESS_BRICK_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_TOYS, "HIT_COLOR_BRICKS", ABSENT, C::INVENTORY_COLOR_BRICK, 0, nullptr,
         C::INVENTORY_COLOR_BRICK},
        {KIND_PUZZLE, E::KIND_TOYS, "HIT_COLOR_BRICKS", CUSTOM, 0, 0, "ModelColorBricks", NONE},
        {KIND_TAKE, E::KIND_TOYS, "HIT_COLOR_BRICKS", SLOT, C::STATE_COLOR_BRICKS_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_CART, "HIT_CART", ABSENT, C::INVENTORY_COLOR_FIGURE, 0, nullptr, C::INVENTORY_COLOR_FIGURE},
        {KIND_PUZZLE, E::KIND_TOYS, "HIT_BRICKS", CUSTOM, 0, 0, "ModelBricks", NONE},
        // The solved pyramid's bricks lie where they fell, not on the miniature.
        {KIND_TAKE, E::KIND_TOYS, "itemBrick", SLOT, C::STATE_BRICK_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_CART, "HIT_CART", ABSENT, C::INVENTORY_BRICKS, 0, nullptr, C::INVENTORY_BRICKS},
        // The printed t-shirt for the cart.
        {KIND_TAKE, E::KIND_DRESS1, "HIT_TSHIRT1", SLOT, C::STATE_DRESS_TSHIRT1_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_PRINTER, "HIT_DOOR", ABSENT, C::INVENTORY_TSHIRT2, 0, nullptr, C::INVENTORY_TSHIRT2},
        {KIND_CLICK, E::KIND_PRINTER, "HIT_DOOR_CLOSE", CUSTOM, 0, 0, "PrinterDoorClosed", NONE},
        {KIND_PUZZLE, E::KIND_PRINTER, "HIT_SCREEN", CUSTOM, 0, 0, "ModelPrinter", NONE},
        {KIND_TAKE, E::KIND_PRINTER, "HIT_DOOR", CUSTOM, 0, 0, "PrintedTshirtTaken", NONE},
        {KIND_CLICK, E::KIND_CART, "HIT_CART", ABSENT, C::INVENTORY_TSHIRT2_PRINTED, 0, nullptr,
         C::INVENTORY_TSHIRT2_PRINTED},
        // Dressing the pig.
        {KIND_CLICK, E::KIND_DRESSROOM, "HIT_CURTAIN", CUSTOM, 0, 0, "PigItemRequired", NONE},
        {KIND_TAKE, E::KIND_DRESS1, "HIT_TSHIRT4", SLOT, C::STATE_DRESS_TSHIRT4_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_PRINTER, "HIT_DOOR", ABSENT, C::INVENTORY_TSHIRT1, 0, nullptr, C::INVENTORY_TSHIRT1},
        {KIND_CLICK, E::KIND_DRESSROOM, "HIT_CURTAIN", SLOT, C::STATE_PIG_TSHIRT_PLACED, 1, nullptr,
         C::INVENTORY_TSHIRT1_PRINTED},
        {KIND_TAKE, E::KIND_DRESS2, "HIT_HAT", SLOT, C::STATE_DRESS_HAT_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_DRESSROOM, "HIT_CURTAIN", SLOT, C::STATE_PIG_HAT_PLACED, 1, nullptr, C::INVENTORY_HAT},
        {KIND_TAKE, E::KIND_DRESS2, "HIT_BAG", SLOT, C::STATE_DRESS_BAG_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_DRESSROOM, "HIT_CURTAIN", SLOT, C::STATE_PIG_BAG_PLACED, 1, nullptr, C::INVENTORY_BAG},
        {KIND_TAKE, E::KIND_FRIDGE, "HIT_MEAT", SLOT, C::STATE_MEAT_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_DRESSROOM, "HIT_CURTAIN", SLOT, C::STATE_PIG_MEAT_GIVEN, 1, nullptr, C::INVENTORY_MEAT},
        {KIND_TAKE, E::KIND_DRESSROOM, "HIT_DRESS", SLOT, C::STATE_DRESS_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_CART, "HIT_CART", ABSENT, C::INVENTORY_DRESS, 0, nullptr, C::INVENTORY_DRESS},
        // The music shelf and its guitar.
        {KIND_TAKE, E::KIND_CATCHER, "HIT_FLUTE", SLOT, C::STATE_FLUTE_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_MUSIC, "HIT_ITEM4", SLOT, C::STATE_MUSIC_ITEM4_PLACED, 1, nullptr, C::INVENTORY_FLUTE},
        {KIND_TAKE, E::KIND_CASHIER, "HIT_COVER", SLOT, C::STATE_TRUMPET_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_MUSIC, "HIT_ITEM1", SLOT, C::STATE_MUSIC_ITEM1_PLACED, 1, nullptr, C::INVENTORY_TRUMPET},
        {KIND_CLICK, E::KIND_TOYS, "HIT_TOYS", SLOT, C::STATE_BUBEN_SEARCHED, 1, nullptr, NONE},
        {KIND_TAKE, E::KIND_TOYS, "itemBuben", SLOT, C::STATE_BUBEN_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_MUSIC, "HIT_ITEM2", SLOT, C::STATE_MUSIC_ITEM2_PLACED, 1, nullptr, C::INVENTORY_BUBEN},
        {KIND_CLICK, E::KIND_SPORT, "HIT_RING1", SLOT, C::STATE_DRUM_STICK_SEARCHED, 1, nullptr, NONE},
        {KIND_TAKE, E::KIND_SPORT, "itemDrumStick", SLOT, C::STATE_DRUM_STICK_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_MUSIC, "HIT_ITEM5", SLOT, C::STATE_MUSIC_ITEM5_PLACED, 1, nullptr, C::INVENTORY_DRUM_STICK},
        {KIND_CLICK, E::KIND_SPORT, "HIT_RING2", SLOT, C::STATE_XYLOPHONE_SEARCHED, 1, nullptr, NONE},
        {KIND_TAKE, E::KIND_SPORT, "itemXylophone", SLOT, C::STATE_XYLOPHONE_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_MUSIC, "HIT_ITEM3", SLOT, C::STATE_MUSIC_ITEM3_PLACED, 1, nullptr, C::INVENTORY_XYLOPHONE},
        {KIND_TAKE, E::KIND_MUSIC, "HIT_GUITAR", SLOT, C::STATE_GUITAR_TAKEN, 1, nullptr, NONE},
        {KIND_CLICK, E::KIND_CART, "HIT_CART", ABSENT, C::INVENTORY_GUITAR, 0, nullptr, C::INVENTORY_GUITAR},
        // Paying.
        {KIND_CLICK, E::KIND_CART, "HIT_CART", CUSTOM, 0, 0, "LevelCompleted", NONE},
    };
    for (const Step& s : steps) {
        // The item is taken by reference because the condition and the picture are set on the one
        // in the list; a copy would lose them.
        auto& item = addItem(s.kind, s.element, s.position, 0);
        switch (s.done) {
        case SLOT:
            item.setStateCondition(s.what, s.value);
            break;
        case ABSENT:
            // An absent item may be used up or not yet found, and this condition cannot tell the
            // two apart. That is why each such row stands after the rows that obtain its item: the
            // egg is taken in row 3 and must be gone in row 4.
            item.setInventoryCondition(s.what, false);
            break;
        case CUSTOM:
            // The text has to match one of the names compared in checkCustomCondition exactly. A
            // misspelt one is not reported; it falls through to false there and the step never
            // counts as done.
            item.setCustomCondition(s.custom);
            break;
        }
        if (s.icon >= 0) {
            item.setInventory(s.icon);
        }
    }
    // Second arrows: the cart for the fruit, the code for the keypad, the cashier for paying.
    helpList[0]->addExtraItem(E::KIND_CART, "HIT_CART", 0);
    helpList[1]->addExtraItem(E::KIND_CART, "HIT_CART", 0);
    // Row 14 is the fridge's keypad and row 66, the last one, is paying. Rows 0 and 1 above are
    // the two kinds of fruit.
    helpList[14]->addExtraItem(E::KIND_SPORT, "HIT_CODE", 0);
    helpList[66]->addExtraItem(E::KIND_CASHIER, "HIT_CASHIER", 0);
    // Rows 14, 22, 27, 30 and 36 are the five KIND_PUZZLE rows. The ids given here are the ones
    // processUnlockPuzzle has cases for, so a new puzzle needs a line here and a case in both of
    // its switches.
    helpList[14]->setSkipPuzzleSettings(C::HELP_FRIDGE_LOCK, 1);
    helpList[22]->setSkipPuzzleSettings(C::HELP_CATCHER, 2);
    helpList[27]->setSkipPuzzleSettings(C::HELP_COLOR_BRICKS, 2);
    helpList[30]->setSkipPuzzleSettings(C::HELP_BRICKS, 2);
    helpList[36]->setSkipPuzzleSettings(C::HELP_PRINTER, 1);

    // Comes last, when the items have their conditions, second arrows and skips. Virtual calls
    // made from here already reach the overrides below, which they would not do from the base
    // class's own constructor.
    updateState();
}

// Answers whether the step with this named condition is done. Nothing is remembered between calls:
// each answer comes from the models and slots as they stand, so a step can become undone again. A
// missing model makes its own condition false, which leaves the step open instead of skipping it.
bool Level5Help::checkCustomCondition(const std::string& customCondition) {
    const ModelCart* cart = level->modelCart.get();
    const ModelCoin* coin = level->modelCoin.get();
    const minigames::ModelPig* pig = level->modelPig.get();
    auto slot = [&](int id) { return game->getState(id); };
    // A t-shirt in the printer and where the door stands; a print done counts as both steps done.
    const bool printed = level->modelPrinter && level->modelPrinter->gameCompleted;
    // Slot value 0 means the printer is empty; any other value is a t-shirt inside it.
    const bool noTshirt = slot(C::STATE_PRINTER_TSHIRT_INDEX) == 0;
    if (customCondition == "Cart:ITEM_BANANNA") {
        return cart != nullptr && cart->isItemTaken(ModelCart::ITEM_BANANNA);
    }
    if (customCondition == "Cart:ITEM_POTATOES") {
        return cart != nullptr && cart->isItemTaken(ModelCart::ITEM_POTATOES);
    }
    if (customCondition == "FridgeDoor") {
        if (slot(C::STATE_FRIDGE_DOOR_OPENED) == 1) {
            return true;
        }
        // Once the meat is out, the shut door is no longer in the way.
        const bool meatWanted = pig != nullptr && pig->requiredItem == C::INVENTORY_MEAT;
        // A shut door counts as done only when nothing more is needed from the fridge. With the
        // milk taken and the pig asking for meat that is neither taken nor given, the bracket is
        // false and the hint goes back to the door; once the meat is taken it is true. If the pig
        // wants something else, or there is no pig model, the milk alone decides.
        return slot(C::STATE_MILK_TAKEN) == 1 &&
               (!meatWanted || slot(C::STATE_PIG_MEAT_GIVEN) == 1 || slot(C::STATE_MEAT_TAKEN) == 1);
    }
    if (customCondition == "Coin:PLACE_FRIDGE") {
        // The answer is turned round: a coin to be seen in this place means there is still
        // something to take. Each of the three places is asked for separately, so a place without
        // the coin counts as done.
        return coin != nullptr && !coin->isCoinVisible(ModelCoin::PLACE_FRIDGE);
    }
    if (customCondition == "Coin:PLACE_DRESS1") {
        return coin != nullptr && !coin->isCoinVisible(ModelCoin::PLACE_DRESS1);
    }
    if (customCondition == "Coin:PLACE_CASHIER") {
        return coin != nullptr && !coin->isCoinVisible(ModelCoin::PLACE_CASHIER);
    }
    if (customCondition == "ModelCatcher") {
        return level->modelCatcher && level->modelCatcher->gameCompleted;
    }
    if (customCondition == "ModelColorBricks") {
        return level->modelColorBricks && level->modelColorBricks->gameCompleted;
    }
    if (customCondition == "ModelBricks") {
        return level->modelBricks && level->modelBricks->gameCompleted;
    }
    if (customCondition == "PrinterDoorClosed") {
        // This and the next condition look at the door from opposite sides. With an unprinted
        // t-shirt inside and the door open, this one is false and "ModelPrinter" is true, so the
        // hint is to shut the door. Once it is shut they swap, and the hint moves to the screen.
        // An empty printer makes both true.
        return printed || slot(C::STATE_PRINTER_DOOR_OPENED) == 0 || noTshirt;
    }
    if (customCondition == "ModelPrinter") {
        return printed || slot(C::STATE_PRINTER_DOOR_OPENED) == 1 || noTshirt;
    }
    if (customCondition == "PrintedTshirtTaken") {
        // Asks only whether the printer is empty, which is also true before a t-shirt has gone in,
        // so the step relies on standing after the rows that fetch and insert one. It turns false
        // again when the pig's t-shirt is put in, and the table has no separate printing rows for
        // that one.
        return noTshirt;
    }
    if (customCondition == "PigItemRequired") {
        // Done as soon as the pig has asked for anything at all, whatever the item is.
        return pig != nullptr && pig->requiredItem != minigames::ModelPig::NOT_ASKED;
    }
    // "LevelCompleted" among them: the last step stays until the level ends.
    return false;
}

// Solves the puzzle behind a skip id in two passes. The first switch leaves early when there is
// nothing to solve, and only then is the sound played and the puzzle completed by the second. A
// repeated call for a solved puzzle therefore neither plays the sound nor completes it twice.
void Level5Help::processUnlockPuzzle(int settingsId) {
    switch (settingsId) {
    case C::HELP_FRIDGE_LOCK:
        if (game->getState(C::STATE_FRIDGE_UNLOCKED) == 1) {
            return;
        }
        break;
    case C::HELP_CATCHER:
        // The null test also covers the second switch, which uses the same model without asking
        // again. The other model cases follow this pattern.
        if (!level->modelCatcher || level->modelCatcher->gameCompleted) {
            return;
        }
        break;
    case C::HELP_PRINTER:
        if (!level->modelPrinter || level->modelPrinter->gameCompleted) {
            return;
        }
        break;
    case C::HELP_BRICKS:
        if (!level->modelBricks || level->modelBricks->gameCompleted) {
            return;
        }
        break;
    case C::HELP_COLOR_BRICKS:
        if (!level->modelColorBricks || level->modelColorBricks->gameCompleted) {
            return;
        }
        break;
    default:
        // Nothing is solved for a counter the shop does not know, so nothing is announced either.
        return;
    }
    // Reached only for one of the five known ids with its puzzle still unsolved.
    common::ElementParts::playSound(*game, &managers::GameSounds::complete);
    switch (settingsId) {
    case C::HELP_FRIDGE_LOCK:
        // The keypad's result is just this slot, the one row 14 waits for, so it is set and saved
        // here; the other puzzles are completed through their models.
        game->setState(C::STATE_FRIDGE_UNLOCKED, 1);
        game->saveState(true);
        break;
    case C::HELP_CATCHER:
        level->modelCatcher->setGameComplete();
        break;
    case C::HELP_PRINTER:
        level->modelPrinter->setGameComplete();
        break;
    case C::HELP_BRICKS:
        level->modelBricks->setGameComplete();
        break;
    default:
        // Only HELP_COLOR_BRICKS can arrive here, because the first switch has already returned
        // for unknown ids. An id added to the first switch alone would end up here and complete
        // the colour bricks instead.
        level->modelColorBricks->setGameComplete();
        break;
    }
}

// The level finds the place, so a position name in the table, such as "HIT_CART" or "itemEgg", has
// to be one that it can resolve for that element.
core::misc::Vector2 Level5Help::getElementPosition(int elementId, const std::string& positionId) {
    return level->getElementPosition(elementId, positionId);
}

} // namespace com::velk::quillmoor::scenes::game::level5
