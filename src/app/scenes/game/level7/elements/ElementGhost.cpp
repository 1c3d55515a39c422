/*
 * Moves an animated figure along a repeating path and opens its mouth when it is tapped. update
 * works out the displacement from the running time and shifts both hit circles by it; redraw adds
 * the same displacement to the armature, so taps land on what is shown.
 */
#include "app/scenes/game/level7/elements/ElementGhost.h"

#include <cmath>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "app/scenes/game/level7/common/AnimationGhost.h"
#include "core/graphics/ArmatureLoader.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

using core::misc::Vector2;

namespace {
constexpr Vector2 BODY = {-11, 180};
constexpr int BODY_RADIUS = 75;
constexpr Vector2 HAND = {97, 191};
constexpr int HAND_RADIUS = 39;
constexpr float SWING = 100.0f;
constexpr float BOB = 30.0f;
constexpr float ARMATURE_Y = 190.0f;
} // namespace

ElementGhost::ElementGhost(Level7* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game) {
    hitAreasList.add(HIT_GHOST, BODY, BODY_RADIUS);
    hitAreasList.add(HIT_GHOST, HAND, HAND_RADIUS);
    characterAnimation = std::make_unique<common::AnimationGhost>(game);
    if (level->levelResources->ghostAnimationLoader) {
        level->levelResources->ghostAnimationLoader->initArmatureComponent(*characterAnimation, "Armature", "", "");
    }
}

// Defined here because unique_ptr needs the full AnimationGhost type to delete it, and the header
// only forward-declares it.
ElementGhost::~ElementGhost() = default;

bool ElementGhost::hitTest(int hitX, int hitY) {
    if (hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y).empty()) {
        return false;
    }
    characterAnimation->mouthTime = MOUTH_TIME;
    return true;
}

void ElementGhost::update() {
    animationTime += TIME_STEP;
    characterAnimation->update();
    // It moves up to 100 sideways and 30 up and down. The vertical rate is four times the
    // horizontal one (2.0 against 0.5), so it bobs four times in each full trip of about 1257
    // updates (4 pi / 0.01).
    ghostPosition = {SWING * std::cos(0.5f * animationTime), BOB * std::sin(2.0f * animationTime)};
    // Both circles share one id, so the last argument tells them apart in the order the
    // constructor added them. The offset is added to the resting centre, not to the last place, or
    // the circles would run away from the picture.
    hitAreasList.replace(HIT_GHOST, {BODY.x + ghostPosition.x, BODY.y + ghostPosition.y}, BODY_RADIUS, 0);
    hitAreasList.replace(HIT_GHOST, {HAND.x + ghostPosition.x, HAND.y + ghostPosition.y}, HAND_RADIUS, 1);
}

void ElementGhost::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    characterAnimation->draw(canvas, static_cast<float>(game->getDrawX(x)) + ghostPosition.x,
                             static_cast<float>(y) + ARMATURE_Y + ghostPosition.y, {1.0f, 1.0f});
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
