#pragma once

namespace com::velk::core::misc {

// A fractional frame counter stepped once per game frame; owners draw frame currentFrame.
class AnimatedElement {
public:
    explicit AnimatedElement(int totalFrames) : totalFrames(totalFrames) {}

    int baseFrame = 0;
    float frame = 0.0f;
    int frameDir = 1;
    float frameSpeed = 0.3f;
    // baseFrame + trunc(frame), refreshed by every operation that moves the counter.
    int currentFrame = 0;
    int totalFrames;
    int minFrame = 0;

    void setFrame(int frameIndex);
    void setBaseFrame(int frameIndex);
    // One step up (down); with checkLimit a step that would reach totalFrames (0 or below) is not
    // taken and the result is false.
    bool updateFramesInc(bool checkLimit);
    bool updateFramesDec(bool checkLimit);
    // Up, restarting at minFrame once the counter reaches totalFrames.
    void updateFramesLoop();
    // Up; whenever the whole frame would change, a random frame instead (without allowDuplicates, one
    // other than the shown frame, drawing at most 10 times).
    void updateFramesRandom(bool allowDuplicates);
    // Up to the last frame and back down to minFrame, and again.
    void updateFramesRound();

private:
    static int trunc(float value);
    void refresh() { currentFrame = baseFrame + trunc(frame); }
};

} // namespace com::velk::core::misc
