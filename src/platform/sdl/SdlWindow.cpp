/*
 * Creates an SDL window together with an OpenGL ES 2.0 context and owns both until destruction.
 * open() starts SDL's video system and makes one attempt, then on X11 a second one through EGL. A
 * returned window holds one reference to the video system, which its destructor gives back; a
 * failed open gives it back itself.
 */
#include "platform/sdl/SdlWindow.h"

#include <GLES2/gl2.h>

#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define QM_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QM_LEAK_CHECKED 1
#endif
#endif
#ifdef QM_LEAK_CHECKED
#include <dlfcn.h>
#include <link.h>
#endif

namespace com::velk::platform::sdl {

namespace {

#ifdef QM_LEAK_CHECKED
// LeakSanitizer looks at the heap when the process ends. The GL driver keeps a few allocations until
// then but is unloaded before, so its frames could neither be named nor suppressed (tests/lsan.supp):
// in sanitizer builds its libraries stay loaded.
void keepDriverLoaded() {
    // Visits every shared object loaded so far, so it has to run after the context exists and the
    // driver's libraries are in memory.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const char* name = info->dlpi_name;
            static const char* const DRIVER_PARTS[] = {"_dri.so", "libGLX_mesa", "libEGL_mesa", "libglapi", "libgallium"};
            for (const char* part : DRIVER_PARTS) {
                if (name != nullptr && std::strstr(name, part) != nullptr) {
                    // NOLOAD means nothing new is loaded; it only finds the library already
                    // present, and NODELETE marks that one to stay until the process ends.
                    dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                }
            }
            // Zero continues with the next library; any other value would end the walk.
            return 0;
        },
        nullptr);
}
#else
void keepDriverLoaded() {}
#endif

} // namespace

// On failure both handles in out are null again, so open() can reuse the same object for its
// second attempt and the destructor has nothing to release.
bool SdlWindow::tryOpen(const Settings& settings, SdlWindow& out, std::string& error) {
    // The attributes are global to SDL and are read when the window and context are created, so
    // they are reset and set before both.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (settings.fullscreen) {
        // Desktop fullscreen keeps the display's current mode; the requested width and height do
        // not change it.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    out.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width, settings.height, flags);
    if (out.window == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    out.context = SDL_GL_CreateContext(out.window);
    if (out.context == nullptr) {
        error = std::string("cannot create an OpenGL ES 2.0 context: ") + SDL_GetError();
        SDL_DestroyWindow(out.window);
        out.window = nullptr;
        return false;
    }
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // A driver may hand back a desktop context despite the ES profile. ES version strings begin
    // with these 9 characters, so one such as "4.6 ..." is refused.
    if (version == nullptr || std::strncmp(version, "OpenGL ES", 9) != 0) {
        error = std::string("the context is not OpenGL ES: ") + (version != nullptr ? version : "no version");
        // The context goes before the window it was made for.
        SDL_GL_DeleteContext(out.context);
        SDL_DestroyWindow(out.window);
        out.context = nullptr;
        out.window = nullptr;
        return false;
    }
    // The frame loop paces itself; waiting for the display would only add to it.
    SDL_GL_SetSwapInterval(0);
    keepDriverLoaded();
    return true;
}

std::unique_ptr<SdlWindow> SdlWindow::open(const Settings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    if (tryOpen(settings, *w, error)) {
        return w;
    }
    // Some X servers offer no GLX path to GLES2; EGL on X11 usually does.
    std::string first = error;
    if (std::strcmp(SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "", "x11") == 0) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // The hint is read when the GL library is loaded, so a library still loaded is dropped to
        // let the second attempt choose EGL.
        SDL_GL_UnloadLibrary();
        if (tryOpen(settings, *w, error)) {
            return w;
        }
        // Both reasons are kept, since the second alone would hide why the usual path failed.
        error = first + "; with EGL: " + error;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
}

SdlWindow::~SdlWindow() {
    if (context != nullptr) {
        SDL_GL_DeleteContext(context);
    }
    // A non-null window means open() succeeded, so the video reference is released exactly once;
    // after a failed open this branch is skipped.
    if (window != nullptr) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void SdlWindow::drawableSize(int& w, int& h) const {
    SDL_GL_GetDrawableSize(window, &w, &h);
}

void SdlWindow::swap() {
    SDL_GL_SwapWindow(window);
}

} // namespace com::velk::platform::sdl
