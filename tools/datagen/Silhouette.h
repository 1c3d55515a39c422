#pragma once

#include <string>
#include <vector>

namespace datagen {

// The shape of a picture within its w × h frame, as a signed distance in pixels (negative inside), so
// that a painter gets soft, antialiased edges and outlines of any width from one function.
class Silhouette {
public:
    enum class Kind { Box, Fill, Round, Ellipse, Circle, ArrowLeft, ArrowRight, Triangle, Star, Drop, CatHead, Dart, Ghost,
                      EyeOpen, EyeHalf, EyeShut, Pupil, MouthClosed, MouthHalf, MouthOpen };

    // A rectangle in frame pixels.
    struct Box {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float width() const { return x1 - x0; }
        float height() const { return y1 - y0; }
    };

    // Every plain look a manifest may name, in the order the README lists them.
    static const std::vector<std::string>& looks();
    // A plain look, or a shape with a mouth on it ("ellipse+mouth-open").
    static bool isLook(const std::string& look);

    Silhouette(const std::string& look, float width, float height);

    Kind kind() const { return k; }
    // Eyes and mouths: drawn as parts of a face (no icon, no name).
    bool isFacePart() const { return k >= Kind::EyeOpen; }
    // The whole frame (a box with an outline; a fill without, for backgrounds, tiles and strips).
    bool isBox() const { return k == Kind::Box || k == Kind::Fill; }
    // The mouth drawn on a shape ("mouth-open" of "ellipse+mouth-open"), or empty.
    const std::string& faceOverlay() const { return overlay; }

    // Signed distance from (x, y) to the outline: negative inside.
    float distance(float x, float y) const;
    // Where an icon and the name fit inside the shape.
    Box inner() const;

    // Signed distances of plain shapes, for the painters of face parts.
    static float ellipse(float x, float y, float cx, float cy, float rx, float ry);
    static float roundedBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius);
    static float polygon(float x, float y, const std::vector<float>& points);

private:
    Kind k = Kind::Box;
    std::string overlay;
    float w = 0, h = 0;
    std::vector<float> points;  // polygon outline (arrows, triangle, star, the drop's tip, the ears, the dart)
    std::vector<float> points2; // the second ear
};

} // namespace datagen
