#pragma once

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes::game::common {

// A picture that can shake (the answer to a wrong item) and hop. Without a sprite it is only a source
// of shake and hop offsets that its owner adds to its own drawing.
class ItemInteractive {
public:
    // Frames of a shake; elements pass it to shake().
    static constexpr int SHAKE_TIME = 20;
    // Upward start speed of a hop, units per frame.
    static constexpr float JUMP_SPEED = 5.0f;
    static constexpr float GRAVITY = 0.5f;
    static constexpr float SHAKE_RANGE = 3.0f;

    // The sprite belongs to the scene's resources; it may be null.
    explicit ItemInteractive(const core::graphics::SimpleSprite* sprite);
    virtual ~ItemInteractive() = default;
    ItemInteractive(const ItemInteractive&) = delete;
    ItemInteractive& operator=(const ItemInteractive&) = delete;

    // A hop, when resting or shaking; a widget already in the air is not pushed again.
    virtual void jump();
    // A hop in any state.
    void forceJump();
    virtual void shake(int time);
    bool isShaken() const { return shakeTime > 0; }
    bool isJumping() const { return ySpeed != 0.0f; }
    virtual void update();
    // The frame with its top-left corner at the position plus the current offset.
    virtual void draw(core::graphics::GameCanvas& canvas, float x, float y, int frame);

    float getYSpeed() const { return ySpeed; }
    int getShakeTime() const { return shakeTime; }

    float yOffset = 0.0f;
    float xOffset = 0.0f;
    const core::graphics::SimpleSprite* sprite;

protected:
    float ySpeed = 0.0f;
    int shakeTime = 0;
};

} // namespace com::velk::quillmoor::scenes::game::common
