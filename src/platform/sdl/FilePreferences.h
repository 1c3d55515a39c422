#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <variant>

#include "platform/Preferences.h"

namespace com::velk::platform::sdl {

// The desktop store: one JSON file ("prefs.json", key -> int or string) in the given folder, read once
// at construction. A save writes a temporary file, flushes it to the disk and renames it over the old
// one, so a crash leaves either the old or the new store. A file that cannot be read is moved aside
// ("prefs.json.broken") and the store starts empty; so is one above MAX_FILE_SIZE.
class FilePreferences : public Preferences {
public:
    static constexpr const char* FILE_NAME = "prefs.json";
    static constexpr const char* TEMP_SUFFIX = ".tmp";
    static constexpr const char* BROKEN_SUFFIX = ".broken";
    // The game's whole progress is well under a megabyte; a larger file is treated as broken.
    static constexpr std::size_t MAX_FILE_SIZE = 4u * 1024u * 1024u;

    explicit FilePreferences(std::string directory);

    bool hasKey(const std::string& key) const override;
    int getInt(const std::string& key, int defaultValue) const override;
    void setInt(const std::string& key, int value) override;
    std::string getString(const std::string& key, const std::string& defaultValue) const override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    bool save() override;

    const std::string& filePath() const { return path; }

private:
    using Value = std::variant<int, std::string>;

    void load();
    void moveAside(const std::string& reason);
    bool writeFile(const std::string& text, std::string& error) const;

    std::string directory;
    std::string path;
    std::map<std::string, Value> values;
};

} // namespace com::velk::platform::sdl
