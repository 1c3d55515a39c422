#include "platform/sdl/FilePreferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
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

namespace {

// The length of the valid UTF-8 sequence at text[i], or of its longest valid beginning as a negative
// number (at least 1) when it is broken there.
int utf8Sequence(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
    const unsigned c = byte(i);
    if (c < 0x80) {
        return 1;
    }
    int length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        low = c == 0xE0 ? 0xA0 : 0x80;
        high = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return -1;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned next = byte(i + static_cast<std::size_t>(k));
        const unsigned from = k == 1 ? low : 0x80;
        const unsigned to = k == 1 ? high : 0xBF;
        if (next < from || next > to) {
            return -k;
        }
    }
    return length;
}

// Replaces every broken UTF-8 sequence with U+FFFD (one for each longest broken beginning); false when
// the text was valid.
bool mendUtf8(std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && utf8Sequence(text, i) > 0) {
        i += static_cast<std::size_t>(utf8Sequence(text, i));
    }
    if (i == text.size()) {
        return false;
    }
    std::string mended = text.substr(0, i);
    while (i < text.size()) {
        const int n = utf8Sequence(text, i);
        if (n > 0) {
            mended.append(text, i, static_cast<std::size_t>(n));
            i += static_cast<std::size_t>(n);
        } else {
            mended += "\xEF\xBF\xBD";
            i += static_cast<std::size_t>(-n);
        }
    }
    text = std::move(mended);
    return true;
}

// Reads the flat object value by value; a value counts once the next key or the end of the object has
// been read, so a file cut or broken anywhere keeps the values before the damage, never one cut short
// (the one right before the damage is taken by a second reading, up to the last comma).
class StoreReader : public nlohmann::json_sax<Json> {
public:
    using Value = std::variant<int, std::string>;

    std::map<std::string, Value> values;
    int dropped = 0;
    std::string firstDropped;
    bool isObject = false;

    bool null() override { return other(); }
    bool boolean(bool) override { return other(); }
    bool number_integer(number_integer_t v) override {
        return v >= INT_MIN && v <= INT_MAX ? keep(static_cast<int>(v)) : other();
    }
    bool number_unsigned(number_unsigned_t v) override {
        return v <= static_cast<number_unsigned_t>(INT_MAX) ? keep(static_cast<int>(v)) : other();
    }
    bool number_float(number_float_t, const string_t&) override { return other(); }
    bool string(string_t& v) override { return keep(std::move(v)); }
    bool binary(binary_t&) override { return other(); }
    bool start_object(std::size_t) override {
        if (depth == 0) {
            isObject = true;
        } else {
            other();
        }
        ++depth;
        return true;
    }
    bool key(string_t& k) override {
        if (depth == 1) {
            commit();
            currentKey = std::move(k);
        }
        return true;
    }
    bool end_object() override {
        if (--depth == 0) {
            commit();
        }
        return true;
    }
    bool start_array(std::size_t) override {
        other();
        ++depth;
        return true;
    }
    bool end_array() override {
        --depth;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        errorAt = position;
        return false;
    }

    // Where the reading stopped, in bytes from the start (one past the end for a cut).
    std::size_t errorAt = 0;

private:
    bool keep(Value v) {
        if (depth == 1) {
            pending = std::move(v);
            pendingOther = false;
        }
        return true;
    }
    bool other() {
        if (depth == 1) {
            pending.reset();
            pendingOther = true;
        }
        return true;
    }
    void commit() {
        if (pending) {
            values[currentKey] = std::move(*pending);
        } else if (pendingOther) {
            values.erase(currentKey); // a later value of another kind replaces an earlier one, as JSON does
            if (dropped++ == 0) {
                firstDropped = currentKey;
            }
        }
        pending.reset();
        pendingOther = false;
    }

    int depth = 0;
    std::string currentKey;
    std::optional<Value> pending;
    bool pendingOther = false;
};

} // namespace

FilePreferences::Reading FilePreferences::read(const std::string& file) {
    Reading reading;
    std::error_code ec;
    const bool present = fs::exists(file, ec);
    if (ec) {
        reading.state = Reading::State::Damaged;
        reading.damage = "cannot reach it: " + ec.message();
        return reading;
    }
    if (!present) {
        return reading;
    }
    reading.state = Reading::State::Damaged;
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (stream == nullptr) {
        reading.damage = std::strerror(errno);
        return reading;
    }
    std::string text;
    char buffer[16384];
    std::size_t got = 0;
    while (text.size() <= MAX_FILE_SIZE && (got = std::fread(buffer, 1, sizeof buffer, stream)) > 0) {
        text.append(buffer, got);
    }
    const bool readFailed = std::ferror(stream) != 0;
    std::fclose(stream);
    if (readFailed) {
        reading.damage = "read error";
        return reading;
    }
    // Read, kept and rewritten on every save, a store this size is damage, not progress: only what
    // lies within the bound is read.
    if (text.size() > MAX_FILE_SIZE) {
        text.resize(MAX_FILE_SIZE);
        reading.damage = "larger than " + std::to_string(MAX_FILE_SIZE) + " bytes";
    }
    // The writer never puts a NUL byte in the file, and the parser would stop at one: a zero-filled
    // tail is damage, not the end of the store.
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos) {
        text.resize(nul);
        reading.damage = "contains NUL bytes";
    }
    reading.mendedText = mendUtf8(text);
    StoreReader reader;
    const bool whole = Json::sax_parse(text, &reader);
    reading.values = std::move(reader.values);
    reading.dropped = reader.dropped;
    reading.firstDropped = std::move(reader.firstDropped);
    // The value right before the damage is whole when a comma follows it: the object closed at the last
    // comma before the damage reads it too (where that comma lies inside a text, it does not read).
    const std::size_t end = std::min(reader.errorAt, text.size());
    const std::size_t comma = whole || end == 0 ? std::string::npos : text.rfind(',', end - 1);
    if (reader.isObject && comma != std::string::npos) {
        StoreReader closed;
        if (Json::sax_parse(text.substr(0, comma) + "}", &closed) && closed.isObject) {
            reading.values = std::move(closed.values);
            reading.dropped = closed.dropped;
            reading.firstDropped = std::move(closed.firstDropped);
        }
    }
    if (!reader.isObject && reading.damage.empty()) {
        reading.damage = whole ? "not a JSON object" : "not valid JSON";
    } else if (!whole && reading.damage.empty()) {
        reading.damage = "not valid JSON";
    }
    if (reading.damage.empty()) {
        reading.state = Reading::State::Whole;
    }
    return reading;
}

void FilePreferences::load() {
    Reading store = read(path);
    if (store.state == Reading::State::Whole) {
        values = std::move(store.values);
        if (store.mendedText) {
            Log::line("Preferences: " + path + " holds bytes that are not UTF-8; they are read as replacement characters");
            save(); // and stored so
        }
        if (store.dropped > 0) {
            Log::line("Preferences: dropped " + std::to_string(store.dropped) +
                      " value(s) that are not an int or a string in " + path + " (first: \"" + store.firstDropped +
                      "\")");
        }
        return;
    }
    const std::string lastGood = path + BACKUP_SUFFIX;
    std::error_code ec;
    if (store.state == Reading::State::Absent && !fs::exists(lastGood, ec)) {
        return; // first run
    }
    const std::string what = store.state == Reading::State::Absent ? path + " is missing" : moveAside(store.damage);
    Reading backup = read(lastGood);
    if (backup.state == Reading::State::Whole) {
        values = std::move(backup.values);
        Log::line("Preferences: " + what + "; read the last good store " + lastGood);
    } else if (!store.values.empty()) {
        values = std::move(store.values);
        Log::line("Preferences: " + what + "; kept the " + std::to_string(values.size()) +
                  " value(s) read before the damage");
    } else {
        Log::line("Preferences: " + what + "; starting from defaults");
        return;
    }
    // The store on the disk is whole again, whenever the game next saves.
    save();
}

std::string FilePreferences::moveAside(const std::string& damage) {
    const std::string aside = path + BROKEN_SUFFIX;
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        // Still in place: it must not become the last good store at the next save.
        damagedInPlace = true;
        return path + " is unreadable (" + damage + ") and could not be moved aside (" + ec.message() + ")";
    }
    return path + " is unreadable (" + damage + "), moved to " + aside;
}

void FilePreferences::keepLastGood() {
    std::error_code ec;
    if (damagedInPlace || !fs::exists(path, ec)) {
        return;
    }
    // A second name for the old store's bytes, put in place by a rename: a crash leaves the old last
    // good store or the new one. Where links are not possible, a flushed copy.
    const std::string lastGood = path + BACKUP_SUFFIX;
    const std::string temp = lastGood + TEMP_SUFFIX;
    fs::remove(temp, ec);
    fs::create_hard_link(path, temp, ec);
    if (ec) {
        ec.clear();
        fs::copy_file(path, temp, fs::copy_options::overwrite_existing, ec);
        if (!ec) {
            const int fd = ::open(temp.c_str(), O_RDONLY);
            if (fd >= 0) {
                ::fsync(fd);
                ::close(fd);
            }
        }
    }
    if (!ec) {
        fs::rename(temp, lastGood, ec);
    }
    if (ec) {
        fs::remove(temp, ec);
    }
}

bool FilePreferences::writeFile(const std::string& text, std::string& error) {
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
    if (ok) {
        keepLastGood();
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path + ": " + std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        std::remove(temp.c_str());
        return false;
    }
    damagedInPlace = false;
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
