/*
 * Converts the three timeline members of one animation into the lists that the runtime's animation
 * object holds. events(), bones() and slots() stand on their own and share nothing but the error
 * list behind fields; each treats an absent member as success without output, and stops at the
 * first problem with its message recorded. Key lists go through ArmatureKeys::bake(), with a
 * lambda that names the values of one frame. A list is put into out only after all of it has
 * passed.
 */
#include "ArmatureTimelines.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ArmatureKeys.h"

namespace datagen {

using Ease = ArmatureKeys::Ease;

bool ArmatureTimelines::events(ArmatureFields& fields, const Json& a, int duration, const std::string& where,
                               Json& out) {
    auto e = a.find("events");
    if (e == a.end()) {
        return true;
    }
    if (!e->is_array()) {
        return fields.fail(where + ": \"events\" is not a list");
    }
    std::vector<std::pair<int, std::string>> list;
    for (const auto& ev : *e) {
        // The order of the tests matters: size and types are settled before get reads an element.
        if (!ev.is_array() || ev.size() != 2 || !ev[0].is_number_integer() || !ev[1].is_string() ||
            ev[0].get<int>() < 0 || ev[0].get<int>() > duration) {
            return fields.fail(where + ": an event is [frame within the duration, name]");
        }
        list.emplace_back(ev[0].get<int>(), ev[1].get<std::string>());
    }
    // Events may be listed in any order, but the gaps below need rising frames; a stable sort
    // keeps events of one frame in the manifest's order.
    std::stable_sort(list.begin(), list.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    Json frames = Json::array();
    int at = 0;
    for (const auto& [frame, eventName] : list) {
        // Time is written as gaps: events at frames 5, 5 and 8 give the durations 5, 0, 0, 3, 0,
        // where the zero-length frames carry the names.
        if (frame > at) {
            frames.push_back(Json{{"duration", frame - at}});
            at = frame;
        }
        frames.push_back(Json{{"duration", 0}, {"event", eventName}});
    }
    out["frame"] = std::move(frames);
    return true;
}

bool ArmatureTimelines::bones(ArmatureFields& fields, const Json& a, int duration,
                              const std::set<std::string>& boneNames, const std::string& where, Json& out) {
    auto b = a.find("bones");
    if (b == a.end()) {
        return true;
    }
    if (!b->is_object()) {
        return fields.fail(where + ": \"bones\" is not an object");
    }
    Json list = Json::array();
    for (auto it = b->begin(); it != b->end(); ++it) {
        const std::string bw = where + " bone \"" + it.key() + "\"";
        if (!boneNames.count(it.key())) {
            return fields.fail(bw + ": not a bone");
        }
        if (!it->is_object()) {
            return fields.fail(bw + ": not an object");
        }
        // The easing for keys that name none of their own; "step": true is another way of writing
        // "ease": "step".
        Ease ease = Ease::LINEAR;
        if (auto s = it->find("step"); s != it->end()) {
            if (!s->is_boolean()) {
                return fields.fail(bw + ": \"step\" is not true or false");
            }
            ease = s->get<bool>() ? Ease::STEP : Ease::LINEAR;
        }
        if (auto e = it->find("ease"); e != it->end()) {
            const auto named = e->is_string() ? ArmatureKeys::easeNamed(e->get<std::string>()) : std::nullopt;
            if (!named) {
                return fields.fail(bw + ": \"ease\" is not linear, in, out, inOut or step");
            }
            // Only a true "step" beside a different easing conflicts; "step": false with "ease":
            // "step" still ends up as STEP.
            if (ease == Ease::STEP && *named != Ease::STEP) {
                return fields.fail(bw + ": \"step\" and \"ease\" disagree");
            }
            ease = *named;
        }
        Json tl = Json::object();
        tl["name"] = it.key();
        if (auto k = it->find("move"); k != it->end()) {
            Json frames;
            // Two values a key, x and y; bake records its own message, so a failure is just passed
            // on.
            if (!ArmatureKeys::bake(
                    fields, *k, 2, duration, ease, true, bw + " move",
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
            if (!ArmatureKeys::bake(
                    fields, *k, 1, duration, ease, true, bw + " rotate",
                    [](Json& f, const std::vector<double>& v) { f["rotate"] = v[0]; }, frames)) {
                return false;
            }
            tl["rotateFrame"] = std::move(frames);
        }
        if (auto k = it->find("scale"); k != it->end()) {
            Json frames;
            if (!ArmatureKeys::bake(
                    fields, *k, 2, duration, ease, true, bw + " scale",
                    [](Json& f, const std::vector<double>& v) {
                        f["x"] = v[0];
                        f["y"] = v[1];
                    },
                    frames)) {
                return false;
            }
            tl["scaleFrame"] = std::move(frames);
        }
        // A bone with none of the three members still gets an entry, holding just its name.
        list.push_back(std::move(tl));
    }
    out["bone"] = std::move(list);
    return true;
}

bool ArmatureTimelines::slots(ArmatureFields& fields, const Json& a, int duration,
                              const std::set<std::string>& slotNames, const std::vector<std::string>& pointNames,
                              const std::string& where, Json& out) {
    auto s = a.find("slots");
    if (s == a.end()) {
        return true;
    }
    if (!s->is_object()) {
        return fields.fail(where + ": \"slots\" is not an object");
    }
    Json list = Json::array();
    for (auto it = s->begin(); it != s->end(); ++it) {
        const std::string sw = where + " slot \"" + it.key() + "\"";
        if (!slotNames.count(it.key())) {
            return fields.fail(sw + ": not a slot");
        }
        // The converter puts points into slotNames as well, so they pass the test above and need a
        // refusal of their own.
        if (std::find(pointNames.begin(), pointNames.end(), it.key()) != pointNames.end()) {
            return fields.fail(sw + ": a point always shows, so that the game can read where it is");
        }
        Json frames;
        bool valuesOk = true;
        // STEP, with no easing allowed in the keys, means that bake hands on the keys' values as
        // they are, never one in between, so the whole-number test sees just what the manifest
        // holds.
        if (!ArmatureKeys::bake(
                fields, *it, 1, duration, Ease::STEP, false, sw,
                [&](Json& f, const std::vector<double>& v) {
                    // fill has no way to stop bake, so a bad value is noted here and reported
                    // afterwards; the frames built are then dropped.
                    if (v[0] != std::floor(v[0]) || v[0] < -1 || v[0] > 0) {
                        valuesOk = false; // each slot has one display: 0 shows it, -1 hides it
                    }
                    f["value"] = static_cast<int>(v[0]);
                },
                frames)) {
            return false;
        }
        if (!valuesOk) {
            return fields.fail(sw + ": a display key is 0 (shown) or -1 (hidden)");
        }
        list.push_back(Json{{"name", it.key()}, {"displayFrame", std::move(frames)}});
    }
    out["slot"] = std::move(list);
    return true;
}

} // namespace datagen
