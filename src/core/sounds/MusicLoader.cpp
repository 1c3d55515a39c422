/*
 * Fetches one music track in the background and plays it in a loop. loadMusic() starts a coroutine
 * that reads and decodes the file, gives the clip to the player, starts it if asked and then
 * raises onMusicLoaded. Own volume, global volume and mute are kept apart and combined in
 * updateVolume(). After destroy() the player is null, and the methods that use it check for that.
 */
#include "core/sounds/MusicLoader.h"

namespace com::velk::core::sounds {

MusicLoader::MusicLoader(platform::Host& activity) : activity(activity), audioSource(activity.audio().createSource()) {
    audioSource->setLoop(true);
    audioSource->setVolume(1.0f);
}

MusicLoader::~MusicLoader() {
    // The coroutine uses this object's members, so it must not run on after the object is gone.
    activity.stopRoutine(routine);
}

void MusicLoader::loadMusic(const std::optional<std::string>& newName, bool newAutoPlay) {
    if (!audioSource) {
        return;
    }
    if (newName == name) {
        if (newAutoPlay) {
            playMusic();
        }
        return;
    }
    name = newName;
    // The previous track's file, if still on its way, is not wanted any more.
    activity.stopRoutine(routine);
    routine = 0;
    loading = false;
    audioSource->stop();
    audioSource->setClip(nullptr);
    if (name) {
        autoPlay = newAutoPlay;
        loading = true;
        routine = activity.startRoutine(loadingRoutine("Music/" + *name + ".ogg"));
    }
}

// The path is taken by value because the coroutine continues after loadMusic() has returned and
// its temporary string is gone.
platform::Routine MusicLoader::loadingRoutine(std::string path) {
    // The data folder and the decoder log a missing or broken file themselves.
    std::optional<platform::Bytes> ogg = co_await activity.readFile(path);
    // Named: temporaries inside a co_await expression are not safe on every compiler.
    auto decoding = activity.decodeClip(path, std::move(ogg));
    std::shared_ptr<platform::AudioClip> clip = co_await decoding;
    // Cleared before the event and for a failed file too, because MusicManager asks isLoading() of
    // all its loaders, this one included, when the event arrives.
    loading = false;
    if (clip && audioSource) {
        audioSource->setClip(clip);
        if (autoPlay) {
            playMusic();
        }
    }
    onMusicLoaded(*this);
}

bool MusicLoader::canPlay() const {
    return audioSource && audioSource->clip() && !audioSource->isPlaying();
}

void MusicLoader::playMusic() {
    if (!canPlay()) {
        return;
    }
    updateVolume();
    audioSource->play();
}

void MusicLoader::stopMusic() {
    if (audioSource && audioSource->clip()) {
        audioSource->stop();
    }
}

void MusicLoader::setVolume(float value) {
    volume = value;
    updateVolume();
}

void MusicLoader::setGlobalVolume(float value) {
    globalVolume = value;
    updateVolume();
}

void MusicLoader::mute() {
    muted = true;
    updateVolume();
}

void MusicLoader::unmute() {
    muted = false;
    updateVolume();
}

void MusicLoader::updateVolume() {
    if (audioSource) {
        // Muting leaves both volumes untouched: 0.5 times 0.8 plays at 0.4, and unmute() brings
        // back the same 0.4.
        audioSource->setVolume(muted ? 0.0f : volume * globalVolume);
    }
}

void MusicLoader::destroy() {
    activity.stopRoutine(routine);
    routine = 0;
    loading = false;
    if (audioSource) {
        audioSource->stop();
        audioSource->setClip(nullptr);
        audioSource.reset();
    }
}

} // namespace com::velk::core::sounds
