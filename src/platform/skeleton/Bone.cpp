/*
 * Combines a bone's setup transform with its animation pose, adding offsets and angles and
 * multiplying scales, then places the result in the parent's space.
 */
#include "platform/skeleton/Bone.h"

namespace com::velk::platform::skeleton {

void Bone::updateWorld() {
    Transform t = boneData->transform;
    t.x += pose.x;
    t.y += pose.y;
    t.skX += pose.rotate;
    t.skY += pose.rotate;
    t.scX *= pose.scaleX;
    t.scY *= pose.scaleY;
    const Matrix local = Matrix::fromTransform(t);
    global = parentBone ? parentBone->globalMatrix() * local : local;
}

} // namespace com::velk::platform::skeleton
