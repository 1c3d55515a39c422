#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/misc/Event.h"
#include "core/sounds/SoundsLib.h"
#include "platform/Host.h"

namespace com::velk::core::sounds {

class SoundsLibLoader;
using SoundsLibDataLoadedAction = std::function<void(SoundsLibLoader&)>;

// Reads one library file and fills the library made with the loader. The library may be handed to
// an owner before the list arrives, and dropped by it again; the loader then only reports.
class SoundsLibLoader {
public:
    SoundsLibLoader(platform::Host& activity, std::string libId, std::string url);
    ~SoundsLibLoader();
    SoundsLibLoader(const SoundsLibLoader&) = delete;
    SoundsLibLoader& operator=(const SoundsLibLoader&) = delete;

    void load();

    // Raised once per load, on a later frame than load(), also when the list could not be read.
    misc::Event<SoundsLibLoader&> onSoundsLibDataLoaded;

    const std::string& getLibId() const { return libId; }
    const std::string& getUrl() const { return url; }
    bool isLoaded() const { return loaded; }
    // True once the event has been raised.
    bool isFinished() const { return finished; }
    platform::Host::RoutineId routineId() const { return routine; }

    // The library being filled; null once its owner has let it go.
    SoundsLib* getSoundsLib() const { return soundsLib; }
    // Hands the library to its owner; the loader keeps filling it until detachSoundsLib().
    std::unique_ptr<SoundsLib> takeSoundsLib() { return std::move(ownLib); }
    void detachSoundsLib();

    // The folder a library's sound files live in: the url up to its first "/".
    static std::string soundsFolder(const std::string& url);
    // A file name from a library file names one file of that folder, nothing else.
    static bool isPlainFileName(const std::string& fileName);

private:
    platform::Routine listRoutine();
    void readList(const platform::Bytes& text);

    platform::Host& activity;
    std::string libId;
    std::string url;
    bool loaded = false;
    bool finished = false;
    std::unique_ptr<SoundsLib> ownLib;
    SoundsLib* soundsLib = nullptr;
    platform::Host::RoutineId routine = 0;
};

} // namespace com::velk::core::sounds
