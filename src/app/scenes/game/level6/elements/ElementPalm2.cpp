/*
 * Drops three coconuts one by one and simulates their fall, their shells and the key that the last
 * one leaves. A tap only starts a coconut and saves the count; update moves it and calls burst
 * when it has fallen far enough, and burst starts the two shell halves. A coconut hangs while it
 * is neither active nor split, falls while active and is gone once split. Several can fall at the
 * same time, since each has its own body and its own pair of shells.
 */
#include "app/scenes/game/level6/elements/ElementPalm2.h"

#include <algorithm>
#include <string>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level6::elements {

using game::common::ElementParts;

namespace {
// In dropping order.
constexpr float NUT_X_SPEEDS[ElementPalm2::NUTS_COUNT] = {5.0f, -5.0f, 0.0f};
// Where each coconut hangs, relative to the palm.
constexpr float NUT_X[ElementPalm2::NUTS_COUNT] = {6.0f, -30.0f, -12.0f};
constexpr float NUT_Y[ElementPalm2::NUTS_COUNT] = {151.0f, 144.0f, 168.0f};
} // namespace

ElementPalm2::ElementPalm2(Level6* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      itemKey(level->levelResources->dd_items.get(), 20.0f, 568.0f, 560.0f, 1.0f, -7.0f),
      itemBundle(level->levelResources->palm2_nut3.get()) {
    hitAreasList.add(HIT_NUTS, {8.0f, 186.0f}, 41);
    const int stored = game->getState(Level6Constants::STATE_NUTS_DROPPED);
    // A count outside 0..3 would index a coconut that is not there.
    nutsDropped = std::clamp(stored, 0, NUTS_COUNT);
    if (nutsDropped != stored) {
        platform::Log::line("Level 6: the coconuts count " + std::to_string(stored) + " is out of range, read as " +
                            std::to_string(nutsDropped));
    }
    // The count is saved at the tap, not at the burst, so a coconut that was still falling when
    // the game was left counts as burst on loading. A stored 2 leaves only coconut 2 hanging.
    for (int k = 0; k < nutsDropped; ++k) {
        nutsSplitted[k] = true;
    }
    keySearched = nutsDropped == NUTS_COUNT;
    keyTaken = game->getState(Level6Constants::STATE_KEY_COCOS_TAKEN) == 1;
    // All coconuts were dropped earlier but the key was not taken, so it has to be there from the
    // start, without the sound that burst plays.
    if (keySearched && !keyTaken) {
        itemKey.setActiveFast();
    }
}

bool ElementPalm2::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // The key is tested first and stays takeable after the last coconut has dropped, when the
    // bunch no longer reacts.
    if (itemKey.hitTest(hitX, hitY, drawX, y)) {
        keyTaken = true;
        ElementParts::takeDropped(*game, itemKey, Level6Constants::INVENTORY_KEY_COCOS,
                                  Level6Constants::STATE_KEY_COCOS_TAKEN);
        return true;
    }
    // The count is also the index of the next coconut, so this check keeps the arrays below from
    // being read at index 3.
    if (nutsDropped >= NUTS_COUNT || !ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, drawX, y), HIT_NUTS)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::doorShake);
    ElementParts::playSound(*game, &managers::GameSounds::jump);
    itemBundle.shake(game::common::ItemInteractive::SHAKE_TIME);
    core::misc::PhysicsObject& nut = nuts[nutsDropped];
    nut.active = true;
    // Positions are offsets from the hanging place, so zero starts the fall exactly where the
    // coconut was drawn.
    nut.x = 0.0f;
    nut.y = 0.0f;
    nut.speedX = NUT_X_SPEEDS[nutsDropped];
    nut.speedY = -5.0f;
    // Raised only after the index has been used above; the stored value is the number dropped, 1
    // to 3.
    nutsDropped += 1;
    game->setState(Level6Constants::STATE_NUTS_DROPPED, nutsDropped);
    game->saveState(true);
    return true;
}

void ElementPalm2::burst(int k) {
    core::misc::PhysicsObject& nut = nuts[k];
    ElementParts::playSound(*game, &managers::GameSounds::explode2);
    nut.active = false;
    nutsSplitted[k] = true;
    // Coconuts drop in index order and all fall with the same vertical speeds, so the last index
    // is also the last to burst and the key cannot come early.
    if (k == NUTS_COUNT - 1) {
        keySearched = true;
        ElementParts::playSound(*game, &managers::GameSounds::keyDropDown);
        itemKey.setActive(true);
    }
    for (int half = 0; half < 2; ++half) {
        // Coconut k owns halves 2k and 2k + 1, so coconut 1 uses shells 2 and 3 and never disturbs
        // those of another.
        core::misc::PhysicsObject& shell = shells[2 * k + half];
        shell.active = true;
        // Shells are placed relative to the palm, so the hanging x is added here; the height needs
        // no such term because redraw adds SHELLS_Y for all of them.
        shell.x = nut.x + NUT_X[k] + 20.0f;
        shell.y = nut.y + 20.0f;
        shell.angle = 0.0f;
        shell.frame = half;
        shell.speedX = half == 0 ? -5.0f : 5.0f;
        shell.speedY = -5.0f;
    }
}

void ElementPalm2::update() {
    for (int k = 0; k < NUTS_COUNT; ++k) {
        core::misc::PhysicsObject& nut = nuts[k];
        if (!nut.active) {
            continue;
        }
        // The position moves before the speed changes. Starting at -5 and gaining 1 per update, a
        // coconut rises a little, is at 336 after 32 updates and bursts on the 33rd at 363. The
        // damping keeps the sideways drift under 5 / 0.05 = 100.
        nut.x += nut.speedX;
        nut.y += nut.speedY;
        nut.speedX *= 0.95f;
        nut.speedY += 1.0f;
        if (nut.y > BURST_Y) {
            burst(k);
        }
    }
    // Runs after the coconuts, so shells made by a burst take their first step in the same update.
    for (core::misc::PhysicsObject& shell : shells) {
        if (!shell.active) {
            continue;
        }
        // The sideways speed also turns the shell, so the two halves spin in opposite directions
        // and slow down together with their drift.
        shell.angle += shell.speedX;
        shell.x += shell.speedX;
        shell.y += shell.speedY;
        shell.speedX *= 0.9f;
        shell.speedY += 1.0f;
        if (shell.y > SHELLS_GONE_Y) {
            shell.active = false;
        }
    }
    itemKey.update();
    itemBundle.update();
}

void ElementPalm2::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    // The key belongs to the front layer and the rest to the main one, so each call draws just one
    // of the two groups.
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemKey.draw(canvas, b, top, Level6Constants::DD_KEY_COCOS);
        return;
    }
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level6Resources& r = *resources;
    ElementParts::draw(canvas, r.palm2, b - 162.0f, top + 15.0f);
    ElementParts::draw(canvas, r.bg_item3, b - 135.0f, top + 501.0f);
    ElementParts::draw(canvas, r.bg_item5, b + 81.0f, top + 556.0f);
    ElementParts::draw(canvas, r.bg_item3, b + 173.0f, top + 533.0f);
    // Indexed by dropping order, not by picture number: coconut 1 uses palm2_nut3 and coconut 2
    // uses palm2_nut2.
    const std::unique_ptr<core::graphics::SimpleSprite>* pictures[NUTS_COUNT] = {&r.palm2_nut1, &r.palm2_nut3,
                                                                                 &r.palm2_nut2};
    // Hanging ones first (back to front: coconut 2, 1, 0), then the falling ones.
    for (int k = NUTS_COUNT - 1; k >= 0; --k) {
        if (!nutsSplitted[k] && !nuts[k].active) {
            // The shake offset goes to hanging coconuts only; falling ones follow their own
            // motion.
            ElementParts::draw(canvas, *pictures[k], b + NUT_X[k] + itemBundle.xOffset,
                               top + NUT_Y[k] + itemBundle.yOffset);
        }
    }
    for (int k = NUTS_COUNT - 1; k >= 0; --k) {
        if (nuts[k].active) {
            ElementParts::draw(canvas, *pictures[k], b + NUT_X[k] + nuts[k].x, top + NUT_Y[k] + nuts[k].y);
        }
    }
    if (r.palm2_nut_shell) {
        for (const core::misc::PhysicsObject& shell : shells) {
            if (shell.active) {
                r.palm2_nut_shell->draw(canvas, b + shell.x, top + SHELLS_Y + shell.y, shell.frame, {1.0f, 1.0f},
                                        shell.angle, {0.5f, 0.5f});
            }
        }
    }
}

core::misc::Vector2 ElementPalm2::getPosition(const std::string& id) {
    core::misc::Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_NUTS") {
        ElementParts::addMiddle(p, hitAreasList, HIT_NUTS);
    } else if (id == "itemKey") {
        p.x += static_cast<float>(itemKey.getX());
        // The point is set 20 above the key's own y.
        p.y += static_cast<float>(itemKey.getY() - 20);
    }
    return p;
}

} // namespace com::velk::quillmoor::scenes::game::level6::elements
