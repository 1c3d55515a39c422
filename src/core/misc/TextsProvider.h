#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/misc/Event.h"
#include "platform/Host.h"

namespace com::velk::core::misc {

// The texts of the current language by key, read from url + ".json" in a routine on the host. Loads
// add to the table and never clear it, so a new language is laid over the old one.
class TextsProvider {
public:
    using TextsLoadedAction = Event<>::Handler;

    explicit TextsProvider(platform::Host& activity);
    ~TextsProvider();
    TextsProvider(const TextsProvider&) = delete;
    TextsProvider& operator=(const TextsProvider&) = delete;

    // Reads url + ".json"; reports through onTextsLoadedAction on a later frame, once per call.
    void load(const std::string& url);

    // The text for key (the key itself when missing; once a load has ended, a missing key is logged
    // once per key and language) with each "$" + name replaced by its value; paramPairs holds names
    // and values alternately.
    std::string getText(const std::string& key, const std::vector<std::string>& paramPairs = {}) const;
    // Plain replacement of every "$" + paramPairs[i] by paramPairs[i + 1], pair after pair. A name
    // without a value is ignored.
    static std::string replaceParams(std::string value, const std::vector<std::string>& paramPairs);

    // Applies a text file to the table; false (one log line naming path, table unchanged) when the
    // text is not a text file. Public so that a fuzz target can drive it.
    bool applyTextFile(const platform::Bytes& text, const std::string& path);
    // The same for a text already parsed (discarded when it was not JSON).
    bool applyTextTree(const nlohmann::ordered_json& json, const std::string& path);

    bool isLoaded() const { return loaded; }
    const std::unordered_map<std::string, std::string>& getTextsDictionary() const { return textsDictionary; }

    Event<> onTextsLoadedAction;

private:
    platform::Routine run(std::string path);

    platform::Host& activity;
    bool loaded = false;
    bool anyLoadFinished = false;
    std::unordered_map<std::string, std::string> textsDictionary;
    mutable std::unordered_set<std::string> reportedMissing;
    std::vector<platform::Host::RoutineId> routines;
};

} // namespace com::velk::core::misc
