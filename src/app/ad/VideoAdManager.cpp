/*
 * Decides which kind of video to ask the mediator for and reacts to what the mediator reports
 * back. Opening mutes the music; closing or failing unmutes it and starts a countdown during which
 * isJustClosed is true. update must run once per frame, since both the countdown and the open-ad
 * limit are counted in frames.
 */
#include "app/ad/VideoAdManager.h"

#include "app/managers/RemoteSettingsManager.h"
#include "app/managers/ResourcesManager.h"
#include "core/sounds/MusicManager.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::ad {

VideoAdManager::VideoAdManager(platform::Host* activity, managers::ResourcesManager* resources,
                               managers::RemoteSettingsManager* remote)
    : resourcesManager(resources), remoteSettingsManager(remote) {
    if (remoteSettingsManager != nullptr) {
        remoteHandle = remoteSettingsManager->onUpdated.add([this] { onRemoteSettingsUpdated(); });
    }
    videoAdMediator = std::make_unique<VideoAdMediator>(this, activity->adService());
}

VideoAdManager::~VideoAdManager() {
    if (remoteSettingsManager != nullptr) {
        remoteSettingsManager->onUpdated.remove(remoteHandle);
    }
}

// A rewarded request becomes an interstitial one when the remote settings forbid rewarded ads.
// Without remote settings the request stands.
bool VideoAdManager::maskedKind(bool rewarded) const {
    return rewarded && (remoteSettingsManager == nullptr || remoteSettingsManager->rewardedAdsAllowed);
}

bool VideoAdManager::isVideoLoaded(bool rewarded) const {
    return videoAdMediator->isVideoReady(maskedKind(rewarded));
}

void VideoAdManager::checkReload(bool rewarded) {
    videoAdMediator->checkReload(maskedKind(rewarded));
}

void VideoAdManager::showVideo(bool rewarded) {
    // Keeps the kind that was asked for, not the masked one, so closing an interstitial shown in
    // place of a rewarded video still raises onAdRewarded.
    isLastAdRewerded = rewarded;
    bool kind = maskedKind(rewarded);
    if (videoAdMediator->isVideoReady(kind)) {
        videoAdMediator->showVideo(kind);
    }
}

bool VideoAdManager::isVideoOpened() const {
    return videoAdMediator->isVideoOpened();
}

void VideoAdManager::update() {
    if (closeTimeout > 0) {
        --closeTimeout;
    }
    if (videoAdMediator->isVideoOpened()) {
        if (++openFrames >= OPEN_TIMEOUT) {
            platform::Log::line("Video ad did not close; giving up on it");
            // This clears the mediator's opened flag and comes back to onFailed below, so the
            // music returns and the game runs on.
            videoAdMediator->onFailed("timeout");
        }
    } else {
        openFrames = 0;
    }
}

void VideoAdManager::onShown() {
    openFrames = 0;
    if (resourcesManager != nullptr) {
        resourcesManager->musicManager->mute();
    }
}

void VideoAdManager::onClosed() {
    closeTimeout = CLOSE_TIMEOUT;
    if (isLastAdRewerded) {
        onAdRewarded(false);
    }
    if (resourcesManager != nullptr) {
        resourcesManager->musicManager->unmute();
    }
}

void VideoAdManager::onFailed() {
    closeTimeout = CLOSE_TIMEOUT;
    if (resourcesManager != nullptr) {
        resourcesManager->musicManager->unmute();
    }
}

} // namespace com::velk::quillmoor::ad
