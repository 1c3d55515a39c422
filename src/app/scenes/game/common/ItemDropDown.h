#pragma once

#include "app/scenes/game/common/ItemInteractive.h"

namespace com::velk::quillmoor::scenes::game::common {

// A found item (mostly a key) that drops from where it was hidden, bounces and lies on the ground
// until the player taps it. Positions are of its bottom centre, relative to its element.
class ItemDropDown : public ItemInteractive {
public:
    static constexpr float DEFAULT_START_Y_SPEED = -3.0f;
    static constexpr float HOP_SPEED = -3.0f;
    // Share of the speed kept by a bounce.
    static constexpr float BOUNCE = 0.3f;
    // Steps that setActiveFast runs at once: any drop the game makes has come to rest by then.
    static constexpr int FAST_STEPS = 300;
    static constexpr int HIT_SIZE = 60;

    ItemDropDown(const core::graphics::SimpleSprite* sprite, float startX, float startY, float bottomY, float xSpeed,
                 float startYSpeed = DEFAULT_START_Y_SPEED);

    bool isActive() const { return active; }
    int getX() const { return static_cast<int>(x); }
    int getY() const { return static_cast<int>(y); }
    void setX(int value) { x = static_cast<float>(value); }
    void setY(int value) { y = static_cast<float>(value); }
    float getXSpeed() const { return xSpeed; }
    float getBottomY() const { return bottomY; }

    // true releases the item, false hides it (it has been taken).
    virtual void setActive(bool mode);
    // The item already lying where its fall ends (a stored drop not yet taken).
    void setActiveFast();
    // A small hop.
    void jump() override;
    // Whether a tap lies strictly inside the 60 x 60 square standing on the item; (drawX, drawY) is
    // the element's screen position. From its first touch of the ground until it lies still, the
    // square reaches from the ground up to the highest point of its bounces: a tap is judged where the
    // finger is let go, and a tap begun on the bouncing item ends on it too.
    bool hitTest(int hitX, int hitY, int drawX, int drawY) const;
    void update() override;
    // One frame of the fall.
    virtual void updatePositions();
    // While active, the frame standing on its bottom centre at the element's screen position.
    void draw(core::graphics::GameCanvas& canvas, float drawX, float drawY, int frame) override;

protected:
    float x = 0.0f;
    float y = 0.0f;
    bool active = false;
    float xSpeed = 0.0f;
    // Vertical speed when released; negative is upwards.
    float startYSpeed = DEFAULT_START_Y_SPEED;

private:
    void setup(float startX, float startY, float bottom, float speedX, float speedY);

    // The ground line, relative to the element.
    float bottomY = 0.0f;
    // Whether it is bouncing after its first touch of the ground, and the highest its bottom has been
    // since then.
    bool settling = false;
    float settleTop = 0.0f;
};

} // namespace com::velk::quillmoor::scenes::game::common
