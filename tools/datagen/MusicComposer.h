#pragma once

#include <vector>

#include "PackPlan.h"

namespace datagen {

// Writes a short loop from a track description: a chord per bar, a seeded melody in four-bar phrases
// (A A' B A), bass, pad, arpeggio and drums in the track's style. The loop is rendered on a circle: a
// note that rings past the last sample carries on at the first, so the end flows into the start with no
// fade, no gap and no jump; its length is a whole number of bars of whole-sample beats.
class MusicComposer {
public:
    static constexpr float PEAK = 0.85f;

    struct Note {
        long start = 0;      // sample
        long length = 0;     // samples the note is held
        float frequency = 0; // Hz
    };

    static long beatSamples(const MusicPlan& plan);
    static long loopSamples(const MusicPlan& plan);

    static std::vector<float> compose(const MusicPlan& plan);

    // The melody's notes, for tests and for listening to a track's tune alone.
    static std::vector<Note> melody(const MusicPlan& plan);
    // Frequency of scale index k (0 = the root, may be negative or beyond one octave) in the given octave.
    static float scaleFrequency(const MusicPlan& plan, int index, int octave);
    // Adds a note into the loop, wrapping round its end.
    static void addNote(std::vector<float>& loop, const Note& note, const InstrumentPlan& instrument, float gain,
                        int sampleRate);
};

} // namespace datagen
