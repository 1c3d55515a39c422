/*
 * Plays a puzzle by turning board points into canvas points and sending them to the harness as
 * touches. playToWin is the whole path: open the level on the case's store, open the mini-game,
 * run the moves, wait for the puzzle to close, then compare the solved slot. Steps that fail leave
 * their reason through fail, which returns false so that it can end a return statement, and
 * playToWin turns that reason into its result. Moves are functions that receive the player, so a
 * table can hold them before any game exists.
 */
#include "support/harness/MiniGamePlay.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>
#include <utility>
#include <memory>

#include "app/GameManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/MiniGameManager.h"
#include "support/harness/LevelMiniGames.h"
#include "support/harness/LevelPlaythrough.h"

namespace com::velk::testing {

using quillmoor::managers::SettingsManager;
using quillmoor::scenes::game::Game;

MiniGamePlay::MiniGamePlay(GameHarness& harness, int level) : h(harness), levelNumber(level) {}

bool MiniGamePlay::open(const Case& c) {
    // The case's slots and boards are written while the level is not yet open, because the level
    // is built on what the settings hold at that moment.
    Game* g = playthrough::openLevel(h, levelNumber, [&](SettingsManager& settings) {
        for (const auto& [id, value] : c.slots) {
            settings.setState(levelNumber, id, value);
        }
        for (const auto& [id, cells] : c.boards) {
            settings.setArrState(levelNumber, id, std::make_shared<std::vector<int>>(cells));
        }
    });
    return g != nullptr ? openMiniGame(*g, c.miniGame) : fail("level " + std::to_string(levelNumber) + " never came to rest");
}

bool MiniGamePlay::open(int miniGame) {
    Game* g = playthrough::openLevel(h, levelNumber);
    return g != nullptr ? openMiniGame(*g, miniGame) : fail("level " + std::to_string(levelNumber) + " never came to rest");
}

bool MiniGamePlay::openMiniGame(Game& g, int miniGame) {
    if (!levels::openMiniGame(g, miniGame)) {
        return fail("the level does not open mini-games");
    }
    // The request alone does not prove that a puzzle opened, as an id unknown to the level is
    // accepted too; an active game within 10 frames does.
    return waitUntil([this] { return isOpen(); }, 10, "mini-game " + std::to_string(miniGame) + " never opened");
}

std::string MiniGamePlay::playToWin(GameHarness& harness, int level, const Case& c) {
    MiniGamePlay play(harness, level);
    if (c.partWay) {
        // The part-way moves get a harness of their own, so nothing of that game but its store can
        // reach the second one.
        GameHarness earlier;
        MiniGamePlay first(earlier, level);
        if (!first.open(c)) {
            return first.lastError();
        }
        if (!c.partWay(first)) {
            return "the part-way moves stopped: " + first.lastError();
        }
        if (!first.isOpen()) {
            return "the puzzle closed on the part-way moves";
        }
        earlier.stop();
        // Read after the earlier game has stopped, so the copy is what it left at its end, and
        // restored before play opens the level, which is what launches the second game.
        playthrough::restoreStore(harness, earlier.host.prefs.stored());
        // Opened by id and not by the case: open(c) would write the case's slots and boards again,
        // over the progress being carried across.
        if (!play.open(c.miniGame)) {
            return "after the restart: " + play.lastError();
        }
    } else if (!play.open(c)) {
        return play.lastError();
    }
    if (!c.moves(play)) {
        return "the moves stopped: " + play.lastError();
    }
    // The reason is left empty because the message returned below replaces it.
    if (!play.waitUntil([&] { return !play.isOpen(); }, 300, "")) {
        return "the puzzle did not close itself after the moves";
    }
    if (c.solvedSlot >= 0 && play.slot(c.solvedSlot) != c.solvedValue) {
        return "the puzzle closed, but slot " + std::to_string(c.solvedSlot) + " holds " +
               std::to_string(play.slot(c.solvedSlot)) + ", not " + std::to_string(c.solvedValue);
    }
    return "";
}

float MiniGamePlay::canvasX(float x) {
    // Board x 0 is the middle of the canvas, so negative values lie to its left. Only x is
    // shifted; y goes to the harness as it is.
    return static_cast<float>(quillmoor::GameManager::GAME_WIDTH / 2) + x;
}

MiniGamePlay::Moves MiniGamePlay::typeOnKeypad(std::string code) {
    return [code](MiniGamePlay& play) {
        for (char digit : code) {
            if (digit < '1' || digit > '9') {
                return play.fail(std::string("the keypad has no key ") + digit);
            }
            // Keys of 92 units, 94 apart, rows 1 2 3, 4 5 6, 7 8 9 from (-140, 206).
            const int k = digit - '1';
            // The constants are key middles: -140 + 46 is -94 and 206 + 46 is 252. For '5', k is
            // 4, which gives column 1 and row 1, so the tap lands at (0, 346).
            play.tap(-94.0f + 94.0f * static_cast<float>(k % 3), 252.0f + 94.0f * static_cast<float>(k / 3));
        }
        return true;
    };
}

MiniGamePlay::Moves MiniGamePlay::dialCodeLock(std::array<int, 3> shown, std::array<int, 3> code) {
    return [shown, code](MiniGamePlay& play) {
        for (std::size_t disc = 0; disc < code.size(); ++disc) {
            // Discs 103 units wide from x -150; a digit per 80 units of drag, down counting up, and
            // the shorter way round in drags of at most three digits.
            int ahead = (code[disc] - shown[disc] + 10) % 10;
            int steps = ahead <= 5 ? ahead : ahead - 10;
            const float x = -150.0f + 103.0f * static_cast<float>(disc) + 51.0f;
            while (steps != 0) {
                const int now = std::clamp(steps, -3, 3);
                // The start depends on the direction so that the longest drags stay near the disc:
                // three digits up run from 270 to 510, three down from 410 to 170.
                const float from = now > 0 ? 270.0f : 410.0f;
                play.drag(x, from, x, from + 80.0f * static_cast<float>(now), 6, 2);
                steps -= now;
            }
        }
        return true;
    };
}

void MiniGamePlay::tap(float x, float y, int settle) {
    h.tap(canvasX(x), y);
    h.frames(settle);
}

void MiniGamePlay::press(float x, float y) {
    h.press(canvasX(x), y);
}

void MiniGamePlay::moveTo(float x, float y) {
    h.moveTo(canvasX(x), y);
}

void MiniGamePlay::release(float x, float y, int settle) {
    h.release(canvasX(x), y);
    h.frames(settle);
}

void MiniGamePlay::drag(float fromX, float fromY, float toX, float toY, int steps, int settle) {
    h.drag(canvasX(fromX), fromY, canvasX(toX), toY, steps);
    h.frames(settle);
}

void MiniGamePlay::flick(float x, float y, int dirX, int dirY, int settle) {
    drag(x, y, x + 30.0f * static_cast<float>(dirX), y + 30.0f * static_cast<float>(dirY), 3, settle);
}

void MiniGamePlay::circle(float x, float y, float radius, float fromDegrees, float degrees, int settle) {
    const auto at = [&](float d) {
        const float a = d * 3.14159265f / 180.0f;
        return std::pair{x + radius * std::cos(a), y + radius * std::sin(a)};
    };
    auto [px, py] = at(fromDegrees);
    press(px, py);
    // At least four moves are made however short the arc: 90 degrees gives 6 steps of 15, while 20
    // degrees would need only 2 and gets 4 steps of 5.
    const int steps = std::max(4, static_cast<int>(std::ceil(std::abs(degrees) / 15.0f)));
    for (int i = 1; i <= steps; ++i) {
        std::tie(px, py) = at(fromDegrees + degrees * static_cast<float>(i) / static_cast<float>(steps));
        moveTo(px, py);
    }
    release(px, py, settle);
}

void MiniGamePlay::wait(int frames) {
    h.frames(frames);
}

bool MiniGamePlay::waitUntil(const std::function<bool()>& condition, int maxFrames, const std::string& what) {
    // Checked before any frame runs, so a condition that already holds costs no time.
    if (condition()) {
        return true;
    }
    return h.runUntil(condition, maxFrames) || fail(what);
}

Game* MiniGamePlay::game() const {
    return h.scenes().sceneAs<Game>();
}

quillmoor::scenes::game::common::SMiniGame* MiniGamePlay::active() const {
    const Game* g = game();
    return g != nullptr ? g->getMiniGameManager()->getActiveGame() : nullptr;
}

bool MiniGamePlay::isOpen() const {
    return active() != nullptr;
}

int MiniGamePlay::slot(int id) const {
    return h.game().settingsManager->getState(levelNumber, id);
}

bool MiniGamePlay::fail(const std::string& reason) {
    error = reason;
    return false;
}

void PrintTo(const MiniGamePlay::Case& c, std::ostream* os) {
    *os << c.name;
}

// Drops every other character and starts a new capital after it, so "code lock 2" becomes
// "CodeLock2". Names that differ only in punctuation can come out the same, and gtest needs each
// name in a suite to be unique.
std::string caseName(const MiniGamePlay::Case& c) {
    // gtest takes letters, digits and underscores.
    std::string name;
    bool upper = true;
    for (char ch : c.name) {
        if (std::isalnum(static_cast<unsigned char>(ch)) != 0) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

} // namespace com::velk::testing
