#include "platform/sdl/FilePreferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace com::velk::platform::sdl {

namespace fs = std::filesystem;
// The store is a flat object of thousands of keys: a sorted object finds a key by search, where an
// ordered one scans all of them, so reading and writing it would cost time quadratic in its size.
// Its keys are written in sorted order anyway.
using Json = nlohmann::json;

FilePreferences::FilePreferences(std::string dir) : directory(std::move(dir)) {
    path = (fs::path(directory) / FILE_NAME).string();
    load();
}

bool FilePreferences::hasKey(const std::string& key) const {
    return values.count(key) != 0;
}

int FilePreferences::getInt(const std::string& key, int defaultValue) const {
    auto it = values.find(key);
    if (it == values.end() || !std::holds_alternative<int>(it->second)) {
        return defaultValue;
    }
    return std::get<int>(it->second);
}

void FilePreferences::setInt(const std::string& key, int value) {
    values[key] = value;
}

std::string FilePreferences::getString(const std::string& key, const std::string& defaultValue) const {
    auto it = values.find(key);
    if (it == values.end() || !std::holds_alternative<std::string>(it->second)) {
        return defaultValue;
    }
    return std::get<std::string>(it->second);
}

void FilePreferences::setString(const std::string& key, const std::string& value) {
    values[key] = value;
}

void FilePreferences::deleteKey(const std::string& key) {
    values.erase(key);
}

void FilePreferences::load() {
    std::error_code ec;
    const bool present = fs::exists(path, ec);
    if (ec) {
        Log::line("Preferences: cannot reach " + path + " (" + ec.message() + "); starting from defaults");
        return;
    }
    if (!present) {
        return; // first run
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        moveAside(std::strerror(errno));
        return;
    }
    std::string text;
    char buffer[16384];
    std::size_t got = 0;
    bool tooLarge = false;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, got);
        // Read, kept and rewritten on every save, a store this size is damage, not progress.
        if (text.size() > MAX_FILE_SIZE) {
            tooLarge = true;
            break;
        }
    }
    const bool readFailed = std::ferror(file) != 0;
    std::fclose(file);
    if (tooLarge) {
        moveAside("larger than " + std::to_string(MAX_FILE_SIZE) + " bytes");
        return;
    }
    if (readFailed) {
        moveAside("read error");
        return;
    }

    // The writer never puts a NUL byte in the file, and the parser would stop at one: a zero-filled
    // tail is damage, not the end of the store.
    if (text.find('\0') != std::string::npos) {
        moveAside("contains NUL bytes");
        return;
    }
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        moveAside("not valid JSON");
        return;
    }
    if (!root.is_object()) {
        moveAside("not a JSON object");
        return;
    }

    int dropped = 0;
    std::string firstDropped;
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string& key = it.key();
        const Json& value = it.value();
        if (value.is_number_unsigned()) {
            auto v = value.get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(INT_MAX)) {
                values[key] = static_cast<int>(v);
                continue;
            }
        } else if (value.is_number_integer()) {
            auto v = value.get<std::int64_t>();
            if (v >= INT_MIN && v <= INT_MAX) {
                values[key] = static_cast<int>(v);
                continue;
            }
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
            continue;
        }
        if (dropped++ == 0) {
            firstDropped = key;
        }
    }
    if (dropped > 0) {
        Log::line("Preferences: dropped " + std::to_string(dropped) + " value(s) that are not an int or a string in " +
                  path + " (first: \"" + firstDropped + "\")");
    }
}

void FilePreferences::moveAside(const std::string& reason) {
    const std::string aside = path + BROKEN_SUFFIX;
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        Log::line("Preferences: " + path + " is unreadable (" + reason + ") and could not be moved aside (" +
                  ec.message() + "); starting from defaults");
    } else {
        Log::line("Preferences: " + path + " is unreadable (" + reason + "), moved to " + aside +
                  "; starting from defaults");
    }
}

bool FilePreferences::writeFile(const std::string& text, std::string& error) const {
    const std::string temp = path + TEMP_SUFFIX;
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (file == nullptr) {
        error = "cannot create " + temp + ": " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (ok && std::fflush(file) != 0) {
        ok = false;
    }
    // The data must be on the disk before the rename makes it the store.
    if (ok && ::fsync(::fileno(file)) != 0) {
        ok = false;
    }
    if (!ok) {
        error = "cannot write " + temp + ": " + std::strerror(errno);
    }
    if (std::fclose(file) != 0 && ok) {
        error = "cannot write " + temp + ": " + std::strerror(errno);
        ok = false;
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path + ": " + std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        std::remove(temp.c_str());
        return false;
    }
    // Make the rename itself durable; not every file system can sync a directory, and the new store
    // is already in place, so a failure here is not a failed save.
    int dirFd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool FilePreferences::save() {
    std::error_code ec;
    if (!directory.empty()) {
        fs::create_directories(directory, ec);
    }
    // The keys are already in order, and so is the JSON object: each key goes in at the end.
    Json root = Json::object();
    auto& object = root.get_ref<Json::object_t&>();
    for (const auto& [key, value] : values) {
        if (std::holds_alternative<int>(value)) {
            object.emplace_hint(object.end(), key, std::get<int>(value));
        } else {
            object.emplace_hint(object.end(), key, std::get<std::string>(value));
        }
    }
    // Invalid UTF-8 in a stored text is replaced rather than failing the whole save.
    std::string text = root.dump(1, ' ', false, Json::error_handler_t::replace);
    text += '\n';
    std::string error;
    if (!writeFile(text, error)) {
        Log::line("Preferences: save failed, " + error + "; the previous store is kept");
        return false;
    }
    return true;
}

} // namespace com::velk::platform::sdl
