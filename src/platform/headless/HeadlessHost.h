#pragma once

#include <memory>

#include "platform/Host.h"
#include "platform/headless/DirectoryDataFolder.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/MemoryPreferences.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingRenderDevice.h"
#include "platform/headless/ScriptedAdService.h"

namespace com::velk::platform::headless {

// The whole platform with no window and no sound card, stepped frame by frame by tests and
// benchmarks. Input is given in screen pixels with y from the top; see tests/support for canvas units.
class HeadlessHost : public Host {
public:
    explicit HeadlessHost(std::string dataDir = {});
    ~HeadlessHost() override;

    RenderDevice& renderDevice() override { return device; }
    Audio& audio() override { return sound; }
    Preferences& preferences() override { return store != nullptr ? *store : prefs; }
    // Plays on another store (a file store, say) instead of the memory one; set before start.
    void useStore(Preferences& other) { store = &other; }
    DataFolder& dataFolder() override { return data; }
    AppServices& services() override { return app; }
    AdService& adService() override { return ads; }
    RemoteConfig& remoteConfig() override { return remote; }

    // Calls the launch callback; frames can then be stepped.
    void start(HostListener& listener);
    // Steps n frames of 1/30 s each (or stops early when the game quit).
    void step(int frames = 1);
    // Calls the teardown callback once.
    void stop();
    bool running() const { return listener != nullptr && !app.quitRequested; }

    // Input for the next frame (pixels, y down from the top of the screen).
    void mouseMove(float x, float y);
    void mouseDown(float x, float y);
    void mouseUp(float x, float y);
    void back();
    void setTouches(const std::vector<PointerPosition>& bottomLeftPixels) { inputState.touches = bottomLeftPixels; }

    RecordingRenderDevice device;
    RecordingAudio sound;
    MemoryPreferences prefs;
    DirectoryDataFolder data;
    HeadlessServices app;
    ScriptedAdService ads;
    ScriptedRemoteConfig remote;

protected:
    void beginRender() override;
    void endRender() override;

private:
    Preferences* store = nullptr;
    HostListener* listener = nullptr;
};

} // namespace com::velk::platform::headless
