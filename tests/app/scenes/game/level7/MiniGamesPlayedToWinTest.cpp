#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Level7Solvers.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "app/scenes/game/level7/minigames/MiniGameTrapSwitch.h"
#include "core/misc/Math.h"
#include "support/harness/MiniGamePlay.h"
#include "support/harness/MiniGameTable.h"

// Every puzzle of level 7 won by play alone: opened from its first layout (and from a half-way one
// where it keeps its progress), then only taps and drags on its board until it closes itself.
namespace com::velk::testing::level7 {
namespace {

namespace l7 = quillmoor::scenes::game::level7;
using C = l7::Level7Constants;
using Case = MiniGamePlay::Case;
using Moves = MiniGamePlay::Moves;

const core::graphics::TexturesAtlas& atlasOf(MiniGamePlay& play) {
    return *dynamic_cast<l7::Level7*>(play.game()->getLevel())->levelResources->miniGamesAtlas;
}

// The house's boards read off the screen, solved by the rules a player knows; at most `moves` of
// them (all when none is given).
Moves knight(std::size_t hops = 64) {
    return [hops](MiniGamePlay& play) {
        const std::string why = solvers::playKnight(play.harness(), atlasOf(play), hops);
        return why.empty() || play.fail(why);
    };
}
Moves ticTacToe(int moves = 5) {
    return [moves](MiniGamePlay& play) {
        // The computer's coin tosses are the random source's.
        core::misc::Math::seed(11);
        const std::string why = solvers::playTicTacToe(play.harness(), atlasOf(play), moves);
        return why.empty() || play.fail(why);
    };
}

// The switch's wheel turned a full two turns clockwise (the upper bar) and then back (the lower), a
// sixth of a turn a frame; a bar filled beyond its top stays full.
bool turnSwitch(MiniGamePlay& play) {
    GameHarness& h = play.harness();
    for (float step : {60.0f, -60.0f}) {
        core::misc::Vector2 at = solvers::wheelPoint(0.0f);
        h.press(at.x, at.y);
        for (int i = 1; i <= 12; ++i) {
            at = solvers::wheelPoint(step * static_cast<float>(i));
            h.moveTo(at.x, at.y);
        }
        h.release(at.x, at.y);
    }
    return true;
}

// The grave's code is only read: a tap beside it puts it away.
bool putAway(MiniGamePlay& play) {
    play.tap(-395.0f, 620.0f);
    return true;
}

std::vector<Case> cases() {
    const std::array<int, 3> grave = C::RIP_CODE;
    Case halfDialled{"code lock half dialled", C::MINI_GAME_CODE_LOCK_4, MiniGamePlay::dialCodeLock({grave[0], 5, 0}, grave),
                     C::STATE_LOCK_4, 1, {}, {{C::ARR_STATE_LOCK_4, {grave[0], 5, 0}}}};
    Case knightHalfWay{"knight half way", C::MINI_GAME_HORSE, knight(), C::STATE_HORSE_COMPLETED};
    knightHalfWay.partWay = knight(7);
    Case tttHalfWay{"tic tac toe after a move", C::MINI_GAME_TTT, ticTacToe(), C::STATE_TTT_COMPLETED};
    tttHalfWay.partWay = ticTacToe(1);
    return {
        {"code lock", C::MINI_GAME_CODE_LOCK_4, MiniGamePlay::dialCodeLock({0, 0, 0}, grave), C::STATE_LOCK_4},
        halfDialled,
        {"keypad", C::MINI_GAME_ELOCK_12, MiniGamePlay::typeOnKeypad(std::string(C::PAPER_CODE)), C::STATE_LOCK_12},
        {"grave code", C::MINI_GAME_RIP_CODE, putAway},
        {"knight", C::MINI_GAME_HORSE, knight(), C::STATE_HORSE_COMPLETED},
        knightHalfWay,
        {"tic tac toe", C::MINI_GAME_TTT, ticTacToe(), C::STATE_TTT_COMPLETED},
        tttHalfWay,
        {"trap switch", C::MINI_GAME_TRAP_SWITCH, turnSwitch},
        {"trap switch part filled", C::MINI_GAME_TRAP_SWITCH, turnSwitch, -1, 1, {},
         {{C::ARR_STATE_TRAP_SWITCH_PROGRESS, {30, 10}}}},
    };
}

QM_MINI_GAMES_WON_BY_PLAY(Level7MiniGames, 7, cases());

} // namespace
} // namespace com::velk::testing::level7
