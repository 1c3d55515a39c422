#include "core/misc/TextsProvider.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace com::velk::core::misc {

TextsProvider::TextsProvider(platform::Host& activity) : activity(activity) {}

TextsProvider::~TextsProvider() {
    for (auto id : routines) {
        activity.stopRoutine(id);
    }
}

void TextsProvider::load(const std::string& loadUrl) {
    std::erase_if(routines, [this](platform::Host::RoutineId id) { return !activity.isRoutineRunning(id); });
    // Loads overlap only when the language changes quickly; each reports, in the order asked.
    platform::Host::RoutineId id = activity.startRoutine(run(loadUrl + ".json"));
    if (id != 0) {
        routines.push_back(id);
    }
}

bool TextsProvider::applyTextFile(const platform::Bytes& text, const std::string& path) {
    return applyTextTree(nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false), path);
}

bool TextsProvider::applyTextTree(const nlohmann::ordered_json& json, const std::string& path) {
    if (json.is_discarded() || !json.is_object()) {
        platform::Log::line("Cannot read text file: " + path);
        return false;
    }
    auto texts = json.find("texts");
    if (texts == json.end() || !texts->is_object()) {
        platform::Log::line("Text file without \"texts\": " + path);
        return false;
    }
    // Checked whole before anything is applied, so a broken file changes nothing.
    for (const auto& [key, value] : texts->items()) {
        if (!value.is_string()) {
            platform::Log::line("Text \"" + key + "\" is not a string: " + path);
            return false;
        }
    }
    for (const auto& [key, value] : texts->items()) {
        // The reader has already turned the two characters \n into a line break.
        textsDictionary.insert_or_assign(key, value.get<std::string>());
    }
    return true;
}

platform::Routine TextsProvider::run(std::string path) {
    std::optional<platform::Bytes> text = co_await activity.readFile(path);
    // Parsed on a worker. A missing file (the data folder has logged it) waits its turn as well, so
    // loads report in the order asked and the last language asked for is the one laid on top.
    const bool read = text.has_value();
    // Named: temporaries inside a co_await expression are not safe on every compiler.
    auto parsing = activity.offFrame<std::optional<nlohmann::ordered_json>>(
        this, [bytes = std::move(text)]() -> std::optional<nlohmann::ordered_json> {
            if (!bytes) {
                return std::nullopt;
            }
            return nlohmann::ordered_json::parse(bytes->begin(), bytes->end(), nullptr, false);
        });
    const std::optional<nlohmann::ordered_json> tree = co_await parsing;
    loaded = read && applyTextTree(tree.value_or(nlohmann::ordered_json::value_t::discarded), path);
    anyLoadFinished = true;
    if (loaded) {
        reportedMissing.clear(); // the new language may lack other keys
    }
    onTextsLoadedAction();
}

std::string TextsProvider::getText(const std::string& key, const std::vector<std::string>& paramPairs) const {
    auto it = textsDictionary.find(key);
    if (it == textsDictionary.end()) {
        // Before the first load every key is its own text; only later is a missing key news.
        if (anyLoadFinished && reportedMissing.insert(key).second) {
            platform::Log::line("Missing text: " + key);
        }
        return replaceParams(key, paramPairs);
    }
    return replaceParams(it->second, paramPairs);
}

std::string TextsProvider::replaceParams(std::string value, const std::vector<std::string>& paramPairs) {
    for (std::size_t i = 0; i + 1 < paramPairs.size(); i += 2) {
        const std::string name = "$" + paramPairs[i];
        const std::string& replacement = paramPairs[i + 1];
        std::string out;
        std::size_t from = 0;
        for (std::size_t at = value.find(name); at != std::string::npos; at = value.find(name, from)) {
            out.append(value, from, at - from);
            out += replacement;
            from = at + name.size();
        }
        out.append(value, from, std::string::npos);
        value = std::move(out);
    }
    return value;
}

} // namespace com::velk::core::misc
