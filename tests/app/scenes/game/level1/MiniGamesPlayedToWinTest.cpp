#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Solutions.h"
#include "app/scenes/game/level1/minigames/MiniGameMirrorBox.h"
#include "app/scenes/game/level1/minigames/MiniGameShelfBox.h"
#include "app/scenes/game/level1/minigames/ModelMirrorBox.h"
#include "app/scenes/game/level1/minigames/ModelTableBox1.h"
#include "support/BoardSearch.h"
#include "support/harness/MiniGamePlay.h"
#include "support/harness/MiniGameTable.h"

// Every puzzle of level 1 won by play alone: opened from its first layout (and from a stored half-way
// one where it keeps its progress), then only taps and drags on its board until it closes itself.
namespace com::velk::testing::level1 {
namespace {

namespace mg = quillmoor::scenes::game::level1::minigames;
namespace sol = solutions;
using C = quillmoor::scenes::game::level1::Level1Constants;
using Case = MiniGamePlay::Case;
using Cells = std::vector<int>;

// ---- the mirror box: sliding blocks on a cross ----

const Cells MIRROR_START(mg::ModelMirrorBox::INITIAL_STATE.begin(), mg::ModelMirrorBox::INITIAL_STATE.end());

// A board part of the way: the first slides a player might make.
Cells mirrorPartWay() {
    Cells cells = MIRROR_START;
    for (const Slide& s : {Slide{2, 0, 0, 1}, {1, 3, 1, 0}, {1, 2, 0, 1}, {1, 1, 0, 1}, {2, 1, -1, 0}, {3, 1, -1, 0}}) {
        cells = slid(cells, mg::ModelMirrorBox::FIELD_WIDTH, s);
    }
    return cells;
}

// Flicks each block of a shortest way from the board the store holds.
MiniGamePlay::Moves mirrorBoxFrom(const Cells& board) {
    return [board](MiniGamePlay& play) {
        const auto way = sol::solveMirrorBox(board);
        if (!way) {
            return play.fail("no way opens the box from its board");
        }
        for (const Slide& s : *way) {
            const float x = static_cast<float>(mg::MiniGameMirrorBox::cellLeft(s.x) + 42) - MiniGamePlay::canvasX(0);
            const float y = static_cast<float>(mg::MiniGameMirrorBox::cellTop(s.y) + 42);
            play.flick(x, y, s.dirX, s.dirY);
        }
        return true;
    };
}

// ---- the shelf's dial ----

// The knob swung left and right, the finger 100 units from its middle, so that the lamps light in
// their order: right past 40, left past 40, right past 70 and 100, left past 70, right past 130,
// left past 100 and 130.
bool swingDial(MiniGamePlay& play) {
    constexpr float PI = 3.14159265f;
    const auto at = [&](float degrees) {
        return std::pair{100.0f * std::cos(degrees * PI / 180.0f),
                         static_cast<float>(mg::MiniGameShelfBox::CENTER_Y) + 100.0f * std::sin(degrees * PI / 180.0f)};
    };
    float angle = 0.0f;
    auto [x, y] = at(angle);
    play.press(x, y);
    for (float turn : {55.0f, -55.0f, 115.0f, -85.0f, 145.0f, -115.0f, -145.0f}) {
        while (angle != turn) {
            angle += std::clamp(turn - angle, -15.0f, 15.0f);
            std::tie(x, y) = at(angle);
            play.moveTo(x, y);
        }
    }
    play.release(x, y);
    return true;
}

// ---- table box 1: the sliding balls ----

// The board after the first n taps of the solution, slid by the rule a player sees: the tapped ball
// goes into the gap beside it.
Cells tableBox1After(std::size_t n) {
    Cells cells(mg::ModelTableBox1::INITIAL_STATE.begin(), mg::ModelTableBox1::INITIAL_STATE.end());
    for (std::size_t i = 0; i < n; ++i) {
        const auto gap = static_cast<std::size_t>(std::find(cells.begin(), cells.end(), 0) - cells.begin());
        const auto tapped = static_cast<std::size_t>(sol::TABLE_BOX1_SOLUTION[i][1] * 4 + sol::TABLE_BOX1_SOLUTION[i][0]);
        std::swap(cells[gap], cells[tapped]);
    }
    return cells;
}

constexpr std::size_t TABLE_BOX1_HALF = std::size(sol::TABLE_BOX1_SOLUTION) / 2;

MiniGamePlay::Moves tableBox1From(std::size_t first) {
    return [first](MiniGamePlay& play) {
        for (std::size_t i = first; i < std::size(sol::TABLE_BOX1_SOLUTION); ++i) {
            sol::tapTableBox1Cell(play, sol::TABLE_BOX1_SOLUTION[i][0], sol::TABLE_BOX1_SOLUTION[i][1], 5);
        }
        return true;
    };
}

// ---- table box 2: the turning maze ----

bool walkMaze(MiniGamePlay& play) {
    const auto* box = play.shown<sol::Box2>();
    if (box == nullptr) {
        return play.fail("the maze is not on show");
    }
    // The maze says it is solved by closing itself.
    return sol::playMaze(play, *box, [&] { return play.slot(C::STATE_TABLE_BOX2_COMPLETED) == 1; });
}

// ---- the aquarium ----

MiniGamePlay::Moves fishFrom(int caught) {
    return [caught](MiniGamePlay& play) {
        const auto* fishing = play.shown<sol::Fishing>();
        if (fishing == nullptr) {
            return play.fail("the aquarium is not on show");
        }
        for (int i = caught; i < sol::Fishing::ITEMS_COUNT; ++i) {
            if (!sol::haulOut(play, *fishing, i)) {
                return false;
            }
            play.wait(sol::Fishing::ROD_OUT_FRAMES + 5);
        }
        return true;
    };
}

std::vector<Case> cases() {
    return {
        {"keypad", C::MINI_GAME_ELOCK_12, MiniGamePlay::typeOnKeypad(C::MIRROR_CODE), C::STATE_ELOCK_12},
        {"mirror box", C::MINI_GAME_MIRROR_BOX, mirrorBoxFrom(MIRROR_START), C::STATE_MIRROR_BOX_COMPLETED},
        {"mirror box part way", C::MINI_GAME_MIRROR_BOX, mirrorBoxFrom(mirrorPartWay()),
         C::STATE_MIRROR_BOX_COMPLETED, 1, {}, {{C::ARR_STATE_MIRROR_BOX, mirrorPartWay()}}},
        {"shelf dial", C::MINI_GAME_SHELF_BOX, swingDial, C::STATE_SHELF_BOX_COMPLETED},
        {"table box 1", C::MINI_GAME_TABLE_BOX1, tableBox1From(0), C::STATE_TABLE_BOX1_COMPLETED},
        {"table box 1 half way", C::MINI_GAME_TABLE_BOX1, tableBox1From(TABLE_BOX1_HALF),
         C::STATE_TABLE_BOX1_COMPLETED, 1, {}, {{C::ARR_STATE_TABLE_BOX1, tableBox1After(TABLE_BOX1_HALF)}}},
        {"table box 2", C::MINI_GAME_TABLE_BOX2, walkMaze, C::STATE_TABLE_BOX2_COMPLETED},
        {"fishing", C::MINI_GAME_FISHING, fishFrom(0), C::STATE_FISHING_ITEMS_CATCHED, 4,
         {{C::STATE_ROD_TAKEN, 1}}},
        {"fishing with two caught", C::MINI_GAME_FISHING, fishFrom(2), C::STATE_FISHING_ITEMS_CATCHED, 4,
         {{C::STATE_ROD_TAKEN, 1}, {C::STATE_FISHING_ITEMS_CATCHED, 2}}},
    };
}

QM_MINI_GAMES_WON_BY_PLAY(Level1MiniGames, 1, cases());

} // namespace
} // namespace com::velk::testing::level1
