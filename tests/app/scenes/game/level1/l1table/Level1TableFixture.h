#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/scenes/game/level1/Level1GameFixture.h"
#include "app/scenes/game/level1/elements/ElementTable.h"

namespace com::velk::testing::l1table {

namespace g = quillmoor::scenes::game;
namespace l1 = quillmoor::scenes::game::level1;
namespace mg = quillmoor::scenes::game::level1::minigames;
using C = l1::Level1Constants;
using K = l1::Level1Elements;
using quillmoor::scenes::game::level1::elements::ElementTable;

// Level 1 with the table in the middle of the canvas.
class Level1TableTest : public level1::Level1GameFixture {
protected:
    static constexpr int TABLE_X = 1780;

    bool open(const std::map<int, int>& slots = {}, const std::map<int, std::vector<int>>& boards = {}) {
        if (!level1::Level1GameFixture::open(slots, TABLE_X, boards)) {
            return false;
        }
        table = element<ElementTable>(K::KIND_TABLE);
        return table != nullptr;
    }

    // A fresh table built from the slots and models as they are now: what a reopened level shows.
    std::unique_ptr<ElementTable> rebuiltTable() {
        return std::make_unique<ElementTable>(level, K::KIND_TABLE, TABLE_X, 0);
    }
    int sx(int localX) const { return game->getDrawX(TABLE_X) + localX; }
    // A tap by mouse through the running game (press and release, two frames).
    void tapTable(int localX, int localY) { h.tap(static_cast<float>(sx(localX)), static_cast<float>(localY)); }
    void tapCanvas(float x, float y) { h.tap(x, y); }

    template <typename T>
    T* openGame() const {
        return dynamic_cast<T*>(miniGame());
    }

    ElementTable* table = nullptr;
};

} // namespace com::velk::testing::l1table
