#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/misc/Event.h"
#include "core/sounds/MusicLoader.h"
#include "platform/Host.h"

namespace com::velk::core::sounds {

// Music as named layers of looping tracks that run in step; switching layers is a change of volumes.
class MusicManager {
public:
    explicit MusicManager(platform::Host& activity);
    ~MusicManager();
    MusicManager(const MusicManager&) = delete;
    MusicManager& operator=(const MusicManager&) = delete;

    // The same tracks as now keep playing at their current volumes; any other list restarts every layer.
    void startPlayMusic(const std::vector<std::string>& layerNames, const std::vector<std::string>& musicNames,
                        const std::vector<float>& volumes);
    // With a duration (seconds) the volume fades there frame by frame in update().
    void setLayerVolume(const std::string& layerName, float volume, float duration);
    void setGlobalVolume(float value);
    void mute();
    void unmute();
    void updateVolume();
    void update();

    float getGlobalVolume() const { return globalVolume; }
    bool isMuted() const { return muted; }
    const std::vector<std::string>& getLayerNames() const { return layerNames; }
    const std::vector<std::string>& getMusicNames() const { return musicNames; }
    const std::vector<float>& getVolumes() const { return volumes; }
    const std::vector<float>& getTargetVolumes() const { return targetVolumes; }
    const std::vector<std::unique_ptr<MusicLoader>>& getLoaders() const { return loaders; }

private:
    void destroyLoaders();
    void onMusicLoaded();
    // Starts every arrived, idle track; two at a time in one call so they stay sample-aligned.
    void startLayersTogether();

    platform::Host& activity;
    float globalVolume = 1.0f;
    bool muted = false;
    std::vector<std::string> layerNames;
    std::vector<std::string> musicNames;
    std::vector<float> volumes;
    std::vector<float> targetVolumes;
    std::vector<float> changeVolumeSpeed;
    std::vector<std::unique_ptr<MusicLoader>> loaders;
};

} // namespace com::velk::core::sounds
