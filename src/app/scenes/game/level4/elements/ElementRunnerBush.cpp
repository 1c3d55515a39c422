/*
 * Shows the runner's head in the bush and lets a drag pull it upwards. Each update turns the
 * finger's vertical travel into runnerY, and past OUT_LIFT it marks the runner as found in the
 * shared ModelRunner. From then on this element draws only the bush and ignores input, while
 * ElementRunner reads the same model and goes on with the drag.
 */
#include "app/scenes/game/level4/elements/ElementRunnerBush.h"

#include <algorithm>
#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "app/scenes/game/level4/common/AnimationRunner.h"
#include "app/scenes/game/level4/elements/RunnerGrab.h"
#include "app/scenes/game/level4/minigames/ModelRunner.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::game::level4::elements {

using game::common::ElementParts;

// The head circle is added once and never moved, so a press has to land on the head's resting
// place even while it is still sinking back.
ElementRunnerBush::ElementRunnerBush(Level4* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      model(level->modelRunner.get()) {
    hitAreasList.add(HIT_HEAD, {-21, 362}, 34);
    characterAnimation = std::make_unique<common::AnimationRunner>(game);
    if (resources->runnerAnimationLoader) {
        resources->runnerAnimationLoader->initArmatureComponent(*characterAnimation, "Armature", "", "");
    }
    characterAnimation->setIdleAnimation("idle");
}

ElementRunnerBush::~ElementRunnerBush() = default;

// Refused once the runner is out, and while mouthTime is not 0, so quick taps do not restart the
// sound.
bool ElementRunnerBush::hitTest(int hitX, int hitY) {
    if (model->runnerSearched || characterAnimation->mouthTime != 0 ||
        !ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y), HIT_HEAD)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::dino2);
    characterAnimation->mouthTime = 25;
    return true;
}

void ElementRunnerBush::update() {
    if (model->runnerSearched) {
        return;
    }
    const core::misc::GameAction* action = game->gameAction;
    const bool fingerDown = action != nullptr && action->touchDown;
    if (!model->runnerDragged && RunnerGrab::pressOn(*game, hitAreasList, HIT_HEAD, game->getDrawX(x), y, true)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        // Panorama swiping stays off for the whole drag. If the runner comes out, the release is
        // no longer seen here, and ElementRunner turns swiping on again.
        game->swipeAllowed = false;
        characterAnimation->setIdleAnimation("dragged");
        model->runnerDragged = true;
    } else if (model->runnerDragged && !fingerDown) {
        game->swipeAllowed = true;
        characterAnimation->setIdleAnimation("idle");
        model->runnerDragged = false;
    }
    // Keeps the model at the bush, so ElementRunner, which copies this value while it waits,
    // starts from the right place.
    model->runnerX = static_cast<float>(x);
    if (model->runnerDragged && action != nullptr) {
        // Only upward travel counts. A press at 400 moved to 300 gives -100, which is not yet out;
        // 299 gives -101 and frees the runner. runnerDragged stays true, which is how the drag
        // carries over.
        runnerY = std::min(action->currentPosition.y - action->startPosition.y, 0.0f);
        if (runnerY < OUT_LIFT) {
            model->runnerX = static_cast<float>(x);
            model->setRunnerSearched();
        }
    } else {
        // Let go too early, the head sinks 15 per update and stops at 0: from -100 that takes
        // seven updates.
        runnerY = std::min(0.0f, runnerY + SINK_STEP);
    }
    characterAnimation->update();
}

void ElementRunnerBush::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_BACK) {
        return;
    }
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (!model->runnerSearched) {
        // Drawn before the bush sprite, so the bush covers the part of the runner that has not
        // been pulled out.
        characterAnimation->draw(canvas, dx, dy + 492 + runnerY, {1.0f, 1.0f});
    }
    ElementParts::draw(canvas, resources->bg_bush, dx - 105, dy + 415);
}

core::misc::Vector2 ElementRunnerBush::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_HEAD") {
        ElementParts::addMiddle(point, hitAreasList, HIT_HEAD);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
