#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Level6Fixture.h"
#include "app/scenes/game/level6/common/AnimationMonkey.h"
#include "app/scenes/game/level6/elements/ElementBoat.h"
#include "app/scenes/game/level6/minigames/MiniGameColorBalls.h"
#include "app/scenes/game/level6/minigames/ModelColorBalls.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level6 {
namespace {

using l6::elements::ElementBoat;
using l6::minigames::MiniGameColorBalls;
using l6::minigames::ModelColorBalls;
using Board = std::vector<int>;

const Board START = {3, 1, 2, 1, 4, 0};
const Board SOLVED_BY_SKIP = {4, 1, 3, 1, 2, 0};
// Cells tapped, in order, from the start to a solved board.
const std::pair<int, int> SOLUTION[] = {{2, 0}, {1, 0}, {0, 0}, {0, 1}, {1, 1},
                                        {2, 1}, {2, 0}, {1, 0}, {0, 0}, {0, 1}};

class Boat : public Level6Fixture {
protected:
    Board stored() const {
        const auto& a = game->getArrState(C::ARR_STATE_COLOR_BALLS);
        return a ? *a : Board{};
    }
    static Board cellsOf(const ModelColorBalls& m) {
        Board cells;
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                cells.push_back(m.cell(x, y));
            }
        }
        return cells;
    }
    // A model read from the board stored as given (none for an empty board).
    std::unique_ptr<ModelColorBalls> modelFrom(const Board& board) {
        game->setArrState(C::ARR_STATE_COLOR_BALLS,
                          board.empty() ? nullptr : std::make_shared<std::vector<int>>(board));
        return std::make_unique<ModelColorBalls>(game);
    }
    ElementBoat* boat() { return element<ElementBoat>(Kinds::KIND_BOAT); }
    // A tap in the middle of a cell of the open close-up, through the game.
    void tapCell(int col, int row) {
        h.tap(static_cast<float>(cx() + MiniGameColorBalls::SQUARE_LEFT + 112 * col + 56),
              static_cast<float>(MiniGameColorBalls::BALLS_TOP + 112 * row + 56));
    }
};

// A ball slides into the empty cell beside it (up, down, left or right), whatever edge it stands
// on; a ball with no empty neighbour, the empty cell itself and cells off the field move nothing.
// The field is stored in every case on the field.
TEST_F(Boat, ABallSlidesOnlyIntoTheEmptyCellBesideIt) {
    openBeach(3139);
    struct Case {
        const char* name;
        Board board;
        int x;
        int y;
        int dir;
        Board after;
    };
    const Case cases[] = {
        {"the 2 down, from the start", START, 2, 0, ModelColorBalls::DIR_DOWN, {3, 1, 0, 1, 4, 2}},
        {"the 4 right, from the start", START, 1, 1, ModelColorBalls::DIR_RIGHT, {3, 1, 2, 1, 0, 4}},
        {"a corner ball with no empty neighbour", START, 0, 0, ModelColorBalls::DIR_NONE, START},
        {"up into the top-left corner", {0, 1, 2, 3, 1, 4}, 0, 1, ModelColorBalls::DIR_UP, {3, 1, 2, 0, 1, 4}},
        {"left into the top-left corner", {0, 1, 2, 3, 1, 4}, 1, 0, ModelColorBalls::DIR_LEFT, {1, 0, 2, 3, 1, 4}},
        {"right from the left edge", {1, 0, 2, 3, 1, 4}, 0, 0, ModelColorBalls::DIR_RIGHT, {0, 1, 2, 3, 1, 4}},
        {"left from the right edge", {1, 0, 2, 3, 1, 4}, 2, 0, ModelColorBalls::DIR_LEFT, {1, 2, 0, 3, 1, 4}},
        {"up from the bottom row", {1, 0, 2, 3, 1, 4}, 1, 1, ModelColorBalls::DIR_UP, {1, 1, 2, 3, 0, 4}},
        {"the empty cell itself", START, 2, 1, ModelColorBalls::DIR_NONE, START},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = modelFrom(c.board);
        EXPECT_EQ(model->toggleBlock(c.x, c.y), c.dir);
        EXPECT_EQ(cellsOf(*model), c.after);
        EXPECT_EQ(stored(), c.after);
    }
    auto model = modelFrom(START);
    for (const auto& [x, y] : {std::pair{3, 0}, std::pair{-1, 0}, std::pair{0, 2}, std::pair{0, -1}}) {
        EXPECT_EQ(model->toggleBlock(x, y), ModelColorBalls::DIR_NONE);
        EXPECT_EQ(cellsOf(*model), START);
    }
}

// Only the three marked cells count: any colour may stand elsewhere. A stored board is played only
// when it holds the five balls and one empty cell; anything else gives the start layout and one
// log line. A fresh level stores nothing until the first tap.
TEST_F(Boat, TheGoalAndTheStoredBoards) {
    openBeach(3139);
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(cellsOf(*level->modelColorBalls), START);
    struct Case {
        const char* name;
        Board board;
        Board readAs;
        bool logged;
        bool solved;
    };
    const Case cases[] = {
        {"never stored", {}, START, false, false},
        {"the skip's layout", SOLVED_BY_SKIP, SOLVED_BY_SKIP, false, true},
        {"other colours beside the marks", {4, 0, 3, 1, 2, 1}, {4, 0, 3, 1, 2, 1}, false, true},
        {"the empty cell on a mark", {4, 1, 3, 2, 0, 1}, {4, 1, 3, 2, 0, 1}, false, false},
        {"two marks right", {4, 2, 3, 1, 1, 0}, {4, 2, 3, 1, 1, 0}, false, false},
        {"short", {3, 1, 2, 1, 4}, START, true, false},
        {"a colour that does not exist", {3, 1, 2, 1, 5, 0}, START, true, false},
        {"no empty cell", {3, 1, 2, 1, 4, 4}, START, true, false},
        {"two empty cells", {3, 1, 0, 1, 4, 0}, START, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        auto model = modelFrom(c.board);
        EXPECT_EQ(cellsOf(*model), c.readAs);
        EXPECT_EQ(log.count("Colour balls: the stored board is not valid"), c.logged ? 1 : 0);
        model->checkGameComplete();
        EXPECT_EQ(model->gameCompleted, c.solved);
        EXPECT_EQ(slot(C::STATE_COLOR_BALLS_COMPLETED), c.solved ? 1 : 0);
    }
}

// Played through the box in the boat: taps during a slide are ignored, the goal is looked at when a
// slide ends, and a last slide cut short by a tap that closes the close-up still counts. The boat
// then lets its key drop on its next frame; the key floats until it is taken, and the box only hops
// its lid from then on.
TEST_F(Boat, SolvedThroughTheBoxTheBoatLetsItsKeyGo) {
    openBeach(3139);
    ElementBoat* e = boat();
    ASSERT_NE(e, nullptr);
    tapNamed(*e, "HIT_BOX");
    auto* mg = dynamic_cast<MiniGameColorBalls*>(miniGame());
    ASSERT_NE(mg, nullptr);
    const int swaps = plays("swap_01");
    tapCell(2, 0);
    EXPECT_TRUE(mg->isSliding());
    tapCell(1, 1); // during the slide
    EXPECT_EQ(plays("swap_01"), swaps + 1);
    EXPECT_EQ(stored(), (Board{3, 1, 0, 1, 4, 2}));
    h.frames(7);
    EXPECT_FALSE(mg->isSliding());
    for (std::size_t i = 1; i < std::size(SOLUTION); ++i) {
        tapCell(SOLUTION[i].first, SOLUTION[i].second);
        if (i + 1 < std::size(SOLUTION)) {
            h.frames(7);
        }
    }
    EXPECT_EQ(plays("swap_01"), swaps + 10);
    ASSERT_TRUE(mg->isSliding());
    EXPECT_FALSE(level->modelColorBalls->gameCompleted) << "looked at only when the slide ends";
    // Beside the board, while the last ball still slides.
    h.tap(static_cast<float>(cx()), 600.0f);
    ASSERT_FALSE(miniGameOpen());
    EXPECT_TRUE(level->modelColorBalls->gameCompleted);
    EXPECT_EQ(slot(C::STATE_COLOR_BALLS_COMPLETED), 1);

    h.frames(1);
    EXPECT_TRUE(e->isKeySearched());
    EXPECT_EQ(plays("key_drop_down"), 1);
    h.frames(60);
    ASSERT_TRUE(e->getKey().isActive());
    EXPECT_EQ(e->getKey().getY(), 590);
    const int jumps = plays("item_jump");
    tapNamed(*e, "HIT_BOX");
    EXPECT_FALSE(miniGameOpen());
    EXPECT_EQ(plays("item_jump"), jumps + 1);
    const int picks = plays("item_pick");
    tapNamed(*e, "itemKey");
    EXPECT_EQ(plays("item_pick"), picks + 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_BOAT));
    EXPECT_EQ(slot(C::STATE_KEY_BOAT_TAKEN), 1);
    EXPECT_FALSE(e->getKey().isActive());
}

// The help's skip stores the solved layout with the flag; the boat lets the key go on its next
// frame, as after a solve by play, and a reload shows the solved balls on the lid and the key
// floating beside the boat.
TEST_F(Boat, ASkipStoresTheSolvedLayoutAndReleasesTheKey) {
    openBeach(3139);
    level->modelColorBalls->setGameComplete();
    EXPECT_EQ(stored(), SOLVED_BY_SKIP);
    EXPECT_EQ(slot(C::STATE_COLOR_BALLS_COMPLETED), 1);
    ElementBoat* e = boat();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->isKeySearched());
    h.frames(1);
    EXPECT_TRUE(e->isKeySearched());
    EXPECT_EQ(plays("key_drop_down"), 1);
    EXPECT_TRUE(e->getBoxTop().isJumping());

    const int drops = plays("key_drop_down");
    reopenBeach(3139);
    e = boat();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(cellsOf(*level->modelColorBalls), SOLVED_BY_SKIP);
    EXPECT_TRUE(e->isKeySearched());
    ASSERT_TRUE(e->getKey().isActive());
    EXPECT_EQ(e->getKey().getY(), 590);
    h.frames(5);
    EXPECT_EQ(plays("key_drop_down"), drops) << "a key at rest does not drop again";
}

// The monkey chatters at a tap on its body, and lets a second tap through while it still talks; its
// hat hops whenever it is tapped. The circles ride with the boat: where the box is when the boat is
// down is no box when it is up.
TEST_F(Boat, TheMonkeyAnswersAndTheCirclesRideTheWaves) {
    openBeach(3139);
    ElementBoat* e = boat();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return e->getYOffset() > 8.0f; }, 200));
    // The circles were placed at this offset by the boat's last frame.
    auto at = [&](float restY) { return static_cast<int>(restY + e->getYOffset()); };
    const int voices = plays("monkey");
    EXPECT_TRUE(tapElement(*e, 83, at(456)));
    EXPECT_EQ(plays("monkey"), voices + 1);
    EXPECT_EQ(e->getCharacter().mouthTime, ElementBoat::MOUTH_TIME);
    EXPECT_FALSE(tapElement(*e, 83, at(381))) << "still talking";
    EXPECT_EQ(plays("monkey"), voices + 1);
    const int jumps = plays("item_jump");
    EXPECT_TRUE(tapElement(*e, 106, at(352)));
    EXPECT_EQ(plays("item_jump"), jumps + 1);
    h.frames(2);
    EXPECT_LT(e->getCharacter().getHatOffset(), 0.0f);
    EXPECT_TRUE(tapElement(*e, -61, at(443) + 55)) << "the lowered box";
    h.tap(static_cast<float>(cx()), 600.0f);
    ASSERT_FALSE(miniGameOpen());
    EXPECT_FALSE(tapElement(*e, -61, 443 - 58)) << "the box's top edge at rest lies above the lowered box";
}

} // namespace
} // namespace com::velk::testing::level6
