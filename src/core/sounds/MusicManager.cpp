/*
 * Runs several looping tracks as layers and mixes them by volume. startPlayMusic() creates one
 * loader per track, and each loader reports back when its file has arrived or failed; the last
 * report starts all playable layers. Names, volumes, targets, speeds and loaders are parallel
 * vectors sharing one index. setLayerVolume() sets a target and a speed, and update(), meant to
 * run once per frame, moves the volumes there and passes them to the loaders.
 */
#include "core/sounds/MusicManager.h"

#include <cmath>

#include "platform/Log.h"

namespace com::velk::core::sounds {

MusicManager::MusicManager(platform::Host& activity) : activity(activity) {}

MusicManager::~MusicManager() {
    destroyLoaders();
}

void MusicManager::startPlayMusic(const std::vector<std::string>& newLayerNames,
                                  const std::vector<std::string>& newMusicNames, const std::vector<float>& newVolumes) {
    // Checked before anything is changed, so a bad call leaves the current music playing.
    if (newLayerNames.size() != newMusicNames.size() || newVolumes.size() != newMusicNames.size()) {
        platform::Log::line("Incorrect music layers: " + std::to_string(newLayerNames.size()) + " names, " +
                            std::to_string(newMusicNames.size()) + " tracks, " + std::to_string(newVolumes.size()) +
                            " volumes");
        return;
    }
    if (newMusicNames == musicNames) {
        updateVolume();
        return;
    }
    destroyLoaders();
    layerNames = newLayerNames;
    musicNames = newMusicNames;
    volumes = newVolumes;
    // Targets equal to the volumes mean that update() has no fade to run for the new layers.
    targetVolumes = newVolumes;
    changeVolumeSpeed.assign(volumes.size(), 0.0f);
    for (std::size_t k = 0; k < musicNames.size(); ++k) {
        auto loader = std::make_unique<MusicLoader>(activity);
        loader->setVolume(volumes[k]);
        loader->onMusicLoaded.add([this](MusicLoader&) { onMusicLoaded(); });
        // The manager starts the tracks itself once all have arrived, so the layers run in step.
        loader->loadMusic(musicNames[k], false);
        // The loaded event comes on a later frame, so the list is complete when onMusicLoaded()
        // walks through it.
        loaders.push_back(std::move(loader));
    }
    updateVolume();
}

void MusicManager::destroyLoaders() {
    for (auto& loader : loaders) {
        loader->destroy();
    }
    loaders.clear();
}

// Runs once per loader and acts only when none is still loading. A failed track counts as
// finished, so it does not hold back the others.
void MusicManager::onMusicLoaded() {
    for (const auto& loader : loaders) {
        if (loader->isLoading()) {
            return;
        }
    }
    startLayersTogether();
}

void MusicManager::startLayersTogether() {
    // Needed because playTogether() bypasses MusicLoader::playMusic(), which would otherwise set
    // the volume.
    updateVolume();
    MusicLoader* waiting = nullptr;
    for (auto& loader : loaders) {
        if (!loader->canPlay()) {
            continue;
        }
        // Playable tracks are paired in list order: of five, the first two start together, then
        // the next two, and the fifth starts alone.
        if (waiting == nullptr) {
            waiting = loader.get();
            continue;
        }
        activity.audio().playTogether(*waiting->getAudioSource(), *loader->getAudioSource());
        waiting = nullptr;
    }
    if (waiting != nullptr) {
        waiting->playMusic();
    }
}

void MusicManager::setLayerVolume(const std::string& layerName, float volume, float duration) {
    for (std::size_t k = 0; k < layerNames.size(); ++k) {
        if (layerNames[k] != layerName) {
            continue;
        }
        targetVolumes[k] = volume;
        if (duration > 0.0f) {
            // Change per update() call: going from 1 to 0 in 2 seconds gives -1 divided by twice
            // the frame rate. Starting from the current volume lets a new call take over a running
            // fade.
            changeVolumeSpeed[k] = (volume - volumes[k]) / (duration * platform::Host::FRAMES_PER_SECOND);
        } else {
            changeVolumeSpeed[k] = 0.0f;
            volumes[k] = volume;
            updateVolume();
        }
        // The first layer with the name is the one changed; an unknown name does nothing.
        return;
    }
}

void MusicManager::setGlobalVolume(float value) {
    globalVolume = value;
    updateVolume();
}

void MusicManager::mute() {
    muted = true;
    updateVolume();
}

void MusicManager::unmute() {
    muted = false;
    updateVolume();
}

void MusicManager::updateVolume() {
    for (std::size_t k = 0; k < loaders.size() && k < volumes.size(); ++k) {
        MusicLoader& loader = *loaders[k];
        if (muted) {
            loader.mute();
        } else {
            loader.unmute();
        }
        loader.setGlobalVolume(globalVolume);
        loader.setVolume(volumes[k]);
    }
}

void MusicManager::update() {
    bool changed = false;
    for (std::size_t k = 0; k < volumes.size(); ++k) {
        if (volumes[k] == targetVolumes[k]) {
            continue;
        }
        float step = changeVolumeSpeed[k];
        // The last step lands exactly on the target, which the equality test above needs to end
        // the fade. With 0.03 left and a step of 0.05 the volume is set, not overshot. A zero step
        // would never arrive, so it jumps too.
        if (step == 0.0f || std::fabs(targetVolumes[k] - volumes[k]) <= std::fabs(step)) {
            volumes[k] = targetVolumes[k];
        } else {
            volumes[k] += step;
        }
        changed = true;
    }
    if (changed) {
        updateVolume();
    }
}

} // namespace com::velk::core::sounds
