/*
 * Runs the help of a live level 3 and checks which step it offers, where it points and what its
 * puzzle skips do. Tests change the level through state slots or the puzzle models and then ask
 * the help again, so the game state is the one thing both sides share. Steps are numbered from 1,
 * and 0 stands for no step left. The last test turns to the playthrough helper and checks that its
 * drags can scroll the panorama without catching the rope.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Level3Fixture.h"
#include "app/scenes/game/common/HelpItem.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level3/Level3Help.h"
#include "app/scenes/game/level3/elements/ElementStone.h"
#include "app/scenes/game/level3/minigames/ModelAbacus.h"
#include "app/scenes/game/level3/minigames/ModelBook.h"
#include "app/scenes/game/level3/minigames/ModelBox1.h"
#include "app/scenes/game/level3/minigames/ModelBricks.h"
#include "app/scenes/game/level3/minigames/ModelChess.h"
#include "app/scenes/game/level3/minigames/ModelMaze.h"
#include "app/scenes/game/level3/minigames/ModelPlanets.h"
#include "app/scenes/game/level3/minigames/ModelStone.h"
#include "app/scenes/game/level3/minigames/ModelTableBox1.h"
#include "app/scenes/game/level3/minigames/ModelTableBox2.h"
#include "app/scenes/game/level3/minigames/ModelTorch.h"
#include "support/harness/HelpPlaythrough.h"

namespace com::velk::testing::level3 {
namespace {

using quillmoor::scenes::game::common::HelpItem;
using quillmoor::scenes::game::common::SLevelHelp;
using testing::HelpPlaythrough;

class Level3HelpTest : public Level3Fixture {
protected:
    // A failed ASSERT returns from this helper alone, so the calling test goes on to its next line
    // even when the level did not open.
    void openFresh() { ASSERT_TRUE(open({}, 1410)) << "level 3 never became ready"; }
    // Storing right after the change matters because the help moves on with stored changes; tests
    // call this where play would have set the slot.
    void set(int slotId, int value) {
        game->setState(slotId, value);
        game->saveState(true);
    }
    // The torch holders as the model stores them.
    void torches(std::array<int, 3> state) {
        // The whole array is replaced, so each caller passes all three holders, including those
        // that stay as they were. Nothing else in the model is touched, and the completed flag has
        // to be set separately.
        level->modelTorch->state = state;
        game->saveState(true);
    }
};

// The help walks the level in playing order: each stored change moves it on to the following step.
// The torches loop: taken, the help points at holders 2 and 3 and back at 1; put back early, the
// torch step opens again.
TEST_F(Level3HelpTest, PointsAtTheStepsInTheOrderOfPlay) {
    openFresh();
    // Makes sure the level installed its own help class, since the step numbers below mean nothing
    // for another one.
    ASSERT_NE(dynamic_cast<l3::Level3Help*>(game->help.get()), nullptr);
    // The tables and loops in these tests count on steps 1 to 33, so a changed length stops the
    // test here.
    ASSERT_EQ(game->help->getHelpList().size(), 33u);
    EXPECT_EQ(nextHelpStep(), 1);
    EXPECT_EQ(helpStep(1).arrowLocation, 1) << "the planets' arrow comes from below";
    // One move in the walk: act changes the game, and expected is the step the help must offer
    // straight afterwards.
    struct Change {
        std::string what;
        std::function<void()> act;
        int expected;
    };
    // The rows build on each other, so their order is part of the test. In the torch rows, {0, 1,
    // 1} gives step 4, {2, 1, 1} falls back to 3, and {0, 1, 1} gives 4 again; lighting holders 2
    // and 3 then gives 5 and 6. The final torch row sets gameCompleted by hand before storing.
    // Brick 4 is state[3], as the array counts from zero.
    const std::vector<Change> course = {
        {"planets", [&] { level->modelPlanets->setGameComplete(); }, 2},
        {"planets key", [&] { set(C::STATE_PLANETS_KEY_TAKEN, 1); }, 3},
        {"torch taken", [&] { torches({0, 1, 1}); }, 4},
        {"put back early", [&] { torches({2, 1, 1}); }, 3},
        {"taken again", [&] { torches({0, 1, 1}); }, 4},
        {"torch 2 lit", [&] { torches({0, 2, 1}); }, 5},
        {"torch 3 lit", [&] { torches({0, 2, 2}); }, 6},
        {"put back", [&] { level->modelTorch->gameCompleted = true; torches({2, 2, 2}); }, 7},
        {"torch key", [&] { set(C::STATE_TORCH_KEY_TAKEN, 1); }, 8},
        {"maze", [&] { level->modelMaze->setGameComplete(); }, 9},
        {"maze key", [&] { set(C::STATE_MAZE_KEY_TAKEN, 1); }, 10},
        {"chess", [&] { level->modelChess->setGameComplete(); }, 11},
        {"chess key", [&] { set(C::STATE_CHESS_KEY_TAKEN, 1); }, 12},
        {"book", [&] { level->modelBook->setGameComplete(); }, 13},
        {"book key", [&] { set(C::STATE_BOOK_KEY_TAKEN, 1); }, 14},
        {"table box 1", [&] { level->modelTableBox1->setGameComplete(); }, 15},
        {"its key", [&] { set(C::STATE_TABLE_BOX_KEY_TAKEN, 1); }, 16},
        {"table box 2", [&] { level->modelTableBox2->setGameComplete(); }, 17},
        {"scissors", [&] { set(C::STATE_SCISSORS_TAKEN, 1); }, 18},
        {"head", [&] { set(C::STATE_MUMMY_PART1_REMOVED, 1); }, 19},
        {"body", [&] { set(C::STATE_MUMMY_PART2_REMOVED, 1); }, 20},
        {"legs", [&] { set(C::STATE_MUMMY_PART3_REMOVED, 1); }, 21},
        {"mummy key", [&] { set(C::STATE_MUMMY_KEY_TAKEN, 1); }, 22},
        {"axe", [&] { set(C::STATE_AXE_TAKEN, 1); }, 23},
        {"brick 4", [&] { level->modelBricks->state[3] = 1; game->saveState(true); }, 24},
        {"brick key", [&] { set(C::STATE_BRICK_KEY_TAKEN, 1); }, 25},
        {"lever", [&] { set(C::STATE_STONE_SEARCHED, 1); }, 26},
        {"stone on the button", [&] { set(C::STATE_STONE_COMPLETED, 1); }, 27},
        {"stone key", [&] { set(C::STATE_STONE_KEY_TAKEN, 1); }, 28},
        {"rope", [&] { set(C::STATE_ABACUS_CODE_SEARCHED, 1); }, 29},
        {"abacus", [&] { level->modelAbacus->setGameComplete(); }, 30},
        {"abacus key", [&] { set(C::STATE_ABACUS_KEY_TAKEN, 1); }, 31},
        {"box 1", [&] { level->modelBox1->setGameComplete(); }, 32},
        {"box 1 key", [&] { set(C::STATE_BOX1_KEY_TAKEN, 1); }, 33},
    };
    // EXPECT keeps the walk going after a mismatch, and the row's name in the message tells which
    // change caused it.
    for (const Change& c : course) {
        c.act();
        EXPECT_EQ(nextHelpStep(), c.expected) << "after " << c.what;
    }
    // Step 33 is still open here. Storing lock 11 ends the help although this test sets no slot of
    // another door lock.
    EXPECT_TRUE(game->help->isAvailable);
    set(C::STATE_LOCK_11, 1);
    EXPECT_EQ(nextHelpStep(), 0);
    EXPECT_FALSE(game->help->isAvailable) << "nothing is left to show";
}

// The steps' pictures, skips and extra arrows; every target is a point of its element, the stone's
// also between the lever's pull and its landing.
TEST_F(Level3HelpTest, StepsCarryTheirIconsSkipsAndRealTargets) {
    openFresh();
    // Steps 4 to 6 follow the taking of the torch in the walk above, so they picture the item the
    // player now has to use.
    for (int n : {4, 5, 6}) {
        EXPECT_EQ(helpStep(n).inventoryId, C::INVENTORY_TORCH) << n;
    }
    // These are the three mummy parts, head, body and legs, each removed with the scissors taken
    // at step 17.
    for (int n : {18, 19, 20}) {
        EXPECT_EQ(helpStep(n).inventoryId, C::INVENTORY_SCISSORS) << n;
    }
    EXPECT_EQ(helpStep(23).inventoryId, C::INVENTORY_AXE);
    EXPECT_EQ(helpStep(26).arrowLocation, -1);
    // Each row holds a step number, then the puzzle's settings id and its skip count. Row 12, for
    // example, requires HELP_BOOK with a count of 2 on step 12.
    const std::vector<std::pair<int, std::pair<int, int>>> skips = {
        {1, {C::HELP_PLANETS, 1}},     {8, {C::HELP_MAZE, 1}},         {10, {C::HELP_CHESS, 1}},
        {12, {C::HELP_BOOK, 2}},       {14, {C::HELP_TABLE_BOX1, 2}}, {16, {C::HELP_TABLE_BOX2, 2}},
        {29, {C::HELP_ABACUS, 1}},     {31, {C::HELP_BOX1, 2}},        {33, {C::HELP_CODE_LOCK_11, 1}}};
    for (const auto& [n, skip] : skips) {
        EXPECT_EQ(helpStep(n).puzzleSettingsId, skip.first) << "step " << n;
        EXPECT_EQ(helpStep(n).puzzleSkipSteps, skip.second) << "step " << n;
    }
    const std::vector<std::pair<int, std::pair<int, std::string>>> extras = {
        {26, {K::KIND_STONE_END, "HIT_BUTTON"}}, {29, {K::KIND_ROPE, "itemCode"}}, {33, {K::KIND_VASE_1, "HIT_VASE"}}};
    for (const auto& [n, extra] : extras) {
        // The size must be asserted first, because the next two lines read element 0, which an
        // empty list does not have.
        ASSERT_EQ(helpStep(n).extraItems.size(), 1u) << n;
        EXPECT_EQ(helpStep(n).extraItems[0].elementId, extra.first) << n;
        EXPECT_EQ(helpStep(n).extraItems[0].positionId, extra.second) << n;
    }
    // The lambda takes a label so that a failure tells at which stage of the level the target was
    // wrong.
    auto checkTargets = [&](const std::string& when) {
        for (int n = 1; n <= 33; ++n) {
            const HelpItem& item = helpStep(n);
            const SElement* element = level->elementsList->findElement(item.elementId);
            // Stops the check before the element is read through a null pointer; it leaves the
            // lambda, not the test.
            ASSERT_NE(element, nullptr) << "step " << n;
            // With a start position of 0, rfind matches at the front of the string alone, so this
            // is a prefix test: "itemCode" is skipped, "HIT_STONE" is not.
            if (item.positionId.rfind("item", 0) == 0) {
                continue; // a prize lies where it will fall
            }
            const core::misc::Vector2 p = game->help->getElementPosition(item.elementId, item.positionId);
            // A result equal to the element's own origin counts as a missing point, as the door
            // gives its origin for a name like "HIT_DOOR". One differing coordinate is enough, so
            // a point straight above or below the origin still passes.
            EXPECT_TRUE(p.x != static_cast<float>(element->getX()) || p.y != static_cast<float>(element->getY()))
                << when << ": step " << n << " " << item.positionId;
        }
    };
    checkTargets("fresh");
    // Pulled, not landed: the stone is pointed at where it will come down.
    level->modelStone->stoneX = 1764;
    // No frame runs and nothing is saved after stoneX changes, so the help has to work from the
    // model's current value.
    const auto stone = game->help->getElementPosition(K::KIND_STONE, "HIT_STONE");
    EXPECT_NEAR(stone.x, 1764.0f, 4.0f);
}

// Each skip solves its puzzle with one complete; the code lock's writes its slot; unknown ids are
// silent.
TEST_F(Level3HelpTest, SkipsSolveTheirPuzzles) {
    openFresh();
    SLevelHelp& help = *game->help;
    // Opening the level may already have played the sound, so later checks compare with this count
    // instead of zero.
    const int before = plays("snd_complete");
    help.processUnlockPuzzle(75);
    help.processUnlockPuzzle(85);
    EXPECT_EQ(plays("snd_complete"), before);
    struct Skip {
        int id;
        std::function<bool()> solved;
    };
    // The code lock is judged by its state slot, the other puzzles by the gameCompleted flag of
    // their model.
    const std::vector<Skip> skips = {
        {C::HELP_CODE_LOCK_11, [&] { return slot(C::STATE_LOCK_11) == 1; }},
        {C::HELP_ABACUS, [&] { return level->modelAbacus->gameCompleted; }},
        {C::HELP_PLANETS, [&] { return level->modelPlanets->gameCompleted; }},
        {C::HELP_MAZE, [&] { return level->modelMaze->gameCompleted; }},
        {C::HELP_CHESS, [&] { return level->modelChess->gameCompleted; }},
        {C::HELP_BOX1, [&] { return level->modelBox1->gameCompleted; }},
        {C::HELP_TABLE_BOX1, [&] { return level->modelTableBox1->gameCompleted; }},
        {C::HELP_TABLE_BOX2, [&] { return level->modelTableBox2->gameCompleted; }},
        {C::HELP_BOOK, [&] { return level->modelBook->gameCompleted; }},
    };
    int n = 0;
    for (const Skip& s : skips) {
        // Checked before the skip, this also catches an earlier skip that solved more than its own
        // puzzle.
        EXPECT_FALSE(s.solved()) << s.id;
        help.processUnlockPuzzle(s.id);
        EXPECT_TRUE(s.solved()) << s.id;
        // The expected count grows by one per pass, so the third skip must bring it to before + 3.
        // A skip that plays the sound twice or not at all fails here.
        EXPECT_EQ(plays("snd_complete"), before + ++n) << s.id;
    }
}

// The rope hangs in the inventory row, where the playthrough drags the panorama by default: a drag
// starting on it pulls the rope and the panorama stays. Level 3's lane below the inventory boxes
// scrolls past it.
TEST_F(Level3HelpTest, PanoramaDragsBelowTheInventoryMissTheRope) {
    // The rope's screen x where a drag towards a far target starts: half a longest drag right of the middle.
    const int ropeAt = cx() + static_cast<int>(HelpPlaythrough::MAX_DRAG / 2.0f);
    // Moves the view left of the rope's x of 150 by the same distance that ropeAt lies right of
    // the screen's middle, which puts the rope exactly under the drag's starting point.
    ASSERT_TRUE(open({}, 150 - (ropeAt - cx())));
    HelpPlaythrough play(h);
    const core::misc::Vector2 far{150.0f + 1500.0f, 300.0f};
    // Confirms that placement; without it the drag below could miss the rope and prove nothing.
    ASSERT_NEAR(play.screenPoint({150.0f, 73.0f}).x, static_cast<float>(ropeAt), 1.0f);
    const float before = game->getLevelBaseX();
    play.dragWithoutFling(static_cast<float>(ropeAt), HelpPlaythrough::DRAG_Y, static_cast<float>(ropeAt) - 200.0f,
                          HelpPlaythrough::DRAG_Y);
    // Gives a delayed scroll time to show before the position is compared. The comparison is
    // exact, so even a slight shift fails.
    h.frames(20);
    EXPECT_EQ(game->getLevelBaseX(), before) << "the rope took the finger";

    // Moves the helper's drags from the default height to the lane below the inventory boxes; the
    // same far target must now be reachable.
    play.dragY = 118.0f;
    EXPECT_TRUE(play.showOnScreen(far)) << play.lastError();
    // The slot is read after both drags, so neither the sideways pull on the rope nor the
    // scrolling past it may have counted as finding the abacus code.
    EXPECT_EQ(slot(C::STATE_ABACUS_CODE_SEARCHED), 0);
}

} // namespace
} // namespace com::velk::testing::level3
