#pragma once

#include <optional>
#include <string>
#include <vector>

namespace datagen {

// Reads an Ogg Vorbis file from memory back into samples (first channel), so that the generator can
// check what it wrote before it counts as done.
class OggDecoder {
public:
    struct Result {
        int sampleRate = 0;
        int channels = 0;
        std::vector<float> samples;
    };

    // Nothing when the bytes are not a readable Ogg Vorbis stream.
    static std::optional<Result> decode(const std::string& bytes);
};

} // namespace datagen
