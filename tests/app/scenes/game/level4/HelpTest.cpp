/*
 * Checks the level 4 help against the running game from three sides. One test changes state slots
 * and puzzle models in playing order and reads which step the help points at next; another reads
 * the fixed data of the steps and their arrow targets; the last goes the other way, letting the
 * help solve the puzzles and reading the result back from the game. Each test opens the valley
 * first, since the help, the level and its elements are read straight from that opened game. Step
 * numbers count from 1 to 41.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Level4Fixture.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level4/Level4Help.h"
#include "app/scenes/game/level4/minigames/ModelBoxCave.h"
#include "app/scenes/game/level4/minigames/ModelPic.h"
#include "app/scenes/game/level4/minigames/ModelReverse.h"

namespace com::velk::testing::level4 {
namespace {

using quillmoor::scenes::game::common::HelpItem;
using quillmoor::scenes::game::common::SLevelHelp;

class HelpTest : public Level4Fixture {
protected:
    // ASSERT_TRUE returns from the function it stands in, so it can be used only where nothing is
    // returned; hence void instead of a bool result.
    void openValley() { ASSERT_TRUE(open({}, 550)) << "level 4 never became ready"; }
};

// The help walks the valley in order: a slot or a puzzle done moves it on to the next undone step;
// counters must reach their number; steps done out of order are passed over.
TEST_F(HelpTest, CourseFollowsTheSlotsAndPuzzles) {
    openValley();
    ASSERT_NE(dynamic_cast<l4::Level4Help*>(game->help.get()), nullptr);
    ASSERT_EQ(game->help->getHelpList().size(), 41u);
    EXPECT_EQ(nextHelpStep(), 1) << "a fresh valley points at the torch";
    EXPECT_EQ(helpStep(1).positionId, "HIT_TORCH");
    // Writes one slot and saves at once, so every later read of the next step sees a state that
    // has been saved.
    auto set = [&](int slot, int value) {
        game->setState(slot, value);
        game->saveState(true);
    };
    // Out of order: the razor taken first does not move the help.
    set(C::STATE_RAZOR_TAKEN, 1);
    // The razor shows up later in the course: spraying the foam ends step 14, step 15 is already
    // done by this early razor, and the help lands on 16.
    EXPECT_EQ(nextHelpStep(), 1);
    struct Change {
        std::string what;
        std::function<void()> act;
        // The step the help must point at once act has run, counted from 1.
        int expected;
    };
    // Rows build on each other, so their order matters: nothing is reset between them, and each
    // number assumes all the earlier changes. A row that sets several slots moves on by as many
    // steps, as with the eight baby slots from 20 to 28. Counter rows come in pairs around the
    // threshold: two eggs stay at 18, three give 19.
    const std::vector<Change> course = {
        {"torch", [&] { set(C::STATE_TORCH_TAKEN, 1); }, 2},
        {"fire", [&] { set(C::STATE_BOXCAVE_FIRE, 1); }, 3},
        {"box solved", [&] { level->modelBoxCave->setGameComplete(); game->saveState(true); }, 4},
        {"box key", [&] { set(C::STATE_BOXCAVE_KEY_TAKEN, 1); }, 5},
        {"fly", [&] { set(C::STATE_FLY_TAKEN, 1); }, 6},
        {"fly fed", [&] { set(C::STATE_DIONAEA_KEY_SEARCHED, 1); }, 7},
        {"fly-trap key", [&] { set(C::STATE_DIONAEA_KEY_TAKEN, 1); }, 8},
        {"stone", [&] { set(C::STATE_STONE_TAKEN, 1); }, 9},
        {"volcano", [&] { set(C::STATE_VOLCANO_KEY_SEARCHED, 1); }, 10},
        {"volcano key", [&] { set(C::STATE_VOLCANO_KEY_TAKEN, 1); }, 11},
        {"picture solved", [&] { level->modelPic->setGameComplete(); }, 12},
        {"picture key and foam", [&] { set(C::STATE_PIC_KEY_TAKEN, 1); set(C::STATE_FOAM_TAKEN, 1); }, 14},
        {"foam sprayed (razor already taken)", [&] { set(C::STATE_MAMMOTH_FOAM_USED, 1); }, 16},
        {"mammoth shaved", [&] { set(C::STATE_MAMMOTH_KEY_SEARCHED, 1); set(C::STATE_MAMMOTH_KEY_TAKEN, 1); }, 18},
        {"two eggs", [&] { set(C::STATE_EGGS_DROPPED, 2); }, 18},
        {"three eggs", [&] { set(C::STATE_EGGS_DROPPED, 3); }, 19},
        {"egg key", [&] { set(C::STATE_EGG_KEY_TAKEN, 1); }, 20},
        {"babies", [&] {
             for (int s : {C::STATE_KID1_TAKEN, C::STATE_KID1_PLACED, C::STATE_KID2_TAKEN, C::STATE_KID2_PLACED,
                           C::STATE_PTERO_EGG_SEARCHED, C::STATE_KID3_TAKEN, C::STATE_KID3_PLACED,
                           C::STATE_KIDS_KEY_TAKEN}) {
                 set(s, 1);
             }
         }, 28},
        {"runner in the wheel", [&] { set(C::STATE_WHEEL_RUNNER_PLACED, 1); }, 29},
        {"wheel key, radish, fed", [&] {
             set(C::STATE_WHEEL_KEY_TAKEN, 1);
             set(C::STATE_RADISH_TAKEN, 1);
             set(C::STATE_DINO_FOOT_GIVEN, 1);
         }, 32},
        {"neck at 3", [&] { set(C::STATE_DINO_NECK_POSITION, 3); }, 32},
        {"neck at 4", [&] { set(C::STATE_DINO_NECK_POSITION, 4); }, 33},
        {"dino key and diamonds", [&] {
             // Seven slots finish seven steps, 33 to 39, which leaves the ball board at 40.
             for (int s : {C::STATE_DINO_KEY_TAKEN, C::STATE_DIAMOND1_TAKEN, C::STATE_DIAMOND1_PLACED,
                           C::STATE_DIAMOND2_TAKEN, C::STATE_DIAMOND2_PLACED, C::STATE_DIAMOND3_TAKEN,
                           C::STATE_DIAMOND3_PLACED}) {
                 set(s, 1);
             }
         }, 40},
        {"ball board solved", [&] { level->modelReverse->setGameComplete(); }, 41},
    };
    // The lambdas only run here, one at a time, so a failure names the first change that led the
    // help astray.
    for (const Change& c : course) {
        c.act();
        EXPECT_EQ(nextHelpStep(), c.expected) << "after " << c.what;
    }
    set(C::STATE_ELOCK_12, 1);
    // With the last step done none is left, which is reported as 0, a number no step has.
    EXPECT_EQ(nextHelpStep(), 0);
    EXPECT_FALSE(game->help->isAvailable);
}

// The steps' pictures, skips and extra arrows, and every target is a point of its element (not
// just the element's own place).
TEST_F(HelpTest, StepsCarryTheirIconsSkipsAndRealTargets) {
    openValley();
    EXPECT_EQ(helpStep(2).inventoryId, C::INVENTORY_TORCH);
    EXPECT_EQ(helpStep(21).inventoryId, C::INVENTORY_KID1);
    EXPECT_EQ(helpStep(25).inventoryId, C::INVENTORY_KID3);
    EXPECT_EQ(helpStep(26).inventoryId, -1);
    EXPECT_EQ(helpStep(28).arrowLocation, -1);
    // Step number, then the puzzle's id and its number of skip steps. These are the four steps
    // that the course above leaves by solving a puzzle or opening the lock.
    const std::vector<std::pair<int, std::pair<int, int>>> skips = {
        {3, {C::HELP_CAVEBOX, 2}}, {11, {C::HELP_PIC, 1}}, {40, {C::HELP_REVERSE, 2}}, {41, {C::HELP_ELOCK_12, 1}}};
    for (const auto& [n, skip] : skips) {
        EXPECT_EQ(helpStep(n).puzzleSettingsId, skip.first) << "step " << n;
        EXPECT_EQ(helpStep(n).puzzleSkipSteps, skip.second) << "step " << n;
    }
    // Step 28 is the one that ends when the runner is placed in the wheel, so it also points at
    // the wheel. The size is asserted first because the next line indexes the list.
    ASSERT_EQ(helpStep(28).extraItems.size(), 1u);
    EXPECT_EQ(helpStep(28).extraItems[0].elementId, Kinds::KIND_WHEEL);
    ASSERT_EQ(helpStep(41).extraItems.size(), 1u);
    EXPECT_EQ(helpStep(41).extraItems[0].positionId, "HIT_CODE");
    h.frames(2);
    for (int n = 1; n <= 41; ++n) {
        const HelpItem& item = helpStep(n);
        const SElement* element = level->elementsList->findElement(item.elementId);
        ASSERT_NE(element, nullptr) << "step " << n;
        // The element itself has been checked by now, so key steps skip only the comparison of
        // places.
        if (item.positionId == "itemKey") {
            continue; // the key lies where it will fall
        }
        const core::misc::Vector2 p = game->help->getElementPosition(item.elementId, item.positionId);
        // A difference on one axis is enough: a target straight above its element's origin shares
        // x and passes on y.
        EXPECT_TRUE(p.x != static_cast<float>(element->getX()) || p.y != static_cast<float>(element->getY()))
            << "step " << n << " " << item.positionId;
    }
}

// The skips solve their puzzle with one completion sound each; an unknown counter and an already
// solved puzzle are silent and change nothing.
TEST_F(HelpTest, SkipsSolveTheirPuzzleOnce) {
    openValley();
    SLevelHelp& help = *game->help;
    // Sounds are counted from here, so anything played while the level opened does not matter.
    const int before = plays("snd_complete");
    help.processUnlockPuzzle(99);
    EXPECT_EQ(plays("snd_complete"), before);
    help.processUnlockPuzzle(C::HELP_ELOCK_12);
    // The lock keeps its result in a state slot, while the other three puzzles keep theirs in
    // their models.
    EXPECT_EQ(slot(C::STATE_ELOCK_12), 1);
    help.processUnlockPuzzle(C::HELP_REVERSE);
    EXPECT_TRUE(level->modelReverse->gameCompleted);
    help.processUnlockPuzzle(C::HELP_CAVEBOX);
    EXPECT_TRUE(level->modelBoxCave->gameCompleted);
    help.processUnlockPuzzle(C::HELP_PIC);
    EXPECT_TRUE(level->modelPic->gameCompleted);
    // Four puzzles solved give four sounds; the unknown id 99 added none.
    EXPECT_EQ(plays("snd_complete"), before + 4);
    for (int id : {C::HELP_ELOCK_12, C::HELP_REVERSE, C::HELP_CAVEBOX, C::HELP_PIC}) {
        help.processUnlockPuzzle(id);
    }
    EXPECT_EQ(plays("snd_complete"), before + 4) << "a solved puzzle is not solved again";
}

} // namespace
} // namespace com::velk::testing::level4
