/*
 * Checks the parser of the engine's command line, the parser of input scripts and the mapping of
 * canvas points to window pixels. Both parsers give a result that tests false on bad input and
 * explain themselves through an error string passed in, so a result is asserted before it is read.
 * A parsed script is also a queue: its events lie sorted by frame, and takeDue hands them out as
 * frames pass.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/EngineOptions.h"
#include "platform/sdl/InputScript.h"

namespace {

using com::velk::platform::sdl::EngineOptions;
using com::velk::platform::sdl::InputScript;
using Action = InputScript::Action;

TEST(EngineOptions, AcceptsEveryOption) {
    std::string error;
    auto o = EngineOptions::parse({"--window", "1024x768", "--fullscreen", "--data", "/d", "--prefs", "/p", "--frames",
                                   "60", "--screenshot", "30:/tmp/a.png", "--screenshot", "45:b:c.png", "--input", "s.txt"},
                                  error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->windowWidth, 1024);
    EXPECT_EQ(o->windowHeight, 768);
    EXPECT_TRUE(o->fullscreen);
    EXPECT_EQ(o->dataDir, "/d");
    EXPECT_EQ(o->prefsDir, "/p");
    EXPECT_EQ(o->frames, 60u);
    ASSERT_EQ(o->screenshots.size(), 2u);
    EXPECT_EQ(o->screenshots[0].frame, 30u);
    EXPECT_EQ(o->screenshots[0].file, "/tmp/a.png");
    EXPECT_EQ(o->screenshots[1].frame, 45u);
    EXPECT_EQ(o->screenshots[1].file, "b:c.png"); // only the first colon separates
    EXPECT_EQ(o->inputFile, "s.txt");

    auto defaults = EngineOptions::parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->windowWidth, EngineOptions::DEFAULT_WIDTH);
    EXPECT_EQ(defaults->frames, 0u);
    EXPECT_TRUE(defaults->dataDir.empty());
    EXPECT_TRUE(defaults->screenshots.empty());
}

TEST(EngineOptions, RejectsMalformedCommandLines) {
    // The rows cover missing values, half a size, zero and signed numbers, a leading space,
    // trailing characters, a width above the limit (99999) and unknown words. A lenient reader
    // such as strtol would take "12a" as 12, so the parser has to check the whole text.
    const std::vector<std::vector<std::string>> bad = {
        {"--window"},          {"--window", "800"},      {"--window", "800x"},     {"--window", "x600"},
        {"--window", "0x600"}, {"--window", "-8x600"},   {"--window", "800x600x"}, {"--window", "99999x600"},
        {"--window", " 8x6"},  {"--frames"},             {"--frames", "0"},        {"--frames", "-1"},
        {"--frames", "12a"},   {"--frames", "1e3"},      {"--screenshot", "30"},   {"--screenshot", "x:a.png"},
        {"--screenshot", "0:a.png"}, {"--screenshot", "30:"}, {"--data"},          {"--data", ""},
        {"--input"},           {"--prefs", ""},          {"--bogus"},              {"window", "800x600"},
    };
    for (const auto& args : bad) {
        std::string joined;
        for (const auto& a : args) {
            // Brackets keep the borders of the arguments visible in a failure message, as in
            // [--window][ 8x6].
            joined += "[" + a + "]";
        }
        std::string error;
        EXPECT_FALSE(EngineOptions::parse(args, error)) << joined;
        EXPECT_FALSE(error.empty()) << joined;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    }
}

TEST(InputScript, ParsesEventsCommentsAndBlankLines) {
    std::string error;
    auto s = InputScript::parse("# a tap and a drag\n"
                                "\n"
                                "10 down 100 50\r\n"
                                "  11 move 120.5 -4   # off the top\n"
                                "12 up 120.5 60\n"
                                "5 back\n"
                                "10 move 1 2",
                                error);
    ASSERT_TRUE(s) << error;
    struct Want {
        std::uint64_t frame;
        Action action;
        float x, y;
        int line;
    };
    // Sorted by frame, file order kept within a frame.
    const Want want[] = {{5, Action::Back, 0, 0, 6},       {10, Action::Down, 100, 50, 3}, {10, Action::Move, 1, 2, 7},
                         {11, Action::Move, 120.5f, -4, 4}, {12, Action::Up, 120.5f, 60, 5}};
    ASSERT_EQ(s->events().size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        const auto& e = s->events()[i];
        EXPECT_EQ(e.frame, want[i].frame) << i;
        EXPECT_EQ(e.action, want[i].action) << i;
        EXPECT_EQ(e.x, want[i].x) << i;
        EXPECT_EQ(e.y, want[i].y) << i;
        EXPECT_EQ(e.line, want[i].line) << i;
    }
    // Taking by frame: everything due so far, once.
    EXPECT_EQ(s->takeDue(4).size(), 0u);
    // The events of frames 5, 10 and 10 are due here. Those of 11 and 12 wait for the call with
    // 100, which takes both, so skipped frames lose no event.
    EXPECT_EQ(s->takeDue(10).size(), 3u);
    EXPECT_EQ(s->takeDue(10).size(), 0u);
    EXPECT_EQ(s->takeDue(100).size(), 2u);
}

TEST(InputScript, ReportsTheLineOfAMalformedEvent) {
    struct Case {
        const char* text;
        const char* lineTag;
    };
    // Frames start at 1, so 0 and -1 are refused; coordinates must be finite, and actions are
    // lower case.
    const Case cases[] = {
        {"down 1 2", "line 1:"},          {"1 down 1", "line 1:"},        {"# ok\n1 down 1 2 3", "line 2:"},
        {"1 tap 1 2", "line 1:"},         {"1 back 3 4", "line 1:"},      {"\n\n0 down 1 2", "line 3:"},
        {"-1 down 1 2", "line 1:"},       {"1 down x 2", "line 1:"},      {"1 down 1 nan", "line 1:"},
        {"1 down 1 inf", "line 1:"},      {"1.5 down 1 2", "line 1:"},    {"1 up 1 2\n2 move 1,2 3", "line 2:"},
        {"1", "line 1:"},                 {"1 DOWN 1 2", "line 1:"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.lineTag), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(InputScript, LoadNamesTheFileInItsErrors) {
    std::string error;
    EXPECT_FALSE(InputScript::load("/nonexistent/script.txt", error));
    EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos) << error;
    EXPECT_FALSE(InputScript::load("/tmp", error)) << "a folder is not a script";

    std::string path = ::testing::TempDir() + "qm_script_test.txt";
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // load opens it.
    std::ofstream(path) << "1 down 10 20\n2 hop\n";
    EXPECT_FALSE(InputScript::load(path, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    std::ofstream(path) << "1 down 10 20\n";
    auto ok = InputScript::load(path, error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(ok->events().size(), 1u);
    std::remove(path.c_str());
}

// Canvas units to screen pixels (origin bottom-left), the inverse of the game's pointer mapping.
TEST(InputScript, CanvasPointsLandOnTheRightPixels) {
    struct Case {
        int sw, sh;
        float x, y;     // canvas units
        float px, py;   // pixels from the bottom-left
    };
    // Canvas y grows downwards, pixel y upwards. At 1600x1280 the scale is 1280 / 640 = 2, so y 50
    // becomes 1280 - 50 * 2 = 1180. At 1024x1024 the width decides: the scale is 1024 / 800 = 1.28
    // and a margin of 80 units lies above y 0, which gives 1024 - 80 * 1.28 = 921.6. At 1080x2400
    // the scale is 1.35 and the margin 568 whole units, not 568.9; the fraction would shift y by
    // 1.2 pixels, far beyond the tolerance.
    const Case cases[] = {
        {1600, 1280, 0, 0, 0, 1280},      {1600, 1280, 100, 50, 200, 1180}, {1600, 1280, 800, 640, 1600, 0},
        {1024, 1024, 0, 0, 0, 921.6f},    {1024, 1024, 400, 320, 512, 512}, {1024, 1024, 0, -80, 0, 1024},
        {2400, 1080, 711, 320, 1199.8125f, 540}, {2400, 1080, 1422, 640, 2399.625f, 0},
        {1080, 2400, 400, 0, 540, 1633.2f}, {1080, 2400, 800, 640, 1080, 769.2f},
    };
    for (const Case& c : cases) {
        auto p = InputScript::canvasToScreen(c.x, c.y, c.sw, c.sh);
        EXPECT_NEAR(p.x, c.px, 0.01f) << c.sw << "x" << c.sh << " (" << c.x << ", " << c.y << ")";
        EXPECT_NEAR(p.y, c.py, 0.01f) << c.sw << "x" << c.sh << " (" << c.x << ", " << c.y << ")";
    }
}

} // namespace
