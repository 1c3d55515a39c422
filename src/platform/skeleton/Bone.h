#pragma once

#include <string>

#include "platform/skeleton/Matrix.h"
#include "platform/skeleton/SkeletonData.h"

namespace com::velk::platform::skeleton {

class Bone {
public:
    // What the playing animation adds to the setup transform.
    struct Pose {
        float x = 0.0f;
        float y = 0.0f;
        float rotate = 0.0f; // degrees, added to both skews
        float scaleX = 1.0f;
        float scaleY = 1.0f;
    };

    Bone(const BoneData& data, Bone* parent) : boneData(&data), parentBone(parent) {}

    const std::string& name() const { return boneData->name; }
    const BoneData& data() const { return *boneData; }
    Bone* parent() const { return parentBone; }
    float length() const { return boneData->length; }

    Pose& animationPose() { return pose; }
    const Pose& animationPose() const { return pose; }
    // In armature space (relative to the armature origin, y down).
    const Matrix& globalMatrix() const { return global; }

    // The parent must be up to date.
    void updateWorld();

private:
    const BoneData* boneData;
    Bone* parentBone;
    Pose pose;
    Matrix global;
};

} // namespace com::velk::platform::skeleton
