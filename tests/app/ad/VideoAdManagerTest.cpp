/*
 * Checks how video ads are chosen, rewarded and timed out, and how remote settings are accepted,
 * against a headless host whose ad and config services are worked by hand. A test asks for an ad,
 * raises the service's shown, closed or failed signals itself, and then looks at the reward
 * callback, the music's mute state and the pause after closing. The remote settings decide whether
 * rewarded ads may be shown, which ties the two managers together. Nothing arrives by itself:
 * without a raised signal or a given answer the state stays put, apart from what update counts
 * down.
 */
#include <gtest/gtest.h>

#include "app/ad/VideoAdManager.h"
#include "app/managers/RemoteSettingsManager.h"
#include "app/managers/ResourcesManager.h"
#include "core/sounds/MusicManager.h"
#include "platform/headless/HeadlessHost.h"
#include "support/LogCapture.h"

using com::velk::platform::AdService;
using com::velk::platform::RemoteConfig;
using com::velk::platform::headless::HeadlessHost;
using com::velk::quillmoor::ad::VideoAdManager;
using com::velk::quillmoor::managers::RemoteSettingsManager;
using com::velk::quillmoor::managers::ResourcesManager;
using Kind = AdService::Kind;

namespace {

// The managers hold pointers to the members above them, so the order of declaration matters: the
// host is built first and destroyed last.
struct Fixture {
    HeadlessHost host;
    ResourcesManager resources{&host};
    RemoteSettingsManager remote{&host};
    VideoAdManager ads{&host, &resources, &remote};

    Fixture() {
        // Both kinds are ready by default, so a test of choice is decided by the request and the
        // remote switch, not by what is loaded.
        host.ads.interstitialReady = true;
        host.ads.rewardedReady = true;
    }

    // The service answers a show as it would: shown, then closed.
    void playThrough(Kind kind) {
        host.ads.raiseShown(kind);
        host.ads.raiseClosed(kind);
    }
};

RemoteConfig::Response answer(RemoteConfig::Origin origin, std::map<std::string, int> values) {
    RemoteConfig::Response r;
    r.origin = origin;
    // The map is captured by value, so the response can be read after the caller's temporary is
    // gone. A key that is not in the map gives back the default passed in, as a setting absent on
    // the server would.
    r.getInt = [values](const std::string& key, int def) {
        auto it = values.find(key);
        return it == values.end() ? def : it->second;
    };
    return r;
}

} // namespace

TEST(VideoAdManager, RequestedKindAndRemoteSwitchDecideWhatShowsAndWhetherItRewards) {
    struct Case {
        bool requestedRewarded;
        bool rewardedAllowed;
        Kind shown;
        int rewards;
    };
    // The second row is the subtle one: a rewarded ad is asked for but not allowed, so an
    // interstitial is shown in its place, and the player still gets the reward. The reward follows
    // the request, not the kind shown.
    const Case cases[] = {{true, true, Kind::Rewarded, 1},
                          {true, false, Kind::Interstitial, 1},
                          {false, true, Kind::Interstitial, 0},
                          {false, false, Kind::Interstitial, 0}};
    for (const auto& c : cases) {
        Fixture f;
        f.remote.rewardedAdsAllowed = c.rewardedAllowed;
        int rewards = 0;
        f.ads.onAdRewarded.add([&](bool skipped) {
            EXPECT_FALSE(skipped);
            ++rewards;
        });
        f.ads.showVideo(c.requestedRewarded);
        // Stops here on a wrong count, since the next line reads the first entry.
        ASSERT_EQ(f.host.ads.shows.size(), 1u);
        EXPECT_EQ(f.host.ads.shows[0], c.shown);
        f.playThrough(c.shown);
        EXPECT_EQ(rewards, c.rewards);
    }
}

TEST(VideoAdManager, OpenAdMutesMusicAndTheCloseStartsTwentyFramesOfPause) {
    Fixture f;
    f.ads.showVideo(false);
    f.host.ads.raiseShown(Kind::Interstitial);
    EXPECT_TRUE(f.ads.isVideoOpened());
    EXPECT_TRUE(f.resources.musicManager->isMuted());
    f.host.ads.raiseClosed(Kind::Interstitial);
    EXPECT_FALSE(f.ads.isVideoOpened());
    EXPECT_FALSE(f.resources.musicManager->isMuted());
    // The check comes before the update, so the flag must hold right after the close and after 1
    // to 19 updates. The twentieth update clears it.
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(f.ads.isJustClosed()) << i;
        f.ads.update();
    }
    EXPECT_FALSE(f.ads.isJustClosed());
}

TEST(VideoAdManager, FailedShowGivesNoRewardAndUnmutes) {
    Fixture f;
    int rewards = 0;
    f.ads.onAdRewarded.add([&](bool) { ++rewards; });
    f.ads.showVideo(true);
    f.host.ads.raiseShown(Kind::Rewarded);
    // The failure comes after the ad has opened and muted the music, so the manager has to undo
    // the mute and start the pause as on a close, but without the reward.
    f.host.ads.raiseFailed(Kind::Rewarded);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(f.resources.musicManager->isMuted());
    EXPECT_TRUE(f.ads.isJustClosed());
}

TEST(VideoAdManager, NothingReadyShowsNothingAndOnlyInterstitialsAreReloaded) {
    Fixture f;
    f.host.ads.interstitialReady = false;
    f.host.ads.rewardedReady = false;
    f.ads.showVideo(true);
    f.ads.showVideo(false);
    EXPECT_TRUE(f.host.ads.shows.empty());
    // With true nothing is loaded, though no rewarded ad is ready; with false one interstitial
    // load is requested. The first count of 0 also shows that the two failed shows started no
    // load.
    f.ads.checkReload(true);
    EXPECT_EQ(f.host.ads.interstitialLoads, 0);
    f.ads.checkReload(false);
    EXPECT_EQ(f.host.ads.interstitialLoads, 1);
}

TEST(VideoAdManager, AnAdThatNeverClosesIsGivenUp) {
    Fixture f;
    com::velk::testing::LogCapture log;
    int rewards = 0;
    f.ads.onAdRewarded.add([&](bool) { ++rewards; });
    f.ads.showVideo(true);
    f.host.ads.raiseShown(Kind::Rewarded);
    // Ends as soon as the manager gives the ad up, or after OPEN_TIMEOUT updates, so a manager
    // that waits longer fails the check below instead of looping for good.
    for (int i = 0; i < VideoAdManager::OPEN_TIMEOUT && f.ads.isVideoOpened(); ++i) {
        f.ads.update();
    }
    EXPECT_FALSE(f.ads.isVideoOpened());
    EXPECT_FALSE(f.resources.musicManager->isMuted());
    EXPECT_EQ(log.count("did not close"), 1);
    // A close that arrives after all changes nothing.
    f.host.ads.raiseClosed(Kind::Rewarded);
    // The ad was a rewarded one, whose close would normally pay out. Having been given up, it no
    // longer does.
    EXPECT_EQ(rewards, 0);
}

TEST(RemoteSettingsManager, OnlyServerAnswersApplyAndDecideRewardedAds) {
    struct Case {
        int rewardedIndex;
        bool allowed;
    };
    const Case cases[] = {{-2, false}, {-1, true}, {0, false}, {1, false}, {2, true}};
    for (const auto& c : cases) {
        HeadlessHost host;
        // Must be set before the manager is built, because the fetch is made in its constructor,
        // as the count right after it shows.
        host.app.online = true;
        RemoteSettingsManager remote(&host);
        EXPECT_EQ(host.remote.fetches, 1);
        EXPECT_EQ(host.remote.fetchedEnvironment.size(), 36u);
        int updates = 0;
        remote.onUpdated.add([&] { ++updates; });
        // The listener is added after the fetch but misses nothing, since the answer is given by
        // hand only here.
        host.remote.answer(answer(RemoteConfig::Origin::Remote, {{"rewardedIndex", c.rewardedIndex}}));
        EXPECT_EQ(remote.rewardedAdsAllowed, c.allowed) << c.rewardedIndex;
        EXPECT_EQ(remote.lastAvailableLevel, 1); // missing key keeps the value
        EXPECT_EQ(updates, 1);
    }
}

TEST(RemoteSettingsManager, CachedAnswersAndOfflineStartsKeepTheDefaults) {
    HeadlessHost offline;
    RemoteSettingsManager quiet(&offline);
    EXPECT_EQ(offline.remote.fetches, 0);
    EXPECT_TRUE(quiet.rewardedAdsAllowed);

    HeadlessHost host;
    host.app.online = true;
    RemoteSettingsManager remote(&host);
    int updates = 0;
    remote.onUpdated.add([&] { ++updates; });
    // Index 1 from the server would forbid rewarded ads, as the table in the test above shows.
    // That they stay allowed, and the level stays 1, proves the cached answer was not applied.
    host.remote.answer(answer(RemoteConfig::Origin::Cached, {{"rewardedIndex", 1}, {"lastAvailableLevel", 5}}));
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(remote.rewardedAdsAllowed);
    EXPECT_EQ(remote.lastAvailableLevel, 1);
    // A level from outside is kept to the chapters that exist.
    host.remote.answer(answer(RemoteConfig::Origin::Remote, {{"lastAvailableLevel", 40}}));
    EXPECT_EQ(remote.lastAvailableLevel, 7);
}
