/*
 * Checked reading of manifest values. Code wraps a JSON object in a Reader together with the path
 * to it and a shared list of problems. A getter tests presence, type and range in turn, and on
 * failure it appends a message and hands back a usable value instead of throwing, so one run can
 * report many mistakes. Nested objects get their own Reader, built from where(key) and the same
 * list. The caller therefore has to look at the problem list, because a returned value does not
 * show whether it was read or replaced.
 */
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PackPlan.h"
#include "Utf8.h"

// What every manifest section's reader shares: typed access to a JSON object with the path used in
// messages, colours, safe paths and the list of members an object may hold.
namespace datagen::manifest {

using Json = nlohmann::ordered_json;

// "#rrggbb", or with seeThrough also "#rrggbbaa" (aa: the picture's opacity).
bool parseColour(const std::string& s, Rgb& out, bool seeThrough = false);

// Typed access to one JSON object with the path used in messages.
class Reader {
public:
    // The object and the problem list are held by reference, so both must outlive the Reader; only
    // the path is its own. Getters are const yet still append to the list through that reference.
    Reader(const Json& object, std::string where, std::vector<std::string>& problems)
        : obj(object), path(std::move(where)), errors(problems) {}

    // False for anything that is not an object, which makes the getters treat all members as
    // absent. A member set to null counts as present and then fails its type check. Call this
    // before at(), which needs the key to exist.
    bool has(const char* key) const { return obj.is_object() && obj.contains(key); }
    const Json& at(const char* key) const { return obj.at(key); }
    std::string where(const std::string& key) const { return path + "." + key; }

    // With the path "a.json: music[0]" and the key "bpm", a missing value is reported as "a.json:
    // music[0].bpm: missing".
    void fail(const std::string& key, const std::string& message) const {
        errors.push_back(where(key) + ": " + message);
    }

    // An absent member is silent unless required is set. The fallback is returned without being
    // checked against low and high, so it may lie outside them on purpose. 3.0 is refused, since
    // the JSON library stores it as a floating-point number.
    int integer(const char* key, int fallback, int low, int high, bool required = false) const {
        if (!has(key)) {
            if (required) {
                fail(key, "missing");
            }
            return fallback;
        }
        const Json& v = at(key);
        if (!v.is_number_integer()) {
            fail(key, "expected an integer");
            return fallback;
        }
        // Compared in the wide type before narrowing: 5000000000 is reported as out of range
        // instead of being cut down to some other int.
        const long long n = v.get<long long>();
        if (n < low || n > high) {
            fail(key, "out of range " + std::to_string(low) + ".." + std::to_string(high));
            return fallback;
        }
        return static_cast<int>(n);
    }

    // Takes integers as well as fractions, so 1 and 1.0 both pass; otherwise it follows integer().
    float number(const char* key, float fallback, float low, float high, bool required = false) const {
        if (!has(key)) {
            if (required) {
                fail(key, "missing");
            }
            return fallback;
        }
        const Json& v = at(key);
        if (!v.is_number()) {
            fail(key, "expected a number");
            return fallback;
        }
        const double n = v.get<double>();
        // Written as a negated test so that a NaN, for which both comparisons are false, would
        // also be refused.
        if (!(n >= low && n <= high)) {
            fail(key, "out of range");
            return fallback;
        }
        return static_cast<float>(n);
    }

    std::string string(const char* key, const std::string& fallback, bool required = false) const {
        if (!has(key)) {
            if (required) {
                fail(key, "missing");
            }
            return fallback;
        }
        const Json& v = at(key);
        if (!v.is_string()) {
            fail(key, "expected a string");
            return fallback;
        }
        return v.get<std::string>();
    }

    std::u32string text(const char* key, bool required = false) const {
        // An absent or wrongly typed member arrives here as an empty string, and string() has
        // already reported it where that was due.
        const std::string s = string(key, "", required);
        std::optional<std::u32string> decoded = Utf8::decode(s);
        if (!decoded) {
            fail(key, "not valid UTF-8");
            return {};
        }
        return *decoded;
    }

    // A number or an array of numbers.
    std::vector<float> numbers(const char* key, std::vector<float> fallback, float low, float high,
                               std::size_t minCount = 1, std::size_t maxCount = 64) const {
        // A bare number is treated as a list of one, so 0.5 and [0.5] give the same result. One
        // bad element discards the whole list in favour of the fallback.
        if (!has(key)) {
            return fallback;
        }
        const Json& v = at(key);
        std::vector<float> out;
        if (v.is_number()) {
            out.push_back(v.get<float>());
        } else if (v.is_array()) {
            for (const Json& e : v) {
                if (!e.is_number()) {
                    fail(key, "expected numbers");
                    return fallback;
                }
                out.push_back(e.get<float>());
            }
        } else {
            fail(key, "expected a number or an array of numbers");
            return fallback;
        }
        // The count applies to a bare number too: with minCount 2, a plain 0.5 is refused.
        if (out.size() < minCount || out.size() > maxCount) {
            fail(key, "expected " + std::to_string(minCount) + " to " + std::to_string(maxCount) + " values");
            return fallback;
        }
        for (float f : out) {
            if (!(f >= low && f <= high)) {
                fail(key, "value out of range");
                return fallback;
            }
        }
        return out;
    }

    // Returns an empty list both for an absent member and for a wrong one, so callers put their
    // own default in when it is empty. A count of 0 accepts any length.
    std::vector<int> integers(const char* key, int low, int high, std::size_t count = 0) const {
        std::vector<int> out;
        if (!has(key)) {
            return out;
        }
        const Json& v = at(key);
        if (!v.is_array()) {
            fail(key, "expected an array of integers");
            return out;
        }
        for (const Json& e : v) {
            // The type test must come first, because get() throws on a value that is not a number.
            if (!e.is_number_integer() || e.get<long long>() < low || e.get<long long>() > high) {
                fail(key, "expected integers in " + std::to_string(low) + ".." + std::to_string(high));
                return {};
            }
            out.push_back(e.get<int>());
        }
        if (count != 0 && out.size() != count) {
            fail(key, "expected " + std::to_string(count) + " values");
            return {};
        }
        return out;
    }

    // Calls parseColour without seeThrough, so an opacity part is not asked for here. A member
    // that is not a string is reported by string() and then reaches parseColour as empty text.
    Rgb colour(const char* key, Rgb fallback) const {
        if (!has(key)) {
            return fallback;
        }
        Rgb c;
        if (!parseColour(string(key, ""), c)) {
            fail(key, "expected a colour \"#rrggbb\"");
            return fallback;
        }
        return c;
    }

private:
    const Json& obj;
    std::string path;
    std::vector<std::string>& errors;
};

bool isSafeRelativePath(const std::string& path);

// A misspelt member would silently fall back to its default, so every object lists what it may hold.
void onlyKnown(const Json& object, std::initializer_list<const char*> keys, const std::string& where,
               std::vector<std::string>& errors);

// readInstrument sets ok to true before the call and reports the wave name when it comes back
// false.
SoundLayer::Wave parseWave(const std::string& name, bool& ok);

} // namespace datagen::manifest
