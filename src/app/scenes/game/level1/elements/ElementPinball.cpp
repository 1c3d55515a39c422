/*
 * Simulates a playable pinball table on which enough bumper hits drop a key. hitTest handles the
 * single taps: taking the key, placing the ball and taking the rod. update does the rest on each
 * call: it moves the ball, follows the dragged handle, counts hits and eases the displayed values,
 * which redraw then paints. Progress lives in flags that the constructor restores from the game
 * state, while the score and the ball's position start afresh.
 */
#include "app/scenes/game/level1/elements/ElementPinball.h"

#include <algorithm>
#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/common/ElementParts.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/misc/Common.h"
#include "core/misc/DrawFont.h"
#include "core/misc/GameAction.h"
#include "core/misc/Math.h"
#include "core/physics/PhysicsBall.h"
#include "core/physics/PhysicsWall.h"
#include "core/physics/SimplePhysics.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level1::elements {

using common::ElementParts;

using common::ILevel;
using common::ItemDropDown;
using common::ItemInteractive;
using core::misc::Common;
using core::misc::Math;
using core::misc::Vector2;
using core::physics::PhysicsBall;
using core::physics::PhysicsWall;
using core::physics::SimplePhysics;
using C = Level1Constants;

namespace {

bool contains(const std::vector<int>& hits, int id) {
    return std::find(hits.begin(), hits.end(), id) != hits.end();
}

} // namespace

ElementPinball::ElementPinball(Level1* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()) {
    // Several areas share one id so that together they cover a shape one area would not; a hit on
    // either of these two counts as HIT_BALL.
    hitAreasList.add(HIT_BALL, {12, 512}, 26);
    hitAreasList.add(HIT_BALL, {-23, 512}, 26);
    hitAreasList.add(HIT_ROD, {-109, 369}, 29);
    hitAreasList.add(HIT_ROD, {-135, 535}, 41);
    hitAreasList.add(HIT_ROD, {-116, 418}, 29);
    hitAreasList.add(HIT_ROD, {-120, 472}, 29);
    hitAreasList.add(HIT_STICK, {109, 461}, 33);

    // The table's world, element-local, with its hit map where the table picture lies.
    physics = std::make_unique<SimplePhysics>(resources->atlasData1.get(), "pinball_map", -142, 174);
    // The star belongs to BUMPERS[0] and bumperWalls[i] to BUMPERS[i + 1]. itemHit follows the
    // order of BUMPERS too, so a reordering has to change all of them.
    starWall = std::make_unique<PhysicsWall>(PhysicsWall::KIND_ELLIPSE, BUMPERS[0].x, BUMPERS[0].y, 45, 45, 0.0f);
    bumperWalls[0] = std::make_unique<PhysicsWall>(PhysicsWall::KIND_ELLIPSE, BUMPERS[1].x, BUMPERS[1].y, 35, 35, 0.0f);
    bumperWalls[1] = std::make_unique<PhysicsWall>(PhysicsWall::KIND_ELLIPSE, BUMPERS[2].x, BUMPERS[2].y, 35, 35, 0.0f);
    physics->addWall(starWall.get());
    physics->addWall(bumperWalls[0].get());
    physics->addWall(bumperWalls[1].get());
    ball = std::make_unique<PhysicsBall>(BALL_START_X, BALL_START_Y, 12);
    physics->addBall(ball.get());

    itemKey = std::make_unique<ItemDropDown>(resources->dd_items.get(), -8.0f, 228.0f, 630.0f, 1.0f, -3.0f);
    for (auto& item : itemHit) {
        // These items get no picture: they only supply shake offsets, which redraw adds when it
        // draws pinball_hit.
        item = std::make_unique<ItemInteractive>(nullptr);
    }

    rodTaken = game->getState(C::STATE_ROD_TAKEN) == 1;
    ballPlaced = game->getState(C::STATE_PINBALL_BALL_PLACED) == 1;
    keySearched = game->getState(C::STATE_PINBALL_COMPLETED) == 1;
    keyTaken = game->getState(C::STATE_PINBALL_KEY_TAKEN) == 1;
    // After a win with the key still untaken, the key has to be put out again, or a restored game
    // could not go on to collect it.
    if (keySearched && !keyTaken) {
        itemKey->setActiveFast();
    }
}

ElementPinball::~ElementPinball() {
    // The world only refers to them.
    physics->removeBall(ball.get());
    physics->removeWall(starWall.get());
    for (auto& wall : bumperWalls) {
        physics->removeWall(wall.get());
    }
}

void ElementPinball::playSound(const std::string managers::GameSounds::*sound) {
    game::common::ElementParts::playSound(*game, sound);
}

bool ElementPinball::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // The key is tested first, so a tap on it is not used up by a ball or rod area behind it.
    if (itemKey->hitTest(hitX, hitY, drawX, y)) {
        playSound(&managers::GameSounds::keyPick);
        keyTaken = true;
        itemKey->setActive(false);
        game->inventory->addItem(C::INVENTORY_KEY_PINBALL);
        game->setState(C::STATE_PINBALL_KEY_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    if (game->inventory->activeItem == C::INVENTORY_BALL && contains(hits, HIT_BALL)) {
        playSound(&managers::GameSounds::itemPick);
        ballPlaced = true;
        game->inventory->removeItem(C::INVENTORY_BALL);
        game->setState(C::STATE_PINBALL_BALL_PLACED, 1);
        game->saveState(true);
        return true;
    }
    if (!rodTaken && contains(hits, HIT_ROD)) {
        playSound(&managers::GameSounds::itemPick);
        rodTaken = true;
        game->inventory->addItem(C::INVENTORY_ROD);
        game->setState(C::STATE_ROD_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    return false;
}

bool ElementPinball::stickHit(Vector2 point, int drawX) const {
    return contains(hitAreasList.hitTest(static_cast<int>(point.x), static_cast<int>(point.y), drawX, y), HIT_STICK);
}

void ElementPinball::updateStick() {
    const core::misc::GameAction* action = game->gameAction;
    const bool touchDown = action != nullptr && action->touchDown;
    const int drawX = game->getDrawX(x);

    // Only a press that began on the handle takes hold of it: a panorama drag passing over the
    // handle keeps scrolling.
    if (!stickDragged && touchDown && game->swipeAllowed && stickHit(action->startPosition, drawX) &&
        stickHit(action->currentPosition, drawX)) {
        playSound(&managers::GameSounds::click);
        game->swipeAllowed = false;
        stickDragged = true;
    }

    if (stickDragged && !touchDown) {
        game->swipeAllowed = true;
        stickDragged = false;
        // Power is the number of degrees the handle was turned past its rest, so letting go at
        // rest gives 0 and no shot.
        power = stickRotation - STICK_REST;
        if (power > 0.0f) {
            if (!keySearched && ballPlaced) {
                playSound(&managers::GameSounds::pinballStart);
                // Only a ball down in the lane is launched, and only then does the count start
                // again; with the ball in play the spring still jumps but does not touch it.
                if (ball->y > LANE_Y) {
                    scoreTarget = 0;
                    // Negative y is up: a power of 30 gives a speed of -15.
                    ball->ySpeed = -0.5f * power;
                    // A random value between 0 and 1 gives a sideways speed between 2 and -2, so
                    // equal pulls do not repeat the same path.
                    ball->xSpeed = 2.0f - 4.0f * Math::random();
                }
                jumpTime = 10;
            } else {
                playSound(&managers::GameSounds::swap1);
            }
        }
    }

    if (stickDragged) {
        // action cannot be null here, because the release branch above clears stickDragged
        // whenever there is no touch.
        const float drag = action->currentPosition.y - action->startPosition.y;
        // A drag as long as STICK_DRAG_BASE turns the handle 45 degrees past rest before the
        // clamp; an upward drag gives a negative angle and is held at rest.
        const float angle = std::atan2(drag, STICK_DRAG_BASE) * Common::ANGLE_TO_180 + STICK_REST;
        stickRotation = std::clamp(angle, STICK_REST, STICK_MAX);
    } else {
        // Halves the remaining angle on each update: 40 degrees past rest becomes 20, then 10.
        stickRotation += (STICK_REST - stickRotation) * 0.5f;
    }
}

// Reads the collision flag and position left by physics->update, so it has to run after it. Each
// bumper within reach adds one point and a push.
void ElementPinball::countBumperHits() {
    if (!ball->groundCollision) {
        return;
    }
    for (std::size_t i = 0; i < BUMPERS.size(); ++i) {
        const Bumper& b = BUMPERS[i];
        // The star's sway is left out: a touch counts near its rest centre only.
        if (Common::distance(ball->x, ball->y, b.x, b.y) >= b.reach) {
            continue;
        }
        playSound(&managers::GameSounds::pinballHit);
        itemHit[i]->shake(5);
        // The direction runs from the bumper's centre to the ball; a ball exactly to the right
        // gains 5 in xSpeed and nothing in ySpeed.
        const float away = std::atan2(ball->y - b.y, ball->x - b.x);
        ball->xSpeed += 5.0f * std::cos(away);
        ball->ySpeed += 5.0f * std::sin(away);
        scoreTarget += 1;
    }
}

bool ElementPinball::isBallOffTable() const {
    // Without a hit map there are no columns or rows to measure the table by, so the ball is left
    // alone.
    if (!physics->hasHitMap()) {
        return false;
    }
    const auto left = static_cast<float>(physics->mapX);
    const auto top = static_cast<float>(physics->mapY);
    // The edge is the map's origin plus its cells times the scale: a left of -142 with 100 columns
    // at scale 2 ends at 58.
    const float right = left + static_cast<float>(physics->getHitMapColumns()) * physics->mapScaleX;
    const float bottom = top + static_cast<float>(physics->getHitMapRows()) * physics->mapScaleY;
    // Written so that a position gone to NaN counts as off the table too.
    const bool onTable = ball->x > left && ball->x < right && ball->y > top && ball->y < bottom;
    // Inside the rectangle the map itself is asked as well, so a ball whose centre has sunk into a
    // solid part also counts as lost.
    return !onTable || physics->checkMapCollision(ball->x, ball->y);
}

void ElementPinball::returnBallToLane() {
    platform::Log::line("Pinball: the ball left the table at " + std::to_string(ball->x) + "," +
                        std::to_string(ball->y) + "; back in the launch lane");
    ball->x = BALL_START_X;
    ball->y = BALL_START_Y;
    // redraw paints the ball from viewX and viewY, so they have to move together with x and y.
    ball->viewX = BALL_START_X;
    ball->viewY = BALL_START_Y;
    ball->stop();
    ball->resetCheckStopped();
}

void ElementPinball::update() {
    // The help's skip writes the slot from outside.
    if (!keySearched && game->getState(C::STATE_PINBALL_COMPLETED) == 1) {
        keySearched = true;
        playSound(&managers::GameSounds::keyDropDown);
        itemKey->setActive(true);
    }

    // The sway runs from -25 to 25 and takes about 126 updates for a full swing (2 pi / 0.05).
    starTime += 0.05f;
    starXOffset = std::sin(starTime) * 25.0f;
    // Moved before physics->update so the ball meets the wall at its new place. The -3 must agree
    // with BUMPERS[0].x, to which redraw adds the same offset.
    starWall->x = starXOffset - 3.0f;

    physics->update();
    // Checked right after the physics step, so a lost ball is back in the lane before the stick
    // and the bumpers look at it.
    if (isBallOffTable()) {
        returnBallToLane();
    }
    updateStick();
    countBumperHits();

    if (scoreTarget > HITS_TO_WIN - 1) {
        // One update can add several points, so the total is cut back to the goal; keySearched
        // keeps the reward from being given twice.
        scoreTarget = HITS_TO_WIN;
        if (!keySearched) {
            winTime = 60;
            keySearched = true;
            playSound(&managers::GameSounds::complete);
            playSound(&managers::GameSounds::keyDropDown);
            itemKey->setActive(true);
            game->setState(C::STATE_PINBALL_COMPLETED, 1);
            game->saveState(true);
        }
    }

    const auto target = static_cast<float>(scoreTarget);
    // The shown score rises at once but slides down: from 5 towards 0 it goes 3.5, then 2.45.
    if (score < target) {
        score = target;
    } else {
        score += (target - score) * 0.3f;
    }

    // A slow ball this low has come back, and the hits of that shot are lost. The voice needs a
    // count above 0, so a ball resting in the lane does not set it off on every update.
    if (ball->y > LANE_RETURN_Y && std::fabs(ball->ySpeed) < 5.0f) {
        if (scoreTarget > 0 && !keySearched && game->gameSounds != nullptr) {
            game->gameSounds->playSound(game->gameSounds->errorVoice, false);
        }
        scoreTarget = 0;
    }

    float springTarget = 0.0f;
    if (jumpTime > 0) {
        --jumpTime;
        // jumpTime is lowered first, so a start of 10 gives nine updates with the raised target
        // and a tenth back at 0. A power of 40 sets the target to -10, and springY goes to -5,
        // then -7.5.
        springTarget = jumpTime >= 1 ? -0.25f * power : 0.0f;
    }
    springY += (springTarget - springY) * 0.5f;

    if (winTime > 0) {
        --winTime;
    }
    // The lamps change every 50 updates, or every 10 while winTime runs after a win.
    lampsTime += winTime > 0 ? 0.1f : 0.02f;

    for (auto& item : itemHit) {
        item->update();
    }
    itemKey->update();
}

void ElementPinball::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const int drawX = game->getDrawX(x);
    const auto dx = static_cast<float>(drawX);
    const auto dy = static_cast<float>(y);
    // The key is the only thing drawn on the front layer, so it is not covered by the table on the
    // main layer.
    if (layerId == ILevel::LAYER_FRONT) {
        itemKey->draw(canvas, dx, dy, C::DD_KEY_PINBALL);
        return;
    }
    if (layerId != ILevel::LAYER_MAIN) {
        return;
    }
    const Level1Resources& r = *resources;
    // Painted before the table, whose picture then covers whatever part of the handle it overlaps.
    if (r.pinball_stick) {
        r.pinball_stick->draw(canvas, dx + STICK_PIVOT_X, dy + STICK_PIVOT_Y, 0, {1.0f, 1.0f}, stickRotation,
                                 {0.0f, 0.5f});
    }
    if (r.pinball) {
        r.pinball->draw(canvas, dx - 142.0f, dy + 174.0f, 0);
    }
    if (r.pinball_hit) {
        const ItemInteractive& star = *itemHit[0];
        r.pinball_hit->draw(canvas, dx + BUMPERS[0].x + starXOffset + star.xOffset, dy + BUMPERS[0].y + star.yOffset, 0,
                            {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
        for (std::size_t i = 1; i < BUMPERS.size(); ++i) {
            const ItemInteractive& item = *itemHit[i];
            r.pinball_hit->draw(canvas, dx + BUMPERS[i].x + item.xOffset, dy + BUMPERS[i].y + item.yOffset, 0,
                                {0.8f, 0.8f}, 0.0f, {0.5f, 0.5f});
        }
    }
    if (r.pinball_spring) {
        r.pinball_spring->draw(canvas, dx - 4.0f, dy + 561.0f + springY, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 1.0f});
    }
    if (ballPlaced && r.pinball_ball) {
        r.pinball_ball->draw(canvas, ball->viewX + dx, ball->viewY + dy, 0, {1.0f, 1.0f}, ball->angle, {0.5f, 0.5f});
    }
    // The overlays follow the ball, so it passes beneath them.
    if (r.pinball_overlay) {
        r.pinball_overlay->draw(canvas, dx - 72.0f, dy + 425.0f, 0);
    }
    if (r.pinball_overlay2) {
        r.pinball_overlay2->draw(canvas, dx - 40.0f, dy + 213.0f, 0);
    }
    if (r.pinball_lamps) {
        static constexpr std::array<Vector2, 6> LAMPS = {
            {{-90, 454}, {-63, 453}, {-35, 452}, {-5, 452}, {27, 452}, {59, 452}}};
        const int phase = static_cast<int>(std::trunc(lampsTime));
        for (std::size_t i = 0; i < LAMPS.size(); ++i) {
            // Neighbouring lamps show opposite frames: phase 0 gives 0, 1, 0, 1, 0, 1 and phase 1
            // the reverse.
            const int frame = Common::mod(phase + static_cast<int>(i), 2);
            r.pinball_lamps->draw(canvas, dx + LAMPS[i].x, dy + LAMPS[i].y, frame);
        }
    }
    const core::misc::DrawFont* font = game->resourcesManager->goldFont.get();
    if (!keySearched && font != nullptr) {
        // The number counts down the hits still needed; the fraction of a sliding score is cut
        // off, so 2.45 counts as 2.
        const int left = HITS_TO_WIN - static_cast<int>(std::trunc(score));
        font->textOut(&canvas, dx - 6.0f, 194.0f, std::to_string(left), 0.0f, 0, core::misc::DrawFont::ALIGN_CENTER,
                      0.4f);
    }
    if (!rodTaken && r.pinball_rod) {
        r.pinball_rod->draw(canvas, dx - 175.0f, dy + 340.0f, 0);
    }
}

Vector2 ElementPinball::getPosition(const std::string& id) {
    Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    int hitId = -1;
    if (id == "HIT_BALL") {
        hitId = HIT_BALL;
    } else if (id == "HIT_STICK") {
        // A point on the drawn lever, inside its grip circle, so the hint shows what to take hold of.
        const float a = stickRotation * 3.14159265f / 180.0f;
        // At angle 0 the point lies STICK_GRIP to the right of the pivot, and a growing angle
        // moves it down, as the drawn handle turns.
        point.x += STICK_PIVOT_X + STICK_GRIP * std::cos(a);
        point.y += STICK_PIVOT_Y + STICK_GRIP * std::sin(a);
        return point;
    } else if (id == "HIT_ROD") {
        hitId = HIT_ROD;
    } else if (id == "itemKey") {
        point.x += static_cast<float>(itemKey->getX());
        point.y += static_cast<float>(itemKey->getY()) - 20.0f;
    }
    // For the key hitId is still -1, which no area uses; its point comes from the item's own
    // position, 20 units higher.
    game::common::ElementParts::addMiddle(point, hitAreasList, hitId);
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level1::elements
