// The JSON armature data form read here. Members not listed are ignored; every listed member that
// is present must have the type shown, or the whole load fails. Lengths are in data units (pixels at
// scale 1), angles in degrees, y points down; durations and positions count frames of the
// armature's frame rate.
//
// { "name": string (the data's own name, default ""),
//   "frameRate": number > 0 (default 24),
//   "armature": [ at least one
//     { "name": string (required),
//       "frameRate": number > 0 (default: the top-level one),
//       "bone": [ { "name": string (required, unique),
//                   "parent": string (an earlier bone; absent for a root),
//                   "length": number (default 0),
//                   "transform": { "x", "y", "skX", "skY", "scX", "scY": numbers,
//                                  defaults 0, 0, 0, 0, 1, 1 } } ],
//       "slot": [ { "name": string (required, unique), "parent": string (a bone, required),
//                   "displayIndex": integer >= -1 (default 0; -1 shows nothing),
//                   "z": integer (draw order back to front, default the slot's index; ties keep
//                         the file order) } ],
//       "skin": [ { "name": string (default "default"),
//                   "slot": [ { "name": string (a slot, required),
//                               "display": [ {
//         "name": string (the part name, required),
//         "type": "image" (default) | "mesh" | "armature" | "boundingBox",
//         "transform": as for bones (the display relative to its slot's bone),
//         "pivot": { "x", "y" } fractions of the image (default 0.5, 0.5),
//         "width", "height": numbers (informative),
//         mesh only: "vertices": [x0, y0, x1, y1, ...] at least three vertices, relative to the
//                    display's transform; "uvs": [u0, v0, ...] one pair per vertex, fractions of the
//                    part's image; "triangles": [i0, i1, i2, ...] vertex indices, a multiple of 3;
//                    "weights" (optional): per vertex, a count n >= 1 then n pairs (bone index into
//                    "bone", weight); with weights the vertices are in armature space at the setup
//                    pose and follow their bones } ] } ] } ],
//       "animation": [ { "name": string (required, unique),
//                        "duration": integer >= 0 frames (required),
//                        "playTimes": integer >= 0 (default 1; 0 loops for ever),
//                        "frame": [ { "duration": integer >= 0, "event": string,
//                                     "events": [ { "name": string } ] } ] (frame events),
//                        "bone": [ { "name": a bone,
//                                    "translateFrame": [ { "duration", "tweenEasing", "x", "y" } ],
//                                    "rotateFrame": [ { "duration", "tweenEasing", "rotate" } ],
//                                    "scaleFrame": [ { "duration", "tweenEasing", "x", "y" } ] } ],
//                        "slot": [ { "name": a slot,
//                                    "displayFrame": [ { "duration", "value": integer >= -1 } ] } ]
//                      } ] } ] }
//
// Timelines: each frame starts where the previous one ended. Translations are added to the bone's
// setup transform, rotations added to both skew angles, scales multiply it (defaults 0, 0, 0, 1, 1).
// A frame whose "tweenEasing" is a number (any number; 0 is the usual one) moves linearly to the next
// frame's values over its duration; a frame without it, or with null, holds its values (stepped), as
// does the last frame of a timeline. Display frames are always stepped. Integers may be written as
// whole-valued numbers (3.0).

#include "platform/skeleton/SkeletonParser.h"

#include "platform/skeleton/SkeletonAnimationReader.h"
#include "platform/skeleton/SkeletonFields.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace com::velk::platform::skeleton {

namespace {

using Json = SkeletonFields::Json;

// The armature's setup (bones, slots, skins and their displays); its animations have a reader of their own.
class Reader : public SkeletonFields {
public:
    explicit Reader(float scale) : SkeletonFields(scale), animations(*this) {}

    bool bones(const Json& arm, ArmatureData& data, const std::string& where) {
        const Json* list = nullptr;
        if (!array(arm, "bone", list, where)) {
            return false;
        }
        if (!list) {
            return true;
        }
        for (const auto& b : *list) {
            const std::string w = where + " bone #" + std::to_string(data.bones.size());
            if (!object(b, w)) {
                return false;
            }
            BoneData bone;
            std::string parent;
            if (!string(b, "name", bone.name, true, w) || !string(b, "parent", parent, false, w) ||
                !number(b, "length", bone.length, w) || !transform(b, bone.transform, true, w)) {
                return false;
            }
            const std::string named = where + " bone \"" + bone.name + "\"";
            if (data.findBone(bone.name) >= 0) {
                return fail(named, "defined twice");
            }
            if (b.contains("parent")) {
                bone.parent = data.findBone(parent);
                if (bone.parent < 0) {
                    return fail(named, "parent \"" + parent + "\" is not an earlier bone");
                }
            }
            bone.length *= scale();
            data.bones.push_back(std::move(bone));
        }
        return true;
    }

    bool slots(const Json& arm, ArmatureData& data, const std::string& where) {
        const Json* list = nullptr;
        if (!array(arm, "slot", list, where)) {
            return false;
        }
        if (!list) {
            return true;
        }
        for (const auto& s : *list) {
            const int index = static_cast<int>(data.slots.size());
            const std::string w = where + " slot #" + std::to_string(index);
            if (!object(s, w)) {
                return false;
            }
            SlotData slot;
            slot.z = index;
            std::string parent;
            if (!string(s, "name", slot.name, true, w) || !string(s, "parent", parent, true, w) ||
                !integer(s, "displayIndex", slot.displayIndex, -1, std::numeric_limits<int>::max(), false, w) ||
                !integer(s, "z", slot.z, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), false, w)) {
                return false;
            }
            const std::string named = where + " slot \"" + slot.name + "\"";
            if (data.findSlot(slot.name) >= 0) {
                return fail(named, "defined twice");
            }
            slot.parent = data.findBone(parent);
            if (slot.parent < 0) {
                return fail(named, "parent \"" + parent + "\" is not a bone");
            }
            data.slots.push_back(std::move(slot));
        }
        return true;
    }

    bool mesh(const Json& d, DisplayData& display, const ArmatureData& data, const std::string& w) {
        const Json* verts = nullptr;
        const Json* uvs = nullptr;
        const Json* tris = nullptr;
        const Json* weights = nullptr;
        if (!array(d, "vertices", verts, w) || !array(d, "uvs", uvs, w) || !array(d, "triangles", tris, w) ||
            !array(d, "weights", weights, w)) {
            return false;
        }
        if (!verts || !uvs || !tris) {
            return fail(w, "a mesh needs \"vertices\", \"uvs\" and \"triangles\"");
        }
        if (!numbers(*verts, display.vertices, scale(), w + " vertices") || !numbers(*uvs, display.uvs, 1.0f, w + " uvs")) {
            return false;
        }
        if (display.vertices.size() % 2 != 0 || display.vertices.size() < 6) {
            return fail(w, "\"vertices\" must hold at least three x, y pairs");
        }
        if (display.uvs.size() != display.vertices.size()) {
            return fail(w, "\"uvs\" must hold one pair per vertex");
        }
        const int count = display.vertexCount();
        if (tris->size() % 3 != 0) {
            return fail(w, "\"triangles\" is not a list of index triples");
        }
        display.triangles.reserve(tris->size());
        for (const auto& t : *tris) {
            std::int64_t i = 0;
            if (!integer(t, 0, count - 1, i)) {
                return fail(w, "\"triangles\" holds an index that is not a vertex");
            }
            display.triangles.push_back(static_cast<int>(i));
        }
        if (!weights) {
            return true;
        }
        std::size_t at = 0;
        const auto& wl = *weights;
        const auto boneCount = static_cast<std::int64_t>(data.bones.size());
        for (int v = 0; v < count; ++v) {
            std::int64_t n = 0;
            if (at >= wl.size() || !integer(wl[at], 1, boneCount, n)) {
                return fail(w, "\"weights\" lacks a bone count for vertex " + std::to_string(v));
            }
            ++at;
            std::vector<VertexWeight> list;
            for (std::int64_t k = 0; k < n; ++k) {
                std::int64_t bone = 0;
                if (at + 1 >= wl.size() || !integer(wl[at], 0, boneCount - 1, bone) || !wl[at + 1].is_number()) {
                    return fail(w, "\"weights\" has a bad bone or weight for vertex " + std::to_string(v));
                }
                const double weight = wl[at + 1].get<double>();
                if (!std::isfinite(weight) || std::fabs(weight) > 1e6) {
                    return fail(w, "\"weights\" has a weight out of range");
                }
                if (!setupInvertible[static_cast<std::size_t>(bone)]) {
                    return fail(w, "weighted bone \"" + data.bones[static_cast<std::size_t>(bone)].name +
                                       "\" has a zero scale at the setup pose");
                }
                list.push_back({static_cast<int>(bone), static_cast<float>(weight)});
                at += 2;
            }
            display.weights.push_back(std::move(list));
        }
        if (at != wl.size()) {
            return fail(w, "\"weights\" holds more values than the vertices need");
        }
        return true;
    }

    bool display(const Json& d, DisplayData& display, const ArmatureData& data, const std::string& where) {
        if (!object(d, where)) {
            return false;
        }
        std::string type = "image";
        if (!string(d, "name", display.name, true, where) || !string(d, "type", type, false, where)) {
            return false;
        }
        const std::string w = where + " display \"" + display.name + "\"";
        if (type == "image") {
            display.type = DisplayType::IMAGE;
        } else if (type == "mesh") {
            display.type = DisplayType::MESH;
        } else if (type == "armature") {
            display.type = DisplayType::ARMATURE;
        } else if (type == "boundingBox") {
            display.type = DisplayType::BOUNDING_BOX;
        } else {
            return fail(w, "unknown display type \"" + type + "\"");
        }
        if (!transform(d, display.transform, true, w) || !number(d, "width", display.width, w) ||
            !number(d, "height", display.height, w)) {
            return false;
        }
        if (const Json* p = member(d, "pivot")) {
            if (!object(*p, w + " pivot") || !number(*p, "x", display.pivot.x, w + " pivot") ||
                !number(*p, "y", display.pivot.y, w + " pivot")) {
                return false;
            }
        }
        if (display.type == DisplayType::MESH) {
            return mesh(d, display, data, w);
        }
        return true;
    }

    bool skins(const Json& arm, ArmatureData& data, const std::string& where) {
        const Json* list = nullptr;
        if (!array(arm, "skin", list, where)) {
            return false;
        }
        if (!list) {
            return true;
        }
        for (const auto& s : *list) {
            const std::string w = where + " skin #" + std::to_string(data.skins.size());
            if (!object(s, w)) {
                return false;
            }
            SkinData skin;
            skin.name = "default";
            skin.slotDisplays.resize(data.slots.size());
            const Json* slotList = nullptr;
            if (!string(s, "name", skin.name, false, w) || !array(s, "slot", slotList, w)) {
                return false;
            }
            if (slotList) {
                for (const auto& entry : *slotList) {
                    std::string slotName;
                    if (!object(entry, w + " slot") || !string(entry, "name", slotName, true, w + " slot")) {
                        return false;
                    }
                    const std::string sw = w + " slot \"" + slotName + "\"";
                    const int slot = data.findSlot(slotName);
                    if (slot < 0) {
                        return fail(sw, "is not a slot of the armature");
                    }
                    const Json* displays = nullptr;
                    if (!array(entry, "display", displays, sw)) {
                        return false;
                    }
                    auto& out = skin.slotDisplays[static_cast<std::size_t>(slot)];
                    out.clear();
                    if (displays) {
                        for (const auto& d : *displays) {
                            DisplayData dd;
                            if (!display(d, dd, data, sw)) {
                                return false;
                            }
                            out.push_back(std::move(dd));
                        }
                    }
                }
            }
            data.skins.push_back(std::move(skin));
        }
        return true;
    }

    bool armature(const Json& arm, float defaultRate, ArmatureData& data) {
        const std::string where0 = "armature #" + std::to_string(armatureIndex);
        if (!object(arm, where0) || !string(arm, "name", data.name, true, where0)) {
            return false;
        }
        const std::string where = "armature \"" + data.name + "\"";
        data.frameRate = defaultRate;
        if (!number(arm, "frameRate", data.frameRate, where)) {
            return false;
        }
        if (!(data.frameRate > 0.0f)) {
            return fail(where, "\"frameRate\" must be above 0");
        }
        if (!bones(arm, data, where) || !slots(arm, data, where)) {
            return false;
        }
        // Setup world matrices, for skinned meshes.
        std::vector<Matrix> world(data.bones.size());
        setupInvertible.assign(data.bones.size(), false);
        data.setupInverse.assign(data.bones.size(), Matrix{});
        for (std::size_t i = 0; i < data.bones.size(); ++i) {
            const Matrix local = Matrix::fromTransform(data.bones[i].transform);
            const int p = data.bones[i].parent;
            world[i] = p >= 0 ? world[static_cast<std::size_t>(p)] * local : local;
            if (auto inv = world[i].inverse()) {
                data.setupInverse[i] = *inv;
                setupInvertible[i] = true;
            }
        }
        if (!skins(arm, data, where)) {
            return false;
        }
        const Json* list = nullptr;
        if (!array(arm, "animation", list, where)) {
            return false;
        }
        if (list) {
            for (const auto& a : *list) {
                AnimationData anim;
                if (!animations.animation(a, data, anim, where)) {
                    return false;
                }
                data.animations.push_back(std::move(anim));
            }
        }
        return true;
    }

    std::shared_ptr<SkeletonData> root(const Json& root) {
        if (!root.is_object()) {
            fail("data", "not a JSON object");
            return nullptr;
        }
        auto data = std::make_shared<SkeletonData>();
        const Json* list = nullptr;
        if (!string(root, "name", data->name, false, "data") || !number(root, "frameRate", data->frameRate, "data") ||
            !array(root, "armature", list, "data")) {
            return nullptr;
        }
        if (!(data->frameRate > 0.0f)) {
            fail("data", "\"frameRate\" must be above 0");
            return nullptr;
        }
        if (!list || list->empty()) {
            fail("data", "no armature");
            return nullptr;
        }
        for (const auto& arm : *list) {
            ArmatureData ad;
            if (!armature(arm, data->frameRate, ad)) {
                return nullptr;
            }
            ++armatureIndex;
            data->armatures.push_back(std::move(ad));
        }
        return data;
    }

private:
    SkeletonAnimationReader animations;
    int armatureIndex = 0;
    std::vector<bool> setupInvertible;
};

} // namespace

std::shared_ptr<SkeletonData> SkeletonParser::parse(const nlohmann::ordered_json& root, float scale, std::string& error) {
    error.clear();
    if (!std::isfinite(scale) || scale == 0.0f) {
        error = "scale must be a finite number other than 0";
        return nullptr;
    }
    Reader reader(scale);
    auto data = reader.root(root);
    if (!data) {
        error = reader.error.empty() ? std::string("not armature data") : reader.error;
    }
    return data;
}

} // namespace com::velk::platform::skeleton
