#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/Preferences.h"

namespace com::velk::platform::headless {

// Preferences held in memory; save() copies the live values into the "stored" ones, so a test can
// tell what would have reached the disk.
class MemoryPreferences : public Preferences {
public:
    using Value = std::variant<int, std::string>;

    bool hasKey(const std::string& key) const override;
    int getInt(const std::string& key, int defaultValue) const override;
    void setInt(const std::string& key, int value) override;
    std::string getString(const std::string& key, const std::string& defaultValue) const override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    bool save() override;

    const std::map<std::string, Value>& stored() const { return saved; }
    int saveCount() const { return saves; }
    // Starts a new run from what was saved (unsaved changes are lost, as after a crash).
    void reloadFromStored() { live = saved; }

private:
    std::map<std::string, Value> live;
    std::map<std::string, Value> saved;
    int saves = 0;
};

} // namespace com::velk::platform::headless
