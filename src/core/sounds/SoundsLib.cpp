/*
 * Holds a list of named sounds, each with its own player, so different sounds can overlap.
 * addSound() creates an entry without a clip, loadClip() starts a coroutine that reads and decodes
 * the file, and setClip() attaches the result by name. Until then playSound() silently does
 * nothing. The audible volume is the sound's own times the global one, reapplied when either
 * changes.
 */
#include "core/sounds/SoundsLib.h"

#include <utility>

namespace com::velk::core::sounds {

SoundsLib::SoundsLib(platform::Host& activity, std::string id, std::string url)
    : activity(activity), id(std::move(id)), url(std::move(url)) {}

SoundsLib::~SoundsLib() {
    // The coroutines call setClip() on this object, so they have to end before it does.
    stopClipRoutines();
}

void SoundsLib::setGlobalVolume(float value) {
    globalVolume = value;
    for (auto& sound : soundsList) {
        sound.audioSource->setVolume(sound.volume * globalVolume);
    }
}

void SoundsLib::addSound(const std::string& name) {
    initialized = true;
    SoundSettings sound;
    sound.name = name;
    sound.audioSource = activity.audio().createSource();
    // A new sound's own volume is 1, so the product is just the global volume.
    sound.audioSource->setVolume(globalVolume);
    soundsList.push_back(std::move(sound));
}

// Every entry with this name gets the clip. If there is none the clip is dropped, so addSound()
// has to come before the file arrives.
void SoundsLib::setClip(const std::string& name, const std::shared_ptr<platform::AudioClip>& audioClip) {
    for (auto& sound : soundsList) {
        if (sound.name == name) {
            sound.audioClip = audioClip;
            sound.audioSource->setClip(audioClip);
        }
    }
}

void SoundsLib::loadClip(const std::string& name, const std::string& path) {
    platform::Host::RoutineId routine = activity.startRoutine(clipRoutine(name, path));
    if (routine != 0) {
        clipRoutines.push_back(routine);
    }
}

// Both strings are copied into the coroutine, since the caller's may be gone by the time the file
// is read.
platform::Routine SoundsLib::clipRoutine(std::string name, std::string path) {
    // The data folder and the decoder log a missing or broken file themselves.
    std::optional<platform::Bytes> ogg = co_await activity.readFile(path);
    // Named: temporaries inside a co_await expression are not safe on every compiler.
    auto decoding = activity.decodeClip(path, std::move(ogg));
    std::shared_ptr<platform::AudioClip> clip = co_await decoding;
    if (clip) {
        // The entry is looked up by name on arrival, because a pointer kept across the wait could
        // be left dangling when the list grows.
        setClip(name, clip);
    }
}

bool SoundsLib::soundExist(const std::string& name) const {
    for (const auto& sound : soundsList) {
        if (sound.name == name) {
            return true;
        }
    }
    return false;
}

// The pointer is good only until soundsList changes, so callers use it at once and do not store
// it. With duplicate names the first entry wins.
SoundSettings* SoundsLib::find(const std::string& name) {
    for (auto& sound : soundsList) {
        if (sound.name == name) {
            return &sound;
        }
    }
    return nullptr;
}

void SoundsLib::playSound(const std::string& name, bool loop) {
    SoundSettings* sound = find(name);
    if (sound == nullptr || !sound->audioClip) {
        return;
    }
    // Set on each play, so an earlier looped play does not carry over to this one.
    sound->audioSource->setLoop(loop);
    sound->audioSource->play();
}

void SoundsLib::stopSound(const std::string& name) {
    SoundSettings* sound = find(name);
    if (sound == nullptr || !sound->audioClip) {
        return;
    }
    if (sound->audioSource->isPlaying()) {
        sound->audioSource->stop();
    }
}

void SoundsLib::setSoundVolume(const std::string& name, float volume) {
    SoundSettings* sound = find(name);
    if (sound == nullptr) {
        return;
    }
    // Stored as well as applied, so setGlobalVolume() can rebuild the product later: 0.5 with a
    // global 0.4 plays at 0.2.
    sound->volume = volume;
    sound->audioSource->setVolume(volume * globalVolume);
}

void SoundsLib::unload() {
    // Stopped first, so a late clip cannot land in a sound of the same name added after the
    // unload.
    stopClipRoutines();
    for (auto& sound : soundsList) {
        sound.audioSource->stop();
        sound.audioSource->setClip(nullptr);
    }
    soundsList.clear();
}

void SoundsLib::stopClipRoutines() {
    for (platform::Host::RoutineId routine : clipRoutines) {
        activity.stopRoutine(routine);
    }
    clipRoutines.clear();
}

} // namespace com::velk::core::sounds
