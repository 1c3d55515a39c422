#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/misc/Types.h"
#include "support/harness/GameHarness.h"
#include "support/harness/HelpPlaythrough.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::testing {

// Plays a level from a list of player actions, for a level whose help has no steps to follow: each
// action scrolls to what it needs, selects items, taps, drags, holds and plays mini-games through the
// harness's input in canvas units, and waits out what it set going. The first action that cannot do
// its part stops the play, and the result names it with the reason.
class ScriptedPlaythrough {
public:
    using Run = std::function<bool(ScriptedPlaythrough&)>;
    struct Action {
        std::string name;
        Run run;
    };
    struct Result {
        bool completed = false;
        std::size_t actionsDone = 0;
        // The action it got stuck on, empty when none.
        std::string stuckAction;
        std::string message;
    };

    explicit ScriptedPlaythrough(GameHarness& harness);

    void add(std::string name, Run run);
    // Called after every action and every wait or close-up tap of one, to watch the scene throughout.
    void watch(std::function<void(ScriptedPlaythrough&)> watcher) { watchers.push_back(std::move(watcher)); }
    // Names the element (and its point, empty for none) that the following taps, holds and pulls
    // mean, for a tap watch.
    void aim(int elementKind, std::string point = {}) {
        aimed = elementKind;
        aimedPoint = std::move(point);
    }
    int aimedAt() const { return aimed; }
    const std::string& aimedPointId() const { return aimedPoint; }
    // The name of the action under way.
    const std::string& acting() const { return current; }
    // Called with the screen point right before each tap, hold or pull in the panorama (not a
    // mini-game's board), while the frame last drawn is what the player sees there.
    void setTapWatch(std::function<void(ScriptedPlaythrough&, core::misc::Vector2 screenPoint)> watch) {
        tapWatch = std::move(watch);
    }
    std::size_t size() const { return actions.size(); }
    // Runs the actions from `from` on, at most `count` of them.
    Result play(std::size_t from = 0, std::size_t count = std::numeric_limits<std::size_t>::max());

    // Building blocks for the actions; each returns false with the reason in fail() when it could not
    // do its part.
    quillmoor::scenes::game::Game* game() const;
    // Scrolling, selecting, dragging without a fling and waiting, as the help's player does them.
    HelpPlaythrough& hands() { return helper; }
    GameHarness& harness() { return h; }
    // Scrolls until the level point stands within `slack` of the middle of the screen (for things
    // that need room on both sides).
    bool centre(core::misc::Vector2 levelPoint, float slack = 30.0f);
    // Scrolls the level point on screen, selects the item (-1: nothing), taps it and gives the scene
    // `settle` frames.
    bool tap(core::misc::Vector2 levelPoint, int item = -1, int settle = 20);
    // For something that moves: scrolls to it, selects the item, then taps where it is at that moment;
    // up to `tries` taps until taken() holds.
    bool tapMoving(const std::function<core::misc::Vector2()>& where, const std::function<bool()>& taken, int item = -1,
                   int tries = 6);
    // For a dropped thing: waits until the point where it lies has stood still for a few frames, then
    // taps it until the item is in the inventory.
    bool pickUp(const std::function<core::misc::Vector2()>& where, int item, int maxFrames = 150);
    bool holds(int item) const;
    // Presses on the level point, keeps the finger there for the frames and lifts it.
    bool hold(core::misc::Vector2 levelPoint, int frames);
    // Presses on the level point and moves the finger by (dx, dy) in steps, one frame each, then lifts it.
    bool pull(core::misc::Vector2 levelPoint, float dx, float dy, int steps);
    // A tap in canvas units, for a mini-game's board.
    void tapScreen(float x, float y, int settle = 0);
    // The level point where it is on the screen now.
    core::misc::Vector2 onScreen(core::misc::Vector2 levelPoint) const;
    bool waitUntil(const std::function<bool()>& condition, int maxFrames, const std::string& what);
    bool miniGameOpen() const;
    // Waits for the open mini-game to close itself.
    bool waitForClose(int maxFrames = 200);
    bool fail(const std::string& reason);
    const std::string& lastError() const { return error; }

private:
    GameHarness& h;
    HelpPlaythrough helper;
    void look();

    std::vector<Action> actions;
    std::vector<std::function<void(ScriptedPlaythrough&)>> watchers;
    std::function<void(ScriptedPlaythrough&, core::misc::Vector2)> tapWatch;
    int aimed = -1;
    std::string aimedPoint;
    std::string current;
    void aboutToTouch(core::misc::Vector2 at);
    std::string error;
};

} // namespace com::velk::testing
