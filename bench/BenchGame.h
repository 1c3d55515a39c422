#pragma once

#include <memory>

#include "app/GameManager.h"
#include "app/managers/SettingsManager.h"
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
#include "support/harness/GameHarness.h"

namespace com::velk::bench {

// The frames the benchmarks measure: every scene, levels 1, 2 and 3 at rest, scrolling and with a puzzle
// open, and level 4 at rest and scrolling.
enum class Situation {
    Scene,
    LevelRest,
    LevelScroll,
    LevelMiniGame,
    Level4Rest,
    Level4Scroll,
    Level3Rest,
    Level3Scroll,
    Level3MiniGame,
    Level2Rest,
    Level2Scroll,
    Level2MiniGame
};

inline int levelOf(Situation s) {
    switch (s) {
    case Situation::Level4Rest:
    case Situation::Level4Scroll:
        return 4;
    case Situation::Level3Rest:
    case Situation::Level3Scroll:
    case Situation::Level3MiniGame:
        return 3;
    case Situation::Level2Rest:
    case Situation::Level2Scroll:
    case Situation::Level2MiniGame:
        return 2;
    default:
        return 1;
    }
}
inline bool isScroll(Situation s) {
    return s == Situation::LevelScroll || s == Situation::Level4Scroll || s == Situation::Level3Scroll ||
           s == Situation::Level2Scroll;
}
inline bool isMiniGame(Situation s) {
    return s == Situation::LevelMiniGame || s == Situation::Level3MiniGame || s == Situation::Level2MiniGame;
}

inline constexpr int CANVAS_HEIGHT = 640;
inline constexpr int FIRST_SCENE = quillmoor::scenes::ScenesCodes::SCENE_INTRO_PRELOAD;
inline constexpr int LAST_SCENE = quillmoor::scenes::ScenesCodes::SCENE_GAME;

inline const char* sceneName(int code) {
    static const char* names[] = {"preload", "logo",     "title",    "welcome", "end",
                                  "about",   "settings", "chapters", "rate",    "level1"};
    return code >= 0 && code <= LAST_SCENE ? names[code] : "?";
}

inline const char* situationName(Situation s) {
    switch (s) {
    case Situation::LevelScroll:
        return "level1_scroll";
    case Situation::LevelMiniGame:
        return "level1_minigame";
    case Situation::Level4Rest:
        return "level4";
    case Situation::Level4Scroll:
        return "level4_scroll";
    case Situation::Level3Rest:
        return "level3";
    case Situation::Level3Scroll:
        return "level3_scroll";
    case Situation::Level3MiniGame:
        return "level3_minigame";
    case Situation::Level2Rest:
        return "level2";
    case Situation::Level2Scroll:
        return "level2_scroll";
    case Situation::Level2MiniGame:
        return "level2_minigame";
    default:
        return "level1";
    }
}

// The whole game headless on a screen 640 pixels high, so the canvas is as wide as the screen.
class BenchGame {
public:
    explicit BenchGame(int canvasWidth) : h(canvasWidth, CANVAS_HEIGHT) {}

    bool boot() {
        h.start();
        return h.runUntil([&] { return h.game().settingsManager != nullptr; }, 300);
    }

    bool openScene(int code, int level = 1) {
        if (code == quillmoor::scenes::ScenesCodes::SCENE_GAME) {
            h.game().settingsManager->activeLevel = level;
        }
        h.scenes().setScene(code);
        if (!h.runUntilScene(code, 120)) {
            return false;
        }
        if (code == quillmoor::scenes::ScenesCodes::SCENE_GAME) {
            if (!h.runUntil([&] { return game() != nullptr && game()->isLevelReady(); }, 300)) {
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
        } else if (auto* level3 = dynamic_cast<g::level3::Level3*>(game()->getLevel()); level3 && level3->miniGames) {
            level3->miniGames->openGame(g::level3::Level3Constants::MINI_GAME_CODE_LOCK_11);
        } else if (auto* level2 = dynamic_cast<g::level2::Level2*>(game()->getLevel()); level2 && level2->miniGames) {
            level2->miniGames->openGame(g::level2::Level2Constants::MINI_GAME_ELOCK_12);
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
        if (s == Situation::Scene) {
            return openScene(code);
        }
        if (!openScene(quillmoor::scenes::ScenesCodes::SCENE_GAME, levelOf(s))) {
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
