/*
 * Works out what a slot shows and where. The display list and index together pick the current
 * display, and changing either tells the owning armature through invalidate(). updateTransform()
 * then combines the bone's matrix with that display and, for a mesh, rebuilds the vertices in the
 * armature's space. init() has to come first, since skinning reads the owner.
 */
#include "platform/skeleton/Slot.h"

#include "platform/skeleton/Armature.h"

namespace com::velk::platform::skeleton {

namespace {
// The getters return references, so their empty results need objects that outlive the call.
const std::vector<DisplayData> NO_DISPLAYS;
const std::vector<float> NO_FLOATS;
const std::vector<int> NO_INTS;
} // namespace

void Slot::init(const SlotData& data, Armature& armature) {
    slotData = &data;
    owner = &armature;
    const auto& bones = armature.bones();
    bone = data.parent >= 0 && static_cast<std::size_t>(data.parent) < bones.size()
               ? bones[static_cast<std::size_t>(data.parent)].get()
               : nullptr;
    index = data.displayIndex;
}

void Slot::setDisplayList(const std::vector<DisplayData>* list) {
    // The list is borrowed, not copied, and must outlive its use here; null means no displays.
    displays = list;
    if (owner) {
        owner->invalidate();
    }
}

const std::vector<DisplayData>& Slot::displayList() const { return displays ? *displays : NO_DISPLAYS; }

void Slot::setDisplayIndex(int displayIndex) {
    if (displayIndex != index) {
        index = displayIndex;
        if (owner) {
            owner->invalidate();
        }
    }
}

const DisplayData* Slot::currentDisplay() const {
    const auto& list = displayList();
    // An index outside the list is kept but shows nothing: -1, or 2 in a list of two.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(index)];
}

const std::vector<float>& Slot::meshUvs() const {
    const DisplayData* d = currentDisplay();
    return d && d->type == DisplayType::MESH ? d->uvs : NO_FLOATS;
}

const std::vector<int>& Slot::meshTriangles() const {
    const DisplayData* d = currentDisplay();
    return d && d->type == DisplayType::MESH ? d->triangles : NO_INTS;
}

void Slot::updateTransform() {
    const Matrix boneMatrix = bone ? bone->globalMatrix() : Matrix{};
    const DisplayData* d = currentDisplay();
    global = d ? boneMatrix * Matrix::fromTransform(d->transform) : boneMatrix;
    // Emptied first so that switching from a mesh to another display leaves no old vertices
    // behind.
    vertices.clear();
    if (!d || d->type != DisplayType::MESH) {
        return;
    }
    const int count = d->vertexCount();
    vertices.resize(static_cast<std::size_t>(count) * 2);
    if (d->weights.empty()) {
        // An unskinned mesh rides on its slot.
        for (int i = 0; i < count; ++i) {
            const Point p = global.apply(d->vertices[2 * i], d->vertices[2 * i + 1]);
            vertices[2 * i] = p.x;
            vertices[2 * i + 1] = p.y;
        }
        return;
    }
    const auto& bones = owner->bones();
    const auto& inverse = owner->data().setupInverse;
    for (int i = 0; i < count; ++i) {
        float x = 0.0f;
        float y = 0.0f;
        for (const auto& w : d->weights[static_cast<std::size_t>(i)]) {
            const auto b = static_cast<std::size_t>(w.bone);
            // The inverse setup matrix takes the point from the setup pose into the bone's own
            // space, and the current matrix carries it back out. A bone still at its setup pose
            // therefore leaves the vertex in place. The display's transform plays no part.
            const Matrix skin = bones[b]->globalMatrix() * inverse[b];
            const Point p = skin.apply(d->vertices[2 * i], d->vertices[2 * i + 1]);
            // Weights are used as given, without normalising: x positions 10 and 20 weighted 0.75
            // and 0.25 give 12.5.
            x += p.x * w.weight;
            y += p.y * w.weight;
        }
        vertices[2 * i] = x;
        vertices[2 * i + 1] = y;
    }
}

} // namespace com::velk::platform::skeleton
