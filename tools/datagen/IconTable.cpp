/*
 * Turns a region's name into the emoji drawn for it. words() cuts the name into lower-case words;
 * forName() walks them from the last to the first and asks forWord() about each, trying a singular
 * where the word itself is unknown. forWord() searches a map filled from entries(), the list to
 * edit when an icon is added. isBackground() cuts names with the same words(), so both read a name
 * alike. The list and the map are built on first use and do not change afterwards, so no call has
 * to come before another.
 */
#include "IconTable.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace datagen {

// Keys must be spelt the way words() delivers them, or forName() will not find them: lower case,
// with no digit, space, dot, slash or underscore. Misspellings such as "tourch" and "bananna" have
// keys of their own, so names written that way still match. The list is built on the first call
// and lives until the program ends, so the returned reference stays valid.
const std::vector<std::pair<std::string, char32_t>>& IconTable::entries() {
    // One emoji per word; several words may share one. Every code point is one the colour emoji font
    // draws on its own (no joined sequences).
    static const std::vector<std::pair<std::string, char32_t>> table = {
        // things of the rooms
        {"key", 0x1F511}, {"lock", 0x1F512}, {"door", 0x1F6AA}, {"window", 0x1FA9F}, {"chain", 0x26D3},
        {"box", 0x1F4E6}, {"chest", 0x1F9F0}, {"toolbox", 0x1F9F0}, {"chair", 0x1FA91}, {"sofa", 0x1F6CB},
        {"pillow", 0x1F6CF}, {"bed", 0x1F6CF}, {"lamp", 0x1F4A1}, {"bulb", 0x1F4A1}, {"hint", 0x1F4A1},
        {"candle", 0x1F56F}, {"chandelier", 0x1F56F}, {"lantern", 0x1F3EE}, {"torch", 0x1F525},
        {"tourch", 0x1F525}, {"fire", 0x1F525}, {"fireplace", 0x1F525}, {"mirror", 0x1FA9E},
        {"pic", 0x1F5BC}, {"picture", 0x1F5BC}, {"frame", 0x1F5BC}, {"vase", 0x1F3FA}, {"urn", 0x26B1},
        {"column", 0x1F3DB}, {"castle", 0x1F3F0}, {"fridge", 0x1F9CA}, {"ice", 0x1F9CA}, {"bottle", 0x1F37E}, {"jar", 0x1FAD9},
        {"spray", 0x1F9F4}, {"cup", 0x2615}, {"glass", 0x1F95B}, {"milk", 0x1F95B}, {"yogurt", 0x1F95B},
        {"clock", 0x1F570}, {"bell", 0x1F514}, {"book", 0x1F4D6}, {"chapter", 0x1F4D6}, {"paper", 0x1F4C4},
        {"note", 0x1F4DD}, {"letter", 0x2709}, {"scroll", 0x1F4DC}, {"policy", 0x1F4DC}, {"map", 0x1F5FA},
        {"sign", 0x1FAA7}, {"banner", 0x1F6A9}, {"flag", 0x1F6A9}, {"bin", 0x1F5D1}, {"bucket", 0x1FAA3},
        {"basket", 0x1F9FA}, {"bag", 0x1F45C}, {"backpack", 0x1F392}, {"hat", 0x1F3A9}, {"cap", 0x1F9E2},
        {"dress", 0x1F457}, {"tshirt", 0x1F455}, {"shirt", 0x1F455}, {"glove", 0x1F9E4}, {"sock", 0x1F9E6},
        {"shoe", 0x1F45E}, {"umbrella", 0x2602}, {"curtain", 0x1FA9F}, {"barrel", 0x1F6E2},
        {"pipe", 0x1F6B0}, {"pump", 0x26FD}, {"screen", 0x1F5A5}, {"computer", 0x1F4BB}, {"tv", 0x1F4FA},
        {"printer", 0x1F5A8}, {"register", 0x1F4B5}, {"cashier", 0x1F4B5}, {"bank", 0x1F3E6},
        {"cart", 0x1F6D2}, {"coin", 0x1FA99}, {"money", 0x1F4B0}, {"diamond", 0x1F48E}, {"gem", 0x1F48E},
        {"crown", 0x1F451}, {"gift", 0x1F381}, {"toy", 0x1F9F8}, {"teddy", 0x1F9F8}, {"claw", 0x1FA9D},
        {"hook", 0x1FA9D}, {"ticket", 0x1F3AB}, {"cage", 0x26D3}, {"tent", 0x26FA}, {"ring", 0x2B55},
        {"cannon", 0x1F4A3}, {"bomb", 0x1F4A3}, {"mine", 0x1F4A3}, {"gun", 0x1F52B}, {"darts", 0x1F3AF},
        {"target", 0x1F3AF}, {"see-saw", 0x1F6DD}, {"seesaw", 0x1F6DD}, {"slide", 0x1F6DD},
        {"coffin", 0x26B0}, {"sarcophagus", 0x26B0}, {"grave", 0x1FAA6}, {"tomb", 0x1FAA6},
        {"abacus", 0x1F9EE}, {"chess", 0x265F}, {"dice", 0x1F3B2}, {"puzzle", 0x1F9E9}, {"maze", 0x1F9E9},
        {"code", 0x1F522}, {"game", 0x1F3AE}, {"pinball", 0x1F579}, {"lever", 0x1F579}, {"joystick", 0x1F579},
        {"button", 0x1F518}, {"switch", 0x1F39A}, {"wheel", 0x1F6DE}, {"anchor", 0x2693}, {"boat", 0x26F5},
        {"ship", 0x1F6A2}, {"pier", 0x2693}, {"plane", 0x2708}, {"rocket", 0x1F680}, {"planet", 0x1FA90},
        {"globe", 0x1F30D}, {"compass", 0x1F9ED}, {"magnet", 0x1F9F2}, {"battery", 0x1F50B},
        {"wire", 0x1F50C}, {"kit", 0x1F9F0}, {"aquarium", 0x1F420}, {"water", 0x1F4A7}, {"drop", 0x1F4A7},
        {"bubble", 0x1FAE7}, {"foam", 0x1FAE7}, {"soap", 0x1F9FC}, {"sponge", 0x1F9FD}, {"patch", 0x1FA79},
        {"plaster", 0x1FA79}, {"print", 0x1F43E}, {"paw", 0x1F43E}, {"balloon", 0x1F388}, {"ball", 0x26BD},
        {"kite", 0x1FA81}, {"trophy", 0x1F3C6}, {"medal", 0x1F3C5}, {"mask", 0x1F3AD}, {"crystal", 0x1F52E},
        {"potion", 0x1F9EA}, {"wand", 0x1FA84}, {"web", 0x1F578},
        // tools
        {"hammer", 0x1F528}, {"scissors", 0x2702}, {"axe", 0x1FA93}, {"saw", 0x1FA9A}, {"shovel", 0x26CF},
        {"dig", 0x26CF}, {"pick", 0x26CF}, {"wrench", 0x1F527}, {"screwdriver", 0x1FA9B},
        {"bolt", 0x1F529}, {"screw", 0x1F529}, {"nut", 0x1F330}, {"razor", 0x1FA92}, {"ladder", 0x1FA9C},
        {"rope", 0x1FAA2}, {"knot", 0x1FAA2}, {"rod", 0x1F3A3}, {"fishing", 0x1F3A3}, {"stick", 0x1FAB5},
        {"wood", 0x1FAB5}, {"log", 0x1FAB5}, {"brick", 0x1F9F1}, {"block", 0x1F9F1}, {"wall", 0x1F9F1},
        {"stone", 0x1FAA8}, {"rock", 0x1FAA8}, {"pencil", 0x270F}, {"pen", 0x1F58A}, {"brush", 0x1F58C},
        {"paint", 0x1F3A8}, {"sword", 0x1F5E1}, {"knight", 0x1F6E1}, {"shield", 0x1F6E1}, {"bow", 0x1F380}, {"bant", 0x1F380}, {"ribbon", 0x1F380}, {"arrow", 0x1F3F9},
        {"spring", 0x1F300}, {"pult", 0x1F3AE}, {"remote", 0x1F3AE},
        // music
        {"guitar", 0x1F3B8}, {"flute", 0x1FA88}, {"drum", 0x1F941}, {"trumpet", 0x1F3BA},
        {"piano", 0x1F3B9}, {"music", 0x1F3B5}, {"sound", 0x1F50A}, {"speaker", 0x1F50A},
        // food
        {"cheese", 0x1F9C0}, {"fruit", 0x1F34E}, {"apple", 0x1F34E}, {"banana", 0x1F34C},
        {"bananna", 0x1F34C}, {"grape", 0x1F347}, {"lemon", 0x1F34B}, {"orange", 0x1F34A},
        {"mandarine", 0x1F34A}, {"pear", 0x1F350}, {"cherry", 0x1F352}, {"strawberry", 0x1F353},
        {"melon", 0x1F348}, {"coconut", 0x1F965}, {"carrot", 0x1F955}, {"carroit", 0x1F955},
        {"radish", 0x1F955}, {"potato", 0x1F954}, {"potatoe", 0x1F954}, {"tomato", 0x1F345},
        {"corn", 0x1F33D}, {"pepper", 0x1F336}, {"mushroom", 0x1F344}, {"bread", 0x1F35E},
        {"cake", 0x1F370}, {"cookie", 0x1F36A}, {"candy", 0x1F36C}, {"honey", 0x1F36F}, {"meat", 0x1F356},
        {"sausage", 0x1F32D}, {"sosage", 0x1F32D}, {"egg", 0x1F95A}, {"bone", 0x1F9B4}, {"pizza", 0x1F355},
        {"popcorn", 0x1F37F},
        // nature
        {"tree", 0x1F333}, {"palm", 0x1F334}, {"bush", 0x1FAB4}, {"pot", 0x1FAB4}, {"plant", 0x1FAB4},
        {"leaf", 0x1F343}, {"leafs", 0x1F343}, {"leaves", 0x1F343}, {"grass", 0x1F33F}, {"flower", 0x1F33C},
        {"cactus", 0x1F335}, {"cloud", 0x2601}, {"sun", 0x2600}, {"moon", 0x1F319}, {"star", 0x2B50},
        {"rainbow", 0x1F308}, {"snow", 0x2744}, {"volcano", 0x1F30B}, {"nest", 0x1FAB9}, {"shell", 0x1F41A},
        {"sand", 0x1F3D6}, {"island", 0x1F3DD}, {"mountain", 0x26F0}, {"hole", 0x1F573},
        // creatures
        {"mouse", 0x1F42D}, {"cat", 0x1F431}, {"dog", 0x1F436}, {"fox", 0x1F98A}, {"wolf", 0x1F43A},
        {"fish", 0x1F41F}, {"bird", 0x1F426}, {"chicken", 0x1F414}, {"duck", 0x1F986}, {"owl", 0x1F989},
        {"bat", 0x1F987}, {"bee", 0x1F41D}, {"fly", 0x1FAB0}, {"butterfly", 0x1F98B}, {"spider", 0x1F577},
        {"snail", 0x1F40C}, {"worm", 0x1FAB1}, {"frog", 0x1F438}, {"snake", 0x1F40D}, {"turtle", 0x1F422},
        {"crab", 0x1F980}, {"octopus", 0x1F419}, {"whale", 0x1F433}, {"shark", 0x1F988},
        {"dolphin", 0x1F42C}, {"lion", 0x1F981}, {"tiger", 0x1F405}, {"elephant", 0x1F418},
        {"monkey", 0x1F412}, {"giraffe", 0x1F992}, {"zebra", 0x1F993}, {"camel", 0x1F42B},
        {"horse", 0x1F434}, {"cow", 0x1F42E}, {"pig", 0x1F437}, {"rabbit", 0x1F430}, {"bear", 0x1F43B},
        {"scorpion", 0x1F982}, {"dino", 0x1F996}, {"dinosaur", 0x1F996}, {"ptero", 0x1F995},
        {"mammoth", 0x1F9A3}, {"clown", 0x1F921}, {"kid", 0x1F9D2}, {"mummy", 0x1F9DF}, {"ghost", 0x1F47B},
        {"skull", 0x1F480}, {"skeleton", 0x2620},
        // the menus' buttons
        {"pause", 0x23F8}, {"settings", 0x2699}, {"gear", 0x2699}, {"back", 0x2B05}, {"left", 0x2B05},
        {"next", 0x27A1}, {"right", 0x27A1}, {"about", 0x2139}, {"video", 0x1F3AC}, {"photo", 0x1F4F7},
        {"camera", 0x1F4F7}, {"help", 0x2753}, {"close", 0x2716}, {"skip", 0x23ED}, {"continue", 0x25B6},
        {"play", 0x25B6}, {"restart", 0x1F504}, {"rate", 0x2B50}, {"like", 0x1F44D}, {"share", 0x1F4E4},
        {"heart", 0x2764}, {"home", 0x1F3E0}, {"house", 0x1F3E0}, {"info", 0x2139},
    };
    return table;
}

// Gathers characters in `word` and moves it to `out` at each separator. "mirror_table_box1" gives
// mirror, table, box: the digit ends "box" and is itself dropped. Capitals are lowered but do not
// cut, so "SofaKey" becomes the one word "sofakey". An empty name, or one made of separators
// alone, gives an empty list.
std::vector<std::string> IconTable::words(const std::string& name) {
    std::vector<std::string> out;
    std::string word;
    // Skips the empty word, so that several separators in a row, or one at either end of the name,
    // add nothing to the list.
    auto flush = [&]() {
        if (!word.empty()) {
            out.push_back(word);
            word.clear();
        }
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // The <cctype> functions are defined only for EOF and the values of unsigned char; a plain
        // char can be negative for bytes above 127.
        const auto u = static_cast<unsigned char>(c);
        if (c == '_' || c == ' ' || c == '.' || c == '/' || std::isdigit(u)) {
            flush();
        } else if (c == '-' && (word.empty() || i + 1 >= name.size() || !std::isalpha(static_cast<unsigned char>(name[i + 1])))) {
            flush(); // a dash joins words ("see-saw") only between letters
        } else {
            // A dash between letters lands here too and stays in the word. Were "see-saw" cut in
            // two, forName() would start with "saw", which has a different emoji of its own.
            word.push_back(static_cast<char>(std::tolower(u)));
        }
    }
    // The last word has no separator after it and is still in `word`: without this, "sofa_key"
    // would lose "key", the word forName() asks about first.
    flush();
    return out;
}

// Compares whole words and knows no plurals, unlike forName(): "room_bg2" is a background,
// "bgroom" and "backgrounds" are not.
bool IconTable::isBackground(const std::string& name) {
    for (const std::string& w : words(name)) {
        if (w == "background" || w == "bg" || w == "backdrop") {
            return true;
        }
    }
    return false;
}

// The match is exact: "Key" and "keys" both find nothing here. Lowering the case is the work of
// words(), and trying the singular that of forName().
std::optional<char32_t> IconTable::forWord(const std::string& word) {
    // The lambda runs once, on the first call; later calls search the map instead of walking the
    // whole list for each word.
    static const std::map<std::string, char32_t> byWord = [] {
        std::map<std::string, char32_t> m;
        for (const auto& [w, icon] : entries()) {
            // emplace leaves an existing key alone, so if a word is listed twice, the earlier
            // entry counts.
            m.emplace(w, icon);
        }
        return m;
    }();
    auto it = byWord.find(word);
    if (it != byWord.end()) {
        return it->second;
    }
    return std::nullopt;
}

// An unknown word does not end the search, it only passes the question to the word before it:
// "key_old" fails on "old" and then finds "key". All forms of one word are tried before the next
// word gets its turn.
std::optional<char32_t> IconTable::forName(const std::string& name) {
    const std::vector<std::string> list = words(name);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        // The word as written goes before any singular, so "glass" and "darts" meet their own
        // entries untrimmed, and "leaves" can be listed as it is, since no cut below would turn it
        // into "leaf".
        if (std::optional<char32_t> icon = forWord(*it)) {
            return icon;
        }
        // plurals: "locks", "glasses", "toys"
        const std::string& w = *it;
        // The length limit leaves at least three letters after the cut, so a short word such as
        // "bus" is not trimmed.
        if (w.size() > 3 && w.back() == 's') {
            if (std::optional<char32_t> icon = forWord(w.substr(0, w.size() - 1))) {
                return icon;
            }
            // Reached only when cutting the "s" alone found nothing: "glasses" fails as "glasse"
            // and is found as "glass", while "axes" has already been found as "axe". Here too at
            // least three letters remain.
            if (w.size() > 4 && w.compare(w.size() - 2, 2, "es") == 0) {
                if (std::optional<char32_t> icon = forWord(w.substr(0, w.size() - 2))) {
                    return icon;
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace datagen
