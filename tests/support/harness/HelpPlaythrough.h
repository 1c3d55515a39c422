#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/misc/Types.h"
#include "support/harness/GameHarness.h"

namespace com::velk::quillmoor::scenes::game {
class Game;
}
namespace com::velk::quillmoor::scenes::game::common {
class HelpItem;
class SLevelHelp;
} // namespace com::velk::quillmoor::scenes::game::common

namespace com::velk::testing {

// Plays the level on show through the help alone, the way a player who always asks for a hint would:
// presses the help button and watches the (scripted) rewarded video to its close, reads the step the
// help activated, scrolls the panorama until the step's target is on screen, selects the step's item,
// taps (or for a drag step with a second target, drags) the target until the step counts as done,
// skips puzzles with further videos, and waits for the scene to come to rest before the next step.
// Everything goes through the harness's input in canvas units, so it also proves that the help's
// arrows point at things that can be tapped.
class HelpPlaythrough {
public:
    struct Result {
        bool completed = false;
        // The 1-based number of the step it got stuck on; 0 when it was stuck before any step.
        int stuckStep = 0;
        std::string message;
        int stepsDone = 0;
        int videosWatched = 0;
    };
    // A level's own way of doing one step (for what tapping the target does not do); false when it
    // failed, with the reason in fail().
    using StepAction = std::function<bool(HelpPlaythrough&, const quillmoor::scenes::game::common::HelpItem& step)>;

    // Where the panorama is dragged by default: the inventory row, where a drag starts no element's own
    // drag and a drag's release is never a tap on a box (drags are longer than the touch distance).
    static constexpr float DRAG_Y = 60.0f;
    // A target counts as on screen this far inside the left edge and the help button's column.
    static constexpr float LEFT_MARGIN = 120.0f;
    static constexpr float RIGHT_MARGIN = 200.0f;
    static constexpr float MAX_DRAG = 450.0f;
    static constexpr float INVENTORY_Y = 60.0f;

    explicit HelpPlaythrough(GameHarness& harness);

    // Replaces the standard handling of one step (1-based number in the help's list).
    void setStepAction(int stepNumber, StepAction action);
    // Called with every step (and its number) the help activates, before the step is done; for tests
    // that look at each step's target on the way.
    using StepWatch = std::function<void(HelpPlaythrough&, const quillmoor::scenes::game::common::HelpItem& step,
                                         int stepNumber)>;
    void setStepWatch(StepWatch watch) { stepWatch = std::move(watch); }
    // Called with the step and the screen point right before each tap (or drag) on the step's target,
    // while the frame last drawn is what the player sees there.
    using TapWatch = std::function<void(HelpPlaythrough&, const quillmoor::scenes::game::common::HelpItem& step,
                                        core::misc::Vector2 screenPoint)>;
    void setTapWatch(TapWatch watch) { tapWatch = std::move(watch); }
    // Plays until no step is left, the level's completion has begun (or the scene has left for the
    // closing story), or it is stuck.
    Result play(int maxSteps = 200);

    // Building blocks, also for a level's own step actions. Each returns false with a reason in
    // lastError() when it could not do its part.
    quillmoor::scenes::game::Game* game() const;
    quillmoor::scenes::game::common::SLevelHelp* help() const;
    // Taps the help button and plays one rewarded video to its close (and the pause after it).
    bool pressHelp();
    // The screen position of a level point at its nearer panorama copy.
    core::misc::Vector2 screenPoint(core::misc::Vector2 levelPoint) const;
    core::misc::Vector2 targetOf(const quillmoor::scenes::game::common::HelpItem& step) const;
    // Drags the panorama until the level point is well on screen.
    bool showOnScreen(core::misc::Vector2 levelPoint);
    // Drags the panorama until the level point stands within 4 units of the screen x (for targets that
    // must be tapped beside the inventory row or the buttons).
    bool placeAt(core::misc::Vector2 levelPoint, float screenX);
    // Taps the step's target with the item selected (-1: none) until the step is done, at most taps
    // times (0: tapsPerStep), the target brought to screen x atScreenX when that is not negative;
    // false with what as the reason when it never was.
    bool tapUntilDone(const quillmoor::scenes::game::common::HelpItem& step, int item, const std::string& what,
                      int taps = 0, float atScreenX = -1.0f);
    // Selects the item in the inventory bar, paging it when the item's box is not shown.
    bool selectItem(int itemId);
    // Taps the selected item's box again, so that nothing is selected.
    bool deselectItem();
    // A drag of the panorama (or of whatever an element picks up) that ends without a fling.
    void dragWithoutFling(float fromX, float fromY, float toX, float toY);
    // Runs frames until the condition holds; false when maxFrames ran out.
    bool waitUntil(const std::function<bool()>& condition, int maxFrames);
    // Waits until the step's target stops moving (a dropped item has landed) and the panorama is at rest.
    void waitForStillTarget(const quillmoor::scenes::game::common::HelpItem& step);
    bool isDone(const quillmoor::scenes::game::common::HelpItem& step) const;
    // Records why the current part failed; returns false for use in a return statement.
    bool fail(const std::string& reason);
    const std::string& lastError() const { return error; }
    std::string describe(const quillmoor::scenes::game::common::HelpItem& step, int number) const;

    // Tunables: how often a step's target is tapped before the step counts as stuck, and how long the
    // scene is given after a tap and after a finished step.
    int tapsPerStep = 12;
    int framesAfterTap = 45;
    int framesAfterStep = 20;
    // Frames after a solved puzzle for its mini-game to close itself.
    int framesForPuzzleClose = 150;
    // The height of the panorama drags: a level with something draggable in the inventory row drags
    // the panorama along a lane that nothing of its own reaches.
    float dragY = DRAG_Y;

private:
    bool doStep(const quillmoor::scenes::game::common::HelpItem& step, int number);
    bool skipPuzzle(const quillmoor::scenes::game::common::HelpItem& step);
    // Scroll, item and a still target: everything before the step's tap.
    bool prepare(const quillmoor::scenes::game::common::HelpItem& step);
    void act(const quillmoor::scenes::game::common::HelpItem& step);
    bool tapItemBox(int itemId);
    bool miniGameOpen() const;
    std::string buttonState() const;

    GameHarness& harness;
    std::map<int, StepAction> stepActions;
    StepWatch stepWatch;
    TapWatch tapWatch;
    std::string error;
    int videos = 0;
};

} // namespace com::velk::testing
