/*
 * Fetches the remote values once at construction if the device is online, and otherwise leaves the
 * defaults in force. A response passes through ApplyRemoteSettings, which lets only truly remote
 * data on, and listeners of onUpdated are told after the new values are stored.
 */
#include "app/managers/RemoteSettingsManager.h"

#include <algorithm>

#include "platform/Log.h"

#ifndef QM_REMOTE_ENVIRONMENT
#define QM_REMOTE_ENVIRONMENT "00000000-0000-0000-0000-000000000000"
#endif

namespace com::velk::quillmoor::managers {

RemoteSettingsManager::RemoteSettingsManager(platform::Host* host) : ENV(QM_REMOTE_ENVIRONMENT), activity(host) {
    if (activity->services().isOnline()) {
        initialize();
    }
}

void RemoteSettingsManager::initialize() {
    activity->remoteConfig().fetch(ENV, [this](const platform::RemoteConfig::Response& response) {
        ApplyRemoteSettings(response);
    });
}

void RemoteSettingsManager::ApplyRemoteSettings(const platform::RemoteConfig::Response& configResponse) {
    if (configResponse.origin == platform::RemoteConfig::Origin::Remote) {
        onRemoteSettingsUpdated(configResponse);
    }
}

void RemoteSettingsManager::onRemoteSettingsUpdated(const platform::RemoteConfig::Response& configResponse) {
    if (configResponse.getInt) {
        // The current value is passed as the fallback, so a missing key changes nothing.
        rewardedIndex = configResponse.getInt("rewardedIndex", rewardedIndex);
        int level = configResponse.getInt("lastAvailableLevel", lastAvailableLevel);
        // A level of 12 is stored as 7 and a level of 0 as 1, and both are logged.
        int clamped = std::clamp(level, MIN_LEVEL, MAX_LEVEL);
        if (clamped != level) {
            platform::Log::line("Remote lastAvailableLevel out of range: " + std::to_string(level));
        }
        lastAvailableLevel = clamped;
    }
    // -1, the default, and values from 2 up allow rewarded ads; 0 and 1 do not.
    rewardedAdsAllowed = rewardedIndex == -1 || rewardedIndex > 1;
    onUpdated();
}

} // namespace com::velk::quillmoor::managers
