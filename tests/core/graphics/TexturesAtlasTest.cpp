/*
 * Checks how an atlas turns pixel regions into texture coordinates, takes them from a JSON table
 * and draws them by name. Regions may be added before the texture is set or after it, and both
 * routes must end in the same coordinates and the same bounds check. Refused tables, dropped
 * regions and missed draws are also judged by their log lines, which must appear exactly once.
 */
#include <gtest/gtest.h>

#include "AtlasTestHost.h"
#include "support/LogCapture.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/graphics/TexturesAtlasLoader.h"

using com::velk::core::graphics::TexturesAtlas;
using com::velk::core::graphics::TexturesAtlasLoader;
using com::velk::core::graphics::TextureSettings;
using com::velk::core::misc::Vector2;
using com::velk::platform::Bytes;
using com::velk::testing::AtlasTestHost;
using com::velk::testing::LogCapture;

namespace {

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The corners run bottom left, top left, top right, bottom right. v is negative downwards: the top
// of the image is 0, its bottom -1.
void expectUv(const TextureSettings& s, float u0, float u1, float vTop, float vBottom) {
    const Vector2 expected[4] = {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(s.uv[i].x, expected[i].x) << s.toString() << " corner " << i;
        EXPECT_FLOAT_EQ(s.uv[i].y, expected[i].y) << s.toString() << " corner " << i;
    }
}

} // namespace

TEST(TexturesAtlas, TextureCoordinatesOfRegions) {
    AtlasTestHost t;
    TexturesAtlas atlas("a");
    atlas.addTextureSettings("before", 50, 20, 100, 40); // computed when the texture arrives
    Bytes png = AtlasTestHost::png(200, 100);
    atlas.setTextureAtlas(t.host.device.createTexture(png.data(), png.size()));
    atlas.addTextureSettings("after", 0, 50, 200, 50); // computed at once

    const TextureSettings* whole = atlas.getTextureSettings(std::nullopt);
    ASSERT_NE(whole, nullptr);
    EXPECT_FALSE(whole->textureName.has_value());
    EXPECT_EQ(whole->width, 200);
    EXPECT_EQ(whole->height, 100);
    expectUv(*whole, 0.0f, 1.0f, 0.0f, -1.0f);

    const TextureSettings* before = atlas.getTextureSettings("before");
    ASSERT_NE(before, nullptr);
    // u runs from 50/200 to (50 + 100)/200, v from -20/100 to -(20 + 40)/100.
    expectUv(*before, 0.25f, 0.75f, -0.2f, -0.6f);
    EXPECT_EQ(before->baseWidth, 100); // a table region records its own size
    const TextureSettings* after = atlas.getTextureSettings("after");
    ASSERT_NE(after, nullptr);
    expectUv(*after, 0.0f, 1.0f, -0.5f, -1.0f);

    EXPECT_EQ(atlas.getTextureSettings("Before"), nullptr); // exact, case-sensitive
    EXPECT_EQ(atlas.getTextureSettings("missing"), nullptr);
}

TEST(TexturesAtlas, RegionTableKeepsFileOrderAndLaterDuplicates) {
    TexturesAtlas atlas("a");
    // The key b occurs twice, and meta and rotated are extra members the reader has to tolerate.
    const std::string json = R"({"meta": {"size": 1}, "frames": {
        "b": {"frame": {"x": 1, "y": 2, "w": 3, "h": 4}, "rotated": false},
        "a": {"frame": {"x": 0, "y": 0, "w": 8, "h": 8}},
        "b": {"frame": {"x": 10, "y": 20, "w": 30, "h": 40}}}})";
    ASSERT_TRUE(TexturesAtlasLoader::readRegionTable(text(json), "Images/a.json", atlas));
    const auto& settings = atlas.getSettings();
    // The second b replaces the values of the first but keeps its place, so b stays ahead of a.
    ASSERT_EQ(settings.size(), 2u);
    EXPECT_EQ(settings[0].textureName, "b");
    EXPECT_EQ(settings[1].textureName, "a");
    EXPECT_EQ(settings[0].x, 10);
    EXPECT_EQ(settings[0].y, 20);
    EXPECT_EQ(settings[0].width, 30);
    EXPECT_EQ(settings[0].height, 40);
}

TEST(TexturesAtlas, BrokenRegionTablesAreRefused) {
    struct Case {
        const char* what;
        const char* json;
    };
    // 4294967296 is 2^32 and would turn into a plausible 0 if cut to 32 bits. The 0.5 and "0" rows
    // demand a real JSON integer, with no rounding or text conversion.
    const Case cases[] = {
        {"not json", R"({"frames": {)"},
        {"not an object", R"([1, 2])"},
        {"no frames", R"({"regions": {}})"},
        {"frames not an object", R"({"frames": [1]})"},
        {"region without frame", R"({"frames": {"a": {"x": 1}}})"},
        {"region not an object", R"({"frames": {"a": 3}})"},
        {"missing h", R"({"frames": {"a": {"frame": {"x": 0, "y": 0, "w": 1}}}})"},
        {"float", R"({"frames": {"a": {"frame": {"x": 0.5, "y": 0, "w": 1, "h": 1}}}})"},
        {"string", R"({"frames": {"a": {"frame": {"x": "0", "y": 0, "w": 1, "h": 1}}}})"},
        {"too big", R"({"frames": {"a": {"frame": {"x": 4294967296, "y": 0, "w": 1, "h": 1}}}})"},
    };
    for (const auto& c : cases) {
        // A new capture per case keeps lines of earlier cases out of the count.
        LogCapture log;
        TexturesAtlas atlas("a");
        EXPECT_FALSE(TexturesAtlasLoader::readRegionTable(text(c.json), "Images/a.json", atlas)) << c.what;
        EXPECT_EQ(log.count("Images/a.json"), 1) << c.what;
    }
}

TEST(TexturesAtlas, RegionsOutsideTheImageAreDropped) {
    AtlasTestHost t;
    LogCapture log;
    TexturesAtlas atlas("a");
    // 190 + 10 and 90 + 10 land exactly on 200 and 100, so this region fits, while the next one
    // reaches 210. The check has to wait for the texture, which brings the image size.
    atlas.addTextureSettings("inside", 190, 90, 10, 10);
    atlas.addTextureSettings("wide", 190, 0, 20, 10);
    atlas.addTextureSettings("negative", -1, 0, 5, 5);
    Bytes png = AtlasTestHost::png(200, 100);
    atlas.setTextureAtlas(t.host.device.createTexture(png.data(), png.size()));
    // The size is known by now, and 95 + 10 passes the height of 100.
    atlas.addTextureSettings("late", 0, 95, 10, 10);

    EXPECT_NE(atlas.getTextureSettings("inside"), nullptr);
    EXPECT_NE(atlas.getTextureSettings(std::nullopt), nullptr);
    for (const char* name : {"wide", "negative", "late"}) {
        EXPECT_EQ(atlas.getTextureSettings(name), nullptr) << name;
        EXPECT_EQ(log.count(std::string("Texture region outside its image: a ") + name), 1) << name;
    }
}

TEST(TexturesAtlas, DrawingAMissingRegionDrawsNothingAndSaysSoOnce) {
    AtlasTestHost t;
    auto atlas = t.makeAtlas("a", 64, 32);
    atlas->addTextureSettings("box", 0, 0, 16, 16);
    LogCapture log;
    const auto& draws = t.drawFrame([&](auto& canvas) {
        for (int i = 0; i < 2; ++i) {
            atlas->drawTexture(canvas, "nothing", {0, 0}, 0.0f, {1, 1}, {0, 0}, 1.0f);
        }
        atlas->drawTexture(canvas, "box", {0, 0}, 0.0f, {1, 1}, {0, 0}, 1.0f);
    });
    ASSERT_EQ(draws.size(), 1u);
    // The single draw is the box, so the two misses before it neither recorded anything nor
    // stopped the later call.
    EXPECT_EQ(draws[0].state.texture, atlas->getTexture().get());
    EXPECT_EQ(draws[0].state.pass, 0);
    EXPECT_EQ(log.count("Incorrect texture: nothing"), 1);
}
