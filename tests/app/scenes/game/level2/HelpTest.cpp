/*
 * Checks level 2's help as a list of 42 numbered steps: which step comes next, what each one
 * points at and what a puzzle skip does. The tests open the level through the fixture, change
 * slots, inventory or puzzle models as play would, and then ask for the next step. Slots and
 * models are shared state, so a change made early in a test still counts later in it. Step numbers
 * start at 1, and 0 means that no step is left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Level2Fixture.h"
#include "app/scenes/game/common/HelpItem.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level2/Level2Help.h"
#include "app/scenes/game/level2/minigames/ModelBalance.h"
#include "app/scenes/game/level2/minigames/ModelBall.h"
#include "app/scenes/game/level2/minigames/ModelBox1.h"
#include "app/scenes/game/level2/minigames/ModelBox2.h"
#include "app/scenes/game/level2/minigames/ModelElephant.h"
#include "app/scenes/game/level2/minigames/ModelTicket.h"

namespace com::velk::testing::level2 {
namespace {

using quillmoor::scenes::game::common::HelpItem;
using quillmoor::scenes::game::common::SLevelHelp;

class Help : public Level2Fixture {
protected:
    // Writes the slot first and saves after it, so the save already sees the new value. Changes to
    // the inventory do not pass through here and need their own save.
    void set(int slot, int value) {
        game->setState(slot, value);
        game->saveState(true);
    }
};

// The help walks the circus in the order of its steps: each change of play moves it on to the next
// step not yet done; counters must reach their number, the stick must have become the burning stick,
// and the ticket machine counts as done once skipped or once its key was taken in the close-up.
TEST_F(Help, CourseFollowsThePlay) {
    openLevel();
    ASSERT_NE(dynamic_cast<l2::Level2Help*>(game->help.get()), nullptr);
    // The loops in the later test run from step 1 to 42, so a step added or removed means changing
    // those bounds and the tables of step numbers as well.
    ASSERT_EQ(game->help->getHelpList().size(), 42u);
    EXPECT_EQ(nextHelpStep(), 1) << "a fresh circus points at the monkey on the ball";
    EXPECT_EQ(helpStep(1).positionId, "HIT_MONKEY");
    // One row of the course: a label for the failure message, the change to make, and the step
    // number expected right after it.
    struct Change {
        std::string what;
        std::function<void()> act;
        int expected;
    };
    // The rows are cumulative: each starts from the state the earlier ones left, so they cannot be
    // reordered or run alone. A number that repeats means the step is not done yet: bin counts 1
    // and 3 stay on step 10 and only 4 moves on to 11. A jump means two steps fell at once, as
    // when bag 2's two slots take 15 to 17.
    const std::vector<Change> course = {
        {"balance won", [&] { level->modelBalance->setGameComplete(); }, 2},
        {"balance key", [&] { set(C::STATE_BALANCE_KEY_TAKEN, 1); }, 3},
        {"box 2 solved", [&] { level->modelBox2->setGameComplete(); }, 4},
        {"box 2 key", [&] { set(C::STATE_BOX2_KEY_TAKEN, 1); }, 5},
        {"sign", [&] { set(C::STATE_CAGE_SIGN_REMOVED, 1); }, 6},
        {"stick taken", [&] {
             set(C::STATE_CAGE_STICK_TAKEN, 1);
             // The slot alone is not enough here, because step 7 has an inventory condition on the
             // stick. The item is added after set has saved, hence the second save.
             game->inventory->addItem(C::INVENTORY_STICK);
             game->saveState(true);
         }, 7},
        {"stick lit", [&] {
             // The plain stick goes and the burning one comes before a single save, so no save
             // happens between the two with neither in hand.
             game->inventory->removeItem(C::INVENTORY_STICK);
             game->inventory->addItem(C::INVENTORY_STICK_FIRE);
             game->saveState(true);
         }, 8},
        {"fuse lit", [&] { set(C::STATE_GUN_KEY_SEARCHED, 1); }, 9},
        {"cannon key", [&] { set(C::STATE_GUN_KEY_TAKEN, 1); }, 10},
        {"first bin tap", [&] { set(C::STATE_BIN_HITS_COUNT, 1); }, 10},
        {"third bin tap", [&] { set(C::STATE_BIN_HITS_COUNT, 3); }, 10},
        {"fourth bin tap", [&] { set(C::STATE_BIN_HITS_COUNT, 4); }, 11},
        {"scissors", [&] { set(C::STATE_SCISSORS_TAKEN, 1); }, 12},
        {"bag 1 cut", [&] { set(C::STATE_TREE2_BAG1_SEARCHED, 1); }, 13},
        {"bag 1 taken", [&] { set(C::STATE_TREE2_BAG1_TAKEN, 1); }, 14},
        {"bag 1 on", [&] { set(C::STATE_AEROSTAT_BAG1_PLACED, 1); }, 15},
        {"bag 2 cut and taken", [&] {
             set(C::STATE_TREE2_BAG2_SEARCHED, 1);
             set(C::STATE_TREE2_BAG2_TAKEN, 1);
         }, 17},
        {"bag 2 on", [&] { set(C::STATE_AEROSTAT_BAG2_PLACED, 1); }, 18},
        {"cage bag", [&] { set(C::STATE_CAGE_BAG_TAKEN, 1); }, 19},
        {"bag 3 on", [&] { set(C::STATE_AEROSTAT_BAG3_PLACED, 1); }, 20},
        {"balloon key", [&] { set(C::STATE_AEROSTAT_KEY_TAKEN, 1); }, 21},
        {"stone", [&] { set(C::STATE_BALLOONS_STONE_TAKEN, 1); }, 22},
        {"stone thrown", [&] { set(C::STATE_SWING_STONE_PLACED, 1); }, 23},
        {"see-saw key", [&] { set(C::STATE_SWING_KEY_TAKEN, 1); }, 24},
        {"ball won", [&] { level->modelBall->setGameComplete(); }, 25},
        {"ball key", [&] { set(C::STATE_BALL_KEY_TAKEN, 1); }, 26},
        {"darts", [&] { set(C::STATE_TREE2_DARTS_TAKEN, 1); }, 27},
        {"prize popped", [&] { set(C::STATE_BALLOONS_KEY_SEARCHED, 1); }, 28},
        {"board key", [&] { set(C::STATE_BALLOONS_KEY_TAKEN, 1); }, 29},
        {"box 1 solved", [&] { level->modelBox1->setGameComplete(); }, 30},
        {"box 1 key", [&] { set(C::STATE_BOX1_KEY_TAKEN, 1); }, 31},
        {"elephant won", [&] { level->modelElephant->setGameComplete(); }, 32},
        {"elephant key", [&] { set(C::STATE_ELEPHANT_KEY_TAKEN, 1); }, 33},
        {"ticket key taken in the close-up", [&] {
             // Taking the key inside the close-up finishes both the machine, step 33, and its key,
             // step 34, so the help goes straight to 35.
             level->modelTicket->takeKey();
         }, 35},
        {"pump", [&] { set(C::STATE_TREE2_PUMP_TAKEN, 1); }, 36},
        {"two pumps", [&] { set(C::STATE_BALOON_SIZE, 2); }, 36},
        {"third pump", [&] { set(C::STATE_BALOON_SIZE, 3); }, 37},
        {"nose", [&] { set(C::STATE_BALOON_NOSE_TAKEN, 1); }, 38},
        {"nose given", [&] { set(C::STATE_CLOWN_NOSE_PLAED, 1); }, 39},
        {"clown key", [&] { set(C::STATE_CLOWN_KEY_TAKEN, 1); }, 40},
        {"screwdriver", [&] { set(C::STATE_CAGE_SCREWDRIVER_TAKEN, 1); }, 41},
        {"bolt out", [&] { set(C::STATE_TREE1_BOLT_REMOVED, 1); }, 42},
    };
    // The checks do not stop the loop, so one wrong row still lets the rest run; later failures
    // may only follow from the first.
    for (const Change& c : course) {
        c.act();
        EXPECT_EQ(nextHelpStep(), c.expected) << "after " << c.what;
    }
    // Step 42 is still open at this point, so the help must be on offer; setting the last lock's
    // slot then ends the list.
    EXPECT_TRUE(game->help->isAvailable);
    set(C::STATE_ELOCK_12, 1);
    EXPECT_EQ(nextHelpStep(), 0);
    EXPECT_FALSE(game->help->isAvailable) << "no step left: the button hides";
}

// The ticket machine skipped (rather than solved in its close-up) also counts as done.
TEST_F(Help, TheSkippedTicketMachineIsDone) {
    // Everything before step 33 is given as slots when the level opens, not played. The test adds
    // no item, so the stick's steps must count as passed without it.
    std::map<int, int> slots;
    for (int s : {C::STATE_BALANCE_COMPLETED, C::STATE_BALANCE_KEY_TAKEN, C::STATE_BOX2_COMPLETED,
                  C::STATE_BOX2_KEY_TAKEN, C::STATE_CAGE_SIGN_REMOVED, C::STATE_CAGE_STICK_TAKEN,
                  C::STATE_GUN_KEY_SEARCHED, C::STATE_GUN_KEY_TAKEN, C::STATE_SCISSORS_TAKEN,
                  C::STATE_TREE2_BAG1_SEARCHED, C::STATE_TREE2_BAG1_TAKEN, C::STATE_AEROSTAT_BAG1_PLACED,
                  C::STATE_TREE2_BAG2_SEARCHED, C::STATE_TREE2_BAG2_TAKEN, C::STATE_AEROSTAT_BAG2_PLACED,
                  C::STATE_CAGE_BAG_TAKEN, C::STATE_AEROSTAT_BAG3_PLACED, C::STATE_AEROSTAT_KEY_TAKEN,
                  C::STATE_BALLOONS_STONE_TAKEN, C::STATE_SWING_STONE_PLACED, C::STATE_SWING_KEY_TAKEN,
                  C::STATE_BALL_COMPLETED, C::STATE_BALL_KEY_TAKEN, C::STATE_TREE2_DARTS_TAKEN,
                  C::STATE_BALLOONS_KEY_SEARCHED, C::STATE_BALLOONS_KEY_TAKEN, C::STATE_BOX1_COMPLETED,
                  C::STATE_BOX1_KEY_TAKEN, C::STATE_ELEPHANT_COMPLETED, C::STATE_ELEPHANT_KEY_TAKEN}) {
        slots[s] = 1;
    }
    // This slot is a counter that needs 4 taps, so the 1 given to the plain flags above would
    // leave the help on step 10.
    slots[C::STATE_BIN_HITS_COUNT] = 4;
    openLevel(slots);
    EXPECT_EQ(nextHelpStep(), 33);
    EXPECT_EQ(helpStep(33).positionId, "HIT_WHEEL");
    // A skip finishes the machine but does not take its key, so the help moves from 33 to 34, not
    // to 35 as after takeKey.
    game->help->processUnlockPuzzle(C::HELP_TICKET);
    EXPECT_EQ(nextHelpStep(), 34) << "skipped: the machine's key is next";
}

// The steps' pictures, arrows, skips and extra arrow; every target is a point of its element on the
// screen's height, not just the element's own place.
TEST_F(Help, StepsCarryTheirPicturesSkipsAndRealTargets) {
    openLevel();
    // Pairs of step number and item. A step missing from the table must carry -1: step 12 expects
    // the scissors, step 13 expects no picture.
    const std::vector<std::pair<int, int>> pictures = {
        {7, C::INVENTORY_STICK},   {8, C::INVENTORY_STICK_FIRE}, {12, C::INVENTORY_SCISSORS},
        {14, C::INVENTORY_BAG1},   {15, C::INVENTORY_SCISSORS},  {17, C::INVENTORY_BAG2},
        {19, C::INVENTORY_BAG3},   {22, C::INVENTORY_STONE},     {27, C::INVENTORY_DARTS},
        {36, C::INVENTORY_PUMP},   {38, C::INVENTORY_NOSE},      {41, C::INVENTORY_SCREWDRIVER}};
    for (int n = 1; n <= 42; ++n) {
        int want = -1;
        for (const auto& [stepNumber, item] : pictures) {
            want = stepNumber == n ? item : want;
        }
        EXPECT_EQ(helpStep(n).inventoryId, want) << "step " << n;
        EXPECT_EQ(helpStep(n).arrowLocation, n == 39 ? -1 : 0) << "step " << n;
    }
    EXPECT_EQ(helpStep(7).conditionType, HelpItem::CONDITION_TYPE_INVENTORY);
    EXPECT_EQ(helpStep(7).inventoryCondition, C::INVENTORY_STICK);
    // Step number, then the puzzle's settings id and the number of steps its skip covers.
    const std::vector<std::pair<int, std::pair<int, int>>> skips = {
        {1, {C::HELP_BALANCE, 2}}, {3, {C::HELP_BOX2, 2}},     {24, {C::HELP_BALL, 1}},    {29, {C::HELP_BOX1, 2}},
        {31, {C::HELP_ELEPHANT, 2}}, {33, {C::HELP_TICKET, 1}}, {42, {C::HELP_ELOCK_12, 1}}};
    // Counting the steps with an id of 0 or more catches a puzzle step that the table does not
    // list, which the loop over the table alone would miss.
    int puzzles = 0;
    for (int n = 1; n <= 42; ++n) {
        puzzles += helpStep(n).puzzleSettingsId >= 0 ? 1 : 0;
    }
    EXPECT_EQ(puzzles, static_cast<int>(skips.size()));
    for (const auto& [n, skip] : skips) {
        EXPECT_EQ(helpStep(n).kind, SLevelHelp::KIND_PUZZLE) << "step " << n;
        EXPECT_EQ(helpStep(n).puzzleSettingsId, skip.first) << "step " << n;
        EXPECT_EQ(helpStep(n).puzzleSkipSteps, skip.second) << "step " << n;
    }
    // The size is asserted, not just expected, because the lines below index the first extra item.
    ASSERT_EQ(helpStep(42).extraItems.size(), 1u);
    EXPECT_EQ(helpStep(42).extraItems[0].elementId, K::KIND_TREE1);
    EXPECT_EQ(helpStep(42).extraItems[0].positionId, "HIT_PAPER");
    h.frames(2);
    for (int n = 1; n <= 42; ++n) {
        const HelpItem& item = helpStep(n);
        const SElement* element = level->elementsList->findElement(item.elementId);
        ASSERT_NE(element, nullptr) << "step " << n;
        // With a start position of 0, rfind can match only at the beginning, so this is a test for
        // the prefix "item".
        if (item.positionId.rfind("item", 0) == 0) {
            continue; // a found thing is pointed at where it will lie
        }
        const core::misc::Vector2 p = game->help->getElementPosition(item.elementId, item.positionId);
        // One differing coordinate is enough; a target fails only when both equal the element's
        // own place.
        EXPECT_TRUE(p.x != static_cast<float>(element->getX()) || p.y != static_cast<float>(element->getY()))
            << "step " << n << " " << item.positionId;
        EXPECT_LT(std::fabs(p.x - static_cast<float>(element->getX())), 320.0f) << "step " << n;
        // The balloon's key hangs above the screen until three bags bring it down.
        EXPECT_GT(p.y, n == 20 ? -200.0f : 0.0f) << "step " << n;
        // Together with the check above, targets lie strictly between 0 and 640, except step 20,
        // which may be as high as -200.
        EXPECT_LT(p.y, 640.0f) << "step " << n;
    }
    const auto& paper = helpStep(42).extraItems[0];
    const core::misc::Vector2 p = game->help->getElementPosition(paper.elementId, paper.positionId);
    EXPECT_NE(p.y, 0.0f);
}

// Each skip announces itself and solves its puzzle; counters the circus does not know do nothing.
TEST_F(Help, SkipsSolveTheirPuzzles) {
    openLevel();
    SLevelHelp& help = *game->help;
    for (int id : {-1, 0, 75, 83}) {
        // The count of plays keeps growing, so it is compared with its value just before the call,
        // not with zero.
        const int before = plays("snd_complete");
        help.processUnlockPuzzle(id);
        EXPECT_EQ(plays("snd_complete"), before) << "id " << id;
    }
    // The check is a function, not a value, because it is evaluated twice: before the skip and
    // after it.
    struct Case {
        int id;
        std::function<bool()> solved;
    };
    // A skipped puzzle must show in both its model and its saved slot. The lock has only a slot to
    // check, and the ticket machine is marked as skipped, not completed.
    const std::vector<Case> cases = {
        {C::HELP_ELOCK_12, [&] { return slot(C::STATE_ELOCK_12) == 1; }},
        {C::HELP_BALANCE, [&] { return level->modelBalance->gameCompleted && slot(C::STATE_BALANCE_COMPLETED) == 1; }},
        {C::HELP_BALL, [&] { return level->modelBall->gameCompleted && slot(C::STATE_BALL_COMPLETED) == 1; }},
        {C::HELP_BOX1, [&] { return level->modelBox1->gameCompleted && slot(C::STATE_BOX1_COMPLETED) == 1; }},
        {C::HELP_BOX2, [&] { return level->modelBox2->gameCompleted && slot(C::STATE_BOX2_COMPLETED) == 1; }},
        {C::HELP_ELEPHANT,
         [&] { return level->modelElephant->gameCompleted && slot(C::STATE_ELEPHANT_COMPLETED) == 1; }},
        {C::HELP_TICKET, [&] { return level->modelTicket->gameSkipped && slot(C::STATE_TICKET_SKIPPED) == 1; }},
    };
    for (const Case& c : cases) {
        // Must be false first, which also shows that the skips of the earlier rows did not solve
        // this puzzle.
        EXPECT_FALSE(c.solved()) << "id " << c.id;
        const int before = plays("snd_complete");
        help.processUnlockPuzzle(c.id);
        EXPECT_TRUE(c.solved()) << "id " << c.id;
        EXPECT_EQ(plays("snd_complete"), before + 1) << "id " << c.id;
    }
    // These names hold only because the loop above has skipped all six puzzles, so this check has
    // to stay after it.
    for (const char* name : {"ModelBalance", "ModelBox1", "ModelBox2", "ModelBall", "ModelElephant", "ModelTicket"}) {
        EXPECT_TRUE(help.checkCustomCondition(name)) << name;
    }
    EXPECT_FALSE(help.checkCustomCondition(""));
    EXPECT_FALSE(help.checkCustomCondition("ModelCage"));
}

} // namespace
} // namespace com::velk::testing::level2
