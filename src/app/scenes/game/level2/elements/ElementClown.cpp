/*
 * Runs a clown who cries or laughs when tapped, depending on whether his nose has been placed.
 * hitTest records a tap in flags and countdowns; update runs the countdowns down, sends out tears
 * and moves the hat, and redraw shows the result. The pupil positions travel the other way: redraw
 * leaves them in the animation, and the next update starts tears from them. The nose and the key
 * are kept in the game's state, from which the constructor rebuilds the scene.
 */
#include "app/scenes/game/level2/elements/ElementClown.h"

#include <algorithm>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/common/AnimationClown.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Fountain.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

namespace gc = ::com::velk::quillmoor::scenes::game::common;
using gc::ElementParts;
using core::misc::Math;
using core::misc::Vector2;
using C = Level2Constants;

ElementClown::ElementClown(Level2* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {
    hitAreasList.add(HIT_CLOWN, {1, 523}, 60);
    hitAreasList.add(HIT_CLOWN, {1, 445}, 60);
    hitAreasList.add(HIT_CLOWN, {1, 363}, 60);
    hitAreasList.add(HIT_CLOWN, {1, 283}, 60);
    // The highest body circle reaches up to 283 - 60 = 223 and the key's circle reaches down to
    // 215 + 31 = 246, so the two overlap and hitTest has to choose between them.
    hitAreasList.add(HIT_KEY, {1, 215}, 31);
    cryFountain = std::make_unique<core::misc::Fountain>(resources->clown_tear.get(), TEARS);
    cryFountain->fixedAngle = true;
    characterAnimation = std::make_unique<common::AnimationClown>(game);
    if (resources->clownAnimationLoader) {
        resources->clownAnimationLoader->initArmatureComponent(*characterAnimation, "Armature", "", "");
    }
    characterAnimation->nosePlaced = game->getState(C::STATE_CLOWN_NOSE_PLAED) == 1;
    characterAnimation->keyTaken = game->getState(C::STATE_CLOWN_KEY_TAKEN) == 1;
    // The hat has no state of its own and follows from the nose, so a game left during the delay
    // comes back with the hat already gone.
    characterAnimation->hatRemoved = characterAnimation->nosePlaced;
    if (characterAnimation->hatRemoved) {
        // Starting at the end of the flight keeps update from launching the hat again.
        hatY = HAT_GONE_Y;
    }
}

// Defined here because the header only forward-declares the types held by the unique pointers, and
// deleting them needs the full types.
ElementClown::~ElementClown() = default;

int ElementClown::tearsAlive() const {
    return static_cast<int>(std::count_if(cryFountain->items.begin(), cryFountain->items.end(),
                                          [](const auto& tear) { return tear.liveTime > 0; }));
}

bool ElementClown::hitTest(int hitX, int hitY) {
    common::AnimationClown& clown = *characterAnimation;
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // The key is tested first because of the overlap with the top body circle. It can be taken
    // even during the laugh, since mouthTime is checked later.
    if (clown.hatRemoved && !clown.keyTaken && ElementParts::isHit(hits, HIT_KEY)) {
        clown.keyTaken = true;
        ElementParts::takeItem(*game, C::INVENTORY_KEY_CLOWN, C::STATE_CLOWN_KEY_TAKEN);
        return true;
    }
    // A tap during a laugh or a cry is refused with false, so the nose cannot be placed in the
    // middle of a cry either.
    if (clown.mouthTime > 0 || cryingTime > 0 || !ElementParts::isHit(hits, HIT_CLOWN)) {
        return false;
    }
    // Placing the nose falls through to the laugh below. The save comes last so that it holds both
    // the used-up item and the new state.
    if (game->inventory->activeItem == C::INVENTORY_NOSE) {
        clown.nosePlaced = true;
        hatRemoveDelay = HAT_REMOVE_DELAY;
        game->inventory->removeItem(C::INVENTORY_NOSE);
        game->setState(C::STATE_CLOWN_NOSE_PLAED, 1);
        game->saveState(true);
    }
    if (clown.nosePlaced) {
        ElementParts::playSound(*game, &managers::GameSounds::clownVoice);
        clown.mouthTime = LAUGH_TIME;
    } else {
        ElementParts::playSound(*game, &managers::GameSounds::kidCry);
        clown.setCrying(true);
        cryingTime = CRYING_TIME;
    }
    return true;
}

void ElementClown::update() {
    common::AnimationClown& clown = *characterAnimation;
    if (cryingTime > 0) {
        cryingTime -= 1;
        // The countdown drops before this test, so a cry of 60 frames sends a pair at 55, 50 and
        // so on down to 0, twelve pairs in all.
        if (cryingTime % 5 == 0) {
            const Vector2 left = clown.eye1Position;
            const Vector2 right = clown.eye2Position;
            const float r1 = Math::random(), r2 = Math::random(), r3 = Math::random(), r4 = Math::random();
            cryFountain->addItems(1, {left.x - 10.0f, left.y - 3.0f}, {-2.0f - r1, -1.0f - 2.0f * r2});
            cryFountain->addItems(1, {right.x + 10.0f, right.y - 3.0f}, {2.0f + r3, -1.0f - 2.0f * r4});
        }
        if (cryingTime == 0) {
            clown.setCrying(false);
        }
    }
    if (hatRemoveDelay > 0) {
        hatRemoveDelay -= 1;
        if (hatRemoveDelay == 0) {
            clown.hatRemoved = true;
            ElementParts::playSound(*game, &managers::GameSounds::buster);
        }
    }
    if (clown.hatRemoved && hatY > HAT_GONE_Y) {
        // The flame closes a fifth of the gap to full height each frame: 0.2, 0.36, 0.488 and so
        // on.
        fireScale += (1.0f - fireScale) * 0.2f;
        // The hat flies up out of view and stays there.
        hatY = std::max(HAT_GONE_Y, hatY + hatSpeedY);
        // The speed changes after the move, so the steps are 0, -0.5, -1 and so on, which puts the
        // hat at -n(n - 1) / 4 after n frames. That is -689 after 53; the 54th would give -715.5,
        // is held at -700 and ends the flight.
        hatSpeedY -= 0.5f;
    }
    fireAnimation.updateFramesLoop();
    cryFountain->update();
    clown.update();
}

void ElementClown::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != gc::ILevel::LAYER_MAIN) {
        return;
    }
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    common::AnimationClown& clown = *characterAnimation;
    clown.draw(canvas, dx, dy + 573, {1.0f, 1.0f});
    // The pupils are recorded on the screen; the tears start from them relative to the element.
    clown.eye1Position.x -= dx;
    clown.eye2Position.x -= dx;
    if (clown.hatRemoved) {
        // The flame is drawn before the hat, so the hat covers it where they overlap. Both use
        // hatY and rise together.
        if (resources->clown_fire) {
            resources->clown_fire->draw(canvas, dx - 35, dy + 238 + hatY, fireAnimation.currentFrame,
                                        {1.0f, fireScale}, 0.0f, {0.0f, 0.0f});
        }
        ElementParts::draw(canvas, resources->clown_hat, dx - 56, dy + 104 + hatY);
    }
    cryFountain->draw(canvas, dx, dy);
}

Vector2 ElementClown::getPosition(const std::string& id) {
    if (id == "HIT_CLOWN") {
        // The nose goes onto his face: the top of his circles.
        return {static_cast<float>(x) + 1.0f, static_cast<float>(y) + FACE_Y};
    }
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_KEY", HIT_KEY}});
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
