#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level2Fixture.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level2/elements/ElementBalance.h"
#include "app/scenes/game/level2/minigames/MiniGameBalance.h"
#include "app/scenes/game/level2/minigames/ModelBalance.h"

namespace com::velk::testing::level2 {
namespace {

using BalanceElement = l2::elements::ElementBalance;
using BalanceGame = l2::minigames::MiniGameBalance;

constexpr int BALANCE_X = 1460;

class Balance : public Level2Fixture {
protected:
    BalanceGame* openGame() {
        auto* monkey = element<BalanceElement>(K::KIND_BALANCE);
        if (monkey == nullptr || !tapElement(*monkey, 1, 320)) {
            return nullptr;
        }
        return dynamic_cast<BalanceGame*>(miniGame());
    }
    // A swipe of the finger ending here: a release beyond the touch distance.
    void swipe(BalanceGame& g, int dir) {
        const float dx[] = {80.0f, 0.0f, -80.0f, 0.0f};
        const float dy[] = {0.0f, 80.0f, 0.0f, -80.0f};
        pointer(300.0f, 300.0f, 300.0f + dx[dir], 300.0f + dy[dir]);
        g.hitTest(static_cast<int>(300.0f + dx[dir]), static_cast<int>(300.0f + dy[dir]), true, false);
    }
    bool runUntilWaiting(BalanceGame& g) {
        return h.runUntil([&] { return g.getActiveButtonId() >= 0; }, 200);
    }
    l2::minigames::ModelBalance& model() { return *level->modelBalance; }
};

// The finger's displacement gives the swipe's direction, |dx| = |dy| counting as vertical; a tap is no
// swipe, and a swipe with no arrow in the zone only makes its sound.
TEST_F(Balance, SwipesAreReadByTheirDisplacement) {
    struct Case {
        float dx, dy;
        int dir;
    };
    for (const Case& c : std::vector<Case>{{50, 10, BalanceGame::RIGHT},
                                           {-50, 10, BalanceGame::LEFT},
                                           {10, 50, BalanceGame::DOWN},
                                           {10, -50, BalanceGame::UP},
                                           {40, 40, BalanceGame::DOWN},
                                           {-40, -40, BalanceGame::UP},
                                           {40, -40, BalanceGame::UP}}) {
        EXPECT_EQ(BalanceGame::swipeDirection({c.dx, c.dy}), c.dir) << c.dx << ", " << c.dy;
    }
    ASSERT_TRUE(open({}, BALANCE_X));
    BalanceGame* g = openGame();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->helpSettingsId, C::HELP_BALANCE);
    const int swaps = plays("snd_swap_01");
    swipe(*g, BalanceGame::LEFT);
    EXPECT_EQ(plays("snd_swap_01"), swaps + 1);
    EXPECT_FALSE(g->isFailTriggered()) << "no arrow waits yet";
    ASSERT_TRUE(runUntilWaiting(*g));
    EXPECT_EQ(g->getActiveButtonId(), 0);
    pointer(300.0f, 300.0f, 302.0f, 301.0f);
    EXPECT_TRUE(g->hitTest(302, 301, true, true));
    EXPECT_EQ(plays("snd_swap_01"), swaps + 1) << "a tap is no swipe";
    EXPECT_EQ(g->getActiveButtonId(), 0);
}

// Fifteen right swipes win; the game closes itself on the 51st frame and the monkey drops its key,
// after which a tap on it only makes it chatter. Never are two arrows waiting at once.
TEST_F(Balance, FifteenRightSwipesWinAndDropTheKey) {
    ASSERT_TRUE(open({}, BALANCE_X));
    BalanceGame* g = openGame();
    ASSERT_NE(g, nullptr);
    for (int i = 0; i < BalanceGame::ARROWS; ++i) {
        ASSERT_TRUE(runUntilWaiting(*g)) << "arrow " << i;
        ASSERT_EQ(g->getActiveButtonId(), i);
        swipe(*g, BalanceGame::DIRECTIONS[static_cast<std::size_t>(i)]);
        EXPECT_EQ(g->getButtons()[static_cast<std::size_t>(i)].frame, 1);
        EXPECT_EQ(g->getActiveButtonId(), -1);
        EXPECT_FALSE(g->isFailTriggered());
        EXPECT_EQ(model().gameCompleted, i == BalanceGame::ARROWS - 1);
    }
    EXPECT_EQ(slot(C::STATE_BALANCE_COMPLETED), 1);
    h.frames(50);
    EXPECT_TRUE(miniGameOpen());
    h.frames(1);
    EXPECT_FALSE(miniGameOpen());
    auto* monkey = element<BalanceElement>(K::KIND_BALANCE);
    h.frames(60);
    ASSERT_TRUE(monkey->getKey().isActive());
    const auto& key = monkey->getKey();
    EXPECT_TRUE(tapElement(*monkey, key.getX(), key.getY() - 10));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_BALANCE));
    EXPECT_EQ(slot(C::STATE_BALANCE_KEY_TAKEN), 1);
    const auto chatters = [&] { return plays("snd_monkey") - plays("snd_monkey_"); };
    const int voices = chatters();
    EXPECT_TRUE(tapElement(*monkey, 1, 320));
    EXPECT_FALSE(miniGameOpen());
    EXPECT_EQ(chatters(), voices + 1);
    EXPECT_FALSE(tapElement(*monkey, 1, 320)) << "while it chatters the tap passes on";
}

// A wrong swipe and an arrow let through both fail: the arrows stop, the arrow shows as wrong and the
// game closes itself on the 51st frame; reopened it starts again from the first arrow.
TEST_F(Balance, AWrongSwipeOrALetThroughFails) {
    ASSERT_TRUE(open({}, BALANCE_X));
    for (bool letThrough : {false, true}) {
        SCOPED_TRACE(letThrough ? "let through" : "wrong swipe");
        BalanceGame* g = openGame();
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(runUntilWaiting(*g));
        const int jumps = plays("snd_monkey_jump");
        if (letThrough) {
            ASSERT_TRUE(h.runUntil([&] { return g->isFailTriggered(); }, 200));
            EXPECT_LT(g->getButtons()[0].x, -BalanceGame::DIST + 1.0f);
        } else {
            swipe(*g, BalanceGame::UP);
            EXPECT_TRUE(g->isFailTriggered());
        }
        EXPECT_EQ(plays("snd_monkey_jump"), jumps + 1);
        EXPECT_EQ(g->getButtons()[0].frame, 2);
        swipe(*g, BalanceGame::RIGHT);
        EXPECT_EQ(g->getButtons()[0].frame, 2) << "no swipes after a fail";
        h.frames(20);
        const float stopped = g->getButtons()[1].x;
        h.frames(10);
        EXPECT_NEAR(g->getButtons()[1].x, stopped, 0.2f) << "the arrows stop";
        ASSERT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 60));
        EXPECT_FALSE(model().gameCompleted);
        h.frames(2);
    }
}

// The help's skip while an arrow is about to be let through wins the game without a failure after it.
TEST_F(Balance, ASkipWhileOpenWinsWithoutAFailure) {
    ASSERT_TRUE(open({}, BALANCE_X));
    BalanceGame* g = openGame();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(runUntilWaiting(*g));
    ASSERT_TRUE(h.runUntil([&] { return g->getButtons()[0].x < -80.0f; }, 200));
    const int jumps = plays("snd_monkey_jump");
    const int completes = plays("snd_complete");
    game->help->processUnlockPuzzle(C::HELP_BALANCE);
    EXPECT_EQ(plays("snd_complete"), completes + 1);
    EXPECT_TRUE(model().gameCompleted);
    h.frames(20);
    EXPECT_TRUE(miniGameOpen());
    EXPECT_FALSE(g->isFailTriggered());
    EXPECT_NE(g->getButtons()[0].frame, 2);
    ASSERT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 60));
    EXPECT_EQ(plays("snd_monkey_jump"), jumps);
    h.frames(60);
    EXPECT_TRUE(element<BalanceElement>(K::KIND_BALANCE)->getKey().isActive());
}

} // namespace
} // namespace com::velk::testing::level2
