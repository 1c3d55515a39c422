/*
 * Plays the lever pull that opens two flaps and lets the stone fall. hitTest() starts a countdown
 * in animationTime, and update() uses it to move the lever and flaps and then to start the fall.
 * The element's own stoneSearched means the lever has been pulled, while model->stoneSearched
 * means the stone has landed; setting the latter hands the stone over to ElementStone.
 */
#include "app/scenes/game/level3/elements/ElementStoneStart.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelStone.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

using common::ElementParts;
using common::ItemInteractive;

ElementStoneStart::ElementStoneStart(Level3* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), model(owner->modelStone.get()) {
    hitAreasList.add(HIT_SWITCH, {0, 257}, 45);
    hitAreasList.add(HIT_SWITCH, {0, 207}, 45);
    hitAreasList.add(HIT_STONE, {4.0f, HELD_Y}, 143);
    itemStone = std::make_unique<ItemInteractive>(nullptr);
    // A level restored after the drop starts with lever and flaps in their final positions,
    // without playing the movement.
    stoneSearched = model->stoneSearched;
    switchRotation = stoneSearched ? 45.0f : -45.0f;
    doorRotation = stoneSearched ? 90.0f : 45.0f;
}

ElementStoneStart::~ElementStoneStart() = default;

bool ElementStoneStart::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // Before the pull, a tap on the stone just shakes it; this test comes ahead of the lever's.
    if (!stoneSearched && ElementParts::isHit(hits, HIT_STONE)) {
        ElementParts::playSound(*game, &managers::GameSounds::doorShake);
        itemStone->shake(ItemInteractive::SHAKE_TIME);
        return true;
    }
    if (animationTime != 0 || !ElementParts::isHit(hits, HIT_SWITCH)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::rotate);
    // Later pulls get a countdown of 10, too short to reach the flap and unlock steps in update().
    if (stoneSearched) {
        animationTime = 10;
        return true;
    }
    stoneSearched = true;
    animationTime = 30;
    // The 4 matches the stone's offset in redraw(), so it lands in line with its fall. stoneX must
    // be set before savePosition().
    model->stoneX = x + 4;
    model->savePosition();
    model->setStoneSearched();
    return true;
}

void ElementStoneStart::update() {
    if (animationTime == 0) {
        switchRotation += ((stoneSearched ? 45.0f : -45.0f) - switchRotation) * 0.2f;
    } else {
        const int before = animationTime--;
        // While the countdown runs the lever heads for 50, a little past its rest at 45, and
        // settles back afterwards.
        switchRotation += (50.0f - switchRotation) * 0.2f;
        // On the first pull this is the 20th update, right after the flaps have stopped moving. A
        // countdown of 10 never passes 11, so later pulls stay silent here.
        if (before == 11) {
            ElementParts::playSound(*game, &managers::GameSounds::unlock);
        }
        // Holds for 19 updates of the first pull, taking the flaps from 45 to about 89.4.
        if (animationTime > 10) {
            doorRotation += (90.0f - doorRotation) * 0.2f;
        }
        // Later pulls get here too and set stoneDropDown again, which has no effect once the stone
        // has landed.
        if (animationTime == 0) {
            itemStone->shake(ItemInteractive::SHAKE_TIME);
            stoneDropDown = true;
        }
    }
    if (stoneDropDown && !model->stoneSearched) {
        // The speed grows by 1 per update, so from 18 the stone is at 453 after 29 updates and at
        // 483 after 30, which counts as landed.
        stoneSpeedY += 1.0f;
        stoneY += stoneSpeedY;
        if (stoneY > LANDED_Y) {
            ElementParts::playSound(*game, &managers::GameSounds::stoneDrop);
            // From here on redraw() leaves the stone out, and ElementStone shows it at
            // model->stoneX.
            model->stoneSearched = true;
        }
    }
    itemStone->update();
}

void ElementStoneStart::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    ElementParts::draw(canvas, resources->stone_arm_base, b - 44.0f, top + 178.0f);
    if (resources->stone_arm) {
        resources->stone_arm->draw(canvas, b - 6.0f, top + 232.0f, 0, {1.0f, 1.0f}, switchRotation, {0.1f, 0.5f});
    }
    if (!model->stoneSearched && resources->stone) {
        resources->stone->draw(canvas, b + 4.0f + itemStone->xOffset, top + stoneY + itemStone->yOffset, 0,
                               {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
    }
    if (resources->stone_door) {
        resources->stone_door->draw(canvas, b - 152.0f, top + FLAPS_Y, 0, {1.0f, 1.0f}, doorRotation, {0.1f, 0.5f});
        // The second flap mirrors the first: as one turns from 45 to 90, the other turns from 135
        // to 90.
        resources->stone_door->draw(canvas, b + 159.0f, top + FLAPS_Y, 0, {1.0f, 1.0f}, 180.0f - doorRotation,
                                    {0.1f, 0.5f});
    }
}

core::misc::Vector2 ElementStoneStart::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    ElementParts::addMiddle(point, hitAreasList, id == "HIT_SWITCH" ? HIT_SWITCH : -1);
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
