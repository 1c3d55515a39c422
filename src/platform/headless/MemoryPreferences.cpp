/*
 * Implements a typed key-value store over two maps: reads and edits touch only the live one, and
 * save() copies it whole over the saved one.
 */
#include "platform/headless/MemoryPreferences.h"

namespace com::velk::platform::headless {

bool MemoryPreferences::hasKey(const std::string& key) const {
    return live.count(key) != 0;
}

int MemoryPreferences::getInt(const std::string& key, int defaultValue) const {
    auto it = live.find(key);
    // A value of the other type counts as absent: after setString("n", "5"), getInt("n", 0) gives
    // 0 although hasKey("n") is true.
    if (it == live.end() || !std::holds_alternative<int>(it->second)) {
        return defaultValue;
    }
    return std::get<int>(it->second);
}

void MemoryPreferences::setInt(const std::string& key, int value) {
    live[key] = value;
}

std::string MemoryPreferences::getString(const std::string& key, const std::string& defaultValue) const {
    auto it = live.find(key);
    if (it == live.end() || !std::holds_alternative<std::string>(it->second)) {
        return defaultValue;
    }
    return std::get<std::string>(it->second);
}

void MemoryPreferences::setString(const std::string& key, const std::string& value) {
    live[key] = value;
}

void MemoryPreferences::deleteKey(const std::string& key) {
    live.erase(key);
}

bool MemoryPreferences::save() {
    // Replacing the whole map also carries deletions over.
    saved = live;
    ++saves;
    return true;
}

} // namespace com::velk::platform::headless
