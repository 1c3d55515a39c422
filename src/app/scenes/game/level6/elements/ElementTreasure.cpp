/*
 * Runs a treasure chest that is dug up, freed of its locks and opened to complete the game. A tap
 * with the shovel starts a chain that update carries on by itself: a dig, a rise of the chest,
 * then the next dig, until digsCount reaches DIGS_COUNT. Further taps go to the locks, which take
 * a key or open a mini game, and then to the lid. Saved state slots tie this together: the
 * constructor restores the locks from them, and update opens a puzzle lock when its slot turns 1.
 */
#include "app/scenes/game/level6/elements/ElementTreasure.h"

#include <cmath>
#include <string>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6MiniGames.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level6::elements {

using game::common::ElementParts;
using game::common::ItemLock;
using C = Level6Constants;

namespace {
constexpr int NO_KEY = -1;
// What opens lock k + 1: its key, or (NO_KEY) its puzzle.
constexpr int LOCK_KEYS[ElementTreasure::LOCKS_COUNT] = {
    C::INVENTORY_KEY_COCOS,    C::INVENTORY_KEY_ROCK, C::INVENTORY_KEY_WHALE, C::INVENTORY_KEY_BONE,
    C::INVENTORY_KEY_OCTOPUS,  C::INVENTORY_KEY_SKELETON, C::INVENTORY_KEY_MINE, C::INVENTORY_KEY_BOAT,
    C::INVENTORY_KEY_ANCHOR,   NO_KEY,                NO_KEY,                NO_KEY,
    C::INVENTORY_KEY_SHIP};
// Matched by index with PUZZLES. These must be the locks marked NO_KEY above, since a NO_KEY lock
// missing here would click and open nothing.
constexpr int PUZZLE_LOCKS[] = {10, 11, 12};
constexpr int PUZZLES[] = {C::MINI_GAME_CODE_LOCK_10, C::MINI_GAME_LOCK_11, C::MINI_GAME_ELOCK_12};
struct Circle {
    float x;
    float y;
    int r;
};
constexpr Circle LOCK_CIRCLES[ElementTreasure::LOCKS_COUNT] = {
    {-80, 426, 23}, {-53, 462, 23}, {-23, 426, 23}, {31, 432, 23}, {62, 460, 23}, {87, 429, 19}, {-124, 375, 23},
    {-123, 415, 19}, {124, 423, 21}, {124, 380, 21}, {5, 491, 25},  {7, 385, 30},  {72, 368, 23}};
// These large circles also cover locks, which is why hitTest asks the locks first.
constexpr Circle BOX_CIRCLES[] = {{-43, 474, 69}, {52, 478, 69}, {-43, 389, 69}, {52, 390, 69}};
// Where each lock is drawn, relative to the chest at its current depth.
constexpr core::misc::Vector2 LOCK_PLACES[ElementTreasure::LOCKS_COUNT] = {
    {-112, 395}, {-91, 423}, {-55, 398}, {0, 398},   {31, 430}, {51, 401}, {-147, 346},
    {-147, 395}, {97, 396},  {85, 349},  {-25, 464}, {-27, 352}, {46, 338}};
constexpr int SAND_PER_FRAME = 5;
constexpr int SAND_PARTICLES = 20;

// Locks are numbered from 1 and their state slots must follow one another: lock 13 uses
// STATE_LOCK_1 + 12.
int lockSlot(int lock) {
    return C::STATE_LOCK_1 + lock - 1;
}
} // namespace

ElementTreasure::ElementTreasure(Level6* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), sandFountain(owner->levelResources->sand_particle.get(), SAND_PARTICLES),
      itemTop(owner->levelResources->treasure_top.get()) {
    hitAreasList.add(HIT_DIG, {5.0f, 527.0f}, 45);
    const std::unique_ptr<core::graphics::SimpleSprite>* pictures[LOCKS_COUNT] = {
        &resources->lock1, &resources->lock2,  &resources->lock3,  &resources->lock4, &resources->lock5,
        &resources->lock6, &resources->lock7,  &resources->lock8,  &resources->lock9, &resources->lock10,
        &resources->lock11, &resources->lock12, &resources->lock13};
    // Lock numbers double as hit area ids, so HIT_DIG and HIT_BOX must lie outside 1 to 13.
    for (int k = 1; k <= LOCKS_COUNT; ++k) {
        const Circle& c = LOCK_CIRCLES[k - 1];
        hitAreasList.add(k, {c.x, c.y}, c.r);
        locks[k - 1] = std::make_unique<ItemLock>(pictures[k - 1]->get(), 2, game->getState(lockSlot(k)) == 1);
    }
    for (const Circle& c : BOX_CIRCLES) {
        hitAreasList.add(HIT_BOX, {c.x, c.y}, c.r);
    }
    treasureSearched = game->getState(C::STATE_TREASURE_SEARCHED) == 1;
    // Left during the digs, the chest comes back fully dug up.
    treasureOffset = treasureSearched ? 0.0f : BURIED_OFFSET;
    // Must come after the loop that fills locks, because allLocksRemoved dereferences each entry
    // unchecked. It stops the timer at once if the saved locks are all open.
    checkAllLocksRemoved();
}

ElementTreasure::~ElementTreasure() = default;

bool ElementTreasure::allLocksRemoved() const {
    for (const auto& lock : locks) {
        if (!lock->unlocked) {
            return false;
        }
    }
    return true;
}

void ElementTreasure::checkAllLocksRemoved() {
    if (game->gameTimerEnabled && allLocksRemoved()) {
        game->gameTimerEnabled = false;
    }
}

// Starts the dig numbered digsCount, which must be below DIGS_COUNT because it indexes SHOVEL_DIR.
// Clearing x and y drops what the last dig left there.
void ElementTreasure::startDig() {
    digTime = DIG_TIME;
    ElementParts::playSound(*game, &managers::GameSounds::digShort);
    shovel.active = true;
    shovel.x = 0.0f;
    shovel.y = 0.0f;
    shovel.angle = static_cast<float>(SHOVEL_DIR[digsCount] * 15);
}

// Returns true when the tap was used. Until the chest is found, only the shovel on the digging
// spot counts. Afterwards the locks are tried from 1 to 13 and then the lid; an open lock is
// passed over, so a tap on its place reaches the lid.
bool ElementTreasure::hitTest(int hitX, int hitY) {
    if (digTime > 0) {
        return false;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    if (!treasureSearched) {
        if (game->inventory->activeItem != C::INVENTORY_SHOVEL || !ElementParts::isHit(hits, HIT_DIG)) {
            return false;
        }
        treasureSearched = true;
        startDig();
        game->inventory->removeItem(C::INVENTORY_SHOVEL);
        game->setState(C::STATE_TREASURE_SEARCHED, 1);
        game->saveState(true);
        return true;
    }
    for (int k = 1; k <= LOCKS_COUNT; ++k) {
        ItemLock& lock = *locks[k - 1];
        if (lock.unlocked || !ElementParts::isHit(hits, k)) {
            continue;
        }
        const int key = LOCK_KEYS[k - 1];
        if (key != NO_KEY) {
            if (ElementParts::useKey(*game, lock, key, lockSlot(k))) {
                checkAllLocksRemoved();
            }
            // The tap is used up even when useKey opens nothing, so it does not fall through and
            // shake the lid.
            return true;
        }
        ElementParts::playSound(*game, &managers::GameSounds::click);
        for (std::size_t p = 0; p < std::size(PUZZLE_LOCKS); ++p) {
            if (PUZZLE_LOCKS[p] == k && level->miniGames) {
                level->miniGames->openGame(PUZZLES[p]);
            }
        }
        return true;
    }
    if (opened || !ElementParts::isHit(hits, HIT_BOX)) {
        return false;
    }
    if (allLocksRemoved()) {
        ElementParts::playSound(*game, &managers::GameSounds::rotate);
        ElementParts::playSound(*game, &managers::GameSounds::doorOpen);
        doorOpenTime = LID_OPEN_TIME;
        topRotationSpeed = 1.0f;
        // Set at the tap and not when the lid is up, so a second tap cannot restart the turn.
        opened = true;
    } else {
        ElementParts::playSound(*game, &managers::GameSounds::doorShake);
        itemTop.shake(game::common::ItemInteractive::SHAKE_TIME);
    }
    return true;
}

void ElementTreasure::update() {
    checkAllLocksRemoved();
    if (doorOpenTime > 0.0f) {
        doorOpenTime -= 1.0f;
        // The lid turns faster with each frame: 1, 1.25, 1.5 and 1.75 make 5.5 after four. The
        // game is completed once, when the counter runs out.
        topRotation += topRotationSpeed;
        topRotationSpeed += 0.25f;
        if (doorOpenTime <= 0.0f) {
            ElementParts::playSound(*game, &managers::GameSounds::unlock);
            game->setGameCompleted();
        }
    }
    if (digTime > 0) {
        digTime -= 1;
        for (int i = 0; i < SAND_PER_FRAME; ++i) {
            const float r1 = core::misc::Math::random();
            const float r2 = core::misc::Math::random();
            sandFountain.addItems(1, {static_cast<float>(SHOVEL_X[digsCount]), 0.0f},
                                  {2.0f - 4.0f * r1, -(2.0f + 2.0f * r2)});
        }
        if (digTime == 0) {
            shovel.active = false;
            treasureTime = RISE_TIME;
            // Raised only after the sand has read SHOVEL_X[digsCount]. Raised earlier, it would
            // pick the next dig's entry and, on the last dig, run past the table.
            digsCount += 1;
        }
    }
    // The dig tables have one entry a dig: read them only while a dig runs.
    if (shovel.active && digsCount < DIGS_COUNT) {
        const float dir = static_cast<float>(SHOVEL_DIR[digsCount]);
        // Dividing by 5 takes the shovel round a circle of radius 20, with a full turn in about 31
        // frames (2 pi times 5). The sign of dir mirrors the path.
        const float t = static_cast<float>(digTime) / 5.0f;
        shovel.x = -20.0f * std::cos(t) * dir;
        shovel.y = 20.0f * std::sin(t);
        shovel.angle += 2.0f * dir;
    }
    if (treasureTime > 0.0f) {
        // The steps of all the digs must add up to BURIED_OFFSET: a reopened level sets the depth
        // straight to 0, and the freshly dug chest has to end in the same place. The first step
        // falls in the call that ended the dig.
        treasureOffset -= RISE_STEP;
        treasureTime -= 1.0f;
        if (treasureTime <= 0.0f && digsCount < DIGS_COUNT) {
            startDig();
        }
    }
    for (std::size_t p = 0; p < std::size(PUZZLE_LOCKS); ++p) {
        ItemLock& lock = *locks[PUZZLE_LOCKS[p] - 1];
        // The mini game's result arrives through the lock's state slot. The timer check at the top
        // of update takes account of the opened lock on the next call.
        if (!lock.unlocked && game->getState(lockSlot(PUZZLE_LOCKS[p])) == 1) {
            ElementParts::playSound(*game, &managers::GameSounds::unlock);
            lock.unlock();
        }
    }
    for (const auto& lock : locks) {
        lock->update();
    }
    itemTop.update();
    sandFountain.update();
}

void ElementTreasure::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level6Resources& r = *resources;
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    const float o = treasureOffset;
    if (treasureSearched) {
        // A deep chest is clipped to a window that ends at top + 560, so what lies lower looks
        // buried. The mask has to be cleared before the overlay is drawn, or that and the later
        // pictures would be clipped too.
        const bool masked = o > MASK_DEPTH;
        if (masked) {
            canvas.setRectMask(b - 165.0f, top + 290.0f, 330.0f, 270.0f);
        }
        ElementParts::draw(canvas, r.treasure_base, b - 121.0f, top + 326.0f + o);
        if (r.treasure_top) {
            r.treasure_top->draw(canvas, b + 102.0f + itemTop.xOffset, top + 394.0f + o + itemTop.yOffset, 0,
                                 {1.0f, 1.0f}, topRotation, {0.91f, 0.79f});
        }
        // Tells whether at least one lock of a group is still shown. The stick behind a group is
        // drawn until its last lock is gone.
        auto shown = [this](std::initializer_list<int> ids) {
            for (int k : ids) {
                if (locks[k - 1]->allowShowLock()) {
                    return true;
                }
            }
            return false;
        };
        if (shown({1, 2, 3})) {
            ElementParts::draw(canvas, r.treasure_stick1, b - 67.0f, top + 383.0f + o);
        }
        if (shown({4, 5, 6, 13})) {
            ElementParts::draw(canvas, r.treasure_stick1, b + 46.0f, top + 382.0f + o);
        }
        if (shown({7, 8})) {
            ElementParts::draw(canvas, r.treasure_stick2, b - 111.0f, top + 387.0f + o);
        }
        if (shown({9, 10})) {
            ElementParts::draw(canvas, r.treasure_stick2, b + 89.0f, top + 386.0f + o);
        }
        for (int k = 1; k <= LOCKS_COUNT; ++k) {
            // Lock places follow the chest's depth but not the lid's turn; lock 12 is left out as
            // soon as the lid starts to move.
            if (k == 12 && opened) {
                continue;
            }
            locks[k - 1]->draw(canvas, b + LOCK_PLACES[k - 1].x, top + LOCK_PLACES[k - 1].y + o);
        }
        if (masked) {
            canvas.clearMask();
            ElementParts::draw(canvas, r.treasure_overlay, b - 165.0f, top + 520.0f);
        } else {
            ElementParts::draw(canvas, r.treasure_overlay_short, b - 113.0f, top + 520.0f);
        }
    } else {
        ElementParts::draw(canvas, r.treasure_cross, b - 43.0f, top + 505.0f);
    }
    ElementParts::draw(canvas, r.bg_item5, b - 146.0f, top + 533.0f);
    ElementParts::draw(canvas, r.bg_item2, b - 1.0f, top + 576.0f);
    ElementParts::draw(canvas, r.bg_item1, b + 89.0f, top + 538.0f);
    if (shovel.active && digsCount < DIGS_COUNT && r.treasure_shovel) {
        r.treasure_shovel->draw(canvas, b + 10.0f + static_cast<float>(SHOVEL_X[digsCount]) + shovel.x,
                                top + 525.0f + shovel.y, 0, {1.0f, 1.0f}, shovel.angle, {0.5f, 1.0f});
    }
    sandFountain.draw(canvas, b, top + 525.0f);
}

// Gives the middle of a named hit area, with no allowance for treasureOffset. A lock's name ends
// in its number, so HIT_LOCK_7 gives area 7; an unknown name is passed on as -1.
core::misc::Vector2 ElementTreasure::getPosition(const std::string& id) {
    core::misc::Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    int hitId = -1;
    if (id == "HIT_DIG") {
        hitId = HIT_DIG;
    } else if (id == "HIT_BOX") {
        hitId = HIT_BOX;
    } else {
        for (int k = 1; k <= LOCKS_COUNT; ++k) {
            if (id == "HIT_LOCK_" + std::to_string(k)) {
                hitId = k;
            }
        }
    }
    ElementParts::addMiddle(p, hitAreasList, hitId);
    return p;
}

} // namespace com::velk::quillmoor::scenes::game::level6::elements
