#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/GameManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/IScene.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/MiniGameManager.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1MiniGames.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2MiniGames.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3MiniGames.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4MiniGames.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5MiniGames.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6MiniGames.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7MiniGames.h"
#include "platform/WorkerPool.h"
#include "support/harness/GameHarness.h"

namespace com::velk::bench {

// The frames the benchmarks measure: every scene, and the levels' frames in LEVEL_SITUATIONS.
enum class Kind { Scene, Rest, Scroll, MiniGame };

struct Situation {
    Kind kind = Kind::Scene;
    int level = 1;
};

inline constexpr Situation SCENE{Kind::Scene, 1};

// A level joins the benchmarks with its lines here (a puzzle-open frame once it has a puzzle).
inline constexpr Situation LEVEL_SITUATIONS[] = {
    {Kind::Scroll, 1}, {Kind::MiniGame, 1},                   // level 1 at rest is the game scene's frame
    {Kind::Rest, 2},   {Kind::Scroll, 2},   {Kind::MiniGame, 2},
    {Kind::Rest, 3},   {Kind::Scroll, 3},   {Kind::MiniGame, 3},
    {Kind::Rest, 4},   {Kind::Scroll, 4},   {Kind::MiniGame, 4},
    {Kind::Rest, 5},   {Kind::Scroll, 5},   {Kind::MiniGame, 5},
    {Kind::Rest, 6},   {Kind::Scroll, 6},   {Kind::MiniGame, 6},
    {Kind::Rest, 7},   {Kind::Scroll, 7},   {Kind::MiniGame, 7},
};

// The levels whose loading is measured.
inline constexpr int LOADED_LEVELS[] = {1, 2, 3, 4, 5, 6, 7};

inline bool isScroll(Situation s) {
    return s.kind == Kind::Scroll;
}
inline bool isMiniGame(Situation s) {
    return s.kind == Kind::MiniGame;
}

inline constexpr int CANVAS_HEIGHT = 640;
inline constexpr int FIRST_SCENE = quillmoor::scenes::ScenesCodes::SCENE_INTRO_PRELOAD;
inline constexpr int LAST_SCENE = quillmoor::scenes::ScenesCodes::SCENE_GAME;

inline const char* sceneName(int code) {
    static const char* names[] = {"preload", "logo",     "title",    "welcome", "end",
                                  "about",   "settings", "chapters", "rate",    "level1"};
    return code >= 0 && code <= LAST_SCENE ? names[code] : "?";
}

inline std::string situationName(Situation s) {
    std::string name = "level" + std::to_string(s.level);
    if (s.kind == Kind::Scroll) {
        name += "_scroll";
    } else if (s.kind == Kind::MiniGame) {
        name += "_minigame";
    }
    return name;
}

// The whole game headless on a screen 640 pixels high, so the canvas is as wide as the screen.
// Pictures and data files decode on the worker pool as on a device; workers 0 decodes them on the
// frame thread, one after the other (the serial way, for comparison).
class BenchGame {
public:
    explicit BenchGame(int canvasWidth, unsigned workers = platform::WorkerPool::defaultThreads())
        : h(canvasWidth, CANVAS_HEIGHT) {
        h.host.setWorkerThreads(workers);
    }

    bool boot() {
        h.start();
        return runUntil([&] { return h.game().settingsManager != nullptr; });
    }

    // Steps frames until done() holds. Workers decode in real time while headless frames run free, so
    // the bound is in seconds, not frames; false when it never held.
    bool runUntil(const std::function<bool()>& done, double seconds = 60.0) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) {
                return false;
            }
            h.frames(1);
        }
        return true;
    }

    bool openScene(int code, int level = 1) {
        if (code == quillmoor::scenes::ScenesCodes::SCENE_GAME) {
            h.game().settingsManager->activeLevel = level;
        }
        h.scenes().setScene(code);
        // Up means its resources are in and it has drawn, not only that it is the current scene.
        if (!runUntil([&] {
                auto* scene = h.scenes().sceneAs<quillmoor::scenes::IScene>();
                return h.sceneCode() == code && scene != nullptr && scene->isInitialized();
            })) {
            return false;
        }
        if (code == quillmoor::scenes::ScenesCodes::SCENE_GAME) {
            if (!runUntil([&] { return game() != nullptr && game()->isLevelReady(); })) {
                return false;
            }
        }
        h.frames(5);
        return h.sceneCode() == code;
    }

    quillmoor::scenes::game::Game* game() { return h.scenes().sceneAs<quillmoor::scenes::game::Game>(); }

    bool openMiniGame() {
        namespace g = quillmoor::scenes::game;
        if (game() == nullptr) {
            return false;
        }
        if (auto* level1 = dynamic_cast<g::level1::Level1*>(game()->getLevel()); level1 && level1->miniGames) {
            level1->miniGames->openGame(g::level1::Level1Constants::MINI_GAME_MIRROR_BOX);
        } else if (auto* level2 = dynamic_cast<g::level2::Level2*>(game()->getLevel()); level2 && level2->miniGames) {
            level2->miniGames->openGame(g::level2::Level2Constants::MINI_GAME_ELOCK_12);
        } else if (auto* level3 = dynamic_cast<g::level3::Level3*>(game()->getLevel()); level3 && level3->miniGames) {
            level3->miniGames->openGame(g::level3::Level3Constants::MINI_GAME_CODE_LOCK_11);
        } else if (auto* level4 = dynamic_cast<g::level4::Level4*>(game()->getLevel()); level4 && level4->miniGames) {
            level4->miniGames->openGame(g::level4::Level4Constants::MINI_GAME_ELOCK_12);
        } else if (auto* level5 = dynamic_cast<g::level5::Level5*>(game()->getLevel()); level5 && level5->miniGames) {
            level5->miniGames->openGame(g::level5::Level5Constants::MINI_GAME_FRIDGE_LOCK);
        } else if (auto* level6 = dynamic_cast<g::level6::Level6*>(game()->getLevel()); level6 && level6->miniGames) {
            level6->miniGames->openGame(g::level6::Level6Constants::MINI_GAME_SKULLS_PUZZLE);
        } else if (auto* level7 = dynamic_cast<g::level7::Level7*>(game()->getLevel()); level7 && level7->miniGames) {
            level7->miniGames->openGame(g::level7::Level7Constants::MINI_GAME_CODE_LOCK_4);
        } else {
            return false;
        }
        h.frames(10);
        return game()->getMiniGameManager()->isActive();
    }

    // Puts the game into the situation; false when it cannot get there.
    bool enter(Situation s, int code) {
        if (!boot()) {
            return false;
        }
        if (s.kind == Kind::Scene) {
            return openScene(code);
        }
        if (!openScene(quillmoor::scenes::ScenesCodes::SCENE_GAME, s.level)) {
            return false;
        }
        if (isMiniGame(s)) {
            return openMiniGame();
        }
        if (isScroll(s)) {
            h.press(SCROLL_LEFT, SCROLL_Y);
        }
        return true;
    }

    // One frame of the situation. Scrolling holds the pointer down and sweeps it back and forth.
    void frame(Situation s) {
        if (isScroll(s)) {
            scrollX += scrollStep;
            if (scrollX >= SCROLL_RIGHT || scrollX <= SCROLL_LEFT) {
                scrollStep = -scrollStep;
            }
            h.moveTo(scrollX, SCROLL_Y);
        } else {
            h.frames(1);
        }
    }

    static constexpr float SCROLL_LEFT = 200.0f;
    static constexpr float SCROLL_RIGHT = 600.0f;
    static constexpr float SCROLL_Y = 300.0f;

    testing::GameHarness h;

private:
    float scrollX = SCROLL_LEFT;
    float scrollStep = 20.0f;
};

} // namespace com::velk::bench
