/*
 * Runs the rex that holds a diamond and a baby, both of which can be tapped out of its grip. Each
 * update advances the animation first, then reads two named points of the pose and moves the hit
 * circles there, so that taps and drawing follow the moving body. hitTest works with the positions
 * of the last update. Whether the diamond is gone is kept in the animation object itself, while
 * the baby's flag belongs to the element.
 */
#include "app/scenes/game/level4/elements/ElementRex.h"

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
#include "app/scenes/game/level4/common/AnimationRex.h"

namespace com::velk::quillmoor::scenes::game::level4::elements {

using game::common::CharacterAnimation;
using game::common::ElementParts;
using C = Level4Constants;

namespace {
// Where the animation is drawn, relative to the element's origin. The same offset must be added to
// the points read from the pose, or the circles would part from the picture.
constexpr float AT_X = 47.0f;
constexpr float AT_Y = 570.0f;
// Half the diamond's picture, which is drawn centred on its circle.
constexpr float DIAMOND_HALF_W = 18.0f;
constexpr float DIAMOND_HALF_H = 17.0f;
} // namespace

ElementRex::ElementRex(Level4* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      kidTaken(game->getState(C::STATE_KID2_TAKEN) == 1),
      characterAnimation(CharacterAnimation::bound<common::AnimationRex>(game, resources->rexAnimationLoader.get())),
      kidAnimation(CharacterAnimation::bound<common::AnimationKid>(game, resources->kidAnimationLoader.get())) {
    // These places serve only until the first update, which replaces both circles with points of
    // the pose.
    hitAreasList.add(HIT_DIAMOND, {-155, 218}, 24);
    hitAreasList.add(HIT_KID, {-3, 238}, 37);
    // The flag sits in the animation, so the saved state has to be handed over here.
    characterAnimation->diamondTaken = game->getState(C::STATE_DIAMOND2_TAKEN) == 1;
}

ElementRex::~ElementRex() = default;

bool ElementRex::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // The diamond is tested first and wins where the two circles overlap.
    if (!characterAnimation->diamondTaken && ElementParts::isHit(hits, HIT_DIAMOND)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        characterAnimation->diamondTaken = true;
        game->inventory->addItem(C::INVENTORY_DIAMOND2);
        game->setState(C::STATE_DIAMOND2_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    // The baby can be taken only while the movement has brought it left of KID_REACH_X. That limit
    // is compared with an offset from the element, so the scrolling of the panorama does not
    // matter.
    if (!kidTaken && kidPosition.x < KID_REACH_X && ElementParts::isHit(hits, HIT_KID)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        kidTaken = true;
        game->inventory->addItem(C::INVENTORY_KID2);
        game->setState(C::STATE_KID2_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    return false;
}

void ElementRex::update() {
    // This must come before the points are read, or the circles would lag one pose behind the
    // drawing.
    characterAnimation->update();
    const core::misc::Vector3 p = characterAnimation->getPosition("rex_kid_point", {1.0f, 1.0f});
    kidPosition = {p.x + AT_X, p.y + AT_Y, p.z};
    // The circle's middle is 30 above the point: a pose point of (-50, -300) gives the baby (-3,
    // 270) and its circle (-3, 240).
    hitAreasList.replace(HIT_KID, {kidPosition.x, kidPosition.y - 30}, 37, 0);
    const core::misc::Vector3 q = characterAnimation->getPosition("rex_diamont_point", {1.0f, 1.0f});
    hitAreasList.replace(HIT_DIAMOND, {q.x + AT_X, q.y + AT_Y}, 24, 0);
    kidAnimation->update();
}

void ElementRex::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    characterAnimation->draw(canvas, dx + AT_X, dy + AT_Y, {1.0f, 1.0f});
    // The diamond sits where its circle is, and the baby in front of the hand and jaw that hold it.
    if (!characterAnimation->diamondTaken) {
        // Reading the circle's middle keeps the picture and the tap area together; the half sizes
        // turn that middle into the picture's corner.
        const core::misc::Vector2 at = hitAreasList.getMiddle(HIT_DIAMOND);
        ElementParts::draw(canvas, resources->rex_diamond, dx + at.x - DIAMOND_HALF_W, dy + at.y - DIAMOND_HALF_H);
    }
    if (!kidTaken) {
        // Drawn at the pose point itself, not at the raised middle of the circle, and at 0.8 of
        // full size.
        kidAnimation->draw(canvas, dx + kidPosition.x, dy + kidPosition.y, {0.8f, 0.8f});
    }
}

core::misc::Vector2 ElementRex::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_DIAMOND") {
        game::common::ElementParts::addMiddle(point, hitAreasList, HIT_DIAMOND);
    } else if (id == "HIT_MOUTH") {
        // The mouth has no circle of its own; its place is taken from the diamond's, 20 to the
        // left and 40 down, and so moves with the pose.
        game::common::ElementParts::addMiddle(point, hitAreasList, HIT_DIAMOND);
        point.x -= 20;
        point.y += 40;
    } else if (id == "HIT_KID") {
        game::common::ElementParts::addMiddle(point, hitAreasList, HIT_KID);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
