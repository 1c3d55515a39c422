#include "ArmatureWriter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/skeleton/Matrix.h"
#include "platform/skeleton/SkeletonParser.h"

namespace datagen {

namespace {

using Json = nlohmann::ordered_json;
namespace sk = com::velk::platform::skeleton;

// How a bone key moves on to the next one.
enum class Ease { LINEAR, IN, OUT, IN_OUT, STEP };

std::optional<Ease> easeNamed(const std::string& n) {
    if (n == "linear") {
        return Ease::LINEAR;
    }
    if (n == "in") {
        return Ease::IN;
    }
    if (n == "out") {
        return Ease::OUT;
    }
    if (n == "inOut") {
        return Ease::IN_OUT;
    }
    if (n == "step") {
        return Ease::STEP;
    }
    return std::nullopt;
}

// The share of the way covered at time t (0 … 1) of a segment.
double eased(Ease e, double t) {
    switch (e) {
    case Ease::IN:
        return t * t;
    case Ease::OUT:
        return 1 - (1 - t) * (1 - t);
    case Ease::IN_OUT:
        return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::STEP:
        return 0;
    case Ease::LINEAR:
        break;
    }
    return t;
}

// Short numbers in the written data: baked keys, mesh vertices, uvs and weights need no more.
double rounded(double v, double unit) { return std::round(v / unit) * unit; }

class Converter {
public:
    Converter(std::string file, std::vector<std::string>& errors) : file(std::move(file)), errors(errors) {}

    bool fail(const std::string& what) {
        errors.push_back(file + ": " + what);
        return false;
    }

    bool number(const Json& v, double& out) {
        if (!v.is_number() || !std::isfinite(v.get<double>())) {
            return false;
        }
        out = v.get<double>();
        return true;
    }

    bool optNumber(const Json& obj, const char* key, double& out, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            return true;
        }
        return number(*it, out) ? true : fail(where + ": \"" + key + "\" is not a number");
    }

    bool pair(const Json& obj, const char* key, double& x, double& y, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            return true;
        }
        if (!it->is_array() || it->size() != 2 || !number((*it)[0], x) || !number((*it)[1], y)) {
            return fail(where + ": \"" + key + "\" is not a pair of numbers");
        }
        return true;
    }

    bool name(const Json& obj, const char* key, std::string& out, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end() || !it->is_string() || it->get<std::string>().empty()) {
            return fail(where + ": \"" + key + "\" must be a non-empty string");
        }
        out = it->get<std::string>();
        return true;
    }

    static Json transform(double x, double y, double rotate, double sx = 1, double sy = 1) {
        Json t = Json::object();
        if (x != 0) {
            t["x"] = x;
        }
        if (y != 0) {
            t["y"] = y;
        }
        if (rotate != 0) {
            t["skX"] = rotate;
            t["skY"] = rotate;
        }
        if (sx != 1) {
            t["scX"] = sx;
        }
        if (sy != 1) {
            t["scY"] = sy;
        }
        return t;
    }

    // Absolute keys [[frame, v...], ...] into frames laid end to end. A bone key may end with an easing
    // name for the way to the next key; eased ways are written as one linear frame per frame, so the
    // runtime (which tweens linearly) plays the curve.
    bool keys(const Json& list, int values, int duration, Ease ease, bool easeKeys, const std::string& where,
              const std::function<void(Json&, const std::vector<double>&)>& fill, Json& out) {
        if (!list.is_array() || list.empty()) {
            return fail(where + ": keys must be a non-empty list");
        }
        out = Json::array();
        int previous = -1;
        struct Key {
            int frame;
            std::vector<double> v;
            Ease ease;
        };
        std::vector<Key> parsed;
        const auto n = static_cast<std::size_t>(values + 1);
        for (const auto& key : list) {
            const bool named = easeKeys && key.is_array() && key.size() == n + 1 && key.back().is_string();
            if (!key.is_array() || (key.size() != n && !named) || !key[0].is_number_integer()) {
                return fail(where + ": a key is [frame" + std::string(values > 1 ? ", x, y" : ", value") +
                            (easeKeys ? "], optionally with an easing after the values" : "]"));
            }
            Ease keyEase = ease;
            if (named) {
                const auto e = easeNamed(key.back().get<std::string>());
                if (!e) {
                    return fail(where + ": the easing \"" + key.back().get<std::string>() +
                                "\" is not linear, in, out, inOut or step");
                }
                keyEase = *e;
            }
            const int frame = key[0].get<int>();
            if (frame <= previous || frame > duration || (previous < 0 && frame != 0)) {
                return fail(where + ": key frames must rise from 0 and stay within the duration");
            }
            std::vector<double> v(static_cast<std::size_t>(values));
            for (int i = 0; i < values; ++i) {
                if (!number(key[static_cast<std::size_t>(i + 1)], v[static_cast<std::size_t>(i)])) {
                    return fail(where + ": key values must be numbers");
                }
            }
            parsed.push_back({frame, std::move(v), keyEase});
            previous = frame;
        }
        for (std::size_t i = 0; i < parsed.size(); ++i) {
            const bool last = i + 1 >= parsed.size();
            const int from = parsed[i].frame;
            const int next = last ? duration : parsed[i + 1].frame;
            const Ease e = parsed[i].ease;
            if (last || e == Ease::LINEAR || e == Ease::STEP || next - from < 2) {
                Json f = Json::object();
                f["duration"] = next - from;
                if (!last && e != Ease::STEP) {
                    f["tweenEasing"] = 0;
                }
                fill(f, parsed[i].v);
                out.push_back(std::move(f));
                continue;
            }
            for (int k = from; k < next; ++k) {
                const double t = eased(e, static_cast<double>(k - from) / (next - from));
                std::vector<double> v(parsed[i].v.size());
                for (std::size_t c = 0; c < v.size(); ++c) {
                    v[c] = k == from ? parsed[i].v[c]
                                     : rounded(parsed[i].v[c] + t * (parsed[i + 1].v[c] - parsed[i].v[c]), 1e-4);
                }
                Json f = Json::object();
                f["duration"] = 1;
                f["tweenEasing"] = 0;
                fill(f, v);
                out.push_back(std::move(f));
            }
        }
        return true;
    }

    std::optional<std::string> run(const std::string& text, ArmatureWriter::Written* info) {
        const Json m = Json::parse(text, nullptr, false);
        if (m.is_discarded() || !m.is_object()) {
            fail("not a JSON object");
            return std::nullopt;
        }
        std::string dataName;
        if (!name(m, "name", dataName, "manifest")) {
            return std::nullopt;
        }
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
        if (auto it = m.find("atlas"); it != m.end() && it->is_string()) {
            atlas = it->get<std::string>();
        }

        // Parts: the frame size of each.
        std::map<std::string, std::pair<double, double>> frameSize;
        std::vector<std::string> partOrder;
        auto parts = m.find("parts");
        if (parts == m.end() || !parts->is_object() || parts->empty()) {
            fail("\"parts\" must be a non-empty object");
            return std::nullopt;
        }
        for (auto it = parts->begin(); it != parts->end(); ++it) {
            const std::string where = "part \"" + it.key() + "\"";
            double w = 0, h = 0, cols = 1, rows = 1;
            if (!it->is_object() || !pair(*it, "size", w, h, where) || !pair(*it, "grid", cols, rows, where)) {
                if (!it->is_object()) {
                    fail(where + ": not an object");
                }
                return std::nullopt;
            }
            if (!(w >= 1 && h >= 1 && cols >= 1 && rows >= 1)) {
                fail(where + ": needs a \"size\" and a grid of at least one frame");
                return std::nullopt;
            }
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
            boneIndex[boneName] = static_cast<int>(setupWorld.size());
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
            if (hidden) {
                slot["displayIndex"] = -1;
            }
            slots.push_back(std::move(slot));
            Json display = Json::object();
            display["name"] = part;
            if (auto meshSpec = s.find("mesh"); meshSpec != s.end()) {
                display["type"] = "mesh";
                display["transform"] = transform(x, y, rotate);
                display["width"] = size->second.first;
                display["height"] = size->second.second;
                const sk::Matrix slotSetup =
                    setupWorld[static_cast<std::size_t>(boneIndex.at(bone))] * placement(x, y, rotate);
                if (!mesh(*meshSpec, where, size->second.first, size->second.second, px, py, slotSetup, display)) {
                    return std::nullopt;
                }
            } else {
                display["type"] = "image";
                display["transform"] = transform(x, y, rotate);
                display["pivot"] = Json{{"x", px}, {"y", py}};
                display["width"] = size->second.first;
                display["height"] = size->second.second;
            }
            skinSlots.push_back(Json{{"name", slotName}, {"display", Json::array({std::move(display)})}});
        }
        for (const auto& part : partOrder) {
            if (!usedParts.count(part)) {
                fail("part \"" + part + "\" is listed but no slot shows it");
                return std::nullopt;
            }
        }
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
            if (!events(a, duration, where, out) || !boneTimelines(a, duration, boneNames, where, out) ||
                !slotTimelines(a, duration, slotNames, where, out)) {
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
    bool events(const Json& a, int duration, const std::string& where, Json& out) {
        auto e = a.find("events");
        if (e == a.end()) {
            return true;
        }
        if (!e->is_array()) {
            return fail(where + ": \"events\" is not a list");
        }
        std::vector<std::pair<int, std::string>> list;
        for (const auto& ev : *e) {
            if (!ev.is_array() || ev.size() != 2 || !ev[0].is_number_integer() || !ev[1].is_string() ||
                ev[0].get<int>() < 0 || ev[0].get<int>() > duration) {
                return fail(where + ": an event is [frame within the duration, name]");
            }
            list.emplace_back(ev[0].get<int>(), ev[1].get<std::string>());
        }
        std::stable_sort(list.begin(), list.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
        Json frames = Json::array();
        int at = 0;
        for (const auto& [frame, eventName] : list) {
            if (frame > at) {
                frames.push_back(Json{{"duration", frame - at}});
                at = frame;
            }
            frames.push_back(Json{{"duration", 0}, {"event", eventName}});
        }
        out["frame"] = std::move(frames);
        return true;
    }

    bool boneTimelines(const Json& a, int duration, const std::set<std::string>& boneNames, const std::string& where,
                       Json& out) {
        auto b = a.find("bones");
        if (b == a.end()) {
            return true;
        }
        if (!b->is_object()) {
            return fail(where + ": \"bones\" is not an object");
        }
        Json list = Json::array();
        for (auto it = b->begin(); it != b->end(); ++it) {
            const std::string bw = where + " bone \"" + it.key() + "\"";
            if (!boneNames.count(it.key())) {
                return fail(bw + ": not a bone");
            }
            if (!it->is_object()) {
                return fail(bw + ": not an object");
            }
            Ease ease = Ease::LINEAR;
            if (auto s = it->find("step"); s != it->end()) {
                if (!s->is_boolean()) {
                    return fail(bw + ": \"step\" is not true or false");
                }
                ease = s->get<bool>() ? Ease::STEP : Ease::LINEAR;
            }
            if (auto e = it->find("ease"); e != it->end()) {
                const auto named = e->is_string() ? easeNamed(e->get<std::string>()) : std::nullopt;
                if (!named) {
                    return fail(bw + ": \"ease\" is not linear, in, out, inOut or step");
                }
                if (ease == Ease::STEP && *named != Ease::STEP) {
                    return fail(bw + ": \"step\" and \"ease\" disagree");
                }
                ease = *named;
            }
            Json tl = Json::object();
            tl["name"] = it.key();
            if (auto k = it->find("move"); k != it->end()) {
                Json frames;
                if (!keys(*k, 2, duration, ease, true, bw + " move",
                          [](Json& f, const std::vector<double>& v) {
                              f["x"] = v[0];
                              f["y"] = v[1];
                          },
                          frames)) {
                    return false;
                }
                tl["translateFrame"] = std::move(frames);
            }
            if (auto k = it->find("rotate"); k != it->end()) {
                Json frames;
                if (!keys(*k, 1, duration, ease, true, bw + " rotate",
                          [](Json& f, const std::vector<double>& v) { f["rotate"] = v[0]; }, frames)) {
                    return false;
                }
                tl["rotateFrame"] = std::move(frames);
            }
            if (auto k = it->find("scale"); k != it->end()) {
                Json frames;
                if (!keys(*k, 2, duration, ease, true, bw + " scale",
                          [](Json& f, const std::vector<double>& v) {
                              f["x"] = v[0];
                              f["y"] = v[1];
                          },
                          frames)) {
                    return false;
                }
                tl["scaleFrame"] = std::move(frames);
            }
            list.push_back(std::move(tl));
        }
        out["bone"] = std::move(list);
        return true;
    }

    bool slotTimelines(const Json& a, int duration, const std::set<std::string>& slotNames, const std::string& where,
                       Json& out) {
        auto s = a.find("slots");
        if (s == a.end()) {
            return true;
        }
        if (!s->is_object()) {
            return fail(where + ": \"slots\" is not an object");
        }
        Json list = Json::array();
        for (auto it = s->begin(); it != s->end(); ++it) {
            const std::string sw = where + " slot \"" + it.key() + "\"";
            if (!slotNames.count(it.key())) {
                return fail(sw + ": not a slot");
            }
            if (std::find(pointNames.begin(), pointNames.end(), it.key()) != pointNames.end()) {
                return fail(sw + ": a point always shows, so that the game can read where it is");
            }
            Json frames;
            bool valuesOk = true;
            if (!keys(*it, 1, duration, Ease::STEP, false, sw,
                      [&](Json& f, const std::vector<double>& v) {
                          if (v[0] != std::floor(v[0]) || v[0] < -1 || v[0] > 0) {
                              valuesOk = false; // each slot has one display: 0 shows it, -1 hides it
                          }
                          f["value"] = static_cast<int>(v[0]);
                      },
                      frames)) {
                return false;
            }
            if (!valuesOk) {
                return fail(sw + ": a display key is 0 (shown) or -1 (hidden)");
            }
            list.push_back(Json{{"name", it.key()}, {"displayFrame", std::move(frames)}});
        }
        out["slot"] = std::move(list);
        return true;
    }

    static sk::Matrix placement(double x, double y, double rotate) {
        sk::Transform t;
        t.x = static_cast<float>(x);
        t.y = static_cast<float>(y);
        t.skX = static_cast<float>(rotate);
        t.skY = static_cast<float>(rotate);
        return sk::Matrix::fromTransform(t);
    }

    bool wholeInRange(const Json& v, int lo, int hi, int& out) {
        double d = 0;
        if (!number(v, d) || d != std::floor(d) || d < lo || d > hi) {
            return false;
        }
        out = static_cast<int>(d);
        return true;
    }

    // A grid of vertices over the part's frame, placed as the image would be (the pivot on the slot's
    // point), each cell two triangles. Weighted to bones, the vertices are written in armature space at
    // the setup pose, and with two bones the second one's share rises along the picture.
    bool mesh(const Json& spec, const std::string& slotWhere, double w, double h, double px, double py,
              const sk::Matrix& slotSetup, Json& display) {
        const std::string where = slotWhere + " mesh";
        if (!spec.is_object()) {
            return fail(where + ": not an object");
        }
        int cols = 1;
        int rows = 1;
        if (auto g = spec.find("grid"); g != spec.end()) {
            if (!g->is_array() || g->size() != 2 || !wholeInRange((*g)[0], 1, MAX_MESH_GRID, cols) ||
                !wholeInRange((*g)[1], 1, MAX_MESH_GRID, rows)) {
                return fail(where + ": \"grid\" is [columns, rows], whole numbers from 1 to " +
                            std::to_string(MAX_MESH_GRID));
            }
        }
        std::vector<int> weightBones;
        if (auto b = spec.find("bones"); b != spec.end()) {
            if (!b->is_array() || b->empty() || b->size() > 2) {
                return fail(where + ": \"bones\" lists one or two bones");
            }
            for (const auto& boneName : *b) {
                auto found = boneName.is_string() ? boneIndex.find(boneName.get<std::string>()) : boneIndex.end();
                if (found == boneIndex.end()) {
                    return fail(where + ": \"bones\" holds something that is not a bone");
                }
                if (!weightBones.empty() && weightBones.front() == found->second) {
                    return fail(where + ": \"bones\" names the same bone twice");
                }
                weightBones.push_back(found->second);
            }
        }
        bool alongX = false;
        double blendFrom = 0;
        double blendTo = 1;
        const bool blends = spec.contains("along") || spec.contains("blend");
        if (blends && weightBones.size() != 2) {
            return fail(where + ": \"along\" and \"blend\" share a mesh between two bones");
        }
        if (auto a = spec.find("along"); a != spec.end()) {
            if (!a->is_string() || (*a != "x" && *a != "y")) {
                return fail(where + ": \"along\" is \"x\" or \"y\"");
            }
            alongX = *a == "x";
        }
        if (!pair(spec, "blend", blendFrom, blendTo, where)) {
            return false;
        }
        if (blendFrom == blendTo) {
            return fail(where + ": \"blend\" needs two different places");
        }

        Json vertices = Json::array();
        Json uvs = Json::array();
        Json weights = Json::array();
        for (int j = 0; j <= rows; ++j) {
            for (int i = 0; i <= cols; ++i) {
                const double u = static_cast<double>(i) / cols;
                const double v = static_cast<double>(j) / rows;
                sk::Point p{static_cast<float>((u - px) * w), static_cast<float>((v - py) * h)};
                if (!weightBones.empty()) {
                    p = slotSetup.apply(p.x, p.y);
                }
                vertices.push_back(rounded(p.x, 1e-3));
                vertices.push_back(rounded(p.y, 1e-3));
                uvs.push_back(rounded(u, 1e-4));
                uvs.push_back(rounded(v, 1e-4));
                if (weightBones.size() == 1) {
                    weights.insert(weights.end(), {1, weightBones[0], 1});
                } else if (weightBones.size() == 2) {
                    const double along = alongX ? u : v;
                    const double second = rounded(std::clamp((along - blendFrom) / (blendTo - blendFrom), 0.0, 1.0), 1e-4);
                    if (second <= 0) {
                        weights.insert(weights.end(), {1, weightBones[0], 1});
                    } else if (second >= 1) {
                        weights.insert(weights.end(), {1, weightBones[1], 1});
                    } else {
                        weights.insert(weights.end(),
                                       {2, weightBones[0], rounded(1 - second, 1e-4), weightBones[1], second});
                    }
                }
            }
        }
        Json triangles = Json::array();
        for (int j = 0; j < rows; ++j) {
            for (int i = 0; i < cols; ++i) {
                const int a = j * (cols + 1) + i;
                const int c = a + cols + 1;
                triangles.insert(triangles.end(), {a, a + 1, c, a + 1, c + 1, c});
            }
        }
        display["vertices"] = std::move(vertices);
        display["uvs"] = std::move(uvs);
        display["triangles"] = std::move(triangles);
        if (!weightBones.empty()) {
            display["weights"] = std::move(weights);
        }
        return true;
    }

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
            if (parts.count(pointName)) {
                return fail(where + ": a part has that name, so the name would not tell them apart");
            }
            if (!slotNames.insert(pointName).second) {
                return fail(where + ": a slot or point has that name already");
            }
            pointNames.push_back(pointName);
            slots.push_back(Json{{"name", pointName}, {"parent", bone}});
            Json display = Json::object();
            display["name"] = pointName;
            display["type"] = "image";
            display["transform"] = transform(x, y, rotate);
            display["pivot"] = Json{{"x", px}, {"y", py}};
            skinSlots.push_back(Json{{"name", pointName}, {"display", Json::array({std::move(display)})}});
        }
        return true;
    }

    static constexpr int MAX_MESH_GRID = 32;

    std::string file;
    std::vector<std::string>& errors;
    std::map<std::string, int> boneIndex;
    std::vector<sk::Matrix> setupWorld;
    std::vector<std::string> pointNames;
};

} // namespace

std::optional<std::string> ArmatureWriter::toArmatureJson(const std::string& manifestText, const std::string& fileName,
                                                          std::vector<std::string>& errors, Written* info) {
    return Converter(fileName, errors).run(manifestText, info);
}

bool ArmatureWriter::writeAll(const std::string& manifestFolder, OutputFolder& out, std::vector<std::string>& errors,
                              std::vector<Written>* written) {
    const std::filesystem::path folder = std::filesystem::path(manifestFolder) / FOLDER;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        return true;
    }
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            paths.push_back(entry.path());
        }
    }
    if (ec) {
        errors.push_back(folder.string() + ": cannot list the armature manifests (" + ec.message() + ")");
        return false;
    }
    std::sort(paths.begin(), paths.end());
    bool ok = true;
    std::set<std::string> names;
    for (const auto& path : paths) {
        const std::string file = std::string(FOLDER) + "/" + path.filename().string();
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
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
        if (written) {
            written->push_back(std::move(info));
        }
    }
    return ok;
}

} // namespace datagen
