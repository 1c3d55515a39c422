#pragma once

#include <memory>
#include <string>

#include "platform/Audio.h"

namespace com::velk::core::sounds {

// One named sound of a library, with a player of its own.
struct SoundSettings {
    std::string name;
    // The sound's own volume; what is heard is this times the library's global volume.
    float volume = 1.0f;
    // Null until the sound's file has arrived.
    std::shared_ptr<platform::AudioClip> audioClip;
    std::unique_ptr<platform::AudioSource> audioSource;
};

} // namespace com::velk::core::sounds
