/*
 * Logs the request and drops the callback uncalled, so a caller must not wait for an answer.
 */
#include "platform/sdl/OfflineRemoteConfig.h"

#include "platform/Log.h"

namespace com::velk::platform::sdl {

void OfflineRemoteConfig::fetch(const std::string& environmentId, std::function<void(const Response&)>) {
    Log::line("Remote configuration is offline; defaults stay for " + environmentId);
}

} // namespace com::velk::platform::sdl
