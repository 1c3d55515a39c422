#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace com::velk::testing {

// Breadth-first search over the states of a small board puzzle, built from the puzzle's own rules as
// the test reads them: the shortest list of moves from start to a state that goal accepts, or none
// when no such state is reachable within maxStates states. next lists the moves a state allows, each
// with the state it leads to. State must be ordered (a vector of cells, say).
template <class State, class Move>
std::optional<std::vector<Move>> shortestSolution(
    const State& start, const std::function<bool(const State&)>& goal,
    const std::function<std::vector<std::pair<Move, State>>(const State&)>& next, std::size_t maxStates = 2000000) {
    struct Visit {
        const State* from;
        Move move;
    };
    std::map<State, std::optional<Visit>> seen;
    std::deque<const State*> queue;
    queue.push_back(&seen.emplace(start, std::nullopt).first->first);
    while (!queue.empty()) {
        const State* state = queue.front();
        queue.pop_front();
        if (goal(*state)) {
            std::vector<Move> moves;
            for (const State* s = state; seen.at(*s).has_value(); s = seen.at(*s)->from) {
                moves.insert(moves.begin(), seen.at(*s)->move);
            }
            return moves;
        }
        for (auto& [move, to] : next(*state)) {
            if (seen.size() >= maxStates) {
                return std::nullopt;
            }
            auto [it, added] = seen.emplace(std::move(to), Visit{state, move});
            if (added) {
                queue.push_back(&it->first);
            }
        }
    }
    return std::nullopt;
}

// A board of sliding blocks, cells row by row: a block (above 0) goes one cell into a free (0) cell
// beside it; anything below 0 is no cell or a rock.
struct Slide {
    int x, y, dirX, dirY;
};

inline std::vector<int> slid(std::vector<int> cells, int width, const Slide& s) {
    const auto at = [width](int x, int y) { return static_cast<std::size_t>(y * width + x); };
    cells[at(s.x + s.dirX, s.y + s.dirY)] = cells[at(s.x, s.y)];
    cells[at(s.x, s.y)] = 0;
    return cells;
}

// The shortest slides from the board to one that goal accepts.
inline std::optional<std::vector<Slide>> solveSlidingBlocks(const std::vector<int>& from, int width,
                                                            const std::function<bool(const std::vector<int>&)>& goal) {
    const int height = static_cast<int>(from.size()) / width;
    return shortestSolution<std::vector<int>, Slide>(from, goal, [width, height](const std::vector<int>& c) {
        std::vector<std::pair<Slide, std::vector<int>>> next;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (c[static_cast<std::size_t>(y * width + x)] <= 0) {
                    continue;
                }
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int tx = x + dx;
                    const int ty = y + dy;
                    if (tx >= 0 && tx < width && ty >= 0 && ty < height && c[static_cast<std::size_t>(ty * width + tx)] == 0) {
                        const Slide s{x, y, dx, dy};
                        next.emplace_back(s, slid(c, width, s));
                    }
                }
            }
        }
        return next;
    });
}

} // namespace com::velk::testing
