/*
 * Brings up an SDL window with its device and services, then drives a game through them frame by
 * frame. open() has to succeed before run(), because the loop and the Host accessors dereference
 * what it creates. Each pass of run() clears the one-frame input flags, gathers SDL and scripted
 * input into inputState, updates the ad, lets runFrame do the game's work, and then takes
 * screenshots, swaps and sleeps. Real and scripted pointer input share the same pointer methods,
 * which keep presses made on an ad away from the game. Positions are in drawable pixels with y
 * growing upwards.
 */
#include "platform/sdl/SdlHost.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/Log.h"
#include "platform/PngImage.h"
#include "platform/headless/MemoryPreferences.h"
#include "platform/sdl/FilePreferences.h"
#include "platform/sdl/SdlAudio.h"

namespace com::velk::platform::sdl {

SdlHost::SdlHost(EngineOptions o, std::optional<InputScript> s) : options(std::move(o)), script(std::move(s)) {}

// After this body the members go in reverse order of declaration, so the render device is released
// while the window's GL context still exists.
SdlHost::~SdlHost() {
    // Before the audio goes: a sound may still be decoding.
    stopWorkers();
}

std::unique_ptr<Audio> SdlHost::openAudio() {
    return SdlAudio::open();
}

// A folder given in the options is used exactly as written; only SDL's own path is trimmed.
// Without any folder the settings live in memory for this run, so the caller gets a usable object
// either way.
std::unique_ptr<Preferences> SdlHost::openPreferences() {
    std::string dir = options.prefsDir;
    if (dir.empty()) {
        char* path = SDL_GetPrefPath("Velk Forge", "Quillmoor");
        if (path == nullptr) {
            Log::line(std::string("No folder for the settings (") + SDL_GetError() + "); they will not be kept");
            return std::make_unique<headless::MemoryPreferences>();
        }
        dir = path;
        SDL_free(path);
        // SDL's path ends with a separator: "/home/a/" becomes "/home/a", while a lone "/" is kept
        // because trimming it would leave an empty path.
        while (dir.size() > 1 && dir.back() == '/') {
            dir.pop_back();
        }
    }
    return std::make_unique<FilePreferences>(dir);
}

// SDL's base path already ends with a separator, so the folder name is appended directly. If SDL
// cannot tell the path, the result is relative to the working directory.
std::string SdlHost::defaultDataDir() const {
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        return "data";
    }
    std::string dir = std::string(base) + "data";
    SDL_free(base);
    return dir;
}

// The order matters: the data folder is checked before any window appears, the device needs the
// window's current context, and the services need its handle. On failure the objects made so far
// stay in their members until the host is destroyed.
bool SdlHost::open() {
    const std::string dataDir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDir, ec)) {
        // Not a file of it can be read: nothing to show, and nothing a later line would add.
        Log::line("The data pack is missing: there is no folder " + dataDir + "; the game cannot go on");
        return false;
    }
    SdlWindow::Settings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    settings.fullscreen = options.fullscreen;
    std::string error;
    window = SdlWindow::open(settings, error);
    if (!window) {
        Log::line(error);
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // These two drivers open a window without a display, so the run goes on and only the log tells
    // why nothing is visible.
    if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        Log::line(std::string("No display found: drawing off-screen (video driver ") + driver + ")");
    }
    device = std::make_unique<GlesRenderDevice>();
    if (!device->isReady()) {
        return false;
    }
    sound = openAudio();
    prefs = openPreferences();
    data = std::make_unique<SdlDataFolder>(dataDir);
    app = std::make_unique<SdlServices>(window->handle());
    return true;
}

// Valid once run() has stored startCounter. The counters are subtracted as integers before the
// conversion, which keeps the precision of a large counter value.
double SdlHost::secondsSinceStart() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - startCounter) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Scales window units to drawable pixels and flips y from top-down to bottom-up. With a 1280 x 720
// window and a 2560 x 1440 drawable, (100, 50) becomes (200, 1340).
PointerPosition SdlHost::windowToPixels(float x, float y) const {
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window->handle(), &ww, &wh);
    int sw = app->screenWidth();
    int sh = app->screenHeight();
    // While minimised the drawable is 0 x 0; the point is passed through unscaled, which also
    // avoids a division by zero.
    if (ww <= 0 || wh <= 0 || sw <= 0 || sh <= 0) {
        return {x, y};
    }
    float sx = static_cast<float>(sw) / static_cast<float>(ww);
    float sy = static_cast<float>(sh) / static_cast<float>(wh);
    return {x * sx, static_cast<float>(sh) - y * sy};
}

void SdlHost::pointerMove(PointerPosition p) {
    inputState.mouse = p;
}

// The position is stored even for a press on the ad; only the mouseDown flag is withheld from the
// game.
void SdlHost::pointerDown(PointerPosition p) {
    inputState.mouse = p;
    if (ads.isShowing()) {
        // The press is the ad's, and so is its release.
        mouseForAd = true;
        adTapped = true;
        return;
    }
    inputState.mouseDown = true;
}

void SdlHost::pointerUp(PointerPosition p) {
    inputState.mouse = p;
    // mouseForAd covers an ad that closes between press and release: without it the game would get
    // a release whose press it never saw.
    if (mouseForAd || ads.isShowing()) {
        mouseForAd = false;
        return;
    }
    inputState.mouseUp = true;
}

// Drains the whole SDL queue once per frame. Several presses in one frame merge into one flag, and
// the last position wins.
void SdlHost::pollEvents(HostListener& listener) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            // This only sets a flag; the remaining events are still handled, and run() tests the
            // flag after the poll.
            app->quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_TERMINATING:
            listener.onPause();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                minimised = true;
                listener.onPause();
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                       e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                minimised = false;
            }
            break;
        case SDL_MOUSEMOTION:
            // Touches arrive as finger events; SDL's mouse copies of them would count twice.
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                pointerMove(windowToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                pointerDown(windowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                pointerUp(windowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_KEYDOWN:
            // Key repeats are ignored, so holding the key gives one back press.
            if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                inputState.backPressed = true;
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window from the top left. On 1280 x
            // 720, (0.25, 0.25) becomes (320, 540).
            PointerPosition p{e.tfinger.x * static_cast<float>(app->screenWidth()),
                              (1.0f - e.tfinger.y) * static_cast<float>(app->screenHeight())};
            auto it = std::find_if(fingers.begin(), fingers.end(),
                                   [&](const Finger& f) { return f.id == e.tfinger.fingerId; });
            // A finger is tracked by its id from down to up. A motion or release with an unknown
            // id changes nothing, so only a real press can add a touch.
            if (e.type == SDL_FINGERUP) {
                if (it != fingers.end()) {
                    fingers.erase(it);
                }
            } else if (it != fingers.end()) {
                it->position = p;
            } else if (e.type == SDL_FINGERDOWN) {
                // Ownership is decided once, at the press: a finger that began on an ad stays
                // hidden from the game until it lifts, even if the ad has closed by then.
                bool forAd = ads.isShowing();
                adTapped = adTapped || forAd;
                fingers.push_back({e.tfinger.fingerId, p, forAd});
            }
            break;
        }
        default:
            break;
        }
    }
    // Rebuilt from the tracked fingers on every poll, because a finger resting still sends no
    // events but must remain a touch.
    inputState.touches.clear();
    for (const Finger& f : fingers) {
        if (!f.forAd) {
            inputState.touches.push_back(f.position);
        }
    }
}

// Runs after pollEvents, so a scripted position overrides the real mouse for this frame. The
// script is asked for the frame after the current number, since runFrame has not yet been called.
void SdlHost::applyScript() {
    if (!script) {
        return;
    }
    int sw = app->screenWidth();
    int sh = app->screenHeight();
    for (const InputScript::Event& e : script->takeDue(frameNumber() + 1)) {
        if (e.action == InputScript::Action::Back) {
            inputState.backPressed = true;
            continue;
        }
        // Without pixels there is no place to put the pointer; the press itself still counts.
        PointerPosition p = sw > 0 && sh > 0 ? InputScript::canvasToScreen(e.x, e.y, sw, sh) : inputState.mouse;
        switch (e.action) {
        case InputScript::Action::Down:
            pointerDown(p);
            break;
        case InputScript::Action::Up:
            pointerUp(p);
            break;
        default:
            pointerMove(p);
            break;
        }
    }
}

// The size was fixed by refreshScreenSize earlier in the pass, so drawing, input and screenshots
// of one frame agree on it.
void SdlHost::beginRender() {
    device->beginFrame(app->screenWidth(), app->screenHeight());
}

void SdlHost::endRender() {
    // The ad card covers the game's picture.
    ads.draw(*device);
    device->endFrame();
}

// Has to be called after runFrame and before the swap, because the contents of the back buffer are
// undefined once it has been swapped.
void SdlHost::takeScreenshots() {
    for (const EngineOptions::Screenshot& s : options.screenshots) {
        if (s.frame != frameNumber()) {
            continue;
        }
        int w = app->screenWidth();
        int h = app->screenHeight();
        if (w <= 0 || h <= 0) {
            Log::line("No screenshot of frame " + std::to_string(s.frame) + ": the window has no pixels");
            continue;
        }
        std::vector<std::uint8_t> pixels = device->readFramebuffer(w, h);
        if (PngImage::write(s.file.c_str(), w, h, pixels.data())) {
            Log::line("Screenshot of frame " + std::to_string(s.frame) + " saved to " + s.file);
        } else {
            Log::line("Cannot write the screenshot " + s.file + ": " + SDL_GetError());
        }
    }
}

// Blocks until a quit is requested. Teardown follows on every normal way out of the loop,
// including a quit found while polling.
int SdlHost::run(HostListener& listener) {
    startCounter = SDL_GetPerformanceCounter();
    const double frameSeconds = 1.0 / FRAMES_PER_SECOND;
    // The size is 0 x 0 until the first refresh, so it is taken before launch.
    app->refreshScreenSize(minimised);
    launch(listener);
    double last = secondsSinceStart();
    double due = last;
    while (!app->isQuitRequested()) {
        // These flags last one frame. The mouse position and tracked fingers are left alone
        // because they describe a lasting state.
        inputState.mouseDown = false;
        inputState.mouseUp = false;
        inputState.backPressed = false;
        adTapped = false;
        pollEvents(listener);
        if (app->isQuitRequested()) {
            break;
        }
        app->refreshScreenSize(minimised);
        applyScript();
        // Taken after input and before the game's frame, so the step spans from the previous
        // frame's start and includes its drawing and sleep.
        double now = secondsSinceStart();
        ads.update(now, adTapped);
        runFrame(listener, now - last);
        last = now;
        takeScreenshots();
        if (app->screenWidth() > 0 && app->screenHeight() > 0) {
            window->swap();
        }
        // A frame limit of 0 means no limit.
        if (options.frames != 0 && frameNumber() >= options.frames) {
            app->quit();
        }
        // Pace to 30 frames per second; after a stall start counting again rather than racing.
        due += frameSeconds;
        double after = secondsSinceStart();
        if (after > due + frameSeconds) {
            due = after;
        } else if (due > after) {
            SDL_Delay(static_cast<Uint32>(std::lround((due - after) * 1000.0)));
        }
    }
    teardown(listener);
    // Frames the run never reached are reported, so a requested picture is not silently absent.
    for (const EngineOptions::Screenshot& s : options.screenshots) {
        if (s.frame > frameNumber()) {
            Log::line("No screenshot of frame " + std::to_string(s.frame) + ": the run ended at frame " +
                      std::to_string(frameNumber()));
        }
    }
    return app->hasFailed() ? 1 : 0;
}

} // namespace com::velk::platform::sdl
