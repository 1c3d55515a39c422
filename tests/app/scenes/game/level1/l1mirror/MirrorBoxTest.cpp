/*
 * Plays the sliding-block puzzle of the mirror on three levels. The first test works through the
 * opened room: a tap on the mirror, real pointer strokes, then frames until the puzzle closes and
 * the key appears. The next two put their own MiniGameMirrorBox on the level's model and call
 * hitTest and update directly, so exact drag lengths can be checked. The last builds models
 * straight from boards put in the game's store. Boards are compared throughout as flat row-by-row
 * lists, the same form in which the game stores them.
 */
#include <array>
#include <memory>
#include <vector>

#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level1/elements/ElementMirror.h"
#include "app/scenes/game/level1/minigames/MiniGameMirrorBox.h"
#include "app/scenes/game/level1/minigames/ModelMirrorBox.h"
#include "app/scenes/game/level1/l1mirror/MirrorFixture.h"
#include "support/LogCapture.h"

namespace com::velk::testing::l1mirror {
namespace {

using l1::elements::ElementMirror;
using l1::minigames::MiniGameMirrorBox;
using l1::minigames::ModelMirrorBox;

constexpr int MIRROR_X = 2900;

// One slide: the block at column x, row y goes one cell along (dirX, dirY). {2, 0, 0, 1} takes the
// block at column 2 of row 0 down to row 1.
struct Move {
    int x, y, dirX, dirY;
};
// One shortest way from the initial layout to the solved one.
const std::vector<Move> SOLUTION = {
    {2, 0, 0, 1},  {1, 3, 1, 0},  {1, 2, 0, 1},  {1, 1, 0, 1},  {2, 1, -1, 0}, {3, 1, -1, 0}, {2, 1, 0, -1},
    {3, 2, 0, -1}, {3, 1, -1, 0}, {4, 2, -1, 0}, {3, 2, 0, -1}, {3, 3, 0, -1}, {3, 2, 1, 0},  {2, 3, 1, 0},
    {3, 3, 0, -1}, {2, 4, 0, -1}, {2, 3, 1, 0},  {1, 3, 1, 0},  {1, 2, 0, 1},  {1, 1, 0, 1},  {2, 1, -1, 0},
    {3, 1, -1, 0}, {3, 2, 0, -1}, {3, 3, 0, -1}, {2, 3, 1, 0},  {1, 3, 1, 0},  {1, 2, 0, 1},  {1, 1, 0, 1},
    {2, 1, -1, 0}, {3, 1, -1, 0}, {3, 2, 0, -1}, {3, 3, 0, -1}, {2, 3, 1, 0},  {1, 3, 1, 0},  {1, 2, 0, 1},
    {1, 1, 0, 1},  {2, 3, 0, 1},  {1, 3, 1, 0},  {1, 2, 0, 1},  {0, 2, 1, 0},  {1, 2, 0, -1}, {1, 3, 0, -1},
    {1, 2, -1, 0}, {2, 3, -1, 0}, {1, 3, 0, -1}, {3, 3, -1, 0}, {3, 2, 0, 1},  {4, 2, -1, 0}, {2, 3, -1, 0},
    {3, 3, -1, 0}, {3, 2, 0, 1},  {3, 1, 0, 1},  {2, 1, 1, 0},  {2, 0, 0, 1},  {3, 2, 1, 0},  {3, 1, 0, 1},
    {2, 1, 1, 0},  {1, 1, 1, 0},  {2, 1, 0, -1},
};

// Row by row, so column x of row y lands at index y * 5 + x. The order must match the stored
// array, because the tests compare the two directly.
std::vector<int> cells(const ModelMirrorBox& model) {
    std::vector<int> out;
    for (int y = 0; y < ModelMirrorBox::FIELD_HEIGHT; ++y) {
        for (int x = 0; x < ModelMirrorBox::FIELD_WIDTH; ++x) {
            out.push_back(model.cell(x, y));
        }
    }
    return out;
}

float cellMiddleX(int x) { return static_cast<float>(MiniGameMirrorBox::cellLeft(x) + 42); }
float cellMiddleY(int y) { return static_cast<float>(MiniGameMirrorBox::cellTop(y) + 42); }

TEST_F(MirrorTest, MirrorBoxIsSolvedByMouseAndTheKeyDropsAfterItCloses) {
    // Starts before the room opens, so the counts at the end also cover messages logged while it
    // loads.
    LogCapture log;
    ASSERT_TRUE(open({}, MIRROR_X));
    auto* mirror = element<ElementMirror>(K::KIND_MIRROR);
    ASSERT_NE(mirror, nullptr);
    tapAt(*mirror, 0, 539);
    h.frames(2);
    ASSERT_TRUE(miniGameOpen());
    // A reference to the level's own model, so each read below sees the board as the strokes have
    // just left it.
    const ModelMirrorBox& model = *level->modelMirrorBox;

    for (std::size_t i = 0; i < SOLUTION.size(); ++i) {
        const Move& m = SOLUTION[i];
        const int value = model.cell(m.x, m.y);
        // Free cells hold 0 and the hole holds -1, so a value above 0 proves that the move starts
        // on a block.
        ASSERT_GT(value, 0) << "move " << i;
        const float px = cellMiddleX(m.x);
        const float py = cellMiddleY(m.y);
        h.press(px, py);
        // 30 units is past the 10 that a flick needs but short of the 86 that make a drag step, so
        // each stroke moves its block exactly one cell, at the release.
        h.moveTo(px + 30.0f * static_cast<float>(m.dirX), py + 30.0f * static_cast<float>(m.dirY));
        h.release(px + 30.0f * static_cast<float>(m.dirX), py + 30.0f * static_cast<float>(m.dirY));
        ASSERT_EQ(model.cell(m.x + m.dirX, m.y + m.dirY), value) << "move " << i;
        ASSERT_EQ(model.cell(m.x, m.y), 0) << "move " << i;
        // Completion must come with the last move and no sooner. The puzzle still has to be open
        // right after it, since it closes some frames later.
        ASSERT_EQ(model.gameCompleted, i + 1 == SOLUTION.size()) << "move " << i;
        ASSERT_TRUE(miniGameOpen()) << "move " << i;
    }
    EXPECT_EQ(slot(C::STATE_MIRROR_BOX_COMPLETED), 1);
    EXPECT_EQ(plays("snd_complete"), 1);
    const core::misc::IntArray stored = game->getArrState(C::ARR_STATE_MIRROR_BOX);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, cells(model));

    // The board takes no more moves while it waits to close.
    h.press(cellMiddleX(2), cellMiddleY(0));
    // The last move pushed a block up out of column 2, row 1, so the cell below is free and 95
    // units would be enough for a step. Only the finished state can hold the block back.
    h.moveTo(cellMiddleX(2), cellMiddleY(0) + 95.0f);
    h.release(cellMiddleX(2), cellMiddleY(0) + 95.0f);
    EXPECT_EQ(model.cell(2, 0), 5);
    EXPECT_FALSE(mirror->isKeySearched());
    h.frames(60);
    EXPECT_FALSE(miniGameOpen());
    EXPECT_TRUE(mirror->isKeySearched());
    EXPECT_TRUE(mirror->getItemKey().isActive());
    // Every picture and sound the element and its puzzle ask for is in the pack.
    EXPECT_EQ(log.count("Incorrect"), 0);
    EXPECT_EQ(log.count("Missing"), 0);
}

TEST_F(MirrorTest, MirrorBoxFlicksPastTenUnitsAndDragsOneCellPerStep) {
    // Row 1 free from column 2 on, so a block can travel two cells.
    std::vector<int> board(ModelMirrorBox::INITIAL_STATE.begin(), ModelMirrorBox::INITIAL_STATE.end());
    // Index 1 * 5 + 3 is column 3 of row 1, now free, and a 1 goes to column 2 of row 3 instead.
    board[1 * 5 + 3] = 0;
    board[3 * 5 + 2] = 1;
    ASSERT_TRUE(open({}, MIRROR_X, {{C::ARR_STATE_MIRROR_BOX, board}}));
    ModelMirrorBox& model = *level->modelMirrorBox;
    // A refused board would be replaced by the initial layout, and the distances below would then
    // be tried on the wrong cells.
    ASSERT_EQ(cells(model), board);

    struct Case {
        float distance;
        bool moves;
    };
    // The threshold is exclusive: 10 units leave the block alone and 11 move it. At -11 the length
    // is enough, but there is no cell to go to.
    for (const Case& c : {Case{10.0f, false}, Case{11.0f, true}, Case{-11.0f, false}}) {
        MiniGameMirrorBox box(level, &model);
        const std::vector<int> before = cells(model);
        const float px = cellMiddleX(1);
        const float py = cellMiddleY(1);
        box.hitTest(static_cast<int>(px), static_cast<int>(py), false, false);
        ASSERT_TRUE(box.isDragged());
        // Flicked to the left there is no cell.
        pointer(px, py, px + c.distance, py);
        box.hitTest(static_cast<int>(px + c.distance), static_cast<int>(py), true, true);
        EXPECT_EQ(model.cell(2, 1) == 1, c.moves) << c.distance;
        if (c.moves) {
            // All cases share one model, so the block is slid back for the next one to start from
            // the same board.
            model.moveBlock(2, 1, -1, 0);
        }
        EXPECT_EQ(cells(model), before);
    }

    // A press on a free cell selects nothing.
    MiniGameMirrorBox box(level, &model);
    box.hitTest(static_cast<int>(cellMiddleX(2)), static_cast<int>(cellMiddleY(1)), false, false);
    EXPECT_FALSE(box.isDragged());
    EXPECT_EQ(box.getSelectedX(), -1);

    // A long drag: one cell per 86 units while the finger is down, no solution test until it lifts.
    const float px = cellMiddleX(1);
    const float py = cellMiddleY(1);
    box.hitTest(static_cast<int>(px), static_cast<int>(py), false, false);
    pointer(px, py, px + 85.0f, py);
    box.update();
    EXPECT_EQ(model.cell(1, 1), 1);
    pointer(px, py, px + 86.0f, py);
    box.update();
    EXPECT_EQ(model.cell(2, 1), 1);
    // The selection follows the block to its new column, so the rest of the drag still acts on the
    // same block.
    EXPECT_EQ(box.getSelectedX(), 2);
    // The drag restarts from where the finger is.
    EXPECT_FLOAT_EQ(game->gameAction->startPosition.x, px + 86.0f);
    // 40 units from the new start are too few for another step but more than a flick needs, so the
    // block waits for the release. It goes from column 1 to 2 by the drag and from 2 to 3 by the
    // flick.
    pointer(px + 86.0f, py, px + 86.0f + 40.0f, py);
    box.update();
    EXPECT_EQ(model.cell(2, 1), 1);
    // The remainder flicks it on at the release.
    box.hitTest(static_cast<int>(px + 126.0f), static_cast<int>(py), true, false);
    EXPECT_EQ(model.cell(3, 1), 1);
    EXPECT_EQ(model.cell(1, 1), 0);
    EXPECT_EQ(*game->getArrState(C::ARR_STATE_MIRROR_BOX), cells(model));
}

TEST_F(MirrorTest, MirrorBoxSkippedInTheMiddleOfADragTakesNoMoreMoves) {
    ASSERT_TRUE(open({}, MIRROR_X));
    ModelMirrorBox& model = *level->modelMirrorBox;
    MiniGameMirrorBox box(level, &model);
    const float px = cellMiddleX(2);
    const float py = cellMiddleY(0);
    box.hitTest(static_cast<int>(px), static_cast<int>(py), false, false);
    ASSERT_TRUE(box.isDragged());
    // Leaves a drag pending: 40 units do not step yet, but a release now would flick the block.
    pointer(px, py, px, py + 40.0f);
    box.update();

    // Counted before the skip, so the later comparison shows that neither the skip nor the release
    // after it plays the sound.
    const int completes = plays("snd_complete");
    model.setGameComplete();
    // 90 units would make a step on a board still in play. Here both the update and the release
    // must leave the solved layout untouched.
    pointer(px, py, px, py + 90.0f);
    box.update();
    box.hitTest(static_cast<int>(px), static_cast<int>(py + 90.0f), true, false);
    EXPECT_EQ(cells(model), std::vector<int>(ModelMirrorBox::TARGET_STATE.begin(), ModelMirrorBox::TARGET_STATE.end()));
    EXPECT_EQ(plays("snd_complete"), completes);
    // A new press selects nothing either.
    box.hitTest(static_cast<int>(px), static_cast<int>(py), false, false);
    EXPECT_FALSE(box.isDragged());

    // Reopened, the lid shows the solved board.
    ModelMirrorBox reloaded(game);
    EXPECT_TRUE(reloaded.gameCompleted);
    EXPECT_EQ(cells(reloaded), cells(model));
}

TEST_F(MirrorTest, MirrorBoxUsesAStoredBoardOnlyWhenItIsPlayable) {
    ASSERT_TRUE(open({}, MIRROR_X));
    const std::vector<int> initial(ModelMirrorBox::INITIAL_STATE.begin(), ModelMirrorBox::INITIAL_STATE.end());
    std::vector<int> moved = initial;
    // The same as the first slide of SOLUTION: the block at column 2 of row 0 changes places with
    // the free cell below it.
    std::swap(moved[0 * 5 + 2], moved[1 * 5 + 2]);
    std::vector<int> shortBoard = initial;
    shortBoard.pop_back();
    std::vector<int> holeFilled = initial;
    // The -1 goes from the middle cell to the one above it. The board keeps its length and its
    // values, so it is the hole's place that gets it refused.
    holeFilled[2 * 5 + 2] = 0;
    holeFilled[1 * 5 + 2] = -1;
    std::vector<int> unknownBlock = initial;
    unknownBlock[1 * 5 + 2] = 6;
    std::vector<int> twoMarks = initial;
    // Overwrites a block with a second 3, so as many cells are occupied as before and the repeated
    // mark is what is wrong.
    twoMarks[0 * 5 + 2] = 3;
    std::vector<int> noPlain = initial;
    // The 1 at column 1 of row 1 slides one cell to the right. That is a legal position, so it is
    // expected back unchanged.
    noPlain[1 * 5 + 1] = 0;
    noPlain[1 * 5 + 2] = 1;

    struct Case {
        const char* name;
        std::vector<int> stored;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"a played board", moved, moved},     {"24 cells", shortBoard, initial},
        {"a hole moved", holeFilled, initial}, {"an unknown block", unknownBlock, initial},
        {"a mark twice", twoMarks, initial},   {"empty", {}, initial},
        {"another played board", noPlain, noPlain},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // The model reads the store in its constructor, so the board has to be there first.
        game->setArrState(C::ARR_STATE_MIRROR_BOX, std::make_shared<std::vector<int>>(c.stored));
        ModelMirrorBox model(game);
        EXPECT_EQ(cells(model), c.expected) << c.name;
        // An empty array counts as nothing stored: the initial layout is used and no line is
        // logged. A refused board gives the same layout with exactly one line.
        const bool rejected = !c.stored.empty() && c.expected != c.stored;
        EXPECT_EQ(log.count("Mirror box: stored board is not valid"), rejected ? 1 : 0) << c.name;
    }
}

} // namespace
} // namespace com::velk::testing::l1mirror
