#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace com::velk::platform {

// A decoded image: RGBA8, rows from the top.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The size the header (IHDR) claims, read without decoding; false when the bytes do not start
    // like a PNG.
    static bool readSize(const std::uint8_t* data, std::size_t size, int& width, int& height);
    // Nothing when the bytes are not a readable PNG, or when the header claims a side above maxSide
    // (checked before any pixel memory is taken).
    static std::optional<PngImage> decode(const std::uint8_t* data, std::size_t size, int maxSide = MAX_SIDE);

    // No device takes a texture side above this; decoding beyond it would only exhaust memory.
    static constexpr int MAX_SIDE = 16384;
    // Encodes RGBA rows (top first) as PNG; false when writing failed.
    static bool write(const char* path, int width, int height, const std::uint8_t* rgba);
    // The same encoding into memory; nothing when encoding failed.
    static std::optional<std::vector<std::uint8_t>> encode(int width, int height, const std::uint8_t* rgba);

    // Sets the decoder up once, on the calling thread, so that threads may then decode side by side.
    static void prepareDecoding();
    // For a process that decodes one unchanging data pack over and over (the fuzzer): while on, every
    // picture decoded is kept, and the same bytes are answered with a copy of it. Off (the default)
    // drops what was kept.
    static void keepDecoded(bool on);

    std::vector<std::uint8_t> readRect(int x, int y, int w, int h) const;
};

} // namespace com::velk::platform
