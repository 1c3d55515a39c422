#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/sdl/SdlWindow.h"

namespace com::velk::testing {

// True when a window can be opened at all (a display is there); GL problems are failures, not skips.
inline bool displayAvailable(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return false;
    }
    SDL_Window* probe = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
    if (probe == nullptr) {
        why = SDL_GetError();
    } else {
        SDL_DestroyWindow(probe);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return probe != nullptr;
}

// A hidden window with a current GLES2 context, or null after skipping / failing the test.
inline std::unique_ptr<platform::sdl::SdlWindow> openGlWindow(int width, int height) {
    platform::sdl::SdlWindow::Settings s;
    s.title = "tests_gl";
    s.width = width;
    s.height = height;
    s.hidden = true;
    s.resizable = false;
    std::string error;
    auto window = platform::sdl::SdlWindow::open(s, error);
    EXPECT_NE(window, nullptr) << error;
    return window;
}

} // namespace com::velk::testing

// Skips the test when no display can be opened (no X server, no Xvfb).
#define QM_REQUIRE_DISPLAY()                                                                   \
    do {                                                                                       \
        std::string qmWhy;                                                                     \
        if (!com::velk::testing::displayAvailable(qmWhy)) {                                    \
            GTEST_SKIP() << "no display (run under xvfb-run -a): " << qmWhy;                   \
        }                                                                                      \
    } while (false)
