#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/MiniGameManager.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Elements.h"
#include "app/scenes/game/level1/elements/ElementTable.h"
#include "core/misc/Common.h"
#include "support/harness/GameHarness.h"

namespace com::velk::testing::l1table {

namespace g = quillmoor::scenes::game;
namespace l1 = quillmoor::scenes::game::level1;
namespace mg = quillmoor::scenes::game::level1::minigames;
using C = l1::Level1Constants;
using K = l1::Level1Elements;
using quillmoor::scenes::game::level1::elements::ElementTable;

// Level 1 of the whole game on the generated data pack, opened from stored slots (and boards) with the
// table in the middle of the canvas.
class Level1TableTest : public ::testing::Test {
protected:
    static constexpr int TABLE_X = 1780;

    bool open(const std::map<int, int>& slots = {}, const std::map<int, std::vector<int>>& boards = {}) {
        h.start();
        if (!h.runUntil([&] { return h.game().settingsManager != nullptr; }, 300)) {
            return false;
        }
        auto* settings = h.game().settingsManager.get();
        settings->activeLevel = 1;
        for (const auto& [slot, value] : slots) {
            settings->setState(1, slot, value);
        }
        for (const auto& [id, cells] : boards) {
            settings->setArrState(1, id, std::make_shared<std::vector<int>>(cells));
        }
        const int scroll = core::misc::Common::mod(TABLE_X - quillmoor::GameManager::GAME_WIDTH / 2, 3780);
        settings->setState(1, quillmoor::managers::SettingsManager::STATE_LEVEL_X, scroll);
        h.scenes().setScene(quillmoor::scenes::ScenesCodes::SCENE_GAME);
        if (!h.runUntilScene(quillmoor::scenes::ScenesCodes::SCENE_GAME, 30)) {
            return false;
        }
        game = h.scenes().sceneAs<g::Game>();
        if (game == nullptr || !h.runUntil([&] { return game->isInitialized() && !game->isAnimated(); }, 300)) {
            return false;
        }
        level = dynamic_cast<l1::Level1*>(game->getLevel());
        if (level == nullptr || level->elementsList == nullptr) {
            return false;
        }
        table = dynamic_cast<ElementTable*>(level->elementsList->findElement(K::KIND_TABLE));
        return table != nullptr;
    }

    // A fresh table built from the slots and models as they are now: what a reopened level shows.
    std::unique_ptr<ElementTable> rebuiltTable() {
        return std::make_unique<ElementTable>(level, K::KIND_TABLE, TABLE_X, 0);
    }
    void select(int item) {
        game->inventory->addItem(item);
        game->inventory->activeItem = item;
    }
    int sx(int localX) const { return game->getDrawX(TABLE_X) + localX; }
    // A tap by mouse through the running game (press and release, two frames).
    void tapTable(int localX, int localY) { h.tap(static_cast<float>(sx(localX)), static_cast<float>(localY)); }
    void tapCanvas(float x, float y) { h.tap(x, y); }
    float cx() const { return static_cast<float>(quillmoor::GameManager::GAME_WIDTH / 2); }

    g::common::SMiniGame* miniGame() const { return game->getMiniGameManager()->getActiveGame(); }
    template <typename T>
    T* openGame() const {
        return dynamic_cast<T*>(miniGame());
    }
    int plays(const std::string& clipPart) const {
        int n = 0;
        for (const auto& p : h.host.sound.plays()) {
            n += p.clip.find(clipPart) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    int slot(int id) const { return game->getState(id); }

    GameHarness h;
    g::Game* game = nullptr;
    l1::Level1* level = nullptr;
    ElementTable* table = nullptr;
};

} // namespace com::velk::testing::l1table
