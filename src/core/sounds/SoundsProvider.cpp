/*
 * Owns the sound libraries and the loaders that fill them, and routes each sound request to the
 * first library that lists the name. loadSoundsLib() puts the new library in cachedLibs at once,
 * still empty, while its loader fills it through a plain pointer. A library must therefore go
 * through removeLib(), which detaches that pointer before the library is freed. Finished loaders
 * are kept until the next loadSoundsLib(), because their own routine is still running when they
 * report.
 */
#include "core/sounds/SoundsProvider.h"

#include "platform/Log.h"

#include <algorithm>

namespace com::velk::core::sounds {

SoundsProvider::SoundsProvider(platform::Host& activity) : activity(activity) {}

SoundsProvider::~SoundsProvider() = default;

void SoundsProvider::loadSoundsLib(const std::string& libId, const std::string& url) {
    // The replacement goes to the end of the search order. With libraries a and b, reloading a
    // leaves b, a, so a name that both list is then played from b.
    unloadSoundsLib(libId);
    dropFinishedLoaders();
    auto loader = std::make_unique<SoundsLibLoader>(activity, libId, url);
    std::unique_ptr<SoundsLib> lib = loader->takeSoundsLib();
    // setGlobalVolume() reaches just the libraries present at that time, so a later one takes the
    // stored value here.
    lib->setGlobalVolume(globalVolume);
    SoundsLibLoader* raw = loader.get();
    auto handle = raw->onSoundsLibDataLoaded.add([this](SoundsLibLoader& l) { onSoundsLibDataLoaded(l); });
    cachedLibs.push_back(std::move(lib));
    loaders.push_back({std::move(loader), handle});
    raw->load();
}

void SoundsProvider::unloadSoundsLib(const std::string& libId) {
    auto it = std::find_if(cachedLibs.begin(), cachedLibs.end(),
                           [&](const std::unique_ptr<SoundsLib>& lib) { return lib->getId() == libId; });
    if (it != cachedLibs.end()) {
        removeLib(it->get());
    }
}

void SoundsProvider::removeLib(SoundsLib* lib) {
    auto it = std::find_if(cachedLibs.begin(), cachedLibs.end(),
                           [&](const std::unique_ptr<SoundsLib>& l) { return l.get() == lib; });
    if (it == cachedLibs.end()) {
        return;
    }
    // A list still on its way must not fill a library that is gone.
    for (auto& pending : loaders) {
        if (pending.loader->getSoundsLib() == lib) {
            pending.loader->detachSoundsLib();
        }
    }
    (*it)->unload();
    cachedLibs.erase(it);
}

bool SoundsProvider::isLibLoaded(const std::string& libId) const {
    return std::any_of(cachedLibs.begin(), cachedLibs.end(), [&](const std::unique_ptr<SoundsLib>& lib) {
        return lib->getId() == libId && lib->isInitialized();
    });
}

void SoundsProvider::setGlobalVolume(float value) {
    globalVolume = value;
    for (auto& lib : cachedLibs) {
        lib->setGlobalVolume(value);
    }
}

SoundsLib* SoundsProvider::findLib(const std::string& name) {
    for (auto& lib : cachedLibs) {
        if (lib->soundExist(name)) {
            return lib.get();
        }
    }
    return nullptr;
}

void SoundsProvider::playSound(const std::string& name, bool loop) {
    if (SoundsLib* lib = findLib(name)) {
        lib->playSound(name, loop);
    } else if (reportedMissing.insert(name).second) {
        // insert().second is true only for a name not yet in the set, so a sound asked for every
        // frame is logged once.
        platform::Log::line("Missing sound: " + name);
    }
}

void SoundsProvider::stopSound(const std::string& name) {
    if (SoundsLib* lib = findLib(name)) {
        lib->stopSound(name);
    }
}

void SoundsProvider::setSoundVolume(const std::string& name, float volume) {
    if (SoundsLib* lib = findLib(name)) {
        lib->setSoundVolume(name, volume);
    }
}

void SoundsProvider::onSoundsLibDataLoaded(SoundsLibLoader& loader) {
    for (auto& pending : loaders) {
        if (pending.loader.get() == &loader) {
            loader.onSoundsLibDataLoaded.remove(pending.handle);
            pending.handle = 0;
        }
    }
    // Only this load's own library goes: another with the same id may have replaced it meanwhile.
    if (!loader.isLoaded() && loader.getSoundsLib() != nullptr) {
        // Also detaches the loader, so getSoundsLib() is null from here on.
        removeLib(loader.getSoundsLib());
    }
    std::string libId = loader.getLibId();
    onSoundsLibLoaded(libId);
}

void SoundsProvider::dropFinishedLoaders() {
    loaders.erase(std::remove_if(loaders.begin(), loaders.end(),
                                 [this](const PendingLoad& pending) {
                                     // finished is set before the event is raised, so it is not
                                     // enough by itself. A handler of onSoundsLibLoaded that calls
                                     // loadSoundsLib() gets here while the reporting loader is
                                     // finished but its routine is still executing.
                                     return pending.loader->isFinished() &&
                                            !activity.isRoutineRunning(pending.loader->routineId());
                                 }),
                  loaders.end());
}

} // namespace com::velk::core::sounds
