#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <variant>

#include "platform/Preferences.h"

namespace com::velk::platform::sdl {

// The desktop store: one JSON file ("prefs.json", key -> int or string) in the given folder, read once
// at construction. A save writes a temporary file, flushes it to the disk and renames it over the old
// one, so a crash leaves either the old or the new store; the store it replaces is kept beside it
// ("prefs.json.bak", the last good store). A file that cannot be read whole is moved aside
// ("prefs.json.broken"); the store then comes from the last good one, or else keeps the values read
// before the damage (for a file above MAX_FILE_SIZE, those within it), and is written back at once.
// Bytes that are not UTF-8 are read as replacement characters.
class FilePreferences : public Preferences {
public:
    static constexpr const char* FILE_NAME = "prefs.json";
    static constexpr const char* TEMP_SUFFIX = ".tmp";
    static constexpr const char* BROKEN_SUFFIX = ".broken";
    static constexpr const char* BACKUP_SUFFIX = ".bak";
    // The game's whole progress is well under a megabyte; only this much of a larger file is read.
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
    using Values = std::map<std::string, Value>;

    // One file as read: absent, whole, or damaged (why, and the values read before the damage).
    struct Reading {
        enum class State { Absent, Whole, Damaged };
        State state = State::Absent;
        std::string damage;
        Values values;
        int dropped = 0; // values of other kinds, left out
        std::string firstDropped;
        bool mendedText = false; // bytes that were not UTF-8 were replaced
    };
    // Reads one store file; never logs.
    static Reading read(const std::string& file);

    void load();
    // Moves the damaged store aside; what happened, for the one line.
    std::string moveAside(const std::string& damage);
    bool writeFile(const std::string& text, std::string& error);
    // Makes the store about to be replaced the last good one.
    void keepLastGood();

    std::string directory;
    std::string path;
    Values values;
    // The file on the disk is a damaged store that could not be moved aside.
    bool damagedInPlace = false;
};

} // namespace com::velk::platform::sdl
