/*
 * Translates the facade's yes-or-no kind into the service's kinds and passes the service's events
 * back. The opened flag follows those events rather than the show request, so an ad counts as open
 * only once the service reports it shown.
 */
#include "app/ad/VideoAdMediator.h"

#include "app/ad/VideoAdManager.h"

#ifndef QM_AD_MANAGER_ID
#define QM_AD_MANAGER_ID "ad-manager-placeholder"
#endif

namespace com::velk::quillmoor::ad {

using Kind = platform::AdService::Kind;

namespace {
Kind kindOf(bool rewarded) {
    return rewarded ? Kind::Rewarded : Kind::Interstitial;
}
} // namespace

VideoAdMediator::VideoAdMediator(VideoAdManager* facade, platform::AdService& service)
    : manager(service), videoAdManager(facade) {
    // The callbacks are filled in before initialize, which takes the listener over by move. They
    // capture this object.
    platform::AdService::Listener listener;
    listener.onShown = [this](Kind) { onShown(); };
    listener.onClosed = [this](Kind) { onClosed(); };
    listener.onFailed = [this](Kind, const std::string& error) { onFailed(error); };
    manager.initialize(QM_AD_MANAGER_ID, std::move(listener));
}

bool VideoAdMediator::isVideoReady(bool rewarded) const {
    return manager.isReady(kindOf(rewarded));
}

void VideoAdMediator::checkReload(bool rewarded) {
    // Rewarded videos load by themselves.
    if (!rewarded && !manager.isReady(Kind::Interstitial)) {
        manager.loadInterstitial();
    }
}

void VideoAdMediator::showVideo(bool rewarded) {
    manager.show(kindOf(rewarded));
}

void VideoAdMediator::onShown() {
    opened = true;
    videoAdManager->onShown();
}

void VideoAdMediator::onClosed() {
    if (!opened) {
        return; // a late close of an ad the facade already gave up on
    }
    opened = false;
    videoAdManager->onClosed();
}

void VideoAdMediator::onFailed(const std::string&) {
    // Cleared before the facade is told, so it already sees the ad as not open, and a later close
    // is ignored.
    opened = false;
    videoAdManager->onFailed();
}

} // namespace com::velk::quillmoor::ad
