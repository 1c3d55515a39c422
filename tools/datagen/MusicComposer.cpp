/*
 * Composes a looping track by mixing synthesised notes and drum hits into one buffer. compose
 * sizes the loop from beatSamples, adds the lead notes that melody returns, then goes bar by bar
 * through pad, bass, arpeggio and drums, and normalises the sum at the end. Pitches travel as
 * scale indices until scaleFrequency turns them into Hz. addNote and addDrum both write modulo the
 * loop length, which carries tails over the seam. Random choices come from generators seeded by
 * the plan, so the order of the draws is part of the result.
 */
#include "MusicComposer.h"

#include <algorithm>
#include <cmath>

#include "Random.h"
#include "SoundSynth.h"

namespace datagen {

namespace {

constexpr float TWO_PI = 6.28318530718f;
constexpr float NOTE_RELEASE = 0.07f; // seconds a held note takes to die away after its length

// Rounds down for negative a as well, where plain division rounds towards zero: floorDiv(-1, 7) is
// -1 and floorDiv(-8, 7) is -2. b has to be positive.
int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Chord tones of a bar as scale indices: a triad stacked in thirds on the bar's degree.
std::vector<int> chordOf(const MusicPlan& plan, int bar) {
    if (plan.chords.empty()) {
        return {0, 2, 4};
    }
    // Degrees count from 1 and the list repeats: with four chords, bar 5 uses chords[1]. Degree 5
    // gives {4, 6, 8}, which may run past the scale's end; scaleFrequency folds such indices into
    // the next octave.
    const int degree = plan.chords[static_cast<std::size_t>(bar) % plan.chords.size()] - 1;
    return {degree, degree + 2, degree + 4};
}

// Tries the chord tones in five octaves and keeps the one closest to around. On a tie the first
// one met wins: chord {0, 2, 4}, size 7 and around 3 give 2, not 4.
int nearestChordTone(const std::vector<int>& chord, int size, int around) {
    int best = around;
    int bestDistance = 1 << 20;
    for (int octave = -2; octave <= 2; ++octave) {
        for (int tone : chord) {
            const int candidate = tone + octave * size;
            const int d = std::abs(candidate - around);
            if (d < bestDistance) {
                bestDistance = d;
                best = candidate;
            }
        }
    }
    return best;
}

// Renders the hit into a buffer of its own and mixes it in on the circle. The loop must hold at
// least one sample, since its size is the divisor.
void addDrum(std::vector<float>& loop, long start, const SoundLayer& layer, int rate) {
    std::vector<float> hit(static_cast<std::size_t>(std::lround((layer.length + 0.01f) * rate)), 0.0f);
    SoundSynth::renderLayer(layer, rate, 0, hit);
    const long n = static_cast<long>(loop.size());
    for (std::size_t i = 0; i < hit.size(); ++i) {
        // The second modulo brings a negative start back into range as well; a swung hit in the
        // last bar may run past the end and lands at the beginning.
        loop[static_cast<std::size_t>(((start + static_cast<long>(i)) % n + n) % n)] += hit[i];
    }
}

SoundLayer kickLayer(float gain) {
    SoundLayer l;
    l.wave = SoundLayer::Wave::Sine;
    l.freq = {150.0f, 48.0f};
    l.length = 0.2f;
    l.attack = 0.001f;
    l.decay = 0.08f;
    l.gain = gain;
    return l;
}

SoundLayer snareLayer(float gain, std::uint32_t seed) {
    SoundLayer l;
    l.wave = SoundLayer::Wave::Noise;
    l.length = 0.16f;
    l.attack = 0.001f;
    l.decay = 0.05f;
    l.highpass = 1500.0f;
    l.lowpass = {9000.0f};
    l.gain = gain;
    l.seed = seed;
    return l;
}

// The pitched half of a snare. The straight and shuffle styles lay it under snareLayer's noise,
// the soft style uses it alone.
SoundLayer snareBody(float gain) {
    SoundLayer l;
    l.wave = SoundLayer::Wave::Triangle;
    l.freq = {200.0f, 160.0f};
    l.length = 0.09f;
    l.attack = 0.001f;
    l.decay = 0.03f;
    l.gain = gain * 0.6f;
    return l;
}

SoundLayer hatLayer(float gain, std::uint32_t seed) {
    SoundLayer l;
    l.wave = SoundLayer::Wave::Noise;
    l.length = 0.05f;
    l.attack = 0.0005f;
    l.decay = 0.013f;
    l.highpass = 7000.0f;
    l.gain = gain;
    l.seed = seed;
    return l;
}

SoundLayer tomLayer(float gain, float pitch) {
    SoundLayer l;
    l.wave = SoundLayer::Wave::Sine;
    // The second frequency follows the first, so a pitch of 180 gives {180, 99}.
    l.freq = {pitch, pitch * 0.55f};
    l.length = 0.3f;
    l.attack = 0.002f;
    l.decay = 0.11f;
    l.gain = gain;
    return l;
}

} // namespace

// Multiplies before dividing and drops the remainder, so that each beat has the same whole number
// of samples: 22050 Hz at 128 bpm gives 10335. A bpm of 0 or less gives 0 instead of a division by
// zero.
long MusicComposer::beatSamples(const MusicPlan& plan) {
    return plan.bpm > 0 ? static_cast<long>(plan.sampleRate) * 60 / plan.bpm : 0;
}

// Built from the rounded beat, not from seconds, so that it equals the sum of the bar lengths
// compose steps by: 10335 samples, 4 beats and 8 bars give 330720.
long MusicComposer::loopSamples(const MusicPlan& plan) {
    return beatSamples(plan) * plan.beatsPerBar * plan.bars;
}

// Splits the index into whole octaves and a scale step, then goes through the MIDI note number,
// where 69 is 440 Hz. With scale {0, 2, 4, 5, 7, 9, 11}, root 60 and octave 4, index 9 gives one
// wrap and step 4, so note 76 or about 659 Hz; index -1 gives note 59. Octave 4 leaves the root
// where the plan puts it.
float MusicComposer::scaleFrequency(const MusicPlan& plan, int index, int octave) {
    const int size = static_cast<int>(plan.scale.size());
    if (size == 0) {
        return 440.0f;
    }
    const int wraps = floorDiv(index, size);
    const int step = plan.scale[static_cast<std::size_t>(index - wraps * size)];
    const int midi = plan.root + 12 * wraps + step + 12 * (octave - 4);
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

void MusicComposer::addNote(std::vector<float>& loop, const Note& note, const InstrumentPlan& inst, float gain,
                            int sampleRate) {
    if (gain <= 0.0f || loop.empty()) {
        return;
    }
    const float rate = static_cast<float>(sampleRate);
    const float held = static_cast<float>(note.length) / rate;
    // Plucked voices fade by themselves; held voices ring to their length and then die away quickly.
    const long n = static_cast<long>(loop.size());
    // Six release times bring the tail down to about 0.25 percent. The cap at n keeps a long note
    // from wrapping onto itself.
    const long total = std::min(n, static_cast<long>(std::lround((held + NOTE_RELEASE * 6.0f) * rate)));
    // Detune is in cents, 1200 to the octave: 10 gives a ratio of about 1.0058. Zero marks that
    // there is no second oscillator.
    const float second = inst.detune > 0.0f ? std::pow(2.0f, inst.detune / 1200.0f) : 0.0f;
    float phaseA = 0.0f, phaseB = 0.25f;
    float low1 = 0.0f, low2 = 0.0f;
    // Coefficient of a one-pole filter, between 0 and 1: a cutoff of 2000 Hz at 22050 Hz gives
    // about 0.43. The cutoff is held at 0.45 of the sample rate, just below the Nyquist limit.
    const float a = inst.lowpass > 0.0f ? 1.0f - std::exp(-TWO_PI * std::min(inst.lowpass, rate * 0.45f) / rate) : 1.0f;
    for (long i = 0; i < total; ++i) {
        const float t = static_cast<float>(i) / rate;
        float env = inst.attack > 0.0f ? std::min(1.0f, t / inst.attack) : 1.0f;
        if (inst.decay > 0.0f) {
            env *= std::exp(-std::max(0.0f, t - inst.attack) / inst.decay);
        }
        if (t > held) {
            env *= std::exp(-(t - held) / NOTE_RELEASE);
        }
        // The envelope is 0 on the first sample of an attack, so the test on t is needed; without
        // it such a note would end before it sounds.
        if (env < 1e-4f && t > inst.attack) {
            break;
        }
        float v = SoundSynth::oscillator(inst.wave, phaseA, 0.5f);
        phaseA += note.frequency / rate;
        // Keeps the phase within one cycle, so that float precision does not fade over a long
        // note.
        phaseA -= std::floor(phaseA);
        if (second > 0.0f) {
            // Halving the sum keeps a detuned voice at the peak level of a single one.
            v = 0.5f * (v + SoundSynth::oscillator(inst.wave, phaseB, 0.5f));
            phaseB += note.frequency * second / rate;
            phaseB -= std::floor(phaseB);
        }
        if (inst.lowpass > 0.0f) {
            // Two one-pole stages in series give a steeper roll-off than one; their state has to
            // live across samples, hence the variables outside the loop.
            low1 += a * (v - low1);
            low2 += a * (low1 - low2);
            v = low2;
        }
        loop[static_cast<std::size_t>(((note.start + i) % n + n) % n)] += v * env * gain;
    }
}

// Writes the tune as events in eighths and scale indices, then converts them to samples and Hz.
// The variable around carries the last pitch from bar to bar, so each new bar continues from where
// the tune stands.
std::vector<MusicComposer::Note> MusicComposer::melody(const MusicPlan& plan) {
    if (plan.scale.empty() || plan.bpm <= 0 || plan.beatsPerBar <= 0) {
        return {};
    }
    struct Event {
        int step;   // eighth within the bar
        int length; // eighths
        int pitch;  // scale index
    };
    const int size = static_cast<int>(plan.scale.size());
    const int steps = plan.beatsPerBar * 2;
    const long eighth = beatSamples(plan) / 2;
    // The added 1 keeps the seed non-zero for a plan seed of 0. compose seeds its own generator
    // differently, so draws made there leave the tune alone.
    Random random(static_cast<std::uint64_t>(plan.seed) * 2654435761ull + 1ull);

    // One bar of melody over a chord, starting near `around`.
    auto makeBar = [&](int bar, int& around, bool cadence) {
        const std::vector<int> chord = chordOf(plan, bar);
        std::vector<Event> events;
        if (cadence) {
            // the phrase comes to rest: a chord tone held to the end of the bar
            const int pitch = nearestChordTone({chord[0], chord[1]}, size, around);
            // The resting pitch is chosen before the pickup moves around. With four beats the bar
            // is a pickup of 2 eighths and a rest note of 6; with two beats the rest note fills
            // all 4.
            const int pickup = plan.beatsPerBar >= 3 ? 2 : 0;
            if (pickup > 0) {
                around = nearestChordTone(chord, size, around + (random.below(2) == 0 ? 1 : -1));
                events.push_back({0, pickup, around});
            }
            events.push_back({pickup, steps - pickup, pitch});
            around = pitch;
            return events;
        }
        int step = 0;
        while (step < steps) {
            // True on every fourth eighth: steps 0 and 4 of a four-beat bar, its first and third
            // beats.
            const bool strong = step % 2 == 0 && (step / 2) % 2 == 0;
            int length;
            // Drawn even where an odd step ignores it. Each draw moves the generator on, so
            // adding, dropping or reordering one changes the tune of every existing seed.
            const int roll = random.below(10);
            if (step % 2 == 1) {
                // A single eighth from an odd step brings the tune back onto the beat.
                length = 1;
            } else if (roll < 4) {
                length = 2;
            } else if (roll < 7) {
                length = 1;
            } else if (roll < 9 && step + 4 <= steps) {
                // A length of 3 ends on an odd step, which the next pass fills with one eighth or
                // a rest. Rolls 7 and 8 without room for 4 fall through to a length of 2.
                length = step + 3 <= steps && random.below(2) == 0 ? 3 : 4;
            } else {
                length = 2;
            }
            length = std::min(length, steps - step);
            // Rests fall on weak steps only; on a strong one the short circuit also skips the
            // draw.
            if (!strong && random.below(9) == 0) {
                step += length; // a breath
                continue;
            }
            int pitch;
            if (strong) {
                // Aims up to one scale step either side of the last pitch and snaps to the chord,
                // so strong beats spell out the harmony.
                pitch = nearestChordTone(chord, size, around + random.below(3) - 1);
            } else {
                const int move = random.below(10);
                const int dir = random.below(2) == 0 ? -1 : 1;
                // Seven rolls in ten move by one scale step, two by two steps, and one repeats the
                // pitch.
                pitch = around + (move < 7 ? dir : move < 9 ? 2 * dir : 0);
            }
            // keep the tune within about an octave and a half of the root
            if (pitch > size + 4) {
                // A nudge, not a clamp to the limit: in a seven-note scale 12 becomes 10. It comes
                // after the snap, so a strong note can leave the chord here.
                pitch -= 2;
            }
            if (pitch < -2) {
                pitch += 2;
            }
            events.push_back({step, length, pitch});
            around = pitch;
            step += length;
        }
        return events;
    };

    std::vector<Note> notes;
    std::vector<std::vector<Event>> phraseA;
    int around = 2;
    const char form[] = {'A', 'A', 'B', 'A'};
    // Rounds up, so ten bars make three phrases, the last with two bars.
    const int phrases = (plan.bars + 3) / 4;
    for (int p = 0; p < phrases; ++p) {
        const char kind = form[p % 4];
        std::vector<std::vector<Event>> phrase;
        for (int b = 0; b < 4 && p * 4 + b < plan.bars; ++b) {
            const int bar = p * 4 + b;
            // The track's final bar gets a cadence too, even when its phrase is cut short.
            const bool last = b == 3 || bar == plan.bars - 1;
            // A later A phrase copies the first one except for its last bar, which is composed
            // anew and may end differently.
            if (kind == 'A' && !phraseA.empty() && b < static_cast<int>(phraseA.size()) && !last) {
                phrase.push_back(phraseA[static_cast<std::size_t>(b)]);
                // The copied bar draws nothing, so around is taken from its last note; otherwise
                // the new cadence would start from a stale pitch.
                around = phrase.back().empty() ? around : phrase.back().back().pitch;
            } else {
                phrase.push_back(makeBar(bar, around, last));
            }
        }
        if (kind == 'A' && phraseA.empty()) {
            phraseA = phrase;
        }
        for (std::size_t b = 0; b < phrase.size(); ++b) {
            const long barStart = static_cast<long>(p * 4 + static_cast<int>(b)) * steps * eighth;
            for (const Event& e : phrase[b]) {
                long start = barStart + e.step * eighth;
                if (e.step % 2 == 1) {
                    // Swing delays only the off-beat eighths: with an eighth of 5000 samples, 0.2
                    // moves them 1000 later.
                    start += static_cast<long>(std::lround(plan.swing * static_cast<float>(eighth)));
                }
                // The hold ends an eighth of an eighth early to part neighbouring notes: two
                // eighths of 5000 are held for 9375 samples.
                notes.push_back({start, e.length * eighth - eighth / 8, scaleFrequency(plan, e.pitch, plan.lead.octave)});
            }
        }
    }
    return notes;
}

std::vector<float> MusicComposer::compose(const MusicPlan& plan) {
    if (plan.scale.empty() || plan.bpm <= 0 || plan.bars <= 0 || plan.beatsPerBar <= 0) {
        // An unusable plan gives silence of the length it describes, or an empty buffer where that
        // length is not positive.
        return std::vector<float>(static_cast<std::size_t>(std::max(0L, loopSamples(plan))), 0.0f);
    }
    const int rate = plan.sampleRate;
    const long beat = beatSamples(plan);
    const long bar = beat * plan.beatsPerBar;
    std::vector<float> loop(static_cast<std::size_t>(loopSamples(plan)), 0.0f);
    const int size = static_cast<int>(plan.scale.size());
    Random random(static_cast<std::uint64_t>(plan.seed) * 40503ull + 7ull);

    for (const Note& n : melody(plan)) {
        addNote(loop, n, plan.lead, plan.lead.gain, rate);
    }

    for (int b = 0; b < plan.bars; ++b) {
        const long start = b * bar;
        const std::vector<int> chord = chordOf(plan, b);
        // Folds the chord's root back into the first octave of the scale, so degree 8 of seven
        // notes plays the same bass as degree 1.
        const int root = chord[0] % size;
        // pad: the chord held through the bar
        for (int tone : chord) {
            // The hold stops an eighth of a beat early, but the release still rings into the next
            // bar; after the last bar it rings into the first.
            addNote(loop, {start, bar - beat / 8, scaleFrequency(plan, tone, plan.pad.octave)}, plan.pad,
                    plan.pad.gain, rate);
        }
        // bass
        const float rootF = scaleFrequency(plan, root, plan.bass.octave);
        // Four scale steps above the root, the top tone of the triad; an index past the scale's
        // end moves up an octave.
        const float fifthF = scaleFrequency(plan, root + 4, plan.bass.octave);
        const float lowF = scaleFrequency(plan, root, plan.bass.octave - 1);
        if (plan.drumStyle == "waltz") {
            addNote(loop, {start, beat, rootF}, plan.bass, plan.bass.gain, rate);
        } else if (plan.drumStyle == "march") {
            for (int k = 0; k < plan.beatsPerBar; ++k) {
                addNote(loop, {start + k * beat, beat * 3 / 4, k % 2 == 0 ? rootF : fifthF}, plan.bass,
                        plan.bass.gain, rate);
            }
        } else if (plan.drumStyle == "tribal") {
            addNote(loop, {start, beat * 2, rootF}, plan.bass, plan.bass.gain, rate);
            // The multiplication comes first, so an odd beat length loses at most half a sample
            // here.
            addNote(loop, {start + beat * 5 / 2, beat / 2, lowF}, plan.bass, plan.bass.gain, rate);
            // In a shorter bar this note would start at or after the next bar line.
            if (plan.beatsPerBar >= 4) {
                addNote(loop, {start + beat * 3, beat, rootF}, plan.bass, plan.bass.gain, rate);
            }
        } else {
            // Any style not named above gets this bass, also a name that no drum branch below
            // knows, which then plays without drums.
            addNote(loop, {start, beat * 2 - beat / 8, rootF}, plan.bass, plan.bass.gain, rate);
            if (plan.beatsPerBar >= 4) {
                addNote(loop, {start + beat * 2, beat - beat / 8, fifthF}, plan.bass, plan.bass.gain, rate);
                addNote(loop, {start + beat * 3, beat - beat / 8, random.below(2) == 0 ? rootF : lowF}, plan.bass,
                        plan.bass.gain, rate);
            }
        }
        // arpeggio, or the "pah" chords of a waltz
        if (plan.arp.gain > 0.0f) {
            if (plan.drumStyle == "waltz") {
                // Starts at 1 because the bass has the first beat; three tones sound together,
                // hence the lower gain for each.
                for (int k = 1; k < plan.beatsPerBar; ++k) {
                    for (int tone : chord) {
                        addNote(loop, {start + k * beat, beat / 2, scaleFrequency(plan, tone, plan.arp.octave)},
                                plan.arp, plan.arp.gain * 0.6f, rate);
                    }
                }
            } else {
                const int pattern[] = {0, 1, 2, 1, 0, 2, 1, 2};
                for (int k = 0; k < plan.beatsPerBar * 2; ++k) {
                    const int idx = pattern[k % 8];
                    // The second half of the pattern plays an octave higher: chord {0, 2, 4} in a
                    // seven-note scale gives 0, 2, 4, 2, 7, 11, 9, 11.
                    const int tone = chord[static_cast<std::size_t>(idx)] + (k % 8 >= 4 ? size : 0);
                    // k * beat is halved as a whole, so even k land exactly on the beat; adding up
                    // halved beats would drift when the beat is odd.
                    long at = start + k * beat / 2;
                    if (k % 2 == 1) {
                        at += static_cast<long>(std::lround(plan.swing * static_cast<float>(beat / 2)));
                    }
                    addNote(loop, {at, beat / 2 - beat / 16, scaleFrequency(plan, tone, plan.arp.octave)}, plan.arp,
                            plan.arp.gain, rate);
                }
            }
        }
        // drums
        const std::uint32_t seed = plan.seed * 31u + static_cast<std::uint32_t>(b) * 977u;
        for (int k = 0; k < plan.beatsPerBar * 2; ++k) {
            const int beatIndex = k / 2;
            const bool onBeat = k % 2 == 0;
            long at = start + k * beat / 2;
            if (!onBeat) {
                at += static_cast<long>(std::lround(plan.swing * static_cast<float>(beat / 2)));
            }
            // A seed that changes with bar and step keeps the noise hits from being copies of each
            // other.
            const std::uint32_t s = seed + static_cast<std::uint32_t>(k);
            if (plan.drumStyle == "straight" || plan.drumStyle == "shuffle") {
                if (onBeat && beatIndex % 2 == 0 && plan.kick > 0) addDrum(loop, at, kickLayer(plan.kick), rate);
                if (onBeat && beatIndex % 2 == 1 && plan.snare > 0) {
                    addDrum(loop, at, snareLayer(plan.snare, s), rate);
                    addDrum(loop, at, snareBody(plan.snare), rate);
                }
                if (plan.hat > 0) addDrum(loop, at, hatLayer(plan.hat * (onBeat ? 1.0f : 0.6f), s), rate);
            } else if (plan.drumStyle == "soft") {
                if (onBeat && beatIndex == 0 && plan.kick > 0) addDrum(loop, at, kickLayer(plan.kick), rate);
                // The middle of the bar by whole division: the third beat of four, the second of
                // three.
                if (onBeat && beatIndex == plan.beatsPerBar / 2 && plan.snare > 0) {
                    addDrum(loop, at, snareBody(plan.snare), rate);
                }
                if (onBeat && plan.hat > 0) addDrum(loop, at, hatLayer(plan.hat, s), rate);
            } else if (plan.drumStyle == "waltz") {
                if (onBeat && beatIndex == 0 && plan.kick > 0) addDrum(loop, at, kickLayer(plan.kick), rate);
                if (onBeat && beatIndex > 0 && plan.hat > 0) addDrum(loop, at, hatLayer(plan.hat, s), rate);
                if (onBeat && beatIndex > 0 && plan.snare > 0) addDrum(loop, at, snareLayer(plan.snare * 0.5f, s), rate);
            } else if (plan.drumStyle == "march") {
                if (onBeat && plan.kick > 0) addDrum(loop, at, kickLayer(plan.kick * (beatIndex == 0 ? 1.0f : 0.7f)), rate);
                if (!onBeat && plan.snare > 0) addDrum(loop, at, snareLayer(plan.snare * 0.7f, s), rate);
                if (plan.hat > 0 && onBeat) addDrum(loop, at, hatLayer(plan.hat, s), rate);
                // a little roll into every fourth bar
                if (b % 4 == 3 && k >= plan.beatsPerBar * 2 - 2 && plan.snare > 0) {
                    // Falls a quarter beat after each of the bar's last two half-beats; the offset
                    // of 99 gives it other noise than the regular snare at the same step.
                    addDrum(loop, at + beat / 4, snareLayer(plan.snare * 0.6f, s + 99u), rate);
                }
            } else if (plan.drumStyle == "tribal") {
                if (onBeat && beatIndex == 0 && plan.kick > 0) addDrum(loop, at, kickLayer(plan.kick), rate);
                // Both tables are read with the same k % 8. The zero pitches stand only where toms
                // is 0, so a new hit needs an entry in each.
                static const int toms[] = {1, 0, 0, 1, 1, 0, 1, 1};
                static const float pitches[] = {180.0f, 0, 0, 140.0f, 200.0f, 0, 160.0f, 120.0f};
                if (plan.tom > 0 && toms[k % 8]) addDrum(loop, at, tomLayer(plan.tom, pitches[k % 8]), rate);
                if (plan.hat > 0 && !onBeat) addDrum(loop, at, hatLayer(plan.hat, s), rate);
            }
        }
    }
    // The parts simply add up and may pass full scale, so the level is set once over the whole
    // mix, which keeps their balance.
    SoundSynth::normalize(loop, PEAK);
    return loop;
}

} // namespace datagen
