/*
 * Runs a board of eleven balloons, one of which hides a key, together with a stone to pick up and
 * darts to throw. A tap with the darts selected goes through hitTest to throwDarts, which stores
 * the outcome at once; update flies the darts along their path and calls dartsArrived, which
 * applies that outcome to the live board. Darts that miss the prize drop to the ground and can be
 * picked up again, while those that hit it fall out of sight. The balloon's index ties together
 * its place, hit area, animations and stored state.
 */
#include "app/scenes/game/level2/elements/ElementBalloons.h"

#include <cmath>
#include <numbers>
#include <string>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

namespace gc = ::com::velk::quillmoor::scenes::game::common;
using gc::ElementParts;
using core::misc::Math;
using core::misc::Vector2;
using C = Level2Constants;

// Offsets from the element's own position. The order matters beyond drawing: the stored board and
// the stored prize refer to balloons by index, so reordering would change what a saved game means.
const std::array<Vector2, ElementBalloons::BALLS> ElementBalloons::POSITIONS = {{
    {-106, 239}, {-41, 219}, {28, 222}, {97, 241}, {-69, 277}, {-6, 277},
    {58, 280},   {-102, 332}, {-33, 335}, {31, 335}, {96, 326},
}};

ElementBalloons::ElementBalloons(Level2* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      popAnimations(BALLS, core::misc::AnimatedElement(4)) {
    hitAreasList.add(HIT_STONE, {94, 112}, 38);
    for (int i = 0; i < BALLS; ++i) {
        // Balloon i gets the id HIT_BALL + i, from which hitTest finds its index again.
        hitAreasList.add(HIT_BALL + i, POSITIONS[static_cast<std::size_t>(i)], 30);
        itemBalls[static_cast<std::size_t>(i)] = std::make_unique<gc::ItemInteractive>(nullptr);
    }
    // These coordinates are replaced by the prize balloon's place before the key is made active,
    // both on loading and in dartsArrived.
    itemKey = std::make_unique<gc::ItemDropDown>(resources->dd_items.get(), -37.0f, 358.0f, 630.0f, -1.0f, -3.0f);

    const core::misc::IntArray stored = game->getArrState(C::ARR_STATE_BALLOONS);
    // A missing or empty board silently means that nothing is popped; another wrong length means
    // the same but is logged. Within a valid board, any entry other than 1 counts as whole.
    if (stored && stored->size() == BALLS) {
        for (int i = 0; i < BALLS; ++i) {
            ballStates[static_cast<std::size_t>(i)] = (*stored)[static_cast<std::size_t>(i)] == 1 ? 1 : 0;
        }
    } else if (stored && !stored->empty()) {
        platform::Log::line("Balloons: the stored board has " + std::to_string(stored->size()) +
                            " entries instead of 11, read as no balloon popped");
    }
    for (int i = 0; i < BALLS; ++i) {
        if (ballStates[static_cast<std::size_t>(i)] == 1) {
            // Starts past the burst frames 0 to 2, so balloons popped earlier stay invisible and
            // do not burst again on loading.
            popAnimations[static_cast<std::size_t>(i)].setFrame(4);
        }
    }
    // Two flags are in use: dartsActive means the darts can be picked up, darts.active that they
    // are moved and drawn. Darts in flight, or falling after hitting the prize, have just the
    // second.
    dartsActive = game->getState(C::STATE_BALLOONS_DARTS_ACTIVE) == 1;
    if (dartsActive) {
        darts.active = true;
        darts.x = -210.0f;
        darts.y = DARTS_GROUND_Y;
        darts.angle = 180.0f;
    }
    const int storedPrize = game->getState(C::STATE_BALLOONS_PRIZE_BALL);
    // The slot holds the index plus one, which leaves 0 to mean that no prize has been drawn yet:
    // a stored 4 is balloon 3.
    if (storedPrize >= 1 && storedPrize <= BALLS) {
        prizeBall = storedPrize - 1;
    } else {
        if (storedPrize != 0) {
            platform::Log::line("Balloons: stored prize balloon " + std::to_string(storedPrize) +
                                " is outside 1..11, a new one is drawn");
        }
        // Scales the random number to an index by cutting off the fraction: 0.5 gives 5.5, so
        // balloon 5, stored as 6.
        prizeBall = static_cast<int>(Math::random() * static_cast<float>(BALLS));
        game->setState(C::STATE_BALLOONS_PRIZE_BALL, prizeBall + 1);
    }
    stoneTaken = game->getState(C::STATE_BALLOONS_STONE_TAKEN) == 1;
    keySearched = game->getState(C::STATE_BALLOONS_KEY_SEARCHED) == 1;
    keyTaken = game->getState(C::STATE_BALLOONS_KEY_TAKEN) == 1;
    // A prize stored popped has released its key, whatever its slot says.
    if (ballStates[static_cast<std::size_t>(prizeBall)] == 1) {
        keySearched = true;
    }
    // A key released but not yet taken is put back at the prize balloon's place, so leaving the
    // level cannot lose it.
    if (keySearched && !keyTaken) {
        const Vector2 at = POSITIONS[static_cast<std::size_t>(prizeBall)];
        itemKey->setX(static_cast<int>(at.x));
        itemKey->setY(static_cast<int>(at.y));
        itemKey->setActiveFast();
    }
}

ElementBalloons::~ElementBalloons() = default;

bool ElementBalloons::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // Loose things are tried before the balloons, so a tap on a key or on darts lying over a
    // balloon picks them up instead of shaking or popping it.
    if (itemKey->isActive() && itemKey->hitTest(hitX, hitY, drawX, y)) {
        keyTaken = true;
        ElementParts::takeDropped(*game, *itemKey, C::INVENTORY_KEY_BALLOONS, C::STATE_BALLOONS_KEY_TAKEN);
        return true;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    if (!stoneTaken && ElementParts::isHit(hits, HIT_STONE)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        stoneTaken = true;
        game->inventory->addItem(C::INVENTORY_STONE);
        game->setState(C::STATE_BALLOONS_STONE_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    // The darts move, so they have no entry in hitAreasList; their own offset is turned into a
    // drawn position and tapped within a radius of 25. Testing dartsActive keeps darts in flight
    // out of reach.
    if (dartsActive && std::hypot(static_cast<float>(hitX) - (static_cast<float>(drawX) + darts.x),
                                  static_cast<float>(hitY) - (static_cast<float>(y) + darts.y)) <= 25.0f) {
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        dartsActive = false;
        darts.active = false;
        game->inventory->addItem(C::INVENTORY_DARTS);
        game->setState(C::STATE_BALLOONS_DARTS_ACTIVE, 0);
        game->saveState(true);
        return true;
    }
    for (int i = 0; i < BALLS; ++i) {
        // Popped balloons are skipped, so a tap where one used to be can fall through and return
        // false.
        if (ballStates[static_cast<std::size_t>(i)] == 1 || !ElementParts::isHit(hits, HIT_BALL + i)) {
            continue;
        }
        if (game->inventory->activeItem != C::INVENTORY_DARTS) {
            ElementParts::playSound(*game, &managers::GameSounds::click);
            itemBalls[static_cast<std::size_t>(i)]->shake(gc::ItemInteractive::SHAKE_TIME);
        } else {
            throwDarts(i);
        }
        return true;
    }
    return false;
}

// Expects the index of a balloon that is still whole. Taking the darts out of the inventory here
// prevents a second throw while targetBall and the flight are in use.
void ElementBalloons::throwDarts(int ball) {
    ElementParts::playSound(*game, &managers::GameSounds::throwSound);
    targetBall = ball;
    const Vector2 target = POSITIONS[static_cast<std::size_t>(ball)];
    darts.active = true;
    darts.targetX = target.x;
    darts.targetY = target.y;
    // Matches the start of the path in update, where a dartsTime of 1 puts the darts 200 to the
    // right of the target and 200 below it.
    darts.x = target.x + 200.0f;
    darts.y = target.y + 200.0f;
    dartsTime = 1.0f;
    game->inventory->removeItem(C::INVENTORY_DARTS);
    const bool prize = ball == prizeBall;
    // After a miss the stored 1 makes a reload show the darts on the ground. A hit on the prize
    // uses them up, so 0 is stored.
    game->setState(C::STATE_BALLOONS_DARTS_ACTIVE, prize ? 0 : 1);
    // Stored first: a level left during the flight shows the outcome.
    auto states = std::make_shared<std::vector<int>>(ballStates.begin(), ballStates.end());
    (*states)[static_cast<std::size_t>(ball)] = 1;
    // A copy is stored and ballStates is left alone until dartsArrived, so the balloon is still
    // drawn whole while the darts fly.
    game->setArrState(C::ARR_STATE_BALLOONS, states);
    if (prize) {
        game->setState(C::STATE_BALLOONS_KEY_SEARCHED, 1);
    }
    game->saveState(true);
}

// Brings the live fields in line with what throwDarts already stored, so nothing is saved here. It
// also gives the darts a small hop to the left or right, from which update lets them fall.
void ElementBalloons::dartsArrived() {
    ElementParts::playSound(*game, &managers::GameSounds::balloonPop);
    ballStates[static_cast<std::size_t>(targetBall)] = 1;
    darts.speedX = Math::random() > 0.5f ? -2.0f : 2.0f;
    darts.speedY = -5.0f;
    if (targetBall == prizeBall) {
        keySearched = true;
        ElementParts::playSound(*game, &managers::GameSounds::keyDropDown);
        const Vector2 at = POSITIONS[static_cast<std::size_t>(targetBall)];
        itemKey->setX(static_cast<int>(at.x));
        itemKey->setY(static_cast<int>(at.y));
        itemKey->setActive(true);
    } else {
        // Set on a miss alone; with it update stops the darts at the ground, without it they fall
        // through and disappear.
        dartsActive = true;
    }
}

void ElementBalloons::update() {
    lampTime += 1;
    // The flight and the fall exclude each other: while dartsTime runs the path sets the position,
    // and the speeds take over after arrival.
    if (dartsTime > 0.0f) {
        dartsTime -= 0.05f;
        // Pointing along the path, from where the darts were.
        darts.angle = std::atan2(darts.y - darts.targetY, darts.x - darts.targetX) * 180.0f /
                          std::numbers::pi_v<float> +
                      180.0f;
        // Without the floor, a dartsTime slightly below 0 would carry the darts past the balloon.
        const float t = std::max(dartsTime, 0.0f);
        // The sideways distance shrinks evenly and the height with the square, which bends the
        // path: at t = 0.5 the darts are 100 to the side but just 50 below the target. The flight
        // takes about 20 updates.
        darts.x = darts.targetX + 200.0f * t;
        darts.y = darts.targetY + 200.0f * t * t;
        if (dartsTime <= 0.0f) {
            dartsTime = 0.0f;
            dartsArrived();
        }
    } else if (darts.active) {
        // The sideways speed doubles as the turning speed, so darts drifting by 2 also turn by 2
        // degrees per update.
        darts.angle += darts.speedX;
        darts.x += darts.speedX;
        darts.y += darts.speedY;
        darts.speedY += 0.5f;
        if (dartsActive) {
            if (darts.y > DARTS_GROUND_Y && darts.speedY > 0.0f) {
                darts.y = DARTS_GROUND_Y;
                darts.speedY = 0.0f;
                // Gravity keeps pressing the darts onto the ground, so this runs again and again
                // and the slide soon dies out: 2, 0.5, 0.125.
                darts.speedX *= 0.25f;
                // Picks the nearer of the two flat angles and covers 70% of the way at each
                // contact: 200 degrees goes to 186 and then on towards 180.
                const float rest = darts.angle <= 270.0f ? 180.0f : 360.0f;
                darts.angle += (rest - darts.angle) * 0.7f;
            }
        } else if (darts.y > DARTS_GONE_Y) {
            darts.active = false;
        }
    }
    for (int i = 0; i < BALLS; ++i) {
        if (ballStates[static_cast<std::size_t>(i)] == 1) {
            popAnimations[static_cast<std::size_t>(i)].updateFramesInc(true);
        }
        itemBalls[static_cast<std::size_t>(i)]->update();
    }
    itemKey->update();
}

void ElementBalloons::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    const Level2Resources& r = *resources;
    if (layerId == gc::ILevel::LAYER_FRONT) {
        // The key and darts belong to the front layer, so they pass in front of what is drawn in
        // the main one.
        itemKey->draw(canvas, dx, dy, C::DD_KEY_BALLOONS);
        if (darts.active && r.balloons_darts) {
            r.balloons_darts->draw(canvas, dx + darts.x, dy + darts.y, 0, {1.0f, 1.0f}, darts.angle, {0.5f, 0.5f});
        }
        return;
    }
    if (layerId != gc::ILevel::LAYER_MAIN) {
        return;
    }
    if (!stoneTaken) {
        // Drawn before the base, which therefore covers any part of the stone that it overlaps.
        ElementParts::draw(canvas, r.balloons_stone, dx + 49, dy + 75);
    }
    ElementParts::draw(canvas, r.balloons_base, dx - 235, dy + 130);
    if (r.balloons_lamp) {
        // Swaps every 10 updates: at lampTime 25, f is 0 and g is 1, and from 30 on it is the
        // reverse. The flags in the table alternate, so neighbouring lamps show different frames.
        const int f = (lampTime / 10) % 2;
        const int g = 1 - f;
        const struct {
            float x, y;
            bool first;
        } lamps[] = {{-152, 153, false}, {-120, 146, true}, {-82, 143, false}, {-42, 143, true},
                     {-2, 143, false},   {38, 142, true},   {80, 146, false},  {115, 165, true}};
        for (const auto& lamp : lamps) {
            r.balloons_lamp->draw(canvas, dx + lamp.x, dy + lamp.y, lamp.first ? f : g);
        }
    }
    for (int i = 0; i < BALLS; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const Vector2 at = POSITIONS[index];
        if (ballStates[index] == 1) {
            const int frame = popAnimations[index].currentFrame;
            if (frame <= 2 && r.balloon_pop) {
                r.balloon_pop->draw(canvas, dx + at.x, dy + at.y, frame, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
            }
        } else if (r.balloons_balls) {
            r.balloons_balls->draw(canvas, dx + at.x + itemBalls[index]->xOffset, dy + at.y + itemBalls[index]->yOffset,
                                   i % 7, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
        }
    }
}

Vector2 ElementBalloons::getPosition(const std::string& id) {
    if (id == "darts") {
        return {static_cast<float>(x) + darts.x, static_cast<float>(y) + darts.y - 20.0f};
    }
    if (id == "itemKey") {
        return {static_cast<float>(x + itemKey->getX()), static_cast<float>(y + itemKey->getY() - 20)};
    }
    if (id == "HIT_BALL") {
        Vector2 point{static_cast<float>(x), static_cast<float>(y)};
        // Of all the balloons this name stands for the prize one, so the position reveals where
        // the key is hidden.
        ElementParts::addMiddle(point, hitAreasList, HIT_BALL + prizeBall);
        return point;
    }
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_STONE", HIT_STONE}});
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
