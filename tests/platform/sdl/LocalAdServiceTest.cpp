/*
 * Runs an ad service through its whole life on a clock fed by hand: a wait until ready, a show,
 * then one close by timeout or by tap. The time passed to update() is the only clock, so no test
 * sleeps. show() only asks; the listener is called from update(), and each event lands in a log of
 * strings that the tests compare whole, which catches extra events as well as lost ones. The last
 * test draws the card into a recording device, so no window is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/RecordingRenderDevice.h"
#include "platform/sdl/LocalAdService.h"

namespace {

using com::velk::platform::AdService;
using com::velk::platform::headless::RecordingRenderDevice;
using com::velk::platform::sdl::LocalAdService;
using Kind = AdService::Kind;

// Records the service's events as "shown:rewarded", "closed:interstitial", "failed:...".
struct Events {
    std::vector<std::string> log;
    // The three lambdas hold a pointer to this object, so it must stay at its address and outlive
    // the last update() that can deliver an event.
    AdService::Listener listener() {
        auto name = [](Kind k) { return std::string(k == Kind::Rewarded ? "rewarded" : "interstitial"); };
        return {[this, name](Kind k) { log.push_back("shown:" + name(k)); },
                [this, name](Kind k) { log.push_back("closed:" + name(k)); },
                [this, name](Kind k, const std::string&) { log.push_back("failed:" + name(k)); }};
    }
};

class LocalAds : public ::testing::Test {
protected:
    // The clock is set to 0 before initialize(), so tests can write absolute times such as
    // READY_DELAY without adding a start time.
    void SetUp() override {
        ads.update(0.0, false);
        ads.initialize("manager", events.listener());
    }
    LocalAdService ads;
    Events events;
};

TEST_F(LocalAds, BothKindsBecomeReadyAfterTheDelay) {
    EXPECT_FALSE(ads.isReady(Kind::Interstitial));
    EXPECT_FALSE(ads.isReady(Kind::Rewarded));
    // A hundredth of a second short of the delay is still too early, while the delay itself is
    // enough: the limit is inclusive.
    ads.update(LocalAdService::READY_DELAY - 0.01, false);
    EXPECT_FALSE(ads.isReady(Kind::Rewarded));
    ads.update(LocalAdService::READY_DELAY, false);
    EXPECT_TRUE(ads.isReady(Kind::Interstitial));
    EXPECT_TRUE(ads.isReady(Kind::Rewarded));
    EXPECT_TRUE(events.log.empty());
}

TEST_F(LocalAds, AShowRunsItsCourseAndEndsInOneClose) {
    // The tests use 3.0 as a time by which both kinds are loaded, so READY_DELAY must not grow
    // beyond it.
    ads.update(3.0, false);
    ads.show(Kind::Rewarded);
    EXPECT_TRUE(events.log.empty()) << "nothing is delivered inside show()";
    EXPECT_TRUE(ads.isShowing());
    EXPECT_FALSE(ads.isReady(Kind::Rewarded));
    EXPECT_FALSE(ads.isReady(Kind::Interstitial)) << "one ad at a time";
    ads.update(3.1, false);
    EXPECT_EQ(events.log, (std::vector<std::string>{"shown:rewarded"}));
    // The show is timed from 3.0, the clock when show() was called, not from 3.1, when the event
    // went out.
    ads.update(3.0 + LocalAdService::SHOW_SECONDS - 0.01, false);
    EXPECT_TRUE(ads.isShowing());
    ads.update(3.0 + LocalAdService::SHOW_SECONDS, false);
    EXPECT_FALSE(ads.isShowing());
    // A much later update would bring out a second close if the service sent one.
    ads.update(20.0, false);
    EXPECT_EQ(events.log, (std::vector<std::string>{"shown:rewarded", "closed:rewarded"}));
}

TEST_F(LocalAds, ATapClosesTheCardAndTheKindReloads) {
    ads.update(3.0, false);
    ads.show(Kind::Interstitial);
    ads.update(3.5, false);
    // The second argument reports a tap. The one at 4.0 ends the show early, and the reload is
    // then counted from 4.0.
    ads.update(4.0, true);
    EXPECT_FALSE(ads.isShowing());
    EXPECT_EQ(events.log, (std::vector<std::string>{"shown:interstitial", "closed:interstitial"}));
    EXPECT_TRUE(ads.isReady(Kind::Rewarded)) << "the other kind stays ready";
    EXPECT_FALSE(ads.isReady(Kind::Interstitial));
    ads.update(4.0 + LocalAdService::READY_DELAY, false);
    EXPECT_TRUE(ads.isReady(Kind::Interstitial));
}

// Every failed show reports once, on the next update, and leaves the open card alone.
TEST_F(LocalAds, ShowsThatCannotRunFailOnTheFrameLoop) {
    ads.show(Kind::Rewarded); // not ready yet
    EXPECT_TRUE(events.log.empty());
    ads.update(1.0, false);
    EXPECT_EQ(events.log, (std::vector<std::string>{"failed:rewarded"}));
    // The failed show has not held up loading: the rewarded ad can be shown at 3.0.
    ads.update(3.0, false);
    ads.show(Kind::Rewarded);
    ads.show(Kind::Interstitial); // another one is up
    ads.update(3.1, false);
    EXPECT_EQ(events.log,
              (std::vector<std::string>{"failed:rewarded", "shown:rewarded", "failed:interstitial"}));
    EXPECT_TRUE(ads.isShowing());

    LocalAdService fresh;
    Events freshEvents;
    // No listener exists at this point, so the failure has to be kept until the first update()
    // after initialize().
    fresh.show(Kind::Interstitial);
    fresh.initialize("m", freshEvents.listener());
    fresh.update(0.0, false);
    EXPECT_EQ(freshEvents.log, (std::vector<std::string>{"failed:interstitial"})) << "shown before initialize";
}

// A handler that shows again from inside an event gets its answer on a later update.
TEST_F(LocalAds, ShowingFromAHandlerIsAnsweredLater) {
    AdService::Listener l = events.listener();
    // The logging handler is copied out first, because l.onClosed is replaced next and the new
    // handler still calls it.
    auto closed = l.onClosed;
    l.onClosed = [&, closed](Kind k) {
        closed(k);
        ads.show(Kind::Interstitial);
    };
    // This second initialize() puts the wrapped listener in place of the one from SetUp.
    ads.initialize("manager", l);
    ads.update(3.0, false);
    ads.show(Kind::Interstitial);
    // One update delivers both the shown and the closed event. The show() made inside the close
    // handler must neither answer in this same update nor get lost. It fails at 3.2 because the
    // interstitial has only just begun to reload.
    ads.update(3.1, true);
    EXPECT_EQ(events.log, (std::vector<std::string>{"shown:interstitial", "closed:interstitial"}));
    ads.update(3.2, false);
    EXPECT_EQ(events.log.back(), "failed:interstitial");
}

TEST_F(LocalAds, DrawsAFullScreenCardOnlyWhileShowing) {
    RecordingRenderDevice device;
    device.beginFrame(100, 100);
    ads.draw(device);
    EXPECT_TRUE(device.draws().empty());
    ads.update(3.0, false);
    ads.show(Kind::Rewarded);
    ads.draw(device);
    ASSERT_EQ(device.draws().size(), 1u);
    const auto& v = device.draws()[0].colorVertices;
    ASSERT_GE(v.size(), 6u);
    // The first rectangle covers the unit square, opaque.
    float minX = 1, minY = 1, maxX = 0, maxY = 0;
    // Six vertices are the two triangles of one rectangle. The minimums start at 1 and the
    // maximums at 0, the far ends of the unit square, so the vertices must pull them to the
    // opposite edges.
    for (int i = 0; i < 6; ++i) {
        minX = std::min(minX, v[i].x), maxX = std::max(maxX, v[i].x);
        minY = std::min(minY, v[i].y), maxY = std::max(maxY, v[i].y);
        EXPECT_EQ(v[i].a, 1.0f);
    }
    EXPECT_EQ(minX, 0.0f);
    EXPECT_EQ(minY, 0.0f);
    EXPECT_EQ(maxX, 1.0f);
    EXPECT_EQ(maxY, 1.0f);
}

} // namespace
