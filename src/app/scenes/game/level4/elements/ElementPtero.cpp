/*
 * Carries the egg across the back layer and lets it go when tapped. Each update moves x, wraps it
 * at the panorama's length and copies it into the shared ModelPtero, so the model knows the
 * flyer's place when hitTest calls dropDownEgg. The model's eggSearched then stops both the egg's
 * drawing and its tap.
 */
#include "app/scenes/game/level4/elements/ElementPtero.h"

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
#include "app/scenes/game/level4/common/AnimationKid.h"
#include "app/scenes/game/level4/common/AnimationPtero.h"
#include "app/scenes/game/level4/minigames/ModelPtero.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level4::elements {

using game::common::ElementParts;
using C = Level4Constants;


ElementPtero::ElementPtero(Level4* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      model(level->modelPtero.get()),
      characterAnimation(game::common::CharacterAnimation::bound<common::AnimationPtero>(game, resources->pteroAnimationLoader.get())) {
    hitAreasList.add(HIT_EGG, {1, 140}, 34);
    // Two circles share one id, so a tap in either counts as the animal.
    hitAreasList.add(HIT_PTERO, {115, 98}, 49);
    hitAreasList.add(HIT_PTERO, {17, 75}, 62);
}

// Defaulted here, where AnimationPtero is a complete type; the header only forward-declares it,
// and unique_ptr needs the full type to delete it.
ElementPtero::~ElementPtero() = default;

float ElementPtero::bob() const {
    // The phase grows by 0.1 per update, so one swing of 5 units up and down takes about 63
    // updates. The hit circles do not follow it.
    return 5.0f * std::cos(animationTime);
}

bool ElementPtero::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // The egg's circle overlaps the body's. There a tap only crows while mouthTime is 0; while it
    // is still running the tap goes on to the egg.
    if (characterAnimation->mouthTime == 0 && ElementParts::isHit(hits, HIT_PTERO)) {
        ElementParts::playSound(*game, &managers::GameSounds::crow);
        characterAnimation->mouthTime = 25;
        return true;
    }
    if (!model->eggSearched && ElementParts::isHit(hits, HIT_EGG)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        ElementParts::playSound(*game, &managers::GameSounds::crow);
        characterAnimation->mouthTime = 25;
        model->dropDownEgg();
        return true;
    }
    return false;
}

void ElementPtero::update() {
    x += SPEED;
    if (game->totalLength > 0 && x > game->totalLength) {
        // Subtracting keeps the overshoot: with a length of 1000, x goes from 999 to 1002 and
        // becomes 2.
        x -= game->totalLength;
    }
    animationTime += 0.1f;
    model->pteroX = x;
    characterAnimation->update();
}

void ElementPtero::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_BACK) {
        return;
    }
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (!model->eggSearched) {
        ElementParts::draw(canvas, resources->ptero_egg, dx - 45, dy + 108 + bob());
    }
    // Drawn after the egg with the same bob, so the two move as one and the animal covers the egg
    // where they meet.
    characterAnimation->draw(canvas, dx + 25, dy + 99 + bob(), {1.0f, 1.0f});
}

core::misc::Vector2 ElementPtero::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_EGG") {
        point.x += 1;
        point.y += 140;
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
