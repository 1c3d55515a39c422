#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

// Mono samples (-1 … 1) to an Ogg Vorbis file with libvorbisenc. The stream's serial number is given, so the
// same samples always give the same bytes.
class OggEncoder {
public:
    static constexpr int CHUNK = 1024;

    // Empty when the encoder refuses the settings.
    static std::string encode(const std::vector<float>& samples, int sampleRate, float quality, std::uint32_t serial);
};

} // namespace datagen
