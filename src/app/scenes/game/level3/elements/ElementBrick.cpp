/*
 * Takes one wall brick from intact, through three axe blows, to flying out and leaving a hole that
 * may hold a key. hitTest decides what a tap does and, with the axe selected, marks the brick
 * removed and starts animationTime. update drives the swing, the shaking and the flight from that
 * countdown, and redraw only reads the results. brickRemoved changes at the tap while brickObj
 * tracks the picture, so for about a second of ticks the brick is removed in the model but still
 * seen in the wall.
 */
#include "app/scenes/game/level3/elements/ElementBrick.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelBricks.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

using common::ElementParts;
using common::ItemInteractive;
using core::misc::Math;
using C = Level3Constants;

ElementBrick::ElementBrick(Level3* owner, int elementKind, int elementX, int elementY, int index)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), model(owner->modelBricks.get()), brickIndex(index),
      brickFrame(index % Level3Resources::BRICKS_COUNT), withKey(index == minigames::ModelBricks::BRICK_WITH_KEY),
      axeParticles(resources->axe_particles.get(), 20) {
    hitAreasList.add(HIT_BRICK, {-15, 0}, 27);
    hitAreasList.add(HIT_BRICK, {19, 0}, 27);
    // Has no picture of its own; it only supplies the shake offsets that redraw adds to the brick.
    itemBrick = std::make_unique<ItemInteractive>(nullptr);
    brickRemoved = model->isBrickRemoved(brickIndex);
    keyTaken = game->getState(C::STATE_BRICK_KEY_TAKEN) == 1;
    if (brickRemoved) {
        // Parks the picture where a finished flight would also leave it, so redraw needs no
        // separate case for a brick removed earlier.
        brickObj.y = OUT_Y;
    }
}

ElementBrick::~ElementBrick() = default;

bool ElementBrick::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    if (!ElementParts::isHit(hits, HIT_BRICK)) {
        return false;
    }
    if (brickRemoved) {
        // An empty hole does not claim the tap; only the brick with the key still in place does.
        if (!withKey || keyTaken) {
            return false;
        }
        keyTaken = true;
        ElementParts::takeItem(*game, C::INVENTORY_KEY_BRICK, C::STATE_BRICK_KEY_TAKEN);
        return true;
    }
    if (game->inventory->activeItem == C::INVENTORY_AXE) {
        brickRemoved = true;
        model->setBrickRemoved(brickIndex);
        animationTime = CHOP_TIME;
        return true;
    }
    ElementParts::playSound(*game, &managers::GameSounds::doorShake);
    itemBrick->shake(ItemInteractive::SHAKE_TIME);
    return true;
}

void ElementBrick::update() {
    if (animationTime > 0) {
        // t is the value before the decrement, so the first tick after the tap sees 60. Blows
        // start at 56, 36 and 16, and the axe is drawn back at 46 and 26.
        const int t = animationTime--;
        if (t == 56 || t == 36 || t == 16) {
            ElementParts::playSound(*game, &managers::GameSounds::digShort);
            axeTargetAngle = 40.0f;
        } else if (t == 46 || t == 26) {
            axeTargetAngle = -10.0f;
        }
        if (axeTargetAngle > axeAngle) {
            // A blow adds 10 a tick. The first one starts from 0 and reaches 40 at t = 53; only
            // the tick that reaches the target throws particles and shakes the brick.
            axeAngle += 10.0f;
            if (axeTargetAngle <= axeAngle) {
                axeParticles.addItems(5, {36.0f, -17.0f}, {0.0f, 0.0f});
                itemBrick->shake(ItemInteractive::SHAKE_TIME);
            }
        } else {
            // Drawing back halves the remaining distance each tick: 40, 15, 2.5, -3.75 and so on
            // towards -10. The same step pulls a slight overshoot back to 40 after the later
            // blows.
            axeAngle += (axeTargetAngle - axeAngle) * 0.5f;
        }
        // Tested after the decrement, so the brick comes loose when t was 6, after the third blow
        // has landed. speedX runs from 5 down to -5 as the random value goes from 0 to 1.
        if (animationTime == 5) {
            brickObj.active = true;
            brickObj.speedX = Math::random() * -10.0f + 5.0f;
            brickObj.speedY = -10.0f;
        }
    }
    if (brickObj.active) {
        // Position moves before gravity is added. Starting from 0 at speed -10, the brick climbs
        // to -55, then falls and passes OUT_Y on the 50th tick at 725, where it stays.
        brickObj.y += brickObj.speedY;
        brickObj.x += brickObj.speedX;
        brickObj.angle += brickObj.speedX;
        brickObj.speedY += 1.0f;
        if (brickObj.y > OUT_Y) {
            brickObj.active = false;
        }
    }
    axeParticles.update();
    itemBrick->update();
}

void ElementBrick::drawBrick(core::graphics::GameCanvas& canvas, float bx, float by) {
    const auto& sprite = resources->brick[static_cast<std::size_t>(brickFrame)];
    if (sprite) {
        sprite->draw(canvas, bx, by, 0, {1.0f, 1.0f}, brickObj.angle, {0.5f, 0.5f});
    }
}

void ElementBrick::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    if (layerId == common::ILevel::LAYER_MAIN) {
        // The hole is drawn even behind an intact brick, which covers it. Frame 1 shows the key,
        // frame 0 the empty hole.
        if (resources->brick_hole) {
            resources->brick_hole->draw(canvas, b - 39.0f, top - 20.0f, withKey && !keyTaken ? 1 : 0);
        }
        // Still in the wall: broken bricks rest far below it.
        if (!brickObj.active) {
            drawBrick(canvas, b + brickObj.x + itemBrick->xOffset, top + brickObj.y + itemBrick->yOffset);
        }
    } else if (layerId == common::ILevel::LAYER_FRONT) {
        // In flight the brick moves to the front layer, so it passes over what the main layer
        // shows.
        if (brickObj.active) {
            drawBrick(canvas, b + brickObj.x, top + brickObj.y);
        }
        axeParticles.draw(canvas, b, top);
        if (animationTime > 0 && resources->axe) {
            resources->axe->draw(canvas, b + 95.0f, top, 0, {1.0f, 1.0f}, -axeAngle, {0.5f, 0.9f});
        }
    }
}

core::misc::Vector2 ElementBrick::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    ElementParts::addMiddle(point, hitAreasList, id == "HIT_BRICK" ? HIT_BRICK : -1);
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
