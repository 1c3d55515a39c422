#pragma once

#include <gtest/gtest.h>

#include "support/harness/GameHarness.h"
#include "support/harness/MiniGamePlay.h"

// One level's table of mini-games, each row won by play in a game of its own:
//
//   QM_MINI_GAMES_WON_BY_PLAY(Level1MiniGames, 1, cases());
#define QM_MINI_GAMES_WON_BY_PLAY(Suite, levelNumber, table)                                                    \
    class Suite : public ::testing::TestWithParam<::com::velk::testing::MiniGamePlay::Case> {};                \
    TEST_P(Suite, WonByPlay) {                                                                                   \
        ::com::velk::testing::GameHarness harness;                                                               \
        EXPECT_EQ(::com::velk::testing::MiniGamePlay::playToWin(harness, levelNumber, GetParam()), "");          \
    }                                                                                                            \
    INSTANTIATE_TEST_SUITE_P(EveryPuzzle, Suite, ::testing::ValuesIn(table),                                     \
                             [](const auto& info) { return ::com::velk::testing::caseName(info.param); })
