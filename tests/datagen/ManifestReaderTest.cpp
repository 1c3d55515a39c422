/*
 * Feeds JSON manifests held in strings to a ManifestReader and checks what comes out: messages for
 * broken manifests, a filled plan for good ones. The path is the same throughout: readText takes a
 * text and the file name to blame, finish ends the reading, and then errors() or plan() is looked
 * at. One reader can take several texts before finish, which is how a name used in two files comes
 * to light. The tests of good manifests stop if an error was reported, because they index into the
 * plan afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "ManifestReader.h"

using datagen::ManifestReader;

namespace {

// Gives a JSON object with the same text for each of the reader's languages, since a text key that
// lacks one is an error. The text is pasted between the quotes as it stands, so it must already be
// valid inside a JSON string: a line break has to arrive as a backslash and an n, not as a real
// line feed.
std::string allLanguages(const std::string& text) {
    std::string out;
    for (const char* lang : ManifestReader::LANGUAGES) {
        // The comma goes in front of each member but the first, which is known by out still being
        // empty. A comma after the last member would not be valid JSON.
        out += std::string(out.empty() ? "" : ",") + "\"" + lang + "\":\"" + text + "\"";
    }
    return "{" + out + "}";
}

// Puts each message on its own line, so that one find can search them all and a failing check can
// print them. No messages give an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) {
        out += l + "\n";
    }
    return out;
}

} // namespace

// A case passes when its expected words turn up anywhere in the report, so further messages about
// the same manifest do no harm. Many of the expected parts begin with the path to the member, such
// as regions.t.marks[0].colour, and so pin down the place as well as the reason.
TEST(ManifestReader, BrokenManifestsAreReportedWithTheirPlace) {
    struct Case {
        const char* manifest;
        const char* expected; // a part of the message
    };
    // Some cases turn on numbers. A width of 100 does not split into 3 columns. Two bars of 4
    // beats at 120 bpm last 4 s, under the 20 s limit. At 97 bpm a beat is 44100 × 60 / 97, about
    // 27278.35 samples, while 10 bars last an acceptable 24.7 s. An inset of 5 fails because a
    // frame is 20 / 2 = 10 wide and 5 is not under half of that. Six rows do not split into
    // pictures of 4.
    const Case cases[] = {
        {"not json", "not a JSON object"},
        {R"({"atlas": []})", "unknown section \"atlas\""},
        {R"({"atlases":[{"url":"a/images","regions":{"box":{"size":[100,30],"grid":[3,1]}}}]})",
         "does not divide into a grid of 3x1"},
        {R"({"atlases":[{"url":"a/images","regions":{"box":{"size":[10]}}}]})", "regions.box.size"},
        {R"({"atlases":[{"url":"a/images","regions":{"box":{"size":[20,10],"gird":[2,1]}}}]})",
         "regions.box: unknown member \"gird\""},
        {R"({"atlases":[{"url":"../a","regions":{"box":{"size":[10,10]}}}]})", "without \"..\""},
        {R"({"atlases":[{"url":"a/images","regions":{"m":{"size":[10,10],"hitMap":[{"circle":[5,5]}]}}}]})",
         "wrong values for \"circle\""},
        {R"({"atlases":[{"url":"a/images","regions":{"m":{"size":[10,10],"looks":["squiggle"]}}}]})",
         "regions.m.looks"},
        {R"({"atlases":[{"url":"a/images","regions":{"m":{"size":[20,10],"grid":[2,1],"looks":["box","round","star"]}}}]})",
         "regions.m.looks: expected at most one entry per frame"},
        {R"({"atlases":[{"url":"a/images","regions":{"m":{"size":[10,10],"look":"mouth-open+ellipse"}}}]})",
         "regions.m.look: expected a look"},
        {R"({"atlases":[{"url":"a/images","regions":{"m":{"size":[10,10],"look":"ellipse+star"}}}]})",
         "regions.m.look"},
        {R"({"atlases":[{"url":"a/images","regions":{"m":{"size":[10,10],"texts":["a","b"]}}}]})",
         "regions.m.texts: expected at most one entry per frame"},
        {R"({"atlases":[{"url":"a/images","regions":{"m":{"size":[10,10],"colour":"#12345"}}}]})",
         "regions.m.colour: expected \"#rrggbb\""},
        {R"({"atlases":[{"url":"a/images","regions":{"m":{"size":[10,10],"colour":["#123456","#123456","#000000"]}}}]})",
         "regions.m.colour"},
        {R"({"atlases":[{"url":"a/images","regions":{"m":{"size":[10,10],"icon":"teapotx"}}}]})",
         "regions.m.icon: expected words of the icon table"},
        {R"({"atlases":[{"url":"a/images","regions":{"m":{"size":[10,10],"icon":"key key key key"}}}]})",
         "regions.m.icon"},
        {R"({"atlases":[{"url":"a/images","regions":{"m":{"size":[10,10],"look":"box","looks":["box"]}}}]})",
         "give either"},
        {R"({"atlases":[{"url":"a/images","regions":{"m":{"size":[10,10],"icon":"key","hitMap":[{"rect":[0,0,5,5]}]}}}]})",
         "take no look, icon or colour"},
        {R"({"texts":{"k":{"en":"a"}}})", "texts.k: no text for \"ru\""},
        {R"({"texts":{"k":{"en":"say \"hi\"","ru":"a","it":"a","es":"a","ar":"a","hi":"a","vi":"a","tr":"a"}}})",
         "texts.k.en: holds a quote"},
        {R"({"texts":{"k":{"en":"tab\there","ru":"a","it":"a","es":"a","ar":"a","hi":"a","vi":"a","tr":"a"}}})",
         "control character"},
        {R"({"music":[{"name":"short","bpm":120,"bars":2}]})", "tracks last 20 to 40 s"},
        {R"({"music":[{"name":"odd","bpm":97,"bars":10,"sampleRate":44100}]})", "whole number of samples"},
        {R"({"soundLibraries":[{"url":"Sounds/x","sounds":{"a":{"fileName":"../b","layers":[{}]}}}]})",
         "neither \"/\" nor \"..\""},
        {R"({"soundLibraries":[{"url":"Sounds/x","sounds":{"a":{"layers":[{"wave":"bell"}]}}}]})",
         "expected sine, triangle"},
        {R"({"atlases":[{"url":"a/images","regions":{"m":{"size":[10,10],"hitMap":[{"rect":[0,0,5,5]}],
             "clear":[{"rect":[0,0,2,2]}]}}}]})",
         "regions.m: hit maps and fonts are drawn as they are; they take no walls, grooves, marks or clear"},
        {R"({"atlases":[{"url":"a/images","regions":{"t":{"size":[10,10],"wallsOf":"none"}}}]})",
         "regions.t.wallsOf: \"none\" is no hit map of this atlas"},
        {R"({"atlases":[{"url":"a/images","regions":{"t":{"size":[10,10],"wallsOf":"m"},
             "m":{"size":[10,12],"hitMap":[{"rect":[0,0,5,5]}]}}}]})",
         "regions.t.wallsOf: \"m\" has another size"},
        {R"({"atlases":[{"url":"a/images","regions":{"t":{"size":[10,10],"clear":[{"rect":[0,0,-1,5]}]}}}]})",
         "regions.t.clear[0]: sizes must be positive"},
        {R"({"atlases":[{"url":"a/images","regions":{"t":{"size":[20,10],"grid":[2,1],"inset":[5,1]}}}]})",
         "regions.t.inset: expected [x, y]: the clear margin on each side of a frame, under half its size"},
        {R"({"atlases":[{"url":"a/images","regions":{"t":{"size":[10,10],"marks":[{"colour":"red",
             "shapes":[{"rect":[0,0,2,2]}]}]}}}]})",
         "regions.t.marks[0].colour: expected \"#rrggbb\""},
        {R"({"atlases":[{"url":"a/images","regions":{"t":{"size":[10,10],"marks":[{"colour":"#102030",
             "shapes":[{"dot":[1,1]}]}]}}}]})",
         "regions.t.marks[0].shapes[0]: unknown shape \"dot\""},
        {R"({"atlases":[{"url":"a/images","regions":{"t":{"size":[10,10],
             "grooves":{"origin":[0,0],"width":4,"link":5,"points":[[1,2],[3]]}}}}]})",
         "regions.t.grooves.points: expected a non-empty array of [x, y]"},
        {R"({"atlases":[{"url":"a/images","regions":{"t":{"size":[10,10],
             "grooves":{"origin":[0,0],"width":0,"link":5,"points":[[1,2]]}}}}]})",
         "regions.t.grooves.width: expected a positive number"},
        {R"({"atlases":[{"url":"a/images","regions":{"t":{"size":[40,60],"grid":[2,6],"pictures":[1,4]}}}]})",
         "regions.t.pictures: a grid of 2x6 does not cut into 1x4 pictures"},
    };
    for (const Case& c : cases) {
        // Errors pile up in a reader, so each case needs its own; otherwise a message from an
        // earlier manifest could satisfy a later case.
        ManifestReader reader;
        reader.readText(c.manifest, "case.json");
        reader.finish();
        // Taken after finish, so that it holds whatever either of the two calls reported.
        const std::string errors = joined(reader.errors());
        EXPECT_NE(errors.find(c.expected), std::string::npos) << c.manifest << "\ngave:\n" << errors;
        // The file name passed to readText must show up for every kind of error, even when the
        // text is not JSON at all.
        EXPECT_NE(errors.find("case.json"), std::string::npos) << errors;
    }
}

// Reads the same valid text twice under two file names, so the repeated names are what is wrong
// with it.
TEST(ManifestReader, NamesGivenTwiceAcrossFilesAreReported) {
    ManifestReader reader;
    // The first raw string stops right after the key so that the language object can be inserted.
    // Of the two closing braces, one ends "texts" and the other the whole manifest.
    const std::string atlas = R"({"atlases":[{"url":"a/images","regions":{"box":{"size":[10,10]}}}],
                                  "texts":{"k":)" + allLanguages("x") + "}}";
    // The order of these two calls decides the messages: the file read first owns the name, and
    // the report about the second one points back to it.
    reader.readText(atlas, "one.json");
    reader.readText(atlas, "two.json");
    reader.finish();
    const std::string errors = joined(reader.errors());
    EXPECT_NE(errors.find("atlas \"a/images\" is also described in one.json"), std::string::npos) << errors;
    EXPECT_NE(errors.find("text key \"k\" is also given in one.json"), std::string::npos) << errors;
}

// Covers each section once with valid values. The regions, sounds and layers are looked up by
// index below, so their order in the manifest must be the order in the plan.
TEST(ManifestReader, AGoodManifestReadsCompletely) {
    ManifestReader reader;
    // The greeting reaches the JSON parser as a backslash and an n, because the C++ literal
    // doubles the backslash; the parser then turns the pair into a line feed.
    reader.readText(R"({
        "atlases": [{"url": "demo/images", "regions": {
            "sheet": {"size": [200, 50], "grid": [4, 1], "labels": ["a", "b"]},
            "map": {"size": [40, 40], "hitMap": [{"rect": [0, 30, 40, 10]}, {"polygon": [0, 0, 10, 0, 0, 10]}]},
            "table": {"size": [40, 40], "wallsOf": "map", "clear": [{"circle": [20, 10, 4]}],
                      "marks": [{"colour": "#102030", "shapes": [{"rect": [0, 0, 4, 4]}, {"circle": [30, 10, 3]}]}],
                      "grooves": {"origin": [20, -100], "width": 6, "link": 12, "points": [[0, 110], [10, 112]]}}}}],
        "soundLibraries": [{"url": "Sounds/demo", "sounds": {
            "snd_a": {"layers": [{"wave": "square", "freq": [400, 800], "len": 0.2, "repeat": [2, 0.3]}]},
            "snd_b": {"fileName": "bee", "layers": [{"wave": "noise", "len": 0.1, "lowpass": 900}]}}}],
        "texts": {"greeting": )" + allLanguages("Hello\\nthere") + R"(}
    })", "demo.json");
    reader.finish();
    // Has to end the test on failure: the lines below index into vectors that a rejected manifest
    // may leave short.
    ASSERT_TRUE(reader.errors().empty()) << joined(reader.errors());
    const datagen::PackPlan& plan = reader.plan();
    ASSERT_EQ(plan.atlases.size(), 1u);
    ASSERT_EQ(plan.atlases[0].regions.size(), 3u);
    EXPECT_EQ(plan.atlases[0].regions[0].name, "sheet");
    // A grid is given as columns, then rows, so [4, 1] makes four frames side by side.
    EXPECT_EQ(plan.atlases[0].regions[0].cols, 4);
    EXPECT_EQ(plan.atlases[0].regions[1].shapes.size(), 2u);
    // The table picture takes its walls from the map it names.
    const datagen::RegionPlan& table = plan.atlases[0].regions[2];
    ASSERT_EQ(table.walls.size(), 2u);
    // Compares the polygon, the second shape of the map, to show that the numbers themselves carry
    // over and not just the count of shapes.
    EXPECT_EQ(table.walls[1].values, plan.atlases[0].regions[1].shapes[1].values);
    EXPECT_EQ(table.clear.size(), 1u);
    ASSERT_EQ(table.marks.size(), 1u);
    // "#102030" splits into red 0x10, green 0x20 and blue 0x30. Checking the middle one would
    // catch channels read with a wrong offset.
    EXPECT_EQ(table.marks[0].colour.g, 0x20);
    EXPECT_EQ(table.marks[0].shapes.size(), 2u);
    // The pairs [0, 110] and [10, 112] are stored flat, x and y in turn, so two points take four
    // floats.
    EXPECT_EQ(table.grooves.points, (std::vector<float>{0, 110, 10, 112}));
    // An origin may lie outside the picture: -100 is kept as given and not clamped to the 40 pixel
    // height.
    EXPECT_EQ(table.grooves.originY, -100.0f);
    EXPECT_EQ(table.grooves.link, 12.0f);
    ASSERT_EQ(plan.soundLibraries.size(), 1u);
    EXPECT_EQ(plan.soundLibraries[0].sounds[1].fileName, "bee");
    // The first number of "repeat": [2, 0.3] is the count.
    EXPECT_EQ(plan.soundLibraries[0].sounds[0].layers[0].repeatCount, 2);
    EXPECT_EQ(plan.soundLibraries[0].sounds[0].layers[0].freq, (std::vector<float>{400.0f, 800.0f}));
    ASSERT_EQ(plan.texts.size(), 1u);
    EXPECT_EQ(plan.texts[0].byLanguage.at("tr"), "Hello\nthere");
}

// Shows how the look, colour and icon members spread over frames, whether given once for a region
// or as one entry per frame, and where an icon comes from when none is given.
TEST(ManifestReader, PictureMembersGiveEveryFrameItsLookColourAndIcon) {
    ManifestReader reader;
    reader.readText(R"({"atlases": [{"url": "demo/images", "regions": {
        "sofa_key": {"size": [40, 20], "look": "round", "colour": ["#102030", "#405060"]},
        "sheet": {"size": [80, 20], "grid": [4, 1], "labels": ["cheese", "1", "", "x"], "looks": ["star", "drop"],
                  "colours": ["#ff0000"], "icons": ["hammer", "\u2B50", ""]},
        "story": {"size": [20, 10], "grid": [2, 1], "icons": ["cat lock", "\uD83D\uDC31\uD83E\uDDC0"],
                  "looks": ["ellipse+mouth-open"], "texts": ["EN"]},
        "plain": {"size": [10, 10], "icon": "\u2764\uFE0F"},
        "restart_bg": {"size": [10, 10]},
        "map": {"size": [10, 10], "hitMap": [{"rect": [0, 0, 10, 5]}]}}}]})", "demo.json");
    reader.finish();
    ASSERT_TRUE(reader.errors().empty()) << joined(reader.errors());
    const auto& regions = reader.plan().atlases[0].regions;
    const datagen::RegionPlan& key = regions[0];
    EXPECT_EQ(key.looks, std::vector<std::string>{"round"});
    // Two colours in a single "colour" are one fill with a top and a bottom, not fills for two
    // frames.
    ASSERT_EQ(key.fills.size(), 1u);
    EXPECT_EQ(key.fills[0].top.g, 0x20);
    EXPECT_EQ(key.fills[0].bottom.b, 0x60);
    EXPECT_EQ(key.icons, std::vector<std::u32string>{U"\U0001F511"}); // from the name
    const datagen::RegionPlan& sheet = regions[1];
    EXPECT_EQ(sheet.looks, (std::vector<std::string>{"star", "drop"})); // the rest are boxes
    ASSERT_EQ(sheet.fills.size(), 1u);
    // A single colour in the list also makes a fill. The list covers just the first of the four
    // frames and is not padded.
    EXPECT_EQ(sheet.fills[0].top.r, 0xff);
    // given icons (a word, an emoji, none), then the label's word; the name "sheet" knows none
    EXPECT_EQ(sheet.icons, (std::vector<std::u32string>{U"\U0001F528", U"\u2B50", U"", U""}));
    // several icons side by side, by words or as emoji
    EXPECT_EQ(regions[2].icons, (std::vector<std::u32string>{U"\U0001F431\U0001F512", U"\U0001F431\U0001F9C0"}));
    // A look and a face may be joined with a plus. The shape comes first; the reversed order is
    // among the broken manifests above.
    EXPECT_EQ(regions[2].looks, std::vector<std::string>{"ellipse+mouth-open"});
    EXPECT_EQ(regions[2].texts, std::vector<std::string>{"EN"});
    EXPECT_EQ(regions[3].icons, std::vector<std::u32string>{U"\u2764"}); // the variation selector is dropped
    // One entry that is empty, although the icon table does know the word "restart" in this name.
    EXPECT_EQ(regions[4].icons, std::vector<std::u32string>{U""}); // a background: the game draws on it
    // A hit map has no entries at all, which differs from a background's single empty one.
    EXPECT_TRUE(regions[5].icons.empty());
}
