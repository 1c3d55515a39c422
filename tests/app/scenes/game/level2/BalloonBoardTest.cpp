#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Level2Fixture.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level2/elements/ElementBalloons.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level2 {
namespace {

using BoardElement = l2::elements::ElementBalloons;

constexpr int BOARD_X = 2330;

class BalloonBoard : public Level2Fixture {
protected:
    void tapBall(BoardElement& board, int ball) {
        const auto at = BoardElement::POSITIONS[static_cast<std::size_t>(ball)];
        tapElement(board, static_cast<int>(at.x), static_cast<int>(at.y));
    }
    void setBoard(std::vector<int> cells) {
        settings().setArrState(2, C::ARR_STATE_BALLOONS, std::make_shared<std::vector<int>>(std::move(cells)));
    }
};

// A non-prize balloon pops when the darts arrive, 20 frames after the throw, and the darts fall to the
// ground to be taken again; another item only shakes a balloon; the prize balloon drops the key and
// the darts are lost. The prize is drawn once and kept.
TEST_F(BalloonBoard, TheDartsPopBalloonsUntilThePrizeDropsTheKey) {
    ASSERT_TRUE(open({{C::STATE_BALLOONS_PRIZE_BALL, 6}}, BOARD_X));
    auto* board = element<BoardElement>(K::KIND_BALLOONS);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->getPrizeBall(), 5);
    select(C::INVENTORY_PUMP);
    const int clicks = plays("snd_click");
    tapBall(*board, 0);
    EXPECT_EQ(plays("snd_click"), clicks + 1);
    EXPECT_FALSE(board->isPopped(0));

    select(C::INVENTORY_DARTS);
    tapBall(*board, 0);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_DARTS));
    EXPECT_EQ(slot(C::STATE_BALLOONS_DARTS_ACTIVE), 1);
    EXPECT_FALSE(board->isPopped(0)) << "popped when the darts arrive";
    const auto stored = game->getArrState(C::ARR_STATE_BALLOONS);
    ASSERT_TRUE(stored && stored->size() == 11u);
    EXPECT_EQ((*stored)[0], 1) << "stored at the throw";
    h.frames(19);
    EXPECT_FALSE(board->isPopped(0));
    h.frames(2);
    EXPECT_TRUE(board->isPopped(0));
    EXPECT_TRUE(board->isDartsActive());
    h.frames(60);
    EXPECT_FLOAT_EQ(board->getDarts().y, BoardElement::DARTS_GROUND_Y);
    const auto darts = level->getElementPosition(K::KIND_BALLOONS, "darts");
    tapElement(*board, static_cast<int>(darts.x) - BOARD_X, static_cast<int>(darts.y) + 20);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_DARTS));
    EXPECT_EQ(slot(C::STATE_BALLOONS_DARTS_ACTIVE), 0);

    select(C::INVENTORY_DARTS);
    tapBall(*board, 5);
    EXPECT_EQ(slot(C::STATE_BALLOONS_KEY_SEARCHED), 1);
    EXPECT_EQ(slot(C::STATE_BALLOONS_DARTS_ACTIVE), 0);
    h.frames(21);
    EXPECT_TRUE(board->isPopped(5));
    EXPECT_TRUE(board->isKeySearched());
    EXPECT_FALSE(board->isDartsActive()) << "the darts are lost";
    EXPECT_TRUE(board->getKey().isActive());
    h.frames(80);
    EXPECT_FALSE(board->getDarts().active);
    const auto& key = board->getKey();
    tapElement(*board, key.getX(), key.getY() - 30);
    EXPECT_TRUE(board->isKeyTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_BALLOONS));
    EXPECT_EQ(slot(C::STATE_BALLOONS_KEY_TAKEN), 1);
}

// Left during a flight at the prize: the reopened board has the balloon popped and the key on the
// ground; left during a flight at another balloon: the darts lie below the board.
TEST_F(BalloonBoard, AFlightLeftMidwayShowsItsOutcome) {
    ASSERT_TRUE(open({{C::STATE_BALLOONS_PRIZE_BALL, 3}}, BOARD_X));
    auto* board = element<BoardElement>(K::KIND_BALLOONS);
    ASSERT_NE(board, nullptr);
    select(C::INVENTORY_DARTS);
    tapBall(*board, 0);
    h.frames(5);
    auto reopened = rebuilt<BoardElement>(K::KIND_BALLOONS, BOARD_X);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->isPopped(0));
    EXPECT_TRUE(reopened->isDartsActive());
    EXPECT_FLOAT_EQ(reopened->getDarts().x, -210.0f);
    EXPECT_FLOAT_EQ(reopened->getDarts().angle, 180.0f);

    h.frames(90);
    const auto darts = level->getElementPosition(K::KIND_BALLOONS, "darts");
    tapElement(*board, static_cast<int>(darts.x) - BOARD_X, static_cast<int>(darts.y) + 20);
    select(C::INVENTORY_DARTS);
    tapBall(*board, 2);
    h.frames(5);
    auto prizeGone = rebuilt<BoardElement>(K::KIND_BALLOONS, BOARD_X);
    ASSERT_NE(prizeGone, nullptr);
    EXPECT_TRUE(prizeGone->isPopped(2));
    EXPECT_TRUE(prizeGone->isKeySearched());
    EXPECT_TRUE(prizeGone->getKey().isActive());
    EXPECT_FALSE(prizeGone->isDartsActive());
}

// Stored boards are checked: a prize outside 1-11 is drawn anew (and one at 0 is drawn once and then
// kept), a board of the wrong length is read as untouched with one line, and a prize stored popped
// without its key slot still has its key out.
TEST_F(BalloonBoard, StoredStateIsCheckedBeforeUse) {
    ASSERT_TRUE(open({}, BOARD_X));
    struct Case {
        int storedPrize;
        std::vector<int> cells;
        bool newPrize;
        bool boardLogged;
    };
    for (const Case& c : std::vector<Case>{{0, {}, true, false},
                                           {1, {}, false, false},
                                           {11, std::vector<int>(11, 0), false, false},
                                           {12, std::vector<int>(5, 1), true, true},
                                           {-3, std::vector<int>(12, 1), true, true}}) {
        SCOPED_TRACE("prize " + std::to_string(c.storedPrize) + ", " + std::to_string(c.cells.size()) + " cells");
        LogCapture log;
        settings().setState(2, C::STATE_BALLOONS_PRIZE_BALL, c.storedPrize);
        setBoard(c.cells);
        auto board = rebuilt<BoardElement>(K::KIND_BALLOONS, BOARD_X);
        ASSERT_NE(board, nullptr);
        EXPECT_GE(board->getPrizeBall(), 0);
        EXPECT_LT(board->getPrizeBall(), 11);
        if (!c.newPrize) {
            EXPECT_EQ(board->getPrizeBall(), c.storedPrize - 1);
        }
        EXPECT_EQ(game->getState(C::STATE_BALLOONS_PRIZE_BALL), board->getPrizeBall() + 1) << "kept from now on";
        EXPECT_EQ(log.count("Balloons: the stored board"), c.boardLogged ? 1 : 0);
        for (int i = 0; i < 11; ++i) {
            EXPECT_FALSE(board->isPopped(i) && c.boardLogged) << "a broken board pops nothing";
        }
        const core::misc::Vector2 prize = board->getPosition("HIT_BALL");
        const auto at = BoardElement::POSITIONS[static_cast<std::size_t>(board->getPrizeBall())];
        EXPECT_FLOAT_EQ(prize.x, BOARD_X + at.x);
    }

    std::vector<int> cells(11, 0);
    cells[4] = 1;
    settings().setState(2, C::STATE_BALLOONS_PRIZE_BALL, 5);
    settings().setState(2, C::STATE_BALLOONS_KEY_SEARCHED, 0);
    setBoard(cells);
    auto board = rebuilt<BoardElement>(K::KIND_BALLOONS, BOARD_X);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->isPopped(4));
    EXPECT_TRUE(board->isKeySearched());
    EXPECT_TRUE(board->getKey().isActive()) << "the prize popped has its key out";
}

// The stone on top is taken once.
TEST_F(BalloonBoard, TheStoneIsTakenOnce) {
    ASSERT_TRUE(open({}, BOARD_X));
    auto* board = element<BoardElement>(K::KIND_BALLOONS);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(tapElement(*board, 94, 112));
    EXPECT_TRUE(board->isStoneTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_STONE));
    EXPECT_EQ(slot(C::STATE_BALLOONS_STONE_TAKEN), 1);
    const int count = game->inventory->getCount();
    tapElement(*board, 94, 112);
    EXPECT_EQ(game->inventory->getCount(), count);
}

} // namespace
} // namespace com::velk::testing::level2
