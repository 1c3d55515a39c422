/*
 * Turns a list of absolute keys into consecutive frames that each carry a duration. bake() first
 * checks and parses the whole list, then writes the frames: a linear, step or last key becomes one
 * frame, a longer eased segment one sampled frame for each frame of time. The layout of the values
 * is left to the caller's fill, and the durations add up to the animation's duration.
 */
#include "ArmatureKeys.h"

#include <cmath>

namespace datagen {

std::optional<ArmatureKeys::Ease> ArmatureKeys::easeNamed(const std::string& n) {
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

// Runs from 0 to 1 except for STEP, which stays at the start value. At t = 0.5 IN gives 0.25 and
// OUT 0.75; IN_OUT gives 0.125 at t = 0.25.
double ArmatureKeys::eased(Ease e, double t) {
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

double ArmatureKeys::rounded(double v, double unit) { return std::round(v / unit) * unit; }

bool ArmatureKeys::bake(ArmatureFields& fields, const Json& list, int values, int duration, Ease ease, bool easeKeys,
                        const std::string& where, const std::function<void(Json&, const std::vector<double>&)>& fill,
                        Json& out) {
    if (!list.is_array() || list.empty()) {
        return fields.fail(where + ": keys must be a non-empty list");
    }
    out = Json::array();
    // Below any valid frame, so it also marks that no key has been read yet and that the first one
    // must be at frame 0.
    int previous = -1;
    struct Key {
        int frame;
        std::vector<double> v;
        Ease ease;
    };
    std::vector<Key> parsed;
    const auto n = static_cast<std::size_t>(values + 1);
    for (const auto& key : list) {
        // One extra element is accepted only as an easing name: [4, 10, "in"] is a one-value key
        // with its own easing.
        const bool named = easeKeys && key.is_array() && key.size() == n + 1 && key.back().is_string();
        if (!key.is_array() || (key.size() != n && !named) || !key[0].is_number_integer()) {
            return fields.fail(where + ": a key is [frame" + std::string(values > 1 ? ", x, y" : ", value") +
                               (easeKeys ? "], optionally with an easing after the values" : "]"));
        }
        Ease keyEase = ease;
        if (named) {
            const auto e = easeNamed(key.back().get<std::string>());
            if (!e) {
                return fields.fail(where + ": the easing \"" + key.back().get<std::string>() +
                                   "\" is not linear, in, out, inOut or step");
            }
            keyEase = *e;
        }
        const int frame = key[0].get<int>();
        if (frame <= previous || frame > duration || (previous < 0 && frame != 0)) {
            return fields.fail(where + ": key frames must rise from 0 and stay within the duration");
        }
        std::vector<double> v(static_cast<std::size_t>(values));
        for (int i = 0; i < values; ++i) {
            if (!ArmatureFields::number(key[static_cast<std::size_t>(i + 1)], v[static_cast<std::size_t>(i)])) {
                return fields.fail(where + ": key values must be numbers");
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
        // A segment shorter than two frames has no frame between its keys to sample, so its easing
        // cannot show.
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
        // Easing "in" from 0 at frame 0 to 8 at frame 4 writes 0, 0.5, 2 and 4.5, one frame each;
        // the key at frame 4 then writes the 8 itself.
        for (int k = from; k < next; ++k) {
            const double t = eased(e, static_cast<double>(k - from) / (next - from));
            std::vector<double> v(parsed[i].v.size());
            for (std::size_t c = 0; c < v.size(); ++c) {
                // The key's own value is kept as given; just the computed ones are shortened.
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

} // namespace datagen
