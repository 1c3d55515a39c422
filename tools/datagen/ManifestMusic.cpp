/*
 * Turns one entry of the "music" section into a MusicPlan: tempo, harmony, instruments and drums.
 * Values are read in an order that matters, since the chord range depends on the scale and the
 * closing checks on tempo, bars and sample rate. Those checks make sure that the loop has an
 * accepted length and that its beats fall on whole samples. Errors do not stop the track from
 * being added to the pack.
 */
#include "ManifestSections.h"

#include <set>

namespace datagen::manifest {

namespace {

// The fallback is the track's default for this instrument. It is returned whole when the member is
// absent or no object, and otherwise fills in member by member.
InstrumentPlan readInstrument(const Reader& parent, const char* key, InstrumentPlan fallback,
                              std::vector<std::string>& errors) {
    if (!parent.has(key)) {
        return fallback;
    }
    const Json& object = parent.at(key);
    if (!object.is_object()) {
        parent.fail(key, "expected an object");
        return fallback;
    }
    Reader r(object, parent.where(key), errors);
    onlyKnown(object, {"wave", "gain", "octave", "attack", "decay", "lowpass", "detune"}, parent.where(key), errors);
    // Starting from the fallback means that {"gain": 0.5} changes the gain alone and keeps the
    // default wave, octave and envelope.
    InstrumentPlan i = fallback;
    bool ok = true;
    if (r.has("wave")) {
        i.wave = parseWave(r.string("wave", "sine"), ok);
        if (!ok) {
            r.fail("wave", "expected sine, triangle, square, saw or noise");
        }
    }
    i.gain = r.number("gain", i.gain, 0.0f, 2.0f);
    i.octave = r.integer("octave", i.octave, 1, 8);
    i.attack = r.number("attack", i.attack, 0.0f, 4.0f);
    i.decay = r.number("decay", i.decay, 0.0f, 16.0f);
    i.lowpass = r.number("lowpass", i.lowpass, 0.0f, 20000.0f);
    i.detune = r.number("detune", i.detune, 0.0f, 100.0f);
    return i;
}

} // namespace

void readMusic(const Json& object, const std::string& where, const std::string& file, PackPlan& pack,
               std::vector<std::string>& errors) {
    if (!object.is_object()) {
        errors.push_back(where + ": expected an object");
        return;
    }
    Reader r(object, where, errors);
    onlyKnown(object, {"name", "bpm", "beatsPerBar", "bars", "root", "scale", "chords", "seed", "sampleRate",
                       "quality", "swing", "lead", "bass", "pad", "arp", "drums"}, where, errors);
    MusicPlan m;
    m.sourceFile = file;
    m.name = r.string("name", "", true);
    // Only a single file name is accepted, so "a/b" and "a..b" are both refused. A missing name is
    // reported twice, once by string() and once here.
    if (m.name.empty() || m.name.find('/') != std::string::npos || m.name.find("..") != std::string::npos) {
        r.fail("name", "expected a plain file name");
    }
    m.bpm = r.integer("bpm", 100, 30, 300);
    m.beatsPerBar = r.integer("beatsPerBar", 4, 2, 12);
    m.bars = r.integer("bars", 12, 1, 256);
    m.root = r.integer("root", 60, 24, 96);
    // Entries are semitone steps from 0 to 11. An absent, empty or faulty list is replaced by the
    // major scale below.
    m.scale = r.integers("scale", 0, 11);
    if (m.scale.empty()) {
        m.scale = {0, 2, 4, 5, 7, 9, 11};
    }
    // Chords count scale steps from 1, so the scale must be settled first: a five-note scale
    // allows 1 to 5, the default one 1 to 7.
    m.chords = r.integers("chords", 1, static_cast<int>(m.scale.size()));
    if (m.chords.empty()) {
        m.chords = {1};
    }
    // The upper limit, 1073741824, fits an int and the lower one is 0, so the cast to unsigned
    // keeps the value.
    m.seed = static_cast<std::uint32_t>(r.integer("seed", 1, 0, 1 << 30));
    m.sampleRate = r.integer("sampleRate", 44100, 8000, 48000);
    m.quality = r.number("quality", 0.3f, -0.1f, 1.0f);
    m.swing = r.number("swing", 0.0f, 0.0f, 0.5f);
    m.lead = readInstrument(r, "lead", InstrumentPlan{SoundLayer::Wave::Triangle, 0.3f, 5, 0.01f, 0.35f, 0.0f, 0.0f},
                            errors);
    m.bass = readInstrument(r, "bass", InstrumentPlan{SoundLayer::Wave::Sine, 0.35f, 2, 0.01f, 0.5f, 0.0f, 0.0f},
                            errors);
    m.pad = readInstrument(r, "pad", InstrumentPlan{SoundLayer::Wave::Saw, 0.0f, 4, 0.3f, 2.0f, 1200.0f, 8.0f},
                           errors);
    m.arp = readInstrument(r, "arp", InstrumentPlan{SoundLayer::Wave::Square, 0.0f, 4, 0.005f, 0.15f, 2500.0f, 0.0f},
                           errors);
    // Without "drums" the plan keeps its own initial drum values. With it, each level left out
    // becomes 0 and the style "straight".
    if (r.has("drums")) {
        if (!r.at("drums").is_object()) {
            r.fail("drums", "expected an object");
        } else {
            Reader d(r.at("drums"), r.where("drums"), errors);
            onlyKnown(r.at("drums"), {"kick", "snare", "hat", "tom", "style"}, r.where("drums"), errors);
            m.kick = d.number("kick", 0.0f, 0.0f, 2.0f);
            m.snare = d.number("snare", 0.0f, 0.0f, 2.0f);
            m.hat = d.number("hat", 0.0f, 0.0f, 2.0f);
            m.tom = d.number("tom", 0.0f, 0.0f, 2.0f);
            m.drumStyle = d.string("style", "straight");
            static const std::set<std::string> styles = {"straight", "waltz", "march", "tribal", "shuffle", "soft"};
            if (!styles.count(m.drumStyle)) {
                d.fail("style", "expected straight, waltz, march, tribal, shuffle or soft");
            }
        }
    }
    // The defaults give 12 bars × 4 beats × 60 / 100 = 28.8 s, while 8 bars would give 19.2 s and
    // be reported. bpm cannot be 0 here, because integer() returns either 30 to 300 or the default
    // 100.
    const double seconds = static_cast<double>(m.bars) * m.beatsPerBar * 60.0 / m.bpm;
    if (seconds < 20.0 || seconds > 40.0) {
        errors.push_back(where + ": the loop lasts " + std::to_string(seconds) + " s; tracks last 20 to 40 s");
    }
    // At 44100 Hz and 100 bpm, 2646000 / 100 leaves no remainder and a beat is 26460 samples. At
    // 110 bpm the remainder is 60, so the tempo is refused.
    if ((static_cast<long long>(m.sampleRate) * 60) % m.bpm != 0) {
        errors.push_back(where + ": a beat must be a whole number of samples (sampleRate × 60 / bpm), so the "
                                 "loop closes exactly");
    }
    pack.music.push_back(std::move(m));
}

} // namespace datagen::manifest
