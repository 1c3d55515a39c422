#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level5Fixture.h"
#include "app/scenes/game/level5/Level5MiniGames.h"
#include "app/scenes/game/level5/minigames/MiniGameColorBricks.h"
#include "app/scenes/game/level5/minigames/ModelColorBricks.h"

namespace com::velk::testing::level5 {
namespace {

using l5::minigames::MiniGameColorBricks;
using l5::minigames::ModelColorBricks;
using G = MiniGameColorBricks;

class ShopColorBricks : public Level5Fixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(openShop({{C::STATE_COLOR_BRICKS_COMPLETED, 0}, {C::STATE_COLOR_BRICKS_TAKEN, 0}},
                             {{C::ARR_STATE_COLOR_BRICKS, {}}}, 4740));
    }
    // The board set to the cells and opened up close.
    G* openBoard(const ModelColorBricks::Cells& cells) {
        if (miniGameOpen()) {
            game->closeMiniGame();
            h.frames(2);
        }
        level->modelColorBricks->field = ModelColorBricks::toField(cells);
        level->modelColorBricks->gameCompleted = false;
        level->miniGames->openGame(C::MINI_GAME_COLOR_BRICKS);
        h.frames(2);
        return dynamic_cast<G*>(miniGame());
    }
    // Presses the brick body of cell (x, y) and drags it so that its corner stands at (cornerX,
    // cornerY) in board units (cells may be fractions); release false keeps it held.
    void dragBrick(int x, int y, float toCellX, float toCellY, bool release = true) {
        const core::misc::Vector2 from = G::cellCorner(x, y);
        const float grabX = from.x + 10.0f;
        const float grabY = from.y + 30.0f;
        const core::misc::Vector2 origin = G::cellCorner(0, 0);
        const float toX = origin.x + G::CELL_WIDTH * toCellX + 10.0f;
        const float toY = origin.y + G::CELL_HEIGHT * toCellY + 30.0f;
        h.press(grabX, grabY);
        h.moveTo((grabX + toX) / 2.0f, (grabY + toY) / 2.0f);
        h.moveTo(toX, toY);
        if (release) {
            h.release(toX, toY);
        }
    }
    int cellAt(int x, int y) const {
        return level->modelColorBricks->field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }
    static ModelColorBricks::Cells withBrick(ModelColorBricks::Cells cells, int x, int y, int colour) {
        cells[static_cast<std::size_t>(y * 10 + x)] = colour;
        cells[static_cast<std::size_t>(y * 10 + x + 1)] = colour;
        return cells;
    }
};

// Only a brick with nothing on top can be picked up (any brick in the top row is free); the base and
// covered bricks stay where they are and nothing is drawn apart.
TEST_F(ShopColorBricks, PressRules) {
    struct Case {
        std::string name;
        int x, y;
        bool picked;
    };
    const ModelColorBricks::Cells board = withBrick(ModelColorBricks::INITIAL_STATE, 0, 0, 3);
    const std::vector<Case> cases = {
        {"free brick", 0, 6, true},        {"free, low", 2, 8, true},   {"top row", 0, 0, true},
        {"covered by one cell", 8, 5, false}, {"covered", 0, 7, false}, {"base", 4, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G* board_ = openBoard(board);
        ASSERT_NE(board_, nullptr);
        const int swaps = plays("snd_swap_01");
        const core::misc::Vector2 corner = G::cellCorner(c.x, c.y);
        h.press(corner.x + 40.0f, corner.y + 25.0f);
        EXPECT_EQ(board_->getActiveBrick() != 0, c.picked);
        EXPECT_EQ(board_->getHiddenX() == c.x && board_->getHiddenY() == c.y, c.picked);
        EXPECT_EQ(plays("snd_swap_01"), swaps + (c.picked ? 1 : 0));
        h.release(corner.x + 40.0f, corner.y + 25.0f);
        h.frames(10);
        if (!c.picked) {
            EXPECT_EQ(level->modelColorBricks->field, ModelColorBricks::toField(board)) << "nothing moved";
        }
    }
}

// A let-go brick takes the nearest column and row (halves to the even one), falls while both cells
// under it are free, and goes back when it would land below the base, on a brick or under an overhang.
TEST_F(ShopColorBricks, ReleaseTable) {
    struct Case {
        std::string name;
        float toX, toY;
        int restX, restY; // where the brick from (0, 6) ends
    };
    const std::vector<Case> cases = {
        {"falls through the gap", 2.0f, 3.0f, 2, 7},
        {"half a column rounds to even (2)", 2.5f, 3.0f, 2, 7},
        {"half a column rounds to even (4)", 3.5f, 3.0f, 4, 5},
        {"past the right edge keeps on the board", 12.0f, 0.0f, 8, 3},
        {"below the base", 2.0f, 9.6f, 0, 6},
        {"onto a brick", 4.0f, 6.0f, 0, 6},
        {"under an overhang", 6.0f, 5.0f, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G* board = openBoard(ModelColorBricks::INITIAL_STATE);
        ASSERT_NE(board, nullptr);
        const int drops = plays("snd_swap_02");
        dragBrick(0, 6, c.toX, c.toY);
        EXPECT_EQ(plays("snd_swap_02"), drops + 1);
        EXPECT_EQ(cellAt(c.restX, c.restY), 4);
        EXPECT_EQ(cellAt(c.restX + 1, c.restY), 4);
        const bool moved = c.restX != 0 || c.restY != 6;
        EXPECT_EQ(cellAt(0, 6), moved ? 0 : 4);
        const auto* stored = game->getArrState(C::ARR_STATE_COLOR_BRICKS).get();
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ((*stored)[static_cast<std::size_t>(c.restY * 10 + c.restX)], 4) << "the board is stored";
        // The brick glides to its cells and is then drawn from the board again.
        h.frames(15);
        EXPECT_EQ(board->getActiveBrick(), 0);
        EXPECT_EQ(board->getHiddenX(), -1);
    }
}

// The last brick in place solves the board with one complete sound, and the board closes by itself
// 51 frames later.
TEST_F(ShopColorBricks, LastBrickSolves) {
    ModelColorBricks::Cells almost = ModelColorBricks::TARGET_STATE;
    almost[4] = 0;
    almost[5] = 0;
    almost = withBrick(almost, 0, 8, 4);
    G* board = openBoard(almost);
    ASSERT_NE(board, nullptr);
    const int completes = plays("snd_complete");
    dragBrick(0, 8, 4.0f, 0.0f);
    EXPECT_TRUE(level->modelColorBricks->gameCompleted);
    EXPECT_EQ(slot(C::STATE_COLOR_BRICKS_COMPLETED), 1);
    EXPECT_EQ(plays("snd_complete"), completes + 1);
    h.frames(49);
    EXPECT_TRUE(miniGameOpen());
    EXPECT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 5));
    EXPECT_EQ(plays("snd_complete"), completes + 1);
}

// The help's skip while a brick is held: letting go leaves the figure whole.
TEST_F(ShopColorBricks, SkipWhileHeldKeepsTheFigure) {
    G* board = openBoard(ModelColorBricks::INITIAL_STATE);
    ASSERT_NE(board, nullptr);
    dragBrick(0, 6, 2.0f, 3.0f, false);
    ASSERT_NE(board->getDraggedBrick(), 0);
    level->modelColorBricks->setGameComplete();
    h.release(400.0f, 300.0f);
    EXPECT_EQ(level->modelColorBricks->field, ModelColorBricks::toField(ModelColorBricks::TARGET_STATE));
    EXPECT_EQ(board->getActiveBrick(), 0);
    EXPECT_EQ(board->getHiddenX(), -1);
    EXPECT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 60));
    const auto* stored = game->getArrState(C::ARR_STATE_COLOR_BRICKS).get();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(*stored, std::vector<int>(ModelColorBricks::TARGET_STATE.begin(), ModelColorBricks::TARGET_STATE.end()));
}

} // namespace
} // namespace com::velk::testing::level5
