#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/misc/Types.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::common {

// A sliding board kept in an array slot as its cells row by row. Moves only rearrange the pieces, so
// a stored board that is not a rearrangement of the initial layout is broken and is not played.
class StoredBoard {
public:
    // Whether cells could have come from initial by moves: as many cells, every value in
    // [minValue, maxValue], the pinned value (cells that never move) exactly where initial has it,
    // and as many of each value as initial.
    template <std::size_t N>
    static bool isRearrangement(const std::vector<int>& cells, const std::array<int, N>& initial, int minValue,
                                int maxValue, std::optional<int> pinned = std::nullopt) {
        if (cells.size() != N || maxValue < minValue) {
            return false;
        }
        std::vector<int> counts(static_cast<std::size_t>(maxValue - minValue + 1), 0);
        std::vector<int> expected(counts.size(), 0);
        for (std::size_t i = 0; i < N; ++i) {
            const int v = cells[i];
            const int want = initial[i];
            if (v < minValue || v > maxValue || want < minValue || want > maxValue) {
                return false;
            }
            if (pinned && (v == *pinned) != (want == *pinned)) {
                return false;
            }
            ++counts[static_cast<std::size_t>(v - minValue)];
            ++expected[static_cast<std::size_t>(want - minValue)];
        }
        return counts == expected;
    }

    // The stored board when there is one that isValid accepts; otherwise initial, with brokenMessage
    // logged when a board was stored but cannot be played.
    template <std::size_t N>
    static std::array<int, N> load(const core::misc::IntArray& stored, const std::array<int, N>& initial,
                                   bool (*isValid)(const std::vector<int>&), const std::string& brokenMessage) {
        if (!stored || stored->empty()) {
            return initial;
        }
        if (!isValid(*stored)) {
            platform::Log::line(brokenMessage);
            return initial;
        }
        std::array<int, N> cells{};
        std::copy_n(stored->begin(), N, cells.begin());
        return cells;
    }

    // A field indexed by column, then row, as row-by-row cells for its array slot.
    template <std::size_t W, std::size_t H>
    static core::misc::IntArray toCells(const std::array<std::array<int, H>, W>& field) {
        auto cells = std::make_shared<std::vector<int>>(W * H);
        for (std::size_t y = 0; y < H; ++y) {
            for (std::size_t x = 0; x < W; ++x) {
                (*cells)[y * W + x] = field[x][y];
            }
        }
        return cells;
    }

    // Row-by-row cells into a field indexed by column, then row.
    template <std::size_t W, std::size_t H>
    static void toField(const std::array<int, W * H>& cells, std::array<std::array<int, H>, W>& field) {
        for (std::size_t y = 0; y < H; ++y) {
            for (std::size_t x = 0; x < W; ++x) {
                field[x][y] = cells[y * W + x];
            }
        }
    }
};

} // namespace com::velk::quillmoor::scenes::game::common
