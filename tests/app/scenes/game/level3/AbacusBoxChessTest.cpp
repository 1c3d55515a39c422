#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "Level3Fixture.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level3/Level3MiniGames.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/elements/ElementAbacus.h"
#include "app/scenes/game/level3/elements/ElementBox1.h"
#include "app/scenes/game/level3/elements/ElementChess.h"
#include "app/scenes/game/level3/minigames/MiniGameAbacus.h"
#include "app/scenes/game/level3/minigames/MiniGameBox1.h"
#include "app/scenes/game/level3/minigames/MiniGameChess.h"
#include "app/scenes/game/level3/minigames/ModelAbacus.h"
#include "app/scenes/game/level3/minigames/ModelBox1.h"
#include "app/scenes/game/level3/minigames/ModelChess.h"
#include "platform/RenderDevice.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level3 {
namespace {

namespace e = l3::elements;
namespace mg = l3::minigames;

class Level3Boards : public Level3Fixture {
protected:
    template <typename T>
    T* openMiniGame(int id) {
        level->miniGames->openGame(id);
        return dynamic_cast<T*>(miniGame());
    }
    // A tap inside the mini-game at a canvas point.
    static bool tap(quillmoor::scenes::game::common::SMiniGame& m, float x, float y) {
        return m.hitTest(static_cast<int>(x), static_cast<int>(y), true, true);
    }
    std::vector<int> stored(int arr) const {
        auto a = game->getArrState(arr);
        return a ? *a : std::vector<int>{};
    }
};

// ---- Abacus ----

// From zero: the rightmost bead pushes one, bead 5 pushes five; from five, a pushed bead (7) brings back
// those left of it. A tap 20 or more from every bead changes nothing and keeps the abacus open.
TEST_F(Level3Boards, AbacusBeadsPushAndReturn) {
    ASSERT_TRUE(open({{C::STATE_ABACUS_COMPLETED, 0}}, 3370, {{C::ARR_STATE_ABACUS, {0, 0, 0, 0}}}));
    auto* abacus = openMiniGame<mg::MiniGameAbacus>(C::MINI_GAME_ABACUS);
    ASSERT_NE(abacus, nullptr);
    EXPECT_EQ(abacus->helpSettingsId, C::HELP_ABACUS);
    auto& model = *level->modelAbacus;
    struct Case {
        int row, bead;
        int state;
    };
    for (const Case& c : std::vector<Case>{{0, 9, 2}, {1, 5, 6}, {1, 7, 3}}) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " bead " + std::to_string(c.bead));
        const auto at = abacus->beadAt(c.row, c.bead);
        EXPECT_TRUE(tap(*abacus, at.x, at.y));
        EXPECT_EQ(model.state[static_cast<std::size_t>(c.row)], c.state);
        h.frames(12);
    }
    EXPECT_EQ(stored(C::ARR_STATE_ABACUS), (std::vector<int>{2, 3, 0, 0}));
    const std::vector<int> before = stored(C::ARR_STATE_ABACUS);
    // Between the second and third rods, inside the board.
    EXPECT_TRUE(tap(*abacus, static_cast<float>(cx() - 113 + 8), 255.0f));
    EXPECT_EQ(stored(C::ARR_STATE_ABACUS), before);
    EXPECT_TRUE(miniGameOpen());
}

// The rows at 5, 1, 4, 7: the lights blink, complete plays 10 frames after the move, the abacus closes
// on frame 51 and the key drops in the scene after it has closed. Stored rows outside 0..11 or a short
// array start over.
TEST_F(Level3Boards, AbacusAtTheCodeClosesAndDropsItsKey) {
    ASSERT_TRUE(open({{C::STATE_ABACUS_COMPLETED, 0}, {C::STATE_ABACUS_KEY_TAKEN, 0}}, 3370,
                     {{C::ARR_STATE_ABACUS, {6, 2, 5, 1}}}));
    auto* element = this->element<e::ElementAbacus>(K::KIND_ABACUS);
    ASSERT_NE(element, nullptr);
    auto* abacus = openMiniGame<mg::MiniGameAbacus>(C::MINI_GAME_ABACUS);
    ASSERT_NE(abacus, nullptr);
    // Row 3 from count 0 to 7: its bead m = 3.
    const auto at = abacus->beadAt(3, 3);
    ASSERT_TRUE(tap(*abacus, at.x, at.y));
    EXPECT_TRUE(level->modelAbacus->gameCompleted);
    EXPECT_EQ(slot(C::STATE_ABACUS_COMPLETED), 1);
    h.frames(9);
    EXPECT_EQ(plays("snd_complete"), 0);
    h.frames(1);
    EXPECT_EQ(plays("snd_complete"), 1);
    h.frames(40);
    ASSERT_TRUE(miniGameOpen());
    EXPECT_EQ(abacus->getGameFinishTime(), 50);
    EXPECT_FALSE(element->isKeySearched()) << "the scene waits under the mini-game";
    h.frames(1);
    EXPECT_FALSE(miniGameOpen()) << "closed on the 51st frame";
    h.frames(1);
    EXPECT_TRUE(element->isKeySearched());

    LogCapture log;
    for (const std::vector<int>& broken : {std::vector<int>{1, 2, 12, 0}, std::vector<int>{1, -1, 0, 0},
                                           std::vector<int>{3, 3}}) {
        game->setArrState(C::ARR_STATE_ABACUS, std::make_shared<std::vector<int>>(broken));
        mg::ModelAbacus model(game);
        EXPECT_EQ(model.state, (std::array<int, 4>{0, 0, 0, 0}));
    }
    EXPECT_EQ(log.count("stored abacus"), 3);
}

// ---- Box 1 ----

// All 720 orders of the six pushers: exactly three empty the box; every other one fails.
TEST_F(Level3Boards, ExactlyThreePusherOrdersEmptyTheBox) {
    ASSERT_TRUE(open({}, 2060));
    std::array<int, 6> order{0, 1, 2, 3, 4, 5};
    std::vector<std::array<int, 6>> winners;
    int orders = 0;
    do {
        ++orders;
        game->setState(C::STATE_BOX1_COMPLETED, 0);
        game->setArrState(C::ARR_STATE_BOX1, std::make_shared<std::vector<int>>());
        mg::ModelBox1 model(game);
        for (int b : order) {
            model.processButton(b);
        }
        EXPECT_NE(model.gameCompleted, model.justFail);
        if (model.gameCompleted) {
            winners.push_back(order);
        }
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 720);
    EXPECT_EQ(winners, (std::vector<std::array<int, 6>>{{2, 4, 1, 5, 0, 3}, {4, 1, 2, 5, 0, 3}, {4, 2, 1, 5, 0, 3}}));
}

// A failed box calls for the error voice and resets 30 frames later; the knob resets at any time. A box
// stored as failed (closed during the wait) reopens without pushers until the knob is used, but a
// reloaded level starts it afresh. A skip during the wait keeps it solved.
TEST_F(Level3Boards, FailedBoxesResetAndASkipDuringTheWaitStaysSolved) {
    ASSERT_TRUE(open({{C::STATE_BOX1_COMPLETED, 0}}, 2060, {{C::ARR_STATE_BOX1, {}}}));
    auto& model = *level->modelBox1;
    auto* box = openMiniGame<mg::MiniGameBox1>(C::MINI_GAME_BOX1);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->helpSettingsId, C::HELP_BOX1);
    // The knob before any push: the box as it was.
    EXPECT_TRUE(tap(*box, static_cast<float>(cx() + 60), 120.0f));
    h.frames(6);
    EXPECT_EQ(stored(C::ARR_STATE_BOX1).size(), 22u);
    EXPECT_TRUE(std::all_of(model.buttons.begin(), model.buttons.end(), [](bool b) { return b; }));

    // A losing order, pushed by taps on the pushers.
    for (int b : {0, 1, 2, 3, 4, 5}) {
        const auto at = box->buttonAt(b);
        ASSERT_TRUE(tap(*box, static_cast<float>(cx()) + at.x, at.y)) << "pusher " << b;
        EXPECT_EQ(box->getSelectedButton(), b);
        h.frames(10);
        h.frames(1);
    }
    EXPECT_TRUE(model.justFail);
    EXPECT_EQ(box->getFailTime(), 29);
    const int oops = plays("snd_oops");
    EXPECT_GE(oops, 1);

    // Closed during the wait: the failed box is kept; reopened, there are no pushers until the knob.
    game->closeMiniGame();
    h.frames(2);
    box = openMiniGame<mg::MiniGameBox1>(C::MINI_GAME_BOX1);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(std::none_of(model.buttons.begin(), model.buttons.end(), [](bool b) { return b; }));
    // Reloaded, the level gives a fresh box.
    {
        mg::ModelBox1 reloaded(game);
        EXPECT_TRUE(std::all_of(reloaded.buttons.begin(), reloaded.buttons.end(), [](bool b) { return b; }));
    }
    EXPECT_TRUE(tap(*box, static_cast<float>(cx() + 60), 120.0f));
    h.frames(6);
    EXPECT_TRUE(std::all_of(model.buttons.begin(), model.buttons.end(), [](bool b) { return b; }));

    // Fail again, and let the help's skip land during the 30-frame wait.
    for (int b : {0, 1, 2, 3, 4, 5}) {
        const auto at = box->buttonAt(b);
        ASSERT_TRUE(tap(*box, static_cast<float>(cx()) + at.x, at.y));
        h.frames(11);
    }
    ASSERT_GT(box->getFailTime(), 0);
    model.setGameComplete();
    h.frames(40);
    EXPECT_TRUE(model.gameCompleted);
    EXPECT_FALSE(model.hasBalls());
    EXPECT_EQ(stored(C::ARR_STATE_BOX1), std::vector<int>(22, 0)) << "empty and every pusher used";
    EXPECT_EQ(slot(C::STATE_BOX1_COMPLETED), 1);
}

// Stored boxes that break the rules are not played.
TEST_F(Level3Boards, StoredBoxesAreChecked) {
    ASSERT_TRUE(open({}, 2060));
    LogCapture log;
    for (const std::vector<int>& broken : {std::vector<int>(21, 0), std::vector<int>(22, 2)}) {
        game->setState(C::STATE_BOX1_COMPLETED, 0);
        game->setArrState(C::ARR_STATE_BOX1, std::make_shared<std::vector<int>>(broken));
        mg::ModelBox1 model(game);
        EXPECT_EQ(model.cell(0, 0), 1);
        EXPECT_EQ(model.cell(3, 3), 1);
        EXPECT_TRUE(std::all_of(model.buttons.begin(), model.buttons.end(), [](bool b) { return b; }));
    }
    EXPECT_EQ(log.count("push-out box"), 2);
}

// ---- Chess ----

// Select, a non-diagonal target (error voice, selection kept), a three-cell diagonal jump over pieces
// (allowed, the piece stays selected), reselect and toggle, and touches just off the board.
TEST_F(Level3Boards, ChessMovesDiagonallyOverPieces) {
    ASSERT_TRUE(open({{C::STATE_CHESS_COMPLETED, 0}}, 3770, {{C::ARR_STATE_CHESS, {}}}));
    auto* chess = openMiniGame<mg::MiniGameChess>(C::MINI_GAME_CHESS);
    ASSERT_NE(chess, nullptr);
    EXPECT_EQ(chess->helpSettingsId, C::HELP_CHESS);
    auto cellTap = [&](int x, int y) {
        const auto at = mg::MiniGameChess::getCellPosition(x, y);
        return tap(*chess, static_cast<float>(cx()) + at.x + 36.0f, at.y + 35.0f);
    };
    auto selected = [&] { return chess->getSelectedPawn(); };
    ASSERT_TRUE(cellTap(0, 0));
    EXPECT_FLOAT_EQ(selected().x, 0.0f);
    ASSERT_TRUE(cellTap(2, 1));
    EXPECT_EQ(plays("snd_oops"), 1);
    EXPECT_FLOAT_EQ(selected().x, 0.0f) << "kept";
    // A piece to jump over on (1, 2), moved there from (0, 1).
    ASSERT_TRUE(cellTap(0, 1));
    ASSERT_TRUE(cellTap(1, 2));
    h.frames(8);
    EXPECT_EQ(level->modelChess->cell(1, 2), 1);
    EXPECT_FLOAT_EQ(selected().x, 1.0f) << "the moved piece stays selected";
    ASSERT_TRUE(cellTap(0, 3));
    ASSERT_TRUE(cellTap(3, 0)) << "three cells up the diagonal, over the piece on (1, 2)";
    h.frames(20);
    EXPECT_EQ(level->modelChess->cell(3, 0), 1);
    EXPECT_EQ(level->modelChess->cell(0, 3), 0);
    EXPECT_FLOAT_EQ(selected().x, 3.0f);
    ASSERT_TRUE(cellTap(3, 0));
    EXPECT_FLOAT_EQ(selected().x, -1.0f) << "tapped again: no selection";
    ASSERT_TRUE(cellTap(4, 4));
    ASSERT_TRUE(cellTap(0, 4));
    EXPECT_FLOAT_EQ(selected().x, 0.0f) << "another piece takes the selection";

    const auto before = stored(C::ARR_STATE_CHESS);
    const auto corner = mg::MiniGameChess::getCellPosition(0, 0);
    EXPECT_TRUE(tap(*chess, static_cast<float>(cx()) + corner.x - 1.0f, corner.y + 30.0f));
    EXPECT_TRUE(tap(*chess, static_cast<float>(cx()) + corner.x + 30.0f, corner.y - 1.0f));
    EXPECT_FLOAT_EQ(selected().x, 0.0f) << "just off the board: nothing";
    EXPECT_EQ(stored(C::ARR_STATE_CHESS), before);
}

// The board's picture shows the model's 5 x 5 cells in alternating shades exactly where the board takes
// its taps, set apart from the board around them, and every piece is drawn in the middle of its cell.
TEST_F(Level3Boards, ChessBoardShowsItsCellsWhereThePiecesStand) {
    ASSERT_TRUE(open({{C::STATE_CHESS_COMPLETED, 0}}, 3770, {{C::ARR_STATE_CHESS, {}}}));
    auto* chess = openMiniGame<mg::MiniGameChess>(C::MINI_GAME_CHESS);
    ASSERT_NE(chess, nullptr);
    const std::vector<Drawn> quads = drawn([&](core::graphics::GameCanvas& canvas) { chess->redraw(canvas); });
    ASSERT_FALSE(quads.empty());
    const Drawn& board = quads.front();
    const auto& atlas = level->levelResources->miniGamesAtlas;
    const auto* region = atlas->getTextureSettings("big_chess_bg");
    ASSERT_NE(region, nullptr);
    ASSERT_NE(atlas->getTexture(), nullptr);
    ASSERT_NEAR(board.width, static_cast<float>(region->width), 0.01f);
    ASSERT_NEAR(board.height, static_cast<float>(region->height), 0.01f);
    const std::vector<std::uint8_t> rgba = atlas->getTexture()->readPixels(region->x, region->y, region->width,
                                                                            region->height);
    // The board picture's colour under a canvas point.
    auto pixel = [&](float canvasX, float canvasY) {
        const auto px = static_cast<std::size_t>(std::lround(canvasX - board.left));
        const auto py = static_cast<std::size_t>(std::lround(canvasY - board.top));
        const std::size_t i = (py * static_cast<std::size_t>(region->width) + px) * 4;
        return static_cast<std::uint32_t>(rgba[i]) << 24 | static_cast<std::uint32_t>(rgba[i + 1]) << 16 |
               static_cast<std::uint32_t>(rgba[i + 2]) << 8 | rgba[i + 3];
    };
    constexpr float W = mg::MiniGameChess::CELL_WIDTH;
    constexpr float H = mg::MiniGameChess::CELL_HEIGHT;
    auto cellLeft = [&](int x, int y) { return static_cast<float>(cx()) + mg::MiniGameChess::getCellPosition(x, y).x; };
    auto cellTop = [&](int x, int y) { return mg::MiniGameChess::getCellPosition(x, y).y; };
    const std::array<std::uint32_t, 2> shade{pixel(cellLeft(0, 0) + W / 2, cellTop(0, 0) + H / 2),
                                             pixel(cellLeft(1, 0) + W / 2, cellTop(1, 0) + H / 2)};
    ASSERT_NE(shade[0], shade[1]) << "neighbouring cells in two shades";
    const auto& model = *level->modelChess;
    int pieces = 0;
    for (int y = 0; y < mg::ModelChess::FIELD_HEIGHT; ++y) {
        for (int x = 0; x < mg::ModelChess::FIELD_WIDTH; ++x) {
            SCOPED_TRACE("cell " + std::to_string(x) + ", " + std::to_string(y));
            const float l = cellLeft(x, y), t = cellTop(x, y);
            // The whole cell in its shade, from corner to corner.
            for (auto [px, py] : {std::pair{l + W / 2, t + H / 2}, std::pair{l + 1, t + 1}, std::pair{l + W - 1, t + 1},
                                  std::pair{l + 1, t + H - 1}, std::pair{l + W - 1, t + H - 1}}) {
                EXPECT_EQ(pixel(px, py), shade[static_cast<std::size_t>((x + y) % 2)]) << px - l << ", " << py - t;
            }
            if (model.cell(x, y) < 1) {
                continue;
            }
            ++pieces;
            const auto in = std::count_if(quads.begin() + 1, quads.end(), [&](const Drawn& d) {
                return std::fabs(d.left + d.width / 2 - (l + W / 2)) < 1.0f &&
                       std::fabs(d.top + d.height / 2 - (t + H / 2)) < 1.0f;
            });
            EXPECT_EQ(in, 1) << "one piece drawn in the middle of the cell";
        }
    }
    EXPECT_EQ(pieces, 10);
    EXPECT_EQ(quads.size(), 1u + static_cast<std::size_t>(pieces)) << "the board and its pieces";
    // Just beyond the outer cells the board shows neither shade, so the grid's edge reads.
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        for (auto [px, py] : {std::pair{cellLeft(0, k) - 2, cellTop(0, k) + H / 2},
                              std::pair{cellLeft(4, k) + W + 1, cellTop(4, k) + H / 2},
                              std::pair{cellLeft(k, 0) + W / 2, cellTop(k, 0) - 2},
                              std::pair{cellLeft(k, 4) + W / 2, cellTop(k, 4) + H + 1}}) {
            EXPECT_NE(pixel(px, py), shade[0]);
            EXPECT_NE(pixel(px, py), shade[1]);
        }
    }
}

// Stored boards that could never be solved are not played: wrong counts, a kind on the wrong square
// colour, a short array.
TEST_F(Level3Boards, StoredChessBoardsAreChecked) {
    ASSERT_TRUE(open({}, 3770));
    std::vector<int> wrongColour(mg::ModelChess::INITIAL_STATE.begin(), mg::ModelChess::INITIAL_STATE.end());
    // The piece on (0, 0), an even square, moved to (1, 0), an odd one.
    std::swap(wrongColour[0], wrongColour[1]);
    std::vector<int> wrongCount = wrongColour;
    wrongCount[1] = 2;
    std::vector<int> playable(mg::ModelChess::INITIAL_STATE.begin(), mg::ModelChess::INITIAL_STATE.end());
    std::swap(playable[0], playable[6]);
    LogCapture log;
    for (const auto& [board, ok] : std::vector<std::pair<std::vector<int>, bool>>{
             {wrongColour, false}, {wrongCount, false}, {std::vector<int>(24, 0), false}, {playable, true}}) {
        game->setArrState(C::ARR_STATE_CHESS, std::make_shared<std::vector<int>>(board));
        mg::ModelChess model(game);
        EXPECT_EQ(model.cell(1, 1), ok ? 1 : 0);
        EXPECT_EQ(model.cell(0, 0), ok ? 0 : 1);
    }
    EXPECT_EQ(log.count("stored chess board"), 3);
}

// A skip with the mini-game open shows the solved layout in it and in the scene, plays no complete
// from the mini-game and closes it on frame 51; the key then drops.
TEST_F(Level3Boards, SkipsShowTheSolvedLayoutsAndClose) {
    struct Case {
        int id;
        int kind;
    };
    for (const Case& c : std::vector<Case>{{C::MINI_GAME_ABACUS, K::KIND_ABACUS},
                                           {C::MINI_GAME_BOX1, K::KIND_BOX1},
                                           {C::MINI_GAME_CHESS, K::KIND_CHESS}}) {
        SCOPED_TRACE("mini-game " + std::to_string(c.id));
        ASSERT_TRUE(open({{C::STATE_ABACUS_COMPLETED, 0}, {C::STATE_BOX1_COMPLETED, 0}, {C::STATE_CHESS_COMPLETED, 0}},
                         3000, {{C::ARR_STATE_ABACUS, {}}, {C::ARR_STATE_BOX1, {}}, {C::ARR_STATE_CHESS, {}}}));
        level->miniGames->openGame(c.id);
        ASSERT_TRUE(miniGameOpen());
        const int completes = plays("snd_complete");
        const int drops = plays("snd_key_drop_down");
        if (c.id == C::MINI_GAME_ABACUS) {
            level->modelAbacus->setGameComplete();
            EXPECT_EQ(level->modelAbacus->state, (std::array<int, 4>{6, 2, 5, 8}));
        } else if (c.id == C::MINI_GAME_BOX1) {
            level->modelBox1->setGameComplete();
            EXPECT_FALSE(level->modelBox1->hasBalls());
        } else {
            level->modelChess->setGameComplete();
            EXPECT_EQ(level->modelChess->cell(0, 0), 2);
            EXPECT_EQ(level->modelChess->cell(4, 0), 1);
        }
        h.frames(50);
        EXPECT_TRUE(miniGameOpen());
        h.frames(3);
        EXPECT_FALSE(miniGameOpen());
        EXPECT_EQ(plays("snd_complete"), completes);
        h.frames(2);
        const auto* element = level->elementsList->findElement(c.kind);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(plays("snd_key_drop_down"), drops + 1);
    }
}

} // namespace
} // namespace com::velk::testing::level3
