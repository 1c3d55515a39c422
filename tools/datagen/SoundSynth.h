#pragma once

#include <vector>

#include "PackPlan.h"

namespace datagen {

// Renders a sound recipe: every layer is an oscillator or noise with a gliding pitch, an envelope,
// optional vibrato, tremolo and filters, repeated when asked; the sum is scaled to a common peak.
class SoundSynth {
public:
    static constexpr float PEAK = 0.8f;
    static constexpr float TAIL_SECONDS = 0.02f;
    static constexpr float MIN_SECONDS = 0.1f; // shorter effects are padded with silence

    static std::vector<float> render(const SoundPlan& sound, int sampleRate);

    // One layer added into out from sample `start` on (clipped to the buffer).
    static void renderLayer(const SoundLayer& layer, int sampleRate, long start, std::vector<float>& out);
    // The instantaneous frequency of a glide over [0, 1] of the layer.
    static float glide(const std::vector<float>& points, float t);
    static float oscillator(SoundLayer::Wave wave, float phase, float duty);
    static void normalize(std::vector<float>& samples, float peak);
};

} // namespace datagen
