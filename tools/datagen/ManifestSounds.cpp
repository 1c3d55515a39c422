/*
 * Turns the manifest section for a sound library into a SoundLibraryPlan and appends it to the
 * pack. readSoundLibrary makes one SoundPlan per key under "sounds" and passes each element of its
 * layers array to readLayer, which appends a SoundLayer to that sound. Problems go to the shared
 * errors list under a path such as where.sounds.click.layers[0], and reading mostly carries on so
 * that one run reports many of them. A library with reported errors can still reach the pack, so
 * errors has to be looked at before the pack is used.
 */
#include "ManifestSections.h"

#include <algorithm>

namespace datagen::manifest {

namespace {

// Appends one layer unless the element is no object; a layer with a bad field is reported and
// still appended.
void readLayer(const Json& object, const std::string& where, SoundPlan& sound, std::vector<std::string>& errors) {
    if (!object.is_object()) {
        errors.push_back(where + ": expected an object");
        return;
    }
    Reader r(object, where, errors);
    onlyKnown(object, {"wave", "freq", "at", "len", "gain", "attack", "decay", "vibrato", "tremolo", "duty", "lowpass",
                       "highpass", "repeat", "seed"}, where, errors);
    SoundLayer layer;
    bool ok = true;
    const std::string wave = r.string("wave", "sine");
    layer.wave = parseWave(wave, ok);
    if (!ok) {
        r.fail("wave", "expected sine, triangle, square, saw or noise");
    }
    layer.freq = r.numbers("freq", {440.0f}, 1.0f, 20000.0f);
    layer.at = r.number("at", 0.0f, 0.0f, 10.0f);
    layer.length = r.number("len", 0.1f, 0.001f, 60.0f);
    layer.gain = r.number("gain", 0.5f, 0.0f, 4.0f);
    layer.attack = r.number("attack", 0.005f, 0.0f, 10.0f);
    layer.decay = r.number("decay", 0.0f, 0.0f, 60.0f);
    const std::vector<float> vibrato = r.numbers("vibrato", {0.0f, 0.0f}, 0.0f, 100.0f, 2, 2);
    // Both elements are indexed without a check, so numbers() has to hand back two values even
    // after it has reported an error.
    layer.vibratoRate = vibrato[0];
    layer.vibratoDepth = vibrato[1];
    const std::vector<float> tremolo = r.numbers("tremolo", {0.0f, 0.0f}, 0.0f, 100.0f, 2, 2);
    layer.tremoloRate = tremolo[0];
    // Rate and depth share one range, so the depth is cut here without an error: [5, 3] gives rate
    // 5 and depth 1.
    layer.tremoloDepth = std::min(1.0f, tremolo[1]);
    layer.duty = r.number("duty", 0.5f, 0.01f, 0.99f);
    layer.lowpass = r.numbers("lowpass", {}, 10.0f, 20000.0f);
    layer.highpass = r.number("highpass", 0.0f, 0.0f, 20000.0f);
    const std::vector<float> repeat = r.numbers("repeat", {1.0f, 0.0f}, 0.0f, 1000.0f, 2, 2);
    // The count is cut to a whole number and raised to at least 1: [2.9, 0.5] gives 2, [0, 0.5]
    // gives 1.
    layer.repeatCount = std::max(1, static_cast<int>(repeat[0]));
    layer.repeatInterval = repeat[1];
    layer.seed = static_cast<std::uint32_t>(r.integer("seed", 1, 0, 1 << 30));
    sound.layers.push_back(layer);
}

} // namespace

void readSoundLibrary(const Json& object, const std::string& where, const std::string& file, PackPlan& pack,
                      std::vector<std::string>& errors) {
    if (!object.is_object()) {
        errors.push_back(where + ": expected an object");
        return;
    }
    Reader r(object, where, errors);
    onlyKnown(object, {"url", "sampleRate", "quality", "sounds"}, where, errors);
    SoundLibraryPlan lib;
    lib.sourceFile = file;
    lib.url = r.string("url", "", true);
    if (!lib.url.empty() && !isSafeRelativePath(lib.url)) {
        r.fail("url", "must be a relative path without \"..\"");
    }
    lib.sampleRate = r.integer("sampleRate", 22050, 8000, 48000);
    lib.quality = r.number("quality", 0.3f, -0.1f, 1.0f);
    if (!r.has("sounds") || !r.at("sounds").is_object() || r.at("sounds").empty()) {
        r.fail("sounds", "expected an object of sounds");
        // Without sounds the whole library is dropped, while a bad sound further down costs only
        // that sound.
        return;
    }
    for (auto it = r.at("sounds").begin(); it != r.at("sounds").end(); ++it) {
        const std::string at = where + ".sounds." + it.key();
        if (!it.value().is_object()) {
            errors.push_back(at + ": expected an object");
            continue;
        }
        Reader rs(it.value(), at, errors);
        onlyKnown(it.value(), {"fileName", "duration", "layers"}, at, errors);
        SoundPlan sound;
        sound.name = it.key();
        sound.fileName = rs.string("fileName", "");
        // The key stands in for a missing fileName, so a sound "ui/click" is refused unless it
        // also gives a fileName such as "click".
        const std::string stem = sound.fileName.empty() ? sound.name : sound.fileName;
        if (stem.find('/') != std::string::npos || stem.find("..") != std::string::npos || stem.empty()) {
            errors.push_back(at + ": the file name may hold neither \"/\" nor \"..\"");
            continue;
        }
        sound.duration = rs.number("duration", 0.0f, 0.0f, 60.0f);
        if (!rs.has("layers") || !rs.at("layers").is_array() || rs.at("layers").empty()) {
            rs.fail("layers", "expected a non-empty array");
            continue;
        }
        int index = 0;
        for (const Json& layer : rs.at("layers")) {
            readLayer(layer, at + ".layers[" + std::to_string(index++) + "]", sound, errors);
        }
        lib.sounds.push_back(std::move(sound));
    }
    pack.soundLibraries.push_back(std::move(lib));
}

} // namespace datagen::manifest
