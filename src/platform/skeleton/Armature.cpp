/*
 * Turns armature data into bones, takes the slots one at a time, and runs each step in a fixed
 * order: animation, world transforms, events. The calls go init, addSlot for each slot,
 * finishBuild, then advanceTime. A shared dirty flag lets updateTransforms skip its work until a
 * build step or invalidate sets it again.
 */
#include "platform/skeleton/Armature.h"

#include <algorithm>
#include <cmath>

namespace com::velk::platform::skeleton {

void Armature::init(std::shared_ptr<const SkeletonData> data, const ArmatureData& armature, IArmatureProxy* proxy,
                    void* display, RuntimeInstance* runtimeInstance) {
    package = std::move(data);
    armatureData = &armature;
    armatureProxy = proxy;
    displayObject = display;
    if (runtimeInstance) {
        instance = runtimeInstance;
    } else {
        ownInstance = std::make_unique<RuntimeInstance>();
        instance = ownInstance.get();
    }
    boneList.clear();
    for (const auto& b : armature.bones) {
        // A parent index must point at an earlier bone, as only those are in boneList yet; a
        // negative one makes a root. The same order lets updateTransforms finish each parent
        // before its children.
        Bone* parent = b.parent >= 0 ? boneList[static_cast<std::size_t>(b.parent)].get() : nullptr;
        boneList.push_back(std::make_unique<Bone>(b, parent));
    }
    dirty = true;
}

void Armature::addSlot(std::unique_ptr<Slot> slot) {
    dataOrder.push_back(slot.get());
    slotList.push_back(std::move(slot));
}

void Armature::finishBuild() {
    drawOrder = dataOrder;
    // Slots with equal z keep their data order: z values 1, 0, 1 give the second slot, then the
    // first, then the third.
    std::stable_sort(drawOrder.begin(), drawOrder.end(),
                     [](const Slot* l, const Slot* r) { return l->data().z < r->data().z; });
    dirty = true;
    updateTransforms();
}

Bone* Armature::getBone(const std::string& boneName) const {
    for (const auto& b : boneList) {
        if (b->name() == boneName) {
            return b.get();
        }
    }
    return nullptr;
}

Slot* Armature::getSlot(const std::string& slotName) const {
    for (Slot* s : dataOrder) {
        if (s->name() == slotName) {
            return s;
        }
    }
    return nullptr;
}

void Armature::advanceTime(float seconds) {
    if (advancing || !armatureData) {
        return;
    }
    // NaN and infinity become a step of 0, -1 also becomes 0, and 0.4 is cut to 0.25.
    const float step = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, MAX_STEP_SECONDS) : 0.0f;
    advancing = true;
    controller.advanceTime(step);
    updateTransforms();
    // Listeners may play another animation: that drops what is still queued for the old one, and may
    // queue nothing new (events are only made by a step, and nested steps are refused).
    std::vector<Pending> events;
    // The swap leaves pending empty for the next step and keeps this loop valid whatever a
    // listener does to the queue.
    events.swap(pending);
    for (const auto& p : events) {
        if (p.generation == controller.generation()) {
            instance->deliver(p.event);
        }
    }
    advancing = false;
}

void Armature::updateTransforms() {
    if (!dirty) {
        return;
    }
    dirty = false;
    for (const auto& b : boneList) {
        b->updateWorld();
    }
    for (Slot* s : dataOrder) {
        s->updateTransform();
    }
}

void Armature::queueEvent(const char* type, const std::string& animationName, const std::string& eventName,
                          unsigned generation) {
    pending.push_back({EventObject{type, animationName, eventName, this}, generation});
}

} // namespace com::velk::platform::skeleton
