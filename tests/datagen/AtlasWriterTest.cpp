#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "AtlasWriter.h"
#include "ManifestReader.h"
#include "PlaceholderPainter.h"
#include "Silhouette.h"
#include "TempFolder.h"
#include "platform/PngImage.h"

using com::velk::platform::PngImage;
using datagen::testing::TempFolder;

namespace {

const char* MANIFEST = R"({"atlases": [{"url": "test/images", "regions": {
    "wide": {"size": [300, 40]},
    "sheet": {"size": [120, 60], "grid": [3, 2]},
    "arrows": {"size": [100, 50], "grid": [2, 1], "looks": ["arrow-left", "arrow-right"]},
    "ground": {"size": [80, 60], "hitMap": [{"rect": [0, 40, 80, 20]}, {"circle": [40, 20, 10]}]},
    "tiny": {"size": [3, 3]},
    "table": {"size": [80, 60], "wallsOf": "ground", "clear": [{"rect": [70, 0, 10, 10]}],
              "marks": [{"colour": "#102030", "shapes": [{"rect": [48, 2, 10, 10]}]},
                        {"colour": "#f0e0d0", "shapes": [{"rect": [53, 7, 10, 10]}]}]},
    "maze": {"size": [100, 60], "grooves": {"origin": [50, -100], "width": 8, "link": 16,
             "points": [[-40, 130], [-28, 130], [-16, 130], [30, 130]]}}}}]})";

struct Written {
    nlohmann::ordered_json table;
    PngImage image;
};

Written writeAtlas(const TempFolder& folder, const char* manifest = MANIFEST, const std::string& emojiFont = "") {
    datagen::ManifestReader reader;
    reader.readText(manifest, "test.json");
    reader.finish();
    EXPECT_TRUE(reader.errors().empty());
    datagen::OutputFolder out(folder.str());
    std::vector<std::string> errors;
    datagen::AtlasWriter(QM_FONT_DIR, "dejavu/DejaVuSans-Bold.ttf", emojiFont)
        .write(reader.plan().atlases[0], out, errors);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
    Written w;
    w.table = nlohmann::ordered_json::parse(folder.read("Images/test/images.json"), nullptr, false);
    const std::string png = folder.read("Images/test/images.png");
    std::optional<PngImage> decoded =
        PngImage::decode(reinterpret_cast<const std::uint8_t*>(png.data()), png.size());
    EXPECT_TRUE(decoded.has_value());
    if (decoded) {
        w.image = *decoded;
    }
    return w;
}

int alpha(const PngImage& img, int x, int y) {
    return img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4 + 3];
}

} // namespace

TEST(AtlasWriter, TableHasTheAtlasFormatInManifestOrder) {
    TempFolder folder;
    const Written w = writeAtlas(folder);
    ASSERT_FALSE(w.table.is_discarded());
    ASSERT_TRUE(w.table.is_object());
    ASSERT_EQ(w.table.size(), 1u);
    const auto& frames = w.table.at("frames");
    const std::vector<std::string> names = {"wide", "sheet", "arrows", "ground", "tiny", "table", "maze"};
    ASSERT_EQ(frames.size(), names.size());
    std::size_t i = 0;
    for (auto it = frames.begin(); it != frames.end(); ++it, ++i) {
        EXPECT_EQ(it.key(), names[i]);
        const auto& frame = it.value().at("frame");
        for (const char* member : {"x", "y", "w", "h"}) {
            EXPECT_TRUE(frame.at(member).is_number_integer()) << it.key() << "." << member;
        }
        EXPECT_LE(frame.at("x").get<int>() + frame.at("w").get<int>(), w.image.width);
        EXPECT_LE(frame.at("y").get<int>() + frame.at("h").get<int>(), w.image.height);
    }
    EXPECT_EQ(frames.at("sheet").at("frame").at("w"), 120);
    EXPECT_EQ(frames.at("sheet").at("frame").at("h"), 60);
}

TEST(AtlasWriter, PicturesFillTheirRegionsAndGuttersStayClear) {
    TempFolder folder;
    const Written w = writeAtlas(folder);
    ASSERT_GT(w.image.width, 0);
    const auto& frames = w.table.at("frames");
    for (const char* name : {"wide", "sheet", "tiny"}) {
        const auto& f = frames.at(name).at("frame");
        const int x = f.at("x"), y = f.at("y"), fw = f.at("w"), fh = f.at("h");
        SCOPED_TRACE(name);
        // a box fills its whole region ...
        EXPECT_EQ(alpha(w.image, x, y), 255);
        EXPECT_EQ(alpha(w.image, x + fw - 1, y + fh - 1), 255);
        // ... and nothing leaks into the gutter around it
        EXPECT_EQ(alpha(w.image, x - 1, y), 0);
        EXPECT_EQ(alpha(w.image, x + fw, y + fh - 1), 0);
        EXPECT_EQ(alpha(w.image, x, y + fh), 0);
    }
    // the box's colour comes from its name, the outline is darker
    const auto& wide = frames.at("wide").at("frame");
    const datagen::Rgba colour = datagen::PlaceholderPainter::colourOf("wide");
    const std::size_t inner = (static_cast<std::size_t>(wide.at("y").get<int>() + 4) * w.image.width +
                               wide.at("x").get<int>() + 4) * 4;
    EXPECT_EQ(w.image.rgba[inner], colour.r);
    EXPECT_EQ(w.image.rgba[inner + 1], colour.g);
    const std::size_t edge = (static_cast<std::size_t>(wide.at("y").get<int>()) * w.image.width +
                              wide.at("x").get<int>()) * 4;
    EXPECT_LT(w.image.rgba[edge] + w.image.rgba[edge + 1] + w.image.rgba[edge + 2], colour.r + colour.g + colour.b);
}

TEST(AtlasWriter, HitMapsAreExactlyTheirShapes) {
    TempFolder folder;
    const Written w = writeAtlas(folder);
    const auto& f = w.table.at("frames").at("ground").at("frame");
    const int x = f.at("x"), y = f.at("y");
    // solid: the floor strip and the disc; clear: the air around the disc
    struct Probe {
        int px, py;
        bool solid;
    };
    const Probe probes[] = {{0, 59, true}, {79, 40, true}, {40, 20, true}, {31, 20, true},
                            {40, 8, false}, {5, 5, false}, {75, 39, false}, {49, 29, false}};
    for (const Probe& p : probes) {
        EXPECT_EQ(alpha(w.image, x + p.px, y + p.py) > 127, p.solid) << p.px << "," << p.py;
    }
}

TEST(AtlasWriter, ArrowFramesPointTheirWay) {
    TempFolder folder;
    const Written w = writeAtlas(folder);
    const auto& f = w.table.at("frames").at("arrows").at("frame");
    const int x = f.at("x"), y = f.at("y");
    // each 50 × 50 frame: the tip touches its pointing side at mid-height, the far corners stay clear
    EXPECT_EQ(alpha(w.image, x + 1, y + 25), 255);
    EXPECT_EQ(alpha(w.image, x + 48, y + 2), 0);
    EXPECT_EQ(alpha(w.image, x + 50 + 48, y + 25), 255);
    EXPECT_EQ(alpha(w.image, x + 50 + 1, y + 2), 0);
}

// What the game's geometry needs over a picture's look: the walls of the hit map it names, grooves
// through its points (joined only where two lie within the link), marks in their own colours (a later
// one over an earlier one), and places cut clear.
TEST(AtlasWriter, WallsGroovesAndClearedPlacesArePaintedOverTheLook) {
    TempFolder folder;
    const Written w = writeAtlas(folder);
    auto pixel = [&](const char* region, int px, int py) {
        const auto& f = w.table.at("frames").at(region).at("frame");
        const std::size_t at = (static_cast<std::size_t>(f.at("y").get<int>() + py) * w.image.width +
                                f.at("x").get<int>() + px) * 4;
        return datagen::Rgba{w.image.rgba[at], w.image.rgba[at + 1], w.image.rgba[at + 2], w.image.rgba[at + 3]};
    };
    auto same = [](datagen::Rgba a, datagen::Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };

    // The floor strip and the disc of the map, in one wall colour darker than the picture's own.
    const datagen::Rgba wall = pixel("table", 40, 20);
    const datagen::Rgba own = datagen::PlaceholderPainter::colourOf("table");
    EXPECT_LT(wall.r + wall.g + wall.b, own.r + own.g + own.b);
    for (auto [px, py] : {std::pair{2, 58}, std::pair{77, 41}, std::pair{33, 20}}) {
        EXPECT_TRUE(same(pixel("table", px, py), wall)) << px << "," << py;
    }
    EXPECT_FALSE(same(pixel("table", 6, 6), wall)) << "the air above the floor";
    EXPECT_EQ(pixel("table", 75, 5).a, 0) << "cut clear";
    EXPECT_TRUE(same(pixel("table", 50, 4), datagen::Rgba{0x10, 0x20, 0x30, 255})) << "the first mark";
    EXPECT_TRUE(same(pixel("table", 56, 10), datagen::Rgba{0xf0, 0xe0, 0xd0, 255})) << "the second, over the first";
    EXPECT_TRUE(same(pixel("table", 44, 4), pixel("table", 6, 6))) << "outside the marks";
    EXPECT_EQ(pixel("table", 65, 5).a, 255);

    // Grooves at (10, 30), (22, 30), (34, 30) joined; (80, 30) alone, 46 from its neighbour.
    const datagen::Rgba floor = pixel("maze", 10, 30);
    for (int px : {16, 22, 28, 34, 80}) {
        EXPECT_TRUE(same(pixel("maze", px, 30), floor)) << px;
    }
    const datagen::Rgba channel = pixel("maze", 16, 33);
    EXPECT_FALSE(same(channel, floor)) << "the channel is wider than its floor";
    EXPECT_FALSE(same(pixel("maze", 16, 38), channel)) << "outside the groove";
    EXPECT_FALSE(same(pixel("maze", 57, 30), channel)) << "no link across the gap";
    EXPECT_FALSE(same(pixel("maze", 57, 30), floor));
}

namespace {

const char* EMOJI_FONT = "noto/NotoColorEmoji.ttf";

bool haveEmojiFont() {
    return std::filesystem::exists(std::string(QM_FONT_DIR) + "/" + EMOJI_FONT);
}

// One region per look, each with a name long enough to be drawn and an icon where the look takes one.
std::vector<std::string> everyLook() {
    std::vector<std::string> looks = datagen::Silhouette::looks();
    looks.push_back("ellipse+mouth-open"); // a head with its mouth
    return looks;
}

std::string looksManifest() {
    std::string regions;
    for (const std::string& look : everyLook()) {
        regions += std::string(regions.empty() ? "" : ",") + "\"shape_" + look + "\": {\"size\": [100, 80], \"look\": \"" +
                   look + "\", \"icon\": \"key\"}";
    }
    return R"({"atlases": [{"url": "test/images", "regions": {)" + regions +
           R"(, "sofa_key": {"size": [120, 100], "look": "round", "colour": "#3060c0"}}}]})";
}

datagen::Rgba at(const PngImage& img, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * img.width + x) * 4;
    return datagen::Rgba{img.rgba[i], img.rgba[i + 1], img.rgba[i + 2], img.rgba[i + 3]};
}

} // namespace

TEST(AtlasWriter, EveryLookIsTransparentOutsideItsShapeAndSolidWellInside) {
    TempFolder folder;
    const std::string manifest = looksManifest();
    const Written w = writeAtlas(folder, manifest.c_str(), haveEmojiFont() ? EMOJI_FONT : "");
    for (const std::string& look : everyLook()) {
        SCOPED_TRACE(look);
        const auto& f = w.table.at("frames").at("shape_" + look).at("frame");
        const int x0 = f.at("x"), y0 = f.at("y");
        const datagen::Silhouette shape(look, 100, 80);
        int outside = 0, inside = 0, wrong = 0;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 100; ++x) {
                const float d = shape.distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const int a = alpha(w.image, x0 + x, y0 + y);
                if (d > 1.0f) {
                    ++outside;
                    wrong += a != 0;
                } else if (d < -1.0f) {
                    ++inside;
                    wrong += a != 255;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(inside, 100);
        if (!shape.isBox()) {
            EXPECT_GT(outside, 100); // a silhouette, not a box
        }
    }
}

// An inset frame holds its look smaller, about the frame's middle, and nothing in the margin: every
// frame of the grid alike.
TEST(AtlasWriter, AnInsetDrawsTheLookSmallerInTheMiddleOfEachFrame) {
    TempFolder folder;
    const Written w = writeAtlas(folder, R"({"atlases": [{"url": "test/images", "regions": {
        "locks": {"size": [120, 50], "grid": [2, 1], "look": "ellipse", "icon": "", "inset": [12, 5]}}}]})");
    const auto& f = w.table.at("frames").at("locks").at("frame");
    ASSERT_EQ(f.at("w"), 120);
    const datagen::Silhouette shape("ellipse", 36, 40);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        const int x0 = f.at("x").get<int>() + 60 * frame, y0 = f.at("y");
        int inside = 0, wrong = 0;
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 60; ++x) {
                const float d = shape.distance(static_cast<float>(x - 12) + 0.5f, static_cast<float>(y - 5) + 0.5f);
                const int a = alpha(w.image, x0 + x, y0 + y);
                const bool margin = x < 12 || x >= 48 || y < 5 || y >= 45;
                if (margin || d > 1.0f) {
                    wrong += a != 0;
                } else if (d < -1.0f) {
                    ++inside;
                    wrong += a != 255;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(inside, 800);
    }
}

TEST(AtlasWriter, AColourWithAnOpacityPaintsASeeThroughPicture) {
    TempFolder folder;
    const Written w = writeAtlas(folder, R"({"atlases": [{"url": "test/images", "regions": {
        "glow": {"size": [40, 40], "look": "fill", "colour": "#ff800040", "icon": ""},
        "lamp": {"size": [40, 40], "look": "fill", "colour": "#ff8000", "icon": ""}}}]})");
    const auto& glow = w.table.at("frames").at("glow").at("frame");
    const auto& lamp = w.table.at("frames").at("lamp").at("frame");
    // Less than half opaque, so what stands behind shows through; not gone.
    const int seeThrough = alpha(w.image, glow.at("x").get<int>() + 20, glow.at("y").get<int>() + 20);
    EXPECT_GT(seeThrough, 0);
    EXPECT_LT(seeThrough, 128);
    EXPECT_EQ(alpha(w.image, lamp.at("x").get<int>() + 20, lamp.at("y").get<int>() + 20), 255);
}

TEST(AtlasWriter, AnIconIsColouredAndCentredInItsShape) {
    if (!haveEmojiFont()) {
        GTEST_SKIP() << "no colour emoji font";
    }
    TempFolder folder;
    const std::string manifest = looksManifest();
    const Written w = writeAtlas(folder, manifest.c_str(), EMOJI_FONT);
    for (const char* name : {"sofa_key", "shape_ellipse", "shape_circle", "shape_round"}) {
        SCOPED_TRACE(name);
        const auto& f = w.table.at("frames").at(name).at("frame");
        const int x0 = f.at("x"), y0 = f.at("y"), fw = f.at("w"), fh = f.at("h");
        // the icon: pixels of the middle part that are neither the fill nor the outline
        const datagen::Rgba fill = at(w.image, x0 + fw / 2, y0 + 6);
        int minX = fw, maxX = -1, minY = fh, maxY = -1;
        std::set<std::uint32_t> colours;
        for (int y = fh / 8; y < fh * 3 / 4; ++y) {
            for (int x = fw / 8; x < fw * 7 / 8; ++x) {
                const datagen::Rgba p = at(w.image, x0 + x, y0 + y);
                if (std::abs(p.r - fill.r) + std::abs(p.g - fill.g) + std::abs(p.b - fill.b) < 40) {
                    continue;
                }
                colours.insert((p.r >> 4) << 8 | (p.g >> 4) << 4 | (p.b >> 4));
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
        ASSERT_GE(maxX, 0) << "no icon";
        EXPECT_GT(colours.size(), 8u);                  // a coloured picture, not a flat mark
        EXPECT_NEAR((minX + maxX) / 2.0, fw / 2.0, fw * 0.06); // in the middle across
        EXPECT_NEAR((minY + maxY) / 2.0, fh / 2.0, fh * 0.14); // and a little above the name
        EXPECT_GT(maxX - minX, fw / 4);                  // big enough to read
    }
}

TEST(AtlasWriter, WithoutTheEmojiFontPicturesAreDrawnWithoutIcons) {
    TempFolder with, without;
    const std::string manifest = looksManifest();
    const Written plain = writeAtlas(without, manifest.c_str(), "noto/NoSuchEmoji.ttf"); // no errors either
    const auto& f = plain.table.at("frames").at("sofa_key").at("frame");
    const int cx = f.at("x").get<int>() + 60, cy = f.at("y").get<int>() + 45;
    const datagen::Rgba p = at(plain.image, cx, cy);
    EXPECT_EQ(p.r, 0x30);
    EXPECT_EQ(p.g, 0x60);
    EXPECT_EQ(p.b, 0xc0);
    if (haveEmojiFont()) {
        const Written icons = writeAtlas(with, manifest.c_str(), EMOJI_FONT);
        EXPECT_EQ(icons.image.width, plain.image.width); // the same layout, only the pictures differ
        EXPECT_NE(icons.image.rgba, plain.image.rgba);
    }
}

namespace {

// The pixels of one frame of a region, row by row.
std::vector<std::uint8_t> framePixels(const Written& w, const std::string& region, int frame, int cols, int rows) {
    const auto& f = w.table.at("frames").at(region).at("frame");
    const int fw = f.at("w").get<int>() / cols, fh = f.at("h").get<int>() / rows;
    const int x0 = f.at("x").get<int>() + frame % cols * fw, y0 = f.at("y").get<int>() + frame / cols * fh;
    std::vector<std::uint8_t> out;
    for (int y = y0; y < y0 + fh; ++y) {
        const auto row = w.image.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * w.image.width + x0) * 4;
        out.insert(out.end(), row, row + static_cast<std::ptrdiff_t>(fw) * 4);
    }
    return out;
}

std::vector<std::string> writeErrors(const TempFolder& folder, const std::string& manifest) {
    datagen::ManifestReader reader;
    reader.readText(manifest, "test.json");
    reader.finish();
    EXPECT_TRUE(reader.errors().empty()) << manifest;
    datagen::OutputFolder out(folder.str());
    std::vector<std::string> errors;
    datagen::AtlasWriter(QM_FONT_DIR, "dejavu/DejaVuSans-Bold.ttf", haveEmojiFont() ? EMOJI_FONT : "")
        .write(reader.plan().atlases[0], out, errors);
    return errors;
}

} // namespace

// A picture shows no words of the data pack: given its look, colours, icons and texts, a region looks the
// same whatever its name and its frames' labels, a background's name and a thing's alike.
TEST(AtlasWriter, NamesAndLabelsAreNeverPainted) {
    TempFolder folder;
    const std::string picture =
        R"("size": [240, 100], "grid": [2, 1], "looks": ["round", "fill"], "colours": ["#3060c0", ["#f0e0a0", "#a08040"]],
           "icons": ["key", ""], "texts": ["", "42"])";
    const std::string manifest = R"({"atlases": [{"url": "test/images", "regions": {
        "sofa_key": {)" + picture + R"(, "labels": ["a long caption", "open"]},
        "house_bg": {)" + picture + R"(, "labels": ["shut", "closed tight"]},
        "x": {)" + picture + R"(}}}]})";
    const Written w = writeAtlas(folder, manifest.c_str(), haveEmojiFont() ? EMOJI_FONT : "");
    for (int frame : {0, 1}) {
        SCOPED_TRACE(frame);
        const std::vector<std::uint8_t> plain = framePixels(w, "x", frame, 2, 1);
        EXPECT_EQ(framePixels(w, "sofa_key", frame, 2, 1), plain);
        EXPECT_EQ(framePixels(w, "house_bg", frame, 2, 1), plain);
    }
    // the text is painted: the frame with "42" is not the bare gradient
    TempFolder bare;
    const std::string untexted = R"({"atlases": [{"url": "test/images", "regions": {"x": {"size": [120, 100],
        "look": "fill", "colour": ["#f0e0a0", "#a08040"], "icon": ""}}}]})";
    EXPECT_NE(framePixels(writeAtlas(bare, untexted.c_str()), "x", 0, 1, 1), framePixels(w, "x", 1, 2, 1));
}

// Frames that the manifest labels as different states must look different; frames labelled alike (or not
// at all) may be the same picture.
TEST(AtlasWriter, FramesOfDifferentStatesThatLookAlikeAreRefused) {
    struct Case {
        const char* region;
        const char* refused; // the frames named in the error, or "" for none
    };
    const Case cases[] = {
        {R"("lid": {"size": [80, 40], "grid": [2, 1], "look": "round", "colour": "#c08a52", "labels": ["shut", "open"]})",
         "lid: frames 0 (\"shut\") and 1 (\"open\")"},
        {R"("lid": {"size": [120, 40], "grid": [3, 1], "colours": ["#c08a52", "#c08a52", "#503010"],
                    "labels": ["1", "2", "3"]})",
         "lid: frames 0 (\"1\") and 1 (\"2\") look the same"},
        {R"("lid": {"size": [80, 40], "grid": [2, 1], "look": "round", "colours": ["#c08a52", "#503010"],
                    "labels": ["shut", "open"]})",
         ""},
        {R"("lid": {"size": [80, 40], "grid": [2, 1], "looks": ["round", "ellipse"], "colour": "#c08a52",
                    "labels": ["shut", "open"]})",
         ""},
        {R"("lid": {"size": [80, 40], "grid": [2, 1], "look": "round", "colour": "#c08a52", "labels": ["half", "half"]})",
         ""},
        {R"("lid": {"size": [80, 40], "grid": [2, 1], "look": "round", "colour": "#c08a52"})", ""},
        {R"("lid": {"size": [80, 40], "grid": [2, 1], "colour": "#c08a52", "labels": ["a", "b"], "pictures": [1, 1]})",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region);
        TempFolder folder;
        const std::vector<std::string> errors =
            writeErrors(folder, std::string(R"({"atlases": [{"url": "test/images", "regions": {)") + c.region + "}}]}");
        if (std::string(c.refused).empty()) {
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(c.refused), std::string::npos) << errors[0];
            EXPECT_EQ(errors[0].find("test.json: "), 0u) << errors[0];
        }
    }
}

// A tile or strip repeats its edge into the gutter, so that a scaled tile reads its own colour at its edge
// and neighbours join without a seam; a thing keeps a clear gutter, so that it does not grow a fringe.
TEST(AtlasWriter, FilledRegionsRepeatTheirEdgeIntoTheGutter) {
    TempFolder folder;
    const char* manifest = R"({"atlases": [{"url": "test/images", "regions": {
        "sky_bg": {"size": [60, 40], "colour": ["#7fb8e8", "#dceefa"]},
        "strip": {"size": [60, 20], "grid": [2, 1], "look": "fill", "colours": ["#a6d98a", "#7cbf62"]},
        "stone": {"size": [60, 40], "colour": "#808080"}}}]})";
    const Written w = writeAtlas(folder, manifest);
    auto same = [](datagen::Rgba a, datagen::Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    for (const char* name : {"sky_bg", "strip"}) {
        SCOPED_TRACE(name);
        const auto& f = w.table.at("frames").at(name).at("frame");
        const int x = f.at("x"), y = f.at("y"), fw = f.at("w"), fh = f.at("h");
        EXPECT_TRUE(same(at(w.image, x - 1, y + fh / 2), at(w.image, x, y + fh / 2)));
        EXPECT_TRUE(same(at(w.image, x + fw, y + fh / 2), at(w.image, x + fw - 1, y + fh / 2)));
        EXPECT_TRUE(same(at(w.image, x + fw / 2, y - 1), at(w.image, x + fw / 2, y)));
        EXPECT_TRUE(same(at(w.image, x + fw, y + fh), at(w.image, x + fw - 1, y + fh - 1)));
        EXPECT_EQ(at(w.image, x - 2, y).a, 0) << "half the gutter stays clear for the neighbour";
    }
    const auto& f = w.table.at("frames").at("stone").at("frame");
    EXPECT_EQ(at(w.image, f.at("x").get<int>() - 1, f.at("y").get<int>() + 20).a, 0);
}

// Pictures that span several frames: each frame is a piece, so pieces of one picture differ from one another
// and the same piece of two pictures differs by the picture's colour.
TEST(AtlasWriter, PicturesSpanningFramesAreCutIntoPieces) {
    TempFolder folder;
    const char* manifest = R"({"atlases": [{"url": "test/images", "regions": {
        "tiles": {"size": [80, 160], "grid": [2, 4], "pictures": [1, 2], "colours": ["#e05050", "#5aa7d6"]}}}]})";
    const Written w = writeAtlas(folder, manifest);
    const auto& f = w.table.at("frames").at("tiles").at("frame");
    const int x = f.at("x"), y = f.at("y");
    // one outline around each 80 x 80 picture: dark at its corners, filled where two pieces meet
    const datagen::Rgba inside = at(w.image, x + 40, y + 40);
    EXPECT_EQ(inside.r, 0xe0);
    EXPECT_EQ(at(w.image, x + 40, y + 120).b, 0xd6);
    EXPECT_LT(at(w.image, x, y).r, 0xe0);
    for (int a = 0; a < 8; ++a) {
        for (int b = a + 1; b < 8; ++b) {
            EXPECT_NE(framePixels(w, "tiles", a, 2, 4), framePixels(w, "tiles", b, 2, 4)) << a << " " << b;
        }
    }
}
