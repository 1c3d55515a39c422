/*
 * Runs a countdown that drives a smoking cone and, once the stone goes in, an eruption that throws
 * out a key. hitTest spends the stone and restarts the countdown; update acts on exact values of
 * it, setting target scales, shakes, clouds and the key; redraw turns that state into pictures.
 * The two stone flags choose which countdown values apply. The searched and taken states kept by
 * the game let a newly built element offer a key that is still to be collected.
 */
#include "app/scenes/game/level4/elements/ElementVolcano.h"

#include <algorithm>
#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level4::elements {

using core::misc::Math;
using game::common::ElementParts;
using game::common::ItemInteractive;
using C = Level4Constants;

// The initialisers read game and resources, so both must stay declared before keySearched,
// keyTaken and itemKey in the class.
ElementVolcano::ElementVolcano(Level4* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      keySearched(game->getState(C::STATE_VOLCANO_KEY_SEARCHED) == 1),
      keyTaken(game->getState(C::STATE_VOLCANO_KEY_TAKEN) == 1),
      itemKey(resources->dd_items.get(), 0.0f, 330.0f, 630.0f, 1.0f, -15.0f) {
    hitAreasList.add(HIT_VOLCANO, {1, 310}, 39);
    volcanoAnimation.frameSpeed = 0.3f;
    // In this state hitTest has already spent the stone, so the key is made active here instead of
    // waiting for another eruption.
    if (keySearched && !keyTaken) {
        itemKey.setActiveFast();
    }
}

int ElementVolcano::activeClouds() const {
    return static_cast<int>(std::count_if(clouds.begin(), clouds.end(), [](const auto& c) { return c.active; }));
}

bool ElementVolcano::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // The key is asked first, so a tap on it wins over the volcano's circle and needs no stone in
    // hand.
    if (itemKey.isActive() && itemKey.hitTest(hitX, hitY, drawX, y)) {
        keyTaken = true;
        ElementParts::takeDropped(*game, itemKey, C::INVENTORY_KEY_VOLCANO, C::STATE_VOLCANO_KEY_TAKEN);
        return true;
    }
    if (!ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, drawX, y), HIT_VOLCANO) ||
        game->inventory->activeItem != C::INVENTORY_STONE) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::click);
    game->inventory->removeItem(game->inventory->activeItem);
    // Saved at the tap, 70 updates before the key appears: if the element is built anew in
    // between, the constructor finds the state set and shows the key.
    game->setState(C::STATE_VOLCANO_KEY_SEARCHED, 1);
    game->saveState(true);
    volcanoAnimated = false;
    stonePlaced = true;
    volcanoTargetScale = 1.0f;
    // From 90, update reaches 40 after 50 updates, when the cone squeezes, and 20 after 70, when
    // it erupts.
    volcanoTime = 90.0f;
    return true;
}

void ElementVolcano::update() {
    volcanoTime -= 1.0f;
    const int t = static_cast<int>(volcanoTime);
    if (!stonePlaced || stoneFlyOut) {
        if (t == 25) {
            volcanoTargetScale = 0.9f;
            // A puff takes the first free slot. A cloud rises from 330 by 2 per update and ends at
            // -102, after 216 updates, so the idle rhythm of 61 keeps at most four alive and five
            // slots are enough.
            for (auto& cloud : clouds) {
                if (!cloud.active) {
                    cloud.active = true;
                    cloud.scale = 0.2f;
                    cloud.angle = Math::random() * 360.0f;
                    cloud.liveTime = static_cast<int>(Math::random() * 30.0f);
                    cloud.x = 0.0f;
                    cloud.y = 330.0f;
                    break;
                }
            }
        } else if (t == 20) {
            itemVolcano.shake(ItemInteractive::SHAKE_TIME);
            volcanoTargetScale = 1.1f;
        }
    } else if (t == 40) {
        itemVolcano.shake(ItemInteractive::SHAKE_TIME);
        volcanoTargetScale = 0.9f;
    } else if (t == 20) {
        itemVolcano.shake(ItemInteractive::SHAKE_TIME);
        volcanoAnimated = true;
        stoneFlyOut = true;
        volcanoTargetScale = 1.3f;
        ElementParts::playSound(*game, &managers::GameSounds::gas);
        ElementParts::playSound(*game, &managers::GameSounds::shot1);
        ElementParts::playSound(*game, &managers::GameSounds::keyDropDown);
        itemKey.setActive(true);
    }
    // The reset comes at -1, not 0, which makes a round 61 updates long. It also ends the
    // eruption's particles, 21 updates after they began.
    if (volcanoTime < 0.0f) {
        volcanoAnimated = false;
        volcanoTargetScale = 1.0f;
        volcanoTime = 60.0f;
    }
    if (stoneFlyOut) {
        // From 0, the 17th step gives -510 and passes the limit; the stone is no longer drawn
        // after that.
        stoneY -= 30;
        if (stoneY < -500) {
            stonePlaced = false;
            stoneFlyOut = false;
        }
    }
    // A fifth of the gap is closed per update, so a cone at 1.0 heading for 1.3 goes to 1.06, then
    // 1.108, without a jump.
    volcanoScale += (volcanoTargetScale - volcanoScale) * 0.2f;
    volcanoAnimation.updateFramesLoop();
    for (auto& cloud : clouds) {
        if (!cloud.active) {
            continue;
        }
        cloud.liveTime += 1;
        // The sway widens with the cloud: 4 to either side at scale 0.2, nearing 24 as the scale
        // nears 1.2.
        cloud.x = cloud.scale * 20.0f * std::cos(static_cast<float>(cloud.liveTime) * 0.1f);
        cloud.y -= 2.0f;
        cloud.scale += (1.2f - cloud.scale) * 0.007f;
        cloud.angle += 1.0f;
        if (cloud.y < -100.0f) {
            cloud.active = false;
        }
    }
    itemVolcano.update();
    itemKey.update();
}

void ElementVolcano::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemKey.draw(canvas, dx, dy, C::DD_KEY_VOLCANO);
        return;
    }
    // In front of the bush strip, which would hide most of the cone.
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level4Resources& r = *resources;
    // Smoke is drawn before the cone, which therefore covers the clouds where they start.
    if (r.volcano_smoke) {
        for (const auto& cloud : clouds) {
            if (cloud.active) {
                r.volcano_smoke->draw(canvas, dx + cloud.x, dy + cloud.y, 0, {cloud.scale, cloud.scale}, cloud.angle,
                                      {0.5f, 0.5f});
            }
        }
    }
    if (r.volcano) {
        // The height is scaled from the foot. Particles and stone follow the top by subtracting
        // 200 * volcanoScale, so at 1.3 they sit 60 higher than at 1.0.
        r.volcano->draw(canvas, dx + itemVolcano.xOffset, dy + 533 + itemVolcano.yOffset, 0, {1.0f, volcanoScale},
                        0.0f, {0.5f, 1.0f});
    }
    if (volcanoAnimated && r.volcano_particles) {
        r.volcano_particles->draw(canvas, dx - 34, dy + 380 - 200 * volcanoScale, volcanoAnimation.currentFrame);
    }
    if (stonePlaced) {
        ElementParts::draw(canvas, r.volcano_stone, dx - 38 + itemVolcano.xOffset,
                           dy + 445 - 200 * volcanoScale + itemVolcano.yOffset + static_cast<float>(stoneY));
    }
}

core::misc::Vector2 ElementVolcano::getPosition(const std::string& id) {
    // Built on x itself, not on the drawn x that hitTest and redraw use; an unknown id gives the
    // element's origin.
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_VOLCANO") {
        ElementParts::addMiddle(point, hitAreasList, HIT_VOLCANO);
    } else if (id == "itemKey") {
        point.x += static_cast<float>(itemKey.getX());
        point.y += static_cast<float>(itemKey.getY() - 20);
    }
    return point;
}

bool ElementVolcano::isPositionShown(const std::string& id) {
    return id != "itemKey" || itemKey.isActive();
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
