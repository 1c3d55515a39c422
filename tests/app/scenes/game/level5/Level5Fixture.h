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
#include "app/scenes/game/common/SElement.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Elements.h"
#include "core/misc/Common.h"
#include "support/harness/GameHarness.h"

namespace com::velk::testing::level5 {

namespace l5 = quillmoor::scenes::game::level5;
using C = l5::Level5Constants;
using E = l5::Level5Elements;
using quillmoor::managers::SettingsManager;
using quillmoor::scenes::ScenesCodes;
using quillmoor::scenes::game::Game;

// The shop of the whole game on the generated data pack (an 800 x 640 canvas), opened from stored
// slots and arrays with a given level x in the middle of the canvas, and ways to tap its elements.
class Level5Fixture : public ::testing::Test {
protected:
    using SElement = quillmoor::scenes::game::common::SElement;

    bool startGame() {
        if (!started) {
            started = true;
            h.start();
        }
        return h.runUntil([&] { return h.game().settingsManager != nullptr; }, 300);
    }
    SettingsManager& settings() { return *h.game().settingsManager; }

    // Opens the shop, past the scene's fade-in (which takes no input). The slots and arrays given are
    // stored first; centreLevelX < 0 keeps the stored (or first-visit) scroll position.
    bool open(const std::map<int, int>& slots = {}, const std::map<int, std::vector<int>>& arrays = {},
              int centreLevelX = -1) {
        if (!startGame()) {
            return false;
        }
        auto& s = settings();
        s.activeLevel = 5;
        for (const auto& [id, value] : slots) {
            s.setState(5, id, value);
        }
        for (const auto& [id, cells] : arrays) {
            s.setArrState(5, id, std::make_shared<std::vector<int>>(cells));
        }
        if (centreLevelX >= 0) {
            const int scroll = core::misc::Common::mod(centreLevelX - cx(), l5::Level5::TOTAL_LENGTH);
            // A stored 0 means "never scrolled" and would put the level at its start.
            s.setState(5, SettingsManager::STATE_LEVEL_X, scroll == 0 ? 1 : scroll);
        }
        h.scenes().setScene(ScenesCodes::SCENE_GAME);
        if (!h.runUntilScene(ScenesCodes::SCENE_GAME, 30)) {
            return false;
        }
        game = h.scenes().sceneAs<Game>();
        if (game == nullptr || !h.runUntil([&] { return game->isInitialized() && !game->isAnimated(); }, 300)) {
            return false;
        }
        level = dynamic_cast<l5::Level5*>(game->getLevel());
        return level != nullptr && level->elementsList != nullptr;
    }
    // Leaves for the chapter menu and opens the shop again from what was stored.
    bool reopen(int centreLevelX = -1) {
        h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
        if (!h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300)) {
            return false;
        }
        game = nullptr;
        level = nullptr;
        return open({}, {}, centreLevelX);
    }

    template <typename T>
    T* element(int kind) {
        return dynamic_cast<T*>(level->elementsList->findElement(kind));
    }
    // Puts the item into the inventory (when it is not there) and selects it; -1 selects nothing.
    void select(int item) {
        if (item >= 0 && !game->inventory->isInventoryItemExist(item)) {
            game->inventory->addItem(item);
        }
        game->inventory->activeItem = item;
    }
    // Screen x of an element-local x.
    int sx(const SElement& e, int localX) const { return game->getDrawX(e.getX()) + localX; }
    // A direct tap on the element, outside the frame loop: whether it took it.
    bool tapElement(SElement& e, int localX, int localY) { return e.hitTest(sx(e, localX), localY); }
    // A tap by mouse through the running game (press and release, two frames).
    void tapAt(const SElement& e, int localX, int localY) {
        h.tap(static_cast<float>(sx(e, localX)), static_cast<float>(localY));
    }
    // Plays of clips whose path holds the part.
    int plays(const std::string& clipPart) const {
        int n = 0;
        for (const auto& p : h.host.sound.plays()) {
            n += p.clip.find(clipPart) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    int slot(int id) const { return game->getState(id); }
    static int cx() { return quillmoor::GameManager::GAME_WIDTH / 2; }

    GameHarness h;
    Game* game = nullptr;
    l5::Level5* level = nullptr;

private:
    bool started = false;
};

} // namespace com::velk::testing::level5
