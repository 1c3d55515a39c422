#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/graphics/AtlasTestHost.h"
#include "platform/Host.h"
#include "platform/headless/HeadlessHost.h"

using com::velk::platform::Bytes;
using com::velk::platform::DecodedPicture;
using com::velk::platform::Host;
using com::velk::platform::Routine;
using com::velk::platform::headless::HeadlessHost;
using com::velk::testing::AtlasTestHost;

namespace {

template <typename F>
bool stepUntil(HeadlessHost& host, F done) {
    return com::velk::testing::stepUntilDone(host, done);
}

struct Arrival {
    std::string who;
    int value;
    std::uint64_t frame;
};

// Like a loader, which reads its file on a later frame before it hands the bytes on.
Routine waitFor(Host& host, std::string who, std::function<int()> work, std::vector<Arrival>& log,
                bool waitAFrame = true) {
    if (waitAFrame) {
        co_await host.nextFrame();
    }
    auto job = host.offFrame<int>(std::move(work));
    const int value = co_await job;
    log.push_back({who, value, host.frameNumber()});
}

class OffFrameTest : public ::testing::TestWithParam<unsigned> {
protected:
    OffFrameTest() {
        host.setWorkerThreads(GetParam());
        host.start(listener);
    }
    ~OffFrameTest() override { host.stop(); }

    AtlasTestHost::IdleListener listener;
    HeadlessHost host;
    std::vector<Arrival> arrivals;
};

} // namespace

TEST_P(OffFrameTest, ResultsReachTheirRoutinesOnLaterFramesInTheOrderAsked) {
    // The first job ends last: it waits until the second has run (with workers, on another thread).
    auto secondRan = std::make_shared<std::promise<void>>();
    std::shared_future<void> secondDone = secondRan->get_future().share();
    const bool threaded = GetParam() > 0;
    const std::uint64_t asked = host.frameNumber();
    host.startRoutine(waitFor(
        host, "first",
        [secondDone, threaded] {
            if (threaded) {
                secondDone.wait();
            }
            return 1;
        },
        arrivals));
    host.startRoutine(waitFor(
        host, "second",
        [secondRan] {
            secondRan->set_value();
            return 2;
        },
        arrivals));
    host.startRoutine(waitFor(host, "third", [] { return 3; }, arrivals));
    EXPECT_TRUE(arrivals.empty()); // never inside the call that asked

    ASSERT_TRUE(stepUntil(host, [&] { return arrivals.size() == 3; }));
    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_EQ(arrivals[0].who, "first");
    EXPECT_EQ(arrivals[1].who, "second");
    EXPECT_EQ(arrivals[2].who, "third");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(arrivals[i].value, i + 1);
        EXPECT_GT(arrivals[i].frame, asked);
    }
}

TEST_P(OffFrameTest, ARoutineDroppedWhileWaitingGivesUpItsTurnAndGetsNothing) {
    auto started = std::make_shared<std::promise<void>>();
    std::future<void> jobStarted = started->get_future();
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    const bool threaded = GetParam() > 0;
    auto dropped = host.startRoutine(waitFor(
        host, "dropped",
        [started, released, threaded] {
            if (threaded) {
                started->set_value();
                released.wait(); // still running on its worker when its routine goes
            }
            return 1;
        },
        arrivals, !threaded)); // with workers, handed over at once, so that it is under way
    host.startRoutine(waitFor(host, "kept", [] { return 2; }, arrivals));
    if (threaded) {
        jobStarted.wait();
    }
    host.stopRoutine(dropped);
    // The one behind it is not held up by a result nobody will take.
    ASSERT_TRUE(stepUntil(host, [&] { return !arrivals.empty(); }));
    release->set_value();
    host.step(3);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].who, "kept");
    EXPECT_EQ(host.runningRoutines(), 0u);
}

TEST_P(OffFrameTest, PicturesDecodeOrNameWhyNot) {
    struct Case {
        const char* what;
        Bytes bytes;
        bool decodes;
    };
    const Case cases[] = {
        {"a picture", AtlasTestHost::png(8, 4), true},
        {"not a picture", Bytes{1, 2, 3}, false},
        {"nothing", Bytes{}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<DecodedPicture> got;
        auto run = [](Host& h, Bytes bytes, std::optional<DecodedPicture>& out) -> Routine {
            auto decoding = h.decodePicture(std::move(bytes));
            out = co_await decoding;
        };
        host.startRoutine(run(host, c.bytes, got));
        ASSERT_TRUE(stepUntil(host, [&] { return got.has_value(); }));
        EXPECT_EQ(got->pixels.has_value(), c.decodes);
        EXPECT_EQ(got->failure.empty(), c.decodes);
        if (c.decodes) {
            EXPECT_EQ(got->pixels->width, 8);
            EXPECT_EQ(got->pixels->height, 4);
            EXPECT_EQ(got->pixels->rgba.size(), 8u * 4u * 4u);
        }
    }
    // A picture larger than the device takes is refused before it becomes a texture.
    const DecodedPicture tooLarge = Host::decodePictureNow(AtlasTestHost::png(8, 4), 4);
    EXPECT_FALSE(tooLarge.pixels.has_value());
    EXPECT_NE(tooLarge.failure.find("8x4"), std::string::npos);
}

TEST(OffFrame, AHostGoingAwayWithJobsInFlightEndsCleanly) {
    AtlasTestHost::IdleListener listener;
    std::vector<Arrival> arrivals;
    auto local = std::make_unique<HeadlessHost>();
    local->setWorkerThreads(2);
    local->start(listener);
    for (int i = 0; i < 8; ++i) {
        local->startRoutine(waitFor(
            *local, "late",
            [] {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return 0;
            },
            arrivals, false));
    }
    // Gone before any frame could hand a result back, with the workers busy on them.
    local->stop();
    local.reset();
    EXPECT_TRUE(arrivals.empty());
}

INSTANTIATE_TEST_SUITE_P(Workers, OffFrameTest, ::testing::Values(0u, 2u),
                         [](const ::testing::TestParamInfo<unsigned>& p) {
                             return p.param == 0 ? std::string("OnTheFrameThread") : std::string("OnWorkers");
                         });
