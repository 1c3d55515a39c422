/*
 * Checks how SimpleSprite cuts an atlas region into a grid of frames and draws one of them. Each
 * test builds an atlas on AtlasTestHost, names regions in it, constructs sprites from those names
 * and captures a frame with drawFrame(). Recorded vertices are converted back to canvas units and
 * compared with positions worked out by hand. Faulty grids and frame numbers outside the sheet are
 * expected to draw nothing.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "AtlasTestHost.h"
#include "support/LogCapture.h"
#include "core/graphics/SimpleSprite.h"

using com::velk::core::graphics::SimpleSprite;
using com::velk::core::graphics::TexturesAtlas;
using com::velk::core::misc::Color;
using com::velk::core::misc::Vector2;
using com::velk::platform::TexturedState;
using com::velk::testing::AtlasTestHost;
using com::velk::testing::LogCapture;

namespace {

constexpr float EPS = 1e-3f;

} // namespace

// The 100 x 40 region at (10, 20) splits into two frames of 50, so frame 1 starts at 10 + 50 = 60
// and ends at 110. Its bottom edge is 20 + 40 = 60, stored as a negative v.
TEST(SimpleSprite, GridFramesAreCutLeftToRightThenDown) {
    AtlasTestHost t;
    auto atlas = t.makeAtlas("a", 256, 128);
    atlas->addTextureSettings("pair", 10, 20, 100, 40);
    atlas->addTextureSettings("cells", 0, 64, 40, 40);

    SimpleSprite pair(atlas, "pair", 2, 1);
    EXPECT_EQ(pair.getWidth(), 50);
    EXPECT_EQ(pair.getHeight(), 40);
    ASSERT_EQ(pair.getTotalFrames(), 2);
    const auto* right = pair.getFrameSettings(1);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->x, 60);
    EXPECT_EQ(right->y, 20);
    EXPECT_EQ(right->width, 50);
    EXPECT_EQ(right->baseWidth, 256); // frames map against the whole texture
    EXPECT_FLOAT_EQ(right->uv[1].x, 60.0f / 256.0f);
    EXPECT_FLOAT_EQ(right->uv[2].x, 110.0f / 256.0f);
    EXPECT_FLOAT_EQ(right->uv[0].y, -60.0f / 128.0f);

    // A one-pixel border around every 20-unit cell: 18 x 18 frames that keep their place.
    SimpleSprite cells(atlas, "cells", 2, 2, 1, 1, 2, 2);
    ASSERT_EQ(cells.getTotalFrames(), 4);
    // Each cell is 40 / 2 = 20 units. The offset of 1 moves a frame inside its cell and the size
    // reduction of 2 leaves 18, so frame 3 starts at 0 + 20 + 1 = 21 and 64 + 20 + 1 = 85.
    const std::array<Vector2, 4> corners = {Vector2{1, 65}, Vector2{21, 65}, Vector2{1, 85}, Vector2{21, 85}};
    for (int i = 0; i < 4; ++i) {
        const auto* f = cells.getFrameSettings(i);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->x, corners[i].x) << i;
        EXPECT_EQ(f->y, corners[i].y) << i;
        EXPECT_EQ(f->width, 18);
        EXPECT_EQ(f->height, 18);
        // The returned reference points into the device's own list, so it has to be read before
        // the next frame is drawn.
        const auto& draws = t.drawFrame([&](auto& canvas) { cells.draw(canvas, 0, 0, i); });
        ASSERT_EQ(draws.size(), 1u);
        // A quad's vertices 1 and 4 are its top-left and bottom-right corners. Drawn at (0, 0) the
        // frame still lands at 1, because the offset used for cutting is added to the position
        // too.
        Vector2 topLeft = AtlasTestHost::toCanvas(draws[0].texVertices[1]);
        Vector2 bottomRight = AtlasTestHost::toCanvas(draws[0].texVertices[4]);
        EXPECT_NEAR(topLeft.x, 1.0f, EPS);
        EXPECT_NEAR(topLeft.y, 1.0f, EPS);
        EXPECT_NEAR(bottomRight.x, 19.0f, EPS);
        EXPECT_NEAR(bottomRight.y, 19.0f, EPS);
    }
}

// A missing atlas, an unknown region name or a grid without positive columns and rows leaves an
// empty sprite that can still be drawn. The -2 by -2 grid matters because its product is a
// positive 4, so a check of the frame count alone would let it through.
TEST(SimpleSprite, EmptySpritesDrawNothing) {
    AtlasTestHost t;
    auto atlas = t.makeAtlas("a", 64, 64);
    atlas->addTextureSettings("pic", 0, 0, 32, 32);
    struct Case {
        const char* what;
        bool withAtlas;
        const char* name;
        int cols, rows;
        const char* logged;
    };
    const Case cases[] = {
        {"no atlas", false, "pic", 1, 1, "Incorrect texture atlas: pic"},
        {"no region", true, "pict", 1, 1, "Incorrect texture: pict"},
        {"no columns", true, "pic", 0, 1, "Incorrect sprite grid: pic"},
        {"no rows", true, "pic", 3, 0, "Incorrect sprite grid: pic"},
        {"negative", true, "pic", -2, -2, "Incorrect sprite grid: pic"},
    };
    const Vector2 tri[3] = {{0, 0}, {1, 0}, {0, 1}};
    for (const auto& c : cases) {
        // The message is logged by the constructor, so the capture has to begin before the sprite
        // is made.
        LogCapture log;
        SimpleSprite sprite(c.withAtlas ? atlas : nullptr, c.name, c.cols, c.rows);
        EXPECT_EQ(log.count(c.logged), 1) << c.what;
        EXPECT_EQ(sprite.getTotalFrames(), 0) << c.what;
        EXPECT_EQ(sprite.getWidth(), 0) << c.what;
        EXPECT_EQ(sprite.getHeight(), 0) << c.what;
        const auto& draws = t.drawFrame([&](auto& canvas) {
            sprite.draw(canvas, 0, 0, 0);
            sprite.draw(canvas, 0, 0, 0, {2, 2}, 45.0f, {0.5f, 0.5f}, Color{1, 0, 0, 1});
            sprite.drawPoly(canvas, 0, 0, 0, tri, tri);
        });
        EXPECT_TRUE(draws.empty()) << c.what;
    }
}

TEST(SimpleSprite, FramesOutsideTheSheetDrawNothingInEveryForm) {
    AtlasTestHost t;
    auto atlas = t.makeAtlas("a", 64, 64);
    atlas->addTextureSettings("pair", 0, 0, 40, 20);
    SimpleSprite pair(atlas, "pair", 2, 1);
    const Vector2 tri[3] = {{0, 0}, {1, 0}, {0, 1}};
    // Frames 0 and 1 exist; -1 and 2 are the nearest numbers outside on either side.
    for (int frame : {-1, 0, 1, 2}) {
        const auto& draws = t.drawFrame([&](auto& canvas) {
            pair.draw(canvas, 0, 0, frame);
            pair.draw(canvas, 0, 0, frame, {1, 1}, 10.0f, {0, 0});
            pair.draw(canvas, 0, 0, frame, {1, 1}, 10.0f, {0, 0}, Color{0, 1, 0, 1});
            pair.drawPoly(canvas, 0, 0, frame, tri, tri);
            pair.drawPoly(canvas, 0, 0, frame, tri, tri, Color{0, 1, 0, 1});
        });
        // Five calls, one draw each, so a single overload that misses the range check would change
        // the count.
        EXPECT_EQ(draws.size(), (frame == 0 || frame == 1) ? 5u : 0u) << frame;
    }
}

// Rotation is clockwise on screen about the pivot, scale may mirror, the tint rides on the
// vertices in pass 1; each corner of the picture (found by its texture coordinate) must land
// where a hand-worked placement puts it.
TEST(SimpleSprite, DrawPlacesTurnsScalesMirrorsAndTints) {
    AtlasTestHost t;
    auto atlas = t.makeAtlas("a", 64, 32);
    atlas->addTextureSettings("pic", 8, 4, 40, 20);
    // Offsets (3, 4): the 40 x 20 frame is cut 3 right and 4 down and drawn 3 right and 4 down.
    SimpleSprite sprite(atlas, "pic", 1, 1, 3, 4, 0, 0);
    // The frame keeps its 40 x 20 size because the last two constructor arguments are 0.
    const auto* frame = sprite.getFrameSettings(0);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->x, 11);
    EXPECT_EQ(frame->y, 8);

    struct Case {
        const char* what;
        Vector2 scale;
        float angle;
        Vector2 pivot;
        Color color;
        bool masked;
        // Canvas positions of the picture's corners: top-left, top-right, bottom-right, bottom-left.
        std::array<Vector2, 4> at;
        int pass;
    };
    const Color white = Color::white();
    const Color tint{1.0f, 0.5f, 0.25f, 0.5f};
    // The pivot lands at (100 + 3, 50 + 4) = (103, 54); the offset is neither scaled nor turned.
    // For the quarter turn the top-left corner lies (-20, -10) from the pivot, which turns into
    // (10, -20) and gives (113, 34). Positive angles go the opposite way from those of
    // canvas.drawTexture. The scaled picture measures 80 x 10 and so ends at (183, 64).
    const Case cases[] = {
        {"plain", {1, 1}, 0, {0, 0}, white, false, {{{103, 54}, {143, 54}, {143, 74}, {103, 74}}}, 0},
        {"quarter turn about the centre", {1, 1}, 90, {0.5f, 0.5f}, white, false,
         {{{113, 34}, {113, 74}, {93, 74}, {93, 34}}}, 0},
        {"half turn about the top-left", {1, 1}, 180, {0, 0}, white, false,
         {{{103, 54}, {63, 54}, {63, 34}, {103, 34}}}, 0},
        {"scaled", {2, 0.5f}, 0, {0, 0}, white, false, {{{103, 54}, {183, 54}, {183, 64}, {103, 64}}}, 0},
        {"mirrored about the centre", {-1, 1}, 0, {0.5f, 0.5f}, white, false,
         {{{123, 44}, {83, 44}, {83, 64}, {123, 64}}}, 0},
        {"tinted", {1, 1}, 0, {0, 0}, tint, false, {{{103, 54}, {143, 54}, {143, 74}, {103, 74}}}, 1},
        {"masked", {1, 1}, 0, {0, 0}, white, true, {{{103, 54}, {143, 54}, {143, 74}, {103, 74}}}, 1},
    };
    // uv corners in TextureSettings order: bottom-left, top-left, top-right, bottom-right.
    const int cornerOfUv[4] = {3, 0, 1, 2};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto& draws = t.drawFrame([&](auto& canvas) {
            if (c.masked) {
                // The mask covers the whole picture and leaves its corners where they are; its
                // effect is to force pass 1 although the colour is white.
                canvas.setRectMask(0, 0, 400, 300);
            }
            sprite.draw(canvas, 100, 50, 0, c.scale, c.angle, c.pivot, c.color);
            canvas.clearMask();
        });
        ASSERT_EQ(draws.size(), 1u);
        const auto& d = draws[0];
        EXPECT_EQ(d.state.texture, atlas->getTexture().get());
        EXPECT_EQ(d.state.pass, c.pass);
        EXPECT_EQ(d.state.maskType, c.masked ? TexturedState::MASK_RECT : TexturedState::MASK_NONE);
        ASSERT_EQ(d.texVertices.size(), 6u);
        for (const auto& v : d.texVertices) {
            // Vertices are identified by texture coordinate instead of by index, so the check does
            // not depend on the order in which the two triangles are sent.
            int uvIndex = -1;
            for (int k = 0; k < 4; ++k) {
                if (std::abs(v.u - frame->uv[k].x) < 1e-6f && std::abs(v.v - frame->uv[k].y) < 1e-6f) {
                    uvIndex = k;
                }
            }
            ASSERT_GE(uvIndex, 0) << "a texture coordinate that is no corner of the frame";
            // The uv order starts at bottom-left but the expected corners start at top-left, so uv
            // 0 reads at[3].
            const Vector2 expected = c.at[cornerOfUv[uvIndex]];
            const Vector2 got = AtlasTestHost::toCanvas(v);
            EXPECT_NEAR(got.x, expected.x, EPS) << "uv corner " << uvIndex;
            EXPECT_NEAR(got.y, expected.y, EPS) << "uv corner " << uvIndex;
            const Color expectedColor = c.pass == 1 ? c.color : white;
            EXPECT_FLOAT_EQ(v.r, expectedColor.r);
            EXPECT_FLOAT_EQ(v.g, expectedColor.g);
            EXPECT_FLOAT_EQ(v.b, expectedColor.b);
            EXPECT_FLOAT_EQ(v.a, expectedColor.a);
        }
    }
}

TEST(SimpleSprite, DrawPolyCutsOneTriangleFromTheFrame) {
    AtlasTestHost t;
    auto atlas = t.makeAtlas("a", 256, 128);
    atlas->addTextureSettings("pair", 10, 20, 100, 40);
    SimpleSprite pair(atlas, "pair", 2, 1, 0, 0, 0, 0);
    const Vector2 vertices[3] = {{0, 0}, {10, 0}, {0, 10}};
    const Vector2 uv[3] = {{0, 0}, {1, 0}, {0, 1}};
    // Texture coordinates span the chosen frame, not the region: frame 1 covers x from 60 to 110
    // and y from 20 to 60, so uv (1, 0) maps to 110 / 256 and -20 / 128.
    const auto& draws = t.drawFrame([&](auto& canvas) {
        pair.drawPoly(canvas, 5, 6, 1, vertices, uv);
        pair.drawPoly(canvas, 5, 6, 1, std::span<const Vector2>(vertices, 2), uv); // not a triangle
    });
    // The call with two vertices is dropped, which leaves one draw.
    ASSERT_EQ(draws.size(), 1u);
    ASSERT_EQ(draws[0].texVertices.size(), 3u);
    const Vector2 at[3] = {{5, 6}, {15, 6}, {5, 16}};
    const Vector2 tex[3] = {{60.0f / 256, -20.0f / 128}, {110.0f / 256, -20.0f / 128}, {60.0f / 256, -60.0f / 128}};
    for (int k = 0; k < 3; ++k) {
        const auto& v = draws[0].texVertices[k];
        Vector2 p = AtlasTestHost::toCanvas(v);
        EXPECT_NEAR(p.x, at[k].x, EPS) << k;
        EXPECT_NEAR(p.y, at[k].y, EPS) << k;
        EXPECT_FLOAT_EQ(v.u, tex[k].x) << k;
        EXPECT_FLOAT_EQ(v.v, tex[k].y) << k;
    }
}
