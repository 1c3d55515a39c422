#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/IArmatureProxy.h"
#include "platform/skeleton/RuntimeInstance.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Slot.h"

namespace com::velk::platform::skeleton {

// One built armature: bones, slots in draw order, the animation controller. Built by a Factory.
class Armature {
public:
    // A longer step (the first frame after a long load) is cut to this.
    static constexpr float MAX_STEP_SECONDS = 0.25f;

    Armature() : controller(this) {}
    virtual ~Armature() = default;
    Armature(const Armature&) = delete;
    Armature& operator=(const Armature&) = delete;

    // Makes the bones. The package keeps the data alive for as long as the armature lives. Without
    // an instance the armature makes its own (with no event manager).
    void init(std::shared_ptr<const SkeletonData> package, const ArmatureData& data, IArmatureProxy* proxy,
              void* display, RuntimeInstance* instance);
    // Called by the factory for each slot in data order, then finishBuild once.
    void addSlot(std::unique_ptr<Slot> slot);
    void finishBuild();

    const std::string& name() const { return armatureData->name; }
    const ArmatureData& data() const { return *armatureData; }
    IArmatureProxy* proxy() const { return armatureProxy; }
    void* display() const { return displayObject; }
    RuntimeInstance& runtime() const { return *instance; }
    Animation& animation() { return controller; }
    const Animation& animation() const { return controller; }

    const std::vector<std::unique_ptr<Bone>>& bones() const { return boneList; }
    // Back to front.
    const std::vector<Slot*>& slots() const { return drawOrder; }
    // In the data's order.
    const std::vector<Slot*>& slotsByIndex() const { return dataOrder; }
    Bone* getBone(const std::string& boneName) const;
    Slot* getSlot(const std::string& slotName) const;

    // One step of the animation (clamped to 0 … MAX_STEP_SECONDS), then the world transforms, then
    // the events of the step through the runtime instance. A listener may play another animation;
    // a call made from inside a listener is ignored.
    void advanceTime(float seconds);

    // Recomputes the world matrices and mesh vertices when the pose changed.
    void updateTransforms();
    void invalidate() { dirty = true; }

    void queueEvent(const char* type, const std::string& animationName, const std::string& eventName,
                    unsigned generation);

private:
    struct Pending {
        EventObject event;
        unsigned generation;
    };

    std::shared_ptr<const SkeletonData> package;
    const ArmatureData* armatureData = nullptr;
    IArmatureProxy* armatureProxy = nullptr;
    void* displayObject = nullptr;
    RuntimeInstance* instance = nullptr;
    std::unique_ptr<RuntimeInstance> ownInstance;
    std::vector<std::unique_ptr<Bone>> boneList;
    std::vector<std::unique_ptr<Slot>> slotList;
    std::vector<Slot*> dataOrder;
    std::vector<Slot*> drawOrder;
    Animation controller;
    std::vector<Pending> pending;
    bool dirty = true;
    bool advancing = false;
};

} // namespace com::velk::platform::skeleton
