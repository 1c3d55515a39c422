#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level6Fixture.h"
#include "app/scenes/game/level6/Level6MiniGames.h"
#include "app/scenes/game/level6/minigames/MiniGameCodeLock10.h"
#include "app/scenes/game/level6/minigames/MiniGameElock12.h"
#include "app/scenes/game/level6/minigames/MiniGameLock11.h"

namespace com::velk::testing::level6 {
namespace {

using l6::minigames::MiniGameCodeLock10;
using l6::minigames::MiniGameElock12;
using l6::minigames::MiniGameLock11;

class ChestLocks : public Level6Fixture {
protected:
    // Presses and releases keypad key 1..9 (rows 1 2 3, 4 5 6, 7 8 9) of the open keypad.
    void typeKey(int digit) {
        const int col = (digit - 1) % 3;
        const int row = (digit - 1) / 3;
        const float kx = static_cast<float>(cx() - 93 + 94 * col);
        const float ky = static_cast<float>(253 + 94 * row);
        h.tap(kx, ky);
    }
    MiniGameLock11* openWindowLock() {
        level->miniGames->openGame(C::MINI_GAME_LOCK_11);
        h.frames(2);
        return dynamic_cast<MiniGameLock11*>(miniGame());
    }
};

// The two shared locks of the chest carry the beach's settings: the caps' code in slot 14 with its
// digits in array 3 and skip counter 76, the bottle's code in slot 16 with skip counter 78.
TEST_F(ChestLocks, BothLocksCarryTheBeachsCodesSlotsAndHelpIds) {
    const auto disc = MiniGameCodeLock10::setupGame();
    EXPECT_EQ(disc.targetCode, (std::array<int, 3>{9, 2, 5}));
    EXPECT_EQ(disc.settingsStateId, C::STATE_LOCK_10);
    EXPECT_EQ(disc.settingsArrStateId, C::ARR_STATE_LOCK_10);
    const auto keypad = MiniGameElock12::setupGame();
    EXPECT_EQ(keypad.targetCode, "1538");
    EXPECT_EQ(keypad.settingsStateId, C::STATE_LOCK_12);
    EXPECT_EQ(keypad.buttonsColor, 0);

    openBeach();
    level->miniGames->openGame(C::MINI_GAME_CODE_LOCK_10);
    h.frames(1);
    ASSERT_TRUE(miniGameOpen());
    EXPECT_EQ(miniGame()->helpSettingsId, C::HELP_CODE_LOCK_10);
    ASSERT_NE(dynamic_cast<MiniGameCodeLock10*>(miniGame()), nullptr);
    game->getMiniGameManager()->closeGame();
    h.frames(2);
    level->miniGames->openGame(C::MINI_GAME_ELOCK_12);
    h.frames(1);
    ASSERT_TRUE(miniGameOpen());
    EXPECT_EQ(miniGame()->helpSettingsId, C::HELP_ELOCK_12);
}

// Digits left on the disc lock come back when it opens again, from the stored array.
TEST_F(ChestLocks, TheDiscLockShowsTheStoredDigitsAgain) {
    ASSERT_TRUE(open({}, 500, {{C::ARR_STATE_LOCK_10, {9, 2, 4}}}));
    level->miniGames->openGame(C::MINI_GAME_CODE_LOCK_10);
    h.frames(1);
    auto* lock = dynamic_cast<MiniGameCodeLock10*>(miniGame());
    ASSERT_NE(lock, nullptr);
    ASSERT_NE(lock->getCode(), nullptr);
    EXPECT_EQ(*lock->getCode(), (std::vector<int>{9, 2, 4}));
    EXPECT_FALSE(lock->isGameCompleted());
    EXPECT_EQ(slot(C::STATE_LOCK_10), 0);
}

// Typed on the beach's keypad through the game, 4 1 5 3 8 opens lock 12: only the last four digits
// count. Its keys are the digit frame of the three-look key picture.
TEST_F(ChestLocks, TheBottleCodeOpensTheKeypad) {
    openBeach();
    level->miniGames->openGame(C::MINI_GAME_ELOCK_12);
    h.frames(2);
    auto* lock = dynamic_cast<MiniGameElock12*>(miniGame());
    ASSERT_NE(lock, nullptr);
    for (int digit : {4, 1, 5, 3}) {
        typeKey(digit);
        EXPECT_FALSE(lock->isGameCompleted());
    }
    typeKey(8);
    EXPECT_TRUE(lock->isGameCompleted());
    EXPECT_EQ(lock->getEnteredCode(), "1538");
    EXPECT_EQ(slot(C::STATE_LOCK_12), 1);
    EXPECT_EQ(plays("code_unlock"), 1);
    h.frames(55);
    EXPECT_FALSE(miniGameOpen()) << "the solved keypad closes itself";
}


// The window keypad takes the window's cycle 1 2 8 3 4 9 from any of its digits; only the last six
// keys count, and a digit the cycle lacks starts no match.
TEST_F(ChestLocks, TheWindowKeypadTakesTheCycleFromAnyDigit) {
    struct Case {
        std::string typed;
        int opensOnKey; // 1-based; 0: stays locked
    };
    const Case cases[] = {{"128349", 6}, {"912834", 6}, {"834912", 6}, {"128348", 0}, {"5128349", 7},
                          {"12834", 0},  {"1283491", 6}, {"556677", 0}, {"349128", 6}};
    openBeach();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        game->setState(C::STATE_LOCK_11, 0);
        MiniGameLock11* lock = openWindowLock();
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->helpSettingsId, C::HELP_LOCK_11);
        const int unlocks = plays("code_unlock");
        int opened = 0;
        for (std::size_t i = 0; i < c.typed.size(); ++i) {
            typeKey(c.typed[i] - '0');
            if (opened == 0 && lock->isGameCompleted()) {
                opened = static_cast<int>(i) + 1;
            }
        }
        EXPECT_EQ(opened, c.opensOnKey);
        EXPECT_EQ(slot(C::STATE_LOCK_11), c.opensOnKey > 0 ? 1 : 0);
        EXPECT_EQ(plays("code_unlock"), unlocks + (c.opensOnKey > 0 ? 1 : 0)) << "taps after success replay nothing";
        EXPECT_LE(lock->getEnteredCode().size(), 6u);
        game->getMiniGameManager()->closeGame();
        h.frames(2);
    }
}

// A key pressed and slid away enters nothing; once solved, taps add nothing and do not hold the lock
// open: it closes itself 51 frames after success, as it does after a help skip.
TEST_F(ChestLocks, TheWindowKeypadClosesOnTimeWhateverIsTapped) {
    openBeach();
    MiniGameLock11* lock = openWindowLock();
    ASSERT_NE(lock, nullptr);
    const float kx = static_cast<float>(cx() - 93);
    h.press(kx, 253.0f);
    h.moveTo(kx + 150.0f, 253.0f);
    h.release(kx + 150.0f, 253.0f);
    h.frames(1);
    EXPECT_EQ(lock->getEnteredCode(), "");
    ASSERT_TRUE(miniGameOpen());
    for (int d : {1, 2, 8, 3, 4, 9}) {
        typeKey(d);
    }
    ASSERT_TRUE(lock->isGameCompleted());
    const std::string entry = lock->getEnteredCode();
    int openFrames = 0;
    while (miniGameOpen() && openFrames < 80) {
        typeKey(5);
        openFrames += 2;
        // The lock is gone once it has closed.
        if (miniGameOpen()) {
            EXPECT_EQ(lock->getEnteredCode(), entry);
        }
    }
    EXPECT_FALSE(miniGameOpen());
    EXPECT_NEAR(openFrames, 51, 3);

    // A skip while it is open solves it and closes it 51 frames later.
    game->setState(C::STATE_LOCK_11, 0);
    lock = openWindowLock();
    ASSERT_NE(lock, nullptr);
    game->setState(C::STATE_LOCK_11, 1);
    h.frames(1);
    EXPECT_TRUE(lock->isGameCompleted());
    h.frames(49);
    EXPECT_TRUE(miniGameOpen());
    h.frames(3);
    EXPECT_FALSE(miniGameOpen());
}

} // namespace
} // namespace com::velk::testing::level6
