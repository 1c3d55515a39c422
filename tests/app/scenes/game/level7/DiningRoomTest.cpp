#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Level7Fixture.h"
#include "Level7Solvers.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level7/Level7MiniGames.h"
#include "app/scenes/game/level7/common/AnimationGhost.h"
#include "app/scenes/game/level7/elements/ElementChandelier.h"
#include "app/scenes/game/level7/elements/ElementGhost.h"
#include "app/scenes/game/level7/elements/ElementHouseStart.h"
#include "app/scenes/game/level7/elements/ElementSmallGhost.h"
#include "app/scenes/game/level7/elements/ElementTable.h"
#include "app/scenes/game/level7/elements/ElementTtt.h"
#include "app/scenes/game/level7/minigames/MiniGameHorse.h"
#include "app/scenes/game/level7/minigames/MiniGameTicTacToe.h"
#include "app/scenes/game/level7/minigames/ModelHorse.h"
#include "app/scenes/game/level7/minigames/ModelTicTacToe.h"
#include "core/misc/Math.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level7 {
namespace {

using Ttt = l7::minigames::ModelTicTacToe;
using TttGame = l7::minigames::MiniGameTicTacToe;
using Horse = l7::minigames::ModelHorse;
using HorseGame = l7::minigames::MiniGameHorse;
using Table = l7::elements::ElementTable;
using Wall = l7::elements::ElementTtt;
using Entrance = l7::elements::ElementHouseStart;
using Chandelier = l7::elements::ElementChandelier;
using BigGhost = l7::elements::ElementGhost;
using SmallGhost = l7::elements::ElementSmallGhost;
using solvers::Cell;
using solvers::TttBoard;
using Math = core::misc::Math;

constexpr int P = Ttt::PLAYER;
constexpr int X = Ttt::CPU;
constexpr int E = Ttt::EMPTY;

// Rows as they are seen, top row first, into the model's [x][y] field.
TttBoard rows(std::array<std::array<int, 3>, 3> r) {
    TttBoard b{};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            b[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = r[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        }
    }
    return b;
}

class DiningRoom : public Level7Fixture {
protected:
    // Centre of tic-tac-toe cell (x, y) and of knight square (x, y), on the canvas.
    static core::misc::Vector2 tttCell(int x, int y) {
        return {static_cast<float>(cx() + TttGame::CELLS_LEFT + TttGame::CELL_WIDTH * x + TttGame::CELL_WIDTH / 2),
                static_cast<float>(TttGame::CELLS_TOP + TttGame::CELL_HEIGHT * y + TttGame::CELL_HEIGHT / 2)};
    }
    static core::misc::Vector2 square(int x, int y) {
        return {static_cast<float>(cx() + HorseGame::SQUARES_LEFT + HorseGame::SQUARE_WIDTH * x +
                                   HorseGame::SQUARE_WIDTH / 2),
                static_cast<float>(HorseGame::SQUARES_TOP + HorseGame::SQUARE_HEIGHT * y + HorseGame::SQUARE_HEIGHT / 2)};
    }
    void tapCell(const core::misc::Vector2& at) { h.tap(at.x, at.y); }
    void closeByTapOutside() {
        h.tap(5.0f, 620.0f);
        h.frames(2);
    }
    Ttt& ttt() { return *level->modelTicTacToe; }
    Horse& horse() { return *level->modelHorse; }
    std::set<Cell> choicesOver(const TttBoard& board, int tosses) {
        std::set<Cell> seen;
        for (int seed = 1; seed <= tosses; ++seed) {
            Math::seed(static_cast<unsigned>(seed));
            ttt().field = board;
            ttt().cpuMove(X);
            int changed = 0;
            for (int x = 0; x < 3; ++x) {
                for (int y = 0; y < 3; ++y) {
                    if (ttt().field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] !=
                        board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
                        seen.emplace(x, y);
                        ++changed;
                    }
                }
            }
            EXPECT_LE(changed, 1);
        }
        return seen;
    }
};

// The computer completes its own line before it blocks the player's, blocks before anything else,
// prefers cells beside the player's symbols to free ones, tosses coins between equals and never
// moves on a full board.
TEST_F(DiningRoom, TheComputerChoosesByItsScoreTable) {
    ASSERT_TRUE(openGraveyard(5580));
    struct Case {
        const char* name;
        TttBoard board;
        std::set<Cell> allowed;
    };
    const std::vector<Case> cases = {
        {"own line first", rows({{{X, X, E}, {P, P, E}, {E, E, P}}}), {{2, 0}}},
        {"block", rows({{{P, E, E}, {P, E, E}, {E, E, X}}}), {{0, 2}}},
        {"beside the centre", rows({{{E, E, E}, {E, P, E}, {E, E, E}}}), {{1, 0}, {0, 1}, {2, 1}, {1, 2}}},
        {"beside a corner", rows({{{P, E, E}, {E, E, E}, {E, E, E}}}), {{1, 0}, {0, 1}}},
        {"an empty board", rows({{{E, E, E}, {E, E, E}, {E, E, E}}}),
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
        {"the one cell left", rows({{{P, X, P}, {P, X, X}, {X, P, E}}}), {{2, 2}}},
        {"a full board", rows({{{P, X, P}, {P, X, X}, {X, P, P}}}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::set<Cell> seen = choicesOver(c.board, 64);
        for (const Cell& s : seen) {
            EXPECT_TRUE(c.allowed.count(s) == 1) << s.first << "," << s.second;
        }
        // Ties are settled by the coin: more than one of several equal cells turns up.
        EXPECT_EQ(seen.size() > 1, c.allowed.size() > 1);
        // The search's own reading of the table agrees.
        const std::vector<Cell> expected = solvers::cpuChoices(c.board);
        EXPECT_EQ(std::set<Cell>(expected.begin(), expected.end()), c.allowed);
    }
}

// Whatever the coin tosses, the player has a forced win from a fresh board.
TEST_F(DiningRoom, TheComputerCanBeBeatenFromAFreshBoard) {
    ASSERT_TRUE(openGraveyard(5580));
    EXPECT_TRUE(solvers::winningMove(TttBoard{}).has_value());
}

// Won by taps through the game: the computer answers 10 frames after each move, the win plays the
// complete sound, the board closes 81 frames after the last move, the key falls on the next level
// frame and the wall no longer opens the game; all of it survives a reload.
TEST_F(DiningRoom, TicTacToeIsWonByTapsAndGivesItsKey) {
    ASSERT_TRUE(openGraveyard(5580));
    Math::seed(11);
    Wall* wall = element<Wall>(Kinds::KIND_TTT);
    ASSERT_NE(wall, nullptr);
    tapAt(*wall, 2, 407);
    h.frames(1);
    auto* board = dynamic_cast<TttGame*>(miniGame());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->helpSettingsId, C::HELP_TIC_TAC_TOE);
    const int completes = plays("snd_complete");
    for (int move = 0; move < 5 && !ttt().gameCompleted; ++move) {
        const auto cell = solvers::winningMove(ttt().field);
        ASSERT_TRUE(cell.has_value());
        const TttBoard before = ttt().field;
        tapCell(tttCell(cell->first, cell->second));
        // A second tap before the answer changes nothing.
        tapCell(tttCell((cell->first + 1) % 3, cell->second));
        int placed = 0;
        for (int x = 0; x < 3; ++x) {
            for (int y = 0; y < 3; ++y) {
                placed += ttt().field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] !=
                                  before[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]
                              ? 1
                              : 0;
            }
        }
        EXPECT_EQ(placed, 1);
        h.frames(TttGame::MOVE_TIME * 2 + 1);
    }
    ASSERT_TRUE(ttt().gameCompleted);
    EXPECT_EQ(slot(C::STATE_TTT_COMPLETED), 1);
    EXPECT_EQ(plays("snd_complete") - completes, 1);
    ASSERT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 120));
    h.frames(1);
    EXPECT_TRUE(wall->isKeySearched());
    // Beside the falling key, on the wall.
    EXPECT_FALSE(tapElement(*wall, 50, 407));
    EXPECT_FALSE(miniGameOpen());
    h.frames(90);
    auto reloaded = rebuilt<Wall>(Kinds::KIND_TTT, 5580);
    EXPECT_TRUE(reloaded->getKey().isActive());
    EXPECT_EQ(reloaded->getKey().getY(), wall->getKey().getY());
    // The key lies on the floor and is taken by a tap.
    tapAt(*wall, wall->getKey().getX(), wall->getKey().getY() - 20);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_TTT));
    EXPECT_EQ(slot(C::STATE_KEY_TTT_TAKEN), 1);
}

// Closed within the 10 frames after the player's last move, the board is judged first when it is
// opened again: a full board that the player has won stays won, the computer does not move.
TEST_F(DiningRoom, AMoveLeftUnjudgedIsJudgedFirstOnReopening) {
    ASSERT_TRUE(openGraveyard(5580));
    ttt().field = rows({{{P, P, E}, {X, X, P}, {P, X, X}}});
    ttt().activePlayer = P;
    level->miniGames->openGame(C::MINI_GAME_TTT);
    h.frames(1);
    tapCell(tttCell(2, 0));
    closeByTapOutside();
    ASSERT_FALSE(miniGameOpen());
    EXPECT_FALSE(ttt().gameCompleted);
    EXPECT_EQ(slot(C::STATE_TTT_CPU_MOVE), 1);
    const int answers = plays("snd_swap_02");
    level->miniGames->openGame(C::MINI_GAME_TTT);
    h.frames(1);
    EXPECT_TRUE(ttt().gameCompleted);
    EXPECT_EQ(ttt().field, rows({{{P, P, P}, {X, X, P}, {P, X, X}}}));
    EXPECT_EQ(plays("snd_swap_02") - answers, 0);
    // The computer never moves on a full board, even asked to.
    ttt().cpuMove(X);
    EXPECT_EQ(ttt().field, rows({{{P, P, P}, {X, X, P}, {P, X, X}}}));

    // An unfinished game left on the computer's turn: it answers as soon as the board opens.
    closeByTapOutside();
    ttt().gameCompleted = false;
    ttt().field = rows({{{P, E, E}, {E, E, E}, {E, E, E}}});
    ttt().activePlayer = X;
    level->miniGames->openGame(C::MINI_GAME_TTT);
    h.frames(1);
    EXPECT_EQ(plays("snd_swap_02") - answers, 1);
    EXPECT_EQ(ttt().activePlayer, P);
}

// A lost game: the computer's line is shown, one of the oops voices plays, and 81 frames later the
// board is clear for the player again; a lost board found in the store is cleared on entry.
TEST_F(DiningRoom, ALostGameIsClearedOnShowAndInTheStore) {
    ASSERT_TRUE(openGraveyard(5580));
    ttt().field = rows({{{X, X, E}, {P, P, E}, {P, E, E}}});
    ttt().activePlayer = X;
    const int oops = plays("snd_oops");
    level->miniGames->openGame(C::MINI_GAME_TTT);
    h.frames(TttGame::MOVE_TIME + 2);
    EXPECT_TRUE(ttt().gameFailed);
    EXPECT_EQ(plays("snd_oops") - oops, 1);
    EXPECT_FLOAT_EQ(ttt().linePosition.angle, 0.0f);
    ASSERT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 120));
    EXPECT_FALSE(ttt().gameFailed);
    EXPECT_EQ(ttt().field, TttBoard{});
    EXPECT_EQ(ttt().activePlayer, P);

    game->setArrState(C::ARR_STATE_TTT, std::make_shared<std::vector<int>>(std::vector<int>{2, 2, 2, 1, 1, 0, 1, 0, 0}));
    Ttt stored(game);
    EXPECT_EQ(stored.field, TttBoard{});
    EXPECT_FALSE(stored.gameFailed);
    EXPECT_FALSE(stored.gameCompleted);
}

// Stored boards are taken only as nine cells of 0-2; anything else is logged and a fresh board is
// stored in its place.
TEST_F(DiningRoom, StoredTicTacToeBoardsAreChecked) {
    ASSERT_TRUE(openGraveyard(5580));
    struct Case {
        std::vector<int> stored;
        bool kept;
    };
    for (const Case& c : {Case{{1, 0, 0, 0, 2, 0, 0, 0, 0}, true}, Case{{1, 2}, false},
                          Case{{1, 0, 0, 0, 2, 0, 0, 0, 0, 0}, false}, Case{{1, 0, 0, 0, 3, 0, 0, 0, 0}, false},
                          Case{{1, 0, 0, 0, -1, 0, 0, 0, 0}, false}}) {
        SCOPED_TRACE(::testing::PrintToString(c.stored));
        game->setArrState(C::ARR_STATE_TTT, std::make_shared<std::vector<int>>(c.stored));
        LogCapture log;
        Ttt model(game);
        EXPECT_EQ(log.count("Tic-tac-toe"), c.kept ? 0 : 1);
        EXPECT_EQ(model.field[0][0], c.kept ? P : E);
        EXPECT_EQ(model.field[1][1], c.kept ? X : E);
        if (!c.kept) {
            EXPECT_EQ(*game->getArrState(C::ARR_STATE_TTT), std::vector<int>(9, 0));
        }
    }
}

// The knight's legal squares from the corner, a cleared square visited again, and a hop
// interrupted by the next one, which leaves the square passed over with its pawn.
TEST_F(DiningRoom, TheKnightMovesByKnightsMovesOnly) {
    ASSERT_TRUE(openGraveyard(5173));
    std::set<Cell> legal;
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            horse().horsePosition = {0, 0};
            if (horse().playerMove(x, y)) {
                legal.emplace(x, y);
            }
        }
    }
    EXPECT_EQ(legal, (std::set<Cell>{{2, 1}, {1, 2}}));
    EXPECT_FALSE(horse().playerMove(-2, 1));
    horse().horsePosition = {0, 0};

    level->miniGames->openGame(C::MINI_GAME_HORSE);
    h.frames(1);
    auto* board = dynamic_cast<HorseGame*>(miniGame());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->helpSettingsId, C::HELP_HORSE);
    // An illegal square: nothing.
    const int hops = plays("snd_swap_01");
    tapCell(square(1, 1));
    EXPECT_EQ(plays("snd_swap_01") - hops, 0);
    tapCell(square(2, 1));
    h.frames(HorseGame::MOVE_TIME);
    EXPECT_EQ(horse().cell(2, 1), 0);
    // Back to the cleared corner: legal, and nothing new is cleared.
    tapCell(square(0, 0));
    h.frames(HorseGame::MOVE_TIME);
    EXPECT_EQ(horse().horsePosition.x, 0);
    EXPECT_EQ(horse().horsePosition.y, 0);
    // Interrupted: (1, 2) is passed over and keeps its pawn; (3, 1) is reached.
    tapCell(square(1, 2));
    h.frames(3);
    tapCell(square(3, 1));
    h.frames(HorseGame::MOVE_TIME);
    EXPECT_EQ(horse().cell(1, 2), 1);
    EXPECT_EQ(horse().cell(3, 1), 0);
    EXPECT_EQ(board->getMoveTime(), 0);
    EXPECT_NEAR(board->getHorsePosition().x, 3.0f * HorseGame::SQUARE_WIDTH, 0.01f);
}

// Left in the middle of a hop, the knight stands on its target on re-entry and that square is clear.
TEST_F(DiningRoom, AHopLeftHalfWayEndsOnItsSquareOnReentry) {
    ASSERT_TRUE(openGraveyard(5173));
    level->miniGames->openGame(C::MINI_GAME_HORSE);
    h.frames(1);
    tapCell(square(1, 2));
    EXPECT_EQ(horse().cell(1, 2), 1);
    Horse reentered(game);
    EXPECT_EQ(reentered.horsePosition.x, 1);
    EXPECT_EQ(reentered.horsePosition.y, 2);
    EXPECT_EQ(reentered.cell(1, 2), 0);
    EXPECT_FALSE(reentered.gameCompleted);
}

// Played through to the end by taps: the solving hop stores the solved flag, the board closes 51
// frames after it, the knight key falls on the next level frame and the box only hops afterwards.
TEST_F(DiningRoom, TheKnightPuzzleIsSolvedByTapsAndGivesItsKey) {
    ASSERT_TRUE(openGraveyard(5173));
    Table* table = element<Table>(Kinds::KIND_TABLE);
    ASSERT_NE(table, nullptr);
    tapAt(*table, -61, 522);
    h.frames(1);
    ASSERT_NE(dynamic_cast<HorseGame*>(miniGame()), nullptr);
    const std::vector<Cell> tour = solvers::knightTour(horse().field, {horse().horsePosition.x, horse().horsePosition.y});
    ASSERT_EQ(tour.size(), 16u);
    const int completes = plays("snd_complete");
    for (const Cell& c : tour) {
        EXPECT_EQ(slot(C::STATE_HORSE_COMPLETED), 0);
        tapCell(square(c.first, c.second));
        h.frames(HorseGame::MOVE_TIME);
    }
    EXPECT_TRUE(horse().gameCompleted);
    EXPECT_EQ(slot(C::STATE_HORSE_COMPLETED), 1);
    EXPECT_EQ(plays("snd_complete") - completes, 1);
    EXPECT_EQ(*game->getArrState(C::ARR_STATE_HORSE), std::vector<int>(16, 0));
    EXPECT_FALSE(table->isKeyHorseSearched());
    ASSERT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 60));
    h.frames(1);
    EXPECT_TRUE(table->isKeyHorseSearched());
    EXPECT_TRUE(table->getHorseKey().isActive());
    // Solved, the box only hops its lid.
    EXPECT_TRUE(tapElement(*table, -61, 522));
    h.frames(1);
    EXPECT_FALSE(miniGameOpen());
    EXPECT_TRUE(table->getLid().isJumping());
    h.frames(90);
    auto reloaded = rebuilt<Table>(Kinds::KIND_TABLE, 5173);
    EXPECT_TRUE(reloaded->isKeyHorseSearched());
    EXPECT_TRUE(reloaded->getHorseKey().isActive());
    tapAt(*table, table->getHorseKey().getX(), table->getHorseKey().getY() - 20);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_HORSE));
    EXPECT_EQ(slot(C::STATE_KEY_HORSE_TAKEN), 1);
}

// Stored knight boards and squares are taken only when both fit; either broken starts afresh.
TEST_F(DiningRoom, StoredKnightBoardsAreChecked) {
    ASSERT_TRUE(openGraveyard(5173));
    std::vector<int> board(16, 1);
    board[5] = 0;
    struct Case {
        const char* name;
        std::vector<int> board;
        std::vector<int> position;
        bool kept;
    };
    std::vector<int> twos = board;
    twos[3] = 2;
    for (const Case& c : {Case{"good", board, {1, 1}, true}, Case{"short board", {1, 1, 1}, {1, 1}, false},
                          Case{"long board", std::vector<int>(17, 1), {1, 1}, false},
                          Case{"value 2", twos, {1, 1}, false}, Case{"knight off the board", board, {4, 0}, false},
                          Case{"knight at -1", board, {-1, 2}, false}, Case{"one coordinate", board, {1}, false}}) {
        SCOPED_TRACE(c.name);
        game->setArrState(C::ARR_STATE_HORSE, std::make_shared<std::vector<int>>(c.board));
        game->setArrState(C::ARR_STATE_HORSE_POSITION, std::make_shared<std::vector<int>>(c.position));
        LogCapture log;
        Horse model(game);
        EXPECT_EQ(log.count("Knight puzzle"), c.kept ? 0 : 1);
        EXPECT_EQ(model.horsePosition.x, c.kept ? 1 : 0);
        EXPECT_EQ(model.horsePosition.y, c.kept ? 1 : 0);
        EXPECT_EQ(model.cell(0, 0), c.kept ? 1 : 0);
        EXPECT_FALSE(model.gameCompleted);
    }
}

// The table's taps, the first that applies deciding.
TEST_F(DiningRoom, TheTableAnswersTapsByWhatIsSelected) {
    ASSERT_TRUE(openGraveyard(5173));
    struct Case {
        const char* name;
        core::misc::Vector2 at;
        int item;
        bool taken;
        bool chickenJumps;
        bool itemKept;
        bool opensPuzzle;
    };
    const core::misc::Vector2 chicken = {-4, 312};
    const core::misc::Vector2 box = {-61, 522};
    for (const Case& c : {Case{"chicken, nothing", chicken, -1, true, true, true, false},
                          Case{"chicken, the apple", chicken, C::INVENTORY_APPLE, true, true, true, false},
                          Case{"chicken, a key", chicken, C::INVENTORY_KEY_TTT, true, true, true, false},
                          Case{"box, unsolved", box, -1, true, false, true, true},
                          Case{"nowhere", {200, 100}, -1, false, false, true, false}}) {
        SCOPED_TRACE(c.name);
        auto t = rebuilt<Table>(Kinds::KIND_TABLE, 5173);
        select(c.item);
        EXPECT_EQ(tapElement(*t, static_cast<int>(c.at.x), static_cast<int>(c.at.y)), c.taken);
        EXPECT_EQ(t->getChicken().isJumping(), c.chickenJumps);
        if (c.item >= 0) {
            EXPECT_EQ(game->inventory->isInventoryItemExist(c.item), c.itemKept);
            game->inventory->removeItem(c.item);
        }
        h.frames(1);
        EXPECT_EQ(dynamic_cast<HorseGame*>(miniGame()) != nullptr, c.opensPuzzle);
        if (miniGameOpen()) {
            closeByTapOutside();
        }
    }
    // The apple is taken once; its circle is dead afterwards.
    auto t = rebuilt<Table>(Kinds::KIND_TABLE, 5173);
    select(-1);
    EXPECT_TRUE(tapElement(*t, 60, 506));
    EXPECT_TRUE(t->isAppleTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_APPLE));
    EXPECT_EQ(slot(C::STATE_APPLE_TAKEN), 1);
    EXPECT_FALSE(tapElement(*t, 60, 506));
}

// Four ghosts hover round the chicken; the fifth starts the 80-frame meal, the chicken key falls on
// its 55th frame onto the table and is taken first where it lies over the chicken; a reload shows
// the bones and the key.
TEST_F(DiningRoom, FiveGhostsEatTheChickenDownToItsKey) {
    ASSERT_TRUE(openGraveyard(5173));
    Table* table = element<Table>(Kinds::KIND_TABLE);
    ASSERT_NE(table, nullptr);
    for (int ghost : {3, 0, 4, 1}) {
        select(C::INVENTORY_GHOST_1 + ghost);
        tapAt(*table, -4, 312);
        EXPECT_TRUE(table->isGhostPlaced(ghost));
        EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_GHOST_1 + ghost));
        EXPECT_EQ(slot(C::STATE_GHOST_1_PLACED + ghost), 1);
    }
    h.frames(30);
    EXPECT_EQ(table->getEatingTime(), 0);
    EXPECT_FALSE(table->isKeyChickenSearched());
    select(C::INVENTORY_GHOST_3);
    EXPECT_TRUE(tapElement(*table, -4, 312));
    EXPECT_EQ(table->getEatingTime(), Table::MEAL_TIME);
    h.frames(54);
    EXPECT_FALSE(table->isKeyChickenSearched());
    const int drops = plays("snd_key_drop_down");
    h.frames(1);
    EXPECT_TRUE(table->isKeyChickenSearched());
    EXPECT_EQ(plays("snd_key_drop_down") - drops, 1);
    h.frames(Table::MEAL_TIME);
    EXPECT_EQ(table->getEatingTime(), 0);
    // Back where they hover.
    for (int g = 0; g < Table::GHOSTS_COUNT; ++g) {
        EXPECT_NEAR(table->getGhost(g).x, Table::GHOST_POSITIONS[static_cast<std::size_t>(g)].x, 30.0f);
    }
    auto reloaded = rebuilt<Table>(Kinds::KIND_TABLE, 5173);
    EXPECT_TRUE(reloaded->isKeyChickenSearched());
    EXPECT_TRUE(reloaded->getChickenKey().isActive());
    EXPECT_EQ(reloaded->getEatingTime(), 0);
    // The key lies on the table, over the chicken's circle: the key is taken, the chicken stays.
    const auto& key = table->getChickenKey();
    const int px = std::clamp(-4, key.getX() - 29, key.getX() + 29);
    const int py = std::clamp(312, key.getY() - 59, key.getY() - 1);
    ASSERT_LT(std::hypot(static_cast<float>(px + 4), static_cast<float>(py - 312)), 59.0f);
    select(-1);
    EXPECT_TRUE(tapElement(*table, px, py));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_CHICKEN));
    EXPECT_FALSE(table->getChicken().isJumping());
}

// The chandelier gives its candle; the lantern uses only the candle, then lets its two ghosts out,
// each caught once; both refuse every tap during the 30 frames after a push.
TEST_F(DiningRoom, TheCandleLightsTheLanternAndFreesItsGhosts) {
    ASSERT_TRUE(openGraveyard(4740));
    Chandelier* chandelier = element<Chandelier>(Kinds::KIND_CHANDELER);
    ASSERT_NE(chandelier, nullptr);
    select(-1);
    EXPECT_TRUE(tapElement(*chandelier, 2, 166));
    EXPECT_FALSE(tapElement(*chandelier, 56, 154)) << "the candle while it swings";
    h.frames(29);
    EXPECT_FALSE(tapElement(*chandelier, 56, 154));
    h.frames(1);
    EXPECT_TRUE(tapElement(*chandelier, 56, 154));
    EXPECT_TRUE(chandelier->isCandleTaken());
    EXPECT_EQ(slot(C::STATE_CANDLE_TAKEN), 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_CANDLE));
    // The candle is gone: its place only swings the chandelier now.
    h.frames(31);
    EXPECT_TRUE(tapElement(*chandelier, 56, 154));
    EXPECT_TRUE(chandelier->getSwing().isPushed());

    ASSERT_TRUE(openGraveyard(2360));
    Entrance* entrance = element<Entrance>(Kinds::KIND_HOUSE_START);
    ASSERT_NE(entrance, nullptr);
    // Another item only swings it.
    select(C::INVENTORY_KEY_TTT);
    EXPECT_TRUE(tapElement(*entrance, -39, 244));
    EXPECT_FALSE(entrance->isCandlePlaced());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_TTT));
    select(C::INVENTORY_CANDLE);
    EXPECT_FALSE(tapElement(*entrance, -39, 244)) << "the lantern while it swings";
    h.frames(30);
    EXPECT_TRUE(tapElement(*entrance, -39, 244));
    EXPECT_TRUE(entrance->isCandlePlaced());
    EXPECT_EQ(slot(C::STATE_CANDLE_PLACED), 1);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_CANDLE));
    h.frames(30);
    EXPECT_EQ(entrance->getGhostsTime(), 0);
    EXPECT_NEAR(entrance->getGhost(0).x, -60.0f, 1.5f);
    EXPECT_NEAR(entrance->getGhost(1).x, 60.0f, 1.5f);
    // Each ghost where it is drawn now, caught once.
    for (int g = 0; g < Entrance::GHOSTS_COUNT; ++g) {
        SCOPED_TRACE(g);
        h.frames(1);
        const core::misc::Vector2 at =
            entrance->getPosition(g == 0 ? "HIT_GHOST_1" : "HIT_GHOST_2");
        EXPECT_TRUE(entrance->hitTest(game->getDrawX(static_cast<int>(at.x)), static_cast<int>(at.y)));
        EXPECT_TRUE(entrance->isTaken(g));
        EXPECT_EQ(slot(g == 0 ? C::STATE_GHOST_4_TAKEN : C::STATE_GHOST_5_TAKEN), 1);
        EXPECT_TRUE(game->inventory->isInventoryItemExist(g == 0 ? C::INVENTORY_GHOST_4 : C::INVENTORY_GHOST_5));
    }
    // A reload shows the ghosts out already, with no second flight.
    game->setState(C::STATE_GHOST_5_TAKEN, 0);
    auto reloaded = rebuilt<Entrance>(Kinds::KIND_HOUSE_START, 2360);
    EXPECT_FLOAT_EQ(reloaded->getGhost(0).x, -60.0f);
    EXPECT_FLOAT_EQ(reloaded->getGhost(1).x, 60.0f);
    for (int i = 0; i < 40; ++i) {
        reloaded->update();
    }
    EXPECT_FLOAT_EQ(reloaded->getGhost(1).x, 60.0f);
    EXPECT_EQ(reloaded->getGhostsTime(), 0);
}

// The three small ghosts are caught once each, in any order; the big ghost opens its mouth for 15
// frames, a second tap starting them again, and keeps the taps on it.
TEST_F(DiningRoom, SmallGhostsAreCaughtOnceAndTheBigOneOpensItsMouth) {
    struct Place {
        int kind;
        int x;
    };
    for (const Place& p : {Place{Kinds::KIND_SMALL_GHOST_3, 6560}, Place{Kinds::KIND_SMALL_GHOST_1, 2850},
                           Place{Kinds::KIND_SMALL_GHOST_2, 4520}}) {
        const int id = p.kind - Kinds::KIND_SMALL_GHOST_1;
        SCOPED_TRACE(id);
        ASSERT_TRUE(openGraveyard(p.x));
        SmallGhost* ghost = element<SmallGhost>(p.kind);
        ASSERT_NE(ghost, nullptr);
        EXPECT_EQ(ghost->getGhostId(), id);
        const core::misc::Vector2 at = ghost->getPosition("HIT_GHOST");
        tapAt(*ghost, static_cast<int>(at.x) - p.x, static_cast<int>(at.y));
        EXPECT_TRUE(ghost->isTaken());
        EXPECT_EQ(slot(C::STATE_GHOST_1_TAKEN + id), 1);
        EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_GHOST_1 + id));
        game->inventory->removeItem(C::INVENTORY_GHOST_1 + id);
        EXPECT_FALSE(tapElement(*ghost, static_cast<int>(at.x) - p.x, static_cast<int>(at.y)));
        EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_GHOST_1 + id));
    }

    ASSERT_TRUE(openGraveyard(828));
    BigGhost* big = element<BigGhost>(Kinds::KIND_GHOST);
    ASSERT_NE(big, nullptr);
    const core::misc::Vector2 drift = big->getGhostPosition();
    EXPECT_TRUE(tapElement(*big, static_cast<int>(-11 + drift.x), static_cast<int>(180 + drift.y)));
    EXPECT_EQ(big->getAnimation().mouthTime, BigGhost::MOUTH_TIME);
    h.frames(10);
    EXPECT_GT(big->getAnimation().mouthTime, 0);
    const core::misc::Vector2 later = big->getGhostPosition();
    EXPECT_TRUE(tapElement(*big, static_cast<int>(97 + later.x), static_cast<int>(191 + later.y)));
    EXPECT_EQ(big->getAnimation().mouthTime, BigGhost::MOUTH_TIME);
    h.frames(BigGhost::MOUTH_TIME);
    EXPECT_EQ(big->getAnimation().mouthTime, 0);
    EXPECT_FALSE(tapElement(*big, 300, 50));
}

} // namespace
} // namespace com::velk::testing::level7
