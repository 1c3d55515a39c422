#pragma once

#include <string>
#include <vector>

#include "platform/skeleton/Matrix.h"
#include "platform/skeleton/Transform.h"

namespace com::velk::platform::skeleton {

// The parsed armature data: plain read-only records, shared by every armature built from them.
// Indices refer to the armature's own lists and are checked by the parser.

struct BoneData {
    std::string name;
    int parent = -1; // index of an earlier bone, -1 for a root
    float length = 0.0f;
    Transform transform;
};

struct SlotData {
    std::string name;
    int parent = 0;       // bone index
    int displayIndex = 0; // -1: nothing shown
    int z = 0;            // draw order (back to front), ties keep the file order
};

enum class DisplayType : int { IMAGE = 0, ARMATURE = 1, MESH = 2, BOUNDING_BOX = 3 };

struct VertexWeight {
    int bone = 0;
    float weight = 0.0f;
};

struct DisplayData {
    std::string name; // the part name
    DisplayType type = DisplayType::IMAGE;
    Transform transform;
    Point pivot{0.5f, 0.5f};
    float width = 0.0f;
    float height = 0.0f;
    // Mesh: x, y pairs; uvs per vertex (0..1 over the part's image); index triples.
    std::vector<float> vertices;
    std::vector<float> uvs;
    std::vector<int> triangles;
    // Per vertex, when the mesh is skinned (then `vertices` are in armature space at the setup pose).
    std::vector<std::vector<VertexWeight>> weights;

    int vertexCount() const { return static_cast<int>(vertices.size() / 2); }
};

struct SkinData {
    std::string name;
    std::vector<std::vector<DisplayData>> slotDisplays; // indexed by slot
};

// One key of a bone timeline; `x` holds the angle for rotations.
struct TweenFrame {
    int position = 0; // in frames from the animation's start
    int duration = 0;
    bool tween = false;
    float x = 0.0f;
    float y = 0.0f;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<TweenFrame> translate;
    std::vector<TweenFrame> rotate;
    std::vector<TweenFrame> scale;
};

struct DisplayFrame {
    int position = 0;
    int duration = 0;
    int value = 0;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<DisplayFrame> frames;
};

struct EventFrame {
    int position = 0;
    std::string name;
};

struct AnimationData {
    std::string name;
    int duration = 0;  // frames
    int playTimes = 1; // 0: for ever
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventFrame> events; // by position
};

struct ArmatureData {
    std::string name;
    float frameRate = 24.0f;
    std::vector<BoneData> bones; // parents before children
    std::vector<SlotData> slots;
    std::vector<SkinData> skins;
    std::vector<AnimationData> animations;
    // Inverse world matrices of the bones at the setup pose (skinned meshes deform from them).
    std::vector<Matrix> setupInverse;

    int findBone(const std::string& n) const {
        for (std::size_t i = 0; i < bones.size(); ++i) {
            if (bones[i].name == n) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    int findSlot(const std::string& n) const {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].name == n) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    const AnimationData* findAnimation(const std::string& n) const {
        for (const auto& a : animations) {
            if (a.name == n) {
                return &a;
            }
        }
        return nullptr;
    }
    // The named skin; for an empty name the one called "default", else the first.
    const SkinData* findSkin(const std::string& n) const {
        const std::string wanted = n.empty() ? std::string("default") : n;
        for (const auto& s : skins) {
            if (s.name == wanted) {
                return &s;
            }
        }
        if (n.empty() && !skins.empty()) {
            return &skins.front();
        }
        return nullptr;
    }
};

struct SkeletonData {
    std::string name;
    float frameRate = 24.0f;
    std::vector<ArmatureData> armatures;

    const ArmatureData* findArmature(const std::string& n) const {
        for (const auto& a : armatures) {
            if (n.empty() || a.name == n) {
                return &a;
            }
        }
        return nullptr;
    }
};

} // namespace com::velk::platform::skeleton
