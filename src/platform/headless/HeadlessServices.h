/*
 * Answers the platform queries from plain public fields and notes each request in them, with no
 * system behind it. Whoever holds the object can set the answers beforehand and read the requests
 * afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/AppServices.h"

namespace com::velk::platform::headless {

class HeadlessServices : public AppServices {
public:
    // Only raises a flag: control returns to the caller, and nothing in this class lowers it
    // again.
    void quit() override { quitRequested = true; }
    void markFailed() override { failed = true; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    std::string systemLanguage() const override { return language; }
    std::string platformName() const override { return platform; }
    int screenWidth() const override { return width; }
    int screenHeight() const override { return height; }
    bool isOnline() const override { return online; }

    bool quitRequested = false;
    bool failed = false;
    std::vector<std::string> openedUrls;
    std::string language = "en";
    std::string platform = "linux";
    int width = 1600;
    int height = 1280;
    bool online = false;
};

} // namespace com::velk::platform::headless
