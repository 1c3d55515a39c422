/*
 * Checks which step the shop's help shows as the game moves on, and what its puzzle skips do. Most
 * tests change stored state, inventory and models directly instead of playing, then compare the
 * number of the next step. The changes are prepared as closures in a list and applied one after
 * another to the same open shop, so each expected step rests on all the changes before it. Two
 * tests go further: one taps where the help points, the other calls the skips and counts the
 * sounds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Level5Fixture.h"
#include "app/scenes/game/common/HelpItem.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level5/Level5Help.h"
#include "app/scenes/game/level5/minigames/ModelBricks.h"
#include "app/scenes/game/level5/minigames/ModelCart.h"
#include "app/scenes/game/level5/minigames/ModelCatcher.h"
#include "app/scenes/game/level5/minigames/ModelCoin.h"
#include "app/scenes/game/level5/minigames/ModelColorBricks.h"
#include "app/scenes/game/level5/minigames/ModelPig.h"
#include "app/scenes/game/level5/minigames/ModelPrinter.h"

namespace com::velk::testing::level5 {
namespace {

using l5::minigames::ModelBricks;
using l5::minigames::ModelCart;
using l5::minigames::ModelCoin;
using l5::minigames::ModelPrinter;
using quillmoor::scenes::game::common::SLevelHelp;

// The helpers below only build closures; nothing in the shop changes until walk calls them. The
// closures reach the game and level through this at that moment, so a list may be built before or
// after the shop is opened.
class ShopHelp : public Level5Fixture {
protected:
    // Gives null when there is no help or it is of another kind, which is why the course test
    // checks it before use.
    l5::Level5Help* help() const { return dynamic_cast<l5::Level5Help*>(game->help.get()); }
    // The id and value are captured by copy because the closure runs long after this call has
    // returned.
    std::function<void()> set(int id, int value) {
        return [this, id, value] {
            game->setState(id, value);
            game->saveState(true);
        };
    }
    std::function<void()> held(int item) {
        return [this, item] {
            game->inventory->addItem(item);
            game->saveState(true);
        };
    }
    // Stands for an item that was used up somewhere other than the cart, such as the coin in the
    // slot or the flute on the shelf.
    std::function<void()> gone(int item) {
        return [this, item] {
            game->inventory->removeItem(item);
            game->saveState(true);
        };
    }
    // Taking sets the slot and fills the inventory in one change, because the help tells a good in
    // hand from one already delivered: the egg taken shows step 5, and the egg in the cart shows
    // step 6.
    std::function<void()> taken(int slotId, int item) {
        return [this, slotId, item] {
            game->setState(slotId, 1);
            game->inventory->addItem(item);
            game->saveState(true);
        };
    }
    // Into the cart: the item leaves the inventory and takes its place.
    std::function<void()> carted(int item, int cartId) {
        // Both halves belong to one change, so the help is not asked while the good is neither in
        // hand nor in the cart.
        return [this, item, cartId] {
            game->inventory->removeItem(item);
            level->modelCart->placeItem(cartId);
        };
    }
    // Joins several changes into one, applied in the given order, with the help asked only after
    // the last. The third jar needs this: the empty bag goes, the jar is marked and the filled bag
    // appears before step 10 is expected. The list is captured by copy, as the parameter ends with
    // this call.
    std::function<void()> all(std::vector<std::function<void()>> changes) {
        return [changes] {
            for (const auto& c : changes) {
                c();
            }
        };
    }
    // Steps are counted from 1, so step 32 is entry 31 of the help list. The text in what only
    // names the change in a failure message.
    struct Change {
        const char* what;
        std::function<void()> apply;
        int expected;
    };
    // Applies the changes in order, each followed by the step it must leave showing.
    void walk(const std::vector<Change>& course) {
        // A wrong step is reported without stopping, so one run shows every place where the course
        // differs. Later changes still build on the same state.
        for (const Change& change : course) {
            change.apply();
            EXPECT_EQ(nextHelpStep(), change.expected) << "after " << change.what;
        }
    }
    // The shop up to the milk in the cart, with the coin at the given place.
    std::vector<Change> toTheCoin() {
        // Each change moves the help on by one step, except the fourth broken egg: step 3 stays
        // until the count reaches 5, when the whole egg has dropped. The final 19 holds only for a
        // coin on the fridge; a test with another coin place has to replace it.
        return {
            {"bananas in the cart", [this] { level->modelCart->placeItem(ModelCart::ITEM_BANANNA); }, 2},
            {"potatoes in the cart", [this] { level->modelCart->placeItem(ModelCart::ITEM_POTATOES); }, 3},
            {"four eggs broken", set(C::STATE_EGGS_DROPPED, 4), 3},
            {"five taps on the eggs", set(C::STATE_EGGS_DROPPED, 5), 4},
            {"egg taken", taken(C::STATE_EGG_TAKEN, C::INVENTORY_EGG), 5},
            {"egg in the cart", carted(C::INVENTORY_EGG, ModelCart::ITEM_EGG), 6},
            {"paper bag taken", taken(C::STATE_BAG_TAKEN, C::INVENTORY_PAPER_BAG), 7},
            {"first jar", set(C::STATE_NUTS1_COLLECTED, 1), 8},
            {"second jar", set(C::STATE_NUTS2_COLLECTED, 1), 9},
            {"third jar",
             all({gone(C::INVENTORY_PAPER_BAG), set(C::STATE_NUTS3_COLLECTED, 1), held(C::INVENTORY_PAPER_BAG_FIELD)}),
             10},
            {"nuts in the cart", carted(C::INVENTORY_PAPER_BAG_FIELD, ModelCart::ITEM_NUTS), 11},
            {"gloves taken", taken(C::STATE_GLOVES_TAKEN, C::INVENTORY_GLOVES), 12},
            {"five punches", all({set(C::STATE_PUNCHES_COUNT, 5), gone(C::INVENTORY_GLOVES)}), 13},
            {"car taken", taken(C::STATE_CAR_TAKEN, C::INVENTORY_CAR), 14},
            {"car in the cart", carted(C::INVENTORY_CAR, ModelCart::ITEM_CAR), 15},
            {"keypad opened", set(C::STATE_FRIDGE_UNLOCKED, 1), 16},
            {"door opened", set(C::STATE_FRIDGE_DOOR_OPENED, 1), 17},
            {"milk taken", taken(C::STATE_MILK_TAKEN, C::INVENTORY_MILK), 18},
            {"milk in the cart", carted(C::INVENTORY_MILK, ModelCart::ITEM_MILK), 19},
        };
    }
};

// The course of the help through the whole shop: each stored change, in play order, leaves the step
// that comes next showing; the printer's steps come round again for the second t-shirt, the shut
// fridge sends the player back to its door while the pig wants the meat, but not once the meat is out,
// and the last step never counts as done.
TEST_F(ShopHelp, CourseThroughTheShop) {
    // The coin place is fixed here because the step after the milk depends on it.
    ASSERT_TRUE(openShop({{C::STATE_COIN_PLACE_INDEX, ModelCoin::PLACE_FRIDGE}}));
    ASSERT_NE(help(), nullptr);
    // The expected numbers are places in this list, so a step added or removed has to show up here
    // before it shifts the numbers below.
    ASSERT_EQ(help()->getHelpList().size(), 67u);
    EXPECT_EQ(nextHelpStep(), 1);
    // The banana step also points at the cart, since thrown fruit is caught only when the cart
    // stands beneath it.
    ASSERT_EQ(help()->getActiveHelp()->extraItems.size(), 1u);
    EXPECT_EQ(help()->getActiveHelp()->extraItems[0].elementId, E::KIND_CART);
    walk(toTheCoin());
    // A fresh printer: no t-shirt in, door shut.
    const std::vector<Change> rest = {
        {"coin taken", [this] {
             // Steps 20 and 21 look for the coin in its other two places and count as done, so the
             // help goes from 19 straight to 22.
             level->modelCoin->takeCoin();
             game->inventory->addItem(C::INVENTORY_COIN);
             game->saveState(true);
         }, 22},
        {"coin in the slot", all({gone(C::INVENTORY_COIN), set(C::STATE_CATCHER_COIN_PLACED, 1)}), 23},
        {"claw game won", [this] { level->modelCatcher->setGameComplete(); }, 24},
        {"toy taken", taken(C::STATE_CATCHER_TOY_TAKEN, C::INVENTORY_TOY), 25},
        {"toy in the cart", carted(C::INVENTORY_TOY, ModelCart::ITEM_TOY), 26},
        {"colour brick taken", taken(C::STATE_DRESS_BRICK_TAKEN, C::INVENTORY_COLOR_BRICK), 27},
        {"colour brick added", [this] {
             // The brick leaves the inventory and joins the wall in one change, which leaves only
             // solving the wall, step 28.
             game->inventory->removeItem(C::INVENTORY_COLOR_BRICK);
             level->modelColorBricks->addMissedBrick();
         }, 28},
        {"colour wall solved", [this] { level->modelColorBricks->setGameComplete(); }, 29},
        {"figure taken", taken(C::STATE_COLOR_BRICKS_TAKEN, C::INVENTORY_COLOR_FIGURE), 30},
        {"figure in the cart", carted(C::INVENTORY_COLOR_FIGURE, ModelCart::ITEM_COLOR_FIGURE), 31},
        {"pyramid solved", [this] { level->modelBricks->setGameComplete(); }, 32},
        {"number bricks taken", taken(C::STATE_BRICK_TAKEN, C::INVENTORY_BRICKS), 33},
        {"number bricks in the cart", carted(C::INVENTORY_BRICKS, ModelCart::ITEM_BRICKS), 34},
        {"t-shirt 2 taken", taken(C::STATE_DRESS_TSHIRT1_TAKEN, C::INVENTORY_TSHIRT2), 35},
        {"t-shirt 2 in the open printer",
         all({gone(C::INVENTORY_TSHIRT2), set(C::STATE_PRINTER_TSHIRT_INDEX, ModelPrinter::TSHIRT_2), set(C::STATE_PRINTER_DOOR_OPENED, 1)}),
         36},
        {"printer door shut", set(C::STATE_PRINTER_DOOR_OPENED, 0), 37},
        {"t-shirt 2 printed", [this] { level->modelPrinter->setGameComplete(); }, 38},
        {"printed t-shirt 2 taken out",
         all({set(C::STATE_PRINTER_TSHIRT_INDEX, 0), [this] { level->modelPrinter->resetState(); },
              held(C::INVENTORY_TSHIRT2_PRINTED)}),
         39},
        {"printed t-shirt 2 in the cart", carted(C::INVENTORY_TSHIRT2_PRINTED, ModelCart::ITEM_TSHIRT), 40},
        {"the pig asked", [this] { level->modelPig->resetRequiredItem(); }, 41},
        {"t-shirt 1 taken", taken(C::STATE_DRESS_TSHIRT4_TAKEN, C::INVENTORY_TSHIRT1), 42},
        {"t-shirt 1 in the open printer",
         all({gone(C::INVENTORY_TSHIRT1), set(C::STATE_PRINTER_TSHIRT_INDEX, ModelPrinter::TSHIRT_1), set(C::STATE_PRINTER_DOOR_OPENED, 1)}),
         36},
        {"printer door shut again", set(C::STATE_PRINTER_DOOR_OPENED, 0), 37},
        {"t-shirt 1 printed", [this] { level->modelPrinter->setGameComplete(); }, 38},
        {"printed t-shirt 1 taken out",
         all({set(C::STATE_PRINTER_TSHIRT_INDEX, 0), [this] { level->modelPrinter->resetState(); },
              held(C::INVENTORY_TSHIRT1_PRINTED)}),
         43},
        {"the pig wears it", [this] {
             // The shirt is placed before the pig's wish is renewed, and the new wish decides the
             // step: 44 for the hat, then 46 for the handbag and 48 for the meat after the later
             // gifts.
             game->inventory->removeItem(C::INVENTORY_TSHIRT1_PRINTED);
             level->modelPig->placeTshirt();
             level->modelPig->resetRequiredItem();
         }, 44},
        {"hat taken", taken(C::STATE_DRESS_HAT_TAKEN, C::INVENTORY_HAT), 45},
        {"the pig wears the hat", [this] {
             game->inventory->removeItem(C::INVENTORY_HAT);
             level->modelPig->placeHat();
             level->modelPig->resetRequiredItem();
         }, 46},
        {"handbag taken", taken(C::STATE_DRESS_BAG_TAKEN, C::INVENTORY_BAG), 47},
        // She now asks for the meat.
        {"the pig has the handbag", [this] {
             game->inventory->removeItem(C::INVENTORY_BAG);
             level->modelPig->placeBag();
             level->modelPig->resetRequiredItem();
         }, 48},
        {"fridge shut while she wants the meat", set(C::STATE_FRIDGE_DOOR_OPENED, 0), 16},
        {"fridge opened again", set(C::STATE_FRIDGE_DOOR_OPENED, 1), 48},
        {"meat taken", taken(C::STATE_MEAT_TAKEN, C::INVENTORY_MEAT), 49},
        {"fridge shut with the meat out", set(C::STATE_FRIDGE_DOOR_OPENED, 0), 49},
        {"the pig has the meat", [this] {
             // With the meat handed over, the course leaves the pig and turns to the dress at step
             // 50.
             game->inventory->removeItem(C::INVENTORY_MEAT);
             level->modelPig->giveMeat();
             level->modelPig->resetRequiredItem();
         }, 50},
        {"dress taken", taken(C::STATE_DRESS_TAKEN, C::INVENTORY_DRESS), 51},
        {"dress in the cart", carted(C::INVENTORY_DRESS, ModelCart::ITEM_DRESS), 52},
        {"flute taken", taken(C::STATE_FLUTE_TAKEN, C::INVENTORY_FLUTE), 53},
        {"flute on the shelf", all({gone(C::INVENTORY_FLUTE), set(C::STATE_MUSIC_ITEM4_PLACED, 1)}), 54},
        {"trumpet taken", taken(C::STATE_TRUMPET_TAKEN, C::INVENTORY_TRUMPET), 55},
        {"trumpet on the shelf", all({gone(C::INVENTORY_TRUMPET), set(C::STATE_MUSIC_ITEM1_PLACED, 1)}), 56},
        {"tambourine out of the box", set(C::STATE_BUBEN_SEARCHED, 1), 57},
        {"tambourine taken", taken(C::STATE_BUBEN_TAKEN, C::INVENTORY_BUBEN), 58},
        {"tambourine on the shelf", all({gone(C::INVENTORY_BUBEN), set(C::STATE_MUSIC_ITEM2_PLACED, 1)}), 59},
        {"drum stick dropped", set(C::STATE_DRUM_STICK_SEARCHED, 1), 60},
        {"drum stick taken", taken(C::STATE_DRUM_STICK_TAKEN, C::INVENTORY_DRUM_STICK), 61},
        {"drum stick on the shelf", all({gone(C::INVENTORY_DRUM_STICK), set(C::STATE_MUSIC_ITEM5_PLACED, 1)}), 62},
        {"xylophone dropped", set(C::STATE_XYLOPHONE_SEARCHED, 1), 63},
        {"xylophone taken", taken(C::STATE_XYLOPHONE_TAKEN, C::INVENTORY_XYLOPHONE), 64},
        {"xylophone on the shelf", all({gone(C::INVENTORY_XYLOPHONE), set(C::STATE_MUSIC_ITEM3_PLACED, 1)}), 65},
        {"guitar taken", taken(C::STATE_GUITAR_TAKEN, C::INVENTORY_GUITAR), 66},
        {"guitar in the cart", carted(C::INVENTORY_GUITAR, ModelCart::ITEM_GUITAR), 67},
    };
    // Goes on from the state the first walk left. Steps 36 to 38 are expected twice: taking the
    // first printed t-shirt out empties the printer and resets its model, so the same three steps
    // are open again for the other t-shirt, after which the help jumps to 43.
    walk(rest);
    // The guitar was the twelfth and last good, so the cart now counts as complete.
    EXPECT_TRUE(level->modelCart->gameCompleted);
    EXPECT_TRUE(help()->isAvailable) << "the last step stays until the level ends";
    ASSERT_EQ(help()->getActiveHelp()->extraItems.size(), 1u);
    EXPECT_EQ(help()->getActiveHelp()->extraItems[0].elementId, E::KIND_CASHIER);
    // Running frames shows that the level's own updates do not retire the last step either.
    h.frames(30);
    EXPECT_EQ(nextHelpStep(), 67);
}

// The coin is looked for where it lies: the steps for the other places count as done.
class ShopHelpCoin : public ShopHelp, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Runs once for each coin place, in a fresh shop with the coin not yet taken.
TEST_P(ShopHelpCoin, TheCoinStepFollowsTheCoin) {
    const auto [place, step] = GetParam();
    ASSERT_TRUE(openShop({{C::STATE_COIN_PLACE_INDEX, place}, {C::STATE_COIN_TAKEN, 0}}));
    std::vector<Change> course = toTheCoin();
    // The coin's place matters only once the milk is in the cart, so the last change alone gets
    // another expected step: 19, 20 or 21.
    course.back().expected = step;
    walk(course);
}

INSTANTIATE_TEST_SUITE_P(Places, ShopHelpCoin,
                         ::testing::Values(std::pair{ModelCoin::PLACE_FRIDGE, 19}, std::pair{ModelCoin::PLACE_DRESS1, 20},
                                           std::pair{ModelCoin::PLACE_CASHIER, 21}));

// Taking the solved pyramid's bricks: the arrow points at the fallen bricks, where a tap takes them,
// not at the miniature, which takes no tap once solved.
TEST_F(ShopHelp, TheBricksStepPointsAtTheFallenBricks) {
    // The solved pyramid is stored twice, as a flag and as the arrangement of its bricks, and both
    // are set so that they agree when the shop loads.
    ASSERT_TRUE(openShop({{C::STATE_BRICKS_COMPLETED, 1}, {C::STATE_BRICK_TAKEN, 0}},
                         {{C::ARR_STATE_BRICKS, std::vector<int>(ModelBricks::TARGET_STATE.begin(), ModelBricks::TARGET_STATE.end())}},
                         4740));
    // Entry 31 is step 32, the one shown once the pyramid is solved. The check of its kind stops
    // the test if the list has shifted and another step stands here.
    const auto& step = *help()->getHelpList()[31];
    ASSERT_EQ(step.kind, SLevelHelp::KIND_TAKE);
    auto* toys = element<SElement>(E::KIND_TOYS);
    ASSERT_NE(toys, nullptr);
    const core::misc::Vector2 miniature = help()->getElementPosition(E::KIND_TOYS, "HIT_BRICKS");
    // A false result means that no part of the element answered the tap.
    EXPECT_FALSE(tapElement(*toys, static_cast<int>(miniature.x) - toys->getX(), static_cast<int>(miniature.y)));
    // The target is read from the step itself, so the tap lands exactly where the help's arrow
    // sends the player.
    const core::misc::Vector2 target = help()->getElementPosition(step.elementId, step.positionId);
    ASSERT_TRUE(tapElement(*toys, static_cast<int>(target.x) - toys->getX(), static_cast<int>(target.y)));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_BRICKS));
    EXPECT_EQ(slot(C::STATE_BRICK_TAKEN), 1);
}

// A skip solves its puzzle with one complete sound; ids the shop has no puzzle for stay silent, and
// a solved puzzle is not announced again.
TEST_F(ShopHelp, SkipsSolveTheirPuzzles) {
    // The stored puzzles start unsolved, since a skip on a solved one makes no sound and would
    // spoil the counts.
    ASSERT_TRUE(openShop({{C::STATE_FRIDGE_UNLOCKED, 0}, {C::STATE_CATCHER_COMPLETED, 0}, {C::STATE_CATCHER_COUNT, 0},
                          {C::STATE_BRICKS_COMPLETED, 0}, {C::STATE_COLOR_BRICKS_COMPLETED, 0}}));
    struct Case {
        int settingsId;
        std::function<bool()> solved;
    };
    // The checks capture by reference and read the live state on every call, so the same one
    // serves before and after the skip. For the claw game the stored count has to reach 8 as well
    // as the model being complete.
    const std::vector<Case> cases = {
        {C::HELP_FRIDGE_LOCK, [&] { return slot(C::STATE_FRIDGE_UNLOCKED) == 1; }},
        {C::HELP_CATCHER, [&] { return level->modelCatcher->gameCompleted && slot(C::STATE_CATCHER_COUNT) == 8; }},
        {C::HELP_PRINTER, [&] { return level->modelPrinter->gameCompleted; }},
        {C::HELP_BRICKS, [&] { return level->modelBricks->gameCompleted; }},
        {C::HELP_COLOR_BRICKS, [&] { return level->modelColorBricks->gameCompleted; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settingsId);
        // Also shows that the skips made earlier in the loop did not solve this puzzle along the
        // way.
        ASSERT_FALSE(c.solved());
        const int before = plays("snd_complete");
        help()->processUnlockPuzzle(c.settingsId);
        // A frame runs before the sounds are counted, so one that starts only with the level's
        // next update is included.
        h.frames(1);
        EXPECT_TRUE(c.solved());
        EXPECT_EQ(plays("snd_complete"), before + 1);
        // The second skip finds the puzzle solved, so the count must stay at one more than before,
        // not two.
        help()->processUnlockPuzzle(c.settingsId);
        h.frames(1);
        EXPECT_EQ(plays("snd_complete"), before + 1) << "solved already";
    }
    // Taking the printed t-shirt out makes the printer ready for the next, which is skipped again.
    level->modelPrinter->resetState();
    // Only the printer is used twice in the shop, so its reset has to make a second skip solve it
    // and sound again.
    const int reprint = plays("snd_complete");
    help()->processUnlockPuzzle(C::HELP_PRINTER);
    h.frames(1);
    EXPECT_TRUE(level->modelPrinter->gameCompleted);
    EXPECT_EQ(plays("snd_complete"), reprint + 1);

    const int before = plays("snd_complete");
    // One count covers all four ids: a sound from any of them would break the comparison below.
    // STATE_ACTIVE_HELP is a state slot and not a puzzle's help id.
    for (int unknown : {-1, 0, C::STATE_ACTIVE_HELP, 81}) {
        help()->processUnlockPuzzle(unknown);
    }
    h.frames(1);
    EXPECT_EQ(plays("snd_complete"), before);
}

} // namespace
} // namespace com::velk::testing::level5
