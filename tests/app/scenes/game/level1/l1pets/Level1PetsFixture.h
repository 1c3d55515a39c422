#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/GameManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Elements.h"
#include "core/misc/Common.h"
#include "support/harness/GameHarness.h"

namespace com::velk::testing::l1pets {

namespace g = quillmoor::scenes::game;
namespace l1 = quillmoor::scenes::game::level1;
using C = l1::Level1Constants;
using K = l1::Level1Elements;

// Level 1 of the whole game on the generated data pack, opened from stored slots with one element
// scrolled to the middle of the canvas.
class Level1PetsTest : public ::testing::Test {
protected:
    bool open(const std::map<int, int>& slots, int centreLevelX) {
        h.start();
        if (!h.runUntil([&] { return h.game().settingsManager != nullptr; }, 300)) {
            return false;
        }
        auto* settings = h.game().settingsManager.get();
        settings->activeLevel = 1;
        for (const auto& [slot, value] : slots) {
            settings->setState(1, slot, value);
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
    // Screen point of an element-local point.
    int sx(const quillmoor::scenes::game::common::SElement& e, int localX) { return game->getDrawX(e.getX()) + localX; }
    // A tap by mouse through the running game (press and release, two frames).
    void tapAt(const quillmoor::scenes::game::common::SElement& e, int localX, int localY) {
        h.tap(static_cast<float>(sx(e, localX)), static_cast<float>(localY));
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
};

} // namespace com::velk::testing::l1pets
