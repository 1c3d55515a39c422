#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/Host.h"
#include "platform/sdl/EngineOptions.h"
#include "platform/sdl/GlesRenderDevice.h"
#include "platform/sdl/InputScript.h"
#include "platform/sdl/LocalAdService.h"
#include "platform/sdl/OfflineRemoteConfig.h"
#include "platform/sdl/SdlDataFolder.h"
#include "platform/sdl/SdlServices.h"
#include "platform/sdl/SdlWindow.h"

namespace com::velk::platform::sdl {

// The desktop platform: an SDL2 window with a GLES2 context, the 30 frames per second loop, SDL
// input (mouse, touch, escape / back), and the services behind the Host interface.
class SdlHost : public Host {
public:
    explicit SdlHost(EngineOptions options, std::optional<InputScript> script = std::nullopt);
    ~SdlHost() override;

    // Opens the window, the GL device and the services; false (after one log line) when the data pack
    // is missing, or there is no display or no GLES2.
    bool open();
    // Launch, frames until quit (window closed, AppServices::quit or the frame limit), teardown; the
    // exit status: 0, or 1 for a run marked failed.
    int run(HostListener& listener);

    RenderDevice& renderDevice() override { return *device; }
    Audio& audio() override { return *sound; }
    Preferences& preferences() override { return *prefs; }
    DataFolder& dataFolder() override { return *data; }
    AppServices& services() override { return *app; }
    AdService& adService() override { return ads; }
    RemoteConfig& remoteConfig() override { return remote; }

protected:
    void beginRender() override;
    void endRender() override;

private:
    struct Finger {
        SDL_FingerID id;
        PointerPosition position;
        bool forAd; // went down on an ad: the game never sees it
    };

    static std::unique_ptr<Audio> openAudio();
    std::unique_ptr<Preferences> openPreferences();
    std::string defaultDataDir() const;

    void pollEvents(HostListener& listener);
    void pointerMove(PointerPosition p);
    void pointerDown(PointerPosition p);
    void pointerUp(PointerPosition p);
    void applyScript();
    PointerPosition windowToPixels(float x, float y) const;
    void takeScreenshots();
    double secondsSinceStart() const;

    EngineOptions options;
    std::optional<InputScript> script;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlesRenderDevice> device;
    std::unique_ptr<Audio> sound;
    std::unique_ptr<Preferences> prefs;
    std::unique_ptr<SdlDataFolder> data;
    std::unique_ptr<SdlServices> app;
    LocalAdService ads;
    OfflineRemoteConfig remote;

    Uint64 startCounter = 0;
    bool minimised = false;
    std::vector<Finger> fingers;
    bool mouseForAd = false; // the held button went down on an ad
    bool adTapped = false;   // a press began on the ad this frame
};

} // namespace com::velk::platform::sdl
