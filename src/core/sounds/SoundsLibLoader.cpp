/*
 * Reads url + ".json" in a routine and lists each entry of its "sounds" object in the library,
 * requesting a clip where the file name is acceptable. The library is reached through two
 * pointers: an owning one that can be handed over, and a plain one that filling goes through. An
 * owner must therefore call detachSoundsLib() before destroying the library while this loader
 * still exists. A detached loader still reads its list and raises its event.
 */
#include "core/sounds/SoundsLibLoader.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace com::velk::core::sounds {

// The parameters are already moved from when the library is made, so it takes this->libId and
// this->url. This relies on both being declared before ownLib.
SoundsLibLoader::SoundsLibLoader(platform::Host& activity, std::string libId, std::string url)
    : activity(activity), libId(std::move(libId)), url(std::move(url)),
      ownLib(std::make_unique<SoundsLib>(activity, this->libId, this->url)), soundsLib(ownLib.get()) {}

SoundsLibLoader::~SoundsLibLoader() {
    activity.stopRoutine(routine);
}

void SoundsLibLoader::load() {
    if (loaded || activity.isRoutineRunning(routine)) {
        return;
    }
    finished = false;
    routine = activity.startRoutine(listRoutine());
}

void SoundsLibLoader::detachSoundsLib() {
    soundsLib = nullptr;
    ownLib.reset();
}

std::string SoundsLibLoader::soundsFolder(const std::string& url) {
    // With no "/" find gives npos and the whole url is the folder: "a/b" gives "a", "a" gives "a".
    return url.substr(0, url.find('/'));
}

bool SoundsLibLoader::isPlainFileName(const std::string& fileName) {
    return !fileName.empty() && fileName.find('/') == std::string::npos &&
           fileName.find("..") == std::string::npos && platform::DataFolder::isSafePath(fileName);
}

platform::Routine SoundsLibLoader::listRoutine() {
    std::optional<platform::Bytes> text = co_await activity.readFile(url + ".json");
    loaded = false;
    if (text) {
        readList(*text);
    }
    // Set before the event, so handlers already see a finished loader.
    finished = true;
    onSoundsLibDataLoaded(*this);
}

void SoundsLibLoader::readList(const platform::Bytes& text) {
    auto root = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("sounds") || !root["sounds"].is_object()) {
        platform::Log::line("Incorrect sounds library: " + url + ".json; its sounds stay silent");
        return;
    }
    loaded = true;
    // The list counts as loaded even when its library has been let go.
    if (soundsLib == nullptr) {
        return;
    }
    soundsLib->markInitialized();
    const std::string folder = soundsFolder(url);
    for (const auto& [name, entry] : root["sounds"].items()) {
        // A sound whose file cannot be named stays listed but silent, like one whose file is missing.
        soundsLib->addSound(name);
        std::string fileName = name;
        if (entry.is_object() && entry.contains("fileName")) {
            const auto& given = entry["fileName"];
            if (!given.is_string()) {
                platform::Log::line("Incorrect sound file name of " + name + " in " + url + ".json");
                continue;
            }
            fileName = given.get<std::string>();
        }
        if (!isPlainFileName(fileName)) {
            platform::Log::line("Incorrect sound file name \"" + fileName + "\" in " + url + ".json");
            continue;
        }
        soundsLib->loadClip(name, folder + "/" + fileName + ".ogg");
    }
}

} // namespace com::velk::core::sounds
