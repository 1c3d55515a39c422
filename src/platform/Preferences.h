#pragma once

#include <string>

namespace com::velk::platform {

// Persistent integer and string values by key. Changes reach the disk only on save().
class Preferences {
public:
    virtual ~Preferences() = default;
    virtual bool hasKey(const std::string& key) const = 0;
    virtual int getInt(const std::string& key, int defaultValue) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual std::string getString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void deleteKey(const std::string& key) = 0;
    // False (and one log line) when the store could not be written; the old store is then intact.
    virtual bool save() = 0;
};

} // namespace com::velk::platform
