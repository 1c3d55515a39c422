/*
 * Draws a bobbing whale and takes it from hungry to spouting: a tap with the fish held starts a
 * countdown, update ends it by showing the key and starting its rise, and a later tap on the key
 * puts it in the inventory. One vertical offset, recomputed in update, moves the body, the spout,
 * the key and the tap circles together. Two saved game states let the constructor rebuild the
 * result without replaying the meal.
 */
#include "app/scenes/game/level6/elements/ElementWhale.h"

#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "app/scenes/game/level6/common/AnimationWhale.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level6::elements {

using C = Level6Constants;
using core::misc::Vector2;
using game::common::ElementParts;

namespace {
constexpr std::array<Vector2, 3> BODY_CIRCLES = {{{-152, 543}, {-82, 535}, {12, 559}}};
// Paired with BODY_CIRCLES by index, so both arrays must keep the same length and order.
constexpr std::array<int, 3> BODY_RADII = {67, 75, 52};
constexpr Vector2 KEY_CIRCLE{-75, 400};
constexpr int KEY_RADIUS = 35;
// How far the key rises out of the blowhole onto the spout.
constexpr int KEY_RISE = 80;
} // namespace

ElementWhale::ElementWhale(Level6* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {
    for (std::size_t i = 0; i < BODY_CIRCLES.size(); ++i) {
        hitAreasList.add(HIT_WHALE, BODY_CIRCLES[i], BODY_RADII[i]);
    }
    hitAreasList.add(HIT_KEY, KEY_CIRCLE, KEY_RADIUS);
    characterAnimation =
        game::common::CharacterAnimation::bound<common::AnimationWhale>(game, resources->whaleAnimationLoader.get());
    particlesFountain = std::make_unique<core::misc::Fountain>(resources->whale_drop.get(), 5);
    particlesFountain->fixedAngle = true;
    // Fed before the level was left: the key is already up on the spout.
    keySearched = game->getState(C::STATE_KEY_WHALE_SEARCHED) == 1;
    keyTaken = game->getState(C::STATE_KEY_WHALE_TAKEN) == 1;
    // A restored key skips the rise: keyTime stays 0, so it is drawn at full size at -80, the
    // offset the steps in update add up to.
    keyYOffset = keySearched && !keyTaken ? -KEY_RISE : 0;
}

ElementWhale::~ElementWhale() = default;

bool ElementWhale::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // The key's circle already waits at the top of the spout, so the key can be taken while it is
    // still rising.
    if (keySearched && !keyTaken && ElementParts::isHit(hits, HIT_KEY)) {
        keyTaken = true;
        ElementParts::takeItem(*game, C::INVENTORY_KEY_WHALE, C::STATE_KEY_WHALE_TAKEN);
        return true;
    }
    if (!ElementParts::isHit(hits, HIT_WHALE)) {
        return false;
    }
    if (game->inventory->activeItem == C::INVENTORY_FISH) {
        ElementParts::playSound(*game, &managers::GameSounds::eating);
        characterAnimation->eat();
        eatingTime = characterAnimation->getEatingTime();
        game->inventory->removeItem(C::INVENTORY_FISH);
        // The state is saved at once while the keySearched member waits for the chewing to end, so
        // leaving in between still brings the key back on return.
        game->setState(C::STATE_KEY_WHALE_SEARCHED, 1);
        game->saveState(true);
    } else {
        ElementParts::playSound(*game, &managers::GameSounds::dino3);
        characterAnimation->mouthTime = MOUTH_TIME;
    }
    return true;
}

void ElementWhale::update() {
    animationTime += 0.03f;
    yOffset = 10.0f * std::cos(animationTime);
    if (eatingTime > 0) {
        eatingTime -= 1;
        // Tested inside the countdown so that the spout starts once and not on every idle frame.
        if (eatingTime == 0) {
            ElementParts::playSound(*game, &managers::GameSounds::water);
            keySearched = true;
            keyTime = KEY_RISE_TIME;
        }
    }
    // Runs in the same update that set keyTime to 20, so the first step already gives 19 and an
    // offset of -4; twenty steps give -80. The division is between integers, so KEY_RISE must stay
    // a multiple of KEY_RISE_TIME to end there.
    if (keyTime > 0) {
        keyTime -= 1;
        keyYOffset -= KEY_RISE / KEY_RISE_TIME;
    }
    if (keySearched) {
        fountainTime += 1;
        if (fountainTime % DROP_STEP == 0) {
            const float r1 = core::misc::Math::random();
            const float r2 = core::misc::Math::random();
            // Each drop starts at the current bob. For random values from 0 to 1 it drifts up to 3
            // either way and leaves upwards at 2 to 4.
            particlesFountain->addItems(1, {0.0f, yOffset}, {3.0f - 6.0f * r1, -(2.0f + 2.0f * r2)});
        }
    }
    for (std::size_t i = 0; i < BODY_CIRCLES.size(); ++i) {
        hitAreasList.replace(HIT_WHALE, {BODY_CIRCLES[i].x, BODY_CIRCLES[i].y + yOffset}, BODY_RADII[i],
                             static_cast<int>(i));
    }
    // The last argument counts within one hit id: the key passes 0 although it was added fourth.
    hitAreasList.replace(HIT_KEY, {KEY_CIRCLE.x, KEY_CIRCLE.y + yOffset}, KEY_RADIUS, 0);
    characterAnimation->update();
    fountainAnimation.updateFramesRound();
    particlesFountain->update();
}

void ElementWhale::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    characterAnimation->draw(canvas, b, top + 592.0f + yOffset, {1.0f, 1.0f});
    if (!keySearched) {
        return;
    }
    particlesFountain->draw(canvas, b - 70.0f, top + 425.0f);
    if (resources->whale_fountain) {
        resources->whale_fountain->draw(canvas, b - 97.0f, top + 396.0f + yOffset, fountainAnimation.currentFrame);
    }
    if (!keyTaken && resources->whale_key) {
        // Grows the key as it rises: keyTime 10 gives half size, 0 gives full size.
        const float s = static_cast<float>(KEY_RISE_TIME - keyTime) / static_cast<float>(KEY_RISE_TIME);
        const float bob = keyTime == 0 ? 5.0f * std::cos(3.0f * animationTime) : 0.0f;
        // At the end of the rise 480 - 80 gives 400, the height of KEY_CIRCLE, so the picture and
        // its tap circle meet.
        resources->whale_key->draw(canvas, b - 75.0f, top + 480.0f + yOffset + static_cast<float>(keyYOffset) + bob,
                                   0, {s, s}, 0.0f, {0.5f, 0.5f});
    }
}

Vector2 ElementWhale::getPosition(const std::string& id) {
    Vector2 p = ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_WHALE", HIT_WHALE}, {"HIT_KEY", HIT_KEY}});
    if (id == "HIT_WHALE") {
        p.y -= 50.0f;
    }
    return p;
}

} // namespace com::velk::quillmoor::scenes::game::level6::elements
