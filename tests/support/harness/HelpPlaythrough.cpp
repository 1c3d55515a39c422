/*
 * Plays a level by following its help, one step at a time. play asks for a hint when no step is
 * active, then hands the active step to doStep, which runs the level's own action, skips a puzzle
 * with videos, or repeats prepare and act until the help's own condition reports the step done.
 * Positions start as level points and pass through screenPoint just before use, because each drag
 * of the panorama changes where they lie on screen. A helper that cannot do its part stores a
 * reason through fail and returns false, and play puts that reason into its result.
 */
#include "HelpPlaythrough.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/GameManager.h"
#include "app/ad/VideoAdManager.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/HelpItem.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/MiniGameManager.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "core/misc/Common.h"

namespace com::velk::testing {

using core::misc::Vector2;
using quillmoor::GameManager;
using quillmoor::scenes::game::Game;
using quillmoor::scenes::game::common::HelpItem;
using quillmoor::scenes::game::common::Inventory;
using quillmoor::scenes::game::common::SLevelHelp;

namespace {

float gameWidth() {
    return static_cast<float>(GameManager::GAME_WIDTH);
}

std::string pointText(Vector2 p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

} // namespace

HelpPlaythrough::HelpPlaythrough(GameHarness& owner) : harness(owner) {}

// A second action for the same step number replaces the first.
void HelpPlaythrough::setStepAction(int stepNumber, StepAction action) {
    stepActions[stepNumber] = std::move(action);
}

Game* HelpPlaythrough::game() const {
    return harness.scenes().sceneAs<Game>();
}

SLevelHelp* HelpPlaythrough::help() const {
    Game* g = game();
    return g != nullptr ? g->help.get() : nullptr;
}

// Keeps one reason only: a later failure overwrites an earlier one.
bool HelpPlaythrough::fail(const std::string& reason) {
    error = reason;
    return false;
}

bool HelpPlaythrough::miniGameOpen() const {
    Game* g = game();
    return g != nullptr && g->getMiniGameManager() != nullptr && g->getMiniGameManager()->isActive();
}

// Asks the help's own condition instead of tracking progress here, so a step may also become done
// through a side effect. Without a game scene or help the answer is false.
bool HelpPlaythrough::isDone(const HelpItem& step) const {
    SLevelHelp* h = help();
    return h != nullptr && h->processHelpCondition(step);
}

std::string HelpPlaythrough::buttonState() const {
    const SLevelHelp* h = help();
    if (h == nullptr) {
        return "no help";
    }
    std::ostringstream out;
    out << "button " << (h->buttonHidden ? "hidden" : "shown") << ", " << (h->buttonEnabled ? "enabled" : "disabled")
        << ", active step " << h->activeHelp << ", " << (h->isMiniGameActive ? "mini-game open" : "no mini-game");
    return out.str();
}

std::string HelpPlaythrough::describe(const HelpItem& step, int number) const {
    std::ostringstream out;
    const SLevelHelp* h = help();
    out << "step " << number << " of " << (h != nullptr ? h->getHelpList().size() : 0) << " (kind " << step.kind
        << ", element " << step.elementId << " \"" << step.positionId << "\"";
    if (step.inventoryId >= 0) {
        out << ", item " << step.inventoryId;
    }
    if (step.puzzleSettingsId >= 0) {
        out << ", puzzle skip slot " << step.puzzleSettingsId << " x" << step.puzzleSkipSteps;
    }
    out << ")";
    return out.str();
}

// Checks before the first frame, so a condition that already holds costs no time, and once more
// after the last one. With 45 frames the condition is tested up to 46 times.
bool HelpPlaythrough::waitUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        harness.frames(1);
    }
    return condition();
}

bool HelpPlaythrough::pressHelp() {
    SLevelHelp* h = help();
    if (h == nullptr) {
        return fail("the scene has no help");
    }
    if (h->buttonHidden || !h->buttonEnabled) {
        return fail("the help button cannot be pressed: " + buttonState());
    }
    // The video has to be ready before the tap, and the number of shows is noted first so that a
    // tap that starts nothing can be told from one that does.
    harness.host.ads.rewardedReady = true;
    const std::size_t before = harness.host.ads.shows.size();
    harness.tap(gameWidth() - SLevelHelp::BUTTON_RIGHT_OFFSET, SLevelHelp::BUTTON_Y);
    if (harness.host.ads.shows.size() == before) {
        return fail("pressing the help button started no video: " + buttonState());
    }
    // The shown and closed events must carry the kind of the video just started, and frames run
    // between them so that the game handles them one after the other.
    const platform::AdService::Kind kind = harness.host.ads.shows.back();
    harness.host.ads.raiseShown(kind);
    harness.frames(2);
    harness.host.ads.raiseClosed(kind);
    // Input is dropped while the game comes back from the video.
    harness.frames(quillmoor::ad::VideoAdManager::CLOSE_TIMEOUT + 2);
    ++videos;
    return true;
}

// The panorama wraps around, so the distance from its base is shifted by half a length, wrapped
// and shifted back, which picks the copy nearest the left screen edge. With a length of 2000 and a
// base of 100, level x 1900 gives 2800, wraps to 800 and ends as -200, not 1800. The fraction of x
// is cut off and y passes through unchanged.
Vector2 HelpPlaythrough::screenPoint(Vector2 levelPoint) const {
    Game* g = game();
    const int length = std::max(1, g->totalLength);
    const int x = core::misc::Common::mod(
                      static_cast<int>(levelPoint.x - g->getLevelBaseX() + static_cast<float>(length / 2)), length) -
                  length / 2;
    return {static_cast<float>(x), levelPoint.y};
}

// Needs a scene with help, as the pointer is used unchecked. The position is asked for anew on
// each call because the element may be moving.
Vector2 HelpPlaythrough::targetOf(const HelpItem& step) const {
    return help()->getElementPosition(step.elementId, step.positionId);
}

void HelpPlaythrough::dragWithoutFling(float fromX, float fromY, float toX, float toY) {
    harness.press(fromX, fromY);
    // Moves of at most 40 units each: a drag of 450 takes 12 moves of 37.5. A drag without
    // sideways travel still gets two.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(toX - fromX) / 40.0f)));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        harness.moveTo(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
    }
    // The release's speed is that of the last move: a hair's move leaves the panorama where it is.
    const float nudge = toX >= fromX ? -0.25f : 0.25f;
    // Release at the nudged point, not at the drag's end, so that the release itself adds no
    // further movement.
    harness.moveTo(toX + nudge, toY);
    harness.release(toX + nudge, toY);
}

bool HelpPlaythrough::showOnScreen(Vector2 levelPoint) {
    const float width = gameWidth();
    for (int attempt = 0; attempt < 16; ++attempt) {
        const Vector2 at = screenPoint(levelPoint);
        if (at.x >= LEFT_MARGIN && at.x <= width - RIGHT_MARGIN) {
            return true;
        }
        // A finger moving left moves the panorama on to the right.
        const float move = std::clamp(at.x - width / 2.0f, -MAX_DRAG, MAX_DRAG);
        // The drag is centred on the screen and moves the target towards the middle. With a width
        // of 800 and a target at 900, the distance of 500 is clamped to 450 and the finger goes
        // from 625 to 175; the next round measures again and finds the target at about 450.
        dragWithoutFling(width / 2.0f + move / 2.0f, dragY, width / 2.0f - move / 2.0f, dragY);
        Game* g = game();
        // The lambda keeps the scene pointer from just after the drag. Measuring while the
        // panorama still rolls would make the next drag miss.
        waitUntil([g] { return g->getLevelSpeedX() == 0.0f; }, 60);
    }
    return fail("the panorama could not be scrolled to the target at level " + pointText(levelPoint) +
                ", still at screen " + pointText(screenPoint(levelPoint)));
}

bool HelpPlaythrough::placeAt(Vector2 levelPoint, float screenX) {
    const float mid = gameWidth() / 2.0f;
    for (int attempt = 0; attempt < 16; ++attempt) {
        // Positive when the target is too far right. A target at 500 that is wanted at 300 gives
        // 200, so the finger moves 200 to the left and takes the panorama along.
        const float off = screenPoint(levelPoint).x - screenX;
        if (std::fabs(off) < 4.0f) {
            return true;
        }
        const float move = std::clamp(off, -MAX_DRAG, MAX_DRAG);
        dragWithoutFling(mid + move / 2.0f, DRAG_Y, mid - move / 2.0f, DRAG_Y);
        Game* g = game();
        waitUntil([g] { return g->getLevelSpeedX() == 0.0f; }, 60);
    }
    return fail("the panorama could not bring level " + pointText(levelPoint) + " to screen x " +
                std::to_string(screenX));
}

bool HelpPlaythrough::tapUntilDone(const HelpItem& step, int item, const std::string& what, int taps,
                                   float atScreenX) {
    // A count of zero or less falls back to the general limit.
    const int limit = taps > 0 ? taps : tapsPerStep;
    for (int attempt = 0; attempt < limit && !isDone(step); ++attempt) {
        waitForStillTarget(step);
        const bool shown = atScreenX >= 0.0f ? placeAt(targetOf(step), atScreenX) : showOnScreen(targetOf(step));
        // Scrolling comes before the selection, and a failure of either ends the attempts with the
        // reason that the helper has already stored, not with what.
        if (!shown || !(item >= 0 ? selectItem(item) : deselectItem())) {
            return false;
        }
        // Computed again after the scroll, since the point from before it would no longer be under
        // the finger.
        const Vector2 at = screenPoint(targetOf(step));
        if (tapWatch) {
            tapWatch(*this, step, at);
        }
        harness.tap(at.x, at.y);
        waitUntil([&] { return isDone(step); }, framesAfterTap);
    }
    return isDone(step) || fail(what);
}

// Returns true once the box was tapped, which does not say what the tap did: the same tap selects
// an item or deselects it, so both callers check activeItem afterwards.
bool HelpPlaythrough::tapItemBox(int itemId) {
    Inventory* inventory = game()->inventory.get();
    const int count = inventory->getCount();
    const int boxes = std::min(Inventory::MAX_COUNT, count);
    // The row of boxes is centred. If the width were 800 and three boxes 80 wide, the row would
    // start at 280, the first box would be tapped at 320 and the paging arrow at 240.
    const int firstX = (GameManager::GAME_WIDTH - boxes * Inventory::BOX_SIZE) / 2;
    // One round more than there are items, so the paging ends even if the item never comes into
    // view.
    for (int page = 0; page <= count; ++page) {
        for (int i = 0; i < boxes; ++i) {
            if (inventory->getItemAt(i + inventory->getPageIndex()) == itemId) {
                harness.tap(static_cast<float>(firstX + Inventory::BOX_STEP * i + Inventory::BOX_SIZE / 2),
                            INVENTORY_Y);
                return true;
            }
        }
        // The left paging arrow: the right one sits close to the back button.
        harness.tap(static_cast<float>(firstX - Inventory::BOX_SIZE / 2), INVENTORY_Y);
    }
    return false;
}

bool HelpPlaythrough::selectItem(int itemId) {
    Inventory* inventory = game()->inventory.get();
    // Leave a selected item alone, because tapping its box again would deselect it.
    if (inventory->activeItem == itemId) {
        return true;
    }
    if (!inventory->isInventoryItemExist(itemId)) {
        std::ostringstream held;
        for (int i = 0; i < inventory->getCount(); ++i) {
            held << (i > 0 ? " " : "") << inventory->getItemAt(i);
        }
        return fail("item " + std::to_string(itemId) + " is not in the inventory (it holds: " + held.str() + ")");
    }
    if (!tapItemBox(itemId)) {
        return fail("the box of item " + std::to_string(itemId) + " never showed in the inventory bar");
    }
    if (inventory->activeItem != itemId) {
        return fail("tapping the box of item " + std::to_string(itemId) + " selected " +
                    std::to_string(inventory->activeItem));
    }
    return true;
}

bool HelpPlaythrough::deselectItem() {
    Inventory* inventory = game()->inventory.get();
    if (inventory->activeItem == Inventory::NONE) {
        return true;
    }
    const int selected = inventory->activeItem;
    // The tap has to reach the selected item's own box; tapping another one would not clear the
    // selection.
    if (!tapItemBox(selected) || inventory->activeItem != Inventory::NONE) {
        return fail("item " + std::to_string(selected) + " could not be deselected");
    }
    return true;
}

void HelpPlaythrough::waitForStillTarget(const HelpItem& step) {
    Game* g = game();
    Vector2 last = targetOf(step);
    // Counts frames in a row without movement, and any change of position sets it back to 0. Eight
    // are needed, so a short pause in a movement does not pass for its end.
    int still = 0;
    // A player waits for the arrow, which waits for the thing to be in sight.
    auto shown = [&] { return help() == nullptr || help()->isElementPositionShown(step.elementId, step.positionId); };
    // Gives up quietly after 240 frames: a target that never rests or never shows is left for the
    // later tap to fail on.
    for (int i = 0; i < 240 && (still < 8 || g->getLevelSpeedX() != 0.0f || !shown()); ++i) {
        harness.frames(1);
        const Vector2 now = targetOf(step);
        still = now.x == last.x && now.y == last.y ? still + 1 : 0;
        last = now;
    }
}

// The order matters: a moving target would spoil the scroll, and the item is picked last so that
// the panorama drags happen before it is in hand.
bool HelpPlaythrough::prepare(const HelpItem& step) {
    waitForStillTarget(step);
    if (!showOnScreen(targetOf(step))) {
        return false;
    }
    return step.inventoryId >= 0 ? selectItem(step.inventoryId) : deselectItem();
}

void HelpPlaythrough::act(const HelpItem& step) {
    const Vector2 target = screenPoint(targetOf(step));
    if (tapWatch) {
        tapWatch(*this, step, target);
    }
    // A drag step without a second target is tapped like any other. Both ends are worked out
    // before the finger goes down, while the panorama still rests.
    if (step.kind == SLevelHelp::KIND_DRAG && !step.extraItems.empty()) {
        const auto& to = step.extraItems.front();
        const Vector2 end = screenPoint(help()->getElementPosition(to.elementId, to.positionId));
        dragWithoutFling(target.x, target.y, end.x, end.y);
    } else {
        harness.tap(target.x, target.y);
    }
}

bool HelpPlaythrough::skipPuzzle(const HelpItem& step) {
    const int slot = step.puzzleSettingsId;
    const int skips = step.puzzleSkipSteps;
    if (skips <= 0) {
        return fail("the puzzle has no skip steps, so the help cannot solve it");
    }
    if (!prepare(step)) {
        return false;
    }
    // A player opens the puzzle and skips it from inside; a puzzle played in the panorama itself is
    // skipped from the level.
    act(step);
    harness.frames(5);
    if (miniGameOpen()) {
        // Another puzzle may lie over the target. Skipping would then count for the wrong slot, so
        // the mini-game is closed and the step fails.
        const int opened = game()->getMiniGameManager()->getActiveGame()->helpSettingsId;
        if (opened != slot) {
            harness.back();
            return fail("tapping the target opened the mini-game of skip slot " + std::to_string(opened));
        }
    }
    SLevelHelp* h = help();
    // The slot's count may start above zero from earlier skips. With 3 skips needed and a count of
    // 1, two videos are watched and the third round leaves at the break.
    for (int press = 0; press < skips && !isDone(step); ++press) {
        const int before = h->getPuzzleStep(slot);
        if (before >= skips) {
            break;
        }
        if (!pressHelp()) {
            return false;
        }
        // Each video must raise the count by exactly one; otherwise further videos would be spent
        // without getting nearer to the solution.
        if (h->getPuzzleStep(slot) != before + 1) {
            return fail("a skip video left the skip count at " + std::to_string(h->getPuzzleStep(slot)) + " (it was " +
                        std::to_string(before) + ")");
        }
    }
    waitUntil([&] { return isDone(step); }, framesForPuzzleClose);
    // A solved mini-game closes itself.
    waitUntil([&] { return !miniGameOpen(); }, framesForPuzzleClose);
    // Closes the mini-game by hand in either case, then tells the two failures apart: solved but
    // still open here, or not solved at all below.
    if (miniGameOpen()) {
        harness.back();
        harness.frames(2);
        if (isDone(step)) {
            return fail("the solved puzzle's mini-game did not close itself");
        }
    }
    if (!isDone(step)) {
        return fail("the puzzle is not solved after " + std::to_string(h->getPuzzleStep(slot)) + " of " +
                    std::to_string(skips) + " skips");
    }
    return true;
}

bool HelpPlaythrough::doStep(const HelpItem& step, int number) {
    // The level's own action comes before the puzzle and tap handling, and its return value
    // decides alone; isDone is not asked afterwards.
    if (auto own = stepActions.find(number); own != stepActions.end()) {
        return own->second(*this, step);
    }
    if (step.puzzleSettingsId != -1) {
        return skipPuzzle(step);
    }
    // A step that is already done gets no tap. Scroll and item are prepared anew for each attempt,
    // as the tap before may have changed both.
    for (int attempt = 0; attempt < tapsPerStep && !isDone(step); ++attempt) {
        if (!prepare(step)) {
            return false;
        }
        act(step);
        // An open mini-game would swallow the following taps, so the step fails at once instead of
        // using up its attempts.
        if (miniGameOpen()) {
            harness.back();
            harness.frames(2);
            return fail("tapping the target opened a mini-game, and the step is no puzzle the help can skip");
        }
        waitUntil([&] { return isDone(step); }, framesAfterTap);
    }
    if (!isDone(step)) {
        const Vector2 at = screenPoint(targetOf(step));
        return fail("not done after " + std::to_string(tapsPerStep) + " taps on the target at screen " + pointText(at) +
                    " (level " + pointText(targetOf(step)) + "), selected item " +
                    std::to_string(game()->inventory->activeItem));
    }
    return true;
}

HelpPlaythrough::Result HelpPlaythrough::play(int maxSteps) {
    Result result;
    // Fills the result for each early end; the count of finished steps is kept as it stands.
    auto stuck = [&](int number, const std::string& message) {
        result.stuckStep = number;
        result.message = message;
        result.videosWatched = videos;
        return result;
    };
    // A level whose last step stays open until it ends is done once its completion runs.
    auto levelEnding = [&] {
        Game* g = game();
        return g == nullptr ? harness.sceneCode() == quillmoor::scenes::ScenesCodes::SCENE_INTRO_END
                            : g->getGameCompleteTime() > 0;
    };
    for (int guard = 0; guard < maxSteps; ++guard) {
        if (levelEnding()) {
            result.completed = true;
            result.videosWatched = videos;
            return result;
        }
        Game* g = game();
        if (g == nullptr || !g->isLevelReady()) {
            return stuck(0, "no game scene with a ready level is showing");
        }
        SLevelHelp* h = g->help.get();
        if (h == nullptr) {
            return stuck(0, "the level has no help");
        }
        if (miniGameOpen()) {
            // Left open by something else: the back key closes only the mini-game.
            harness.back();
            harness.frames(2);
        }
        // No further help on offer means that no step is left, which counts as completed.
        if (!h->isAvailable) {
            result.completed = true;
            result.videosWatched = videos;
            return result;
        }
        // Zero means that no step is active. One that is active already is played without paying
        // for another video.
        if (h->activeHelp == 0 && !pressHelp()) {
            return stuck(0, "asking for a hint: " + error);
        }
        const HelpItem* step = h->getActiveHelp();
        if (step == nullptr) {
            return stuck(0, "a hint video activated no step: " + buttonState());
        }
        // Noted before the step is done, because the help may move on to another number while the
        // step runs.
        const int number = h->activeHelp;
        if (stepWatch) {
            stepWatch(*this, *step, number);
        }
        if (!doStep(*step, number)) {
            return stuck(number, describe(*step, number) + ": " + error);
        }
        ++result.stepsDone;
        // Goes straight back to the check at the top, which fills in the result, without waiting
        // for a scene that is on its way out.
        if (levelEnding()) {
            continue;
        }
        harness.frames(framesAfterStep);
    }
    return stuck(0, "more than " + std::to_string(maxSteps) + " steps without finishing the help");
}

} // namespace com::velk::testing
