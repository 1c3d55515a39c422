/*
 * Carries the patch cutting shared by the chairs. setupPatches must run first, since it sizes the
 * per-patch vectors and restores the saved state. A tap with the scissors then starts a countdown
 * in hitTest, and update ends it by releasing the patch and letting its spring come out. The patch
 * index links it all: it is the hit area id, the place in every vector and the offset from stateId
 * to the saved slot. The draw helpers are for derived classes to call in the order they need.
 */
#include "app/scenes/game/level1/elements/SElementChair.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Fountain.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level1::elements {

using C = Level1Constants;
using core::misc::Math;
using core::misc::Vector2;

SElementChair::SElementChair(Level1* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {
    scissorsParticles =
        std::make_unique<core::misc::Fountain>(resources->scissors_rope_particle.get(), PARTICLES_COUNT);
}

SElementChair::~SElementChair() = default;

// Slots are taken in a row from firstStateId: a start of 19 with a count of 3 reads 19, 20 and 21.
// Patches cut earlier begin with the spring on its last frame, 4, so it does not pop out again.
void SElementChair::setupPatches(int count, int firstStateId) {
    stateId = firstStateId;
    const auto n = static_cast<std::size_t>(count);
    patchObjects.assign(n, core::misc::PhysicsObject(0.0f, 0.0f, 0.0f));
    springAnimations.assign(n, core::misc::AnimatedElement(SPRING_FRAMES));
    scissorsRotations.assign(n, 0);
    patchRemoved.assign(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        springAnimations[i].frameSpeed = SPRING_SPEED;
        patchRemoved[i] = game->getState(stateId + static_cast<int>(i)) == 1;
        if (patchRemoved[i]) {
            springAnimations[i].setFrame(SPRING_FRAMES - 1);
        }
    }
    // The hook places the patches, so the cut ones are moved out of sight only afterwards; the
    // other way round it could put them back.
    setPatchesPosition();
    for (std::size_t i = 0; i < n; ++i) {
        if (patchRemoved[i]) {
            patchObjects[i].y = PATCH_OUT_Y;
        }
    }
}

bool SElementChair::hitTest(int hitX, int hitY) {
    if (game->inventory->activeItem != C::INVENTORY_SCISSORS || scissorsTime != 0) {
        return false;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    int found = -1;
    // The search does not stop at the first match, so where two uncut patches overlap the one with
    // the higher index is cut.
    for (int i = 0; i < static_cast<int>(patchRemoved.size()); ++i) {
        if (!patchRemoved[static_cast<std::size_t>(i)] && std::find(hits.begin(), hits.end(), i) != hits.end()) {
            found = i;
        }
    }
    if (found < 0) {
        return false;
    }
    activePatchId = found;
    playSound(&managers::GameSounds::scissors);
    scissorsTime = SCISSORS_TIME;
    scissorsPosition = hitAreasList.getMiddle(activePatchId);
    // The slot is set now, though patchRemoved follows only when the countdown ends. The check
    // below needs it set to count the last patch, and a level left during the cutting finds the
    // patch cut on its return.
    game->setState(stateId + activePatchId, 1);
    const bool allCut =
        std::all_of(ALL_PATCH_STATES.begin(), ALL_PATCH_STATES.end(), [this](int slot) { return game->getState(slot) == 1; });
    if (allCut) {
        game->inventory->removeItem(game->inventory->activeItem);
    }
    game->saveState(true);
    return true;
}

void SElementChair::update() {
    if (scissorsTime > 0) {
        scissorsTime -= 1;
        // Every second frame throws one particle, 15 in a cut of 30 frames. Random values from 0
        // to 1 spread them up to 15 units to either side of the patch's middle.
        if (scissorsTime % 2 == 0) {
            const float r1 = Math::random();
            const float r2 = Math::random();
            scissorsParticles->addItems(
                1, {scissorsPosition.x + 15.0f - 30.0f * r1, scissorsPosition.y + 15.0f - 30.0f * r2}, {0.0f, 0.0f});
        }
        if (scissorsTime == 0) {
            playSound(&managers::GameSounds::jump);
            const auto index = static_cast<std::size_t>(activePatchId);
            patchRemoved[index] = true;
            patchObjects[index].active = true;
            patchObjects[index].speedY = PATCH_START_Y_SPEED;
            // Called after the start speed is set, so a derived class can still change how the
            // released patch flies. The loop below moves the patch in this same frame.
            processPatchRemove();
        }
    }
    for (core::misc::PhysicsObject& patch : patchObjects) {
        if (!patch.active) {
            continue;
        }
        // speedX also serves as the turning speed, so a patch without sideways speed falls without
        // turning. Vertically it starts at -8 and gains 1 a frame: it rises 36 units in 8 frames
        // and is back at its starting height after 17.
        patch.angle += patch.speedX;
        patch.x += patch.speedX;
        patch.y += patch.speedY;
        patch.speedY += 1.0f;
        if (patch.y > PATCH_OUT_Y) {
            patch.active = false;
        }
    }
    for (std::size_t i = 0; i < patchRemoved.size(); ++i) {
        if (patchRemoved[i]) {
            springAnimations[i].updateFramesInc(true);
        }
    }
    scissorsParticles->update();
}

void SElementChair::drawPatches(core::graphics::GameCanvas& canvas,
                                const std::array<std::unique_ptr<core::graphics::SimpleSprite>, 3>& patchSprites,
                                int drawX) {
    for (std::size_t i = 0; i < patchObjects.size() && i < patchSprites.size(); ++i) {
        if (!patchSprites[i]) {
            continue;
        }
        // Resting patches are drawn as well as flying ones; a patch that has dropped out simply
        // keeps its far-off y.
        const core::misc::PhysicsObject& patch = patchObjects[i];
        patchSprites[i]->draw(canvas, static_cast<float>(drawX) + patch.x, static_cast<float>(y) + patch.y, 0,
                              {1.0f, 1.0f}, patch.angle, {0.5f, 0.5f});
    }
}

void SElementChair::drawSprings(core::graphics::GameCanvas& canvas, int drawX,
                                const std::vector<core::misc::Vector3>& points) {
    if (!resources->chair_spring) {
        return;
    }
    for (std::size_t i = 0; i < springAnimations.size() && i < points.size(); ++i) {
        const int f = springAnimations[i].currentFrame;
        // Frame 0 means that no spring is out yet, so frames 1 to 4 use pictures 0 to 3.
        if (f > 0) {
            resources->chair_spring->draw(canvas, static_cast<float>(drawX) + points[i].x,
                                          static_cast<float>(y) + points[i].y, f - 1, {1.0f, 1.0f}, points[i].z,
                                          {0.0f, 1.0f});
        }
    }
}

void SElementChair::drawScissors(core::graphics::GameCanvas& canvas, int drawX) {
    // Drawn before the early return, so particles already in the air go on after the cutting has
    // ended.
    scissorsParticles->draw(canvas, static_cast<float>(drawX), static_cast<float>(y));
    if (scissorsTime <= 0 || !resources->scissors ||
        activePatchId >= static_cast<int>(scissorsRotations.size())) {
        return;
    }
    const float r = static_cast<float>(scissorsRotations[static_cast<std::size_t>(activePatchId)]);
    // The angle is the scissors' rotation turned by half a circle, which puts them 50 units behind
    // the cut: with rotation 0 they sit to its left.
    const float a = r * std::numbers::pi_v<float> / 180.0f - std::numbers::pi_v<float>;
    // Opening of the blades, from 10 to 50 degrees to each side; at scissorsTime 10 it is about
    // 49.6. One blade is drawn at r + o, its mirror image at r - o, and they close about every ten
    // frames.
    const float o = std::fabs(std::cos(static_cast<float>(scissorsTime) * 0.3f) * 40.0f) + 10.0f;
    const float sx = static_cast<float>(drawX) + scissorsPosition.x + std::cos(a) * 50.0f;
    const float sy = static_cast<float>(y) + scissorsPosition.y + std::sin(a) * 50.0f;
    resources->scissors->draw(canvas, sx, sy, 0, {1.0f, 1.0f}, r + o, {0.4f, 0.5f});
    resources->scissors->draw(canvas, sx, sy, 0, {1.0f, -1.0f}, r - o, {0.4f, 0.5f});
}

} // namespace com::velk::quillmoor::scenes::game::level1::elements
