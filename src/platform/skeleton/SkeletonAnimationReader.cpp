/*
 * Reads one animation from JSON into AnimationData and checks it on the way. The first problem
 * makes a method return false, which is passed straight up and leaves the output partly filled.
 * Durations are summed into start positions, and the sum may not pass MAX_FRAMES. Bone and slot
 * timelines share the frames template, which handles the durations and leaves the other values to
 * a callback. The armature's bones and slots must be read before this, since timelines store their
 * indices.
 */
#include "platform/skeleton/SkeletonAnimationReader.h"

#include <limits>

namespace com::velk::platform::skeleton {

// Reads a timeline's frames, laying them end to end from position 0.
template <typename Frame, typename Fill>
bool SkeletonAnimationReader::frames(const Json& owner, const char* key, std::vector<Frame>& out,
                                     const std::string& where, Fill fill) {
    const Json* list = nullptr;
    if (!fields.array(owner, key, list, where)) {
        return false;
    }
    // A timeline that is not given stays empty, which is no error.
    if (!list) {
        return true;
    }
    // Held in 64 bits so that adding one more duration cannot overflow before the limit is
    // checked.
    std::int64_t position = 0;
    for (const auto& f : *list) {
        const std::string w = where + " " + key + " #" + std::to_string(out.size());
        if (!fields.object(f, w)) {
            return false;
        }
        Frame frame;
        if (!fields.integer(f, "duration", frame.duration, 0, SkeletonFields::MAX_FRAMES, false, w) ||
            !fill(f, frame, w)) {
            return false;
        }
        // A frame starts where the one before it ended: durations 5, 0, 3 give positions 0, 5, 5.
        // The cast loses nothing, because the previous pass checked the sum against MAX_FRAMES.
        frame.position = static_cast<int>(position);
        position += frame.duration;
        if (position > SkeletonFields::MAX_FRAMES) {
            return fields.fail(w, "timeline is too long");
        }
        out.push_back(std::move(frame));
    }
    return true;
}

bool SkeletonAnimationReader::tween(const Json& frameJson, TweenFrame& frame, const std::string& w) {
    const Json* t = fields.member(frameJson, "tweenEasing");
    // A missing or null easing turns tweening off. Any number, 0 included, turns it on, and the
    // number itself is not stored.
    if (!t || t->is_null()) {
        frame.tween = false;
        return true;
    }
    if (!t->is_number()) {
        return fields.fail(w, "\"tweenEasing\" is neither a number nor null");
    }
    frame.tween = true;
    return true;
}

bool SkeletonAnimationReader::animation(const Json& a, ArmatureData& data, AnimationData& anim,
                                        const std::string& where) {
    if (!fields.object(a, where) || !fields.string(a, "name", anim.name, true, where)) {
        return false;
    }
    const std::string w = where + " animation \"" + anim.name + "\"";
    // The name is compared with the animations already in data, so the caller must add anim after
    // this returns and before it reads the next one.
    if (data.findAnimation(anim.name)) {
        return fields.fail(w, "defined twice");
    }
    if (!fields.integer(a, "duration", anim.duration, 0, SkeletonFields::MAX_FRAMES, true, w) ||
        !fields.integer(a, "playTimes", anim.playTimes, 0, std::numeric_limits<int>::max(), false, w)) {
        return false;
    }
    // Frame events.
    int frameCount = 0;
    const Json* frameList = nullptr;
    if (!fields.array(a, "frame", frameList, w)) {
        return false;
    }
    if (frameList) {
        std::int64_t position = 0;
        for (const auto& f : *frameList) {
            const std::string fw = w + " frame #" + std::to_string(frameCount);
            if (!fields.object(f, fw)) {
                return false;
            }
            int duration = 0;
            std::string single;
            if (!fields.integer(f, "duration", duration, 0, SkeletonFields::MAX_FRAMES, false, fw) ||
                !fields.string(f, "event", single, false, fw)) {
                return false;
            }
            // A frame may have a single "event", an "events" list or both. All of them get the
            // same position, the single one first.
            if (f.contains("event")) {
                anim.events.push_back({static_cast<int>(position), single});
            }
            const Json* list = nullptr;
            if (!fields.array(f, "events", list, fw)) {
                return false;
            }
            if (list) {
                for (const auto& e : *list) {
                    EventFrame ev;
                    ev.position = static_cast<int>(position);
                    if (!fields.object(e, fw + " event") || !fields.string(e, "name", ev.name, true, fw + " event")) {
                        return false;
                    }
                    anim.events.push_back(std::move(ev));
                }
            }
            ++frameCount;
            // Moved on only after the events are stored, so they sit at the start of their frame:
            // with durations 10 and 5, the second frame's events are at 10.
            position += duration;
            if (position > SkeletonFields::MAX_FRAMES) {
                return fields.fail(fw, "timeline is too long");
            }
        }
    }
    const Json* boneList = nullptr;
    const Json* slotList = nullptr;
    if (!fields.array(a, "bone", boneList, w) || !fields.array(a, "slot", slotList, w)) {
        return false;
    }
    if (boneList) {
        for (const auto& b : *boneList) {
            std::string name;
            if (!fields.object(b, w + " bone") || !fields.string(b, "name", name, true, w + " bone")) {
                return false;
            }
            const std::string bw = w + " bone \"" + name + "\"";
            BoneTimeline tl;
            tl.bone = data.findBone(name);
            // An unknown name fails the whole animation, so a stored timeline has a bone index
            // that was found.
            if (tl.bone < 0) {
                return fields.fail(bw, "is not a bone of the armature");
            }
            // The && chain stops at the first list that fails, so the later ones are not read
            // after an error.
            const bool ok =
                frames(b, "translateFrame", tl.translate, bw,
                       [&](const Json& f, TweenFrame& fr, const std::string& fw) {
                           if (!tween(f, fr, fw) || !fields.number(f, "x", fr.x, fw) ||
                               !fields.number(f, "y", fr.y, fw)) {
                               return false;
                           }
                           // Offsets are lengths and take the import scale: at 0.5 an x of 40
                           // becomes 20. Angles and scale factors below are stored as read.
                           fr.x *= fields.scale();
                           fr.y *= fields.scale();
                           return true;
                       }) &&
                frames(b, "rotateFrame", tl.rotate, bw,
                       [&](const Json& f, TweenFrame& fr, const std::string& fw) {
                           // The angle goes into x, as the three bone timelines share one frame
                           // type.
                           return tween(f, fr, fw) && fields.number(f, "rotate", fr.x, fw);
                       }) &&
                frames(b, "scaleFrame", tl.scale, bw, [&](const Json& f, TweenFrame& fr, const std::string& fw) {
                    // Set before reading, so that an axis left out of the JSON means no change of
                    // size.
                    fr.x = 1.0f;
                    fr.y = 1.0f;
                    return tween(f, fr, fw) && fields.number(f, "x", fr.x, fw) && fields.number(f, "y", fr.y, fw);
                });
            if (!ok) {
                return false;
            }
            // Timelines are not merged: a bone listed twice gets two of them.
            anim.bones.push_back(std::move(tl));
        }
    }
    if (slotList) {
        for (const auto& s : *slotList) {
            std::string name;
            if (!fields.object(s, w + " slot") || !fields.string(s, "name", name, true, w + " slot")) {
                return false;
            }
            const std::string sw = w + " slot \"" + name + "\"";
            SlotTimeline tl;
            tl.slot = data.findSlot(name);
            if (tl.slot < 0) {
                return fields.fail(sw, "is not a slot of the armature");
            }
            if (!frames(s, "displayFrame", tl.frames, sw, [&](const Json& f, DisplayFrame& fr, const std::string& fw) {
                    // Values from -1 up are accepted without regard to the number of displays,
                    // which depends on the skin chosen when an armature is built.
                    return fields.integer(f, "value", fr.value, -1, std::numeric_limits<int>::max(), false, fw);
                })) {
                return false;
            }
            anim.slots.push_back(std::move(tl));
        }
    }
    return true;
}

} // namespace com::velk::platform::skeleton
