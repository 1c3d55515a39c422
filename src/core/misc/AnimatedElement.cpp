/*
 * Moves a fractional counter by frameSpeed and derives the whole frame to draw from it. The update
 * methods differ in what they do at the ends: refuse the step, restart, draw at random or turn
 * round. Writing the fields directly leaves currentFrame stale until the next refresh.
 */
#include "core/misc/AnimatedElement.h"

#include <cmath>
#include <limits>

#include "core/misc/Math.h"

namespace com::velk::core::misc {

int AnimatedElement::trunc(float value) {
    // Toward zero; kept inside int so a runaway counter cannot overflow the conversion.
    if (!(std::fabs(value) < 2.0e9f)) {
        return std::isnan(value) ? 0 : (value > 0.0f ? std::numeric_limits<int>::max() / 2 : -std::numeric_limits<int>::max() / 2);
    }
    return static_cast<int>(value);
}

void AnimatedElement::setFrame(int frameIndex) {
    frame = static_cast<float>(frameIndex);
    currentFrame = baseFrame + frameIndex;
}

void AnimatedElement::setBaseFrame(int frameIndex) {
    // Setting the same base again keeps the direction. A new base keeps the counter: frame 2.7
    // with base 10 shows 12.
    if (frameIndex != baseFrame) {
        frameDir = 1;
        baseFrame = frameIndex;
        currentFrame = frameIndex + trunc(frame);
    }
}

bool AnimatedElement::updateFramesInc(bool checkLimit) {
    const float x = frame + frameSpeed;
    if (checkLimit && x >= static_cast<float>(totalFrames)) {
        return false;
    }
    frame = x;
    refresh();
    return true;
}

bool AnimatedElement::updateFramesDec(bool checkLimit) {
    const float x = frame - frameSpeed;
    if (checkLimit && x <= 0.0f) {
        return false;
    }
    frame = x;
    refresh();
    return true;
}

void AnimatedElement::updateFramesLoop() {
    frame += frameSpeed;
    if (frame >= static_cast<float>(totalFrames)) {
        frame = static_cast<float>(minFrame);
    }
    refresh();
}

void AnimatedElement::updateFramesRandom(bool allowDuplicates) {
    const float x = frame + frameSpeed;
    if (trunc(x) == trunc(frame)) {
        frame = x;
    } else {
        // Taken before the draws, which overwrite frame. If all ten repeat it, the last one
        // stands.
        const int shown = currentFrame - baseFrame;
        for (int draw = 0; draw < 10; ++draw) {
            frame = static_cast<float>(trunc(Math::random() * static_cast<float>(totalFrames)));
            if (allowDuplicates || trunc(frame) != shown) {
                break;
            }
        }
    }
    refresh();
}

void AnimatedElement::updateFramesRound() {
    if (frameDir > 0) {
        frame += frameSpeed;
        // Looks one step ahead: with 4 frames and speed 0.3, reaching 3.9 turns the direction,
        // since 4.2 would pass the end.
        if (frame + frameSpeed >= static_cast<float>(totalFrames)) {
            frameDir = -1;
        }
    } else {
        frame -= frameSpeed;
        if (frame - frameSpeed <= static_cast<float>(minFrame)) {
            frameDir = 1;
        }
    }
    refresh();
}

} // namespace com::velk::core::misc
