#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Level2Fixture.h"
#include "Level2Solutions.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level2/elements/ElementBall.h"
#include "app/scenes/game/level2/minigames/MiniGameBall.h"
#include "app/scenes/game/level2/minigames/ModelBall.h"
#include "core/misc/Math.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level2 {
namespace {

using BallElement = l2::elements::ElementBall;
using BallGame = l2::minigames::MiniGameBall;
using l2::minigames::ModelBall;

constexpr int BALL_X = 3950;

class Ball : public Level2Fixture {
protected:
    BallGame* openGame() {
        auto* ball = element<BallElement>(K::KIND_BALL);
        if (ball == nullptr) {
            return nullptr;
        }
        tapAt(*ball, 3, 518);
        return dynamic_cast<BallGame*>(miniGame());
    }
    int starsShown(const BallGame& g) const {
        int n = 0;
        for (int i = 0; i < BallGame::STARS; ++i) {
            n += g.getStar(i) != nullptr ? 1 : 0;
        }
        return n;
    }
    ModelBall& model() { return *level->modelBall; }

    // A player juggling through the real input path, until only starsLeft stars float or the game
    // has closed. Whether it got there within maxFrames.
    bool juggle(BallGame& g, int maxFrames, int starsLeft) {
        MiniGamePlay play(h, 2);
        return solutions::juggle(play, g, maxFrames, starsLeft);
    }
};

// The model keeps only a stored array of nine entries; with all nine collected the game counts as
// won even when its slot was lost, so it can never be left without a star to hit.
TEST_F(Ball, StarsAreRebuiltFromTheModel) {
    struct Case {
        const char* name;
        std::vector<int> stored;
        int slot18;
        int starsLeft;
        bool completed;
        bool logs;
    };
    const std::vector<int> three = {1, 0, 1, 0, 0, 0, 0, 1, 0};
    for (const Case& c : std::vector<Case>{{"empty", {}, 0, 9, false, false},
                                           {"three collected", three, 0, 6, false, false},
                                           {"all nine without the slot", std::vector<int>(9, 1), 0, 0, true, true},
                                           {"all nine, won", std::vector<int>(9, 1), 1, 0, true, false},
                                           {"five entries", {1, 1, 1, 1, 1}, 0, 9, false, true},
                                           {"ten entries", std::vector<int>(10, 1), 0, 9, false, true}}) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        ASSERT_TRUE(open({{C::STATE_BALL_COMPLETED, c.slot18}}, BALL_X, {{C::ARR_STATE_BALL_STARS, c.stored}}));
        EXPECT_EQ(model().starsTotal, c.starsLeft);
        EXPECT_EQ(model().gameCompleted, c.completed);
        EXPECT_EQ(log.count("Ball: ") > 0, c.logs);
        BallGame g(level, &model());
        EXPECT_EQ(starsShown(g), c.starsLeft);
        if (c.stored == three) {
            for (int i = 0; i < BallGame::STARS; ++i) {
                EXPECT_EQ(g.getStar(i) == nullptr, three[static_cast<std::size_t>(i)] == 1) << i;
            }
        }
        auto* ball = element<BallElement>(K::KIND_BALL);
        EXPECT_EQ(ball->getKey().isActive(), c.completed) << "a won game's key lies on the ground";
        h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
        ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
    }
}

// hitStar counts a star once and stores the nine entries; collecting the last stores the win.
TEST_F(Ball, HitStarCountsEachStarOnce) {
    ASSERT_TRUE(open({}, BALL_X));
    model().hitStar(4);
    model().hitStar(4);
    EXPECT_EQ(model().starsTotal, 8);
    ASSERT_NE(game->getArrState(C::ARR_STATE_BALL_STARS), nullptr);
    EXPECT_EQ(*game->getArrState(C::ARR_STATE_BALL_STARS), (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 0}));
    for (int i = 0; i < 9; ++i) {
        model().hitStar(i);
    }
    EXPECT_EQ(model().starsTotal, 0);
    EXPECT_TRUE(model().gameCompleted);
    EXPECT_EQ(slot(C::STATE_BALL_COMPLETED), 1);
}

// Two stars touched in one frame are collected in index order: the power-up twice, then the win's
// sound once; the game closes on the 51st frame after.
TEST_F(Ball, TwoStarsInOneFrameWinOnce) {
    ASSERT_TRUE(open({}, BALL_X, {{C::ARR_STATE_BALL_STARS, {1, 1, 1, 0, 1, 1, 1, 0, 1}}}));
    BallGame* g = openGame();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(starsShown(*g), 2);
    // Both remaining stars (3 and 7) flagged as touched, with the ball between them.
    auto* s3 = g->starBody(3);
    auto* s7 = g->starBody(7);
    ASSERT_NE(s3, nullptr);
    ASSERT_NE(s7, nullptr);
    s7->x = s3->x;
    s7->y = s3->y + 120.0f;
    auto& ballBody = const_cast<core::physics::PhysicsBall&>(g->getBall());
    ballBody.x = s3->x;
    ballBody.y = s3->y + 60.0f;
    ballBody.xSpeed = ballBody.ySpeed = 0.0f;
    s3->collision = s7->collision = true;
    const int powerups = plays("snd_powerup");
    const int completes = plays("snd_complete");
    g->update();
    EXPECT_EQ(plays("snd_powerup"), powerups + 2);
    EXPECT_EQ(plays("snd_complete"), completes + 1);
    EXPECT_GT(h.host.sound.plays().size(), 0u);
    EXPECT_NE(h.host.sound.plays().back().clip.find("snd_complete"), std::string::npos) << "the win after the stars";
    EXPECT_TRUE(model().gameCompleted);
    EXPECT_EQ(starsShown(*g), 0);
    h.frames(50);
    EXPECT_TRUE(miniGameOpen());
    h.frames(1);
    EXPECT_FALSE(miniGameOpen());
}

// Presses near the top or the right edge are left to the buttons there; any release lowers the hands.
TEST_F(Ball, PressesAtTheEdgesDoNotRaiseTheHands) {
    ASSERT_TRUE(open({}, BALL_X));
    BallGame* g = openGame();
    ASSERT_NE(g, nullptr);
    const int w = 2 * cx();
    struct Case {
        int x, y;
        bool raises;
    };
    for (const Case& c : std::vector<Case>{{400, 300, true}, {400, 80, false}, {400, 81, true},
                                           {w - 80, 300, false}, {w - 81, 300, true}}) {
        pointer(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.x), static_cast<float>(c.y));
        g->hitTest(c.x, c.y, false, false);
        EXPECT_EQ(g->isHandsUp(), c.raises) << c.x << ", " << c.y;
        EXPECT_TRUE(g->hitTest(c.x, c.y, true, true)) << "a tap never closes the game";
        EXPECT_FALSE(g->isHandsUp());
    }
    h.press(400.0f, 400.0f);
    h.frames(10);
    EXPECT_LT(g->getHandsY(), 560.0f) << "the hands rise while the finger is down";
    EXPECT_NEAR(g->getHands().x, 0.0f, 1.0f);
    h.release(400.0f, 400.0f);
    h.frames(15);
    EXPECT_GT(g->getHandsY(), 710.0f);
    EXPECT_TRUE(miniGameOpen());
}

// The help's skip wins the open game: presses no longer raise the hands, the stars left stay on screen
// and the game closes 51 frames later; the ball then shakes out its key, and once it is taken a tap
// only makes the ball hop.
TEST_F(Ball, ASkipWinsTheOpenGameAndTheBallDropsItsKey) {
    ASSERT_TRUE(open({}, BALL_X));
    BallGame* g = openGame();
    ASSERT_NE(g, nullptr);
    const int completes = plays("snd_complete");
    game->help->processUnlockPuzzle(C::HELP_BALL);
    EXPECT_EQ(plays("snd_complete"), completes + 1);
    EXPECT_EQ(slot(C::STATE_BALL_COMPLETED), 1);
    pointer(400.0f, 400.0f, 400.0f, 400.0f);
    g->hitTest(400, 400, false, false);
    EXPECT_FALSE(g->isHandsUp());
    EXPECT_EQ(starsShown(*g), 9);
    h.frames(50);
    EXPECT_TRUE(miniGameOpen());
    h.frames(1);
    EXPECT_FALSE(miniGameOpen());
    auto* ball = element<BallElement>(K::KIND_BALL);
    h.frames(1);
    EXPECT_TRUE(ball->isKeySearched());
    EXPECT_TRUE(ball->getBody().isShaken());
    EXPECT_EQ(plays("snd_key_drop_down"), 1);
    h.frames(60);
    const auto& key = ball->getKey();
    ASSERT_TRUE(key.isActive());
    EXPECT_EQ(key.getY(), 630);
    tapAt(*ball, key.getX(), key.getY() - 10);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_BALL));
    EXPECT_EQ(slot(C::STATE_BALL_KEY_TAKEN), 1);
    const int hops = plays("snd_item_jump");
    EXPECT_TRUE(tapElement(*ball, 3, 518));
    EXPECT_EQ(plays("snd_item_jump"), hops + 1);
    EXPECT_FALSE(miniGameOpen()) << "a won ball never opens its game again";
    // Reopened, the key is gone and the ball stays won.
    reopenLevel(BALL_X);
    auto* again = element<BallElement>(K::KIND_BALL);
    EXPECT_FALSE(again->getKey().isActive());
    EXPECT_TRUE(again->isKeyTaken());
}

// The stars caught stay caught after closing the game early and after a reload; a scripted finger on a
// seeded run collects all nine through the real input path.
TEST_F(Ball, AJugglingFingerCollectsEveryStar) {
    ASSERT_TRUE(open({}, BALL_X));
    core::misc::Math::seed(11);
    BallGame* g = openGame();
    ASSERT_NE(g, nullptr);
    // Three stars caught, then the game closed with the back key.
    ASSERT_TRUE(juggle(*g, 6000, 6)) << model().starsTotal << " stars left";
    const int left = model().starsTotal;
    h.back();
    h.frames(2);
    ASSERT_FALSE(miniGameOpen());
    reopenLevel(BALL_X);
    EXPECT_EQ(model().starsTotal, left);
    core::misc::Math::seed(12);
    g = openGame();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(starsShown(*g), left);
    EXPECT_TRUE(juggle(*g, 20000, 0)) << model().starsTotal << " stars left";
    EXPECT_TRUE(model().gameCompleted);
    EXPECT_EQ(slot(C::STATE_BALL_COMPLETED), 1);
}

} // namespace
} // namespace com::velk::testing::level2
