#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What the manifests describe, after reading and checking. Plain data; the writers turn it into files.
namespace datagen {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255; // below 255 only in a picture's fill: a see-through picture
};

// A solid shape of a hit map, in the region's own pixels.
struct HitShape {
    enum class Kind { Rect, Circle, Ellipse, Polygon };
    Kind kind = Kind::Rect;
    std::vector<float> values; // rect: x, y, w, h; circle: cx, cy, r; ellipse: cx, cy, rx, ry; polygon: x0, y0, x1, y1, ...
};

// A bitmap-font sheet: one glyph per grid cell.
struct FontSheetPlan {
    std::string fontFile;            // relative to the font folder
    std::u32string chars;            // glyph k is chars[k]
    std::vector<int> widths;         // advance of glyph k in pixels (the game's own width table)
    std::u32string extraMapping;     // characters drawn with the glyph of the same position in extraMappingSource
    std::u32string extraMappingSource;
    int pixelSize = 48;
    int baseline = 48;               // baseline row within a cell
    int frameInset[4] = {0, 0, 0, 0}; // the sprite's x, y, w, h offsets: glyphs stay inside the trimmed frame
    Rgb fill{255, 255, 255};
    Rgb fillBottom{255, 255, 255};   // vertical gradient from fill (top) to fillBottom (baseline)
    Rgb outline{0, 0, 0};
    int outlineWidth = 2;
};

// A picture's colour: one, or two for a top-to-bottom gradient (top == bottom for one).
struct Fill {
    Rgb top;
    Rgb bottom;
};

// Grooves cut into a picture through the points a puzzle moves along: a round dip at every point and a
// channel between any two points at most `link` apart. Points are in the game's coordinates; a point
// (x, y) lands on the picture's pixel (x, y) + origin.
struct GroovePlan {
    std::vector<float> points; // x0, y0, x1, y1, ...
    float originX = 0.0f;
    float originY = 0.0f;
    float width = 0.0f;
    float link = 0.0f;
};

// Shapes painted over a picture in one colour: the cells of a board, a cord's strands, a wrapping's bands.
struct MarkPlan {
    Rgb colour;
    std::vector<HitShape> shapes;
};

struct RegionPlan {
    std::string name;
    int width = 0;
    int height = 0;
    int cols = 1;
    int rows = 1;
    // Pictures painted across the grid (cols, rows), whose frames are then pieces of them; {0, 0}: one
    // picture per frame. Looks, colours, icons and texts are per picture.
    std::array<int, 2> pictures{0, 0};
    int pictureCols() const { return pictures[0] > 0 ? pictures[0] : cols; }
    int pictureRows() const { return pictures[1] > 0 ? pictures[1] : rows; }
    std::vector<std::string> labels; // optional caption per frame
    std::vector<std::string> looks;  // optional shape per frame (a Silhouette look); "box" when not given
    std::vector<Fill> fills;         // per frame when a colour is given; empty: the colour of the name
    std::vector<std::u32string> icons; // per frame: the emoji drawn side by side in the shape (up to 3), or none
    std::vector<std::string> texts;  // per frame when given: words drawn large in the shape (a title, a sign)
    bool hitMap = false;
    std::vector<HitShape> shapes;    // for hit maps
    // What the game's geometry needs a player to see, painted over the look: the solid shapes of the
    // hit map named by wallsOf (same atlas, same size), grooves, marks in their own colours, and shapes
    // cut clear (transparent).
    std::string wallsOf;
    std::vector<HitShape> walls;
    GroovePlan grooves;
    std::vector<MarkPlan> marks;
    std::vector<HitShape> clear;
    // Each frame's look drawn this far inside its edges (left and right, top and bottom), the margin
    // clear: a smaller picture in the same frame, centred where the frame is.
    int insetX = 0;
    int insetY = 0;
    bool isFont = false;
    FontSheetPlan font;
    std::string sourceFile;          // the manifest that named it
};

struct AtlasPlan {
    std::string url; // "common/images" → Images/common/images.json|png
    std::vector<RegionPlan> regions;
    std::string sourceFile;
};

// A glyph font ("Fonts/" + name + "/font.json|png") covering the characters of one language's texts
// that the host bitmap font cannot draw.
struct GlyphFontPlan {
    std::string name;
    std::string fontFile;
    std::string language;
    std::string hostFont; // the font-sheet region whose glyphs come first
    int pixelSize = 32;
    float charsScale = 1.0f; // how the game scales this font
    float yOffset = 0.0f;    // and shifts it, before scaling
    int lineBaseline = 48;   // where the game's host font has its baseline; the glyphs are placed to match
    std::u32string extraChars;
    Rgb fill{255, 255, 255};
    Rgb fillBottom{255, 255, 255};
    Rgb outline{0, 0, 0};
    int outlineWidth = 2;
    std::string sourceFile;
};

// One voice of a synthesized effect.
struct SoundLayer {
    enum class Wave { Sine, Triangle, Square, Saw, Noise };
    Wave wave = Wave::Sine;
    std::vector<float> freq{440.0f}; // Hz; several values glide exponentially over the layer's length
    float at = 0.0f;                 // start, seconds
    float length = 0.1f;             // seconds
    float gain = 0.5f;
    float attack = 0.005f;           // linear rise, seconds
    float decay = 0.0f;              // exponential fall time constant; 0 holds the level to a short release
    float vibratoRate = 0.0f, vibratoDepth = 0.0f; // Hz, semitones
    float tremoloRate = 0.0f, tremoloDepth = 0.0f; // Hz, 0..1
    float duty = 0.5f;
    std::vector<float> lowpass;      // cutoff Hz (gliding); empty: none
    float highpass = 0.0f;           // cutoff Hz; 0: none
    int repeatCount = 1;
    float repeatInterval = 0.0f;
    std::uint32_t seed = 1;
};

struct SoundPlan {
    std::string name;
    std::string fileName; // without folder and extension; empty: the name
    std::vector<SoundLayer> layers;
    float duration = 0.0f; // 0: the end of the last layer
};

struct SoundLibraryPlan {
    std::string url; // "Sounds/common"
    int sampleRate = 22050;
    float quality = 0.3f;
    std::vector<SoundPlan> sounds;
    std::string sourceFile;
};

struct InstrumentPlan {
    SoundLayer::Wave wave = SoundLayer::Wave::Triangle;
    float gain = 0.0f; // 0: silent
    int octave = 4;
    float attack = 0.01f;
    float decay = 0.3f;
    float lowpass = 0.0f;
    float detune = 0.0f; // cents, for a second voice
};

struct MusicPlan {
    std::string name; // "Music/" + name + ".ogg"
    int bpm = 100;
    int beatsPerBar = 4;
    int bars = 12;
    int root = 60;                   // MIDI note of the key's root
    std::vector<int> scale{0, 2, 4, 5, 7, 9, 11}; // semitone steps of the scale from the root
    std::vector<int> chords{1};      // scale degree (1-based) of each bar's chord, repeated
    std::uint32_t seed = 1;
    int sampleRate = 44100;
    float quality = 0.3f;
    float swing = 0.0f;              // 0..0.5 delay of off-beat eighths
    InstrumentPlan lead, bass, pad, arp;
    float kick = 0.0f, snare = 0.0f, hat = 0.0f, tom = 0.0f; // drum gains
    std::string drumStyle = "straight";
    std::string sourceFile;
};

struct TextEntry {
    std::string key;
    bool drawn = true; // false for texts the game uses as names (a region name), never drawn
    std::map<std::string, std::string> byLanguage;
    std::string sourceFile;
};

struct PackPlan {
    std::vector<std::string> languages; // in the game's order
    std::vector<AtlasPlan> atlases;
    std::vector<GlyphFontPlan> glyphFonts;
    std::vector<SoundLibraryPlan> soundLibraries;
    std::vector<MusicPlan> music;
    std::vector<TextEntry> texts;

    const RegionPlan* findFontRegion(const std::string& name) const {
        for (const AtlasPlan& atlas : atlases) {
            for (const RegionPlan& region : atlas.regions) {
                if (region.isFont && region.name == name) {
                    return &region;
                }
            }
        }
        return nullptr;
    }
};

} // namespace datagen
