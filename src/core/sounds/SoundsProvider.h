#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/misc/Event.h"
#include "core/sounds/SoundsLib.h"
#include "core/sounds/SoundsLibLoader.h"
#include "platform/Host.h"

namespace com::velk::core::sounds {

using SoundsLibLoadedAction = std::function<void(const std::string&)>;

// Sound libraries by id, in load order; a sound is played from the first library that lists it.
class SoundsProvider {
public:
    explicit SoundsProvider(platform::Host& activity);
    ~SoundsProvider();
    SoundsProvider(const SoundsProvider&) = delete;
    SoundsProvider& operator=(const SoundsProvider&) = delete;

    // Replaces any library with this id; onSoundsLibLoaded (libId) follows on a later frame.
    void loadSoundsLib(const std::string& libId, const std::string& url);
    void unloadSoundsLib(const std::string& libId);
    // The list has been read; its files may still be arriving.
    bool isLibLoaded(const std::string& libId) const;

    void setGlobalVolume(float value);
    float getGlobalVolume() const { return globalVolume; }

    void playSound(const std::string& name) { playSound(name, false); }
    void playSound(const std::string& name, bool loop);
    void stopSound(const std::string& name);
    void setSoundVolume(const std::string& name, float volume);

    // Raised once for every loadSoundsLib, whether or not the list could be read.
    misc::Event<const std::string&> onSoundsLibLoaded;

    const std::vector<std::unique_ptr<SoundsLib>>& getCachedLibs() const { return cachedLibs; }

private:
    void onSoundsLibDataLoaded(SoundsLibLoader& loader);
    SoundsLib* findLib(const std::string& name);
    // Names asked for that no library held, each reported once.
    std::unordered_set<std::string> reportedMissing;
    void removeLib(SoundsLib* lib);
    // Frees loaders whose routine has ended; never the one whose event is being raised.
    void dropFinishedLoaders();

    struct PendingLoad {
        std::unique_ptr<SoundsLibLoader> loader;
        misc::Event<SoundsLibLoader&>::Handle handle;
    };

    platform::Host& activity;
    std::vector<std::unique_ptr<SoundsLib>> cachedLibs;
    std::vector<PendingLoad> loaders;
    float globalVolume = 0.0f;
};

} // namespace com::velk::core::sounds
