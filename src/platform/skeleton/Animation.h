#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/skeleton/SkeletonData.h"

namespace com::velk::platform::skeleton {

class Armature;

// The animation controller of one armature: one animation at a time, no blending.
class Animation {
public:
    // Keeps loops from flooding the listeners when an animation is much shorter than a step.
    static constexpr int MAX_LOOPS_PER_STEP = 4;

    // Without an armature the controller plays nothing (a component whose build failed).
    explicit Animation(Armature* armature = nullptr) : owner(armature) {}

    // Starts the named animation from its first frame at once, replacing the one playing; its pose is
    // applied now and "start" is raised by the next advance. playTimes: -1 the data's own count,
    // 0 for ever, n > 0 that many loops. A name the armature lacks logs one line (once per name) and
    // raises "complete" on the next advance, the pose staying as it was.
    void play(const std::string& name, int playTimes = -1);

    bool hasAnimation(const std::string& name) const;
    std::vector<std::string> animationNames() const;
    const std::string& lastAnimationName() const { return lastName; }
    // An animation is running (started and not yet complete).
    bool isPlaying() const { return (current != nullptr || missing) && !completed; }
    // The last play has ended; its final pose holds.
    bool isCompleted() const { return completed; }
    // Loops finished so far in the current play.
    int completedLoops() const { return loops; }
    // Seconds into the current play (within the loop when looping for ever).
    double currentTime() const { return time; }
    // Changes with every play; events queued for an earlier play are dropped.
    unsigned generation() const { return playGeneration; }

    // One step of the playing animation (called by the armature with a clamped time), stretched by
    // the time scale.
    void advanceTime(float seconds);

    // How fast every animation plays: 1 as recorded, 0.5 at half speed; kept across plays. A negative
    // or non-finite scale stops time.
    float timeScale = 1.0f;

private:
    void applyPose(double seconds);
    void queue(const char* type, const std::string& eventName = {});
    void raiseFrameEvents(double base, double from, double to, bool includeFrom, double duration);

    Armature* owner;
    const AnimationData* current = nullptr;
    std::string lastName;
    int times = 1;
    int loops = 0;
    double time = 0.0;
    bool started = false;
    bool completed = false;
    bool missing = false;
    unsigned playGeneration = 0;
    std::set<std::string> reportedMissing;
};

} // namespace com::velk::platform::skeleton
