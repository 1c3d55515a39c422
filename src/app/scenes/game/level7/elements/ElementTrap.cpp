/*
 * Turns taps into opened locks and, once nothing holds the trap shut, into the timed ending of the
 * level. LOCK_PLACES drives most of it: the constructor builds hit areas and locks from it,
 * hitTest walks it in order, update polls it for the locks without a key, and redraw places the
 * locks by it. The switch's progress, rotation and completion are read from the level's model. A
 * tap on the covers only sets openTime; update then counts it down, moves the covers and the
 * light, and reports the completed game at zero.
 */
#include "app/scenes/game/level7/elements/ElementTrap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7MiniGames.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "app/scenes/game/level7/minigames/ModelTrapSwitch.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

using core::misc::Vector2;
using game::common::ElementParts;
using game::common::ItemInteractive;
using game::common::ItemLock;
using C = Level7Constants;

// The number ties a row to its sprite, its slot in itemLocks and its hit id, all at number - 1. No
// row may carry 11, because that slot stays empty and getLock would dereference a null pointer.
// The row of lock 12 has to stay, since the constructor and hitTest deal with the switch when they
// come to it.
const std::array<ElementTrap::LockPlace, ElementTrap::LOCKS_COUNT - 1> ElementTrap::LOCK_PLACES = {{
    {1, C::STATE_LOCK_1, C::INVENTORY_KEY_SPIDER, {-127, 523}, 23, {-159, 490}},
    {2, C::STATE_LOCK_2, C::INVENTORY_KEY_SLIMER, {-85, 537}, 23, {-115, 495}},
    {3, C::STATE_LOCK_3, C::INVENTORY_KEY_BARREL, {-83, 424}, 23, {-121, 395}},
    {4, C::STATE_LOCK_4, -1, {-55, 454}, 23, {-86, 417}},
    {5, C::STATE_LOCK_5, C::INVENTORY_KEY_HORSE, {-28, 417}, 23, {-58, 394}},
    {6, C::STATE_LOCK_6, C::INVENTORY_KEY_PIPE, {28, 424}, 23, {-4, 399}},
    {7, C::STATE_LOCK_7, C::INVENTORY_KEY_CHICKEN, {59, 447}, 20, {29, 415}},
    {8, C::STATE_LOCK_8, C::INVENTORY_KEY_SKELETON, {79, 414}, 22, {53, 394}},
    {9, C::STATE_LOCK_9, C::INVENTORY_KEY_BOX, {56, 508}, 23, {24, 475}},
    {10, C::STATE_LOCK_10, C::INVENTORY_KEY_TTT, {102, 500}, 23, {73, 473}},
    {12, C::STATE_LOCK_12, -1, {-5, 463}, 23, {-39, 431}},
}};

namespace {
// Lock 1 gives 0 and lock 12 gives 11, which matches the HIT_LOCK constants only while those stay
// consecutive.
constexpr int hitOf(int lockNumber) {
    return lockNumber - 1;
}
// Neighbouring circles lie 40 to 47 apart, less than two radii, so together they form one strip
// without a gap along their centres.
constexpr Vector2 COVER_CIRCLES[] = {{-63, 409}, {68, 406}, {24, 406}, {-23, 406}};
constexpr int COVER_RADIUS = 25;
constexpr Vector2 SWITCH_CENTRE = {-40, 513};
constexpr int SWITCH_RADIUS = 24;
// The switch's markers slide this far as its bars fill.
constexpr float MARKER_TRAVEL = 60.0f;
// Used with both signs: the left cover turns about -91 and the right one about +91.
constexpr float COVER_HINGE_X = 91.0f;
constexpr float COVER_Y = 428.0f;
// The lamp flickers on every other third of a degree until the covers are this far open.
constexpr float LAMP_FLICKER_END = 30.0f;
constexpr float WHEEL_TURN = 45.0f;
} // namespace

// The level must already hold its resources and switch model. Both are kept as plain pointers, so
// the level has to outlive this element.
ElementTrap::ElementTrap(Level7* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      modelSwitch(owner->modelTrapSwitch.get()), resources(owner->levelResources.get()) {
    for (const LockPlace& p : LOCK_PLACES) {
        if (p.number == KEYPAD_LOCK) {
            hitAreasList.add(HIT_LOCK_11, SWITCH_CENTRE, SWITCH_RADIUS);
        }
        hitAreasList.add(hitOf(p.number), p.centre, p.radius);
    }
    for (const Vector2& c : COVER_CIRCLES) {
        hitAreasList.add(HIT_COVER, c, COVER_RADIUS);
    }
    const Level7Resources& r = *resources;
    // Indexed by number - 1; the null fills the switch's place so that lock 12 still finds its
    // sprite at index 11.
    const core::graphics::SimpleSprite* sprites[LOCKS_COUNT] = {
        r.lock1.get(), r.lock2.get(), r.lock3.get(), r.lock4.get(),  r.lock5.get(), r.lock6.get(),
        r.lock7.get(), r.lock8.get(), r.lock9.get(), r.lock10.get(), nullptr,       r.lock12.get(),
    };
    for (const LockPlace& p : LOCK_PLACES) {
        itemLocks[static_cast<std::size_t>(p.number - 1)] =
            std::make_unique<ItemLock>(sprites[p.number - 1], 2, game->getState(p.stateId) == 1);
    }
    // A restored level may already have everything open, so the timer is checked here and not left
    // running until the first update.
    checkAllLocksRemoved();
}

ElementTrap::~ElementTrap() = default;

// The switch has no row in LOCK_PLACES, so its model is asked separately.
bool ElementTrap::allLocksRemoved() const {
    return modelSwitch->gameCompleted &&
           std::all_of(LOCK_PLACES.begin(), LOCK_PLACES.end(), [this](const LockPlace& p) { return getLock(p.number).unlocked; });
}

// The timer flag doubles as a guard: once the timer is off, the per-frame calls skip the walk over
// the locks.
void ElementTrap::checkAllLocksRemoved() {
    if (game->gameTimerEnabled && allLocksRemoved()) {
        game->gameTimerEnabled = false;
    }
}

// The first closed lock under the finger takes the tap, ahead of the covers, whose circles overlap
// some locks: the one at (-63, 409) is only 25 away from lock 3 at (-83, 424). An open lock is
// passed over, so the tap can reach what lies behind it.
bool ElementTrap::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    auto hit = [&hits](int id) { return ElementParts::isHit(hits, id); };
    for (const LockPlace& p : LOCK_PLACES) {
        // This stands before the unlocked check below, so the switch can still be tapped after the
        // keypad lock has opened.
        if (p.number == KEYPAD_LOCK) {
            // The switch's place comes before the keypad.
            if (!modelSwitch->gameCompleted && hit(HIT_LOCK_11)) {
                ElementParts::playSound(*game, &managers::GameSounds::click);
                level->miniGames->openGame(C::MINI_GAME_TRAP_SWITCH);
                return true;
            }
        }
        ItemLock& l = lock(p.number);
        if (l.unlocked || !hit(hitOf(p.number))) {
            continue;
        }
        // A key lock uses up the tap whatever useKey does. The two locks without a key open their
        // mini-game, and update picks up the result later.
        if (p.keyId >= 0) {
            ElementParts::useKey(*game, l, p.keyId, p.stateId);
        } else {
            ElementParts::playSound(*game, &managers::GameSounds::click);
            level->miniGames->openGame(p.number == CODE_LOCK ? C::MINI_GAME_CODE_LOCK_4 : C::MINI_GAME_ELOCK_12);
        }
        return true;
    }
    if (!modelSwitch->gameCompleted || !hit(HIT_COVER)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::click);
    if (allLocksRemoved()) {
        ElementParts::playSound(*game, &managers::GameSounds::unlock);
        openTime = OPEN_TIME;
    } else {
        // The switch is done but some lock still holds, so both covers only rattle.
        for (ItemInteractive& cover : itemsCover) {
            cover.shake(ItemInteractive::SHAKE_TIME);
        }
    }
    return true;
}

// The timer check comes first, so a lock opened further down stops the timer on the next call.
void ElementTrap::update() {
    checkAllLocksRemoved();
    if (openTime > 0) {
        openTime -= 1;
        // The light waits for the covers. At 1.5 degrees a frame they pass 110 on the 74th frame,
        // at 111; the light then needs about ten frames to reach full size, which leaves some 16
        // of the 100 frames before completion. Slower steps must still fit into OPEN_TIME.
        if (coversRotation < COVERS_OPEN) {
            coversRotation += COVERS_STEP;
        } else if (lightScale < 1.0f) {
            lightScale += LIGHT_STEP;
        }
        if (openTime == 0) {
            ElementParts::playSound(*game, &managers::GameSounds::unlock);
            game->setGameCompleted();
        }
    }
    // The code lock and the keypad wrote their slots while the scene stood still.
    for (const LockPlace& p : LOCK_PLACES) {
        if (p.keyId < 0 && !lock(p.number).unlocked && game->getState(p.stateId) == 1) {
            ElementParts::playSound(*game, &managers::GameSounds::unlock);
            lock(p.number).unlock();
        }
    }
    // The switch's slot is null, hence the test.
    for (auto& l : itemLocks) {
        if (l) {
            l->update();
        }
    }
    for (ItemInteractive& cover : itemsCover) {
        cover.update();
    }
}

// The rotation moves in steps of 1.5, so a third of it is an exact multiple of 0.5 and the
// equality can hold. It does at 3, 9, 15, 21 and 27 degrees, one frame in four; from 31.5 on the
// second condition keeps the lamp lit. A step that is not exact in binary could miss the flicker
// altogether.
bool ElementTrap::lampLit() const {
    return coversRotation > 0.0f &&
           (std::fmod(coversRotation / 3.0f, 2.0f) == 1.0f || coversRotation > LAMP_FLICKER_END);
}

bool ElementTrap::anyShown(std::initializer_list<int> locks) const {
    return std::any_of(locks.begin(), locks.end(), [this](int n) { return getLock(n).allowShowLock(); });
}

// Later sprites cover earlier ones: the markers, the light and the covers go behind the base, and
// the locks come last, over their bars.
void ElementTrap::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level7Resources& r = *resources;
    const float b = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    ElementParts::draw(canvas, r.trap_red, b - 16, dy + 488);
    if (r.trap_progress) {
        const float max = static_cast<float>(minigames::ModelTrapSwitch::MAX_PROGRESS);
        // Progress 0 puts a marker at b - 75, half at b - 45 and full at b - 15.
        r.trap_progress->draw(canvas, b - 75 + MARKER_TRAVEL * static_cast<float>(modelSwitch->progress[0]) / max,
                              dy + 484, 0);
        r.trap_progress->draw(canvas, b - 75 + MARKER_TRAVEL * static_cast<float>(modelSwitch->progress[1]) / max,
                              dy + 510, 0);
    }
    if (r.trap_light2) {
        r.trap_light2->draw(canvas, b + 3, dy + 449, 0, {lightScale, lightScale}, 0.0f, {0.5f, 1.0f});
    }
    if (r.trap_cover) {
        const ItemInteractive& left = itemsCover[0];
        const ItemInteractive& right = itemsCover[1];
        // The pivots are the covers' outer bottom corners and the angles have opposite signs, so
        // the two swing apart as mirror images.
        r.trap_cover->draw(canvas, b - COVER_HINGE_X + left.xOffset, dy + COVER_Y + left.yOffset, 0, {1.0f, 1.0f},
                           -coversRotation, {0.0f, 1.0f});
        r.trap_cover->draw(canvas, b + COVER_HINGE_X + right.xOffset, dy + COVER_Y + right.yOffset, 0, {1.0f, 1.0f},
                           coversRotation, {1.0f, 1.0f});
    }
    ElementParts::draw(canvas, r.trap_base, b - 151, dy + 397);
    if (r.trap_toggler) {
        r.trap_toggler->draw(canvas, b - 39, dy + 513, 0, {1.0f, 1.0f},
                             static_cast<float>(modelSwitch->rotation) - WHEEL_TURN, {0.5f, 0.5f});
    }
    if (r.trap_light) {
        r.trap_light->draw(canvas, b + 71, dy + 519, lampLit() ? 1 : 0);
    }
    // Locks 3, 4 and 5 share one bar, which is drawn as long as any of them may still be shown.
    // The three groups below work the same way; lock 12 has no bar.
    if (anyShown({3, 4, 5})) {
        ElementParts::draw(canvas, r.trap_stick, b - 66, dy + 395);
    }
    if (anyShown({6, 7, 8})) {
        ElementParts::draw(canvas, r.trap_stick, b + 45, dy + 394);
    }
    if (anyShown({1, 2})) {
        ElementParts::draw(canvas, r.trap_stick2, b - 119, dy + 495);
    }
    if (anyShown({9, 10})) {
        ElementParts::draw(canvas, r.trap_stick2, b + 60, dy + 471);
    }
    for (const LockPlace& p : LOCK_PLACES) {
        lock(p.number).draw(canvas, b + p.drawAt.x, dy + p.drawAt.y);
    }
}

Vector2 ElementTrap::getPosition(const std::string& id) {
    return ElementParts::namedPosition(x, y, hitAreasList, id,
                                       {{"HIT_LOCK_1", HIT_LOCK_1},
                                        {"HIT_LOCK_2", HIT_LOCK_2},
                                        {"HIT_LOCK_3", HIT_LOCK_3},
                                        {"HIT_LOCK_4", HIT_LOCK_4},
                                        {"HIT_LOCK_5", HIT_LOCK_5},
                                        {"HIT_LOCK_6", HIT_LOCK_6},
                                        {"HIT_LOCK_7", HIT_LOCK_7},
                                        {"HIT_LOCK_8", HIT_LOCK_8},
                                        {"HIT_LOCK_9", HIT_LOCK_9},
                                        {"HIT_LOCK_10", HIT_LOCK_10},
                                        {"HIT_LOCK_11", HIT_LOCK_11},
                                        {"HIT_LOCK_12", HIT_LOCK_12}});
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
