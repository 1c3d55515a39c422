#pragma once

#include <string>

#include "platform/AppServices.h"

struct SDL_Window;

namespace com::velk::platform::sdl {

class SdlServices : public AppServices {
public:
    explicit SdlServices(SDL_Window* window) : window(window) {}

    void quit() override { quitRequested = true; }
    void markFailed() override { failed = true; }
    void openUrl(const std::string& url) override;
    std::string systemLanguage() const override;
    std::string platformName() const override;
    int screenWidth() const override { return width; }
    int screenHeight() const override { return height; }
    bool isOnline() const override { return false; }

    bool isQuitRequested() const { return quitRequested; }
    bool hasFailed() const { return failed; }
    // Takes the drawable size for the coming frame (steady within a frame); 0 x 0 while minimised.
    void refreshScreenSize(bool minimised);

    // The two-letter lower-case code of a locale's language, "en" when it is not one.
    static std::string languageCode(const char* language);

private:
    SDL_Window* window;
    bool quitRequested = false;
    bool failed = false;
    int width = 0;
    int height = 0;
};

} // namespace com::velk::platform::sdl
