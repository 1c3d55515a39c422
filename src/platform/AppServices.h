#pragma once

#include <string>

namespace com::velk::platform {

class AppServices {
public:
    virtual ~AppServices() = default;
    // Ends the run after the current frame; the teardown callback still runs.
    virtual void quit() = 0;
    // The run has met an error it cannot go on from: whenever it ends, it ends with a failure status.
    virtual void markFailed() = 0;
    virtual void openUrl(const std::string& url) = 0;
    // Two-letter lower-case code of the device's preferred language ("en" when unknown).
    virtual std::string systemLanguage() const = 0;
    // "android", "linux", ...
    virtual std::string platformName() const = 0;
    // Drawable size in pixels; 0 x 0 while the window is minimised.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual bool isOnline() const = 0;
};

} // namespace com::velk::platform
