#pragma once

#include <memory>

#include "app/ad/VideoAdMediator.h"
#include "core/misc/Event.h"
#include "platform/Host.h"

namespace com::velk::quillmoor::managers {
class ResourcesManager;
class RemoteSettingsManager;
} // namespace com::velk::quillmoor::managers

namespace com::velk::quillmoor::ad {

// The game's facade over the ad service: the masked kind, muting the music while an ad is open, the
// pause after it and the reward.
class VideoAdManager {
public:
    static constexpr int CLOSE_TIMEOUT = 20;
    // An ad that never reports closing is given up after this many frames (two minutes).
    static constexpr int OPEN_TIMEOUT = 3600;

    VideoAdManager(platform::Host* activity, managers::ResourcesManager* resourcesManager,
                   managers::RemoteSettingsManager* remoteSettingsManager);
    ~VideoAdManager();

    bool isVideoLoaded(bool rewarded) const;
    void checkReload(bool rewarded);
    void showVideo(bool rewarded);
    bool isVideoOpened() const;
    bool isJustClosed() const { return closeTimeout > 0; }
    bool isVideoFailed(bool) const { return false; }
    void update();

    void onShown();
    void onClosed();
    void onFailed();
    void onRemoteSettingsUpdated() {}
    void pause() {}
    void resume() {}
    void destroy() {}
    platform::AdService& getMediationManager() { return videoAdMediator->getManager(); }

    core::misc::Event<bool> onAdRewarded;
    managers::ResourcesManager* resourcesManager;
    managers::RemoteSettingsManager* remoteSettingsManager;

    int getCloseTimeout() const { return closeTimeout; }
    bool getIsLastAdRewerded() const { return isLastAdRewerded; }

private:
    bool maskedKind(bool rewarded) const;

    std::unique_ptr<VideoAdMediator> videoAdMediator;
    int closeTimeout = 0;
    bool isLastAdRewerded = false;
    int openFrames = 0;
    std::uint64_t remoteHandle = 0;
};

} // namespace com::velk::quillmoor::ad
