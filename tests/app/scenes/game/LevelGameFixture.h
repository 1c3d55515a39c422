#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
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
#include "core/misc/Common.h"
#include "core/graphics/GameCanvas.h"
#include "core/misc/GameAction.h"
#include "support/harness/GameHarness.h"

namespace com::velk::testing {

// One level of the whole game on the generated data pack (an 800 x 640 canvas), opened from stored
// slots (and boards), with ways to find, rebuild and tap its elements and to count what they played.
// LevelT is the level's class (with its elementsList), LEVEL its number, LEVEL_WIDTH its panorama.
template <class LevelT, int LEVEL, int WIDTH>
class LevelGameFixture : public ::testing::Test {
protected:
    using SElement = quillmoor::scenes::game::common::SElement;
    static constexpr int LEVEL_NUMBER = LEVEL;
    static constexpr int LEVEL_WIDTH = WIDTH;

    // Starts the game once and waits for the common resources.
    bool startGame() {
        if (!started) {
            started = true;
            h.start();
        }
        return h.runUntil([&] { return h.game().settingsManager != nullptr; }, 300);
    }
    quillmoor::managers::SettingsManager& settings() { return *h.game().settingsManager; }

    // Opens the level from the slots and boards with level x centreLevelX in the middle of the canvas,
    // past the scene's fade-in (which takes no input).
    bool open(const std::map<int, int>& slots, int centreLevelX, const std::map<int, std::vector<int>>& boards = {}) {
        if (!startGame()) {
            return false;
        }
        auto& s = settings();
        s.activeLevel = LEVEL;
        for (const auto& [id, value] : slots) {
            s.setState(LEVEL, id, value);
        }
        for (const auto& [id, cells] : boards) {
            s.setArrState(LEVEL, id, std::make_shared<std::vector<int>>(cells));
        }
        const int scroll = core::misc::Common::mod(centreLevelX - cx(), LEVEL_WIDTH);
        // A stored 0 means "never scrolled" and would put the level at its start.
        s.setState(LEVEL, quillmoor::managers::SettingsManager::STATE_LEVEL_X, scroll == 0 ? 1 : scroll);
        h.scenes().setScene(quillmoor::scenes::ScenesCodes::SCENE_GAME);
        if (!h.runUntilScene(quillmoor::scenes::ScenesCodes::SCENE_GAME, 30)) {
            return false;
        }
        game = h.scenes().sceneAs<quillmoor::scenes::game::Game>();
        if (game == nullptr || !h.runUntil([&] { return game->isInitialized() && !game->isAnimated(); }, 300)) {
            return false;
        }
        level = dynamic_cast<LevelT*>(game->getLevel());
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
    // Sets the shared pointer record as a drag from start to now would leave it.
    void pointer(float startX, float startY, float x, float y) {
        game->gameAction->startPosition = {startX, startY};
        game->gameAction->currentPosition = {x, y};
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
    quillmoor::scenes::game::common::SMiniGame* miniGame() const {
        return game->getMiniGameManager()->getActiveGame();
    }
    bool miniGameOpen() const { return game->getMiniGameManager()->isActive(); }
    // Left edges (canvas units) of the textured quads one drawing call puts on an 800 x 640 canvas.
    std::vector<float> drawnLefts(const std::function<void(core::graphics::GameCanvas&)>& draw) {
        core::graphics::GameCanvas canvas{h.host, 800, 640};
        h.host.device.beginFrame(800, 640);
        canvas.beginDraw();
        draw(canvas);
        canvas.endDraw();
        h.host.device.endFrame();
        std::vector<float> lefts;
        for (const auto& d : h.host.device.draws()) {
            if (d.kind != platform::headless::RecordingRenderDevice::Kind::Textured || d.texVertices.empty()) {
                continue;
            }
            float left = std::numeric_limits<float>::max();
            for (const auto& v : d.texVertices) {
                left = std::min(left, v.x * 800.0f);
            }
            lefts.push_back(left);
        }
        return lefts;
    }

    static int cx() { return quillmoor::GameManager::GAME_WIDTH / 2; }

    GameHarness h;
    quillmoor::scenes::game::Game* game = nullptr;
    LevelT* level = nullptr;

private:
    bool started = false;
};

} // namespace com::velk::testing
