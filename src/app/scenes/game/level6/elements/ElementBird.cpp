/*
 * Draws a bird on its stone and lets a tap start its call. hitTest plays the sound and sets
 * mouthTime on the animation, update passes each frame on to that animation, and redraw paints
 * stone and bird in the main layer. mouthTime links the tap to the animation, and it also blocks
 * further taps.
 */
#include "app/scenes/game/level6/elements/ElementBird.h"

#include <algorithm>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "app/scenes/game/level6/common/AnimationBird.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level6::elements {

ElementBird::ElementBird(Level6* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {
    hitAreasList.add(HIT_BIRD, {4.0f, 426.0f}, 44);
    characterAnimation = std::make_unique<level6::common::AnimationBird>(game);
    // The animation exists even when no loader does, so the other methods use it without a null
    // check.
    if (resources->birdAnimationLoader) {
        resources->birdAnimationLoader->initArmatureComponent(*characterAnimation, "Armature", "", "");
    }
}

// Defined here, where AnimationBird is a complete type, because the unique_ptr has to delete it
// and the header merely declares it.
ElementBird::~ElementBird() = default;

bool ElementBird::hitTest(int hitX, int hitY) {
    if (characterAnimation->mouthTime != 0) {
        return false;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    if (std::find(hits.begin(), hits.end(), HIT_BIRD) == hits.end()) {
        return false;
    }
    if (game->gameSounds != nullptr) {
        game->gameSounds->playSound(game->gameSounds->bird, false);
    }
    characterAnimation->mouthTime = CALL_TIME;
    return true;
}

void ElementBird::update() {
    characterAnimation->update();
}

void ElementBird::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    if (resources->bird_stone) {
        resources->bird_stone->draw(canvas, b - 82.0f, top + 452.0f, 0);
    }
    characterAnimation->draw(canvas, b + 6.0f, top + 468.0f, {1.0f, 1.0f});
}

} // namespace com::velk::quillmoor::scenes::game::level6::elements
