/*
 * Checks how PNG headers are read and pictures decoded, with files from the encoder and files
 * built here byte by byte. The small writer below lets a test claim any size in a header with
 * valid checksums, so a refusal comes from the claim and not from a damaged header. The tests
 * cover size limits, malformed starts, conversion to RGBA and the optional store of decoded
 * pictures, whose switch is shared by the whole program.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/PngImage.h"
#include "platform/headless/RecordingRenderDevice.h"
#include "support/LogCapture.h"

using com::velk::platform::PngImage;
using com::velk::platform::headless::RecordingRenderDevice;
using com::velk::testing::LogCapture;

namespace {

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) {
            // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is mixed in only for a set bit, without a branch.
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // PNG stores numbers high byte first: 258 becomes 0, 0, 1, 2.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& body) {
    putBigEndian(out, static_cast<std::uint32_t>(body.size()));
    // The checksum covers the type and the body but not the length, so it starts after the four
    // length bytes.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    putBigEndian(out, crc32(out.data() + start, out.size() - start));
}

// A small, well-formed file (valid checksums) whose header claims width x height RGBA pixels.
std::vector<std::uint8_t> claimingPng(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    putBigEndian(ihdr, width);
    putBigEndian(ihdr, height);
    // 8 bits per channel and colour type 6 (RGBA), then compression, filter and interlace methods,
    // all 0.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    putChunk(png, "IHDR", ihdr);
    // The data stays this short whatever size the header claims.
    putChunk(png, "IDAT", {0x78, 0x9c, 0x63, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01});
    putChunk(png, "IEND", {});
    return png;
}

} // namespace

TEST(PngImage, AHeaderClaimingAHugeImageIsRefusedBeforeDecoding) {
    struct Case {
        std::uint32_t width, height;
    };
    // 30000 x 30000 in RGBA is 3.6 billion bytes, more than a signed 32-bit number holds. The
    // third case is one over the limit on a single side, and the last height is the largest that
    // still fits an int.
    const Case cases[] = {{30000, 30000}, {100000, 100000}, {RecordingRenderDevice::MAX_TEXTURE_SIZE + 1, 1},
                          {1, 0x7fffffff}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const auto png = claimingPng(c.width, c.height);
        int w = 0;
        int h = 0;
        ASSERT_TRUE(PngImage::readSize(png.data(), png.size(), w, h));
        EXPECT_EQ(static_cast<std::uint32_t>(w), c.width);
        EXPECT_EQ(static_cast<std::uint32_t>(h), c.height);
        LogCapture log;
        RecordingRenderDevice device;
        EXPECT_EQ(device.createTexture(png.data(), png.size()), nullptr);
        // A single line shows that no failed decode was reported on top of the size.
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.count("Texture too large: " + std::to_string(c.width) + "x" + std::to_string(c.height)), 1);
        EXPECT_FALSE(PngImage::decode(png.data(), png.size(), 1024).has_value());
    }
}

TEST(PngImage, TheHeaderSizeIsReadOnlyFromAWellFormedStart) {
    const std::vector<std::uint8_t> rgba(3 * 2 * 4, 0x7f);
    const auto real = PngImage::encode(3, 2, rgba.data());
    ASSERT_TRUE(real.has_value());
    int w = 0;
    int h = 0;
    ASSERT_TRUE(PngImage::readSize(real->data(), real->size(), w, h));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    // The bound includes its own value: a side of 3 passes a bound of 3.
    const auto image = PngImage::decode(real->data(), real->size(), 3);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->rgba, rgba);
    // A side above the given bound is refused even for a real image.
    EXPECT_FALSE(PngImage::decode(real->data(), real->size(), 2).has_value());

    const auto zeroWide = claimingPng(0, 5);
    auto changed = claimingPng(4, 4);
    // 8 signature bytes and 4 length bytes come first, so byte 12 is the first letter of the chunk
    // type.
    changed[12] = 'X';
    const auto notIhdr = changed;
    // 8 + 4 + 4 + 4 = 20 bytes end just after the width, so the height is missing.
    const std::vector<std::uint8_t> cut(real->begin(), real->begin() + 20);
    for (const std::vector<std::uint8_t>* bytes : {&zeroWide, &notIhdr, &cut}) {
        EXPECT_FALSE(PngImage::readSize(bytes->data(), bytes->size(), w, h));
        EXPECT_FALSE(PngImage::decode(bytes->data(), bytes->size()).has_value());
    }
    EXPECT_FALSE(PngImage::readSize(nullptr, 0, w, h));
}

TEST(PngImage, PicturesWithAndWithoutAlphaDecodeToTheirRgbaBytes) {
    // Two pixels: (10, 20, 30) and (200, 100, 50), without an alpha channel (colour type 2).
    std::vector<std::uint8_t> rgb = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    putBigEndian(ihdr, 2);
    putBigEndian(ihdr, 1);
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    putChunk(rgb, "IHDR", ihdr);
    putChunk(rgb, "IDAT", {0x78, 0x9c, 0x63, 0xe0, 0x12, 0x91, 0x3b, 0x91, 0x62, 0x04, 0x00, 0x04, 0x71, 0x01, 0x9b});
    putChunk(rgb, "IEND", {});
    // The second pixel is fully transparent but has a colour, so a decoder that multiplied colour
    // by alpha would fail here.
    const std::vector<std::uint8_t> withAlpha = {10, 20, 30, 128, 200, 100, 50, 0};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> png;
        std::vector<std::uint8_t> rgba;
    };
    const Case cases[] = {
        {"with alpha", *PngImage::encode(2, 1, withAlpha.data()), withAlpha},
        {"without alpha (opaque)", rgb, {10, 20, 30, 255, 200, 100, 50, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto image = PngImage::decode(c.png.data(), c.png.size());
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->width, 2);
        EXPECT_EQ(image->height, 1);
        EXPECT_EQ(image->rgba, c.rgba);
    }
}

TEST(PngImage, KeptPicturesAnswerOnlyTheirOwnBytes) {
    // Two files of one size and header that differ in a pixel: a kept picture found by its size or header
    // would hand the first one's pixels to the second.
    const std::vector<std::uint8_t> first = {1, 2, 3, 255, 4, 5, 6, 255};
    const std::vector<std::uint8_t> second = {1, 2, 3, 255, 4, 5, 7, 255};
    const auto firstPng = *PngImage::encode(2, 1, first.data());
    const auto secondPng = *PngImage::encode(2, 1, second.data());
    PngImage::keepDecoded(true);
    // The first round fills the store and the second is answered with both pictures in it.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "decoded" : "kept");
        auto a = PngImage::decode(firstPng.data(), firstPng.size());
        auto b = PngImage::decode(secondPng.data(), secondPng.size());
        ASSERT_TRUE(a.has_value());
        ASSERT_TRUE(b.has_value());
        EXPECT_EQ(a->rgba, first);
        EXPECT_EQ(b->rgba, second);
        // A kept picture still answers to the caller's own bound.
        EXPECT_FALSE(PngImage::decode(firstPng.data(), firstPng.size(), 1).has_value());
    }
    // The switch is static and would otherwise stay on for later tests in this process.
    PngImage::keepDecoded(false);
    auto again = PngImage::decode(secondPng.data(), secondPng.size());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->rgba, second);
}
