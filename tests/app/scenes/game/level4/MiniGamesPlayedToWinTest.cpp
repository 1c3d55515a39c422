#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/minigames/MiniGameBoxCave.h"
#include "app/scenes/game/level4/minigames/MiniGamePic.h"
#include "app/scenes/game/level4/minigames/MiniGameReverse.h"
#include "app/scenes/game/level4/minigames/ModelBoxCave.h"
#include "app/scenes/game/level4/minigames/ModelPic.h"
#include "app/scenes/game/level4/minigames/ModelReverse.h"
#include "Level4Solutions.h"
#include "support/BoardSearch.h"
#include "support/harness/MiniGamePlay.h"
#include "support/harness/MiniGameTable.h"

// Every puzzle of level 4 won by play alone: opened from its first layout (and, where it keeps its
// progress, from what a game played part way and then closed left in the store), then only taps and
// drags on its board until it closes itself.
namespace com::velk::testing::level4 {
namespace {

namespace mg = quillmoor::scenes::game::level4::minigames;
using C = quillmoor::scenes::game::level4::Level4Constants;
using Case = MiniGamePlay::Case;
using Cells = std::vector<int>;
using solutions::Tap;

constexpr std::size_t ALL = 1000;

// ---- the ball board of lock 10 ----

const std::vector<Tap>& ballTaps() {
    static const std::vector<Tap> taps =
        solutions::lightEveryBall(Cells(mg::ModelReverse::INITIAL_STATE.begin(), mg::ModelReverse::INITIAL_STATE.end()))
            .value_or(std::vector<Tap>{});
    return taps;
}

bool tapBall(MiniGamePlay& play, const Tap& t) {
    play.tap(mg::MiniGameReverse::ballLeft(t.first) + 32.0f, mg::MiniGameReverse::ballTop(t.second) + 32.0f, 2);
    return true;
}

// ---- the cave box's sliding blocks ----

const std::vector<Slide>& caveSlides() {
    static const std::vector<Slide> slides =
        solveSlidingBlocks(Cells(mg::ModelBoxCave::INITIAL_STATE.begin(), mg::ModelBoxCave::INITIAL_STATE.end()),
                           mg::ModelBoxCave::FIELD_WIDTH, solutions::caveBoxOpen)
            .value_or(std::vector<Slide>{});
    return slides;
}

bool flickBlock(MiniGamePlay& play, const Slide& s) {
    play.flick(mg::MiniGameBoxCave::cellLeft(s.x) + 35.0f, mg::MiniGameBoxCave::cellTop(s.y) + 34.0f, s.dirX, s.dirY);
    return true;
}

// ---- the cave painting ----

// Each tile turned upright: a tap turns it a quarter on, so one standing v quarters round takes
// 4 - v taps.
const std::vector<Tap>& tileTaps() {
    static const std::vector<Tap> taps = [] {
        std::vector<Tap> all;
        const auto& tiles = mg::ModelPic::INITIAL_STATE;
        for (int y = 0; y < mg::ModelPic::FIELD_HEIGHT; ++y) {
            for (int x = 0; x < mg::ModelPic::FIELD_WIDTH; ++x) {
                const int v = tiles[static_cast<std::size_t>(y * mg::ModelPic::FIELD_WIDTH + x)];
                for (int k = 0; k < (4 - v) % 4; ++k) {
                    all.emplace_back(x, y);
                }
            }
        }
        return all;
    }();
    return taps;
}

bool tapTile(MiniGamePlay& play, const Tap& t) {
    const auto* pic = play.shown<mg::MiniGamePic>();
    if (pic == nullptr) {
        return play.fail("the painting is not on show");
    }
    play.tap(pic->tileLeft(t.first) + 34.0f, pic->tileTop(t.second) + 34.0f, 0);
    return play.waitUntil([&] { return pic->getRotationTime() <= 0.0f; }, 20, "the tile never stopped turning");
}

std::vector<Case> cases() {
    return {
        {"keypad", C::MINI_GAME_ELOCK_12, MiniGamePlay::typeOnKeypad(C::STONE_CODE), C::STATE_ELOCK_12},
        {"ball board", C::MINI_GAME_REVERSE, stepsOf(&ballTaps, 0, ALL, tapBall), C::STATE_REVERSE_COMPLETED},
        {"ball board part flipped", C::MINI_GAME_REVERSE, stepsOf(&ballTaps, 2, ALL, tapBall),
         C::STATE_REVERSE_COMPLETED, 1, {}, {}, stepsOf(&ballTaps, 0, 2, tapBall)},
        {"cave box", C::MINI_GAME_BOXCAVE, stepsOf(&caveSlides, 0, ALL, flickBlock), C::STATE_BOXCAVE_COMPLETED},
        {"cave box part way", C::MINI_GAME_BOXCAVE, stepsOf(&caveSlides, 8, ALL, flickBlock),
         C::STATE_BOXCAVE_COMPLETED, 1, {}, {}, stepsOf(&caveSlides, 0, 8, flickBlock)},
        {"cave painting", C::MINI_GAME_PIC, stepsOf(&tileTaps, 0, ALL, tapTile), C::STATE_PIC_COMPLETED},
        {"cave painting part turned", C::MINI_GAME_PIC, stepsOf(&tileTaps, 20, ALL, tapTile), C::STATE_PIC_COMPLETED,
         1, {}, {}, stepsOf(&tileTaps, 0, 20, tapTile)},
    };
}

QM_MINI_GAMES_WON_BY_PLAY(Level4MiniGames, 4, cases());

} // namespace
} // namespace com::velk::testing::level4
