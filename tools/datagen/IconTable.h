#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace datagen {

// The one table from words to the colour emoji drawn on a picture. A region name ("mirror_table_box1",
// "mouse key") is cut into words at "_", spaces, "-" and digits; the last word that the table knows names
// the thing ("sofa_key" is a key, "table_fish" a fish). A plural finds its singular ("leafs", "lamps").
class IconTable {
public:
    // The emoji of the last known word of name; nothing when no word is known.
    static std::optional<char32_t> forName(const std::string& name);
    // The emoji of one word exactly as the table holds it.
    static std::optional<char32_t> forWord(const std::string& word);
    // Lower-case words of a name, in order.
    static std::vector<std::string> words(const std::string& name);
    static const std::vector<std::pair<std::string, char32_t>>& entries();
    // A background (a name with the word "background", "bg" or "backdrop"): drawn lighter, and with no
    // icon from the table, since the game draws on it.
    static bool isBackground(const std::string& name);
};

} // namespace datagen
