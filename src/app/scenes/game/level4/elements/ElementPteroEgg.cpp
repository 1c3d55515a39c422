/*
 * Takes over once the shared ModelPtero says the egg was dropped, and runs the fall, the break and
 * the pick-up of the baby. The stages are held in three flags that are set in order: eggSearched
 * starts the fall, kidSearched ends it at the ground, and kidTaken removes the baby. update makes
 * the first two steps and hitTest the last, which is also the one saved here, while redraw picks
 * its pictures by the flags.
 */
#include "app/scenes/game/level4/elements/ElementPteroEgg.h"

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


// Both flags start from the model's eggSearched, so an egg dropped before this element was built
// skips the fall and the baby is there at once.
ElementPteroEgg::ElementPteroEgg(Level4* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      model(level->modelPtero.get()), eggSearched(model->eggSearched), kidSearched(model->eggSearched),
      kidTaken(game->getState(C::STATE_KID3_TAKEN) == 1),
      kidAnimation(game::common::CharacterAnimation::bound<common::AnimationKid>(game, resources->kidAnimationLoader.get())) {
    hitAreasList.add(HIT_KID, {4, 586}, 37);
    // The passed x is replaced, since the place of the drop decides where the egg lies.
    x = model->eggX;
}

ElementPteroEgg::~ElementPteroEgg() = default;

bool ElementPteroEgg::hitTest(int hitX, int hitY) {
    // The flags come first, so the circle is tested only while there is a baby to take.
    if (!kidSearched || kidTaken ||
        !ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y), HIT_KID)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::itemPick);
    kidTaken = true;
    game->inventory->addItem(C::INVENTORY_KID3);
    game->setState(C::STATE_KID3_TAKEN, 1);
    game->saveState(true);
    return true;
}

void ElementPteroEgg::update() {
    // The local flag lags behind the model's, and that difference marks the one update in which
    // the fall is set up.
    if (!eggSearched && model->eggSearched) {
        eggSearched = true;
        x = model->eggX;
        eggY = 110.0f;
        eggYSpeed = 1.0f;
    }
    if (eggSearched && !kidSearched) {
        // The speed grows before the move, and the first step comes in the update that set up the
        // fall: 110 becomes 112, then 115. The 25th step lands on exactly 460, which does not pass
        // the test, so the egg breaks on the 26th at 487.
        eggYSpeed += 1.0f;
        eggY += eggYSpeed;
        if (eggY > GROUND_Y) {
            ElementParts::playSound(*game, &managers::GameSounds::explode2);
            kidSearched = true;
            itemKid.jump();
            shell1.active = true;
            shell1.speedY = -5.0f;
            shell2.active = true;
            shell2.speedY = -5.0f;
        }
    }
    for (auto* shell : {&shell1, &shell2}) {
        if (!shell->active) {
            continue;
        }
        shell->y += shell->speedY;
        shell->speedY += 1.0f;
        // The halves fly apart, the first to the left and the second to the right.
        shell->x += shell == &shell1 ? -3.0f : 3.0f;
        if (shell->y > 700.0f) {
            shell->active = false;
        }
    }
    itemKid.update();
    kidAnimation->update();
}

void ElementPteroEgg::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_FRONT) {
        return;
    }
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (eggSearched && !kidSearched) {
        ElementParts::draw(canvas, resources->ptero_egg, dx - 45, dy + eggY);
    }
    if (kidSearched && !kidTaken) {
        ElementParts::draw(canvas, resources->kid_shadow, dx - 25, dy + 596);
        // itemKid has no picture of its own here; only its offsets are used, to move the
        // animation. The hit circle stays put during the jump.
        kidAnimation->draw(canvas, dx + 2 + itemKid.xOffset, dy + 612 + itemKid.yOffset, {1.0f, 1.0f});
    }
    if (resources->ptero_shell) {
        if (shell1.active) {
            resources->ptero_shell->draw(canvas, dx - 20 + shell1.x, dy + 592 + shell1.y, 0, {1.0f, 1.0f}, 0.0f,
                                         {0.5f, 0.5f});
        }
        if (shell2.active) {
            resources->ptero_shell->draw(canvas, dx + 20 + shell2.x, dy + 592 + shell2.y, 1, {1.0f, 1.0f}, 0.0f,
                                         {0.5f, 0.5f});
        }
    }
}

core::misc::Vector2 ElementPteroEgg::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_KID") {
        ElementParts::addMiddle(point, hitAreasList, HIT_KID);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
