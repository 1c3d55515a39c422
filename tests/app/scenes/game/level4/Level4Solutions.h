#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "app/scenes/game/level4/minigames/ModelReverse.h"
#include "support/BoardSearch.h"

// What a player works out from level 4's boards, read from their rules: shared by the table of every
// puzzle won by play and the checks of the puzzles' data.
namespace com::velk::testing::level4::solutions {

using Cells = std::vector<int>;
using Reverse = quillmoor::scenes::game::level4::minigames::ModelReverse;

using Tap = std::pair<int, int>;

// A tap on a ball flips it and the balls around it; every ball lit opens the lock.
inline std::optional<std::vector<Tap>> lightEveryBall(const Cells& from) {
    constexpr int W = Reverse::FIELD_WIDTH;
    constexpr int H = Reverse::FIELD_HEIGHT;
    return shortestSolution<Cells, Tap>(
        from,
        [](const Cells& c) {
            for (int v : c) {
                if (v == Reverse::DARK) {
                    return false;
                }
            }
            return true;
        },
        [](const Cells& c) {
            std::vector<std::pair<Tap, Cells>> next;
            for (int y = 0; y < H; ++y) {
                for (int x = 0; x < W; ++x) {
                    if (c[static_cast<std::size_t>(y * W + x)] == Reverse::NO_BALL) {
                        continue;
                    }
                    Cells flipped = c;
                    for (int j = std::max(0, y - 1); j <= std::min(H - 1, y + 1); ++j) {
                        for (int i = std::max(0, x - 1); i <= std::min(W - 1, x + 1); ++i) {
                            auto& v = flipped[static_cast<std::size_t>(j * W + i)];
                            if (v != Reverse::NO_BALL) {
                                v = v == Reverse::LIT ? Reverse::DARK : Reverse::LIT;
                            }
                        }
                    }
                    next.emplace_back(Tap{x, y}, std::move(flipped));
                }
            }
            return next;
        });
}

// The box opens with marked block 4 in the top right corner, 3 in the bottom left one and 2 on the
// right of the third row.
inline bool caveBoxOpen(const Cells& c) {
    return c[3] == 4 && c[12] == 3 && c[11] == 2;
}

} // namespace com::velk::testing::level4::solutions
