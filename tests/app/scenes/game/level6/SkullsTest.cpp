#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level6Fixture.h"
#include "app/scenes/game/level6/Level6MiniGames.h"
#include "app/scenes/game/level6/minigames/MiniGameSkullsPuzzle.h"
#include "app/scenes/game/level6/minigames/ModelSkullsPuzzle.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level6 {
namespace {

using l6::minigames::MiniGameSkullsPuzzle;
using l6::minigames::ModelSkullsPuzzle;

const std::vector<int> INITIAL(ModelSkullsPuzzle::INITIAL_STATE.begin(), ModelSkullsPuzzle::INITIAL_STATE.end());

class Skulls : public Level6Fixture {
protected:
    std::vector<int> stored() const {
        const auto& a = game->getArrState(C::ARR_STATE_SKULLS_PUZZLE);
        return a ? *a : std::vector<int>{};
    }
    static std::vector<int> cellsOf(const ModelSkullsPuzzle& m) {
        std::vector<int> cells;
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 6; ++x) {
                cells.push_back(m.cell(x, y));
            }
        }
        return cells;
    }
    // A drag on the close-up from the middle of cell (i, j) by (dx, dy), frame by frame, then lifted.
    void drag(MiniGameSkullsPuzzle& mg, int i, int j, int dx, int dy) {
        const float sx = static_cast<float>(mg.cellX(i) + 35);
        const float sy = static_cast<float>(mg.cellY(j) + 35);
        pointer(sx, sy, sx, sy);
        mg.hitTest(static_cast<int>(sx), static_cast<int>(sy), false, true);
        for (int step = 1; step <= 4; ++step) {
            pointer(sx, sy, sx + static_cast<float>(dx * step) / 4.0f, sy + static_cast<float>(dy * step) / 4.0f);
            mg.update();
        }
        mg.hitTest(static_cast<int>(sx) + dx, static_cast<int>(sy) + dy, true, false);
        mg.update();
    }
};

// A fresh beach stores the start layout at once; a stored rearrangement is played as it is; a short
// board, a piece twice or a piece that does not exist gives the start layout again, stored, with one
// log line.
TEST_F(Skulls, StoredBoardsAreUsedOnlyWhenTheyCanBePlayed) {
    openBeach();
    EXPECT_EQ(stored(), INITIAL);
    EXPECT_EQ(slot(C::STATE_SKULLS_PUZZLE_COMPLETED), 0);
    std::vector<int> swapped = INITIAL;
    std::swap(swapped[0], swapped[7]);
    std::vector<int> twice = INITIAL;
    twice[0] = twice[1];
    std::vector<int> outside = INITIAL;
    outside[3] = 12;
    struct Case {
        std::string name;
        std::vector<int> cells;
        std::vector<int> expected;
        bool logged;
    };
    const Case cases[] = {{"a rearrangement", swapped, swapped, false},
                          {"short", std::vector<int>(INITIAL.begin(), INITIAL.begin() + 11), INITIAL, true},
                          {"a piece twice", twice, INITIAL, true},
                          {"no such piece", outside, INITIAL, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        game->setArrState(C::ARR_STATE_SKULLS_PUZZLE, std::make_shared<std::vector<int>>(c.cells));
        ModelSkullsPuzzle model(game);
        EXPECT_EQ(cellsOf(model), c.expected);
        EXPECT_EQ(stored(), c.expected);
        EXPECT_EQ(log.count("Skulls puzzle: the stored board is not valid"), c.logged ? 1 : 0);
    }
}

// Solved when every block shows a whole skull, whichever skull stands in which block; the skip
// writes skull k into block k with the solved flag.
TEST_F(Skulls, SolvedWithTheSkullsInAnyOrderOfTheBlocks) {
    openBeach();
    // Block by block, top row then bottom row of each: skulls 2, 0, 1.
    const std::vector<int> otherOrder = {8, 9, 0, 1, 4, 5, 10, 11, 2, 3, 6, 7};
    const std::vector<int> pieceSwapped = {0, 1, 4, 5, 8, 9, 3, 2, 6, 7, 10, 11};
    struct Case {
        std::string name;
        std::vector<int> cells;
        bool solved;
    };
    const Case cases[] = {{"the start", INITIAL, false},
                          {"skulls 2, 0, 1", otherOrder, true},
                          {"two pieces of a skull swapped", pieceSwapped, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->setState(C::STATE_SKULLS_PUZZLE_COMPLETED, 0);
        game->setArrState(C::ARR_STATE_SKULLS_PUZZLE, std::make_shared<std::vector<int>>(c.cells));
        ModelSkullsPuzzle model(game);
        model.checkGameComplete();
        EXPECT_EQ(model.gameCompleted, c.solved);
        EXPECT_EQ(slot(C::STATE_SKULLS_PUZZLE_COMPLETED), c.solved ? 1 : 0);
    }
    ModelSkullsPuzzle model(game);
    game->setState(C::STATE_SKULLS_PUZZLE_COMPLETED, 0);
    model.setGameComplete();
    EXPECT_EQ(stored(), (std::vector<int>{0, 1, 4, 5, 8, 9, 2, 3, 6, 7, 10, 11}));
    EXPECT_EQ(slot(C::STATE_SKULLS_PUZZLE_COMPLETED), 1);
}

// Drags on the close-up: a piece dragged over half a cell swaps at once and the lift swaps nothing
// more; across a block gap it swaps too; off the field's edge, or shorter than 11 units, nothing
// swaps; once solved, no drag swaps.
TEST_F(Skulls, APieceSwapsOnceWithTheNeighbourItIsDraggedOnto) {
    openBeach();
    struct Case {
        std::string name;
        int i, j, dx, dy;
        int toI, toJ; // -1: no swap
    };
    const Case cases[] = {
        {"right, inside a block", 0, 0, 50, 0, 1, 0},  {"right, across the gap", 1, 0, 60, 0, 2, 0},
        {"down", 3, 0, 0, 45, 3, 1},                    {"left", 4, 1, -40, 0, 3, 1},
        {"the rightmost piece right", 5, 0, 60, 0, -1, -1}, {"a bottom piece down", 2, 1, 0, 60, -1, -1},
        {"a top piece up", 2, 0, 0, -60, -1, -1},      {"a short drag", 2, 0, 8, 5, -1, -1},
        {"lifted before half a cell", 2, 0, 30, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->setArrState(C::ARR_STATE_SKULLS_PUZZLE, std::make_shared<std::vector<int>>(INITIAL));
        game->setState(C::STATE_SKULLS_PUZZLE_COMPLETED, 0);
        ModelSkullsPuzzle model(game);
        MiniGameSkullsPuzzle mg(level, &model);
        const int moving = model.cell(c.i, c.j);
        const int swaps = plays("swap_01");
        drag(mg, c.i, c.j, c.dx, c.dy);
        if (c.toI < 0) {
            EXPECT_EQ(cellsOf(model), INITIAL);
            EXPECT_EQ(plays("swap_01"), swaps);
        } else {
            EXPECT_EQ(model.cell(c.toI, c.toJ), moving);
            EXPECT_EQ(model.cell(c.i, c.j), INITIAL[static_cast<std::size_t>(6 * c.toJ + c.toI)]);
            EXPECT_EQ(plays("swap_01"), swaps + 1) << "one swap, none more on the lift";
            EXPECT_EQ(stored(), cellsOf(model));
        }
        EXPECT_FALSE(mg.isDragged());
    }
    // One swap short of solved: the solving drag completes it, a further drag changes nothing.
    std::vector<int> nearly = {0, 1, 4, 5, 8, 9, 2, 3, 6, 7, 11, 10};
    game->setArrState(C::ARR_STATE_SKULLS_PUZZLE, std::make_shared<std::vector<int>>(nearly));
    ModelSkullsPuzzle model(game);
    MiniGameSkullsPuzzle mg(level, &model);
    const int completes = plays("snd_complete");
    drag(mg, 4, 1, 50, 0);
    ASSERT_TRUE(model.gameCompleted);
    EXPECT_EQ(plays("snd_complete"), completes + 1);
    const std::vector<int> solved = cellsOf(model);
    drag(mg, 0, 0, 50, 0);
    EXPECT_EQ(cellsOf(model), solved);
}

// Opened from the level's table, the solved puzzle closes itself 51 frames after the solving swap.
TEST_F(Skulls, TheSolvedCloseUpClosesItself) {
    openBeach();
    level->miniGames->openGame(C::MINI_GAME_SKULLS_PUZZLE);
    h.frames(1);
    ASSERT_NE(dynamic_cast<MiniGameSkullsPuzzle*>(miniGame()), nullptr);
    EXPECT_EQ(miniGame()->helpSettingsId, C::HELP_SKULLS_PUZZLE);
    level->modelSkullsPuzzle->setGameComplete();
    h.frames(50);
    EXPECT_TRUE(miniGameOpen());
    h.frames(2);
    EXPECT_FALSE(miniGameOpen());
}

} // namespace
} // namespace com::velk::testing::level6

#include "app/scenes/game/level6/elements/ElementRock.h"

namespace com::velk::testing::level6 {
namespace {

using l6::elements::ElementRock;

class Rock : public Level6Fixture {
protected:
    ElementRock* rock() { return element<ElementRock>(Kinds::KIND_ROCK); }
};

// The dark rock takes no box tap and no nose tap without the lamp; the lamp goes in once, the face
// flickers on, and then the box opens the skulls puzzle.
TEST_F(Rock, TheLampLightsTheRockAndThenTheBoxOpensThePuzzle) {
    openBeach(1618);
    ElementRock* r = rock();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isDark());
    const int clicks = plays("click");
    EXPECT_FALSE(tapElement(*r, 10, 439)) << "the box before the lamp";
    EXPECT_EQ(plays("click"), clicks);
    select(C::INVENTORY_SWORD);
    EXPECT_FALSE(tapElement(*r, -10, 209)) << "the nose with another item";
    EXPECT_EQ(game->inventory->activeItem, C::INVENTORY_SWORD);
    select(C::INVENTORY_LAMP);
    tapAt(*r, -10, 209);
    EXPECT_TRUE(r->isLampInserted());
    EXPECT_EQ(slot(C::STATE_LAMP_INSERTED), 1);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_LAMP));
    EXPECT_FALSE(tapElement(*r, -10, 209)) << "the lamp goes in once";
    bool litDuringFlicker = false;
    for (int i = 0; i < 38; ++i) {
        h.frames(1);
        litDuringFlicker = litDuringFlicker || !r->isDark();
    }
    EXPECT_TRUE(litDuringFlicker);
    h.frames(5);
    EXPECT_FALSE(r->isDark());
    tapAt(*r, 10, 439);
    h.frames(1);
    EXPECT_NE(dynamic_cast<l6::minigames::MiniGameSkullsPuzzle*>(miniGame()), nullptr);
    // The stones hop.
    game->getMiniGameManager()->closeGame();
    h.frames(2);
    EXPECT_TRUE(tapElement(*r, -302, 490));
    EXPECT_TRUE(tapElement(*r, 334, 433));
}

// A solved puzzle (here the help's skip) drops the key on the next level frame and hops the lid; the
// key is taken once; a reopened rock shows a solved, untaken key at rest and nothing once taken.
TEST_F(Rock, TheSolvedPuzzleDropsTheKeyOnce) {
    ASSERT_TRUE(open({{C::STATE_LAMP_INSERTED, 1}}, 1618));
    ElementRock* r = rock();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->isDark()) << "a reloaded rock is lit at once";
    level->modelSkullsPuzzle->setGameComplete();
    EXPECT_FALSE(r->isKeySearched());
    h.frames(1);
    EXPECT_TRUE(r->isKeySearched());
    EXPECT_TRUE(r->getKey().isActive());
    EXPECT_EQ(plays("key_drop_down"), 1);
    const int hops = plays("item_jump");
    EXPECT_TRUE(tapElement(*r, 10, 439)) << "the solved box only hops its lid";
    EXPECT_EQ(plays("item_jump"), hops + 1);
    EXPECT_FALSE(miniGameOpen());
    auto lying = rebuilt<ElementRock>(Kinds::KIND_ROCK, 1618);
    EXPECT_TRUE(lying->getKey().isActive());
    EXPECT_EQ(lying->getKey().getY(), 560);
    h.frames(60);
    const auto& key = r->getKey();
    EXPECT_TRUE(tapElement(*r, key.getX(), key.getY() - 20));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_ROCK));
    EXPECT_EQ(slot(C::STATE_KEY_ROCK_TAKEN), 1);
    auto taken = rebuilt<ElementRock>(Kinds::KIND_ROCK, 1618);
    EXPECT_FALSE(taken->getKey().isActive());
    h.frames(1);
    EXPECT_EQ(plays("key_drop_down"), 1);
}

} // namespace
} // namespace com::velk::testing::level6
