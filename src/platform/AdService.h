#pragma once

#include <functional>
#include <string>

namespace com::velk::platform {

// The ad mediation service. Events arrive on the main thread; every show ends in exactly one
// closed or failed event.
class AdService {
public:
    enum class Kind { Interstitial, Rewarded };

    struct Listener {
        std::function<void(Kind)> onShown;
        std::function<void(Kind)> onClosed;
        std::function<void(Kind, const std::string& error)> onFailed;
    };

    virtual ~AdService() = default;
    // Starts the service with the manager identifier of the app's ad settings.
    virtual void initialize(const std::string& managerId, Listener listener) = 0;
    virtual bool isReady(Kind kind) const = 0;
    // Only interstitials are loaded on request; rewarded videos load by themselves.
    virtual void loadInterstitial() = 0;
    virtual void show(Kind kind) = 0;
};

// The remote-configuration service.
class RemoteConfig {
public:
    enum class Origin { Default, Cached, Remote };

    struct Response {
        Origin origin = Origin::Default;
        // Integer lookup by key with a default.
        std::function<int(const std::string& key, int defaultValue)> getInt;
    };

    virtual ~RemoteConfig() = default;
    // Initialises, signs in anonymously, selects the environment and fetches. `done` runs on the
    // main thread on a later frame, or never when a step fails.
    virtual void fetch(const std::string& environmentId, std::function<void(const Response&)> done) = 0;
};

} // namespace com::velk::platform
