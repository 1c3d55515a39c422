/*
 * Checks the help of level 6 against a running game: which step it offers next, when an arrow may
 * show, what a puzzle skip changes and what data each step carries. Progress is mostly forced
 * straight into the state slots and the puzzle models instead of being played, and the help is
 * then asked again. Steps are numbered from 1 to 33, and nextHelpStep gives 0 once none is left.
 * Every test opens the beach first, since the rest of it works on that game and level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Level6Fixture.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level6/Level6Help.h"
#include "app/scenes/game/level6/elements/ElementSkeleton.h"
#include "app/scenes/game/level6/minigames/ModelBottle.h"
#include "app/scenes/game/level6/minigames/ModelColorBalls.h"
#include "app/scenes/game/level6/minigames/ModelLines.h"
#include "app/scenes/game/level6/minigames/ModelMine.h"
#include "app/scenes/game/level6/minigames/ModelRod.h"
#include "app/scenes/game/level6/minigames/ModelShip.h"
#include "app/scenes/game/level6/minigames/ModelSkullsPuzzle.h"

namespace com::velk::testing::level6 {
namespace {

using quillmoor::scenes::game::common::HelpItem;
using quillmoor::scenes::game::common::SLevelHelp;

class BeachHelp : public Level6Fixture {
protected:
    // The value replaces the slot's old one, so a counter is given its full new count (1, 2, 3),
    // not an increment. No element is tapped, so only the stored state can move the help on.
    void set(int slotId, int value) {
        game->setState(slotId, value);
        game->saveState(true);
    }
    // As if that many barrels had been dragged aboard.
    void shipBarrels(int aboard) {
        // Only the model's count changes here, no drag is played; the help's barrel steps are
        // tested on this number alone.
        level->modelShip->barrelsOnShip = aboard;
        game->saveState(true);
    }
};

// The help walks the beach in order: a slot or a puzzle done moves it on to the next undone step,
// the two counters count only at 3, lock 12 opened makes the bottle needless, the ship's key step is
// done with four barrels aboard before the key is taken and its anchor step with none aboard, and
// steps done out of order are passed over.
TEST_F(BeachHelp, CourseFollowsTheSlotsAndPuzzles) {
    openBeach();
    ASSERT_NE(dynamic_cast<l6::Level6Help*>(game->help.get()), nullptr);
    // The other tests loop over steps 1 to 33, so a step added or removed shows up here first.
    ASSERT_EQ(game->help->getHelpList().size(), 33u);
    EXPECT_EQ(nextHelpStep(), 1) << "a fresh beach points at the beacon's shovel";
    EXPECT_EQ(helpStep(1).positionId, "HIT_SHOVEL");
    // Out of order: the sword taken first does not move the help.
    set(C::STATE_SWORD_TAKEN, 1);
    EXPECT_EQ(nextHelpStep(), 1);
    // One row of the course: what to do, and the step the help must offer right after it.
    struct Change {
        std::string what;
        std::function<void()> act;
        int expected;
    };
    // The rows build on each other, so their order matters. Where the expected number jumps, a
    // step was already done: lock 12 leads from 10 to 12 because it settles both the bottle and
    // the lock, and the box key leads from 19 to 21 because the sword of step 20 was taken before
    // the first row. Where it stays the same, the act was not enough yet, as with two coconuts out
    // of three. Once the ship key is taken, the count falling from four to one does not bring step
    // 30 back.
    const std::vector<Change> course = {
        {"shovel", [&] { set(C::STATE_SHOVEL_TAKEN, 1); }, 2},
        {"chest dug up", [&] { set(C::STATE_TREASURE_SEARCHED, 1); }, 3},
        {"one turn", [&] { set(C::STATE_LAMP_ROTATE_COUNT, 1); }, 3},
        {"two turns", [&] { set(C::STATE_LAMP_ROTATE_COUNT, 2); }, 3},
        {"three turns", [&] { set(C::STATE_LAMP_ROTATE_COUNT, 3); }, 4},
        {"lamp", [&] { set(C::STATE_LAMP_TAKEN, 1); }, 5},
        {"lamp in the nose", [&] { set(C::STATE_LAMP_INSERTED, 1); }, 6},
        {"skulls solved", [&] { level->modelSkullsPuzzle->setGameComplete(); }, 7},
        {"rock key", [&] { set(C::STATE_KEY_ROCK_TAKEN, 1); }, 8},
        {"two coconuts", [&] { set(C::STATE_NUTS_DROPPED, 2); }, 8},
        {"three coconuts", [&] { set(C::STATE_NUTS_DROPPED, 3); }, 9},
        {"coconut key", [&] { set(C::STATE_KEY_COCOS_TAKEN, 1); }, 10},
        {"lock 12 opened with the bottle never shaken", [&] { set(C::STATE_LOCK_12, 1); }, 12},
        {"colour balls solved", [&] { level->modelColorBalls->setGameComplete(); }, 13},
        {"boat key", [&] { set(C::STATE_KEY_BOAT_TAKEN, 1); }, 14},
        {"octopus key", [&] { set(C::STATE_KEY_OCTOPUS_TAKEN, 1); }, 15},
        {"bomb", [&] { set(C::STATE_BOMB_TAKEN, 1); }, 16},
        {"skeleton blown up", [&] { set(C::STATE_KEY_BONE_SEARCHED, 1); }, 17},
        {"bone key", [&] { set(C::STATE_KEY_BONE_TAKEN, 1); }, 18},
        {"lines solved", [&] { level->modelLines->setGameComplete(); }, 19},
        {"box key (the sword taken long ago)", [&] { set(C::STATE_KEY_SKELETON_TAKEN, 1); }, 21},
        {"rod cut loose", [&] { set(C::STATE_SHIP_ROD_REMOVED, 1); }, 22},
        {"rod on the pier", [&] { set(C::STATE_ROD_INSTALLED, 1); }, 23},
        {"fish", [&] { set(C::STATE_FISH_TAKEN, 1); }, 24},
        {"whale fed", [&] { set(C::STATE_KEY_WHALE_SEARCHED, 1); }, 25},
        {"whale key", [&] { set(C::STATE_KEY_WHALE_TAKEN, 1); }, 26},
        {"window keypad", [&] { set(C::STATE_LOCK_11, 1); }, 27},
        {"disc lock", [&] { set(C::STATE_LOCK_10, 1); }, 28},
        {"mine blown up", [&] { set(C::STATE_MINE_EXPLODED, 1); }, 29},
        {"mine key, two barrels still aboard", [&] { set(C::STATE_KEY_MINE_TAKEN, 1); }, 30},
        {"three aboard", [&] { shipBarrels(3); }, 30},
        {"four aboard, the key not taken", [&] { shipBarrels(4); }, 31},
        {"ship key", [&] { set(C::STATE_SHIP_KEY_TAKEN, 1); level->modelShip->keyTaken = true; }, 32},
        {"one aboard", [&] { shipBarrels(1); }, 32},
        {"none aboard, the anchor not taken", [&] { shipBarrels(0); }, 33},
        {"anchor", [&] { level->modelShip->takeAnchor(); }, 0},
    };
    // The mine key row relies on this: with two aboard, step 30 is still open when the help
    // reaches it.
    ASSERT_EQ(level->modelShip->barrelsOnShip, 2) << "two barrels start aboard";
    for (const Change& c : course) {
        c.act();
        EXPECT_EQ(nextHelpStep(), c.expected) << "after " << c.what;
    }
    // The help reached its end with this puzzle unsolved, so it was the opened lock that let step
    // 10 pass.
    EXPECT_FALSE(level->modelBottle->gameCompleted);
    EXPECT_FALSE(game->help->isAvailable);
}

// The help's arrow for the bone key waits until the blast has thrown the key out: while the fuse
// burns and the blasts run, it points at no key not yet there.
TEST_F(BeachHelp, TheBoneKeysArrowWaitsForTheKey) {
    // These slots cover steps 1 to 15 except the skulls (6) and the colour balls (12), which are
    // solved on their models below. The open lock 12 stands in for the bottle as well, and the
    // sword can stay untaken because its step, 20, comes later than the ones tested.
    openBeach(5184, {{C::STATE_BOMB_TAKEN, 1}, {C::STATE_KEY_OCTOPUS_TAKEN, 1}, {C::STATE_KEY_BOAT_TAKEN, 1},
                     {C::STATE_LOCK_12, 1}, {C::STATE_KEY_COCOS_TAKEN, 1}, {C::STATE_NUTS_DROPPED, 3},
                     {C::STATE_KEY_ROCK_TAKEN, 1}, {C::STATE_LAMP_INSERTED, 1}, {C::STATE_LAMP_TAKEN, 1},
                     {C::STATE_LAMP_ROTATE_COUNT, 3}, {C::STATE_TREASURE_SEARCHED, 1}, {C::STATE_SHOVEL_TAKEN, 1}});
    level->modelSkullsPuzzle->setGameComplete();
    level->modelColorBalls->setGameComplete();
    ASSERT_EQ(nextHelpStep(), 16);
    auto* skeleton = element<l6::elements::ElementSkeleton>(Kinds::KIND_SKELETON);
    ASSERT_NE(skeleton, nullptr);
    // The bomb has to be the selected item before the skeleton is tapped, as the tap is meant to
    // use it.
    select(C::INVENTORY_BOMB);
    ASSERT_TRUE(tapElement(*skeleton, -166, 475));
    // The step moves on with the tap itself, well before the key is out, and this gap is what the
    // loop below watches.
    ASSERT_EQ(nextHelpStep(), 17);
    const HelpItem& take = helpStep(17);
    int frames = 0;
    // The arrow is checked before each frame is run, so frame 0 is the state right after the tap.
    // The limit of 200 ends the loop even if the key never becomes active.
    for (; !skeleton->getBoneKey().isActive() && frames < 200; ++frames) {
        EXPECT_FALSE(game->help->isElementPositionShown(take.elementId, take.positionId))
            << frames << " frames after the bomb's tap";
        h.frames(1);
    }
    // Guards the loop against passing emptily: had the key been active at once, the arrow would
    // never have been checked while hidden.
    EXPECT_GT(frames, 80) << "the key comes out with the last blast";
    EXPECT_TRUE(game->help->isElementPositionShown(take.elementId, take.positionId));
}

// The skips: the three locks, the skulls, the bottle, the colour balls and the lines are solved with
// the complete sound; the mine silently; the anchor and the fish go straight into the inventory,
// silently, and count as taken; an unknown counter does nothing, and a puzzle already solved is not
// announced again.
TEST_F(BeachHelp, SkipsSolveTheirPuzzleOnce) {
    openBeach();
    SLevelHelp& help = *game->help;
    // For a puzzle with both a model and a slot, solved asks for both, so a skip that updates just
    // one of them fails.
    struct Case {
        int id;
        std::function<bool()> solved;
        bool sound;
    };
    // The cases run in this order on one beach. Lock 12 is opened before the bottle's turn, yet
    // the bottle must still be unsolved then, so opening the lock must not complete the bottle's
    // own model.
    const Case cases[] = {
        {C::HELP_CODE_LOCK_10, [&] { return slot(C::STATE_LOCK_10) == 1; }, true},
        {C::HELP_LOCK_11, [&] { return slot(C::STATE_LOCK_11) == 1; }, true},
        {C::HELP_ELOCK_12, [&] { return slot(C::STATE_LOCK_12) == 1; }, true},
        {C::HELP_SKULLS_PUZZLE, [&] { return level->modelSkullsPuzzle->gameCompleted; }, true},
        {C::HELP_BOTTLE, [&] { return level->modelBottle->gameCompleted && slot(C::STATE_BOTTLE_COMPLETED) == 1; },
         true},
        {C::HELP_COLOR_BALLS,
         [&] { return level->modelColorBalls->gameCompleted && slot(C::STATE_COLOR_BALLS_COMPLETED) == 1; }, true},
        {C::HELP_LINES, [&] { return level->modelLines->gameCompleted && slot(C::STATE_LINES_COMPLETED) == 1; },
         true},
        {C::HELP_MINE, [&] { return slot(C::STATE_MINE_EXPLODED) == 1; }, false},
        {C::HELP_SHIP_ANCHOR,
         [&] {
             return level->modelShip->anchorTaken && slot(C::STATE_SHIP_ANCHOR_TAKEN) == 1 &&
                    game->inventory->isInventoryItemExist(C::INVENTORY_KEY_ANCHOR);
         },
         false},
        {C::HELP_FISH,
         [&] {
             return level->modelRod->fishTaken && slot(C::STATE_FISH_TAKEN) == 1 &&
                    game->inventory->isInventoryItemExist(C::INVENTORY_FISH);
         },
         false},
    };
    for (int other : {0, C::STATE_ACTIVE_HELP, 86, 99, -1}) {
        // Plays are compared with a count taken just before, because the sound's total keeps
        // growing through the test.
        const int before = plays("complete");
        help.processUnlockPuzzle(other);
        EXPECT_EQ(plays("complete"), before) << other;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Without this, a case already solved by an earlier skip would pass without its own skip
        // doing anything.
        ASSERT_FALSE(c.solved());
        const int before = plays("complete");
        help.processUnlockPuzzle(c.id);
        EXPECT_TRUE(c.solved());
        EXPECT_EQ(plays("complete"), before + (c.sound ? 1 : 0));
        help.processUnlockPuzzle(c.id);
        EXPECT_EQ(plays("complete"), before + (c.sound ? 1 : 0)) << "a second skip is silent";
    }
    // With lock 12 open the bottle's step counts as done too.
    EXPECT_TRUE(help.checkCustomCondition("ModelBottle"));
    EXPECT_TRUE(help.checkCustomCondition("ModelMine"));
    EXPECT_TRUE(help.checkCustomCondition("ModelLines"));
    EXPECT_TRUE(help.checkCustomCondition("ModelShipAnchor")) << "the anchor counts as taken";
    // The other eight skips must leave nothing in the inventory, so the total also catches a stray
    // item.
    EXPECT_EQ(game->inventory->getCount(), 2) << "one anchor, one fish";
    help.processUnlockPuzzle(C::HELP_SHIP_ANCHOR);
    help.processUnlockPuzzle(C::HELP_FISH);
    EXPECT_EQ(game->inventory->getCount(), 2) << "a second skip gives nothing more";
    // An empty or unknown condition name has to read as not done; otherwise a step with a mistyped
    // name would be passed over.
    EXPECT_FALSE(help.checkCustomCondition(""));
    EXPECT_FALSE(help.checkCustomCondition("ModelWhatever"));
}

// The steps' pictures, skips and extra arrows, and every target is a point of its element (not just
// the element's own place).
TEST_F(BeachHelp, StepsCarryTheirIconsSkipsAndRealTargets) {
    openBeach();
    const std::vector<std::pair<int, int>> icons = {{2, C::INVENTORY_SHOVEL}, {5, C::INVENTORY_LAMP},
                                                    {16, C::INVENTORY_BOMB},  {21, C::INVENTORY_SWORD},
                                                    {22, C::INVENTORY_ROD},   {24, C::INVENTORY_FISH}};
    for (int n = 1; n <= 33; ++n) {
        int icon = -1;
        for (const auto& [step, item] : icons) {
            // Keeps the item whose step matches and otherwise the value so far: for step 5 it
            // stays -1 past the shovel's pair, then becomes the lamp. A step not listed ends at
            // -1, meaning no picture.
            icon = step == n ? item : icon;
        }
        EXPECT_EQ(helpStep(n).inventoryId, icon) << "step " << n;
        // Step 23, the fish, is the one step with -1 here.
        EXPECT_EQ(helpStep(n).arrowLocation, n == 23 ? -1 : 0) << "step " << n;
    }
    const std::vector<std::pair<int, int>> skips = {
        {6, C::HELP_SKULLS_PUZZLE}, {10, C::HELP_BOTTLE},       {11, C::HELP_ELOCK_12}, {12, C::HELP_COLOR_BALLS},
        {18, C::HELP_LINES},        {23, C::HELP_FISH},         {26, C::HELP_LOCK_11},  {27, C::HELP_CODE_LOCK_10},
        {28, C::HELP_MINE},         {33, C::HELP_SHIP_ANCHOR}};
    // Counting the steps that carry a skip id (0 or more) catches a skip on a step missing from
    // the list, which the loop over the list alone would not see.
    int skipped = 0;
    for (int n = 1; n <= 33; ++n) {
        skipped += helpStep(n).puzzleSettingsId >= 0 ? 1 : 0;
    }
    EXPECT_EQ(skipped, static_cast<int>(skips.size()));
    for (const auto& [n, id] : skips) {
        EXPECT_EQ(helpStep(n).puzzleSettingsId, id) << "step " << n;
        EXPECT_EQ(helpStep(n).puzzleSkipSteps, 1) << "step " << n;
    }
    const std::vector<std::pair<int, std::vector<std::string>>> extras = {
        {11, {"itemPaper"}}, {18, {"HIT_LINES_CODE"}}, {26, {"HIT_WINDOW"}}, {27, {"HIT_CAP1", "HIT_CAP2", "HIT_CAP3"}}};
    for (const auto& [n, names] : extras) {
        // The sizes must match before the loop indexes extraItems by the expected names; a shorter
        // list would be read past its end.
        ASSERT_EQ(helpStep(n).extraItems.size(), names.size()) << "step " << n;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto& extra = helpStep(n).extraItems[i];
            EXPECT_EQ(extra.positionId, names[i]) << "step " << n;
            const SElement* element = level->elementsList->findElement(extra.elementId);
            ASSERT_NE(element, nullptr) << "step " << n;
            const core::misc::Vector2 p = game->help->getElementPosition(extra.elementId, extra.positionId);
            // One differing coordinate is enough: a point may share its x or its y with the
            // element, but not both.
            EXPECT_TRUE(p.x != static_cast<float>(element->getX()) || p.y != static_cast<float>(element->getY()))
                << "step " << n << " " << extra.positionId;
        }
    }
    h.frames(2);
    for (int n = 1; n <= 33; ++n) {
        const HelpItem& item = helpStep(n);
        const SElement* element = level->elementsList->findElement(item.elementId);
        ASSERT_NE(element, nullptr) << "step " << n;
        // A dropped item lies where it will fall; the rest are points of their element.
        if (item.positionId.rfind("item", 0) == 0) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test: "itemPaper" is passed over, "HIT_SHOVEL" is not. The element itself has
            // already been checked to exist.
            continue;
        }
        const core::misc::Vector2 p = game->help->getElementPosition(item.elementId, item.positionId);
        EXPECT_TRUE(p.x != static_cast<float>(element->getX()) || p.y != static_cast<float>(element->getY()))
            << "step " << n << " " << item.positionId;
    }
}

} // namespace
} // namespace com::velk::testing::level6
