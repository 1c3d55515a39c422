#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level7Fixture.h"
#include "Level7Solvers.h"
#include "app/scenes/game/level7/Level7MiniGames.h"
#include "app/scenes/game/level7/elements/ElementRip.h"
#include "app/scenes/game/level7/minigames/MiniGameCodeLock4.h"
#include "app/scenes/game/level7/minigames/MiniGameElock12.h"
#include "app/scenes/game/level7/minigames/MiniGameRipCode.h"
#include "app/scenes/game/level7/minigames/ModelRip.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level7 {
namespace {

using Rip = l7::elements::ElementRip;
using RipCode = l7::minigames::MiniGameRipCode;
using CodeLock4 = l7::minigames::MiniGameCodeLock4;
using Elock12 = l7::minigames::MiniGameElock12;

class Graves : public Level7Fixture {};

// Each grave, tapped through the game, shows its own code in one popup and lets the tap go on; the
// graves register their places for the hand.
TEST_F(Graves, EachGraveShowsItsOwnCodeAndPassesTheTapOn) {
    ASSERT_TRUE(openGraveyard(100));
    struct Grave {
        int kind;
        int x;
    };
    const Grave graves[] = {{Kinds::KIND_RIP1, 100}, {Kinds::KIND_RIP2, 300}, {Kinds::KIND_RIP3, 1349},
                            {Kinds::KIND_RIP4, 1679}};
    for (const Grave& g : graves) {
        const int ripId = g.kind - Kinds::KIND_RIP1;
        SCOPED_TRACE("grave " + std::to_string(ripId));
        EXPECT_FLOAT_EQ(level->modelRip->ripPositions[static_cast<std::size_t>(ripId)].x, static_cast<float>(g.x));
        ASSERT_TRUE(openGraveyard(g.x));
        auto* rip = element<Rip>(g.kind);
        ASSERT_NE(rip, nullptr);
        EXPECT_EQ(rip->getRipId(), ripId);
        // The element itself never takes the tap.
        EXPECT_FALSE(tapElement(*rip, -1, 525));
        auto* popup = dynamic_cast<RipCode*>(miniGame());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getCode(), std::string(C::RIP_CODES[static_cast<std::size_t>(ripId)]));
        // A tap off the popup closes it.
        h.tap(5.0f, 620.0f);
        h.frames(2);
        EXPECT_FALSE(miniGameOpen());
        // Through the game's input: one popup, with the code of the grave.
        tapAt(*rip, -1, 525);
        h.frames(1);
        popup = dynamic_cast<RipCode*>(miniGame());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getCode(), std::string(C::RIP_CODES[static_cast<std::size_t>(ripId)]));
        // The popup's own area keeps it open.
        h.tap(static_cast<float>(cx()), 290.0f);
        h.frames(1);
        EXPECT_TRUE(miniGameOpen());
        h.tap(5.0f, 620.0f);
        h.frames(2);
        EXPECT_FALSE(miniGameOpen());
    }
}

// The fourth lock opens on the code written on one grave only, the one the lock names.
TEST_F(Graves, OnlyTheNamedGravesCodeOpensTheFourthLock) {
    const auto target = CodeLock4::setupGame().targetCode;
    int opening = 0;
    for (std::size_t i = 0; i < C::RIP_CODES.size(); ++i) {
        const std::string_view code = C::RIP_CODES[i];
        ASSERT_EQ(code.size(), 3u);
        const bool opens = code[0] - '0' == target[0] && code[1] - '0' == target[1] && code[2] - '0' == target[2];
        EXPECT_EQ(opens, static_cast<int>(i) == C::RIP_CODE_GRAVE) << "grave " << i;
        opening += opens ? 1 : 0;
    }
    EXPECT_EQ(opening, 1);
    EXPECT_EQ(CodeLock4::setupGame().settingsStateId, C::STATE_LOCK_4);
    EXPECT_EQ(CodeLock4::setupGame().settingsArrStateId, C::ARR_STATE_LOCK_4);

    ASSERT_TRUE(openGraveyard(828));
    LogCapture log;
    level->miniGames->openGame(C::MINI_GAME_CODE_LOCK_4);
    h.frames(1);
    auto* lock = dynamic_cast<CodeLock4*>(miniGame());
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->helpSettingsId, C::HELP_CODE_LOCK_4);
    h.frames(5);
    EXPECT_EQ(log.count("Incorrect"), 0);
}

// The twelfth lock's keypad keeps the last four digits typed: the paper's code opens it, after
// other digits too; a near miss does not.
TEST_F(Graves, TheKeypadOpensOnThePapersCodeAsTheLastFourDigits) {
    ASSERT_TRUE(openGraveyard(828));
    struct Case {
        std::string typed;
        bool opens;
    };
    const std::string code(C::PAPER_CODE);
    for (const Case& c : {Case{code, true}, Case{"7" + code, true}, Case{"3595", false}, Case{"15827", false},
                          Case{code.substr(0, 3), false}}) {
        SCOPED_TRACE(c.typed);
        settings().setState(7, C::STATE_LOCK_12, 0);
        game->setState(C::STATE_LOCK_12, 0);
        level->miniGames->openGame(C::MINI_GAME_ELOCK_12);
        h.frames(1);
        auto* keypad = dynamic_cast<Elock12*>(miniGame());
        ASSERT_NE(keypad, nullptr);
        EXPECT_EQ(keypad->helpSettingsId, C::HELP_ELOCK_12);
        for (char d : c.typed) {
            const core::misc::Vector2 key = solvers::keypadKey(d - '0');
            h.tap(key.x, key.y);
        }
        EXPECT_EQ(keypad->isGameCompleted(), c.opens);
        EXPECT_EQ(slot(C::STATE_LOCK_12), c.opens ? 1 : 0);
        if (c.opens) {
            h.frames(60);
        } else {
            h.tap(5.0f, 620.0f);
            h.frames(2);
        }
        EXPECT_FALSE(miniGameOpen());
    }
}

// Ids the factory does not know open nothing and say so.
TEST_F(Graves, UnknownPuzzlesOpenNothing) {
    ASSERT_TRUE(openGraveyard(828));
    for (int id : {-1, 6, 99}) {
        LogCapture log;
        level->miniGames->openGame(id);
        h.frames(1);
        EXPECT_FALSE(miniGameOpen()) << id;
        EXPECT_EQ(log.count("Level 7:"), 1) << id;
    }
}

} // namespace
} // namespace com::velk::testing::level7
