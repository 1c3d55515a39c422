/*
 * Runs PackGenerator over a small manifest in a temporary folder and inspects the files it writes:
 * their bytes, lengths, glyphs and index. Most tests follow one path: smallPack gives the manifest
 * text, run generates into a second folder and turns reported errors into failures, and the test
 * reads the results back from there. The tests at the end call GlyphFontWriter and MusicComposer
 * directly, where exact numbers can be checked without files, and then read the game's own
 * manifests. Expected counts and lengths follow from the values in smallPack, so a change there
 * has to be carried into the tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "GlyphFontWriter.h"
#include "ManifestReader.h"
#include "MusicComposer.h"
#include "OggDecoder.h"
#include "PackGenerator.h"
#include "TempFolder.h"
#include "TextWriter.h"
#include "Utf8.h"

using datagen::ManifestReader;
using datagen::PackGenerator;
using datagen::testing::TempFolder;

namespace {

// One of everything the generator writes, small enough to run quickly.
std::string smallPack() {
    // The Arabic and Hindi words decide which glyphs their fonts must hold, and the glyph font
    // test lists exactly those. The other languages get "Abc", the three characters the bitmap
    // font has.
    std::string texts;
    for (const char* lang : ManifestReader::LANGUAGES) {
        texts += std::string(texts.empty() ? "" : ",") + "\"" + lang + "\": \"" +
                 (std::string(lang) == "ar" ? "\u0633\u0644\u0627\u0645" : std::string(lang) == "hi" ? "\u0915\u093F \u091C\u093C\u0941\u0935\u0941" : "Abc") +
                 "\"";
    }
    // The track has little room for change: 10 bars of 4 beats at 120 bpm last 20 s, the shortest
    // length the reader accepts. Its low sample rate keeps the encoding quick.
    return R"({
      "atlases": [
        {"url": "fonts/images", "regions": {"font_default": {"size": [128, 64], "grid": [4, 2], "font": {
            "file": "dejavu/DejaVuSans-Bold.ttf", "chars": "Abc", "widths": [26, 20, 20],
            "pixelSize": 20, "baseline": 24, "frameOffsets": [1, 1, 2, 2]}}}},
        {"url": "demo/images", "regions": {"box": {"size": [50, 40], "look": "round"}, "grid": {"size": [60, 20], "grid": [3, 1]}}}],
      "glyphFonts": [
        {"name": "arabic", "file": "noto/NotoSansArabic-Bold.ttf", "language": "ar", "hostFont": "font_default",
         "pixelSize": 20, "charsScale": 1.2, "yOffset": -8, "lineBaseline": 24},
        {"name": "hindi", "file": "noto/NotoSansDevanagari-Bold.ttf", "language": "hi", "hostFont": "font_default",
         "pixelSize": 20, "charsScale": 1.4, "yOffset": -21, "lineBaseline": 24}],
      "soundLibraries": [{"url": "Sounds/demo", "sampleRate": 22050, "sounds": {
        "snd_a": {"layers": [{"wave": "square", "freq": [400, 800], "len": 0.2, "decay": 0.05}]},
        "snd_b": {"fileName": "other", "layers": [{"wave": "noise", "len": 0.3, "lowpass": 900}]}}}],
      "music": [{"name": "Loop", "bpm": 120, "bars": 10, "sampleRate": 8000, "chords": [1, 4, 5, 1],
                 "drums": {"style": "straight", "kick": 0.5, "hat": 0.2}}],
      "texts": {"hello": {)" + texts + R"(}}
    })";
}

// Maps each file's path, relative to the folder, to its whole content. Two folders in different
// places then compare equal exactly when they hold the same names with the same bytes. Directories
// are left out, so an empty one does not count.
std::map<std::string, std::string> filesOf(const TempFolder& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder.path)) {
        if (e.is_regular_file()) {
            out[std::filesystem::relative(e.path(), folder.path).string()] =
                folder.read(std::filesystem::relative(e.path(), folder.path).string());
        }
    }
    return out;
}

// Adds a test failure for each error without stopping, so all messages are shown, and leaves it to
// the caller to assert on the result. A test that expects errors has to call generator.run itself.
bool run(const TempFolder& manifests, const TempFolder& out, PackGenerator& generator) {
    const bool ok = generator.run(manifests.str(), out.str());
    for (const std::string& e : generator.errors()) {
        ADD_FAILURE() << e;
    }
    return ok;
}

} // namespace

TEST(PackGenerator, SameManifestsGiveTheSameBytesAndUnchangedFilesStayUntouched) {
    TempFolder manifests, first, second;
    manifests.write("small.json", smallPack());
    PackGenerator a, b;
    ASSERT_TRUE(run(manifests, first, a));
    ASSERT_TRUE(run(manifests, second, b));
    const auto one = filesOf(first);
    const auto two = filesOf(second);
    // The sum is 4 + 4 + 8 + 3 + 1 + 1 = 21.
    EXPECT_EQ(one.size(), 21u); // 2 atlases × 2, 2 glyph fonts × 2, 8 texts, library + 2 sounds, 1 track, index
    EXPECT_TRUE(one == two) << "two runs wrote different files";

    // a second run over the same folder rewrites nothing
    const auto stamp = std::filesystem::last_write_time(first.path / "Texts/en.json");
    // Moving the time back an hour makes a rewrite visible. Without it, a file written again
    // within the clock's resolution could carry the same time and pass as untouched.
    std::filesystem::last_write_time(first.path / "Texts/en.json", stamp - std::chrono::hours(1));
    // A generator of its own, so that the two counters below speak of this run alone.
    PackGenerator again;
    ASSERT_TRUE(run(manifests, first, again));
    EXPECT_EQ(again.filesWritten(), 0);
    EXPECT_EQ(again.filesUnchanged(), static_cast<int>(one.size()));
    EXPECT_EQ(std::filesystem::last_write_time(first.path / "Texts/en.json"), stamp - std::chrono::hours(1));
}

TEST(PackGenerator, SoundsAndMusicAreOggVorbisOfTheirLength) {
    TempFolder manifests, out;
    manifests.write("small.json", smallPack());
    PackGenerator generator;
    ASSERT_TRUE(run(manifests, out, generator));

    const auto library = nlohmann::ordered_json::parse(out.read("Sounds/demo.json"));
    // ordered_json keeps members in file order, so comparing the dumped string checks the order of
    // the sounds too. A sound names its file only when that differs from its key, which leaves
    // snd_a an empty object.
    EXPECT_EQ(library.dump(), R"({"sounds":{"snd_a":{},"snd_b":{"fileName":"other"}}})");
    struct Expect {
        const char* file;
        int rate;
        std::size_t samples;
    };
    const Expect expected[] = {
        {"Sounds/snd_a.ogg", 22050, 4851},    // 0.2 s + the 0.02 s tail
        {"Sounds/other.ogg", 22050, 7056},    // 0.3 s + tail
        {"Music/Loop.ogg", 8000, 4000 * 40},  // 10 bars of 4 beats, 4000 samples a beat at 120 bpm
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.file);
        const std::string bytes = out.read(e.file);
        ASSERT_GE(bytes.size(), 4u);
        // An Ogg page starts with these four bytes, so this tells a real container from raw
        // samples before the decoder is tried.
        EXPECT_EQ(bytes.substr(0, 4), "OggS");
        const std::optional<datagen::OggDecoder::Result> decoded = datagen::OggDecoder::decode(bytes);
        // Must stop here on failure, since the optional is dereferenced right below.
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->sampleRate, e.rate);
        EXPECT_EQ(decoded->channels, 1);
        // The count has to match exactly, although Vorbis codes in blocks: the end position stored
        // in the stream lets the decoder cut the padding. A track with extra samples would have a
        // gap where it loops.
        EXPECT_EQ(decoded->samples.size(), e.samples);
        float peak = 0.0f;
        for (float s : decoded->samples) {
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GT(peak, 0.3f); // something is heard
        EXPECT_LT(peak, 1.0f); // and nothing clips
    }
}

TEST(PackGenerator, GlyphFontsHoldWhatTheTextsNeedAsDecimalStrings) {
    TempFolder manifests, out;
    manifests.write("small.json", smallPack());
    PackGenerator generator;
    ASSERT_TRUE(run(manifests, out, generator));
    struct Expect {
        const char* font;
        std::set<unsigned> ids;
    };
    // The sets are exact, so a superfluous glyph fails just as a missing one does. Seen, lam, alef
    // and meem become three glyphs because lam and alef merge into one. The Hindi text has a space
    // between its words, yet no glyph is expected for it.
    const Expect expected[] = {
        {"arabic", {0xFEB3, 0xFEFC, 0xFEE1}}, // salam, joined
        // ki, and zuvu: za as the letter with its dot, the u sign under it moved, the other not
        {"hindi", {0x0915, 0x093F, 0x095B, 0xE030, 0x0935, 0x0941}},
    };
    std::map<unsigned, nlohmann::ordered_json> hindi;
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.font);
        // With the last argument false, malformed JSON gives a discarded value instead of an
        // exception, and the is_object check then fails with the font's name in the trace.
        const auto table = nlohmann::ordered_json::parse(out.read(std::string("Fonts/") + e.font + "/font.json"),
                                                         nullptr, false);
        ASSERT_TRUE(table.is_object());
        std::set<unsigned> ids;
        for (const auto& c : table.at("chars")) {
            for (const char* member : {"id", "x", "y", "width", "height", "xoffset", "yoffset", "xadvance"}) {
                ASSERT_TRUE(c.at(member).is_string()) << member;
                const std::string v = c.at(member).get<std::string>();
                // stoi stops at the first character that does not belong to the number and stores
                // how many it took. For "12.5" that is 2 of 4, so a fraction or a unit behind the
                // digits is caught.
                std::size_t used = 0;
                std::stoi(v, &used);
                EXPECT_EQ(used, v.size()) << member << " = \"" << v << "\"";
            }
            ids.insert(static_cast<unsigned>(std::stoul(c.at("id").get<std::string>())));
            if (std::string(e.font) == "hindi") {
                // Keeps the whole glyph entry by its id for the comparison after the loop.
                hindi[static_cast<unsigned>(std::stoul(c.at("id").get<std::string>()))] = c;
            }
        }
        EXPECT_EQ(ids, e.ids);
    }
    // The moved u sign is the u sign's picture, further right or down, never up or left.
    ASSERT_TRUE(hindi.count(0x0941) && hindi.count(0xE030));
    const auto& plain = hindi.at(0x0941);
    const auto& moved = hindi.at(0xE030);
    // Equal size and advance show that the sign was moved and not drawn anew; its place is
    // compared separately.
    for (const char* member : {"width", "height", "xadvance"}) {
        EXPECT_EQ(moved.at(member), plain.at(member)) << member;
    }
    auto number = [](const nlohmann::ordered_json& glyph, const char* member) {
        return std::stoi(glyph.at(member).get<std::string>());
    };
    const int dx = number(moved, "xoffset") - number(plain, "xoffset");
    const int dy = number(moved, "yoffset") - number(plain, "yoffset");
    EXPECT_GE(dx, 0);
    EXPECT_GE(dy, 0);
    // Neither offset is negative, so a positive sum means that at least one of them really moved.
    EXPECT_GT(dx + dy, 0);
}

TEST(PackGenerator, IndexNamesEverythingThePackHolds) {
    TempFolder manifests, out;
    manifests.write("small.json", smallPack());
    PackGenerator generator;
    ASSERT_TRUE(run(manifests, out, generator));
    const auto index = nlohmann::ordered_json::parse(out.read(PackGenerator::INDEX_FILE));
    EXPECT_EQ(index.at("atlases").at("demo/images").at("regions").at("grid").at("cols"), 3);
    // This is the width of the whole sheet that holds both pictures, not of a region: they are 50
    // and 60 wide.
    EXPECT_EQ(index.at("atlases").at("demo/images").at("width"), 128);
    // Arrays compare entry by entry, so the names must also come in the manifest's order.
    EXPECT_EQ(index.at("soundLibraries").at("Sounds/demo"), nlohmann::ordered_json({"snd_a", "snd_b"}));
    EXPECT_EQ(index.at("music"), nlohmann::ordered_json({"Loop"}));
    EXPECT_EQ(index.at("texts"), nlohmann::ordered_json({"hello"}));
    EXPECT_EQ(index.at("fonts").at("font_default").at("chars"), "Abc");
    EXPECT_EQ(index.at("languages").size(), 8u);
}

TEST(PackGenerator, WithoutTheEmojiFontThePackIsWrittenAndSaysSoOnce) {
    TempFolder manifests, out;
    manifests.write("small.json", smallPack());
    PackGenerator generator;
    // Has to be set before the run. The name points to no font, which must lead to a notice and
    // not to an error, as the run helper would fail the test on errors.
    generator.setEmojiFont("noto/NoSuchEmoji.ttf");
    ASSERT_TRUE(run(manifests, out, generator));
    // Exactly one, although several regions are drawn without their icons.
    ASSERT_EQ(generator.notices().size(), 1u);
    EXPECT_NE(generator.notices()[0].find("without icons"), std::string::npos) << generator.notices()[0];
    EXPECT_FALSE(out.read("Images/demo/images.png").empty());
}

TEST(PackGenerator, ABrokenManifestWritesNothing) {
    TempFolder manifests, out;
    manifests.write("bad.json", R"({"atlases": [{"url": "x/images", "regions": {"r": {"size": [10, 10], "grid": [3, 1]}}}]})");
    PackGenerator generator;
    // Called directly, because the run helper would report the expected error as a failure. The
    // manifest is valid JSON, but a width of 10 does not split into 3 columns.
    EXPECT_FALSE(generator.run(manifests.str(), out.str()));
    ASSERT_EQ(generator.errors().size(), 1u);
    // The folder itself may exist; what counts is that no file was written before the error was
    // noticed.
    EXPECT_TRUE(filesOf(out).empty());
}

TEST(GlyphFontWriter, BaselineMeetsTheHostFontsAfterTheGamesScaleAndShift) {
    datagen::GlyphFontPlan plan;
    plan.lineBaseline = 48;
    const struct {
        float scale, shift;
        int base;
    } cases[] = {{1.4f, -21.0f, 49}, {1.2f, -8.0f, 47}, {1.0f, 0.0f, 48}};
    // The base solves shift + scale × base = 48 and is rounded to a whole pixel: (48 + 21) / 1.4
    // is 49.29, giving 49; (48 + 8) / 1.2 is 46.67, giving 47.
    for (const auto& c : cases) {
        plan.charsScale = c.scale;
        plan.yOffset = c.shift;
        const int base = datagen::GlyphFontWriter::baselineFor(plan);
        // Rounding moves the base by at most half a pixel, which the game's scale stretches to
        // scale / 2 on screen. For the first case the line lands at -21 + 1.4 × 49 = 47.6, within
        // 0.7 of 48.
        EXPECT_EQ(base, c.base);
        // drawn as the game does: shift + scale × yoffset, with yoffset = base - glyph top (0 here)
        EXPECT_NEAR(c.shift + c.scale * static_cast<float>(base), 48.0f, c.scale / 2.0f);
    }
}

// The loop is one second long. The note is held from sample 7200 for 4000 samples, to 11200, which
// wraps to 3200. Across the seam, a sine of height 0.5 at 440 Hz can change by at most 0.5 × 2π ×
// 440 / 8000, about 0.17, between neighbouring samples; a larger step would be heard as a click.
TEST(MusicComposer, NotesRingOnAcrossTheLoopsEnd) {
    datagen::MusicPlan plan;
    plan.sampleRate = 8000;
    std::vector<float> loop(8000, 0.0f);
    datagen::InstrumentPlan organ;
    organ.wave = datagen::SoundLayer::Wave::Sine;
    organ.attack = 0.0f;
    organ.decay = 0.0f;
    // held for half a second from 0.1 s before the end: the rest sounds at the start, then dies away
    // (within six release times, 0.42 s) well before the note's own start comes round again
    datagen::MusicComposer::addNote(loop, {7200, 4000, 440.0f}, organ, 0.5f, plan.sampleRate);
    float head = 0.0f, middle = 0.0f;
    // These samples lie within the held part, which lasts until 3200, so the tone has to be near
    // its full strength here.
    for (int i = 0; i < 2000; ++i) {
        head = std::max(head, std::fabs(loop[static_cast<std::size_t>(i)]));
    }
    // The release ends by 3200 + 0.42 × 8000 = 6560, just before this window opens. The buffer
    // began as zeros and nothing may be added here, so exact silence can be demanded.
    for (int i = 6600; i < 7200; ++i) {
        middle = std::max(middle, std::fabs(loop[static_cast<std::size_t>(i)]));
    }
    EXPECT_GT(head, 0.4f);
    EXPECT_EQ(middle, 0.0f);
    // and the sound is continuous through the seam
    EXPECT_NEAR(loop[7999], loop[0], 0.5f * 2.0f * 3.1416f * 440.0f / 8000.0f + 1e-3f);
}

TEST(MusicComposer, TracksAreWholeBarsAndTheirMelodiesDiffer) {
    datagen::MusicPlan a;
    a.bpm = 120;
    a.bars = 10;
    a.sampleRate = 8000;
    a.seed = 1;
    datagen::MusicPlan b = a;
    b.seed = 2;
    // At 120 bpm a beat lasts half a second, 4000 samples at this rate, and 10 bars of 4 beats
    // make 160000.
    EXPECT_EQ(datagen::MusicComposer::loopSamples(a), 4000L * 4 * 10);
    EXPECT_EQ(datagen::MusicComposer::compose(a).size(), 160000u);
    const auto ma = datagen::MusicComposer::melody(a);
    const auto mb = datagen::MusicComposer::melody(b);
    // An empty melody would let the range check at the end pass without looking at a single note.
    ASSERT_FALSE(ma.empty());
    // Different lengths settle the question at once. The loop then does not run, so mb is indexed
    // only when both melodies are equally long.
    bool differ = ma.size() != mb.size();
    for (std::size_t i = 0; !differ && i < ma.size(); ++i) {
        differ = ma[i].frequency != mb[i].frequency || ma[i].start != mb[i].start;
    }
    EXPECT_TRUE(differ);
    // A start must lie inside the loop; a note may still ring past the end, as addNote wraps the
    // rest round to the beginning.
    for (const auto& n : ma) {
        EXPECT_GE(n.start, 0);
        EXPECT_LT(n.start, datagen::MusicComposer::loopSamples(a));
    }
}

// Checks the real manifests without generating anything: first that they read without errors, then
// that the fonts can draw their texts.
TEST(Manifests, TheGamesManifestsAreCompleteAndDrawable) {
    ManifestReader reader;
    ASSERT_TRUE(reader.readFolder(QM_DATAGEN_MANIFESTS));
    reader.finish();
    for (const std::string& e : reader.errors()) {
        ADD_FAILURE() << e;
    }
    // Built after finish, from the completed plan. Its check adds to the list of errors instead of
    // stopping at the first, so one run shows every problem it finds.
    const datagen::TextWriter texts(reader.plan());
    std::vector<std::string> errors;
    texts.check(errors);
    for (const std::string& e : errors) {
        ADD_FAILURE() << e;
    }
    // the default font draws Turkish: the dotless i has a glyph, and the plain i only one
    const datagen::RegionPlan* font = reader.plan().findFontRegion(datagen::TextWriter::DEFAULT_FONT);
    // Must end the test when the font is missing, because the pointer is dereferenced next.
    ASSERT_NE(font, nullptr);
    // The characters are stored as UTF-32, so one element is one code point and the search cannot
    // match part of another letter.
    EXPECT_NE(font->font.chars.find(U'\u0131'), std::u32string::npos);
    EXPECT_EQ(std::count(font->font.chars.begin(), font->font.chars.end(), U'i'), 1);
}
