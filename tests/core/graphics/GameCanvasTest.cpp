/*
 * Checks what GameCanvas sends to the render device, using a headless host that records each draw.
 * The CanvasTest fixture holds one canvas, one material and one texture region; a test opens a
 * frame with frame(), draws, and reads the recorded vertices and state through draws(). Since the
 * device receives unit-square coordinates with y pointing up, toCanvas() turns them back into
 * canvas units before comparing. The tests cover fitting the canvas to the screen, masks and
 * render passes, textured quads and triangles, and plain coloured shapes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/graphics/GameCanvas.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/HeadlessTexture.h"

using namespace com::velk;
using core::graphics::GameCanvas;
using core::graphics::Material;
using core::graphics::RenderTextureDraw;
using core::graphics::TextureSettings;
using core::misc::Color;
using core::misc::Vector2;
using Kind = platform::headless::RecordingRenderDevice::Kind;

namespace {

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest()
        : canvas(host, 800, 640),
          material(std::make_shared<platform::headless::HeadlessTexture>(platform::PngImage{2, 2, std::vector<std::uint8_t>(16, 255)})) {
        // The uv corners follow from the region and the 200 x 100 image: left 10 / 200 = 0.05,
        // right 110 / 200 = 0.55, top -20 / 100 = -0.2 and bottom -70 / 100 = -0.7. They must be
        // changed together with the rectangle.
        region.baseWidth = 200;
        region.baseHeight = 100;
        region.x = 10;
        region.y = 20;
        region.width = 100;
        region.height = 50;
        region.uv = {Vector2{0.05f, -0.7f}, Vector2{0.05f, -0.2f}, Vector2{0.55f, -0.2f}, Vector2{0.55f, -0.7f}};
    }

    // Starts a frame the way the host's render step does, on a screen of the given size.
    void frame(int width, int height) {
        // The host and the device are both given the size, and the device's frame opens before the
        // canvas starts drawing.
        host.app.width = width;
        host.app.height = height;
        host.device.beginFrame(width, height);
        canvas.beginDraw();
    }

    const RenderTextureDraw& drawer() { return canvas.getRenderTextureDraw(); }
    const std::vector<platform::headless::RecordingRenderDevice::Draw>& draws() { return host.device.draws(); }

    // A recorded unit-square vertex back in canvas units.
    Vector2 toCanvas(float x, float y) {
        // The drawer's width and height span the whole screen in canvas units, bars included, so
        // the canvas origin is subtracted afterwards. On a 1024 x 1024 screen that is 800 units
        // high with an 80-unit bar, y = 1 becomes 0 - 80 = -80, the top edge of the upper bar.
        const auto& d = drawer();
        return {x * static_cast<float>(d.getCanvasWidth()) - static_cast<float>(d.getCanvasX()),
                (1.0f - y) * static_cast<float>(d.getCanvasHeight()) - static_cast<float>(d.getCanvasY())};
    }
    template <typename V>
    Vector2 toCanvas(const V& v) {
        return toCanvas(v.x, v.y);
    }

    platform::headless::HeadlessHost host;
    GameCanvas canvas;
    Material material;
    TextureSettings region;
};

void expectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

} // namespace

TEST_F(CanvasTest, FrameSetUpFollowsTheScreenShape) {
    // The ratio is canvas units per pixel, the larger of 800 / width and 640 / height, so that at
    // least 800 x 640 units fit. For 1024 x 1024 it is 800 / 1024 = 0.78125: the screen is 800
    // units high and (800 - 640) / 2 = 80 is left above the canvas. For 2400 x 1080 the height
    // decides, and 2400 * 640 / 1080 = 1422.2 is cut to 1422.
    struct Case { int sw, sh; int canvasWidth; float ratio; int canvasY; int screenUnitsW, screenUnitsH; };
    const Case cases[] = {
        {1600, 1280, 800, 0.5f, 0, 800, 640},
        {1024, 1024, 800, 0.78125f, 80, 800, 800},
        {2400, 1080, 1422, 640.0f / 1080.0f, 0, 1422, 640},
        {1080, 2400, 800, 800.0f / 1080.0f, 568, 800, 1777},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh);
        frame(c.sw, c.sh);
        ASSERT_TRUE(canvas.isDrawable());
        EXPECT_EQ(canvas.getCanvasWidth(), c.canvasWidth);
        EXPECT_EQ(canvas.getCanvasHeight(), 640);
        EXPECT_EQ(canvas.getCanvasY(), c.canvasY);
        EXPECT_FLOAT_EQ(drawer().getRatio(), c.ratio);
        EXPECT_EQ(drawer().getCanvasX(), 0);
        EXPECT_EQ(drawer().getCanvasY(), c.canvasY);
        EXPECT_EQ(drawer().getCanvasWidth(), c.screenUnitsW);
        EXPECT_EQ(drawer().getCanvasHeight(), c.screenUnitsH);
        // One clear per frame, although the loop runs several frames on the same device: the count
        // starts over with each beginFrame().
        EXPECT_EQ(host.device.clears(), 1);
        EXPECT_TRUE(draws().empty());

        // The bars are drawn here and not in beginDraw(), which puts them after the frame's other
        // draws.
        canvas.endDraw();
        if (c.canvasY == 0) {
            EXPECT_TRUE(draws().empty()) << "no bars on a screen this wide";
            continue;
        }
        // Two opaque black bars: above the canvas from the screen's top edge, and below it.
        ASSERT_EQ(draws().size(), 2u);
        const float bar = static_cast<float>(c.canvasY);
        // On the 1024 x 1024 screen the bars run from -80 to 0 and from 640 to 720.
        const float tops[2] = {-bar, 640.0f};
        for (int b = 0; b < 2; ++b) {
            const auto& d = draws()[static_cast<std::size_t>(b)];
            ASSERT_EQ(d.kind, Kind::ColorTriangles);
            ASSERT_EQ(d.colorVertices.size(), 6u);
            // Triangles (top-left, bottom-left, bottom-right) and (bottom-right, top-right, top-left).
            const Vector2 expected[6] = {{0, tops[b]}, {0, tops[b] + bar}, {800, tops[b] + bar},
                                         {800, tops[b] + bar}, {800, tops[b]}, {0, tops[b]}};
            for (int i = 0; i < 6; ++i) {
                const auto& v = d.colorVertices[static_cast<std::size_t>(i)];
                expectNear(toCanvas(v), expected[i], "bar corner");
                EXPECT_EQ((Color{v.r, v.g, v.b, v.a}), Color::black());
            }
        }
        EXPECT_FLOAT_EQ(draws()[0].colorVertices[0].y, 1.0f) << "the top bar starts at the screen's top edge";
        // Within the one unit that truncating canvasY and the screen height can leave.
        EXPECT_NEAR(draws()[1].colorVertices[1].y, 0.0f, 1.0f / static_cast<float>(c.screenUnitsH) + 1e-6f)
            << "the bottom bar reaches the screen's bottom edge";
    }
}

TEST_F(CanvasTest, MinimisedScreenSkipsTheFrame) {
    // Before any real frame, and after one: neither may divide by zero or reach the device.
    for (bool afterRealFrame : {false, true}) {
        SCOPED_TRACE(afterRealFrame ? "after a 1024x1024 frame" : "first frame");
        if (afterRealFrame) {
            frame(1024, 1024);
            canvas.endDraw();
            // The two bars prove that the earlier frame was a real one, so the zero-sized frame
            // below starts from used state.
            ASSERT_EQ(draws().size(), 2u);
        }
        frame(0, 0);
        EXPECT_FALSE(canvas.isDrawable());
        EXPECT_EQ(canvas.getCanvasWidth(), 800) << "the last good width stays for layouts";
        // The values do not matter here, as long as each call would draw something on a normal
        // screen.
        const Vector2 tri[3] = {{0, 0}, {10, 0}, {0, 10}};
        canvas.drawTexture(material, region, {10, 10}, 30.0f);
        canvas.drawPolyTexture(material, region, {0, 0}, tri, tri);
        canvas.drawColorRectangle(Color::black(), {0, 0}, {10, 10});
        canvas.drawColorLine(Color::black(), tri);
        canvas.drawColorTriangle(Color::black(), tri);
        canvas.drawColorShape(Color::black(), tri, {{0, 1, 2}});
        canvas.drawColorCircle(Color::black(), {5, 5}, 3.0f);
        canvas.endDraw();
        // Even the clear is skipped when the screen has no pixels.
        EXPECT_EQ(host.device.clears(), 0);
        EXPECT_TRUE(draws().empty());
    }
    // The next frame with pixels draws normally again.
    frame(1600, 1280);
    canvas.drawColorRectangle(Color::white(), {0, 0}, {10, 10});
    EXPECT_TRUE(canvas.isDrawable());
    // Only the new rectangle is there: draws made during the skipped frame were dropped, not
    // queued.
    EXPECT_EQ(draws().size(), 1u);
}

TEST_F(CanvasTest, QuadCornersFollowPivotScaleAndAngle) {
    struct Case {
        const char* name; Vector2 scale; Vector2 pivot; float angle;
        // The corners belong to the picture, not to the screen: when mirrored, the picture's
        // top-left stays at x = 200 and its top-right goes to x = 100. Pivot is a fraction of the
        // size and lands on the given position, so the centred case starts at 200 - 50 = 150 and
        // 300 - 25 = 275. At 90 degrees the top-left offset (-50, -25) becomes (-25, 50), which
        // gives (175, 350).
        Vector2 topLeft, topRight, bottomRight, bottomLeft;
    };
    // Region 100 x 50 placed at (200, 300).
    const Case cases[] = {
        {"top-left pivot", {1, 1}, {0, 0}, 0, {200, 300}, {300, 300}, {300, 350}, {200, 350}},
        {"centred", {1, 1}, {0.5f, 0.5f}, 0, {150, 275}, {250, 275}, {250, 325}, {150, 325}},
        // A quarter turn counterclockwise about the centre: the top edge now points up the screen.
        {"centred, 90 degrees", {1, 1}, {0.5f, 0.5f}, 90, {175, 350}, {175, 250}, {225, 250}, {225, 350}},
        {"scaled, standing on its point", {2, 0.5f}, {0.5f, 1}, 0, {100, 275}, {300, 275}, {300, 300}, {100, 300}},
        {"mirrored", {-1, 1}, {0, 0}, 0, {200, 300}, {100, 300}, {100, 350}, {200, 350}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame(1600, 1280);
        canvas.drawTexture(material, region, {200, 300}, c.angle, c.scale, c.pivot);
        ASSERT_EQ(draws().size(), 1u);
        const auto& d = draws()[0];
        ASSERT_EQ(d.kind, Kind::Textured);
        ASSERT_EQ(d.texVertices.size(), 6u);
        // (bottom-left, top-left, top-right) and (top-right, bottom-right, bottom-left), with the
        // region's corner coordinates in the order bottom-left, top-left, top-right, bottom-right.
        const Vector2 corners[6] = {c.bottomLeft, c.topLeft, c.topRight, c.topRight, c.bottomRight, c.bottomLeft};
        // Six vertices share four corners: the diagonal from bottom-left to top-right belongs to
        // both triangles, so uv 0 and 2 occur twice.
        const int uvIndex[6] = {0, 1, 2, 2, 3, 0};
        for (int i = 0; i < 6; ++i) {
            const auto& v = d.texVertices[static_cast<std::size_t>(i)];
            expectNear(toCanvas(v), corners[i], "corner");
            // Texture coordinates stay tied to their corners whatever the scale and angle, which
            // is what makes a negative scale flip the picture.
            EXPECT_FLOAT_EQ(v.u, region.uv[static_cast<std::size_t>(uvIndex[i])].x);
            EXPECT_FLOAT_EQ(v.v, region.uv[static_cast<std::size_t>(uvIndex[i])].y);
        }
        canvas.endDraw();
    }
}

// Pass 0 is used only for exactly opaque white without a mask; a tint or a mask of either shape
// needs pass 1. An alpha of 0.999 already counts as a tint, so the comparison has no tolerance.
TEST_F(CanvasTest, PassMaskAndTintRule) {
    enum Mask { NONE, RECT, CIRCLE, CLEARED };
    struct Case { const char* name; Color color; Mask mask; int pass; int maskType; };
    const Case cases[] = {
        {"opaque white", Color::white(), NONE, 0, 0},
        {"almost opaque", {1, 1, 1, 0.999f}, NONE, 1, 0},
        {"tinted red", {1, 0.5f, 0.5f, 1}, NONE, 1, 0},
        {"white with a rectangle mask", Color::white(), RECT, 1, 1},
        {"white with a circle mask", Color::white(), CIRCLE, 1, 2},
        {"white after clearMask", Color::white(), CLEARED, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame(1600, 1280);
        // The cleared case sets a mask first, so that clearMask() has something to remove.
        if (c.mask == RECT || c.mask == CLEARED) {
            canvas.setRectMask(100, 50, 200, 300);
        } else if (c.mask == CIRCLE) {
            canvas.setCircleMask(400, 320, 100);
        }
        if (c.mask == CLEARED) {
            canvas.clearMask();
        }
        canvas.drawTexture(material, region, {0, 0}, 0, {1, 1}, {0, 0}, c.color);
        ASSERT_EQ(draws().size(), 1u);
        const auto& d = draws()[0];
        EXPECT_EQ(d.state.texture, material.texture());
        EXPECT_EQ(d.state.pass, c.pass);
        EXPECT_EQ(d.state.maskType, c.maskType);
        // Drawing also writes the colour and the mask type into the material, so a shared material
        // carries the values of its last draw.
        EXPECT_EQ(material.color, c.color);
        EXPECT_EQ(material.maskType, c.maskType);
        // The tint rides on the vertices only in the tinting pass.
        const Color expectedTint = c.pass == 1 ? c.color : Color::white();
        for (const auto& v : d.texVertices) {
            EXPECT_EQ((Color{v.r, v.g, v.b, v.a}), expectedTint);
        }
        // Masks survive the end of a frame, so without this the next case would start masked.
        canvas.clearMask();
        canvas.endDraw();
    }
}

TEST_F(CanvasTest, MasksReachTheDeviceInScreenPixelsFromTheBottomLeft) {
    // Rectangles arrive as left, bottom, width, height and circles as centre x, centre y, radius,
    // 0. At 1600 x 1280 a unit is two pixels, so the rectangle's lower edge at 50 + 300 = 350 lies
    // 1280 - 700 = 580 pixels from the bottom. At 1024 x 1024 it is (800 - 80 - 350) / 0.78125 =
    // 473.6.
    struct Case { int sw, sh; bool circle; float expected[4]; };
    const Case cases[] = {
        {1600, 1280, false, {200, 580, 400, 600}},
        {1600, 1280, true, {800, 640, 200, 0}},
        // 0.78125 units a pixel and an 80-unit bar below the canvas.
        {1024, 1024, false, {128, 473.6f, 256, 384}},
        {1024, 1024, true, {512, 512, 128, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << (c.circle ? " circle" : " rect"));
        frame(c.sw, c.sh);
        if (c.circle) {
            canvas.setCircleMask(400, 320, 100);
        } else {
            canvas.setRectMask(100, 50, 200, 300);
        }
        // Doubles as positions and texture coordinates, since only the mask state is compared
        // here.
        const Vector2 tri[3] = {{0, 0}, {10, 0}, {0, 10}};
        canvas.drawTexture(material, region, {0, 0}, 0);
        canvas.drawPolyTexture(material, region, {0, 0}, tri, tri);
        ASSERT_EQ(draws().size(), 2u);
        // Quads and single triangles must carry the same mask, both in the recorded state and in
        // the material.
        for (const auto& d : draws()) {
            EXPECT_EQ(d.state.pass, 1);
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(d.state.maskInfo[i], c.expected[i], 1e-3f) << "component " << i;
                EXPECT_NEAR(material.maskInfo[i], c.expected[i], 1e-3f) << "material component " << i;
            }
        }
        canvas.endDraw();
        // The mask outlives the frame until it is cleared.
        frame(c.sw, c.sh);
        canvas.drawTexture(material, region, {0, 0}, 0);
        EXPECT_EQ(draws().at(0).state.maskType, c.circle ? 2 : 1);
        // Clearing in the middle of a frame affects only the draws that follow; the one recorded
        // before keeps its mask.
        canvas.clearMask();
        canvas.drawTexture(material, region, {0, 0}, 0);
        EXPECT_EQ(draws().at(1).state.maskType, 0);
        EXPECT_EQ(draws().at(1).state.pass, 0);
        canvas.endDraw();
    }
}

TEST_F(CanvasTest, PolyTextureDrawsOneTriangleWithRegionCoordinates) {
    frame(1600, 1280);
    // Positions are relative to the given point, and uv runs from 0 to 1 across the region rather
    // than the whole image. For (0.5, 0.25), u is (10 + 50) / 200 = 0.3 and v is -(20 + 12.5) /
    // 100 = -0.325.
    const Vector2 vertices[4] = {{0, 0}, {40, 0}, {0, 80}, {99, 99}};
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {0.5f, 0.25f}, {1, 1}};
    const Color tint{0.2f, 0.4f, 0.6f, 0.8f};
    canvas.drawPolyTexture(material, region, {100, 200}, vertices, uv, tint);
    ASSERT_EQ(draws().size(), 1u);
    const auto& d = draws()[0];
    ASSERT_EQ(d.texVertices.size(), 3u) << "one triangle, later elements ignored";
    EXPECT_EQ(d.state.pass, 1);
    // Region 100 x 50 at (10, 20) in a 200 x 100 image; v counts negative downwards.
    const Vector2 positions[3] = {{100, 200}, {140, 200}, {100, 280}};
    const Vector2 texCoords[3] = {{0.05f, -0.2f}, {0.55f, -0.2f}, {0.3f, -0.325f}};
    for (int i = 0; i < 3; ++i) {
        const auto& v = d.texVertices[static_cast<std::size_t>(i)];
        expectNear(toCanvas(v), positions[i], "vertex");
        EXPECT_NEAR(v.u, texCoords[i].x, 1e-6f);
        EXPECT_NEAR(v.v, texCoords[i].y, 1e-6f);
        EXPECT_EQ((Color{v.r, v.g, v.b, v.a}), tint);
    }
    // Too few vertices or coordinates, or a region without an image size: nothing is drawn.
    canvas.drawPolyTexture(material, region, {0, 0}, std::span(vertices, 2), uv);
    canvas.drawPolyTexture(material, region, {0, 0}, vertices, std::span(uv, 2));
    TextureSettings empty;
    canvas.drawPolyTexture(material, empty, {0, 0}, vertices, uv);
    // Still the one draw from above, so none of the three calls added anything.
    EXPECT_EQ(draws().size(), 1u);
}

TEST_F(CanvasTest, LinesAreOneSegmentACall) {
    frame(1600, 1280);
    const Vector2 points[3] = {{10, 20}, {110, 20}, {110, 220}};
    canvas.drawColorLine(Color::white(), std::span(points, 1));
    EXPECT_TRUE(draws().empty()) << "a single point draws nothing";
    canvas.drawColorLine({1, 0, 0, 1}, points);
    // Each segment is a separate draw with its own two vertices, so n points make n - 1 draws and
    // an inner point such as (110, 20) is sent twice.
    ASSERT_EQ(draws().size(), 2u);
    for (std::size_t s = 0; s < 2; ++s) {
        const auto& d = draws()[s];
        ASSERT_EQ(d.kind, Kind::ColorLines);
        ASSERT_EQ(d.colorVertices.size(), 2u);
        expectNear(toCanvas(d.colorVertices[0]), points[s], "segment start");
        expectNear(toCanvas(d.colorVertices[1]), points[s + 1], "segment end");
        EXPECT_EQ(d.colorVertices[0].r, 1.0f);
        EXPECT_EQ(d.colorVertices[0].g, 0.0f);
    }
}

TEST_F(CanvasTest, CircleIsAFanOf36) {
    // A radius of zero still sends the full fan, with its vertices collapsed onto the centre.
    for (float radius : {50.0f, 0.0f}) {
        SCOPED_TRACE(testing::Message() << "radius " << radius);
        frame(1600, 1280);
        canvas.drawColorCircle(Color::white(), {400, 300}, radius);
        ASSERT_EQ(draws().size(), 1u);
        const auto& v = draws()[0].colorVertices;
        // Triangle i is stored as centre, rim(i), rim(i + 1) at indices 3i to 3i + 2. Rim points
        // are 10 degrees apart, so rim 9 is a quarter turn.
        ASSERT_EQ(v.size(), 36u * 3u);
        for (std::size_t i = 0; i < 36; ++i) {
            expectNear(toCanvas(v[i * 3]), {400, 300}, "centre");
            if (i > 0) {
                // Neighbouring triangles share their rim point.
                expectNear(toCanvas(v[i * 3 + 1]), toCanvas(v[i * 3 - 1]), "shared rim point");
            }
        }
        // rim(0) is to the right of the centre; a quarter of the way round (k = 9) is above it.
        expectNear(toCanvas(v[1]), {400 + radius, 300}, "rim 0");
        expectNear(toCanvas(v[9 * 3 + 1]), {400, 300 - radius}, "rim 9");
        expectNear(toCanvas(v[35 * 3 + 2]), {400 + radius, 300}, "rim 36 closes the fan");
        canvas.endDraw();
    }
}

TEST_F(CanvasTest, TrianglesAndShapesEmitWholeTrianglesOnly) {
    frame(1600, 1280);
    const Vector2 points[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    canvas.drawColorTriangle(Color::white(), points);
    // Groups in order; an empty group and one pointing past the points are left out.
    canvas.drawColorShape(Color::white(), points, {{0, 1, 2}, {}, {2, 3, 0}, {0, 1, 9}, {-1, 0, 1}});
    // One draw per call: the two usable groups are joined in a single draw of six vertices. With
    // four points, index 9 is too large and -1 too small, and either one drops its whole group.
    ASSERT_EQ(draws().size(), 2u);
    ASSERT_EQ(draws()[0].colorVertices.size(), 3u) << "the fourth point makes no triangle";
    const auto& shape = draws()[1].colorVertices;
    ASSERT_EQ(shape.size(), 6u);
    const int order[6] = {0, 1, 2, 2, 3, 0};
    for (int i = 0; i < 6; ++i) {
        expectNear(toCanvas(shape[static_cast<std::size_t>(i)]), points[order[i]], "shape vertex");
    }
}
