#pragma once

#include <string>
#include <vector>

#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Matrix.h"
#include "platform/skeleton/SkeletonData.h"

namespace com::velk::platform::skeleton {

class Armature;

// One drawing place of an armature: a bone, the displays the skin gives it, the one now shown.
class Slot {
public:
    virtual ~Slot() = default;

    // The armature's bones must exist.
    void init(const SlotData& data, Armature& armature);
    // The skin's displays for this slot; null for none.
    void setDisplayList(const std::vector<DisplayData>* displays);

    const std::string& name() const { return slotData->name; }
    const SlotData& data() const { return *slotData; }
    Bone* parent() const { return bone; }
    Armature* armature() const { return owner; }

    const std::vector<DisplayData>& displayList() const;
    int displayIndex() const { return index; }
    void setDisplayIndex(int displayIndex);
    // The display now shown, or null when the slot is hidden (index -1 or beyond the list).
    const DisplayData* currentDisplay() const;
    bool hasDisplay() const { return currentDisplay() != nullptr; }

    // The bone's matrix times the shown display's own transform (the bone's alone when hidden).
    const Matrix& globalMatrix() const { return global; }
    // The shown mesh, vertices in armature space with the bones' deformation applied; empty when the
    // shown display is not a mesh.
    const std::vector<float>& meshVertices() const { return vertices; }
    const std::vector<float>& meshUvs() const;
    const std::vector<int>& meshTriangles() const;

    void updateTransform();

private:
    const SlotData* slotData = nullptr;
    Armature* owner = nullptr;
    Bone* bone = nullptr;
    const std::vector<DisplayData>* displays = nullptr;
    int index = -1;
    Matrix global;
    std::vector<float> vertices;
};

} // namespace com::velk::platform::skeleton
