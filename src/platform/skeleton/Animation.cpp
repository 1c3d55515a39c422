/*
 * Plays one skeletal animation at a time by sampling its timelines into the armature's bones and
 * slots. play() selects the data and applies the first pose; each advanceTime() then moves the
 * clock, queues the events passed on the way and applies the pose for the new time. Events go to
 * the armature's queue tagged with the play's generation. Times are in seconds, while the
 * timelines are measured in frames, with the armature's frame rate converting between them.
 */
#include "platform/skeleton/Animation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/skeleton/Armature.h"

namespace com::velk::platform::skeleton {

namespace {

// The value of a tween timeline at a frame position.
template <typename Get>
float sample(const std::vector<TweenFrame>& frames, double position, Get get) {
    // Finds the last frame at or before the position; frames must be non-empty and in ascending
    // order. A position before the first frame gives the first value.
    std::size_t i = 0;
    while (i + 1 < frames.size() && frames[i + 1].position <= position) {
        ++i;
    }
    const TweenFrame& f = frames[i];
    const float v = get(f);
    if (!f.tween || i + 1 >= frames.size() || f.duration <= 0 || position <= f.position) {
        return v;
    }
    // Example: a frame at 5 lasting 10 with value 0, followed by value 20, gives 10 at position
    // 10. The cap holds the next value if the gap is longer than the duration.
    const double t = std::min(1.0, (position - f.position) / f.duration);
    return v + static_cast<float>(t) * (get(frames[i + 1]) - v);
}

// Display indices switch at their frame and are never blended.
int sampleDisplay(const std::vector<DisplayFrame>& frames, double position) {
    std::size_t i = 0;
    while (i + 1 < frames.size() && frames[i + 1].position <= position) {
        ++i;
    }
    return frames[i].value;
}

} // namespace

void Animation::play(const std::string& name, int playTimes) {
    if (!owner) {
        return;
    }
    // Raised before anything else, so events still queued from the previous play carry an older
    // number, even when the same animation restarts.
    ++playGeneration;
    lastName = name;
    loops = 0;
    time = 0.0;
    started = false;
    completed = false;
    current = owner->data().findAnimation(name);
    missing = current == nullptr;
    if (missing) {
        if (reportedMissing.insert(name).second) {
            Log::line("Unknown animation \"" + name + "\" in armature \"" + owner->name() + "\"");
        }
        return;
    }
    times = playTimes < 0 ? current->playTimes : playTimes;
    applyPose(0.0);
    owner->updateTransforms();
}

bool Animation::hasAnimation(const std::string& name) const {
    return owner && owner->data().findAnimation(name) != nullptr;
}

std::vector<std::string> Animation::animationNames() const {
    std::vector<std::string> names;
    if (owner) {
        for (const auto& a : owner->data().animations) {
            names.push_back(a.name);
        }
    }
    return names;
}

void Animation::queue(const char* type, const std::string& eventName) {
    owner->queueEvent(type, lastName, eventName, playGeneration);
}

void Animation::advanceTime(float seconds) {
    if (!owner || completed) {
        return;
    }
    // A stopped clock still runs the rest of the step, so START is raised even at scale 0.
    seconds *= std::isfinite(timeScale) && timeScale > 0.0f ? timeScale : 0.0f;
    if (missing) {
        completed = true;
        queue(EventObject::COMPLETE);
        return;
    }
    if (!current) {
        return;
    }
    const bool first = !started;
    if (first) {
        started = true;
        queue(EventObject::START);
    }
    // 24 frames at a rate of 24 last one second.
    const double duration = current->duration / static_cast<double>(owner->data().frameRate);
    const double from = time;
    time += seconds;
    if (duration <= 0.0) {
        // Nothing to play through: the pose of its first frame, and done.
        if (first) {
            raiseFrameEvents(0.0, 0.0, 0.0, true, 0.0);
        }
        // Completes even when asked to loop for ever, since no time could ever pass inside the
        // loop.
        completed = true;
        loops = std::max(times, 1);
        queue(EventObject::COMPLETE);
        applyPose(0.0);
        return;
    }
    const bool forever = times <= 0;
    const double end = forever ? 0.0 : times * duration;
    // Two loops of 1 s end at 2.0; a step reaching 2.1 is cut back, so nothing beyond the end is
    // raised.
    if (!forever && time >= end) {
        time = end;
        completed = true;
    }

    // Events and loop ends in time order, at most a few loops' worth per step.
    const auto firstLoop = static_cast<long long>(std::floor(from / duration));
    auto lastLoop = static_cast<long long>(std::floor(time / duration));
    // A 1 s step through a 0.1 s animation would visit loops 0 to 10; the cap stops at loop 4. The
    // clock still moves by the full step, and events of the skipped loops are dropped.
    lastLoop = std::min(lastLoop, firstLoop + MAX_LOOPS_PER_STEP);
    for (long long k = firstLoop; k <= lastLoop; ++k) {
        // Ending exactly at 2.0 with two loops gives index 2, a loop that does not exist.
        if (!forever && k >= times) {
            break;
        }
        const double base = static_cast<double>(k) * duration;
        raiseFrameEvents(base, from, time, first && k == firstLoop, duration);
        const double loopEnd = base + duration;
        if (loopEnd > from && loopEnd <= time) {
            // Stops at the largest int instead of overflowing in an endless play.
            loops = std::min(loops, std::numeric_limits<int>::max() - 1) + 1;
            // The final loop raises only COMPLETE: two loops give one LOOP_COMPLETE, then
            // COMPLETE.
            if (!completed || k + 1 < times) {
                queue(EventObject::LOOP_COMPLETE);
            }
        }
    }
    if (completed) {
        loops = times;
        queue(EventObject::COMPLETE);
        // Uses the full duration, because the remainder used below would be 0 here and jump back
        // to the first frame.
        applyPose(duration);
        return;
    }
    // Folding keeps an endless play's clock small and precise. A finite play keeps its total time,
    // which is compared with its end.
    if (forever && time >= duration) {
        time = std::fmod(time, duration);
    }
    applyPose(forever ? time : std::fmod(time, duration));
}

// Frame events of the loop starting at `base` whose times fall in (from, to], or [from, to] for the
// first step of a play.
void Animation::raiseFrameEvents(double base, double from, double to, bool includeFrom, double duration) {
    const double rate = owner->data().frameRate;
    for (const auto& e : current->events) {
        const double offset = e.position / rate;
        // Events placed after the animation's end are skipped; otherwise they would fire during
        // the following loop.
        if (duration > 0.0 && offset > duration) {
            continue;
        }
        const double at = base + offset;
        // Frame 12 at rate 24 in the loop starting at 1.0 falls at 1.5. Leaving out the start
        // keeps an event on a step boundary from firing twice; the first step includes it so that
        // frame 0 is heard.
        if ((at > from || (includeFrom && at >= from)) && at <= to) {
            queue(EventObject::FRAME_EVENT, e.name);
        }
    }
}

void Animation::applyPose(double seconds) {
    const double position = seconds * owner->data().frameRate;
    // Everything returns to its default first, so bones and slots without a timeline here keep
    // nothing from an earlier animation.
    for (const auto& bone : owner->bones()) {
        bone->animationPose() = {};
    }
    for (Slot* slot : owner->slotsByIndex()) {
        slot->setDisplayIndex(slot->data().displayIndex);
    }
    for (const auto& tl : current->bones) {
        // Timeline indices are used directly, so they must match the armature's bones and slots.
        Bone::Pose& pose = owner->bones()[static_cast<std::size_t>(tl.bone)]->animationPose();
        if (!tl.translate.empty()) {
            pose.x = sample(tl.translate, position, [](const TweenFrame& f) { return f.x; });
            pose.y = sample(tl.translate, position, [](const TweenFrame& f) { return f.y; });
        }
        if (!tl.rotate.empty()) {
            pose.rotate = sample(tl.rotate, position, [](const TweenFrame& f) { return f.x; });
        }
        if (!tl.scale.empty()) {
            pose.scaleX = sample(tl.scale, position, [](const TweenFrame& f) { return f.x; });
            pose.scaleY = sample(tl.scale, position, [](const TweenFrame& f) { return f.y; });
        }
    }
    for (const auto& tl : current->slots) {
        if (!tl.frames.empty()) {
            owner->slotsByIndex()[static_cast<std::size_t>(tl.slot)]->setDisplayIndex(sampleDisplay(tl.frames, position));
        }
    }
    // Marks the transforms as out of date; play() updates them right away, advanceTime() does not.
    owner->invalidate();
}

} // namespace com::velk::platform::skeleton
