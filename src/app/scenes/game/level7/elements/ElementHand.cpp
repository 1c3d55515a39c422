/*
 * Runs a hand that waits, rises, waves and sinks at one of several places, and that can be dragged
 * out by pulling it up. Two countdowns drive it: handNoTime while it is hidden, then handTime
 * through one cycle; handY is its height, 0 at rest and negative when raised. A grab clears both
 * countdowns and lets the finger set handY. Afterwards the hand either sinks and waits again or,
 * once taken, stays down. The model shares the current place and whether the hand is taken.
 */
#include "app/scenes/game/level7/elements/ElementHand.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "app/scenes/game/level7/minigames/ModelRip.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/GameAction.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

using game::common::ElementParts;

namespace {
constexpr int HAND_CIRCLE_Y = 603;
// The rise takes the first frames of a cycle, the wave the middle ones, the sinking the last.
constexpr int RISE_FROM = 72;
constexpr int WAVE_UNTIL = 30;
constexpr int SINK_BELOW = 29;
} // namespace

ElementHand::ElementHand(Level7* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY),
      game(level->game),
      resources(level->levelResources.get()),
      model(level->modelRip.get()),
      handNoTime(MIN_WAIT + static_cast<int>(core::misc::Math::random() * static_cast<float>(WAIT_SPREAD))) {
    hitAreasList.add(HIT_HAND, {-2, HAND_CIRCLE_Y}, 30);
    handAnimation.frameSpeed = 0.3f;
}

// Taps are left to other elements: grabbing needs the finger's position from frame to frame, so
// update reads it from gameAction instead.
bool ElementHand::hitTest(int /*hitX*/, int /*hitY*/) {
    return false;
}

// Called only when the hand is back down, so the move to another place is not seen. A random value
// of 0.5 gives a wait of 100 + 30 = 130 updates.
void ElementHand::waitForNextRise() {
    model->calcNextRip();
    handNoTime = MIN_WAIT + static_cast<int>(core::misc::Math::random() * static_cast<float>(WAIT_SPREAD));
}

void ElementHand::update() {
    if (model == nullptr) {
        return;
    }
    const core::misc::GameAction& action = *game->gameAction;
    if (!model->handTaken && !dragged && action.touchDown && game->swipeAllowed &&
        action.currentPosition.y <= GRAB_LOWEST_Y) {
        const std::vector<int> hits =
            hitAreasList.hitTest(static_cast<int>(std::trunc(action.currentPosition.x)),
                                 static_cast<int>(std::trunc(action.currentPosition.y)), game->getDrawX(x), y);
        if (ElementParts::isHit(hits, HIT_HAND)) {
            ElementParts::playSound(*game, &managers::GameSounds::click);
            // Swiping is off for as long as the drag lasts; both ways out of the drag, pulled
            // loose or let go, must turn it on again.
            game->swipeAllowed = false;
            dragged = true;
            startPosition = action.currentPosition;
            handStartDragY = handY;
            // With both countdowns at 0 the cycle cannot move the hand after release; the quick
            // sinking below takes over, since it needs handTime to be 0.
            handNoTime = 0;
            handTime = 0;
        }
    }
    bool sink = true;
    if (dragged) {
        if (action.touchDown) {
            // Only upward movement counts, so pulling down cannot push the hand below where it was
            // grabbed. Grabbed at -87, a pull of 363 gives -450 and still holds; 364 gives -451
            // and takes it.
            handY = handStartDragY +
                    static_cast<int>(std::min(0.0f, action.currentPosition.y - action.startPosition.y));
            if (handY < LOOSE_Y) {
                model->takeHand();
                game->swipeAllowed = true;
                dragged = false;
            } else {
                sink = false;
            }
        } else {
            game->swipeAllowed = true;
            dragged = false;
        }
    }
    if (sink) {
        // Brings down a hand that was let go or the arm left after the hand came off. The last
        // step may overshoot, so it is clamped to 0, and a new wait starts only if the hand is
        // still there.
        if (handY < 0 && handTime == 0) {
            handY += SINK_SPEED;
            if (handY >= 0) {
                handY = 0;
                if (!model->handTaken) {
                    waitForNextRise();
                }
            }
        }
        if (!model->handTaken) {
            // The place is read again on each pass, so a new choice by the model takes effect
            // here; the clamp keeps the index within 0 to 3.
            const core::misc::Vector2 at =
                model->ripPositions[static_cast<std::size_t>(std::clamp(model->currentRipId, 0, 3))];
            x = static_cast<int>(at.x);
            y = static_cast<int>(at.y);
            if (handNoTime > 0) {
                --handNoTime;
                if (handNoTime == 0) {
                    // The cycle's first step runs in this same update, as the next test already
                    // sees the new value.
                    handTime = CYCLE_TIME;
                }
            }
            if (handTime > 0) {
                const int t = handTime;
                --handTime;
                // The rise tests the count before the decrement, the other phases after it. Counts
                // 100 to 72 give 29 steps of 3, up to -87; the wave lasts 41 updates; one update
                // stands still at 29; then 28 to 0 give 29 steps back to exactly 0.
                if (t >= RISE_FROM) {
                    handY -= RISE_STEP;
                } else if (handTime >= WAVE_UNTIL) {
                    handAnimation.updateFramesLoop();
                } else if (handTime < SINK_BELOW) {
                    handY += RISE_STEP;
                    if (handTime == 0) {
                        waitForNextRise();
                    }
                }
            }
        }
    }
    if (!model->handTaken) {
        // The circle goes up with the hand: its centre is at 603 at rest and at 516 when fully
        // risen.
        hitAreasList.replace(HIT_HAND, {-2.0f, static_cast<float>(HAND_CIRCLE_Y + handY)}, 30, 0);
    }
    if (dragged) {
        handAnimation.updateFramesLoop();
    }
}

void ElementHand::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_FRONT || model == nullptr) {
        return;
    }
    if (handTime <= 0 && !dragged && handY >= 0) {
        return;
    }
    const float drawX = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y + handY);
    // Cuts everything off below y + 570, so the arm seems to come out of the ground. The mask is
    // cleared before the overlay, which starts at y + 563 and covers the cut edge.
    canvas.setRectMask(drawX - 50.0f, static_cast<float>(y + 50), 100.0f, 520.0f);
    if (resources->tree_hand1) {
        resources->tree_hand1->draw(canvas, drawX + 2.0f, top + 1027.0f, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.0f});
        // The arm is stacked from pieces 50 apart, eight up to 627 with the hand on; without it
        // the top piece is left out and seven remain.
        const int last = model->handTaken ? 677 : 627;
        for (int segmentY = 977; segmentY >= last; segmentY -= 50) {
            resources->tree_hand1->draw(canvas, drawX + 1.0f, top + static_cast<float>(segmentY), 0, {1.0f, 1.0f},
                                        0.0f, {0.5f, 0.0f});
        }
    }
    if (!model->handTaken && resources->tree_hand2) {
        resources->tree_hand2->draw(canvas, drawX - 4.0f, top + 629.0f, handAnimation.currentFrame, {1.0f, 1.0f}, 0.0f,
                                    {0.5f, 1.0f});
    }
    canvas.clearMask();
    ElementParts::draw(canvas, resources->tree_rip_overlay, drawX - 33.0f, static_cast<float>(y + 563));
}

core::misc::Vector2 ElementHand::getPosition(const std::string& id) {
    core::misc::Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_HAND") {
        ElementParts::addMiddle(p, hitAreasList, HIT_HAND);
    }
    return p;
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
