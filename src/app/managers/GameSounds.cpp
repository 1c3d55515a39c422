/*
 * Forwards sound requests by name to the sounds provider of the resources, picking one name at
 * random when given a group.
 */
#include "app/managers/GameSounds.h"

#include "app/managers/ResourcesManager.h"
#include "core/misc/Math.h"
#include "core/sounds/SoundsProvider.h"

namespace com::velk::quillmoor::managers {

GameSounds::GameSounds(ResourcesManager* resources) : resourcesManager(resources) {}

void GameSounds::playSound(const std::string& soundId, bool loop) {
    resourcesManager->soundsProvider->playSound(soundId, loop);
}

void GameSounds::playSound(const std::vector<std::string>& soundIds, bool loop) {
    if (soundIds.empty()) {
        return;
    }
    // The cast cuts off the fraction: with three names, a random value of 0.5 gives 1.5 and so
    // index 1. random() has to stay below 1 for the index to be in range.
    auto index = static_cast<std::size_t>(core::misc::Math::random() * static_cast<float>(soundIds.size()));
    playSound(soundIds[index], loop);
}

void GameSounds::stopSound(const std::string& soundId) {
    resourcesManager->soundsProvider->stopSound(soundId);
}

void GameSounds::setSoundVolume(const std::string& soundId, float volume) {
    resourcesManager->soundsProvider->setSoundVolume(soundId, volume);
}

} // namespace com::velk::quillmoor::managers
