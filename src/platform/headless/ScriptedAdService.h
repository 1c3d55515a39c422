#pragma once

#include <string>
#include <vector>

#include "platform/AdService.h"

namespace com::velk::platform::headless {

// An ad service that tests drive by hand: they decide what is ready and when a shown ad closes.
class ScriptedAdService : public AdService {
public:
    void initialize(const std::string& managerId, Listener l) override {
        initializedWith = managerId;
        listener = std::move(l);
    }
    bool isReady(Kind kind) const override { return kind == Kind::Rewarded ? rewardedReady : interstitialReady; }
    void loadInterstitial() override { ++interstitialLoads; }
    void show(Kind kind) override { shows.push_back(kind); }

    // Test side: raise the service's events.
    void raiseShown(Kind kind) {
        if (listener.onShown) listener.onShown(kind);
    }
    void raiseClosed(Kind kind) {
        if (listener.onClosed) listener.onClosed(kind);
    }
    void raiseFailed(Kind kind) {
        if (listener.onFailed) listener.onFailed(kind, "scripted failure");
    }

    std::string initializedWith;
    bool interstitialReady = false;
    bool rewardedReady = false;
    int interstitialLoads = 0;
    std::vector<Kind> shows;

private:
    Listener listener;
};

// Remote configuration whose answers a test supplies.
class ScriptedRemoteConfig : public RemoteConfig {
public:
    void fetch(const std::string& environmentId, std::function<void(const Response&)> d) override {
        fetchedEnvironment = environmentId;
        ++fetches;
        done = std::move(d);
    }
    void answer(const Response& response) {
        if (done) done(response);
    }

    std::string fetchedEnvironment;
    int fetches = 0;

private:
    std::function<void(const Response&)> done;
};

} // namespace com::velk::platform::headless
