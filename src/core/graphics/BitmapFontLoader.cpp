/*
 * Loads a glyph font in two steps, first the JSON table and then the picture its glyphs are cut
 * from. A call to load resets the tables and starts the run routine, which passes the text to
 * readGlyphTable, decodes the image and attaches it to the atlas. Every ending of run goes through
 * finish, which settles the state before raising the event. Lookups by character and by pair then
 * search the filled tables.
 */
#include "core/graphics/BitmapFontLoader.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "core/graphics/TexturesAtlasLoader.h"
#include "platform/Log.h"

namespace com::velk::core::graphics {

namespace {

// Every value of a glyph font file is a string holding a decimal integer.
bool readDecimal(const nlohmann::ordered_json& object, const char* key, int& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return false;
    }
    const std::string& s = it->get_ref<const std::string&>();
    const char* first = s.data();
    const char* last = s.data() + s.size();
    auto [end, ec] = std::from_chars(first, last, out);
    // The whole string must be used up: "-12" passes, while "12a", " 12" and an empty string are
    // refused.
    return ec == std::errc() && end == last && first != last;
}

constexpr int MAX_CODE = 0x10FFFF;

} // namespace

BitmapFontLoader::BitmapFontLoader(platform::Host& activity) : activity(activity) {}

BitmapFontLoader::~BitmapFontLoader() {
    // The routine works on this object's members, so it must not outlive it.
    if (busy) {
        activity.stopRoutine(routineId);
    }
}

void BitmapFontLoader::load(const std::string& newUrl) {
    if (busy) {
        activity.stopRoutine(routineId);
        busy = false;
    }
    url = newUrl;
    loaded = false;
    chars.clear();
    kerning.clear();
    // Each load gets a fresh atlas; whoever still shares the previous one keeps it unchanged.
    texturesAtlas = std::make_shared<TexturesAtlas>(url);
    busy = true;
    routineId = activity.startRoutine(run(url));
}

void BitmapFontLoader::addCharSettings(const std::string& charId, int width, int height, int xoffset, int yoffset,
                                       int xadvance) {
    BitmapFontCharSettings c;
    c.charId = charId;
    int id = 0;
    auto [end, ec] = std::from_chars(charId.data(), charId.data() + charId.size(), id);
    // A name that is not entirely a number gets -1, which no char16_t equals, so getCharSettings
    // cannot find it: "65" gives 65, "a1" gives -1.
    c.id = (ec == std::errc() && end == charId.data() + charId.size()) ? id : -1;
    c.width = width;
    c.height = height;
    c.xoffset = xoffset;
    c.yoffset = yoffset;
    c.xadvance = xadvance;
    chars.push_back(std::move(c));
}

void BitmapFontLoader::addKerningPair(int first, int second, int amount) {
    kerning.push_back({first, second, amount});
}

const BitmapFontCharSettings* BitmapFontLoader::getCharSettings(char16_t ch) const {
    for (const auto& c : chars) {
        if (c.id == static_cast<int>(ch)) {
            return &c;
        }
    }
    return nullptr;
}

// Order matters: a pair stored as (65, 86) is not found when asked for as (86, 65).
int BitmapFontLoader::getPairKerning(int first, int second) const {
    for (const auto& k : kerning) {
        if (k.first == first && k.second == second) {
            return k.amount;
        }
    }
    return 0;
}

// Entries are added as they are read, so a bad one leaves those before it in the tables; in a
// load, finish then clears the glyphs and pairs.
bool BitmapFontLoader::readGlyphTable(const platform::Bytes& text, const std::string& path) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    auto json = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        platform::Log::line("Cannot read glyph font table: " + path);
        return false;
    }
    auto charsIt = json.find("chars");
    if (charsIt == json.end() || !charsIt->is_array()) {
        platform::Log::line("Glyph font table without \"chars\": " + path);
        return false;
    }
    std::size_t index = 0;
    for (const auto& g : *charsIt) {
        int id = 0, x = 0, y = 0, w = 0, h = 0, xo = 0, yo = 0, xa = 0;
        // The object test comes first because readDecimal looks up keys, and the check of "id" is
        // what allows the direct g["id"] access below.
        bool ok = g.is_object() && readDecimal(g, "id", id) && readDecimal(g, "x", x) && readDecimal(g, "y", y) &&
                  readDecimal(g, "width", w) && readDecimal(g, "height", h) && readDecimal(g, "xoffset", xo) &&
                  readDecimal(g, "yoffset", yo) && readDecimal(g, "xadvance", xa) && id >= 0 && id <= MAX_CODE;
        if (!ok) {
            platform::Log::line("Incorrect glyph " + std::to_string(index) + " in glyph font table: " + path);
            return false;
        }
        // The text is kept as written because it names the atlas region: "065" stays "065" there,
        // while its numeric id becomes 65.
        std::string charId = g["id"].get<std::string>();
        texturesAtlas->addTextureSettings(charId, x, y, w, h);
        addCharSettings(charId, w, h, xo, yo, xa);
        ++index;
    }
    // Kerning is optional; a table without it is still valid and getPairKerning then returns 0.
    auto kerningIt = json.find("kerning");
    if (kerningIt != json.end()) {
        if (!kerningIt->is_array()) {
            platform::Log::line("Incorrect kerning in glyph font table: " + path);
            return false;
        }
        index = 0;
        for (const auto& k : *kerningIt) {
            int first = 0, second = 0, amount = 0;
            if (!k.is_object() || !readDecimal(k, "first", first) || !readDecimal(k, "second", second) ||
                !readDecimal(k, "amount", amount)) {
                platform::Log::line("Incorrect kerning pair " + std::to_string(index) + " in glyph font table: " + path);
                return false;
            }
            addKerningPair(first, second, amount);
            ++index;
        }
    }
    return true;
}

platform::Routine BitmapFontLoader::run(std::string loadUrl) {
    const std::string jsonPath = "Fonts/" + loadUrl + "/font.json";
    std::optional<platform::Bytes> text = co_await activity.readFile(jsonPath);
    // A missing file has already been logged with its path by the data folder.
    if (!text || !readGlyphTable(*text, jsonPath)) {
        finish(false);
        co_return;
    }
    const std::string pngPath = "Fonts/" + loadUrl + "/font.png";
    std::optional<platform::Bytes> png = co_await activity.readFile(pngPath);
    if (!png) {
        finish(false);
        co_return;
    }
    // Named: temporaries inside a co_await expression are not safe on every compiler.
    // Font loads answer in the order asked, like every other loader of their kind.
    auto decoding = activity.decodePicture(&FONTS_LINE, std::move(*png));
    platform::DecodedPicture picture = co_await decoding;
    // The picture step decides the outcome: its result becomes the loaded flag.
    finish(TexturesAtlasLoader::attachPicture(activity.renderDevice(), std::move(picture), pngPath,
                                              "Cannot decode glyph font image: ", *texturesAtlas));
}

void BitmapFontLoader::finish(bool ok) {
    loaded = ok;
    // Cleared before the event is raised, so a handler that calls load again does not try to stop
    // the routine it is running in.
    busy = false;
    if (!ok) {
        // A font that failed has no glyphs, so its characters fall back to blanks.
        chars.clear();
        kerning.clear();
    }
    onBitmapFontLoaded(*this);
}

} // namespace com::velk::core::graphics
