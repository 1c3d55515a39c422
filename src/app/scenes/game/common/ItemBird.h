#pragma once

#include "core/misc/AnimatedElement.h"
#include "core/misc/EyeAnimation.h"

namespace com::velk::core::graphics {
class GameCanvas;
class SimpleSprite;
} // namespace com::velk::core::graphics

namespace com::velk::quillmoor::scenes::game::common {

// A perched bird that now and then turns its head one way or the other and blinks. Head frames 0-3
// turn it; 4-5 blink the head of frame 0 and 6-7 that of frame 3.
class ItemBird {
public:
    static constexpr int HEAD_FRAMES = 4;
    static constexpr int HEAD_LAST = HEAD_FRAMES - 1;

    explicit ItemBird(const core::graphics::SimpleSprite* sprite);
    virtual ~ItemBird() = default;
    ItemBird(const ItemBird&) = delete;
    ItemBird& operator=(const ItemBird&) = delete;

    void update();
    // Top-left corner at (x, y).
    void draw(core::graphics::GameCanvas& canvas, int x, int y);
    // The frame draw() shows now.
    int shownFrame() const;

    int getDir() const { return dir; }
    int getHeadFrame() const { return animation.currentFrame; }

private:
    const core::graphics::SimpleSprite* sprite;
    // 1 turns the head towards frame 3, 0 towards frame 0.
    int dir;
    int time;
    core::misc::EyeAnimation eye{nullptr, nullptr};
    core::misc::AnimatedElement animation{HEAD_FRAMES};
};

} // namespace com::velk::quillmoor::scenes::game::common
