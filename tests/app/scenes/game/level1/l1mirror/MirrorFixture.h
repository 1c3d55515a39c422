#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/GameManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/MiniGameManager.h"
#include "app/scenes/game/common/SElement.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Elements.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"
#include "support/harness/GameHarness.h"

namespace com::velk::testing::l1mirror {

namespace g = quillmoor::scenes::game;
namespace l1 = quillmoor::scenes::game::level1;
using C = l1::Level1Constants;
using K = l1::Level1Elements;

// Level 1 of the whole game on the generated data pack, opened from stored slots (and boards) with
// one level x scrolled to the middle of the canvas.
class MirrorTest : public ::testing::Test {
protected:
    bool open(const std::map<int, int>& slots, int centreLevelX,
              const std::map<int, std::vector<int>>& arrays = {}) {
        h.start();
        if (!h.runUntil([&] { return h.game().settingsManager != nullptr; }, 300)) {
            return false;
        }
        auto* settings = h.game().settingsManager.get();
        settings->activeLevel = 1;
        for (const auto& [slot, value] : slots) {
            settings->setState(1, slot, value);
        }
        for (const auto& [slot, cells] : arrays) {
            settings->setArrState(1, slot, std::make_shared<std::vector<int>>(cells));
        }
        const int scroll = core::misc::Common::mod(centreLevelX - quillmoor::GameManager::GAME_WIDTH / 2, 3780);
        settings->setState(1, quillmoor::managers::SettingsManager::STATE_LEVEL_X, scroll == 0 ? 1 : scroll);
        h.scenes().setScene(quillmoor::scenes::ScenesCodes::SCENE_GAME);
        if (!h.runUntilScene(quillmoor::scenes::ScenesCodes::SCENE_GAME, 30)) {
            return false;
        }
        game = h.scenes().sceneAs<g::Game>();
        if (game == nullptr || !h.runUntil([&] { return game->isInitialized(); }, 300)) {
            return false;
        }
        // Past the scene's fade-in, which takes no input.
        h.frames(30);
        level = dynamic_cast<l1::Level1*>(game->getLevel());
        return level != nullptr && level->elementsList != nullptr;
    }

    template <typename T>
    T* element(int kind) {
        return dynamic_cast<T*>(level->elementsList->findElement(kind));
    }
    // A fresh element of the kind built from the slots as they are now: what a reopened level shows.
    template <typename T>
    std::unique_ptr<T> rebuilt(int kind, int levelX) {
        auto built = level->elementsList->createElement(kind, levelX, 0);
        auto* typed = dynamic_cast<T*>(built.get());
        if (typed == nullptr) {
            return nullptr;
        }
        built.release();
        return std::unique_ptr<T>(typed);
    }
    void select(int item) {
        game->inventory->addItem(item);
        game->inventory->activeItem = item;
    }
    // Screen x of an element-local x.
    int sx(const g::common::SElement& e, int localX) { return game->getDrawX(e.getX()) + localX; }
    // A direct tap on the element, outside the frame loop.
    bool tapElement(g::common::SElement& e, int localX, int localY) { return e.hitTest(sx(e, localX), localY); }
    // A tap by mouse through the running game (press and release, two frames).
    void tapAt(const g::common::SElement& e, int localX, int localY) {
        h.tap(static_cast<float>(sx(e, localX)), static_cast<float>(localY));
    }
    // Sets the shared pointer record as a drag from start to now would leave it.
    void pointer(float startX, float startY, float x, float y) {
        game->gameAction->startPosition = {startX, startY};
        game->gameAction->currentPosition = {x, y};
    }
    int plays(const std::string& clipPart) const {
        int n = 0;
        for (const auto& p : h.host.sound.plays()) {
            n += p.clip.find(clipPart) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    int slot(int id) const { return game->getState(id); }
    bool miniGameOpen() const { return game->getMiniGameManager()->isActive(); }
    static int cx() { return quillmoor::GameManager::GAME_WIDTH / 2; }

    GameHarness h;
    g::Game* game = nullptr;
    l1::Level1* level = nullptr;
};

} // namespace com::velk::testing::l1mirror
