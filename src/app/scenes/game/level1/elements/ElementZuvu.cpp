/*
 * Shows an animated figure that speaks when tapped. The armature is loaded into characterAnimation
 * once, and update and redraw pass their work on to it. Its mouthTime is the shared state: a tap
 * sets it, and further taps are refused until it is 0 again.
 */
#include "app/scenes/game/level1/elements/ElementZuvu.h"

#include <algorithm>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "core/graphics/ArmatureLoader.h"

namespace com::velk::quillmoor::scenes::game::level1::elements {

ElementZuvu::ElementZuvu(Level1* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {
    // Three areas under one id cover the body, so hitTest only has to find that id once, whichever
    // area was touched.
    hitAreasList.add(HIT_CAT, {0, 490}, 66);
    hitAreasList.add(HIT_CAT, {0, 395}, 63);
    hitAreasList.add(HIT_CAT, {-5, 551}, 41);
    characterAnimation = std::make_unique<common::CharacterAnimation>(game);
    // Without a loader the animation stays without an armature, but the object still exists, so
    // the other methods can use it unchecked.
    if (resources->zuvuAnimationLoader) {
        resources->zuvuAnimationLoader->initArmatureComponent(*characterAnimation, "Armature", "", "");
    }
}

ElementZuvu::~ElementZuvu() = default;

bool ElementZuvu::hitTest(int hitX, int hitY) {
    if (characterAnimation->mouthTime != 0) {
        return false;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    if (std::find(hits.begin(), hits.end(), HIT_CAT) == hits.end()) {
        return false;
    }
    if (game->gameSounds != nullptr) {
        game->gameSounds->playSound(game->gameSounds->zuvuVoice, false);
    }
    // Set even when there is no sound table, so the figure still reacts to the tap.
    characterAnimation->mouthTime = MOUTH_TIME;
    return true;
}

void ElementZuvu::update() {
    characterAnimation->update();
}

void ElementZuvu::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const float dx = static_cast<float>(game->getDrawX(x));
    characterAnimation->draw(canvas, dx - 4, static_cast<float>(y) + 577, {1.0f, 1.0f});
}

} // namespace com::velk::quillmoor::scenes::game::level1::elements
