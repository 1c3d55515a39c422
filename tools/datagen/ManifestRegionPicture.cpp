/*
 * Reads what is drawn on a region's frames: look, colours, text and icon. readPerFrame() handles
 * the choice between one value for all frames and a list, and small converters judge a single
 * value and return nothing when it is wrong. readPicture() ties them together and then picks icons
 * from names for frames that were given none. It needs the region's name, labels and picture
 * layout to be filled in beforehand.
 */
#include "ManifestRegions.h"

#include <algorithm>
#include <sstream>

#include "IconTable.h"
#include "Silhouette.h"
#include "Utf8.h"

namespace datagen::manifest {

namespace {

// A colour member: "#rrggbb" (or "#rrggbbaa" for a see-through picture), or one or two of them in an
// array (top to bottom).
bool readFill(const Json& value, Fill& fill) {
    Rgb top, bottom;
    if (value.is_string()) {
        if (!parseColour(value.get<std::string>(), top, true)) {
            return false;
        }
        fill = Fill{top, top};
        return true;
    }
    // The tests rely on their order: size and type are known before an element is indexed or
    // converted.
    if (!value.is_array() || value.empty() || value.size() > 2 || !value[0].is_string() ||
        !parseColour(value[0].get<std::string>(), top, true)) {
        return false;
    }
    // A list with one colour gives an even fill, the same as a plain string. The second entry, if
    // there is one, then overwrites this.
    bottom = top;
    if (value.size() == 2 && (!value[1].is_string() || !parseColour(value[1].get<std::string>(), bottom, true))) {
        return false;
    }
    fill = Fill{top, bottom};
    return true;
}

// An icon member: words of the icon table ("key", "cat lock"), up to three emoji ("🔒", "🐱🧀"), or ""
// for none. Nothing when it is neither.
std::optional<std::u32string> readIcon(const Json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    const std::string text = value.get<std::string>();
    const std::optional<std::u32string> chars = Utf8::decode(text);
    if (!chars) {
        return std::nullopt;
    }
    std::u32string icons;
    // Pure ASCII means words, anything else means emoji. Empty text also counts as words: the loop
    // finds none and an empty result is returned, which means "no icon" and differs from the
    // nullopt of an error.
    const bool words = std::all_of(chars->begin(), chars->end(), [](char32_t c) { return c < 0x80; });
    if (words) {
        std::stringstream parts(text);
        std::string word;
        while (parts >> word) {
            const std::optional<char32_t> icon = IconTable::forWord(word);
            if (!icon) {
                return std::nullopt;
            }
            icons.push_back(*icon);
        }
    } else {
        for (char32_t c : *chars) {
            if (c == 0xFE0F) {
                continue; // the emoji presentation selector: every icon is drawn as emoji
            }
            // Emoji and ASCII cannot be mixed, so even a space between two emoji makes the value
            // invalid.
            if (c < 0x80) {
                return std::nullopt;
            }
            icons.push_back(c);
        }
    }
    // Counts code points after the selectors were dropped, so an emoji followed by its selector is
    // one. The limit holds for words as well: four known words are refused.
    if (icons.size() > 3) {
        return std::nullopt;
    }
    return icons;
}

// One member for every frame or a list with one entry per frame (fewer leave the rest as they are).
template <typename T, typename F>
void readPerFrame(const Reader& rr, const char* single, const char* list, std::size_t frames, std::vector<T>& out,
                  const std::string& expected, F&& readOne) {
    // On every error path out keeps what it held before, so a faulty member does not leave half a
    // list behind.
    if (rr.has(single) && rr.has(list)) {
        rr.fail(list, std::string("give either \"") + single + "\" or \"" + list + "\"");
        return;
    }
    if (rr.has(single)) {
        std::optional<T> v = readOne(rr.at(single));
        if (!v) {
            rr.fail(single, "expected " + expected);
            return;
        }
        out.assign(frames, *v);
        return;
    }
    if (!rr.has(list)) {
        return;
    }
    const Json& values = rr.at(list);
    // With 4 frames, a list of 2 passes and a list of 5 is refused. out then has as many entries
    // as the list, not as many as there are frames.
    if (!values.is_array() || values.size() > frames) {
        rr.fail(list, "expected at most one entry per frame");
        return;
    }
    // Gathered apart and moved into out only when all entries were valid.
    std::vector<T> chosen;
    for (const Json& v : values) {
        std::optional<T> one = readOne(v);
        if (!one) {
            rr.fail(list, "expected " + expected + " (one per frame)");
            return;
        }
        chosen.push_back(*one);
    }
    out = std::move(chosen);
}
} // namespace

void readPicture(const Reader& rr, RegionPlan& region) {
    // Both factors are widened before the multiplication, so the product is formed in size_t: 2
    // columns and 3 rows give 6 frames.
    const std::size_t frames = static_cast<std::size_t>(region.pictureCols()) * static_cast<std::size_t>(region.pictureRows());
    std::string lookList;
    for (const std::string& l : Silhouette::looks()) {
        lookList += (lookList.empty() ? "" : ", ") + l;
    }
    readPerFrame<std::string>(rr, "look", "looks", frames, region.looks, "a look (" + lookList + ")",
                              [](const Json& v) -> std::optional<std::string> {
                                  if (v.is_string() && Silhouette::isLook(v.get<std::string>())) {
                                      return v.get<std::string>();
                                  }
                                  return std::nullopt;
                              });
    // Goes through a local list, so region.fills is replaced in any case and ends up empty when no
    // valid colour is given. Looks and texts are read straight into the region and keep their
    // earlier contents then.
    std::vector<Fill> fills;
    readPerFrame<Fill>(rr, "colour", "colours", frames, fills, "\"#rrggbb\" or [\"#top\", \"#bottom\"]",
                       [](const Json& v) -> std::optional<Fill> {
                           Fill f;
                           if (readFill(v, f)) {
                               return f;
                           }
                           return std::nullopt;
                       });
    region.fills = std::move(fills);
    readPerFrame<std::string>(rr, "text", "texts", frames, region.texts, "a string",
                              [](const Json& v) -> std::optional<std::string> {
                                  // Decoding serves only as a validity check; the text is stored
                                  // in its UTF-8 form.
                                  if (v.is_string() && Utf8::decode(v.get<std::string>())) {
                                      return v.get<std::string>();
                                  }
                                  return std::nullopt;
                              });
    std::vector<std::u32string> given;
    readPerFrame<std::u32string>(rr, "icon", "icons", frames, given,
                                 "words of the icon table, up to three emoji, or \"\"", readIcon);
    region.icons.assign(frames, std::u32string());
    const std::optional<char32_t> byName = IconTable::forName(region.name);
    // The order of choice is: the given icon, none for a background, the frame's label, the
    // region's name. With 4 frames and 2 given icons, frames 0 and 1 use those and frames 2 and 3
    // go on to the later steps. A given "" also counts as given, which is how a manifest
    // suppresses the icon a name would bring.
    for (std::size_t f = 0; f < frames; ++f) {
        if (f < given.size()) {
            region.icons[f] = given[f];
            continue;
        }
        if (IconTable::isBackground(region.name)) {
            continue;
        }
        std::optional<char32_t> byLabel;
        // Labels are consulted only when the first entry of pictures is 0. A region with labels
        // must have at least one entry there, as it is indexed without a check.
        if (f < region.labels.size() && region.pictures[0] == 0) {
            byLabel = IconTable::forName(region.labels[f]);
        }
        if (byLabel || byName) {
            region.icons[f] = std::u32string(1, byLabel ? *byLabel : *byName);
        }
    }
}

} // namespace datagen::manifest
