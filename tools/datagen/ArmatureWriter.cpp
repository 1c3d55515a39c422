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

#include "platform/skeleton/SkeletonParser.h"

namespace datagen {

namespace {

using Json = nlohmann::ordered_json;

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

    // Absolute keys [[frame, v...], ...] into frames laid end to end.
    bool keys(const Json& list, int values, int duration, bool step, const std::string& where,
              const std::function<void(Json&, const std::vector<double>&)>& fill, Json& out) {
        if (!list.is_array() || list.empty()) {
            return fail(where + ": keys must be a non-empty list");
        }
        out = Json::array();
        int previous = -1;
        std::vector<std::pair<int, std::vector<double>>> parsed;
        for (const auto& key : list) {
            if (!key.is_array() || static_cast<int>(key.size()) != values + 1 || !key[0].is_number_integer()) {
                return fail(where + ": a key is [frame" + std::string(values > 1 ? ", x, y" : ", value") + "]");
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
            parsed.emplace_back(frame, std::move(v));
            previous = frame;
        }
        for (std::size_t i = 0; i < parsed.size(); ++i) {
            const int next = i + 1 < parsed.size() ? parsed[i + 1].first : duration;
            Json f = Json::object();
            f["duration"] = next - parsed[i].first;
            if (!step && i + 1 < parsed.size()) {
                f["tweenEasing"] = 0;
            }
            fill(f, parsed[i].second);
            out.push_back(std::move(f));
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
            display["type"] = "image";
            display["transform"] = transform(x, y, rotate);
            display["pivot"] = Json{{"x", px}, {"y", py}};
            display["width"] = size->second.first;
            display["height"] = size->second.second;
            skinSlots.push_back(Json{{"name", slotName}, {"display", Json::array({std::move(display)})}});
        }
        for (const auto& part : partOrder) {
            if (!usedParts.count(part)) {
                fail("part \"" + part + "\" is listed but no slot shows it");
                return std::nullopt;
            }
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
            bool step = false;
            if (auto s = it->find("step"); s != it->end()) {
                if (!s->is_boolean()) {
                    return fail(bw + ": \"step\" is not true or false");
                }
                step = s->get<bool>();
            }
            Json tl = Json::object();
            tl["name"] = it.key();
            if (auto k = it->find("move"); k != it->end()) {
                Json frames;
                if (!keys(*k, 2, duration, step, bw + " move",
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
                if (!keys(*k, 1, duration, step, bw + " rotate",
                          [](Json& f, const std::vector<double>& v) { f["rotate"] = v[0]; }, frames)) {
                    return false;
                }
                tl["rotateFrame"] = std::move(frames);
            }
            if (auto k = it->find("scale"); k != it->end()) {
                Json frames;
                if (!keys(*k, 2, duration, step, bw + " scale",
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
            Json frames;
            bool valuesOk = true;
            if (!keys(*it, 1, duration, true, sw,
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

    std::string file;
    std::vector<std::string>& errors;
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
