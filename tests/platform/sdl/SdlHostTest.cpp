/*
 * Runs the real host with a real window and checks what the game side gets from it. Probe stands
 * in for the game: in each frame it copies the input and the screen size, then runs a step that
 * may push SDL events, and when drawing is allowed it paints a picture with a red top and a blue
 * bottom. An event pushed in frame n is read at the start of frame n + 1, so the expectations look
 * one frame later than the push. Most checks come after run() has returned, from the recorded
 * frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "GlTestWindow.h"
#include "platform/PngImage.h"
#include "platform/sdl/SdlHost.h"

namespace {

using namespace com::velk::platform;
using com::velk::platform::sdl::EngineOptions;
using com::velk::platform::sdl::InputScript;
using com::velk::platform::sdl::SdlHost;

// Remembers what the game side saw each frame; `step` runs inside the frame callback (and may push
// SDL events, which the host reads at the start of the next frame).
class Probe : public HostListener {
public:
    struct Frame {
        InputState input;
        int width = 0;
        int height = 0;
        bool drawn = false;
    };

    explicit Probe(SdlHost& host) : host(host) {}

    void onLaunch() override { ++launches; }
    void onFrame() override {
        // Frame numbers start at 1 and serve as keys of the map, so its size is the number of
        // frames that ran.
        auto n = host.frameNumber();
        // The input is stored as a copy, since the host changes its own for the next frame.
        // `drawn` starts as false and turns true only if onPostRender follows in the same frame.
        frames[n] = {host.input(), host.services().screenWidth(), host.services().screenHeight(), false};
        if (step) {
            step(n);
        }
        if (n >= 600) {
            host.services().quit(); // a test that went wrong still ends
        }
    }
    void onPostRender() override {
        frames[host.frameNumber()].drawn = true;
        // Top half red, bottom half blue.
        auto& d = host.renderDevice();
        d.clear(0, 0, 0, 1);
        // Coordinates run from 0 to 1 with y pointing up, so y from 0.5 to 1 is the top half. The
        // different colours reveal a screenshot that is upside down.
        const ColorVertex v[12] = {{0, 0.5f, 1, 0, 0, 1}, {0, 1, 1, 0, 0, 1},    {1, 1, 1, 0, 0, 1},
                                   {1, 1, 1, 0, 0, 1},    {1, 0.5f, 1, 0, 0, 1}, {0, 0.5f, 1, 0, 0, 1},
                                   {0, 0, 0, 0, 1, 1},    {0, 0.5f, 0, 0, 1, 1}, {1, 0.5f, 0, 0, 1, 1},
                                   {1, 0.5f, 0, 0, 1, 1}, {1, 0, 0, 0, 1, 1},    {0, 0, 0, 0, 1, 1}};
        d.drawColorTriangles(v, 12);
    }
    void onTeardown() override { ++teardowns; }
    void onPause() override { ++pauses; }

    SdlHost& host;
    std::function<void(std::uint64_t)> step;
    std::map<std::uint64_t, Frame> frames;
    int launches = 0;
    int teardowns = 0;
    int pauses = 0;
};

class SdlHostRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir = std::filesystem::path(::testing::TempDir()) / ("qm_sdl_host_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        options.windowWidth = WIDTH;
        options.windowHeight = HEIGHT;
        options.dataDir = dir.string();
        options.prefsDir = (dir / "prefs").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // SDL copies the event into its queue, so the address of a parameter is good enough.
    static void push(SDL_Event e) { SDL_PushEvent(&e); }
    // Positions are in window units from the top left, as SDL reports them. `which` names the
    // mouse; SDL_TOUCH_MOUSEID marks an event that SDL made from a touch.
    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Finger positions are fractions of the window from the top left, not pixels.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 160;
    std::filesystem::path dir;
    EngineOptions options;
};

// Mouse in pixels from the bottom-left, one-frame button and back flags, and touches from finger
// events without SDL's mouse copies of them.
TEST_F(SdlHostRun, FillsTheInputStateFromSdlEvents) {
    QM_REQUIRE_DISPLAY();
    SdlHost host(options);
    ASSERT_TRUE(host.open());
    Probe probe(host);
    probe.step = [&](std::uint64_t n) {
        switch (n) {
        case 1: {
            SDL_Event move{};
            move.type = SDL_MOUSEMOTION;
            move.motion.x = 50;
            move.motion.y = 40;
            push(move);
            break;
        }
        case 2:
            push(mouseButton(SDL_MOUSEBUTTONDOWN, 20, 30));
            push(mouseButton(SDL_MOUSEBUTTONDOWN, 20, 30, 0, SDL_BUTTON_RIGHT));
            break;
        case 4: {
            push(mouseButton(SDL_MOUSEBUTTONUP, 22, 31));
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            key.key.keysym.sym = SDLK_ESCAPE;
            push(key);
            break;
        }
        case 5:
            push(finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f));
            // This is the mouse copy of the finger above: 0.25 * 200 = 50 and 0.75 * 160 = 120.
            // The host must ignore it, or one touch would also count as a click.
            push(mouseButton(SDL_MOUSEBUTTONDOWN, 50, 120, SDL_TOUCH_MOUSEID));
            break;
        case 6:
            push(finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f));
            break;
        case 7:
            // The finger that went down first is lifted first, so the other one has to move up to
            // index 0 in frame 8.
            push(finger(SDL_FINGERUP, 7, 0.25f, 0.75f));
            push(mouseButton(SDL_MOUSEBUTTONUP, 50, 120, SDL_TOUCH_MOUSEID));
            break;
        case 8:
            push(finger(SDL_FINGERUP, 9, 0.5f, 0.5f));
            break;
        case 9:
            host.services().quit();
            break;
        }
    };
    EXPECT_EQ(host.run(probe), 0);
    EXPECT_EQ(probe.launches, 1);
    EXPECT_EQ(probe.teardowns, 1);
    ASSERT_EQ(probe.frames.size(), 9u) << "quit ends the run after the frame";

    int w = probe.frames[1].width;
    int h = probe.frames[1].height;
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    // Events use window units but the input is in pixels, and the two differ on a high-density
    // display. With 400 pixels across a window 200 wide, sx is 2 and the mouse at 50 is expected
    // at 100.
    float sx = static_cast<float>(w) / WIDTH;
    float sy = static_cast<float>(h) / HEIGHT;
    auto& f = probe.frames;
    EXPECT_FLOAT_EQ(f[2].input.mouse.x, 50 * sx);
    // The y axis is turned over: at scale 1 a point 40 below the top of a window 160 high is at
    // 120 from the bottom.
    EXPECT_FLOAT_EQ(f[2].input.mouse.y, static_cast<float>(h) - 40 * sy);
    EXPECT_FALSE(f[2].input.mouseDown);
    EXPECT_TRUE(f[3].input.mouseDown);
    EXPECT_FLOAT_EQ(f[3].input.mouse.y, static_cast<float>(h) - 30 * sy);
    EXPECT_FALSE(f[4].input.mouseDown) << "went down this frame only";
    EXPECT_TRUE(f[5].input.mouseUp);
    EXPECT_TRUE(f[5].input.backPressed);
    EXPECT_FALSE(f[6].input.backPressed);

    // One touch: listed, in pixels from the bottom-left, and no mouse press from SDL's copy.
    ASSERT_EQ(f[6].input.touches.size(), 1u);
    EXPECT_FLOAT_EQ(f[6].input.touches[0].x, 0.25f * static_cast<float>(w));
    // 0.75 from the top is 0.25 from the bottom.
    EXPECT_FLOAT_EQ(f[6].input.touches[0].y, 0.25f * static_cast<float>(h));
    EXPECT_FALSE(f[6].input.mouseDown);
    ASSERT_EQ(f[7].input.touches.size(), 2u) << "in the order they went down";
    EXPECT_FLOAT_EQ(f[7].input.touches[1].x, 0.5f * static_cast<float>(w));
    ASSERT_EQ(f[8].input.touches.size(), 1u);
    EXPECT_FLOAT_EQ(f[8].input.touches[0].x, 0.5f * static_cast<float>(w));
    EXPECT_FALSE(f[8].input.mouseUp);
    EXPECT_TRUE(f[9].input.touches.empty());
    for (auto& [n, frame] : f) {
        EXPECT_TRUE(frame.drawn) << n;
    }
}

// A minimised window has no pixels: the frame runs, nothing is drawn, and drawing resumes after.
TEST_F(SdlHostRun, MinimisedWindowSkipsDrawing) {
    QM_REQUIRE_DISPLAY();
    SdlHost host(options);
    ASSERT_TRUE(host.open());
    Probe probe(host);
    probe.step = [&](std::uint64_t n) {
        if (n == 2) {
            // The pushed event does not minimise the window itself; it only tells the host so,
            // which makes the test independent of the window manager. Frames 3 and 4 run without
            // pixels, and the restore pushed in frame 4 counts from frame 5.
            push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
        } else if (n == 4) {
            push(windowEvent(SDL_WINDOWEVENT_RESTORED));
        } else if (n == 6) {
            host.services().quit();
        }
    };
    host.run(probe);
    ASSERT_EQ(probe.frames.size(), 6u);
    auto& f = probe.frames;
    // Still drawn, because the event pushed in this frame is read only when frame 3 starts.
    EXPECT_TRUE(f[2].drawn);
    EXPECT_EQ(f[3].width, 0);
    EXPECT_EQ(f[3].height, 0);
    EXPECT_FALSE(f[3].drawn);
    EXPECT_FALSE(f[4].drawn);
    EXPECT_GT(f[5].width, 0);
    EXPECT_TRUE(f[5].drawn);
    EXPECT_GE(probe.pauses, 1) << "going to the background is a pause";
}

// --frames, --screenshot and --input together: the scripted events arrive as mouse input at the
// canvas point's pixel, the run stops after the last frame, and the screenshot is upright.
TEST_F(SdlHostRun, ScriptFramesAndScreenshot) {
    QM_REQUIRE_DISPLAY();
    std::string error;
    // Script lines take effect in the very frame they name: "2 down" is seen in frame 2, not one
    // later as with pushed events.
    auto script = InputScript::parse("2 down 400 320\n3 move 0 0\n3 up 0 0\n4 back\n", error);
    ASSERT_TRUE(script) << error;
    options.frames = 6;
    std::string shot = (dir / "shot.png").string();
    options.screenshots.push_back({3, shot});
    // The run ends after frame 6, so this picture is never due and its file must not appear.
    options.screenshots.push_back({99, (dir / "never.png").string()});
    SdlHost host(options, std::move(script));
    ASSERT_TRUE(host.open());
    Probe probe(host);
    EXPECT_EQ(host.run(probe), 0);
    EXPECT_EQ(host.frameNumber(), 6u);
    EXPECT_EQ(probe.teardowns, 1);

    auto& f = probe.frames;
    int w = f[1].width;
    int h = f[1].height;
    // The expected points are worked out from the size the window really got, so the test does not
    // depend on the display's pixel density.
    auto centre = InputScript::canvasToScreen(400, 320, w, h);
    auto corner = InputScript::canvasToScreen(0, 0, w, h);
    EXPECT_TRUE(f[2].input.mouseDown);
    EXPECT_FLOAT_EQ(f[2].input.mouse.x, centre.x);
    EXPECT_FLOAT_EQ(f[2].input.mouse.y, centre.y);
    EXPECT_FALSE(f[1].input.mouseDown);
    EXPECT_TRUE(f[3].input.mouseUp);
    EXPECT_FALSE(f[3].input.mouseDown);
    EXPECT_FLOAT_EQ(f[3].input.mouse.x, corner.x);
    EXPECT_FLOAT_EQ(f[3].input.mouse.y, corner.y);
    EXPECT_TRUE(f[4].input.backPressed);
    EXPECT_FALSE(f[5].input.backPressed);

    std::ifstream in(shot, std::ios::binary);
    ASSERT_TRUE(in) << "no screenshot";
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto image = PngImage::decode(bytes.data(), bytes.size());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, w);
    EXPECT_EQ(image->height, h);
    // Image rows count from the top, so h / 4 lies in the middle of the red half and 3 * h / 4 in
    // the middle of the blue one, well away from the border between them.
    EXPECT_EQ(image->readRect(w / 2, h / 4, 1, 1), (std::vector<std::uint8_t>{255, 0, 0, 255})) << "top is red";
    EXPECT_EQ(image->readRect(w / 2, 3 * h / 4, 1, 1), (std::vector<std::uint8_t>{0, 0, 255, 255}));
    EXPECT_FALSE(std::filesystem::exists(dir / "never.png"));
}

// While the ad card is up, presses belong to it: a tap closes it, and neither that press, its
// release nor a finger put down on the card reaches the game; the next press does.
TEST_F(SdlHostRun, PressesOnAnOpenAdNeverReachTheGame) {
    QM_REQUIRE_DISPLAY();
    SdlHost host(options);
    ASSERT_TRUE(host.open());
    Probe probe(host);
    std::vector<std::string> events;
    // Zero means not shown yet; it cannot be mistaken for a real frame, as those start at 1.
    std::uint64_t shownAt = 0;
    host.adService().initialize("test", {[&](AdService::Kind) { events.push_back("shown"); },
                                         [&](AdService::Kind) { events.push_back("closed"); },
                                         [&](AdService::Kind, const std::string&) { events.push_back("failed"); }});
    probe.step = [&](std::uint64_t n) {
        if (shownAt == 0) {
            // Loading takes time, so each frame asks again. If the ad never gets ready, Probe's
            // limit of 600 frames ends the run and the check on shownAt fails.
            if (host.adService().isReady(AdService::Kind::Interstitial)) {
                host.adService().show(AdService::Kind::Interstitial);
                shownAt = n;
            }
            return;
        }
        // Frames since the show. The press pushed at k = 1 is read at k = 2 and closes the card;
        // its release is read at k = 3, when the card is already gone, and must still be held
        // back.
        std::uint64_t k = n - shownAt;
        if (k == 1) {
            push(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 80));
            push(finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
        } else if (k == 2) {
            push(mouseButton(SDL_MOUSEBUTTONUP, 100, 80));
        } else if (k == 3) {
            // The finger put down on the card is lifted only now, so it was still down at k = 3
            // with no card up, and the game must not see it even then. The new press is read at k
            // = 4.
            push(finger(SDL_FINGERUP, 3, 0.5f, 0.5f));
            push(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 80));
        } else if (k == 5) {
            host.services().quit();
        }
    };
    host.run(probe);
    ASSERT_NE(shownAt, 0u) << "the interstitial never became ready";
    auto& f = probe.frames;
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "closed"}));
    for (std::uint64_t k = 1; k <= 3; ++k) {
        EXPECT_FALSE(f[shownAt + k].input.mouseDown) << k;
        EXPECT_FALSE(f[shownAt + k].input.mouseUp) << k;
        EXPECT_TRUE(f[shownAt + k].input.touches.empty()) << k;
    }
    EXPECT_TRUE(f[shownAt + 4].input.mouseDown) << "after the ad, presses reach the game again";
}

} // namespace
