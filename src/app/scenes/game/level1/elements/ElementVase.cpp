/*
 * Runs a breakable vase: hammer blows raise hitsCount, and when all have been struck a tap takes
 * the key. hitTest decides what a tap does and stores the progress at once, while update lets the
 * blow land a few frames later with sound, shards and the next picture. hammerTime links the two
 * and blocks new taps during the swing, so hitsCount - 1 stays the index of the blow being shown.
 * redraw draws column, vase, particles and hammer in that order.
 */
#include "app/scenes/game/level1/elements/ElementVase.h"

#include <algorithm>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/common/ElementParts.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Fountain.h"

namespace com::velk::quillmoor::scenes::game::level1::elements {

using common::ElementParts;

using common::ILevel;
using common::ItemInteractive;
using core::misc::Vector2;
using C = Level1Constants;

ElementVase::ElementVase(Level1* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), HIT_POINTS{{{4, 223}, {20, 262}, {-17, 286}, {29, 298}}},
      game(owner->game), level(owner), resources(owner->levelResources.get()) {
    hitAreasList.add(HIT_VASE1, {2, 231}, 33);
    // The middle and the lower part are each covered by two areas with the same id, so a tap in
    // either one counts as that part.
    hitAreasList.add(HIT_VASE2, {21, 284}, 30);
    hitAreasList.add(HIT_VASE2, {-14, 284}, 30);
    hitAreasList.add(HIT_VASE3, {22, 329}, 35);
    hitAreasList.add(HIT_VASE3, {-18, 329}, 35);

    vaseParticles = std::make_unique<core::misc::Fountain>(resources->vase_particles.get(), 20);
    itemVase = std::make_unique<ItemInteractive>(resources->vase.get());

    // A stored count outside 0 .. 4 is a broken save: keep what it can mean.
    hitsCount = std::clamp(game->getState(C::STATE_VASE_HITS_COUNT), 0, HITS_COUNT);
    keyTaken = game->getState(C::STATE_VASE_KEY_TAKEN) == 1;
    // Rebuilds the picture from the saved progress: 3 blows give frame 3, and 4 blows with the key
    // taken give frame 5, the last one. No swing is replayed.
    vaseFrame = std::min(hitsCount + (keyTaken ? 1 : 0), VASE_FRAMES - 1);
}

ElementVase::~ElementVase() = default;

void ElementVase::playSound(const std::string managers::GameSounds::*sound) {
    game::common::ElementParts::playSound(*game, sound);
}

bool ElementVase::hitTest(int hitX, int hitY) {
    if (hammerTime > 0) {
        return false;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    auto hit = [&hits](int id) { return game::common::ElementParts::isHit(hits, id); };
    // A part that is broken off lets the tap through as a miss: after one blow the top no longer
    // counts, after three the middle. The lowest part reacts at every stage.
    const bool partThere =
        (hitsCount == 0 && hit(HIT_VASE1)) || (hitsCount <= 2 && hit(HIT_VASE2)) || hit(HIT_VASE3);
    if (!partThere) {
        return false;
    }

    // A fifth blow has nowhere to land (the hammer is used up at the fourth).
    if (game->inventory->activeItem == C::INVENTORY_HAMMER && hitsCount < HITS_COUNT) {
        playSound(&managers::GameSounds::throwSound);
        hammerTime = HAMMER_TIME;
        hammerAngle = 20.0f;
        // Counted and saved at the start of the swing, so leaving the level before the hammer
        // lands does not lose the blow. The picture follows in update.
        ++hitsCount;
        if (hitsCount == HITS_COUNT) {
            game->inventory->removeItem(C::INVENTORY_HAMMER);
        }
        game->setState(C::STATE_VASE_HITS_COUNT, hitsCount);
        game->saveState(true);
    } else if (hitsCount < HITS_COUNT || keyTaken) {
        playSound(&managers::GameSounds::bottleHit);
        itemVase->jump();
    } else {
        // Reached only with all four blows struck and the key still there, because the branches
        // above take the other cases.
        playSound(&managers::GameSounds::keyPick);
        keyTaken = true;
        vaseFrame = std::min(vaseFrame + 1, VASE_FRAMES - 1);
        game->inventory->addItem(C::INVENTORY_KEY_VASE);
        game->setState(C::STATE_VASE_KEY_TAKEN, 1);
        game->saveState(true);
    }
    return true;
}

void ElementVase::update() {
    if (hammerTime > 0) {
        --hammerTime;
        // A swing starts at 40, so the blow lands on the fifth update. Until then vaseFrame is one
        // behind hitsCount; this step brings them level again.
        if (hammerTime == BLOW_TIME && hitsCount > 0) {
            playSound(&managers::GameSounds::hammer);
            playSound(&managers::GameSounds::bottleBreak);
            vaseFrame = std::min(vaseFrame + 1, VASE_FRAMES - 1);
            itemVase->shake(ItemInteractive::SHAKE_TIME);
            vaseParticles->addItems(5, HIT_POINTS[static_cast<std::size_t>(hitsCount - 1)], {0.0f, 0.0f});
        }
    }
    // The swing goes from 20 down by 15 a frame: 5, -10, -25, then held at -32, reached one frame
    // before the blow. Below 20 frames the angle eases back towards 20, covering 30% of the gap
    // each time.
    if (hammerTime >= 20) {
        hammerAngle = std::max(hammerAngle - 15.0f, -32.0f);
    } else {
        hammerAngle += (20.0f - hammerAngle) * 0.3f;
    }
    vaseParticles->update();
    itemVase->update();
}

void ElementVase::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != ILevel::LAYER_MAIN) {
        return;
    }
    const auto dx = static_cast<float>(game->getDrawX(x));
    const auto dy = static_cast<float>(y);
    game::common::ElementParts::draw(canvas, resources->vase_column, dx - 104.0f, dy + 351.0f);
    itemVase->draw(canvas, dx - 58.0f, dy + 196.0f, vaseFrame);
    vaseParticles->draw(canvas, dx, dy);
    if (hammerTime > 0 && hitsCount > 0 && resources->hammer) {
        const Vector2 p = HIT_POINTS[static_cast<std::size_t>(hitsCount - 1)];
        // Struck from the side the blow lands on.
        if (p.x > 0.0f) {
            resources->hammer->draw(canvas, dx + p.x + 86.0f, dy + p.y + 65.0f, 0, {1.0f, 1.0f}, hammerAngle,
                                    {0.5f, 1.0f});
        } else {
            resources->hammer->draw(canvas, dx + p.x - 86.0f, dy + p.y + 65.0f, 0, {1.0f, 1.0f}, -hammerAngle,
                                    {0.5f, 1.0f});
        }
    }
}

Vector2 ElementVase::getPosition(const std::string& id) {
    int hitId = -1;
    if (id == "HIT_VASE") {
        // Always a part that still takes a blow: the middle is gone after the third.
        hitId = hitsCount == 0 ? HIT_VASE1 : (hitsCount <= 2 ? HIT_VASE2 : HIT_VASE3);
    } else if (id == "HIT_KEY") {
        // The key lies in the lowest part. An unknown id goes on as -1, which no hit area of the
        // vase uses.
        hitId = HIT_VASE3;
    }
    Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    game::common::ElementParts::addMiddle(point, hitAreasList, hitId);
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level1::elements
