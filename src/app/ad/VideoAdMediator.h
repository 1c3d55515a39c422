/*
 * Declares the link between the ad facade and the platform's ad service, together with the flag
 * for an open ad.
 */
#pragma once

#include <string>

#include "platform/AdService.h"

namespace com::velk::quillmoor::ad {

class VideoAdManager;

// Adapter between the facade and the ad mediation service.
class VideoAdMediator {
public:
    VideoAdMediator(VideoAdManager* videoAdManager, platform::AdService& service);

    bool isVideoReady(bool rewarded) const;
    void checkReload(bool rewarded);
    void showVideo(bool rewarded);
    bool isVideoOpened() const { return opened; }

    void onShown();
    void onClosed();
    void onFailed(const std::string& error);

    platform::AdService& getManager() { return manager; }

private:
    // Neither the service nor the facade is owned here; both must outlive this object.
    platform::AdService& manager;
    VideoAdManager* videoAdManager;
    bool opened = false;
};

} // namespace com::velk::quillmoor::ad
