/*
 * Runs a feeding puzzle in stages. hitTest starts a stage by setting a counter and saving
 * progress, update counts it down and moves the stage on, and redraw shows the result. The neck
 * step links them: 0 before the swallow, 1 once the food is down, 4 when the key may come out. The
 * touch areas follow named points of the animation, so update has to run for taps to match the
 * picture.
 */
#include "app/scenes/game/level4/elements/ElementDino.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "app/scenes/game/level4/common/AnimationDino.h"
#include "app/scenes/game/level4/common/AnimationKid.h"
#include "core/graphics/SimpleSprite.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level4::elements {

using core::misc::Vector3;
using game::common::CharacterAnimation;
using game::common::ElementParts;
using C = Level4Constants;

namespace {
constexpr float AT_X = -1.0f;
constexpr float AT_Y = 566.0f;
// The key counts down only while the mouth is below this line (under the inventory bar).
constexpr float MOUTH_LOW_Y = 100.0f;
} // namespace

// Rebuilds the stage from saved state. The running counters are not saved, so a game left while
// the key was still on its way reopens with step 4 and the key shown at once.
ElementDino::ElementDino(Level4* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      kidTaken(game->getState(C::STATE_KID1_TAKEN) == 1), foodGiven(game->getState(C::STATE_DINO_FOOT_GIVEN) == 1),
      keyTaken(game->getState(C::STATE_DINO_KEY_TAKEN) == 1),
      characterAnimation(CharacterAnimation::bound<common::AnimationDino>(game, resources->dinoAnimationLoader.get())),
      kidAnimation(CharacterAnimation::bound<common::AnimationKid>(game, resources->kidAnimationLoader.get())),
      itemKey(resources->dd_items.get(), 366.0f, 138.0f, 630.0f, 2.0f, -3.0f) {
    hitAreasList.add(HIT_KID, {-9, 305}, 37);
    hitAreasList.add(HIT_HEAD, {332, 115}, 51);
    hitAreasList.add(HIT_NECK, {91, 67}, 37);
    const int stored = game->getState(C::STATE_DINO_NECK_POSITION);
    // The step is later built into point names, so a stored value out of range is pulled back: 7
    // becomes 4, -2 becomes 0.
    neckIndex = std::clamp(stored, 0, LAST_NECK_STEP);
    if (neckIndex != stored) {
        platform::Log::line("Long-neck dino: stored neck step " + std::to_string(stored) + " is outside 0..4, read as " +
                            std::to_string(neckIndex));
    }
    // Feeding saves the food flag at once, but the step is first stored by a tap on the neck. A
    // game left between the two loads food given with step 0, which would show no lump, so the
    // step is raised to 1.
    if (foodGiven && neckIndex <= 0) {
        neckIndex = 1;
    }
    keySearched = neckIndex == LAST_NECK_STEP;
    if (keySearched) {
        neckScale = 0.0f;
        if (!keyTaken) {
            itemKey.setActiveFast();
        }
    }
}

ElementDino::~ElementDino() = default;

// Gives a point in the animation's own coordinates; callers add AT_X and AT_Y, the same offset
// redraw draws the dinosaur with.
Vector3 ElementDino::point(const std::string& name) const {
    return characterAnimation->getPosition(name, {1.0f, 1.0f});
}

// The order of the tests sets the priority: key, baby, head, neck. The baby can be taken even
// while the dinosaur chews; head and neck have to wait.
bool ElementDino::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    if (itemKey.isActive() && itemKey.hitTest(hitX, hitY, drawX, y)) {
        keyTaken = true;
        ElementParts::takeDropped(*game, itemKey, C::INVENTORY_KEY_DINO, C::STATE_DINO_KEY_TAKEN);
        return true;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    if (!kidTaken && ElementParts::isHit(hits, HIT_KID)) {
        kidTaken = true;
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        game->inventory->addItem(C::INVENTORY_KID1);
        game->setState(C::STATE_KID1_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    // While chewing, foodGiven is already true but the step is still 0. Without this exit a neck
    // tap would advance the step, and the end of chewing would set it back to 1.
    if (eatingTime != 0) {
        return false;
    }
    if (characterAnimation->mouthTime == 0 && ElementParts::isHit(hits, HIT_HEAD)) {
        if (game->inventory->activeItem != C::INVENTORY_RADISH) {
            ElementParts::playSound(*game, &managers::GameSounds::dino1);
            characterAnimation->mouthTime = 25;
            return true;
        }
        ElementParts::playSound(*game, &managers::GameSounds::eating);
        foodGiven = true;
        eatingTime = EATING_TIME;
        characterAnimation->mouthTime = EATING_TIME;
        game->inventory->removeItem(C::INVENTORY_RADISH);
        game->setState(C::STATE_DINO_FOOT_GIVEN, 1);
        game->saveState(true);
        return true;
    }
    // The step goes from 1 to 2, 3 and 4; at 4 this test fails, so the finish countdown cannot be
    // restarted. Resetting the blend factor makes the lump slide on from the old point.
    if (foodGiven && neckIndex <= 3 && ElementParts::isHit(hits, HIT_NECK)) {
        ElementParts::playSound(*game, &managers::GameSounds::eatingSwallow);
        neckAnimationK = 0.0f;
        neckIndex += 1;
        characterAnimation->burpTime = 10;
        if (neckIndex == LAST_NECK_STEP) {
            finishTime = FINISH_TIME;
        }
        game->setState(C::STATE_DINO_NECK_POSITION, neckIndex);
        game->saveState(true);
        return true;
    }
    return false;
}

void ElementDino::update() {
    characterAnimation->update();
    const Vector3 k = point("dino_kid_point");
    kidPosition = {k.x + AT_X, k.y + AT_Y, k.z};
    hitAreasList.replace(HIT_KID, {kidPosition.x, kidPosition.y - 30}, 37, 0);
    const Vector3 m = point("dino_mouth_point");
    const float a = m.z * 3.14159265f / 180.0f;
    // The centre of the head area lies 50 units back from the mouth along its angle: at 0 degrees
    // 50 to the left, at 90 degrees 50 higher up.
    hitAreasList.replace(HIT_HEAD, {m.x + AT_X - 50 * std::cos(a), m.y + AT_Y - 50 * std::sin(a)}, 51, 0);
    // Covers a tenth of the remaining way per update, 0, 0.1, 0.19, 0.271, so the slide starts
    // fast and settles close to 1.
    neckAnimationK += (1.0f - neckAnimationK) * 0.1f;
    // At the last step the lump shrinks; after 12 updates its scale is about 0.28, and redraw
    // stops drawing it below 0.3.
    if (neckIndex == LAST_NECK_STEP) {
        neckScale *= 0.9f;
    }
    if (eatingTime > 0) {
        eatingTime -= 1;
        if (eatingTime == 0) {
            ElementParts::playSound(*game, &managers::GameSounds::eatingSwallow);
            neckIndex = 1;
            neckAnimationK = 0.0f;
        }
    }
    // The countdown pauses while the mouth is too high. Of the 60 counted updates, the 20th burps
    // and activates the key just under the mouth, and the 60th plays the drop sound.
    if (m.y + AT_Y > MOUTH_LOW_Y && finishTime > 0) {
        finishTime -= 1;
        if (finishTime == 40) {
            ElementParts::playSound(*game, &managers::GameSounds::hark);
            characterAnimation->burpTime = 20;
            keySearched = true;
            itemKey.setX(static_cast<int>(m.x + AT_X));
            itemKey.setY(static_cast<int>(m.y + AT_Y) + 20);
            itemKey.setActive(true);
        } else if (finishTime == 0) {
            ElementParts::playSound(*game, &managers::GameSounds::keyDropDown);
        }
    }
    // Blends from the point of the previous step to that of the current one, angle included. At
    // step 2 with a factor of 0.19 the lump lies 19 percent of the way from dino_neck_1 to
    // dino_neck_2.
    const Vector3 f = point("dino_neck_" + std::to_string(neckIndex - 1));
    const Vector3 g = point("dino_neck_" + std::to_string(neckIndex));
    const float kk = neckAnimationK;
    neckPosition = {f.x + kk * (g.x - f.x) + AT_X, f.y + kk * (g.y - f.y) + AT_Y, f.z + kk * (g.z - f.z)};
    hitAreasList.replace(HIT_NECK, {neckPosition.x, neckPosition.y}, 37, 0);
    kidAnimation->update();
    itemKey.update();
}

void ElementDino::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemKey.draw(canvas, dx, dy, C::DD_KEY_DINO);
        return;
    }
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    characterAnimation->draw(canvas, dx + AT_X, dy + AT_Y, {1.0f, 1.0f});
    // The swallowed radish shows as a lump once it is down in the neck, not before.
    if (neckIndex >= 1 && neckScale > 0.3f && resources->dino_neck) {
        resources->dino_neck->draw(canvas, dx + neckPosition.x - 7 * (1 - neckScale), dy + neckPosition.y, 0,
                                   {neckScale, neckScale}, neckPosition.z, {0.5f, 0.5f});
    }
    if (!kidTaken) {
        kidAnimation->draw(canvas, dx + kidPosition.x, dy + kidPosition.y + 5, {1.0f, 1.0f});
    }
}

core::misc::Vector2 ElementDino::getPosition(const std::string& id) {
    core::misc::Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_KID") {
        ElementParts::addMiddle(p, hitAreasList, HIT_KID);
    } else if (id == "HIT_HEAD") {
        ElementParts::addMiddle(p, hitAreasList, HIT_HEAD);
    } else if (id == "HIT_NECK") {
        ElementParts::addMiddle(p, hitAreasList, HIT_NECK);
    } else if (id == "itemKey") {
        p.x += static_cast<float>(itemKey.getX());
        p.y += static_cast<float>(itemKey.getY() - 20);
    }
    return p;
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
