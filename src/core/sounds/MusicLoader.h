#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/misc/Event.h"
#include "platform/Audio.h"
#include "platform/Host.h"

namespace com::velk::core::sounds {

// One looping music track with its own player.
class MusicLoader {
public:
    explicit MusicLoader(platform::Host& activity);
    ~MusicLoader();
    MusicLoader(const MusicLoader&) = delete;
    MusicLoader& operator=(const MusicLoader&) = delete;

    // A new name drops the old track and fetches "Music/" + name + ".ogg"; the same name with
    // autoPlay only makes sure it plays.
    void loadMusic(const std::optional<std::string>& name, bool autoPlay);
    void playMusic();
    void stopMusic();
    // A clip is set and the player is idle: playMusic() would start it.
    bool canPlay() const;

    void setVolume(float value);
    void setGlobalVolume(float value);
    void mute();
    void unmute();
    void updateVolume();
    void destroy();

    // Raised on a later frame than loadMusic(), once the file has arrived or failed to.
    misc::Event<MusicLoader&> onMusicLoaded;

    const std::optional<std::string>& getName() const { return name; }
    bool isMuted() const { return muted; }
    float getVolume() const { return volume; }
    float getGlobalVolume() const { return globalVolume; }
    // Null after destroy().
    platform::AudioSource* getAudioSource() const { return audioSource.get(); }
    // The file has been asked for and has not arrived (or failed) yet.
    bool isLoading() const { return loading; }

private:
    platform::Routine loadingRoutine(std::string path);

    platform::Host& activity;
    std::optional<std::string> name;
    bool muted = false;
    float globalVolume = 1.0f;
    float volume = 1.0f;
    bool autoPlay = false;
    bool loading = false;
    std::unique_ptr<platform::AudioSource> audioSource;
    platform::Host::RoutineId routine = 0;
};

} // namespace com::velk::core::sounds
