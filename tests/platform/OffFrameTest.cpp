/*
 * Tests jobs that a routine hands to the host and whose results it takes up on a later frame. Most
 * tests start routines that await one job and log its value and frame; the test then steps the
 * host until enough have arrived and reads the log. The parameterised tests run once without
 * workers and once with two, and their jobs may block only in the second case, since otherwise
 * they run on the very thread that would have to release them. Promises shared between test and
 * jobs fix the order in which jobs end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/graphics/AtlasTestHost.h"
#include "platform/Host.h"
#include "platform/headless/HeadlessHost.h"
#include "support/LogCapture.h"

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

// What one routine got, with the host's frame number at the moment it went on.
struct Arrival {
    std::string who;
    int value;
    std::uint64_t frame;
};

// Only the addresses are used: a line is named by a pointer, so two separate objects make two
// lines.
const char LINE = 0;
const char OTHER_LINE = 0;

// Like a loader, which reads its file on a later frame before it hands the bytes on.
Routine waitFor(Host& host, std::string who, std::function<int()> work, std::vector<Arrival>& log,
                bool waitAFrame = true, const void* line = &LINE) {
    // The name and the work are parameters by value, so the coroutine frame owns them across its
    // waits. The host and the log are references and must outlive the routine.
    if (waitAFrame) {
        co_await host.nextFrame();
    }
    auto job = host.offFrame<int>(line, std::move(work));
    const int value = co_await job;
    log.push_back({who, value, host.frameNumber()});
}

// The parameter is the number of worker threads; with 0 the jobs run on the frame thread.
class OffFrameTest : public ::testing::TestWithParam<unsigned> {
protected:
    OffFrameTest() {
        host.setWorkerThreads(GetParam());
        host.start(listener);
    }
    // Members are destroyed in reverse order, so arrivals would go before host. Stopping here
    // comes first, while the log that routines refer to still exists.
    ~OffFrameTest() override { host.stop(); }

    AtlasTestHost::IdleListener listener;
    HeadlessHost host;
    std::vector<Arrival> arrivals;
};

} // namespace

TEST_P(OffFrameTest, ResultsReachTheirRoutinesOnLaterFramesInTheOrderAsked) {
    // The first job ends last: it waits until the second has run (with workers, on another thread).
    auto secondRan = std::make_shared<std::promise<void>>();
    // The job is stored in a std::function, which must be copyable. A shared future and a shared
    // pointer to the promise can be copied, a plain future or promise cannot.
    std::shared_future<void> secondDone = secondRan->get_future().share();
    const bool threaded = GetParam() > 0;
    const std::uint64_t asked = host.frameNumber();
    host.startRoutine(waitFor(
        host, "first",
        [secondDone, threaded] {
            // Without workers the second job runs only after this one returns, so waiting here
            // would never end.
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
    // With workers the second job has finished before the first, yet its result waits for its
    // turn.
    EXPECT_EQ(arrivals[0].who, "first");
    EXPECT_EQ(arrivals[1].who, "second");
    EXPECT_EQ(arrivals[2].who, "third");
    for (int i = 0; i < 3; ++i) {
        // Each job returns its place in the order asked, so a result handed to the wrong routine
        // would show.
        EXPECT_EQ(arrivals[i].value, i + 1);
        EXPECT_GT(arrivals[i].frame, asked);
    }
}

TEST_P(OffFrameTest, AnotherLineIsNotHeldUpBehindASlowJob) {
    // With workers a result of another line (or of none) goes on while a slow job runs; without
    // workers every job runs in its turn, so the order asked stays the order of arrival.
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    const bool threaded = GetParam() > 0;
    host.startRoutine(waitFor(
        host, "slow",
        [released, threaded] {
            if (threaded) {
                released.wait();
            }
            return 1;
        },
        arrivals));
    host.startRoutine(waitFor(host, "behind", [] { return 2; }, arrivals));
    host.startRoutine(waitFor(host, "other", [] { return 3; }, arrivals, true, &OTHER_LINE));
    host.startRoutine(waitFor(host, "lineless", [] { return 4; }, arrivals, true, nullptr));
    if (threaded) {
        // The slow job holds one of the two workers until released, so the other worker must run
        // all the remaining jobs. Only "other" and "lineless" can arrive by now.
        ASSERT_TRUE(stepUntil(host, [&] { return arrivals.size() == 2; }));
        // Ten more frames give "behind" every chance to arrive too early.
        for (int i = 0; i < 10; ++i) {
            host.step();
        }
        ASSERT_EQ(arrivals.size(), 2u); // "behind" waits for the slow one of its line
        // The two share no line, so either may come first: if the first is "other" the second must
        // be "lineless", and if not, the first must be.
        EXPECT_EQ(arrivals[0].who == "other" ? arrivals[1].who : arrivals[0].who, "lineless");
        // From here the slow job can end, and its line moves on.
        release->set_value();
    }
    ASSERT_TRUE(stepUntil(host, [&] { return arrivals.size() == 4; }));
    std::vector<std::string> order;
    for (const auto& a : arrivals) {
        order.push_back(a.who);
    }
    // The first two places are left out with workers, since their order is free.
    if (threaded) {
        EXPECT_EQ(order[2], "slow");
        EXPECT_EQ(order[3], "behind");
    } else {
        EXPECT_EQ(order, (std::vector<std::string>{"slow", "behind", "other", "lineless"}));
    }
}

TEST_P(OffFrameTest, ARoutineDroppedWhileWaitingGivesUpItsTurnAndGetsNothing) {
    // Set by the job once it runs on a worker, so that the test can drop the routine in the middle
    // of the job.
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
    // This one asks on the next frame, so it queues on the same line behind the dropped one.
    host.startRoutine(waitFor(host, "kept", [] { return 2; }, arrivals));
    if (threaded) {
        // Only a job on a worker sets this promise; without workers the wait would block the test
        // for good.
        jobStarted.wait();
    }
    // Without workers no frame has been stepped yet, so here the routine goes while still waiting
    // for its first frame.
    host.stopRoutine(dropped);
    // The one behind it is not held up by a result nobody will take.
    ASSERT_TRUE(stepUntil(host, [&] { return !arrivals.empty(); }));
    // Released only after "kept" has arrived, which proves that it did not wait for the running
    // job. The three frames after it give the unwanted result time to turn up if it could.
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
        // A lambda's captures live in the lambda object and not in the coroutine frame, so the
        // routine gets what it needs as parameters.
        auto run = [](Host& h, Bytes bytes, std::optional<DecodedPicture>& out) -> Routine {
            auto decoding = h.decodePicture(&LINE, std::move(bytes));
            out = co_await decoding;
        };
        host.startRoutine(run(host, c.bytes, got));
        ASSERT_TRUE(stepUntil(host, [&] { return got.has_value(); }));
        EXPECT_EQ(got->pixels.has_value(), c.decodes);
        // A picture has either pixels or a failure text, never both and never neither.
        EXPECT_EQ(got->failure.empty(), c.decodes);
        if (c.decodes) {
            EXPECT_EQ(got->pixels->width, 8);
            EXPECT_EQ(got->pixels->height, 4);
            EXPECT_EQ(got->pixels->rgba.size(), 8u * 4u * 4u);
        }
    }
    // A picture larger than the device takes is refused before it becomes a texture.
    const DecodedPicture tooLarge = Host::decodePictureNow(AtlasTestHost::png(8, 4), 4);
    // The height of 4 is within the bound of 4, but the width of 8 is not; one side too long is
    // enough, and the failure names the size.
    EXPECT_FALSE(tooLarge.pixels.has_value());
    EXPECT_NE(tooLarge.failure.find("8x4"), std::string::npos);
}

TEST_P(OffFrameTest, SoundsDecodeOrSayWhyNot) {
    struct Case {
        const char* what;
        std::optional<Bytes> bytes;
        bool decodes;
        // The failing cases differ here: bad bytes are reported by the decoder, while a missing
        // file adds no second line.
        int logLines;
    };
    const Case cases[] = {
        {"an Ogg file", Bytes{'O', 'g', 'g', 'S', 0, 2}, true, 0},
        {"not a sound", Bytes{1, 2, 3, 4, 5}, false, 1},
        {"a file that could not be read", std::nullopt, false, 0}, // the data folder has said why
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        com::velk::testing::LogCapture log;
        // A null clip is a valid answer, so the pointer alone could not tell a failed decode from
        // one still under way.
        bool arrived = false;
        std::shared_ptr<com::velk::platform::AudioClip> got;
        auto run = [](Host& h, std::optional<Bytes> bytes, bool& done,
                      std::shared_ptr<com::velk::platform::AudioClip>& out) -> Routine {
            auto decoding = h.decodeClip("Sounds/bell.ogg", std::move(bytes));
            out = co_await decoding;
            done = true;
        };
        host.startRoutine(run(host, c.bytes, arrived, got));
        ASSERT_TRUE(stepUntil(host, [&] { return arrived; }));
        EXPECT_EQ(got != nullptr, c.decodes);
        if (got) {
            EXPECT_EQ(got->name(), "Sounds/bell.ogg");
        }
        EXPECT_EQ(log.count("Cannot decode sound: Sounds/bell.ogg"), c.logLines);
    }
}

TEST(OffFrame, PicturesArrivingTogetherAreHandedOverForUploadAFewBytesAFrameInTheOrderAsked) {
    AtlasTestHost::IdleListener listener;
    HeadlessHost host;
    host.setWorkerThreads(2);
    // An 8x4 picture is 128 bytes: two do not fit one frame, one with a 2x2 picture does.
    host.setUploadBytesPerFrame(200);
    host.start(listener);
    auto go = std::make_shared<std::promise<void>>();
    std::shared_future<void> started = go->get_future().share();
    auto finished = std::make_shared<std::atomic<int>>(0);
    std::vector<Arrival> arrivals;
    // This lambda captures by reference, so it must stay alive as long as its routines do; it
    // outlives the host.stop() at the end.
    auto decode = [&](std::string who, Bytes png) -> Routine {
        auto decoding = host.offFrame<DecodedPicture>(&LINE, [started, finished, png = std::move(png)] {
            // No job ends before all three have been asked for.
            started.wait();
            DecodedPicture picture = Host::decodePictureNow(png, 64);
            // Atomic because two workers may count at the same moment.
            ++*finished;
            return picture;
        });
        DecodedPicture picture = co_await decoding;
        arrivals.push_back({who, picture.pixels ? picture.pixels->width : 0, host.frameNumber()});
    };
    host.startRoutine(decode("first", AtlasTestHost::png(8, 4)));
    host.startRoutine(decode("second", AtlasTestHost::png(8, 4)));
    host.startRoutine(decode("small", AtlasTestHost::png(2, 2)));
    go->set_value();
    // All three results are queued before a frame looks at them.
    while (host.offFrameResultsReady() < 3) {
        std::this_thread::yield();
    }
    EXPECT_EQ(finished->load(), 3);
    EXPECT_TRUE(arrivals.empty());
    ASSERT_TRUE(stepUntil(host, [&] { return arrivals.size() == 3; }));
    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_EQ(arrivals[0].who, "first");
    EXPECT_EQ(arrivals[1].who, "second");
    EXPECT_EQ(arrivals[2].who, "small");
    EXPECT_EQ(arrivals[0].value, 8);
    // 128 + 128 = 256 is over 200, so the second picture waits one frame.
    EXPECT_EQ(arrivals[1].frame, arrivals[0].frame + 1);
    // 128 + 16 = 144 fits. The small one would have fitted beside the first as well, but it may
    // not overtake the second on its line.
    EXPECT_EQ(arrivals[2].frame, arrivals[1].frame);
    host.stop();
}

TEST(OffFrame, AHostGoingAwayWithJobsInFlightEndsCleanly) {
    AtlasTestHost::IdleListener listener;
    std::vector<Arrival> arrivals;
    auto local = std::make_unique<HeadlessHost>();
    local->setWorkerThreads(2);
    local->start(listener);
    // Eight jobs for two workers leave some running and others still queued when the host stops.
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
    // The host goes before the log is read and before arrivals is destroyed, so no routine can
    // write to it later.
    local.reset();
    EXPECT_TRUE(arrivals.empty());
}

INSTANTIATE_TEST_SUITE_P(Workers, OffFrameTest, ::testing::Values(0u, 2u),
                         [](const ::testing::TestParamInfo<unsigned>& p) {
                             // These become part of the test names, which must be unique in the
                             // suite; a second non-zero count would need a name of its own.
                             return p.param == 0 ? std::string("OnTheFrameThread") : std::string("OnWorkers");
                         });
