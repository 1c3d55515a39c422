#pragma once

#include <string>

#include "core/misc/Event.h"
#include "platform/AdService.h"
#include "platform/Host.h"

namespace com::velk::quillmoor::managers {

// The two values the makers can change after release, with their defaults; fetched once when online.
class RemoteSettingsManager {
public:
    static constexpr int MIN_LEVEL = 1;
    static constexpr int MAX_LEVEL = 7;

    explicit RemoteSettingsManager(platform::Host* activity);

    void initialize();
    void ApplyRemoteSettings(const platform::RemoteConfig::Response& configResponse);
    void onRemoteSettingsUpdated(const platform::RemoteConfig::Response& configResponse);
    void destroy() {}

    core::misc::Event<> onUpdated;
    const std::string ENV;
    int lastAvailableLevel = 1;
    int rewardedIndex = -1;
    bool rewardedAdsAllowed = true;
    bool adsAvailable = true;

private:
    platform::Host* activity;
};

} // namespace com::velk::quillmoor::managers
