/*
 * Runs the balloon from a stored pump count to its burst. A tap with the pump raises the count and
 * starts the pumpTime countdown; update turns that countdown into growth and, after the last
 * stroke, into the pop. currentScale chases targetScale, resetPositions derives the face and
 * ballScale from it, and redraw uses the results. After the pop the items array holds the flying
 * pieces, and itemNose becomes the thing to tap. The count is stored at the tap, ahead of the
 * animation, so a reload shows the outcome.
 */
#include "app/scenes/game/level2/elements/ElementBalloon.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

namespace gc = ::com::velk::quillmoor::scenes::game::common;
using gc::ElementParts;
using core::misc::Vector2;
using C = Level2Constants;

ElementBalloon::ElementBalloon(Level2* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {
    hitAreasList.add(HIT_BALLOON, {0, 174}, 65);
    itemNose = std::make_unique<gc::ItemDropDown>(resources->dd_items.get(), -11.0f, 160.0f, 630.0f, -1.0f, -3.0f);
    itemBalloon = std::make_unique<gc::ItemInteractive>(nullptr);

    const int stored = game->getState(C::STATE_BALOON_SIZE);
    // Keeps every later scale within 0..1: a stored 5 reads as 3 and counts as popped, a stored -1
    // reads as 0.
    balloonSize = std::clamp(stored, 0, MAX_SIZE);
    if (balloonSize != stored) {
        platform::Log::line("Balloon: stored pump count " + std::to_string(stored) + " is outside 0.." +
                            std::to_string(MAX_SIZE) + ", read as " + std::to_string(balloonSize));
    }
    balloonPopped = balloonSize == MAX_SIZE;
    // Both scales start equal, so a reloaded balloon appears at its size without swelling: one
    // pump gives 1/3.
    currentScale = targetScale = static_cast<float>(balloonSize) / static_cast<float>(MAX_SIZE);
    if (balloonPopped) {
        // Frame 4 lies past frames 0 to 2 that redraw shows, so a balloon loaded as popped does
        // not burst again.
        popAnimation.setFrame(4);
    }
    for (auto& part : items) {
        // Pieces of a popped balloon start at OUT_Y, where resetPositions no longer moves them.
        part = core::misc::PhysicsObject(0.0f, balloonPopped ? OUT_Y : 0.0f, 0.0f);
    }
    items[LEFT_EYE].angle = 160.0f;
    noseTaken = game->getState(C::STATE_BALOON_NOSE_TAKEN) == 1;
    if (balloonPopped && !noseTaken) {
        itemNose->setActiveFast();
    }
    // Must come after the scales and balloonPopped are set, since it reads both and computes
    // ballScale.
    resetPositions();
}

ElementBalloon::~ElementBalloon() = default;

// Before the pop the result depends on the scale alone, so repeated calls are harmless. After it
// each call advances the pieces by one step of motion, so update must call it just once per tick.
void ElementBalloon::resetPositions() {
    if (!balloonPopped) {
        // The face never shrinks below what reads as a face, even on the empty balloon.
        const float s = std::max(currentScale, FACE_MIN_SCALE);
        const float eyeScale = std::min(0.9f, 1.2f * s);
        items[LEFT_EYE].x = -(25.0f * s + 5.0f);
        items[LEFT_EYE].y = 158.0f - 11.0f * s;
        items[LEFT_EYE].scale = eyeScale;
        items[RIGHT_EYE].x = 25.0f * s + 9.0f;
        items[RIGHT_EYE].y = 158.0f - 12.0f * s;
        items[RIGHT_EYE].scale = eyeScale;
        items[MOUTH].x = 3.0f;
        items[MOUTH].y = 160.0f + 17.0f * s;
        items[MOUTH].scale = std::min(1.0f, 1.1f * s);
        items[NOSE].x = 3.0f;
        items[NOSE].y = 155.0f;
        items[NOSE].scale = 1.2f * s;
        // Uses currentScale and not the floored s, so the balloon itself goes from 0.5 when empty
        // to 1 when full; after one pump it settles near 0.67.
        ballScale = 0.5f * currentScale + 0.5f;
        return;
    }
    const float dxs[] = {-3.0f, 3.0f, 1.0f};
    const float turns[] = {-5.0f, 5.0f, 2.0f};
    // The loop indexes dxs and turns by part, so the two eyes and the mouth must stay parts 0 to
    // 2. The nose is left out because itemNose does its falling.
    for (int i = LEFT_EYE; i <= MOUTH; ++i) {
        core::misc::PhysicsObject& part = items[static_cast<std::size_t>(i)];
        if (part.y < OUT_Y) {
            part.x += dxs[i];
            part.angle += turns[i];
            // The piece moves before gravity is added: the left eye, starting at speed -5, rises
            // 27.5 in ten steps and then falls until it passes OUT_Y.
            part.y += part.speedY;
            part.speedY += 0.5f;
        }
    }
}

bool ElementBalloon::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // Checked before the balloonPopped test below, which would otherwise reject the tap, as the
    // nose drops only after the pop.
    if (itemNose->isActive() && itemNose->hitTest(hitX, hitY, drawX, y)) {
        noseTaken = true;
        ElementParts::takeDropped(*game, *itemNose, C::INVENTORY_NOSE, C::STATE_BALOON_NOSE_TAKEN);
        return true;
    }
    // Ignoring taps during a stroke keeps the count from passing MAX_SIZE: after the third pump,
    // pumpTime reaches 0 in the same update that sets balloonPopped.
    if (balloonPopped || pumpTime > 0 ||
        !ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, drawX, y), HIT_BALLOON)) {
        return false;
    }
    if (game->inventory->activeItem != C::INVENTORY_PUMP) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        itemBalloon->shake(gc::ItemInteractive::SHAKE_TIME);
        return true;
    }
    ElementParts::playSound(*game, &managers::GameSounds::pump);
    pumpTime = PUMP_TIME;
    balloonSize += 1;
    game->setState(C::STATE_BALOON_SIZE, balloonSize);
    // The pump leaves the inventory at the third tap, before the burst is seen, so the save below
    // holds both the full count and the used pump.
    if (balloonSize == MAX_SIZE) {
        game->inventory->removeItem(C::INVENTORY_PUMP);
    }
    game->saveState(true);
    return true;
}

void ElementBalloon::update() {
    animationTime += 0.1f;
    if (pumpTime > 0) {
        pumpTime -= 1;
        // The countdown runs from 60, so the balloon swells 50 updates after the tap, and the last
        // 10 are left for the growth to be seen.
        if (pumpTime == GROW_TIME) {
            mouthTime = MOUTH_TIME;
            targetScale = static_cast<float>(balloonSize) / static_cast<float>(MAX_SIZE);
        }
        if (pumpTime == 0 && balloonSize == MAX_SIZE) {
            ElementParts::playSound(*game, &managers::GameSounds::balloonPop);
            balloonPopped = true;
            // Different upward speeds spread the pieces apart as they leave their places on the
            // face.
            items[LEFT_EYE].speedY = -5.0f;
            items[RIGHT_EYE].speedY = -7.0f;
            items[MOUTH].speedY = -8.0f;
            itemNose->setActive(true);
        }
    }
    if (mouthTime > 0) {
        mouthTime -= 1;
    }
    if (balloonPopped) {
        popAnimation.updateFramesInc(true);
    }
    // Closes 30% of the gap per update. Going from 1/3 to 2/3, the first step adds 0.1, and after
    // ten steps under 3% of the gap is left.
    currentScale += (targetScale - currentScale) * 0.3f;
    resetPositions();
    itemBalloon->update();
    itemNose->update();
}

void ElementBalloon::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == gc::ILevel::LAYER_FRONT) {
        itemNose->draw(canvas, dx, dy, C::DD_NOSE);
        return;
    }
    if (layerId != gc::ILevel::LAYER_MAIN) {
        return;
    }
    const Level2Resources& r = *resources;
    // The phase grows by 0.05 per update, so the balloon moves 5 up and down about every 126
    // updates.
    const float bob = 5.0f * std::cos(0.5f * animationTime);
    const float sx = itemBalloon->xOffset;
    const float sy = itemBalloon->yOffset;
    const float k = ballScale;
    if (pumpTime > 0) {
        // The angle falls from 12 radians to 0 during a stroke, which moves the stick through
        // nearly two full cycles.
        const float c = std::cos(0.2f * static_cast<float>(pumpTime));
        ElementParts::draw(canvas, r.pump_stick, dx + 72 - 5 * c + 10 * k, dy + 106 + 15 * c + 40 * k);
        ElementParts::draw(canvas, r.pump, dx + 2 + 10 * k, dy + 131 + 40 * k);
    }
    if (balloonPopped) {
        const int frame = popAnimation.currentFrame;
        if (frame <= 2 && r.balloon_pop) {
            r.balloon_pop->draw(canvas, dx, dy + 168, frame, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
        }
    } else {
        if (r.balloon_rope) {
            // The string runs down to box 1's lid, where it is tied.
            const float top = dy + 173 + bob + 40 * k + sy;
            // The top follows the bob and the balloon's size while the bottom stays fixed, so the
            // sprite is stretched to fit. At full size with no bob or shake, the top is at 213 and
            // the length 227. The floor of 0 prevents a flipped sprite.
            const float length = std::max(0.0f, dy + ROPE_END_Y - top);
            r.balloon_rope->draw(canvas, dx - 7 + sx, top, 0,
                                 {1.0f, length / static_cast<float>(r.balloon_rope->getHeight())}, 0.0f, {0.0f, 0.0f});
        }
        if (r.balloon) {
            r.balloon->draw(canvas, dx + sx, dy + 168 + bob + sy, 0, {k, k}, 0.0f, {0.5f, 0.5f});
        }
    }
    auto drawPart = [&](const std::unique_ptr<core::graphics::SimpleSprite>& sprite, int part, int frame) {
        const core::misc::PhysicsObject& p = items[static_cast<std::size_t>(part)];
        if (sprite) {
            sprite->draw(canvas, dx + p.x + sx, dy + p.y + bob + sy, frame, {p.scale, p.scale}, p.angle,
                         {0.5f, 0.5f});
        }
    };
    drawPart(r.balloon_eye, LEFT_EYE, 0);
    drawPart(r.balloon_eye, RIGHT_EYE, 0);
    drawPart(r.balloon_mouth, MOUTH, mouthTime > 0 ? 1 : 0);
    // From the pop on, itemNose draws the nose in the front layer, so drawing it here too would
    // show two.
    if (!balloonPopped) {
        drawPart(r.balloon_nose, NOSE, 0);
    }
}

Vector2 ElementBalloon::getPosition(const std::string& id) {
    if (id == "itemNose") {
        // Built from x and not from getDrawX, so the result is a place in the level, 20 above the
        // nose's own position.
        return {static_cast<float>(x + itemNose->getX()), static_cast<float>(y + itemNose->getY() - 20)};
    }
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_BALLOON", HIT_BALLOON}});
}

bool ElementBalloon::isPositionShown(const std::string& id) {
    return id != "itemNose" || itemNose->isActive();
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
