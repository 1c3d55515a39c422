#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/sounds/SoundSettings.h"
#include "platform/Host.h"

namespace com::velk::core::sounds {

// The sounds of one library file, in file order. Each sound's file is fetched by a routine the
// library owns, so a file that arrives after the library went away is never handed to it.
class SoundsLib {
public:
    SoundsLib(platform::Host& activity, std::string id, std::string url);
    ~SoundsLib();
    SoundsLib(const SoundsLib&) = delete;
    SoundsLib& operator=(const SoundsLib&) = delete;

    const std::string& getId() const { return id; }
    const std::string& getUrl() const { return url; }
    bool isInitialized() const { return initialized; }
    // The list was read, even when it named no sound.
    void markInitialized() { initialized = true; }

    void setGlobalVolume(float value);
    float getGlobalVolume() const { return globalVolume; }

    void addSound(const std::string& name);
    void setClip(const std::string& name, const std::shared_ptr<platform::AudioClip>& audioClip);
    // Fetches the clip of a listed sound from the packaged data; it becomes audible when it arrives.
    void loadClip(const std::string& name, const std::string& path);

    bool soundExist(const std::string& name) const;
    void playSound(const std::string& name) { playSound(name, false); }
    void playSound(const std::string& name, bool loop);
    void stopSound(const std::string& name);
    void setSoundVolume(const std::string& name, float volume);
    void unload();

    const std::vector<SoundSettings>& getSoundsList() const { return soundsList; }

private:
    SoundSettings* find(const std::string& name);
    platform::Routine clipRoutine(std::string name, std::string path);
    void stopClipRoutines();

    platform::Host& activity;
    std::string id;
    std::string url;
    bool initialized = false;
    std::vector<SoundSettings> soundsList;
    float globalVolume = 1.0f;
    std::vector<platform::Host::RoutineId> clipRoutines;
};

} // namespace com::velk::core::sounds
