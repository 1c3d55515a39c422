/*
 * Converts the .json armature manifests of a folder into the runtime's skeleton JSON and writes
 * the results to the output folder. writeAll() lists and sorts the files and hands each text to
 * toArmatureJson(), which runs a fresh Converter over it. Converter::run() works in a fixed order,
 * parts, bones, slots, points, animations, because later steps check names against those gathered
 * earlier. The finished object is read back with SkeletonParser before it is returned. A bad
 * manifest ends its own conversion at the first problem, but not the run over the others.
 */
#include "ArmatureWriter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "ArmatureFields.h"
#include "ArmatureMesh.h"
#include "ArmatureTimelines.h"
#include "platform/skeleton/Matrix.h"
#include "platform/skeleton/SkeletonParser.h"

namespace datagen {

namespace {

using Json = ArmatureFields::Json;
namespace sk = com::velk::platform::skeleton;

// One manifest into the runtime form: the parts, bones, slots and points here, the meshes and the
// animations' timelines in their own classes.
class Converter : private ArmatureFields {
public:
    Converter(std::string file, std::vector<std::string>& errors) : ArmatureFields(std::move(file), errors) {}

    // Fills boneIndex, setupWorld and pointNames as it goes and never clears them, so an instance
    // serves for one call. Returns nothing after a failure, with the reason already in the error
    // list; info is written only on success.
    std::optional<std::string> run(const std::string& text, ArmatureWriter::Written* info) {
        // Exceptions are turned off, so broken text comes back as a discarded value instead of a
        // throw.
        const Json m = Json::parse(text, nullptr, false);
        if (m.is_discarded() || !m.is_object()) {
            fail("not a JSON object");
            return std::nullopt;
        }
        std::string dataName;
        if (!name(m, "name", dataName, "manifest")) {
            return std::nullopt;
        }
        // The name becomes part of the output path, so separators and dots must not get in. The
        // cast is needed because isalnum is undefined for negative char values.
        if (!std::all_of(dataName.begin(), dataName.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; })) {
            fail("\"name\" may hold letters, digits and \"_\" only");
            return std::nullopt;
        }
        double frameRate = 24;
        if (!optNumber(m, "frameRate", frameRate, "manifest")) {
            return std::nullopt;
        }
        if (!(frameRate > 0)) {
            fail("\"frameRate\" must be above 0");
            return std::nullopt;
        }
        std::string atlas;
        // The atlas goes to info only, not into the written data; a missing or non-string member
        // leaves it empty without an error.
        if (auto it = m.find("atlas"); it != m.end() && it->is_string()) {
            atlas = it->get<std::string>();
        }

        // Parts: the frame size of each.
        std::map<std::string, std::pair<double, double>> frameSize;
        // frameSize sorts by name, so the manifest's order is kept apart, for the check of unused
        // parts and for info.
        std::vector<std::string> partOrder;
        auto parts = m.find("parts");
        if (parts == m.end() || !parts->is_object() || parts->empty()) {
            fail("\"parts\" must be a non-empty object");
            return std::nullopt;
        }
        for (auto it = parts->begin(); it != parts->end(); ++it) {
            const std::string where = "part \"" + it.key() + "\"";
            double w = 0, h = 0, cols = 1, rows = 1;
            // pair() records its own problem, so a message is added here just for a part that is
            // no object; the bone, slot and animation loops follow the same pattern.
            if (!it->is_object() || !pair(*it, "size", w, h, where) || !pair(*it, "grid", cols, rows, where)) {
                if (!it->is_object()) {
                    fail(where + ": not an object");
                }
                return std::nullopt;
            }
            // The zeros that w and h start with make a missing "size" fail here, while a missing
            // "grid" passes as a single frame.
            if (!(w >= 1 && h >= 1 && cols >= 1 && rows >= 1)) {
                fail(where + ": needs a \"size\" and a grid of at least one frame");
                return std::nullopt;
            }
            // "size" is the whole picture and the grid cuts it into frames: [100, 50] with a grid
            // of [3, 2] gives frames of 33 by 25, the remainder dropped.
            frameSize[it.key()] = {std::floor(w / std::floor(cols)), std::floor(h / std::floor(rows))};
            partOrder.push_back(it.key());
        }

        Json arm = Json::object();
        arm["name"] = "Armature";
        arm["frameRate"] = frameRate;

        std::set<std::string> boneNames;
        Json bones = Json::array();
        auto boneList = m.find("bones");
        if (boneList == m.end() || !boneList->is_array() || boneList->empty()) {
            fail("\"bones\" must be a non-empty list");
            return std::nullopt;
        }
        for (const auto& b : *boneList) {
            std::string boneName;
            if (!b.is_object() || !name(b, "name", boneName, "a bone")) {
                if (!b.is_object()) {
                    fail("a bone is not an object");
                }
                return std::nullopt;
            }
            const std::string where = "bone \"" + boneName + "\"";
            double x = 0, y = 0, rotate = 0, length = 0;
            if (!pair(b, "at", x, y, where) || !optNumber(b, "rotate", rotate, where) ||
                !optNumber(b, "length", length, where)) {
                return std::nullopt;
            }
            Json out = Json::object();
            out["name"] = boneName;
            if (auto p = b.find("parent"); p != b.end()) {
                // The bone's own name is added to boneNames only further down, so a bone cannot be
                // its own parent, and parents always precede their children in the list.
                if (!p->is_string() || !boneNames.count(p->get<std::string>())) {
                    fail(where + ": \"parent\" must name an earlier bone");
                    return std::nullopt;
                }
                out["parent"] = *p;
            }
            if (!boneNames.insert(boneName).second) {
                fail(where + ": defined twice");
                return std::nullopt;
            }
            if (length != 0) {
                out["length"] = length;
            }
            out["transform"] = transform(x, y, rotate);
            bones.push_back(std::move(out));
            // The setup pose, as the runtime will compute it, for skinned meshes.
            const sk::Matrix local = placement(x, y, rotate);
            auto parent = boneIndex.find(b.value("parent", std::string()));
            // The index is the bone's place in the written list, which the mesh weights refer to.
            // It must be taken before the push_back, so that it also points at this bone's entry
            // in setupWorld.
            boneIndex[boneName] = static_cast<int>(setupWorld.size());
            // The parent's world matrix stands on the left, and it is complete already because
            // parents come first.
            setupWorld.push_back(parent != boneIndex.end()
                                     ? setupWorld[static_cast<std::size_t>(parent->second)] * local
                                     : local);
        }
        arm["bone"] = std::move(bones);

        std::set<std::string> slotNames;
        std::set<std::string> usedParts;
        Json slots = Json::array();
        Json skinSlots = Json::array();
        auto slotList = m.find("slots");
        if (slotList == m.end() || !slotList->is_array() || slotList->empty()) {
            fail("\"slots\" must be a non-empty list");
            return std::nullopt;
        }
        for (const auto& s : *slotList) {
            std::string slotName, bone, part;
            if (!s.is_object() || !name(s, "name", slotName, "a slot")) {
                if (!s.is_object()) {
                    fail("a slot is not an object");
                }
                return std::nullopt;
            }
            const std::string where = "slot \"" + slotName + "\"";
            double x = 0, y = 0, rotate = 0, px = 0.5, py = 0.5;
            if (!name(s, "bone", bone, where) || !name(s, "part", part, where) || !pair(s, "at", x, y, where) ||
                !optNumber(s, "rotate", rotate, where) || !pair(s, "pivot", px, py, where)) {
                return std::nullopt;
            }
            if (!boneNames.count(bone)) {
                fail(where + ": \"bone\" is not a bone");
                return std::nullopt;
            }
            auto size = frameSize.find(part);
            if (size == frameSize.end()) {
                fail(where + ": part \"" + part + "\" is not listed in \"parts\"");
                return std::nullopt;
            }
            if (!slotNames.insert(slotName).second) {
                fail(where + ": defined twice");
                return std::nullopt;
            }
            usedParts.insert(part);
            bool hidden = false;
            if (auto h = s.find("hidden"); h != s.end()) {
                if (!h->is_boolean()) {
                    fail(where + ": \"hidden\" is not true or false");
                    return std::nullopt;
                }
                hidden = h->get<bool>();
            }
            Json slot = Json::object();
            slot["name"] = slotName;
            slot["parent"] = bone;
            // -1 means that no display shows at the start; a shown slot leaves the member out.
            if (hidden) {
                slot["displayIndex"] = -1;
            }
            slots.push_back(std::move(slot));
            Json display = Json::object();
            display["name"] = part;
            // A mesh gets no "pivot" member, because ArmatureMesh::build() works the pivot into
            // the vertices.
            if (auto meshSpec = s.find("mesh"); meshSpec != s.end()) {
                display["type"] = "mesh";
                display["transform"] = transform(x, y, rotate);
                display["width"] = size->second.first;
                display["height"] = size->second.second;
                // Leads from the slot's own space to armature space at the setup pose.
                // boneIndex.at cannot throw, as the bone was checked above and boneNames and
                // boneIndex are filled together.
                const sk::Matrix slotSetup =
                    setupWorld[static_cast<std::size_t>(boneIndex.at(bone))] * placement(x, y, rotate);
                if (!ArmatureMesh::build(*this, *meshSpec, where, size->second.first, size->second.second, px, py, slotSetup,
                                         boneIndex, display)) {
                    return std::nullopt;
                }
            } else {
                display["type"] = "image";
                display["transform"] = transform(x, y, rotate);
                display["pivot"] = Json{{"x", px}, {"y", py}};
                display["width"] = size->second.first;
                display["height"] = size->second.second;
            }
            // One display a slot, so a display index is either 0 or -1, the range that
            // ArmatureTimelines::slots() accepts. The entry is tied to its slot by name.
            skinSlots.push_back(Json{{"name", slotName}, {"display", Json::array({std::move(display)})}});
        }
        for (const auto& part : partOrder) {
            if (!usedParts.count(part)) {
                fail("part \"" + part + "\" is listed but no slot shows it");
                return std::nullopt;
            }
        }
        // Must come before slots and skinSlots are moved into arm, since it appends to both, and
        // before the animations, which need pointNames.
        if (!points(m, frameSize, slotNames, slots, skinSlots)) {
            return std::nullopt;
        }
        arm["slot"] = std::move(slots);
        arm["skin"] = Json::array({Json{{"name", "default"}, {"slot", std::move(skinSlots)}}});

        Json animations = Json::array();
        std::set<std::string> animationNames;
        auto animList = m.find("animations");
        if (animList == m.end() || !animList->is_array() || animList->empty()) {
            fail("\"animations\" must be a non-empty list");
            return std::nullopt;
        }
        for (const auto& a : *animList) {
            std::string animName;
            if (!a.is_object() || !name(a, "name", animName, "an animation")) {
                if (!a.is_object()) {
                    fail("an animation is not an object");
                }
                return std::nullopt;
            }
            const std::string where = "animation \"" + animName + "\"";
            if (!animationNames.insert(animName).second) {
                fail(where + ": defined twice");
                return std::nullopt;
            }
            auto d = a.find("duration");
            if (d == a.end() || !d->is_number_integer() || d->get<int>() < 1) {
                fail(where + ": \"duration\" must be a whole number of frames, at least 1");
                return std::nullopt;
            }
            const int duration = d->get<int>();
            int playTimes = 0;
            if (auto p = a.find("playTimes"); p != a.end()) {
                if (!p->is_number_integer() || p->get<int>() < 0) {
                    fail(where + ": \"playTimes\" must be a whole number, 0 or more");
                    return std::nullopt;
                }
                playTimes = p->get<int>();
            }
            Json out = Json::object();
            out["name"] = animName;
            out["duration"] = duration;
            out["playTimes"] = playTimes;
            // Each call adds its own member to out, and the chain stops at the first that fails.
            // slotNames holds the points too, so pointNames goes along to tell them apart.
            if (!ArmatureTimelines::events(*this, a, duration, where, out) ||
                !ArmatureTimelines::bones(*this, a, duration, boneNames, where, out) ||
                !ArmatureTimelines::slots(*this, a, duration, slotNames, pointNames, where, out)) {
                return std::nullopt;
            }
            animations.push_back(std::move(out));
        }
        arm["animation"] = std::move(animations);

        Json root = Json::object();
        root["name"] = dataName;
        root["frameRate"] = frameRate;
        root["armature"] = Json::array({std::move(arm)});

        // The game's own reader must accept what we write.
        std::string error;
        if (!com::velk::platform::skeleton::SkeletonParser::parse(root, 1.0f, error)) {
            fail("the written data would not load: " + error);
            return std::nullopt;
        }
        // parts and points follow the manifest's order, while the animation names come out of a
        // set and are sorted.
        if (info) {
            info->name = dataName;
            info->atlas = atlas;
            info->parts = partOrder;
            info->points = pointNames;
            info->animations.assign(animationNames.begin(), animationNames.end());
        }
        return root.dump(1);
    }

private:
    // Named points: marker displays in slots of their own, after the others, always shown, so that
    // their place (the bone's, moved by "at" and turned by "rotate") can be read by name. They are
    // parts of no atlas: without a picture of that name the game draws nothing there.
    bool points(const Json& m, const std::map<std::string, std::pair<double, double>>& parts,
                std::set<std::string>& slotNames, Json& slots, Json& skinSlots) {
        auto list = m.find("points");
        if (list == m.end()) {
            return true;
        }
        if (!list->is_array()) {
            return fail("\"points\" is not a list");
        }
        for (const auto& p : *list) {
            std::string pointName, bone;
            if (!p.is_object()) {
                return fail("a point is not an object");
            }
            if (!name(p, "name", pointName, "a point")) {
                return false;
            }
            const std::string where = "point \"" + pointName + "\"";
            double x = 0, y = 0, rotate = 0, px = 0.5, py = 0.5;
            if (!name(p, "bone", bone, where) || !pair(p, "at", x, y, where) || !optNumber(p, "rotate", rotate, where) ||
                !pair(p, "pivot", px, py, where)) {
                return false;
            }
            if (!boneIndex.count(bone)) {
                return fail(where + ": \"bone\" is not a bone");
            }
            // A slot's display is named after its part and a point's display after the point, so
            // with a shared name the point could show that part's picture.
            if (parts.count(pointName)) {
                return fail(where + ": a part has that name, so the name would not tell them apart");
            }
            // Sharing slotNames with the slots keeps a name unique across both and lets run() pass
            // one set to the timelines.
            if (!slotNames.insert(pointName).second) {
                return fail(where + ": a slot or point has that name already");
            }
            pointNames.push_back(pointName);
            slots.push_back(Json{{"name", pointName}, {"parent", bone}});
            Json display = Json::object();
            // No width or height is written, unlike for a slot's image, as there is no part to
            // take a frame size from.
            display["name"] = pointName;
            display["type"] = "image";
            display["transform"] = transform(x, y, rotate);
            display["pivot"] = Json{{"x", px}, {"y", py}};
            skinSlots.push_back(Json{{"name", pointName}, {"display", Json::array({std::move(display)})}});
        }
        return true;
    }

    // Bone name to its place in both the written bone list and setupWorld; the two must stay in
    // step.
    std::map<std::string, int> boneIndex;
    // World matrix of each bone at the setup pose, parents before children; used to place meshes.
    std::vector<sk::Matrix> setupWorld;
    // Point names in manifest order, for info and for refusing slot keys that name one.
    std::vector<std::string> pointNames;
};

} // namespace

// A new Converter for each call, so no bones or points carry over from one manifest to the next.
std::optional<std::string> ArmatureWriter::toArmatureJson(const std::string& manifestText, const std::string& fileName,
                                                          std::vector<std::string>& errors, Written* info) {
    return Converter(fileName, errors).run(manifestText, info);
}

// Returns false when a manifest failed, yet what was written before or after that failure stays
// written and listed.
bool ArmatureWriter::writeAll(const std::string& manifestFolder, OutputFolder& out, std::vector<std::string>& errors,
                              std::vector<Written>* written) {
    const std::filesystem::path folder = std::filesystem::path(manifestFolder) / FOLDER;
    std::error_code ec;
    // A manifest folder without armatures is no error. The overload with ec returns false instead
    // of throwing.
    if (!std::filesystem::is_directory(folder, ec)) {
        return true;
    }
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            paths.push_back(entry.path());
        }
    }
    // When the folder cannot be opened, ec is set and the iterator equals the end, so the loop has
    // run zero times.
    if (ec) {
        errors.push_back(folder.string() + ": cannot list the armature manifests (" + ec.message() + ")");
        return false;
    }
    // Directory order is unspecified; sorting gives the same order of messages, and the same
    // winner among manifests with one name, on each run.
    std::sort(paths.begin(), paths.end());
    bool ok = true;
    std::set<std::string> names;
    for (const auto& path : paths) {
        const std::string file = std::string(FOLDER) + "/" + path.filename().string();
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        // A file that could not be opened has its fail bit set without eof and is caught here; an
        // empty file gets through and is refused as no JSON object.
        if (!in.good() && !in.eof()) {
            errors.push_back(file + ": cannot be read");
            ok = false;
            continue;
        }
        Written info;
        const auto json = toArmatureJson(buffer.str(), file, errors, &info);
        if (!json) {
            ok = false;
            continue;
        }
        // The name decides the output file, so a second manifest with it would overwrite the
        // first. The later one is refused, even if writing the first failed.
        if (!names.insert(info.name).second) {
            errors.push_back(file + ": the armature data \"" + info.name + "\" is written by another manifest too");
            ok = false;
            continue;
        }
        std::string error;
        if (!out.write("Animations/" + info.name + ".json", *json, error)) {
            errors.push_back(error);
            ok = false;
            continue;
        }
        // Reached only after a successful write, so failed manifests never enter the list. info is
        // moved last, once its name is no longer needed.
        if (written) {
            written->push_back(std::move(info));
        }
    }
    return ok;
}

} // namespace datagen
