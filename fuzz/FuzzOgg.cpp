// Sound bytes through the SDL audio backend (SDL_AUDIODRIVER=dummy: no sound card needed).
#include <cstdlib>

#include "FuzzSupport.h"
#include "platform/sdl/SdlAudio.h"

namespace fz = com::velk::fuzz;
namespace pl = com::velk::platform;

namespace {
std::unique_ptr<pl::Audio> audio;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fz::silenceLog();
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio = pl::sdl::SdlAudio::open();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto clip = audio->createClip("fuzz.ogg", data, size);
    if (!clip) {
        return 0;
    }
    if (!(clip->lengthSeconds() >= 0.0f)) {
        std::abort();
    }
    auto source = audio->createSource();
    source->setClip(clip);
    source->play();
    source->stop();
    return 0;
}
