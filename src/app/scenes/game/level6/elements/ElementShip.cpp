/*
 * Keeps a floating ship in step with its model: one vertical offset, the sum of a slow swell and a
 * depth that follows the barrels' weight, shifts the hull, its parts and their hit circles. Taps
 * come in through hitTest and start timers or take items, while update runs those timers and polls
 * the held finger to drag barrels and the anchor. Barrels aboard and the anchor are stored
 * relative to the hull, but barrels in the sea or under the finger are stored without the offset,
 * so code that reads a barrel's y must know which case it has. The hit circles are moved last in
 * update, once everything else has settled.
 */
#include "app/scenes/game/level6/elements/ElementShip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "app/scenes/game/level6/minigames/ModelShip.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/DrawFont.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::game::level6::elements {

using C = Level6Constants;
using core::misc::Common;
using core::misc::Vector2;
using game::common::ElementParts;
using M = minigames::ModelShip;

namespace {
// Circle centres are in the ship's own coordinates with no offset applied; placeHitAreas adds
// yOffset to their y.
constexpr Vector2 BOMB_CIRCLE{55, 347};
constexpr int BOMB_RADIUS = 41;
// The centres lie about 37 apart with a radius of 22, so neighbouring circles overlap and leave no
// gap along the slanted rod.
constexpr std::array<Vector2, 4> ROD_CIRCLES = {{{-747, 370}, {-711, 378}, {-675, 389}, {-640, 396}}};
constexpr int ROD_RADIUS = 22;
// Listed in the same order as CAPS and itemCap, because one index k serves all three. Each centre
// lies about 40 below its cap's hinge, on the hanging lid.
constexpr std::array<Vector2, ElementShip::CAPS_COUNT> CAP_CIRCLES = {{{-211, 503}, {-17, 495}, {159, 504}}};
constexpr int CAP_RADIUS = 33;
constexpr Vector2 KEY_CIRCLE{-178, -78};
constexpr int KEY_RADIUS = 22;
constexpr int ANCHOR_RADIUS = 46;
constexpr Vector2 WINDOW_CIRCLE{485, 369};
constexpr Vector2 LINES_CODE_CIRCLE{362, 145};
constexpr int HELP_RADIUS = 46;
// Each cap's hinge, its picture's frame (the digit's place in the code) and the code digit under it.
// The middle one hangs a little higher than the others, so that its digit is seen whole above the
// sea whatever the swell.
struct CapPlace {
    float x;
    float y;
    // Both index the same code: frame picks the mark on the lid and digit picks the number drawn
    // beneath, so in each row they must agree.
    int frame;
    int digit;
    float stickX;
    float stickY;
};
// From left to right the caps hold code places 1, 2 and 0, so the first digit of the code is under
// the right-hand cap and the row doesn't read in order.
constexpr std::array<CapPlace, ElementShip::CAPS_COUNT> CAPS = {
    {{-212, 463, 1, 1, -218, 463}, {-18, 455, 2, 2, -24, 455}, {158, 463, 0, 0, 151, 462}}};
// The digits stand this far under the hinges.
constexpr float DIGIT_DROP = 22.0f;
// The rod's tip from the rope's pinned end.
constexpr float ROD_TIP = 133.0f;
// Degrees the rope's end is turned at rest. With ROD_TIP it gives about (-126.5, -41.1), close to
// the (-127, -40) the constructor starts from, so the rope doesn't jerk on the first frame.
constexpr float ROD_TILT = 18.0f;
// A dragged barrel's x is clamped to this span, which takes the first zone as the leftmost and the
// last as the rightmost; the zone table has to stay sorted that way.
constexpr int SPAN_MIN_X = M::SHIP_BARREL_ZONES.front().minX;
constexpr int SPAN_MAX_X = M::SHIP_BARREL_ZONES.back().maxX;
} // namespace

// Borrows the level's resources and ship model as plain pointers, so both must exist before the
// ship is built and outlive it. The model is read at once, for the anchor's and barrels' places
// and for the weight.
ElementShip::ElementShip(Level6* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), model(owner->modelShip.get()) {
    hitAreasList.add(HIT_BOMB, BOMB_CIRCLE, BOMB_RADIUS);
    // All four circles share one id; placeHitAreas later tells them apart by the order in which
    // they are added here.
    for (const Vector2& c : ROD_CIRCLES) {
        hitAreasList.add(HIT_ROD, c, ROD_RADIUS);
    }
    // Adding k to HIT_CAP1 relies on the cap ids being consecutive, as the barrel ids are further
    // down.
    for (int k = 0; k < CAPS_COUNT; ++k) {
        hitAreasList.add(HIT_CAP1 + k, CAP_CIRCLES[static_cast<std::size_t>(k)], CAP_RADIUS);
    }
    hitAreasList.add(HIT_KEY, KEY_CIRCLE, KEY_RADIUS);
    // The anchor is drawn around a point near its top, so the circle is moved 4 right and 25 down
    // to sit on its body. placeHitAreas has to use the same shift.
    hitAreasList.add(HIT_ANCHOR, {model->anchorPosition.x + 4.0f, model->anchorPosition.y + 25.0f}, ANCHOR_RADIUS);
    hitAreasList.add(HIT_WINDOW, WINDOW_CIRCLE, HELP_RADIUS);
    hitAreasList.add(HIT_LINES_CODE, LINES_CODE_CIRCLE, HELP_RADIUS);
    for (int i = 0; i < M::BARRELS_COUNT; ++i) {
        const core::misc::PhysicsObject& b = model->barrels[static_cast<std::size_t>(i)];
        hitAreasList.add(HIT_BARREL1 + i, {b.x, b.y}, BARREL_RADIUS);
    }
    rodRope = std::make_unique<game::common::ItemSpring>(resources->ship_rod_line.get(), nullptr, 160, 30);
    rodRope->mass = 0.5f;
    // The first argument picks the rope's end: this one follows the rod and is moved again by
    // updateRod, while the other is set only here.
    rodRope->setPosition(true, true, -127.0f, -40.0f);
    rodRope->setPosition(false, true, 10.0f, 15.0f);
    rodRope->reset();
    for (auto& cap : itemCap) {
        cap = std::make_unique<game::common::ItemDoor>(resources->ship_cap.get(), false, false, 0.05f);
        // Past 0.5 the lid is drawn flipped above its hinge, so a limit of 0.8 lets it swing up
        // and over without reaching full height.
        cap->maxOpenK = 0.8f;
    }
    // A reloaded ship sits at the depth of its load at once.
    shipYOffset = model->getBarrlesWeight();
    // The same sum as in update, followed by placing the circles, so that a tap arriving before
    // the first update already meets the parts where they are drawn.
    yOffset = 5.0f * std::cos(animationTime) + static_cast<float>(shipYOffset);
    placeHitAreas();
}

ElementShip::~ElementShip() = default;

// windowIdx is wrapped by the array's size in update, so the index stays in range.
int ElementShip::getWindowKey() const {
    return C::SHIP_WINDOW_CODE_ARR[static_cast<std::size_t>(windowIdx)];
}

// Handles one part per tap, in the order bomb, key, rod, caps, and returns true as soon as one of
// them responds. Barrels and the anchor are left out because they are dragged, not tapped: update
// finds them itself from the touch state.
bool ElementShip::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    if (!model->bombTaken && ElementParts::isHit(hits, HIT_BOMB)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        model->takeBomb();
        return true;
    }
    if (!model->keyTaken && ElementParts::isHit(hits, HIT_KEY)) {
        ElementParts::playSound(*game, &managers::GameSounds::keyPick);
        model->takeKey();
        return true;
    }
    // While the sword saws, the rod takes no further tap.
    if (!model->rodRemoved && rodShakeTime == 0 && cutTime == 0 && ElementParts::isHit(hits, HIT_ROD)) {
        // With the sword in hand the tap only starts the sawing; the rod is taken in update when
        // cutTime runs out. With anything else the rod just shakes.
        if (game->inventory->activeItem == C::INVENTORY_SWORD) {
            cutTime = CUT_TIME;
            sword.active = true;
            ElementParts::playSound(*game, &managers::GameSounds::saw);
        } else {
            ElementParts::playSound(*game, &managers::GameSounds::rotate);
            rodShakeTime = ROD_SHAKE_TIME;
        }
        return true;
    }
    for (int k = 0; k < CAPS_COUNT; ++k) {
        // A cap still opening or folding back ignores taps until its 40 frames are over, so its
        // timer can't be restarted halfway.
        if (capTime[static_cast<std::size_t>(k)] == 0 && ElementParts::isHit(hits, HIT_CAP1 + k)) {
            ElementParts::playSound(*game, &managers::GameSounds::doorOpen);
            capTime[static_cast<std::size_t>(k)] = CAP_TIME;
            itemCap[static_cast<std::size_t>(k)]->open();
            return true;
        }
    }
    return false;
}

// The order matters: the offset is computed first because the drags below use it, and barrels are
// handled before the anchor, so that a barrel just grabbed has already cleared swipeAllowed and
// the same finger can't take the anchor too.
void ElementShip::update() {
    animationTime += 0.02f;
    const int weight = model->getBarrlesWeight();
    // The depth moves one unit per frame, so a weight change of 30 takes 30 frames to show. Both
    // values are whole numbers, so a step never overshoots and the second test can't undo the
    // first.
    if (shipYOffset < weight) {
        shipYOffset += 1;
    }
    if (shipYOffset > weight) {
        shipYOffset -= 1;
    }
    yOffset = 5.0f * std::cos(animationTime) + static_cast<float>(shipYOffset);

    updateRod();

    if (cutTime > 0) {
        cutTime -= 1;
        // Swings between -38 and 2 degrees around -18, and ends on exactly -18 when cutTime
        // reaches 0.
        sword.angle = 20.0f * std::sin(static_cast<float>(cutTime) / 3.0f) - 18.0f;
        if (cutTime == 0) {
            ElementParts::playSound(*game, &managers::GameSounds::itemPick);
            sword.active = false;
            model->takeRod();
        }
    }

    for (int k = 0; k < CAPS_COUNT; ++k) {
        int& t = capTime[static_cast<std::size_t>(k)];
        if (t > 0) {
            t -= 1;
            // The timer starts at 40, so the lid is told to close after 20 frames and has the
            // other 20 to fold back before it can be tapped again.
            if (t == CAP_CLOSE_TIME) {
                itemCap[static_cast<std::size_t>(k)]->close();
            }
        }
    }

    windowAnimation += 1;
    // Each entry of the code stays lit for 45 frames, then the next one follows, and after the
    // last the sequence starts over.
    if (windowAnimation % WINDOW_STEP == 0) {
        windowIdx = (windowIdx + 1) % static_cast<int>(C::SHIP_WINDOW_CODE_ARR.size());
    }

    updateBarrelDrag();
    updateBarrels();
    updateAnchor();
    placeHitAreas();
    flagAnimation.updateFramesRound();
    for (auto& cap : itemCap) {
        cap->update();
    }
}

// The shake fades in and out instead of switching: its size covers 30% of the remaining way to 10
// or 0 each frame, giving 3, 5.1, 6.57 and so on up to about 9.6, then shrinking by the same
// factor. The timer is counted down even when the rod is gone, but the rope is no longer moved.
void ElementShip::updateRod() {
    if (rodShakeTime > 0) {
        rodShakeTime -= 1;
    }
    if (model->rodRemoved) {
        return;
    }
    rodShakeSize += ((rodShakeTime > 0 ? 10.0f : 0.0f) - rodShakeSize) * 0.3f;
    rodShakeAngle += 0.7f;
    rodRotation = std::cos(rodShakeAngle) * rodShakeSize;
    const float a = (rodRotation + ROD_TILT) * Common::ANGLE_TO_PI;
    // The rope's end is put on a circle of radius ROD_TIP at the rod's current angle, so the rope
    // follows the rod as it shakes.
    rodRope->setPosition(true, true, -ROD_TIP * std::cos(a), -ROD_TIP * std::sin(a));
    rodRope->update();
}

// Where circles overlap the highest id wins; the drawing order in barrelsOrder plays no part.
int ElementShip::barrelAt(Vector2 point, int drawX) const {
    const std::vector<int> hits =
        hitAreasList.hitTest(static_cast<int>(point.x), static_cast<int>(point.y), drawX, y);
    for (int id = M::BARRELS_COUNT - 1; id >= 0; --id) {
        if (ElementParts::isHit(hits, HIT_BARREL1 + id)) {
            return id;
        }
    }
    return -1;
}

bool ElementShip::anchorAt(Vector2 point, int drawX) const {
    return ElementParts::isHit(hitAreasList.hitTest(static_cast<int>(point.x), static_cast<int>(point.y), drawX, y),
                               HIT_ANCHOR);
}

// Runs a drag from grab to release. While it lasts swipeAllowed is false, which also keeps the
// anchor from being grabbed, and it is set back to true on release whether the barrel moved or
// not.
void ElementShip::updateBarrelDrag() {
    core::misc::GameAction* action = game->gameAction;
    if (action == nullptr) {
        return;
    }
    const int drawX = game->getDrawX(x);
    if (barrelDragged < 0 && action->touchDown && game->swipeAllowed) {
        // Only a press that began on the barrel takes it: a swipe passing over one keeps scrolling.
        const int id = barrelAt(action->startPosition, drawX);
        if (id >= 0 && barrelAt(action->currentPosition, drawX) == id) {
            core::misc::PhysicsObject& b = model->barrels[static_cast<std::size_t>(id)];
            ElementParts::playSound(*game, &managers::GameSounds::click);
            game->swipeAllowed = false;
            barrelDragged = id;
            // Copied before anything is changed, so a tap can restore position, speed and target
            // together.
            barrelBeforeDrag = b;
            // A barrel aboard is stored relative to the hull, so the offset is added to get the
            // place where it is seen. Without it the barrel would jump by yOffset when grabbed.
            barrelStartDragPosition = {b.x, model->isInSea(id) ? b.y : b.y + yOffset};
            model->setBarrelOrder(id, 1);
        }
    }
    if (barrelDragged < 0) {
        return;
    }
    core::misc::PhysicsObject& b = model->barrels[static_cast<std::size_t>(barrelDragged)];
    if (action->touchDown) {
        b.x = std::clamp(barrelStartDragPosition.x + action->currentPosition.x - action->startPosition.x,
                         static_cast<float>(SPAN_MIN_X), static_cast<float>(SPAN_MAX_X));
        b.y = barrelStartDragPosition.y + action->currentPosition.y - action->startPosition.y;
        return;
    }
    game->swipeAllowed = true;
    // The id is kept because barrelDragged is cleared before the barrel's landing is worked out.
    const int id = barrelDragged;
    barrelDragged = -1;
    if (Common::distance(b.x, b.y, barrelStartDragPosition.x, barrelStartDragPosition.y) <
        core::misc::GameAction::TOUCH_DISTANCE) {
        // A tap, or a short slide, leaves the barrel where it was.
        b = barrelBeforeDrag;
        return;
    }
    // The sea is the default, and a deck replaces it only if the barrel is let go above that deck.
    // With a deckY of 300 and a yOffset of 20 the deck is seen at 320: released at 310 the barrel
    // lands, at 330 it goes to the water, as it does between two zones.
    b.targetY = static_cast<float>(M::WATER_LEVEL);
    for (const M::Zone& zone : M::SHIP_BARREL_ZONES) {
        if (static_cast<float>(zone.minX) <= b.x && b.x <= static_cast<float>(zone.maxX)) {
            if (b.y < static_cast<float>(zone.deckY) + yOffset) {
                b.targetY = static_cast<float>(zone.deckY);
            }
            break;
        }
    }
    if (!model->isInSea(id)) {
        // Back to hull coordinates, since redraw and placeHitAreas add the offset again. In the
        // example above 310 becomes 290, leaving a fall of 10 to the deck.
        b.y -= yOffset;
    }
    b.speedY = 0.0f;
    b.active = true;
    model->calcBarrelsOnShip();
    model->saveBarrelsPositions();
}

// Moves each released barrel to its targetY, from above or from below, and recounts
// barrelsInstalled from zero each frame, so the count can't drift.
void ElementShip::updateBarrels() {
    model->barrelsInstalled = 0;
    for (int i = 0; i < M::BARRELS_COUNT; ++i) {
        core::misc::PhysicsObject& b = model->barrels[static_cast<std::size_t>(i)];
        if (i != barrelDragged && b.active) {
            if (b.y < b.targetY) {
                // The speed is applied before it grows, so a drop of 10 from rest passes 0, 1, 3
                // and 6 and lands on the fifth frame. The clamp below stops it from passing the
                // target.
                b.y += b.speedY;
                b.speedY += 1.0f;
                if (b.y >= b.targetY) {
                    b.y = b.targetY;
                    b.active = false;
                }
            } else if (b.y > b.targetY) {
                b.y += b.speedY;
                // Rising is gentler than falling, 0.3 per frame against 1, so a barrel let go
                // under water floats up slowly.
                b.speedY -= 0.3f;
                if (b.y <= b.targetY) {
                    b.y = b.targetY;
                    b.active = false;
                }
            } else {
                b.active = false;
            }
        }
        // A barrel counts only when it has come to rest aboard, not while it is falling or held.
        if (!b.active && !model->isInSea(i) && i != barrelDragged) {
            model->barrelsInstalled += 1;
        }
        b.floatFrame += 0.05f;
    }
}

// Ends a drag while the finger is still down, either in the sea or at the end of the path. An
// ordinary release doesn't come through here, as it has no finger to wait for.
void ElementShip::endAnchorDrag() {
    anchorDragged = false;
    anchorWaitsForLift = true;
    game->swipeAllowed = true;
    // The panorama takes the finger from here.
    game->gameAction->startPosition.x = game->gameAction->currentPosition.x;
}

// Moves the anchor along a fixed path of points. The finger only proposes a place; the anchor goes
// to the nearest spot on the path segments next to the last point it reached, so it can't cut
// across to a distant part of the path.
void ElementShip::updateAnchor() {
    core::misc::GameAction* action = game->gameAction;
    if (model->anchorTaken || action == nullptr) {
        return;
    }
    if (!action->touchDown) {
        anchorWaitsForLift = false;
    }
    const int drawX = game->getDrawX(x);
    // One test of the water for taking hold and for letting go.
    const bool aboveSea = model->anchorPosition.y + yOffset < ANCHOR_WATER_Y;
    // Both the start of the press and the finger's current place must be on the anchor, so a swipe
    // that merely crosses it doesn't grab it.
    if (!anchorDragged && !anchorWaitsForLift && action->touchDown && game->swipeAllowed && aboveSea &&
        anchorAt(action->startPosition, drawX) && anchorAt(action->currentPosition, drawX)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        anchorStartDragPosition = model->anchorPosition;
        game->swipeAllowed = false;
        anchorDragged = true;
    }
    if (!anchorDragged) {
        return;
    }
    if (!action->touchDown) {
        game->swipeAllowed = true;
        anchorDragged = false;
        model->saveAnchorPosition();
        return;
    }
    const Vector2 wanted{anchorStartDragPosition.x + action->currentPosition.x - action->startPosition.x,
                         anchorStartDragPosition.y + action->currentPosition.y - action->startPosition.y};
    const Vector2 now = model->anchorPosition;
    // The distance is measured from the anchor, not from the finger's last place. A finger that
    // strays more than 60 away leaves the anchor where it is, and the drag goes on once the finger
    // comes back near it.
    if (Common::distance(wanted.x, wanted.y, now.x, now.y) <= ANCHOR_MAX_STEP) {
        const int i = model->anchorPointIdx;
        // Covers the segment before and the one after point i: for i = 3 these start at points 2
        // and 3. At the first or last point only one segment is left, and the limits keep k + 1
        // inside the path.
        const int from = std::max(i - 1, 0);
        const int to = std::min(i + 1, M::ANCHOR_POINTS - 1);
        float best = -1.0f;
        Vector2 bestPoint = now;
        int bestIdx = i;
        for (int k = from; k < to; ++k) {
            const Vector2 a = M::ANCHOR_PATH[static_cast<std::size_t>(k)];
            const Vector2 b = M::ANCHOR_PATH[static_cast<std::size_t>(k + 1)];
            const Vector2 p = Common::findNearestPointOnLine(a, b, wanted);
            const float d = Common::distance(p.x, p.y, wanted.x, wanted.y);
            if (best < 0.0f || d < best) {
                best = d;
                bestPoint = p;
                const float da = Common::distance(p.x, p.y, a.x, a.y);
                const float db = Common::distance(p.x, p.y, b.x, b.y);
                // Reset for each better segment, so a point reached on a rejected segment isn't
                // carried over. The index changes only within ANCHOR_SNAP of an end: with da = 2
                // and db = 40 it becomes k, and in mid-segment it stays i.
                bestIdx = i;
                if (da <= ANCHOR_SNAP || db <= ANCHOR_SNAP) {
                    bestIdx = da <= db ? k : k + 1;
                }
            }
        }
        model->anchorPosition = bestPoint;
        model->anchorPointIdx = bestIdx;
    }
    // Tested before the end of the path, with the ship's present depth: an anchor at y 520 with an
    // offset of 60 is at 580, past 570, so it is dropped even if it has reached the last point.
    if (model->anchorPosition.y + yOffset >= ANCHOR_WATER_Y) {
        endAnchorDrag();
        return;
    }
    if (model->anchorPointIdx == M::ANCHOR_POINTS - 1) {
        ElementParts::playSound(*game, &managers::GameSounds::complete);
        ElementParts::playSound(*game, &managers::GameSounds::keyPick);
        endAnchorDrag();
        model->takeAnchor();
    }
}

// Replaces each circle using the constructor's centres plus the current offset, never the previous
// circle, so no error builds up. The last argument is the circle's place among those sharing its
// id, which is above 0 only for the rod.
void ElementShip::placeHitAreas() {
    hitAreasList.replace(HIT_BOMB, {BOMB_CIRCLE.x, BOMB_CIRCLE.y + yOffset}, BOMB_RADIUS, 0);
    for (std::size_t k = 0; k < ROD_CIRCLES.size(); ++k) {
        hitAreasList.replace(HIT_ROD, {ROD_CIRCLES[k].x, ROD_CIRCLES[k].y + yOffset}, ROD_RADIUS, static_cast<int>(k));
    }
    for (int k = 0; k < CAPS_COUNT; ++k) {
        const Vector2 c = CAP_CIRCLES[static_cast<std::size_t>(k)];
        hitAreasList.replace(HIT_CAP1 + k, {c.x, c.y + yOffset}, CAP_RADIUS, 0);
    }
    hitAreasList.replace(HIT_KEY, {KEY_CIRCLE.x, KEY_CIRCLE.y + yOffset}, KEY_RADIUS, 0);
    hitAreasList.replace(HIT_ANCHOR, {model->anchorPosition.x + 4.0f, model->anchorPosition.y + 25.0f + yOffset},
                         ANCHOR_RADIUS, 0);
    hitAreasList.replace(HIT_WINDOW, {WINDOW_CIRCLE.x, WINDOW_CIRCLE.y + yOffset}, HELP_RADIUS, 0);
    hitAreasList.replace(HIT_LINES_CODE, {LINES_CODE_CIRCLE.x, LINES_CODE_CIRCLE.y + yOffset}, HELP_RADIUS, 0);
    for (int i = 0; i < M::BARRELS_COUNT; ++i) {
        const core::misc::PhysicsObject& b = model->barrels[static_cast<std::size_t>(i)];
        // A barrel in the sea doesn't move with the ship, and a held one already has the offset in
        // its y; adding it again would put the circle beside the picture.
        const bool onHull = !model->isInSea(i) && i != barrelDragged;
        hitAreasList.replace(HIT_BARREL1 + i, {b.x, b.y + (onHull ? yOffset : 0.0f)}, BARREL_RADIUS, 0);
    }
}

// The picture is centred on the given point, which is also the centre of the barrel's hit circle.
// Barrel 0 has a picture of its own and the others share one.
void ElementShip::drawBarrel(core::graphics::GameCanvas& canvas, int id, float bx, float by) const {
    const auto& sprite = id == 0 ? resources->ship_barrel1 : resources->ship_barrel2;
    if (sprite) {
        sprite->draw(canvas, bx, by, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
    }
}

// Draws from back to front: barrels aboard come before the hull, which covers their lower parts
// where they overlap, digits before their caps, and the light before the window frame. Barrels in
// the sea or in the hand come last, in front of the ship.
void ElementShip::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level6Resources& r = *resources;
    const float b = static_cast<float>(game->getDrawX(x));
    const float d = static_cast<float>(y) + yOffset;
    ElementParts::draw(canvas, r.ship_mast1, b - 312.0f, d - 12.0f);
    ElementParts::draw(canvas, r.ship_mast2, b + 206.0f, d - 112.0f);
    ElementParts::draw(canvas, r.ship_mast3, b + 248.0f, d - 86.0f);
    if (r.ship_flag) {
        // Taking the key moves the flag three frames on, to a second set of the same length.
        r.ship_flag->draw(canvas, b - 143.0f, d - 113.0f, flagAnimation.currentFrame + (model->keyTaken ? 3 : 0),
                          {1.0f, 1.0f}, 0.0f, {1.0f, 0.0f});
    }
    ElementParts::draw(canvas, r.ship_top, b - 190.0f, d - 120.0f);
    if (!model->bombTaken) {
        ElementParts::draw(canvas, r.ship_bomb, b + 39.0f, d + 313.0f);
    }
    ElementParts::draw(canvas, r.ship_bombs_box, b, d + 321.0f);
    for (int id : model->barrelsOrder) {
        const core::misc::PhysicsObject& barrel = model->barrels[static_cast<std::size_t>(id)];
        if (!model->isInSea(id) && id != barrelDragged) {
            drawBarrel(canvas, id, b + barrel.x, d + barrel.y);
        }
    }
    ElementParts::draw(canvas, r.ship_base, b - 650.0f, d + 251.0f);
    if (!model->rodRemoved) {
        if (r.ship_rod) {
            r.ship_rod->draw(canvas, b - 618.0f, d + 404.0f, 0, {1.0f, 1.0f}, rodRotation + 15.0f, {1.0f, 0.5f});
        }
        rodRope->draw(canvas, b - 628.0f, d + 412.0f, 0);
    }
    const core::misc::DrawFont* font = game->resourcesManager->goldFont.get();
    for (int k = 0; k < CAPS_COUNT; ++k) {
        const CapPlace& cap = CAPS[static_cast<std::size_t>(k)];
        if (font != nullptr) {
            const std::string digit = std::to_string(C::SHIP_CAP_CODE_ARR[static_cast<std::size_t>(cap.digit)]);
            font->textOut(&canvas, b + cap.x, d + cap.y + DIGIT_DROP, digit, 0.0f, 0,
                          core::misc::DrawFont::ALIGN_CENTER, 0.5f);
        }
    }
    for (int k = 0; k < CAPS_COUNT; ++k) {
        const CapPlace& cap = CAPS[static_cast<std::size_t>(k)];
        const float openK = itemCap[static_cast<std::size_t>(k)]->openK;
        if (r.ship_cap) {
            // The height scale runs from 1 when closed through 0 at an openK of 0.5 to -0.6 at
            // 0.8, where the lid is flipped upwards around its hinge. The flipped lid is drawn 12
            // lower.
            r.ship_cap->draw(canvas, b + cap.x, d + cap.y + (openK > 0.5f ? 12.0f : 0.0f), cap.frame,
                             {1.0f, (0.5f - openK) * 2.0f}, 0.0f, {0.5f, 0.0f});
        }
        ElementParts::draw(canvas, r.ship_cap_stick, b + cap.stickX, d + cap.stickY);
    }
    if (r.ship_window_light) {
        // Keys 1 to 9 fill a grid of three by three, row by row: key 6 gives v = 5, so column 2
        // and row 1, counted from 0.
        const int v = getWindowKey() - 1;
        const int col = v % 3;
        const int row = (v / 3) % 3;
        const float w = static_cast<float>(r.ship_window_light->getWidth());
        const float h = static_cast<float>(r.ship_window_light->getHeight());
        r.ship_window_light->draw(canvas, b + 442.0f + static_cast<float>(col) * (w + 1.0f),
                                  d + 325.0f + static_cast<float>(row) * (h + 2.0f), 0);
    }
    ElementParts::draw(canvas, r.ship_window, b + 425.0f, d + 307.0f);
    if (!model->anchorTaken && r.ship_anchor) {
        r.ship_anchor->draw(canvas, b + model->anchorPosition.x, d + model->anchorPosition.y, 0, {1.0f, 1.0f}, 0.0f,
                            {0.45f, 0.25f});
    }
    if (sword.active && r.ship_sword) {
        r.ship_sword->draw(canvas, b - 695.0f + sword.x, d + 347.0f + sword.y, 0, {1.0f, 1.0f}, sword.angle,
                           {0.0f, 0.0f});
    }
    // These barrels are placed from y without the ship's offset. The small bob of a floating one
    // is only drawn: neither its stored y nor its hit circle includes it.
    const float top = static_cast<float>(y);
    for (int id : model->barrelsOrder) {
        const core::misc::PhysicsObject& barrel = model->barrels[static_cast<std::size_t>(id)];
        if (id == barrelDragged) {
            drawBarrel(canvas, id, b + barrel.x, top + barrel.y);
        } else if (model->isInSea(id)) {
            drawBarrel(canvas, id, b + barrel.x, top + barrel.y + 5.0f * std::cos(barrel.floatFrame));
        }
    }
}

// The two barrel names stand for whichever barrel is currently on that side, the lowest id first,
// and give (0, 0) if there is none. The other names map to fixed ids, whose circles follow the
// ship, so the result changes from frame to frame.
Vector2 ElementShip::getPosition(const std::string& id) {
    if (id == "HIT_BARREL_SHIP" || id == "HIT_BARREL_WATER") {
        const bool wantSea = id == "HIT_BARREL_WATER";
        for (int i = 0; i < M::BARRELS_COUNT; ++i) {
            if (model->isInSea(i) == wantSea) {
                Vector2 p{static_cast<float>(x), static_cast<float>(y)};
                ElementParts::addMiddle(p, hitAreasList, HIT_BARREL1 + i);
                return p;
            }
        }
        return {0.0f, 0.0f};
    }
    return ElementParts::namedPosition(x, y, hitAreasList, id,
                                       {{"HIT_BOMB", HIT_BOMB},
                                        {"HIT_ROD", HIT_ROD},
                                        {"HIT_CAP1", HIT_CAP1},
                                        {"HIT_CAP2", HIT_CAP2},
                                        {"HIT_CAP3", HIT_CAP3},
                                        {"HIT_KEY", HIT_KEY},
                                        {"HIT_ANCHOR", HIT_ANCHOR},
                                        {"HIT_WINDOW", HIT_WINDOW},
                                        {"HIT_LINES_CODE", HIT_LINES_CODE}});
}

} // namespace com::velk::quillmoor::scenes::game::level6::elements
