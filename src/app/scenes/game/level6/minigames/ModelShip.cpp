/*
 * Restores the ship's barrels, anchor and taken items from the game's state, and writes each
 * change back. Stored positions are checked before use, and a bad one falls back to a known start
 * with a log line. A barrel's targetY is what counts: it decides whether the barrel is in the sea,
 * feeds both barrel counts and is the height that gets saved. The anchor is kept as a path point
 * and a position that must agree with each other.
 */
#include "app/scenes/game/level6/minigames/ModelShip.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "core/misc/Common.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level6::minigames {

using C = Level6Constants;
using core::misc::Common;
using core::misc::Vector2;

namespace {
// The span runs from -580 to 322 and relies on the zones being listed from left to right. It also
// covers the gap between -10 and 172, where there is no deck but a barrel may float.
constexpr int SPAN_MIN_X = ModelShip::SHIP_BARREL_ZONES.front().minX;
constexpr int SPAN_MAX_X = ModelShip::SHIP_BARREL_ZONES.back().maxX;
} // namespace

ModelShip::ModelShip(Game* owner) : game(owner) {
    readBarrels();
    readAnchor();
    bombTaken = game->getState(C::STATE_BOMB_TAKEN) == 1;
    keyTaken = game->getState(C::STATE_SHIP_KEY_TAKEN) == 1;
    rodRemoved = game->getState(C::STATE_SHIP_ROD_REMOVED) == 1;
    anchorTaken = game->getState(C::STATE_SHIP_ANCHOR_TAKEN) == 1;
    // Needs the targetY values that readBarrels has set.
    calcBarrelsOnShip();
}

bool ModelShip::isValidBarrels(const std::vector<int>& values) {
    // The count is checked first because the loop below reads eight values by index.
    if (values.size() != 2 * BARRELS_COUNT) {
        return false;
    }
    for (int i = 0; i < BARRELS_COUNT; ++i) {
        const int bx = values[static_cast<std::size_t>(2 * i)];
        const int by = values[static_cast<std::size_t>(2 * i + 1)];
        // Out of the span, or under the sea, a barrel could never be grabbed again.
        if (bx < SPAN_MIN_X || bx > SPAN_MAX_X || by > WATER_LEVEL) {
            return false;
        }
    }
    return true;
}

// Tests the stretches of chain on both sides of the point; an end point has just one. Point 1 at
// (-328, 500) passes: the stretch from point 1 to point 2 runs down x = -328 from 469 to 557, so
// the distance is 0. The same position with point 5 fails, since the stretches there start at x =
// -102.
bool ModelShip::isOnPath(int pointIdx, Vector2 position) {
    if (pointIdx < 0 || pointIdx >= ANCHOR_POINTS) {
        return false;
    }
    const int from = std::max(pointIdx - 1, 0);
    const int to = std::min(pointIdx + 1, ANCHOR_POINTS - 1);
    for (int k = from; k < to; ++k) {
        const Vector2 p = Common::findNearestPointOnLine(ANCHOR_PATH[static_cast<std::size_t>(k)],
                                                         ANCHOR_PATH[static_cast<std::size_t>(k + 1)], position);
        if (Common::distance(p.x, p.y, position.x, position.y) <= ANCHOR_TOLERANCE) {
            return true;
        }
    }
    return false;
}

void ModelShip::readBarrels() {
    const auto& stored = game->getArrState(C::ARR_STATE_SHIP_BARRELS_POSITION);
    const bool present = stored && !stored->empty();
    const bool usable = present && isValidBarrels(*stored);
    if (present && !usable) {
        platform::Log::line("Level 6: the stored ship barrels are not valid, starting from the initial barrels");
    }
    barrelsInstalled = 0;
    for (int i = 0; i < BARRELS_COUNT; ++i) {
        core::misc::PhysicsObject& b = barrels[static_cast<std::size_t>(i)];
        if (usable) {
            b.x = static_cast<float>((*stored)[static_cast<std::size_t>(2 * i)]);
            b.y = static_cast<float>((*stored)[static_cast<std::size_t>(2 * i + 1)]);
        } else {
            b.x = BARREL_INIT_POSITIONS[static_cast<std::size_t>(i)].x;
            b.y = BARREL_INIT_POSITIONS[static_cast<std::size_t>(i)].y;
        }
        // A restored barrel is at rest, so its target is its own height. This must be set before
        // isInSea, which reads targetY and not y.
        b.targetY = b.y;
        if (!isInSea(i)) {
            barrelsInstalled += 1;
        }
    }
}

void ModelShip::readAnchor() {
    const int storedIdx = game->getState(C::STATE_SHIP_ANCHOR_POINT_IDX);
    const bool idxValid = storedIdx >= 0 && storedIdx < ANCHOR_POINTS;
    anchorPointIdx = idxValid ? storedIdx : 0;
    anchorPosition = ANCHOR_PATH[static_cast<std::size_t>(anchorPointIdx)];
    const auto& stored = game->getArrState(C::ARR_STATE_SHIP_ANCHOR_POSITION);
    const bool present = stored && !stored->empty();
    bool usable = false;
    if (present && stored->size() == 2) {
        const Vector2 p{static_cast<float>((*stored)[0]), static_cast<float>((*stored)[1])};
        // A position is judged against its point, so with a bad index even a good position is
        // dropped and the anchor starts from point 0.
        usable = idxValid && isOnPath(anchorPointIdx, p);
        if (usable) {
            anchorPosition = p;
        }
    }
    // A valid index with no stored position is not an error: the anchor then stands on the path
    // point itself.
    if (!idxValid || (present && !usable)) {
        platform::Log::line("Level 6: the stored anchor (point " + std::to_string(storedIdx) +
                            ") is not on its chain, starting from path point " + std::to_string(anchorPointIdx));
    }
}

bool ModelShip::isInSea(int barrel) const {
    // Exact comparison works because 575 has an exact float form and the stored heights are whole
    // numbers.
    return barrels[static_cast<std::size_t>(barrel)].targetY == static_cast<float>(WATER_LEVEL);
}

void ModelShip::calcBarrelsOnShip() {
    barrelsOnShip = 0;
    for (int i = 0; i < BARRELS_COUNT; ++i) {
        barrelsOnShip += isInSea(i) ? 0 : 1;
    }
}

// Weights go by how many barrels are aboard, not by which ones: two give 29 + 12 = 41, all four
// 103. The clamp keeps the index inside the table, as barrelsInstalled is public.
int ModelShip::getBarrlesWeight() const {
    int weight = 0;
    for (int i = 0; i < std::clamp(barrelsInstalled, 0, BARRELS_COUNT); ++i) {
        weight += BARREL_WEIGHTS[static_cast<std::size_t>(i)];
    }
    return weight;
}

// Moves one id to an end and keeps the others in their order. From 0, 1, 2, 3, barrel 2 with kind
// 0 gives 2, 0, 1, 3, and with kind 1 gives 0, 1, 3, 2.
void ModelShip::setBarrelOrder(int id, int kind) {
    std::array<int, BARRELS_COUNT> order{};
    std::size_t n = 0;
    if (kind == 0) {
        order[n++] = id;
    }
    for (int b : barrelsOrder) {
        if (b != id) {
            order[n++] = b;
        }
    }
    if (kind != 0) {
        order[n++] = id;
    }
    // An id that is no barrel leaves the order as it was.
    if (n == BARRELS_COUNT) {
        barrelsOrder = order;
    }
}

void ModelShip::saveBarrelsPositions() {
    auto values = std::make_shared<std::vector<int>>();
    for (const core::misc::PhysicsObject& b : barrels) {
        values->push_back(static_cast<int>(b.x));
        // The resting height is stored instead of the current y, so a barrel saved in mid-fall
        // comes back where it was going to land.
        values->push_back(static_cast<int>(b.targetY));
    }
    game->setArrState(C::ARR_STATE_SHIP_BARRELS_POSITION, values);
    game->saveState(true);
}

void ModelShip::saveAnchorPosition() {
    // Point and position are written together, because readAnchor checks one against the other.
    // Cutting the position to whole units shifts it by less than 1 on each axis, which stays
    // within ANCHOR_TOLERANCE.
    game->setState(C::STATE_SHIP_ANCHOR_POINT_IDX, anchorPointIdx);
    game->setArrState(C::ARR_STATE_SHIP_ANCHOR_POSITION,
                      std::make_shared<std::vector<int>>(std::vector<int>{static_cast<int>(anchorPosition.x),
                                                                          static_cast<int>(anchorPosition.y)}));
    game->saveState(true);
}

void ModelShip::takeBomb() {
    bombTaken = true;
    game->inventory->addItem(C::INVENTORY_BOMB);
    game->setState(C::STATE_BOMB_TAKEN, 1);
    game->saveState(true);
}

void ModelShip::takeKey() {
    keyTaken = true;
    game->inventory->addItem(C::INVENTORY_KEY_SHIP);
    game->setState(C::STATE_SHIP_KEY_TAKEN, 1);
    game->saveState(true);
}

void ModelShip::takeRod() {
    rodRemoved = true;
    game->inventory->removeItem(C::INVENTORY_SWORD);
    game->inventory->addItem(C::INVENTORY_ROD);
    game->setState(C::STATE_SHIP_ROD_REMOVED, 1);
    game->saveState(true);
}

void ModelShip::takeAnchor() {
    anchorTaken = true;
    game->inventory->addItem(C::INVENTORY_KEY_ANCHOR);
    game->setState(C::STATE_SHIP_ANCHOR_TAKEN, 1);
    game->saveState(true);
}

void ModelShip::setAnchorComplete() {
    takeAnchor();
}

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
