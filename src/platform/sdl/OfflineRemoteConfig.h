#pragma once

#include "platform/AdService.h"

namespace com::velk::platform::sdl {

// No remote configuration on the desktop: a fetch never answers, so the game's defaults hold.
class OfflineRemoteConfig : public RemoteConfig {
public:
    void fetch(const std::string& environmentId, std::function<void(const Response&)> done) override;
};

} // namespace com::velk::platform::sdl
