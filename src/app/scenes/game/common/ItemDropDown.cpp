/*
 * Simulates an item falling from its start point, bouncing and coming to rest; it can be tapped
 * and is drawn only while released. setActive loads the start speed, then update runs one step of
 * updatePositions per frame; setActiveFast runs its steps at once instead. The settling state that
 * updatePositions keeps tells hitTest how far up to stretch the touch box.
 */
#include "app/scenes/game/common/ItemDropDown.h"

#include <algorithm>

#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::common {

ItemDropDown::ItemDropDown(const core::graphics::SimpleSprite* sprite, float startX, float startY, float bottomY,
                           float xSpeed, float startYSpeed)
    : ItemInteractive(sprite) {
    setup(startX, startY, bottomY, xSpeed, startYSpeed);
}

void ItemDropDown::setup(float startX, float startY, float bottom, float speedX, float speedY) {
    x = startX;
    y = startY;
    bottomY = bottom;
    xSpeed = speedX;
    startYSpeed = speedY;
    active = false;
    settling = false;
}

// x, y and xSpeed are left alone, so a second release starts from wherever the item is.
void ItemDropDown::setActive(bool mode) {
    active = mode;
    ySpeed = startYSpeed;
    settling = false;
}

void ItemDropDown::setActiveFast() {
    active = true;
    ySpeed = startYSpeed;
    for (int i = 0; i < FAST_STEPS; ++i) {
        updatePositions();
    }
    xSpeed = 0.0f;
    ySpeed = 0.0f;
}

void ItemDropDown::jump() {
    // The offset is not used by a dropped item, so it always rests at 0 and the hop is always allowed.
    if (yOffset >= 0.0f) {
        ySpeed = HOP_SPEED;
    }
}

bool ItemDropDown::hitTest(int hitX, int hitY, int drawX, int drawY) const {
    if (!active) {
        return false;
    }
    const auto left = static_cast<float>(static_cast<int>(x + static_cast<float>(drawX) - HIT_SIZE / 2));
    const float highest = settling ? std::min(y, settleTop) : y;
    // With drawY 0, an item resting at 100 has a box from 40 to 100; with bounces up to 80 it
    // spans 20 to 100.
    const auto top = static_cast<float>(static_cast<int>(highest + static_cast<float>(drawY) - HIT_SIZE));
    const float bottom = settling ? std::max(y, bottomY) : y;
    return core::misc::Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY), left, top,
                                                   HIT_SIZE, HIT_SIZE + bottom - highest);
}

void ItemDropDown::update() {
    if (active) {
        updatePositions();
    }
}

void ItemDropDown::updatePositions() {
    ySpeed += GRAVITY;
    x += xSpeed;
    y += ySpeed;
    settleTop = std::min(settleTop, y);
    // Resting items keep landing here too, which holds them on the ground line.
    if (ySpeed > 0.0f && y > bottomY) {
        y = bottomY;
        xSpeed *= BOUNCE;
        // A landing at speed 10 leaves at -3.
        ySpeed = -BOUNCE * ySpeed;
        if (!settling) {
            settling = true;
            // Restarts the peak at the ground, so the height of the first fall does not count.
            settleTop = bottomY;
        }
        // A bounce that would not lift it a unit is lying still.
        if (ySpeed * ySpeed < 2.0f * GRAVITY) {
            settling = false;
        }
    }
}

void ItemDropDown::draw(core::graphics::GameCanvas& canvas, float drawX, float drawY, int frame) {
    if (active && sprite != nullptr) {
        sprite->draw(canvas, x + drawX, y + drawY, frame, {1.0f, 1.0f}, 0.0f, {0.5f, 1.0f});
    }
}

} // namespace com::velk::quillmoor::scenes::game::common
