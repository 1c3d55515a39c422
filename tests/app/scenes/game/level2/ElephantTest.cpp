#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "Level2Fixture.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level2/Level2MiniGames.h"
#include "app/scenes/game/level2/elements/ElementElephant.h"
#include "app/scenes/game/level2/minigames/MiniGameElephant.h"
#include "app/scenes/game/level2/minigames/ModelElephant.h"
#include "core/misc/Math.h"

namespace com::velk::testing::level2 {
namespace {

using ElephantElement = l2::elements::ElementElephant;
using ElephantGame = l2::minigames::MiniGameElephant;

constexpr int ELEPHANT_X = 3040;

// The game with its trunk tip held high on the screen (y 140), where balls come back soonest.
class HighTrunkGame : public ElephantGame {
public:
    using ElephantGame::ElephantGame;

protected:
    core::misc::Vector2 trunkTip() const override { return {640.0f, 140.0f - 640.0f}; }
};

class Elephant : public Level2Fixture {
protected:
    ElephantGame* openGame() {
        auto* elephant = element<ElephantElement>(K::KIND_ELEPHANT);
        if (elephant == nullptr || !tapElement(*elephant, -73, 376)) {
            return nullptr;
        }
        return dynamic_cast<ElephantGame*>(miniGame());
    }
    // Presses every ball that has come back down and shows on the screen; the number popped.
    static int popFallingBalls(ElephantGame& g, float fromY) {
        int popped = 0;
        for (const auto& ball : g.getBalls()) {
            if (ball.active && ball.liveTime == 0 && ball.y >= fromY) {
                const int before = g.getBallsActive();
                g.hitTest(cx() + static_cast<int>(ball.x), static_cast<int>(ball.y), false, true);
                popped += before - g.getBallsActive();
            }
        }
        return popped;
    }
    l2::minigames::ModelElephant& model() { return *level->modelElephant; }
};

// Popping every ball as it comes down wins on the 21st pop (waves of 5, 7 and 9); the game closes
// itself and the elephant drops its key, after which a tap only makes it trumpet.
TEST_F(Elephant, ACleanRunWinsInThreeWavesAndDropsTheKey) {
    ASSERT_TRUE(open({}, ELEPHANT_X));
    core::misc::Math::seed(7);
    ElephantGame* g = openGame();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->helpSettingsId, C::HELP_ELEPHANT);
    int pops = 0;
    int wonAtPop = 0;
    for (int frame = 0; frame < 3000 && !model().gameCompleted; ++frame) {
        h.frames(1);
        const int wave = g->getFireWave();
        pops += popFallingBalls(*g, 200.0f);
        if (model().gameCompleted && wonAtPop == 0) {
            wonAtPop = pops;
        }
        if (!model().gameCompleted && g->getFireWave() != wave) {
            EXPECT_EQ(pops, wave == 0 ? 5 : 12) << "a wave ends with its last ball";
        }
    }
    ASSERT_TRUE(model().gameCompleted);
    EXPECT_EQ(wonAtPop, 21);
    EXPECT_FLOAT_EQ(g->getProgress(), 1.0f);
    EXPECT_EQ(slot(C::STATE_ELEPHANT_COMPLETED), 1);
    h.frames(50);
    EXPECT_TRUE(miniGameOpen()) << "still open on the 50th frame after the win";
    h.frames(1);
    EXPECT_FALSE(miniGameOpen());

    auto* elephant = element<ElephantElement>(K::KIND_ELEPHANT);
    h.frames(60);
    ASSERT_TRUE(elephant->getKey().isActive());
    const auto& key = elephant->getKey();
    EXPECT_TRUE(tapElement(*elephant, key.getX(), key.getY() - 10));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_ELEPHANT));
    EXPECT_EQ(slot(C::STATE_ELEPHANT_KEY_TAKEN), 1);
    const int trumpets = plays("snd_elephant");
    EXPECT_TRUE(tapElement(*elephant, -73, 376));
    EXPECT_FALSE(miniGameOpen());
    EXPECT_EQ(plays("snd_elephant"), trumpets + 1);
    EXPECT_FALSE(tapElement(*elephant, -73, 376)) << "while it trumpets the tap passes on";
}

// A rising ball cannot be popped; a ball let fall stops the pops, the rest of the wave falls out and
// only then does the game start over at the first wave with an empty bar.
TEST_F(Elephant, ALostBallStartsTheGameOver) {
    ASSERT_TRUE(open({}, ELEPHANT_X));
    core::misc::Math::seed(3);
    ElephantGame* g = openGame();
    ASSERT_NE(g, nullptr);
    bool triedRising = false;
    // The first wave popped, the second left to fall.
    for (int frame = 0; frame < 1000 && g->getFireWave() == 0; ++frame) {
        h.frames(1);
        for (const auto& ball : g->getBalls()) {
            if (ball.active && ball.liveTime > 0 && ball.y > 0 && ball.y < 640) {
                const int before = g->getBallsActive();
                g->hitTest(cx() + static_cast<int>(ball.x), static_cast<int>(ball.y), false, true);
                EXPECT_EQ(g->getBallsActive(), before) << "a rising ball is not popped";
                triedRising = true;
            }
        }
        popFallingBalls(*g, 200.0f);
    }
    EXPECT_TRUE(triedRising);
    ASSERT_EQ(g->getFireWave(), 1);
    EXPECT_NEAR(g->getProgress(), 5 * ElephantGame::PROGRESS_STEP, 1e-5);
    ASSERT_TRUE(h.runUntil([&] { return g->isLoseTriggered(); }, 1000));
    EXPECT_EQ(plays("snd_oops_1") + plays("snd_oops_2") + plays("snd_oops_3"), 1);
    EXPECT_GT(g->getBallsActive(), 0) << "the rest of the wave is still falling";
    EXPECT_EQ(popFallingBalls(*g, -50.0f), 0) << "no pops after a loss";
    EXPECT_EQ(g->getFireWave(), 1) << "no restart while balls are in play";
    ASSERT_TRUE(h.runUntil([&] { return g->getBallsActive() == 0; }, 1000));
    EXPECT_EQ(g->getFireWave(), 0);
    EXPECT_EQ(g->getProgress(), 0.0f);
    for (const auto& ball : g->getBalls()) {
        EXPECT_FALSE(ball.active);
    }
    h.frames(ElephantGame::FIRE_DELAY);
    EXPECT_FALSE(g->isLoseTriggered()) << "the next wave takes taps again";
    EXPECT_EQ(plays("snd_oops_1") + plays("snd_oops_2") + plays("snd_oops_3"), 1) << "one oops per wave";
    EXPECT_TRUE(g->hitTest(0, 0, true, false)) << "no tap closes the game";
    EXPECT_TRUE(miniGameOpen());
}

// With the trunk tip high, balls come back down while the wave is still being shot; a player popping
// each as early as possible must still see every wave through to the win.
TEST_F(Elephant, EarlyPopsNeverLeaveTheGameWithoutBalls) {
    ASSERT_TRUE(open({}, ELEPHANT_X));
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        core::misc::Math::seed(seed);
        model().gameCompleted = false;
        HighTrunkGame g(level, &model());
        int frame = 0;
        bool earlyPop = false;
        for (; frame < 4000 && !model().gameCompleted; ++frame) {
            g.update();
            const int shotBefore = g.getBallsActive();
            if (popFallingBalls(g, -50.0f) > 0 && g.getFireTime() == 0 && shotBefore > 1) {
                earlyPop = true;
            }
        }
        EXPECT_TRUE(model().gameCompleted) << "hung at wave " << g.getFireWave() << " with "
                                           << g.getBallsActive() << " in play";
        EXPECT_TRUE(earlyPop);
    }
}

// A player who sees the balls and presses on each one 8 frames after it has come into the canvas, one
// press at a time through the real input, wins at least one attempt in five. An attempt runs from the
// first wave with an empty bar to the win or the first ball let fall.
TEST_F(Elephant, APlayerWithAQuickEyeWinsOneAttemptInFive) {
    constexpr int ATTEMPTS = 20;
    constexpr int REACTION = 8;
    ASSERT_TRUE(open({}, ELEPHANT_X));
    core::misc::Math::seed(11);
    int wins = 0;
    int losses = 0;
    ElephantGame* g = nullptr;
    // The frame each ball in play came into the canvas, or -1.
    std::vector<int> cameInto(ElephantGame::BALLS, -1);
    bool pressed = false;
    core::misc::Vector2 finger{0.0f, 0.0f};
    int presses = 0;
    int missed = 0;
    int left = 0;
    for (int frame = 0; frame < 60000 && wins + losses < ATTEMPTS; ++frame) {
        if (g == nullptr) {
            model().gameCompleted = false;
            game->setState(C::STATE_ELEPHANT_COMPLETED, 0);
            level->miniGames->openGame(C::MINI_GAME_ELEPHANT);
            g = dynamic_cast<ElephantGame*>(miniGame());
            ASSERT_NE(g, nullptr);
            std::fill(cameInto.begin(), cameInto.end(), -1);
        }
        if (pressed) {
            h.release(finger.x, finger.y);
            pressed = false;
        } else {
            int due = -1;
            for (std::size_t i = 0; i < g->getBalls().size(); ++i) {
                const auto& ball = g->getBalls()[i];
                if (cameInto[i] >= 0 && frame >= cameInto[i] + REACTION && ball.active && ball.liveTime == 0 &&
                    (due < 0 || cameInto[i] < cameInto[static_cast<std::size_t>(due)])) {
                    due = static_cast<int>(i);
                }
            }
            if (due >= 0) {
                const auto& ball = g->getBalls()[static_cast<std::size_t>(due)];
                cameInto[static_cast<std::size_t>(due)] = -1;
                finger = {static_cast<float>(cx()) + ball.x, ball.y};
                const int before = g->getBallsActive();
                h.press(finger.x, finger.y);
                presses += 1;
                missed += g->getBallsActive() == before ? 1 : 0;
                pressed = true;
            } else {
                h.frames(1);
            }
        }
        if (!miniGameOpen() && !model().gameCompleted) {
            // The press met a button over the game instead (the back button closes it): a lost attempt.
            std::cout << "left at " << finger.x << ", " << finger.y << std::endl;
            losses += 1;
            left += 1;
            g = nullptr;
            continue;
        }
        if (model().gameCompleted) {
            wins += 1;
            ASSERT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 120));
            g = nullptr;
            continue;
        }
        if (g->isLoseTriggered()) {
            ASSERT_TRUE(h.runUntil([&] { return !g->isLoseTriggered(); }, 2000));
            std::fill(cameInto.begin(), cameInto.end(), -1);
            losses += 1;
            continue;
        }
        for (std::size_t i = 0; i < g->getBalls().size(); ++i) {
            const auto& ball = g->getBalls()[i];
            if (!ball.active) {
                cameInto[i] = -1;
            } else if (ball.liveTime == 0 && ball.y >= 0.0f && cameInto[i] < 0) {
                cameInto[i] = frame;
            }
        }
    }
    std::cout << "[ elephant ] " << wins << " wins in " << wins + losses << " attempts; " << missed << " of "
              << presses << " presses missed, " << left << " left the game" << std::endl;
    ASSERT_EQ(wins + losses, ATTEMPTS);
    EXPECT_GE(wins * 5, ATTEMPTS) << wins << " wins in " << ATTEMPTS << " attempts";
}

// The help's skip wins the open game at once and the elephant drops its key after it closes.
TEST_F(Elephant, ASkipWinsTheOpenGame) {
    ASSERT_TRUE(open({}, ELEPHANT_X));
    ASSERT_NE(openGame(), nullptr);
    const int completes = plays("snd_complete");
    game->help->processUnlockPuzzle(C::HELP_ELEPHANT);
    EXPECT_EQ(plays("snd_complete"), completes + 1);
    EXPECT_EQ(slot(C::STATE_ELEPHANT_COMPLETED), 1);
    ASSERT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 60));
    h.frames(60);
    auto* elephant = element<ElephantElement>(K::KIND_ELEPHANT);
    EXPECT_TRUE(elephant->getKey().isActive());
    EXPECT_TRUE(elephant->isKeySearched());
}

} // namespace
} // namespace com::velk::testing::level2
