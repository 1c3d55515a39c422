// Sound bytes through the SDL audio backend (SDL_AUDIODRIVER=dummy: no sound card needed), and
// through our own path to it: a sound library fetching the clip from the data folder by its routine,
// playing and unloading it.
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/sounds/SoundsLib.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/sdl/SdlAudio.h"

namespace fz = com::velk::fuzz;
namespace pl = com::velk::platform;
namespace so = com::velk::core::sounds;

namespace {
std::unique_ptr<pl::Audio> audio;
fz::IdleListener idle;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fz::silenceLog();
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio = pl::sdl::SdlAudio::open();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static pl::headless::HeadlessHost host;
    static bool started = false;
    if (!started) {
        host.start(idle);
        started = true;
    }
    auto clip = audio->createClip("fuzz.ogg", data, size);
    if (clip) {
        if (!(clip->lengthSeconds() >= 0.0f)) {
            std::abort();
        }
        auto source = audio->createSource();
        source->setClip(clip);
        source->setVolume(0.5f);
        source->play();
        source->stop();
    }
    host.data.put("Sounds/fuzz.ogg", fz::toBytes(data, size));
    {
        so::SoundsLib lib(host, "fuzz", "Sounds/fuzz");
        lib.addSound("a");
        lib.addSound("b");
        lib.loadClip("a", "Sounds/fuzz.ogg");
        lib.loadClip("b", "Sounds/fuzz.ogg");
        host.step(1);
        lib.playSound("a", false);
        lib.setSoundVolume("b", 0.3f);
        lib.stopSound("a");
        // The second clip may still be on its way: unloading must drop it.
        lib.unload();
    }
    host.step(1);
    return 0;
}
