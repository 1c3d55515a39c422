/*
 * Runs a list of named actions against the game scene and stops at the first that fails, naming
 * it. Actions call back into this class to touch points of the level. Such a touch first brings
 * the point on screen, then sets the item in hand, and only then works out the screen position.
 * Scrolling, item selection and waiting go through the helper, while the touches themselves go
 * straight to the harness. Watchers look at the game after each successful action, after waits and
 * after screen taps.
 */
#include "support/harness/ScriptedPlaythrough.h"

#include <algorithm>
#include <cmath>

#include "app/GameManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/MiniGameManager.h"

namespace com::velk::testing {

using core::misc::Vector2;
using quillmoor::scenes::game::Game;

ScriptedPlaythrough::ScriptedPlaythrough(GameHarness& harness) : h(harness), helper(harness) {}

void ScriptedPlaythrough::add(std::string name, Run run) {
    actions.push_back({std::move(name), std::move(run)});
}

ScriptedPlaythrough::Result ScriptedPlaythrough::play(std::size_t from, std::size_t count) {
    Result result;
    from = std::min(from, actions.size());
    // Counted from what is left and not as from + count, which could overflow for a very large
    // count. With 5 actions, from 3 and count 10, end is 5; a from beyond the list plays nothing
    // and counts as completed.
    const std::size_t end = from + std::min(count, actions.size() - from);
    for (std::size_t i = from; i < end; ++i) {
        // Cleared for each action, so an old reason cannot be reported for a new failure; when the
        // action sets none, the helper's last error is used.
        error.clear();
        current = actions[i].name;
        if (game() == nullptr) {
            fail("the game scene is gone");
        } else if (actions[i].run(*this)) {
            look();
            ++result.actionsDone;
            continue;
        }
        result.stuckAction = actions[i].name;
        result.message = "stuck on action " + std::to_string(i + 1) + " (" + actions[i].name + "): " +
                         (error.empty() ? helper.lastError() : error);
        return result;
    }
    result.completed = true;
    return result;
}

Game* ScriptedPlaythrough::game() const {
    return helper.game();
}

Vector2 ScriptedPlaythrough::onScreen(Vector2 levelPoint) const {
    return helper.screenPoint(levelPoint);
}

bool ScriptedPlaythrough::centre(Vector2 levelPoint, float slack) {
    const float middle = static_cast<float>(quillmoor::GameManager::GAME_WIDTH) / 2.0f;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const float off = onScreen(levelPoint).x - middle;
        if (std::fabs(off) <= slack) {
            return true;
        }
        const float move = std::clamp(off, -HelpPlaythrough::MAX_DRAG, HelpPlaythrough::MAX_DRAG);
        // The drag lies evenly about the middle and goes against the offset: a point 100 units too
        // far right is brought in by a drag from middle + 50 to middle - 50. Offsets beyond
        // MAX_DRAG take several attempts.
        helper.dragWithoutFling(middle + move / 2.0f, HelpPlaythrough::DRAG_Y, middle - move / 2.0f,
                                HelpPlaythrough::DRAG_Y);
        Game* g = game();
        // The next attempt measures the point's place on screen, which means little while the
        // panorama is still moving.
        helper.waitUntil([g] { return g->getLevelSpeedX() == 0.0f; }, 60);
    }
    return fail("the panorama could not be centred on the point");
}

bool ScriptedPlaythrough::tap(Vector2 levelPoint, int item, int settle) {
    if (!helper.showOnScreen(levelPoint)) {
        return fail(helper.lastError());
    }
    // A negative item means an empty hand, so whatever was selected before is put away first.
    if (!(item >= 0 ? helper.selectItem(item) : helper.deselectItem())) {
        return fail(helper.lastError());
    }
    const Vector2 at = onScreen(levelPoint);
    aboutToTouch(at);
    h.tap(at.x, at.y);
    h.frames(settle);
    return true;
}

bool ScriptedPlaythrough::tapMoving(const std::function<Vector2()>& where, const std::function<bool()>& taken, int item,
                                    int tries) {
    // taken is asked before each tap, so something already taken gets no further touch.
    for (int i = 0; i < tries && !taken(); ++i) {
        if (!helper.showOnScreen(where())) {
            return fail(helper.lastError());
        }
        if (!(item >= 0 ? helper.selectItem(item) : helper.deselectItem())) {
            return fail(helper.lastError());
        }
        // The place is asked for again, because the target may have moved during the frames spent
        // on scrolling and selecting.
        const Vector2 at = onScreen(where());
        aboutToTouch(at);
        h.tap(at.x, at.y);
        h.frames(2);
    }
    return taken() || fail("tapped " + std::to_string(tries) + " times, never taken");
}

bool ScriptedPlaythrough::holds(int item) const {
    const Game* g = game();
    return g != nullptr && g->inventory->isInventoryItemExist(item);
}

bool ScriptedPlaythrough::pickUp(const std::function<Vector2()>& where, int item, int maxFrames) {
    constexpr int STILL_FRAMES = 5;
    Vector2 last = where();
    int still = 0;
    const bool landed = waitUntil(
        [&] {
            const Vector2 now = where();
            // Any movement sets the count back to 0, so the five checks must be in a row; one
            // pause at the top of a bounce is not enough. Holding the item already ends the wait
            // as well.
            still = now.x == last.x && now.y == last.y ? still + 1 : 0;
            last = now;
            return still >= STILL_FRAMES || holds(item);
        },
        maxFrames, "what fell never came to rest");
    return landed && tapMoving(where, [this, item] { return holds(item); });
}

bool ScriptedPlaythrough::hold(Vector2 levelPoint, int frames) {
    if (!helper.showOnScreen(levelPoint) || !helper.deselectItem()) {
        return fail(helper.lastError());
    }
    const Vector2 at = onScreen(levelPoint);
    aboutToTouch(at);
    h.press(at.x, at.y);
    for (int i = 0; i < frames; ++i) {
        // Moving to the same point keeps the finger down and still for the given number of moves
        // before it lifts.
        h.moveTo(at.x, at.y);
    }
    h.release(at.x, at.y);
    return true;
}

bool ScriptedPlaythrough::pull(Vector2 levelPoint, float dx, float dy, int steps) {
    if (!helper.showOnScreen(levelPoint) || !helper.deselectItem()) {
        return fail(helper.lastError());
    }
    const Vector2 at = onScreen(levelPoint);
    aboutToTouch(at);
    h.press(at.x, at.y);
    const int n = std::max(1, steps);
    for (int i = 1; i <= n; ++i) {
        // The finger travels in equal parts: dx 100 in 4 steps touches 25, 50, 75 and 100. A step
        // count of 0 or less is played as one move.
        const float t = static_cast<float>(i) / static_cast<float>(n);
        h.moveTo(at.x + dx * t, at.y + dy * t);
    }
    h.release(at.x + dx, at.y + dy);
    return true;
}

void ScriptedPlaythrough::aboutToTouch(Vector2 at) {
    if (tapWatch) {
        tapWatch(*this, at);
    }
}

void ScriptedPlaythrough::tapScreen(float x, float y, int settle) {
    h.tap(x, y);
    // The watchers look before the settle frames, so they see what the tap did at once.
    look();
    h.frames(settle);
}

void ScriptedPlaythrough::look() {
    // Watchers are not called without a game scene, so they can rely on game() when they start.
    if (game() == nullptr) {
        return;
    }
    for (auto& w : watchers) {
        w(*this);
    }
}

bool ScriptedPlaythrough::waitUntil(const std::function<bool()>& condition, int maxFrames, const std::string& what) {
    const bool met = helper.waitUntil(condition, maxFrames);
    // Looked at whether or not the condition was met, so watchers also see the state a failed wait
    // ended in.
    look();
    return met || fail(what);
}

bool ScriptedPlaythrough::miniGameOpen() const {
    const Game* g = game();
    return g != nullptr && g->getMiniGameManager()->isActive();
}

bool ScriptedPlaythrough::waitForClose(int maxFrames) {
    return waitUntil([this] { return !miniGameOpen(); }, maxFrames, "the puzzle did not close itself");
}

bool ScriptedPlaythrough::fail(const std::string& reason) {
    error = reason;
    return false;
}

} // namespace com::velk::testing
