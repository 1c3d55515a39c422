#pragma once

#include <memory>
#include <string>

#include <SDL.h>

namespace com::velk::platform::sdl {

// A window with a current OpenGL ES 2.0 context (8-bit colour channels, no vsync).
class SdlWindow {
public:
    struct Settings {
        std::string title = "Quillmoor";
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool hidden = false;
        bool resizable = true;
    };

    // Null, with the reason in `error`, when no display or no GLES2 context is available.
    static std::unique_ptr<SdlWindow> open(const Settings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return window; }
    // Drawable size in pixels (may differ from the window size on high-density screens).
    void drawableSize(int& w, int& h) const;
    void swap();

private:
    SdlWindow() = default;
    static bool tryOpen(const Settings& settings, SdlWindow& out, std::string& error);

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

} // namespace com::velk::platform::sdl
