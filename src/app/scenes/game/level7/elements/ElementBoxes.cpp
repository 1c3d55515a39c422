/*
 * Works a crane that lifts and stacks boxes. A tap where the hook and a box's ring overlap hooks
 * or releases that box in hitTest. After that, update eases a hooked box into place, reads the
 * lever and the wheel, moves trolley and hook, pushes the carried box back out of others, drops
 * loose boxes and moves the hit circles along. Wheel rotation and hook height are two forms of one
 * value, and draggedOffset ties the carried box to the hook. The state is kept in three integer
 * arrays that restore checks together.
 */
#include "app/scenes/game/level7/elements/ElementBoxes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"
#include "core/misc/Math.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

using core::misc::Common;
using core::misc::Vector2;
using game::common::ElementParts;
using C = Level7Constants;

namespace {
constexpr float HALF = static_cast<float>(ElementBoxes::BOX_HALF_WIDTH);
constexpr float HEIGHT = static_cast<float>(ElementBoxes::BOX_HEIGHT);
constexpr std::size_t PULT_VALUES = 3;
constexpr std::size_t DRAGGED_VALUES = 3;
constexpr std::size_t POSITION_VALUES = 2 * ElementBoxes::BOXES_COUNT;

// Truncates towards zero, so saved values and the height comparisons below work on whole pixels
// and ignore fractions left by movement.
int whole(float value) {
    return static_cast<int>(value);
}

// Sideways overlap counting touching sides.
bool overlapsSideways(Vector2 a, Vector2 b) {
    return a.x - HALF <= b.x + HALF && a.x + HALF >= b.x - HALF;
}

// Three body circles per box, relative to its position.
struct Circle {
    float x;
    float y;
    int r;
};
constexpr Circle BODY[3] = {{4.0f, 93.0f, 42}, {-24.0f, 104.0f, 23}, {31.0f, 104.0f, 23}};
constexpr float RING_Y = 10.0f;
constexpr int RING_RADIUS = 21;
constexpr float HOOK_CIRCLE_Y = 40.0f;
constexpr int HOOK_RADIUS = 25;

// A null array and an empty one both count as nothing stored, which restore accepts as a normal
// start and not as a broken state.
bool hasValues(const core::misc::IntArray& stored) {
    return stored && !stored->empty();
}
} // namespace

ElementBoxes::ElementBoxes(Level7* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY),
      game(level->game),
      resources(level->levelResources.get()),
      keyTaken(level->game->getState(C::STATE_KEY_BOX_TAKEN) == 1) {
    for (int k = 0; k < BOXES_COUNT; ++k) {
        const Vector2 p = BOXES_INITIAL_POSITIONS[static_cast<std::size_t>(k)];
        // Ids run on from HIT_BOX_HOOK1 by box number, as the bodies do from HIT_BOX1, so hitTest
        // can find a box's circles as base plus k. Each range needs BOXES_COUNT free ids.
        hitAreasList.add(HIT_BOX_HOOK1 + k, {p.x, p.y + RING_Y}, RING_RADIUS);
    }
    hitAreasList.add(HIT_HOOK, {1.0f, 169.0f}, HOOK_RADIUS);
    hitAreasList.add(HIT_KEY, {-14.0f, 544.0f}, 23);
    hitAreasList.add(HIT_KEY, {17.0f, 545.0f}, 22);
    hitAreasList.add(HIT_PULT, {PULT_X, PULT_Y}, PULT_RADIUS);
    hitAreasList.add(HIT_WHEEL, {262.0f, 351.0f}, 44);
    for (int k = 0; k < BOXES_COUNT; ++k) {
        const Vector2 p = BOXES_INITIAL_POSITIONS[static_cast<std::size_t>(k)];
        for (const Circle& c : BODY) {
            hitAreasList.add(HIT_BOX1 + k, {p.x + c.x, p.y + c.y}, c.r);
        }
    }
    restore();
    // A restored layout is tappable before the first frame.
    replaceCircles();
}

void ElementBoxes::restore() {
    const core::misc::IntArray pult = game->getArrState(C::ARR_STATE_BOXES_PULT);
    const core::misc::IntArray positions = game->getArrState(C::ARR_STATE_BOXES_POSITIONS);
    const core::misc::IntArray dragged = game->getArrState(C::ARR_STATE_DRAGGED_BOX);
    // The three arrays describe one state, so a wrong size in one rejects them all; mixing a
    // stored hook with fresh boxes could tear the carried box from it. A dragged id of -1 is valid
    // and means that no box is on the hook.
    const bool broken = (hasValues(pult) && pult->size() != PULT_VALUES) ||
                        (hasValues(positions) && positions->size() != POSITION_VALUES) ||
                        (hasValues(dragged) && (dragged->size() != DRAGGED_VALUES || (*dragged)[0] < -1 ||
                                                (*dragged)[0] >= BOXES_COUNT));
    // Start positions are set before the check, so they stand both when the stored state is
    // rejected and when no positions were stored.
    for (int k = 0; k < BOXES_COUNT; ++k) {
        auto& box = boxes[static_cast<std::size_t>(k)];
        box.x = BOXES_INITIAL_POSITIONS[static_cast<std::size_t>(k)].x;
        box.y = BOXES_INITIAL_POSITIONS[static_cast<std::size_t>(k)].y;
    }
    if (broken) {
        // The crane as it stands in a new game is always a state the player can finish from.
        platform::Log::line("Level 7: the crane's stored state does not fit, the crane starts afresh");
        return;
    }
    if (hasValues(pult)) {
        // Trolley and hook share one stored x because they move sideways together; the order x,
        // hook y, rotation must match savePultState.
        wheelPosition.x = static_cast<float>((*pult)[0]);
        hookPosition = {static_cast<float>((*pult)[0]), static_cast<float>((*pult)[1])};
        rotation = (*pult)[2];
    }
    if (hasValues(dragged)) {
        draggedBoxId = (*dragged)[0];
        draggedOffset = {static_cast<float>((*dragged)[1]), static_cast<float>((*dragged)[2])};
    }
    if (hasValues(positions)) {
        for (int k = 0; k < BOXES_COUNT; ++k) {
            auto& box = boxes[static_cast<std::size_t>(k)];
            box.x = static_cast<float>((*positions)[static_cast<std::size_t>(2 * k)]);
            box.y = static_cast<float>((*positions)[static_cast<std::size_t>(2 * k + 1)]);
        }
    }
}

ElementBoxes::Layout ElementBoxes::layout() const {
    Layout l{};
    for (std::size_t k = 0; k < l.size(); ++k) {
        l[k] = {boxes[k].x, boxes[k].y};
    }
    return l;
}

bool ElementBoxes::isBoxFree(const Layout& l, int boxId) {
    const Vector2 box = l[static_cast<std::size_t>(boxId)];
    for (int i = 0; i < BOXES_COUNT; ++i) {
        const Vector2 other = l[static_cast<std::size_t>(i)];
        // The y axis points down, so a smaller y means a higher box. Any higher box that overlaps
        // sideways, even one that just touches along the side and does not rest on this box, keeps
        // it from being lifted.
        if (i != boxId && overlapsSideways(box, other) && whole(other.y) < whole(box.y)) {
            return false;
        }
    }
    return true;
}

float ElementBoxes::calcBoxDropTarget(const Layout& l, int boxId) {
    const Vector2 box = l[static_cast<std::size_t>(boxId)];
    // Starts from the floor and takes the smallest y found, which is the highest support. With
    // boxes below at y 400 and 300, the result is 300 minus BOX_HEIGHT.
    int target = BOX_FLOOR_Y;
    for (int i = 0; i < BOXES_COUNT; ++i) {
        const Vector2 other = l[static_cast<std::size_t>(i)];
        // Only a box at or below this one's bottom is under it: one beside it with touching sides
        // would otherwise hold it in the air where it was let go.
        if (i != boxId && overlapsSideways(box, other) && whole(other.y) >= whole(box.y) + BOX_HEIGHT) {
            target = std::min(target, whole(other.y) - BOX_HEIGHT);
        }
    }
    return static_cast<float>(target);
}

Vector2 ElementBoxes::fixBoxPosition(const Layout& l, int boxId, bool vert) {
    Vector2 p = l[static_cast<std::size_t>(boxId)];
    for (int i = 0; i < BOXES_COUNT; ++i) {
        const Vector2 o = l[static_cast<std::size_t>(i)];
        // These comparisons are strict, unlike overlapsSideways, so boxes that just touch do not
        // count as colliding and a box can rest on or slide along another.
        if (i == boxId || !(p.x + HALF > o.x - HALF && p.x - HALF < o.x + HALF && p.y < o.y + HEIGHT &&
                            o.y < p.y + HEIGHT)) {
            continue;
        }
        if (vert) {
            // f is how far this box reaches in from above and g how far from below; the shorter
            // way out wins. With f at 6 and g larger, p.y loses 6 and the edges just touch. The
            // moved p is then used against the remaining boxes.
            const float f = p.y + HEIGHT - o.y;
            const float g = o.y + HEIGHT - p.y;
            if (f > 0.0f && f < g) {
                p.y -= f;
            } else if (g > 0.0f && f > g) {
                p.y += g;
            }
        } else {
            const float c = p.x + HALF - (o.x - HALF);
            const float b = o.x + HALF - (p.x - HALF);
            if (c > 0.0f && c < b) {
                p.x -= c;
            } else if (b > 0.0f && c > b) {
                p.x += b;
            }
        }
    }
    // Applied after the pushes and in both modes, so neither a push downwards nor a hook lowered
    // too far leaves the box under the floor.
    p.y = std::min(p.y, static_cast<float>(BOX_FLOOR_Y));
    return p;
}

bool ElementBoxes::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    int chosen = -1;
    // A box is chosen when the tap lies in both the hook's circle and the box's ring. With radii
    // 25 and 21 their centres can be at most 46 apart: a hook at y 200 and a box at y 230 both
    // have their centre at 240. Boxes are tried by number, and the first match ends the search.
    for (int k = 0; k < BOXES_COUNT && chosen < 0; ++k) {
        if (ElementParts::isHit(hits, HIT_HOOK) && ElementParts::isHit(hits, HIT_BOX_HOOK1 + k)) {
            chosen = k;
        } else if (ElementParts::isHit(hits, HIT_BOX1 + k)) {
            // A box's body keeps the tap from the key and whatever stands behind.
            return true;
        }
    }
    if (chosen < 0) {
        if (keyTaken || !ElementParts::isHit(hits, HIT_KEY)) {
            return false;
        }
        keyTaken = true;
        ElementParts::takeItem(*game, C::INVENTORY_KEY_BOX, C::STATE_KEY_BOX_TAKEN);
        return true;
    }
    ElementParts::playSound(*game, &managers::GameSounds::click);
    auto& box = boxes[static_cast<std::size_t>(chosen)];
    if (chosen == draggedBoxId) {
        // The landing height must be known before saveBoxesPositions runs below, since that stores
        // targetY for a box that is about to fall.
        box.targetY = calcBoxDropTarget(layout(), chosen);
        box.speedY = 0.0f;
        draggedBoxId = -1;
        // A box let go while it was still being pulled to the hook stops being pulled.
        connectTime = 0;
        saveDraggedBoxState();
        saveBoxesPositions();
    } else if (draggedBoxId < 0 && isBoxFree(layout(), chosen)) {
        draggedBoxId = chosen;
        // Zero marks a box without a landing place, so saveBoxesPositions stores its real y while
        // it hangs on the hook.
        box.targetY = 0.0f;
        connectTime = CONNECT_TIME;
        // The offset starts as the present gap between hook and box, so the box does not jump;
        // updateHooking then eases it to the final offset.
        draggedOffset = {hookPosition.x - box.x, hookPosition.y - box.y};
        saveDraggedBoxState();
    }
    return true;
}

void ElementBoxes::setHookY(float hookY) {
    hookPosition.y = hookY;
    // Inverse of the step in updateWheel, four degrees to a pixel: 25.7 pixels below HOOK_TOP
    // gives 100, and 100 / 4 leads back to 25. Setting the height without this would make the hook
    // jump at the next turn of the wheel.
    rotation = static_cast<int>(hookPosition.y - static_cast<float>(HOOK_TOP)) * 4;
}

void ElementBoxes::updateHooking() {
    if (connectTime <= 0 || draggedBoxId < 0) {
        return;
    }
    // Each update closes a quarter of the remaining gap, so 40 shrinks by 10, then 7.5. The last
    // one, with t at 1, takes all that is left, and the offset ends on its final value.
    const int t = connectTime--;
    float dx = CENNECTED_OFFSET.x - draggedOffset.x;
    float dy = CENNECTED_OFFSET.y - draggedOffset.y;
    if (t != 1) {
        dx *= 0.25f;
        dy /= 4.0f;
    }
    draggedOffset.x += dx;
    draggedOffset.y += dy;
    // Offset and hook change by the same amount here, so the box stays still below. With hook y
    // 200, offset -20 and dy -8, the box is at 220 before and at 192 + 28 = 220 after.
    if (dy < 0.0f) {
        // The box hangs too close under the hook: the hook rises instead of the box.
        hookPosition.x += dx;
        wheelPosition.x = hookPosition.x;
        setHookY(hookPosition.y + dy);
    }
    auto& box = boxes[static_cast<std::size_t>(draggedBoxId)];
    box.x = hookPosition.x - draggedOffset.x;
    box.y = hookPosition.y - draggedOffset.y;
    // Stored once the pull has ended, because it can change the hook, the box and the offset, and
    // these have to agree after a reload.
    if (connectTime == 0) {
        savePultState();
        saveBoxesPositions();
        saveDraggedBoxState();
    }
}

void ElementBoxes::updatePult(const core::misc::GameAction& action, bool onPult) {
    // Clearing swipeAllowed claims the finger for the lever. The wheel tests the same flag, so one
    // touch cannot work both, and neither starts while a box is being pulled to the hook.
    if (connectTime == 0 && !rotating && !pultDragged && action.touchDown && game->swipeAllowed && onPult) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        game->swipeAllowed = false;
        pultDragged = true;
    }
    if (!pultDragged) {
        // The released lever springs back by half its distance per update: 40, 20, 10.
        pultX /= 2.0f;
        return;
    }
    if (!action.touchDown) {
        game->swipeAllowed = true;
        pultDragged = false;
        savePultState();
        saveBoxesPositions();
        return;
    }
    pultX = std::clamp(action.currentPosition.x - action.startPosition.x, -PULT_LIMIT, PULT_LIMIT);
}

void ElementBoxes::updateWheel(const core::misc::GameAction& action, bool onWheel, int drawX) {
    if (connectTime == 0 && !rotating && !pultDragged && action.touchDown && game->swipeAllowed && onWheel) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        game->swipeAllowed = false;
        rotating = true;
    }
    if (!rotating) {
        return;
    }
    if (!action.touchDown) {
        game->swipeAllowed = true;
        rotating = false;
        savePultState();
        saveBoxesPositions();
        return;
    }
    const float a1 = std::atan2(action.currentPosition.y - WHEEL_Y,
                                action.currentPosition.x - WHEEL_X - static_cast<float>(drawX));
    const float a2 = Common::gradToRad(rotation);
    // The turn is measured against the wheel's current angle, so the wheel follows the finger step
    // by step and rotation can build up over several full turns.
    const float step = Common::getAnglesStep(a1, a2);
    // A finger more than a quarter turn away from the wheel's angle leaves it still.
    if (step < core::misc::Math::PI / 2.0f) {
        // The step is cut to whole degrees: 0.5 radians is about 28.6 degrees and adds 28. The
        // rest is not lost, as the next update measures the gap again.
        rotation += Common::getAnglesDir(a1, a2) * static_cast<int>(step * 180.0f / core::misc::Math::PI);
    }
    rotation = std::clamp(rotation, ROTATION_MIN, ROTATION_MAX);
    // Integer division moves the hook one pixel per four degrees, so a rotation of 30 puts it 7
    // pixels below HOOK_TOP.
    hookPosition.y = static_cast<float>(rotation / 4 + HOOK_TOP);
}

void ElementBoxes::carry() {
    if (draggedBoxId < 0 || !(rotating || pultDragged)) {
        return;
    }
    auto& box = boxes[static_cast<std::size_t>(draggedBoxId)];
    box.x = hookPosition.x - draggedOffset.x;
    box.y = hookPosition.y - draggedOffset.y;
    // The control in use picks the axis: the wheel pushes the box out up or down, the lever
    // sideways. The correction is then passed on to hook and trolley, so that they stop with the
    // box and draggedOffset stays true.
    const Vector2 p = fixBoxPosition(layout(), draggedBoxId, rotating);
    const float dx = p.x - box.x;
    const float dy = p.y - box.y;
    wheelPosition.x += dx;
    hookPosition.x += dx;
    // Called only after a real correction, because setHookY rounds the rotation: 30 would become
    // 28 on each update, and a slow turn of the wheel could get stuck.
    if (dy != 0.0f) {
        setHookY(hookPosition.y + dy);
    }
    box.x = p.x;
    box.y = p.y;
}

void ElementBoxes::update() {
    const int drawX = game->getDrawX(x);
    updateHooking();
    const core::misc::GameAction& action = *game->gameAction;
    const std::vector<int> under =
        hitAreasList.hitTest(static_cast<int>(std::trunc(action.currentPosition.x)),
                             static_cast<int>(std::trunc(action.currentPosition.y)), drawX, y);
    updatePult(action, ElementParts::isHit(under, HIT_PULT));
    updateWheel(action, ElementParts::isHit(under, HIT_WHEEL), drawX);
    // Small lever movements inside the dead zone leave the trolley still. Beyond it the speed is
    // constant, and just the sign of pultX matters.
    if (pultDragged && std::abs(pultX) >= PULT_DEAD_ZONE) {
        wheelPosition.x = std::clamp(wheelPosition.x + (pultX > 0.0f ? TROLLEY_STEP : -TROLLEY_STEP),
                                     -TROLLEY_LIMIT, TROLLEY_LIMIT);
        hookPosition.x = wheelPosition.x;
    }
    carry();
    for (int k = 0; k < BOXES_COUNT; ++k) {
        auto& box = boxes[static_cast<std::size_t>(k)];
        // The carried box is placed by carry, not by gravity. A target of 0 also leaves a box at
        // rest, as long as its y is not negative.
        if (k == draggedBoxId || box.y >= box.targetY) {
            continue;
        }
        // The minimum stops a fast box exactly on its target instead of letting it sink in; after
        // that the test above skips it.
        box.y = std::min(box.y + box.speedY, box.targetY);
        box.speedY += FALL_GRAVITY;
    }
    // Comes last, so the next tap is tested against the places where hook and boxes will be drawn.
    replaceCircles();
}

void ElementBoxes::replaceCircles() {
    hitAreasList.replace(HIT_HOOK, {hookPosition.x, hookPosition.y + HOOK_CIRCLE_Y}, HOOK_RADIUS, 0);
    for (int k = 0; k < BOXES_COUNT; ++k) {
        const auto& box = boxes[static_cast<std::size_t>(k)];
        hitAreasList.replace(HIT_BOX_HOOK1 + k, {box.x, box.y + RING_Y}, RING_RADIUS, 0);
        for (int c = 0; c < 3; ++c) {
            // The index c picks one of the three circles that share this box's id, in the order
            // the constructor added them from BODY.
            hitAreasList.replace(HIT_BOX1 + k, {box.x + BODY[c].x, box.y + BODY[c].y}, BODY[c].r, c);
        }
    }
}

void ElementBoxes::savePultState() {
    game->setArrState(C::ARR_STATE_BOXES_PULT,
                      std::make_shared<std::vector<int>>(std::vector<int>{
                          whole(wheelPosition.x), whole(hookPosition.y), rotation}));
    game->saveState(true);
}

void ElementBoxes::saveBoxesPositions() {
    auto cells = std::make_shared<std::vector<int>>();
    // Written as x, y pairs in box order, which restore reads back at 2k and 2k + 1.
    for (const auto& box : boxes) {
        cells->push_back(whole(box.x));
        // A falling box is kept where it will land.
        cells->push_back(whole(box.targetY != 0.0f ? box.targetY : box.y));
    }
    game->setArrState(C::ARR_STATE_BOXES_POSITIONS, cells);
    game->saveState(true);
}

void ElementBoxes::saveDraggedBoxState() {
    // The order id, offset x, offset y is the one restore expects, and a released box is stored
    // with the id -1.
    game->setArrState(C::ARR_STATE_DRAGGED_BOX, std::make_shared<std::vector<int>>(std::vector<int>{
                                                    draggedBoxId, whole(draggedOffset.x), whole(draggedOffset.y)}));
    game->saveState(true);
}

void ElementBoxes::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level7Resources& r = *resources;
    const float drawX = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    // The panel stands under its lever and wheel.
    if (r.boxes_controls) {
        r.boxes_controls->draw(canvas, drawX + 262.0f, top + 291.0f, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.0f});
    }
    if (r.boxes_red) {
        r.boxes_red->draw(canvas, drawX + PULT_X + pultX, top + PULT_Y, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
    }
    if (r.boxes_wheel2) {
        r.boxes_wheel2->draw(canvas, drawX + WHEEL_X, top + WHEEL_Y, 0, {1.0f, 1.0f}, static_cast<float>(rotation),
                             {0.5f, 0.5f});
    }
    // Drawn before the boxes, so a box standing in front hides the key, just as its body keeps
    // taps from it in hitTest.
    if (!keyTaken) {
        ElementParts::draw(canvas, r.boxes_key, drawX - 44.0f, top + 520.0f);
    }
    for (const auto& box : boxes) {
        // The shadow lies at a fixed height on the floor and appears only when the box is low
        // enough to be near it.
        if (box.y >= 435.0f && r.boxes_shadow) {
            r.boxes_shadow->draw(canvas, drawX + 3.0f + box.x, top + 528.0f, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.0f});
        }
        if (r.boxes_box) {
            r.boxes_box->draw(canvas, drawX - 2.0f + box.x, top + box.y, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.0f});
        }
    }
    if (r.boxes_line) {
        r.boxes_line->draw(canvas, drawX - 215.0f, top + 88.0f, 0, {1.3f, 1.0f}, 0.0f, {0.0f, 0.0f});
    }
    // The rope sprite is turned by 90 degrees, so its width becomes its length: with the hook at y
    // 290 and a width of 100 the stretch is 2. The width check keeps the division from a zero
    // divisor.
    if (r.boxes_rope && r.boxes_rope->getWidth() > 0) {
        const float stretch = (hookPosition.y - 90.0f) / static_cast<float>(r.boxes_rope->getWidth());
        r.boxes_rope->draw(canvas, drawX + hookPosition.x + 2.0f, top + TROLLEY_Y, 0, {stretch, 1.0f}, 90.0f,
                           {0.0f, 0.0f});
    }
    if (r.boxes_wheel) {
        r.boxes_wheel->draw(canvas, drawX + wheelPosition.x - 24.0f, top + TROLLEY_Y, 0, {1.0f, 1.0f},
                            static_cast<float>(rotation), {0.5f, 0.5f});
    }
    if (r.boxes_hook) {
        // The second hook frame waits until the pull has finished, so the hook does not look
        // closed while the box is still on its way.
        const int frame = draggedBoxId >= 0 && connectTime == 0 ? 1 : 0;
        r.boxes_hook->draw(canvas, drawX + hookPosition.x - 2.0f, top + hookPosition.y, frame, {1.0f, 1.0f}, 0.0f,
                           {0.5f, 0.0f});
    }
}

core::misc::Vector2 ElementBoxes::getPosition(const std::string& id) {
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_KEY", HIT_KEY}});
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
