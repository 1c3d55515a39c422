#pragma once

#include "app/scenes/game/common/CharacterAnimation.h"

namespace com::velk::quillmoor::scenes::game::level4::common {

// The tyrannosaur: idles with its jaws shut for two to six seconds, opens them, idles with them open
// as long, shuts them, and so on; its mouth holds the diamond until that is taken. The jaws change
// only when an animation completes.
class AnimationRex : public game::common::CharacterAnimation {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* IDLE_OPENED = "idle_opened";
    static constexpr const char* OPEN = "open";
    static constexpr const char* CLOSE = "close";
    static constexpr int WITH_DIAMOND_FRAME = 0;
    static constexpr int EMPTY_FRAME = 1;

    explicit AnimationRex(Game* game);

    // The base's first idle run, then one plain idle.
    void initialize() override;
    void update() override;
    void onComplete(const std::string& type, const EventObject& eventObject) override;
    void drawSprite(core::graphics::GameCanvas& canvas, const std::string& slotName, const std::string& spriteName,
                    core::graphics::SimpleSprite& sprite, float x, float y, int frameIndex, core::misc::Vector2 scale,
                    float rotationAngle, core::misc::Vector2 pivotPoint) override;

    bool diamondTaken = false;
    // Frames until the jaws may change.
    int mouthOpenTime;
    bool mouthOpened = false;

private:
    static int nextMouthTime();
};

} // namespace com::velk::quillmoor::scenes::game::level4::common
