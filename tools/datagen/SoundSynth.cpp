/*
 * Mixes the layers of a sound into one buffer of samples. render() works out the length, then adds
 * each repeat of each layer through renderLayer(), and normalize() scales the finished sum, so a
 * layer's gain only sets its level relative to the others. Within a layer each sample passes from
 * the oscillator or noise through the low-pass and high-pass filters to the envelope. Noise is
 * seeded from the plan, so a sound repeats exactly from call to call.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>

#include "Random.h"

namespace datagen {

namespace {
constexpr float TWO_PI = 6.28318530718f;
constexpr float RELEASE_SECONDS = 0.006f; // every layer ends on a short ramp, never on a click
}

// Example: {220, 880} at t = 0.5 gives 220 * 4^0.5 = 440. The points must be above zero, because
// neighbours are divided.
float SoundSynth::glide(const std::vector<float>& points, float t) {
    if (points.empty()) {
        return 440.0f;
    }
    if (points.size() == 1) {
        return points.front();
    }
    const float pos = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    // At t = 1 the index stays one short of the last point and f becomes 1, so points[i + 1]
    // exists.
    const std::size_t i = std::min(static_cast<std::size_t>(pos), points.size() - 2);
    const float f = pos - static_cast<float>(i);
    // exponential: equal steps in pitch
    return points[i] * std::pow(points[i + 1] / points[i], f);
}

// Expects a phase in [0, 1). Noise has no phase; renderLayer() draws it directly.
float SoundSynth::oscillator(SoundLayer::Wave wave, float phase, float duty) {
    switch (wave) {
    case SoundLayer::Wave::Sine:
        return std::sin(TWO_PI * phase);
    case SoundLayer::Wave::Triangle:
        return 1.0f - 4.0f * std::fabs(phase - 0.5f);
    case SoundLayer::Wave::Square:
        return phase < duty ? 0.8f : -0.8f;
    case SoundLayer::Wave::Saw:
        return 2.0f * phase - 1.0f;
    case SoundLayer::Wave::Noise:
        return 0.0f;
    }
    return 0.0f;
}

void SoundSynth::renderLayer(const SoundLayer& layer, int sampleRate, long start, std::vector<float>& out) {
    const float rate = static_cast<float>(sampleRate);
    const long length = std::max(1L, static_cast<long>(std::lround(layer.length * rate)));
    Random noise(layer.seed * 7919ull + 17ull);
    float phase = 0.0f;
    float low1 = 0.0f, low2 = 0.0f, high = 0.0f;
    for (long i = 0; i < length; ++i) {
        const long at = start + i;
        if (at >= static_cast<long>(out.size())) {
            break;
        }
        const float t = static_cast<float>(i) / rate;
        const float progress = static_cast<float>(i) / static_cast<float>(length);
        float freq = glide(layer.freq, progress);
        if (layer.vibratoDepth > 0.0f) {
            // The depth is in semitones: 12 would swing a full octave up and down.
            freq *= std::pow(2.0f, layer.vibratoDepth / 12.0f * std::sin(TWO_PI * layer.vibratoRate * t));
        }
        float v;
        if (layer.wave == SoundLayer::Wave::Noise) {
            v = noise.uniform() * 2.0f - 1.0f;
        } else {
            v = oscillator(layer.wave, phase, layer.duty);
            // Adding up the phase keeps the wave continuous while the frequency glides; computing
            // it from t would make it jump.
            phase += freq / rate;
            phase -= std::floor(phase);
        }
        if (!layer.lowpass.empty()) {
            const float cutoff = std::min(glide(layer.lowpass, progress), rate * 0.45f);
            const float a = 1.0f - std::exp(-TWO_PI * cutoff / rate);
            // Two one-pole stages in a row cut more steeply than one. The cutoff is held below
            // half the sample rate.
            low1 += a * (v - low1);
            low2 += a * (low1 - low2);
            v = low2;
        }
        if (layer.highpass > 0.0f) {
            const float a = 1.0f - std::exp(-TWO_PI * std::min(layer.highpass, rate * 0.45f) / rate);
            // high follows the slow part of the signal, and subtracting it leaves the fast part.
            high += a * (v - high);
            v -= high;
        }
        float env = layer.attack > 0.0f ? std::min(1.0f, t / layer.attack) : 1.0f;
        if (layer.decay > 0.0f && t > layer.attack) {
            env *= std::exp(-(t - layer.attack) / layer.decay);
        }
        const float remaining = static_cast<float>(length - i) / rate;
        // The ramp multiplies the decay, so a layer cut off while still loud also fades out.
        if (remaining < RELEASE_SECONDS) {
            env *= remaining / RELEASE_SECONDS;
        }
        if (layer.tremoloDepth > 0.0f) {
            // The gain swings between 1 and 1 - tremoloDepth, starting at 1.
            env *= 1.0f - layer.tremoloDepth * (0.5f - 0.5f * std::cos(TWO_PI * layer.tremoloRate * t));
        }
        out[static_cast<std::size_t>(at)] += v * env * layer.gain;
    }
}

void SoundSynth::normalize(std::vector<float>& samples, float peak) {
    float top = 0.0f;
    for (float s : samples) {
        top = std::max(top, std::fabs(s));
    }
    // Near silence is left as it is, since dividing by such a peak would blow it up.
    if (top <= 1e-6f) {
        return;
    }
    const float k = peak / top;
    for (float& s : samples) {
        s *= k;
    }
}

std::vector<float> SoundSynth::render(const SoundPlan& sound, int sampleRate) {
    float end = 0.0f;
    for (const SoundLayer& layer : sound.layers) {
        // The end of the last repeat: at 0.1, three repeats 0.2 apart and length 0.3 give 0.1 +
        // 0.4 + 0.3 = 0.8 seconds.
        const float last = layer.at + static_cast<float>(layer.repeatCount - 1) * layer.repeatInterval + layer.length;
        end = std::max(end, last);
    }
    // A given duration wins even when layers run longer; renderLayer() stops at the end of the
    // buffer.
    const float seconds = std::max(MIN_SECONDS, sound.duration > 0.0f ? sound.duration : end + TAIL_SECONDS);
    std::vector<float> out(static_cast<std::size_t>(std::max(1L, std::lround(seconds * sampleRate))), 0.0f);
    for (const SoundLayer& layer : sound.layers) {
        for (int r = 0; r < layer.repeatCount; ++r) {
            const float at = layer.at + static_cast<float>(r) * layer.repeatInterval;
            SoundLayer copy = layer;
            // Each repeat gets its own seed, so repeated noise bursts are not identical copies.
            copy.seed = layer.seed + static_cast<std::uint32_t>(r);
            renderLayer(copy, sampleRate, std::lround(at * sampleRate), out);
        }
    }
    normalize(out, PEAK);
    return out;
}

} // namespace datagen
