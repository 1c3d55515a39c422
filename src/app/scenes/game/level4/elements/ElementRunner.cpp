/*
 * Moves and draws the runner once it has left its bush. Until the shared ModelRunner marks it as
 * found, the element only copies the model's position; then it takes over the drag the bush began.
 * The lasting position stays in the model, while runnerX and runnerY hold just the offset of the
 * current carry or fall, added when drawing. Once wheelRunnerPlaced is set it is neither drawn,
 * moved nor tapped.
 */
#include "app/scenes/game/level4/elements/ElementRunner.h"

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

// Copies runnerSearched from the model, so a runner already out when the level is built skips the
// bush hand-over in update and starts on the ground with a full shadow.
ElementRunner::ElementRunner(Level4* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      model(level->modelRunner.get()), runnerSearched(model->runnerSearched) {
    hitAreasList.add(HIT_BODY, {13, 543}, 55);
    hitAreasList.add(HIT_HEAD, {-22, 471}, 34);
    characterAnimation = std::make_unique<common::AnimationRunner>(game);
    if (resources->runnerAnimationLoader) {
        resources->runnerAnimationLoader->initArmatureComponent(*characterAnimation, "Armature", "", "");
    }
    characterAnimation->setIdleAnimation("run");
}

// Defined here because unique_ptr needs the complete AnimationRunner to delete it, and the header
// only forward-declares that class.
ElementRunner::~ElementRunner() = default;

bool ElementRunner::isOut() const {
    return runnerSearched && !model->wheelRunnerPlaced;
}

// A tap only plays a sound and sets mouthTime, and is refused while mouthTime is not 0; picking
// the runner up is done in update.
bool ElementRunner::hitTest(int hitX, int hitY) {
    if (!isOut() || characterAnimation->mouthTime != 0) {
        return false;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    if (!ElementParts::isHit(hits, HIT_HEAD) && !ElementParts::isHit(hits, HIT_BODY)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::dino2);
    characterAnimation->mouthTime = 25;
    return true;
}

void ElementRunner::update() {
    if (!model->runnerSearched) {
        x = static_cast<int>(model->runnerX);
        return;
    }
    // First update after the bush lets go. The -110 offset joins the two drawings: with equal y, a
    // drag of -101 puts the bush's runner at 492 - 101 = 391 and this one at 602 - 110 - 101 =
    // 391, so it does not jump.
    if (!runnerSearched) {
        runnerSearched = true;
        runnerYOffset = BUSH_LIFT;
        shadowScale = 0.0f;
        characterAnimation->setIdleAnimation(model->runnerDragged ? "dragged" : "run");
    }
    if (model->wheelRunnerPlaced) {
        return;
    }
    const core::misc::GameAction* action = game->gameAction;
    const bool fingerDown = action != nullptr && action->touchDown;
    if (!model->runnerDragged && RunnerGrab::pressOn(*game, hitAreasList, HIT_HEAD, game->getDrawX(x), y, true)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        game->swipeAllowed = false;
        characterAnimation->setIdleAnimation("dragged");
        model->runnerDragged = true;
        // Picked up from outside the bush, it must not keep the bush's lift, or it would leap 110
        // units up.
        runnerYOffset = 0.0f;
    } else if (model->runnerDragged && !fingerDown) {
        game->swipeAllowed = true;
        characterAnimation->setIdleAnimation("run");
        model->runnerDragged = false;
        // Set down where the finger left it, within the panorama.
        model->runnerX = static_cast<float>(
            core::misc::Common::mod(static_cast<int>(model->runnerX + runnerX), std::max(game->totalLength, 1)));
        // The offset is now part of model->runnerX; if it stayed, drawing would add it a second
        // time.
        runnerX = 0.0f;
    }
    if (model->runnerDragged && action != nullptr) {
        runnerY = std::min(runnerYOffset + action->currentPosition.y - action->startPosition.y, 0.0f);
        runnerX = action->currentPosition.x - action->startPosition.x;
    } else {
        // Falls 15 per update and runs only when down: from -40 it goes -25, -10, 0 and takes its
        // first 5 left in that same third update. Past the left edge it wraps: 3 becomes -2, then
        // totalLength - 2.
        runnerY = std::min(0.0f, runnerY + FALL_STEP);
        if (runnerY == 0.0f) {
            model->runnerX -= RUN_STEP;
            if (model->runnerX < 0.0f) {
                model->runnerX += static_cast<float>(game->totalLength);
            }
        }
    }
    // Closes half the gap per update, so after landing the shadow grows from 0 to 0.5, 0.75,
    // 0.875.
    const float target = runnerY > -5.0f ? 1.0f : 0.0f;
    shadowScale += (target - shadowScale) * 0.5f;
    x = static_cast<int>(model->runnerX);
    // The circles follow the carried runner, so it is grabbed where it is drawn.
    hitAreasList.replace(HIT_BODY, {13 + runnerX, 543 + runnerY}, 55, 0);
    hitAreasList.replace(HIT_HEAD, {-22 + runnerX, 471 + runnerY}, 34, 0);
    characterAnimation->update();
}

void ElementRunner::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN || !isOut()) {
        return;
    }
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (resources->runner_shadow) {
        resources->runner_shadow->draw(canvas, dx + 9 + runnerX, dy + 604, 0, {shadowScale, shadowScale}, 0.0f,
                                       {0.5f, 0.5f});
    }
    characterAnimation->draw(canvas, dx + runnerX, dy + 602 + runnerY, {1.0f, 1.0f});
}

// The head point follows the carry once the runner is out; before that it is fixed at 340 below y.
// Other ids get the plain x and y.
core::misc::Vector2 ElementRunner::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_HEAD") {
        if (model->runnerSearched) {
            point.x += runnerX;
            point.y += runnerY + 450;
        } else {
            point.y += 340;
        }
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
