// The preferences file as found on disk: read, and read by the game's settings (counts, lengths and
// slots checked); then changed, saved and read back where the writer has something new to do.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "app/managers/SettingsManager.h"
#include "platform/sdl/FilePreferences.h"

namespace fz = com::velk::fuzz;
namespace sd = com::velk::platform::sdl;
using com::velk::quillmoor::managers::SettingsManager;

namespace {

std::string folder;

// Of the inputs whose own texts need no escapes, one in this many is still saved and read back.
constexpr std::size_t SAVE_SAMPLE = 16;

// Whether a store read from these bytes holds texts the writer must escape or mend.
bool asksForEscapes(const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t c = data[i];
        if (c >= 0x80 || c == '\\' || (c < 0x20 && c != '\t' && c != '\n' && c != '\r')) {
            return true;
        }
    }
    return false;
}

void removeFolder() {
    const std::string backup = sd::FilePreferences::BACKUP_SUFFIX;
    for (const std::string& suffix : {std::string(), std::string(sd::FilePreferences::TEMP_SUFFIX),
                                      std::string(sd::FilePreferences::BROKEN_SUFFIX), backup,
                                      backup + sd::FilePreferences::TEMP_SUFFIX}) {
        std::remove((folder + "/" + sd::FilePreferences::FILE_NAME + suffix).c_str());
    }
    rmdir(folder.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fz::silenceLog();
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/qm-fuzz-prefs-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    folder = pattern;
    std::atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = folder + "/" + sd::FilePreferences::FILE_NAME;
    std::remove((file + sd::FilePreferences::BROKEN_SUFFIX).c_str());
    // Each input alone: no last good store left by the one before.
    std::remove((file + sd::FilePreferences::BACKUP_SUFFIX).c_str());
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    sd::FilePreferences prefs(folder);
    const bool movedAside = access((file + sd::FilePreferences::BROKEN_SUFFIX).c_str(), F_OK) == 0;
    prefs.getInt("sound", 1);
    prefs.getString("language", "en");
    prefs.setInt("sound", 0);
    prefs.setString("fuzz", std::string(reinterpret_cast<const char*>(data), size < 16 ? size : 16));
    {
        // The game's own reading: everything it holds must be in range.
        SettingsManager settings(prefs);
        for (int l = 0; l < SettingsManager::LEVELS_COUNT; ++l) {
            if (settings.inventoryCount[l] < 0 || settings.inventoryCount[l] > SettingsManager::MAX_ITEMS_COUNT ||
                settings.bestTime[l] < 0) {
                std::abort();
            }
            for (int j = 0; j < SettingsManager::ARR_STATES_COUNT; ++j) {
                const auto arr = settings.getArrState(l, j);
                if (!arr || arr->size() > static_cast<std::size_t>(SettingsManager::MAX_ARR_LENGTH)) {
                    std::abort();
                }
            }
        }
        if (settings.activeLevel < 1 || settings.activeLevel > SettingsManager::LEVELS_COUNT - 1) {
            std::abort();
        }
        // Writing the game's whole store and reading it back costs many times the reading above; unless
        // the file's own texts need escapes (a broken file leaves only the defaults), it repeats the
        // writer's same steps, so such inputs are sampled (by their bytes: a finding replays alone).
        const bool escapes = !movedAside && asksForEscapes(data, size);
        const std::size_t pick = std::hash<std::string_view>{}({reinterpret_cast<const char*>(data), size});
        if (!escapes && pick % SAVE_SAMPLE != 0) {
            return 0;
        }
        // One save writes the settings' whole store, the values set above among them.
        settings.setState(3, 12, 77);
        settings.saveState();
        settings.saveStateData();
        if (settings.hasUnsavedChanges()) {
            return 0; // the save failed (and was logged); the old store stays
        }
    }
    // What was saved must read back as saved.
    sd::FilePreferences again(folder);
    if (again.getInt("sound", 1) != 0 || !again.hasKey("fuzz") || again.getInt("level_3_state12", 0) != 77) {
        std::abort();
    }
    return 0;
}
