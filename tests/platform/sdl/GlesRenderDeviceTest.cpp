/*
 * Draws frames on a real GLES2 window and checks the pixels read back. drawScene sends one canvas
 * frame to whichever device it gets; evaluate turns the recorded draws into the colour a pixel
 * should have, and the parameterised test compares that with the framebuffer. The other tests draw
 * small frames to check batching, texture direction, repeat, passes, refused images and texture
 * lifetime. Tests look for a display first, then call open, then make textures, as the GL device
 * needs the window's context. Recorded positions and masks count up from the bottom; read-back
 * rows count down from the top.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "GlTestWindow.h"
#include "support/LogCapture.h"
#include "core/graphics/GameCanvas.h"
#include "platform/Host.h"
#include "platform/PngImage.h"
#include "platform/headless/DirectoryDataFolder.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/MemoryPreferences.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingRenderDevice.h"
#include "platform/headless/ScriptedAdService.h"
#include "platform/sdl/GlesRenderDevice.h"

namespace {

using namespace com::velk;
using core::graphics::GameCanvas;
using core::graphics::Material;
using core::graphics::TextureSettings;
using core::misc::Color;
using core::misc::Vector2;
using platform::ColorVertex;
using platform::RenderDevice;
using platform::TexturedState;
using platform::TexVertex;
using platform::Texture;
using platform::headless::RecordingRenderDevice;
using platform::sdl::GlesRenderDevice;

// Channels are plain ints, so that near can subtract them without wrapping and str prints numbers
// rather than characters.
struct Rgba8 {
    int r, g, b, a;
};

// Asks pixel for the colour of each (x, y), with row 0 at the top, and encodes the tightly packed
// RGBA rows. A failed encode is reported as a test failure and gives an empty vector, which a
// caller still passes on as a size of 0.
std::vector<std::uint8_t> makePng(int w, int h, const std::function<Rgba8(int, int)>& pixel) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Rgba8 c = pixel(x, y);
            // Four bytes a pixel, row after row: in an 8 wide image, (3, 2) starts at byte (2 * 8
            // + 3) * 4 = 76.
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(c.r);
            p[1] = static_cast<std::uint8_t>(c.g);
            p[2] = static_cast<std::uint8_t>(c.b);
            p[3] = static_cast<std::uint8_t>(c.a);
        }
    }
    auto png = platform::PngImage::encode(w, h, rgba.data());
    EXPECT_TRUE(png.has_value());
    return png.value_or(std::vector<std::uint8_t>{});
}

constexpr Rgba8 RED{255, 0, 0, 255};
constexpr Rgba8 BLUE{0, 0, 255, 255};
constexpr Rgba8 GREEN{0, 255, 0, 255};
constexpr Rgba8 WHITE{255, 255, 255, 255};
constexpr Rgba8 YELLOW{255, 255, 0, 255};

// Top half red, bottom half blue.
Rgba8 split(int, int y, int h) {
    // Integer halving: with h = 10, rows 0 to 4 are red and 5 to 9 are blue.
    return y < h / 2 ? RED : BLUE;
}
// Four different corners, so that a flip or swap on either axis shows: with size 16, (3, 12) is in
// the bottom left and gives blue.
Rgba8 quadrants(int x, int y, int size) {
    bool top = y < size / 2;
    bool left = x < size / 2;
    return top ? (left ? RED : GREEN) : (left ? BLUE : YELLOW);
}

// Goes through a PNG because that is what createTexture takes. A null result is reported here but
// still returned, since a function with a return value cannot use ASSERT, so callers check for it
// before they use the texture.
std::shared_ptr<Texture> texture(RenderDevice& device, int w, int h, const std::function<Rgba8(int, int)>& pixel) {
    auto png = makePng(w, h, pixel);
    auto t = device.createTexture(png.data(), png.size());
    EXPECT_NE(t, nullptr);
    return t;
}

// A whole-image or sub-image region with the canvas's texture coordinates (px / W, -py / H).
TextureSettings region(const Texture& t, int x, int y, int w, int h) {
    // The corners run bottom left, top left, top right, bottom right. For rows 5 to 9 of a 10 high
    // image, top is -0.5 and bottom is -1.0; the minus sign lets v rise upwards on screen while
    // image rows count down.
    TextureSettings s;
    s.baseWidth = t.width();
    s.baseHeight = t.height();
    s.x = x;
    s.y = y;
    s.width = w;
    s.height = h;
    float bw = static_cast<float>(t.width());
    float bh = static_cast<float>(t.height());
    float l = static_cast<float>(x) / bw;
    float r = static_cast<float>(x + w) / bw;
    float top = -static_cast<float>(y) / bh;
    float bottom = -static_cast<float>(y + h) / bh;
    s.uv = {Vector2{l, bottom}, Vector2{l, top}, Vector2{r, top}, Vector2{r, bottom}};
    return s;
}

// Just enough host for a canvas: a chosen device and a screen size.
class CanvasHost : public platform::Host {
public:
    // Keeps a reference to the device, which must therefore outlive the host. The size goes into
    // the app services, where the canvas can learn the screen's shape.
    CanvasHost(RenderDevice& device, int w, int h) : device(device) {
        app.width = w;
        app.height = h;
    }
    RenderDevice& renderDevice() override { return device; }
    platform::Audio& audio() override { return sound; }
    platform::Preferences& preferences() override { return prefs; }
    platform::DataFolder& dataFolder() override { return data; }
    platform::AppServices& services() override { return app; }
    platform::AdService& adService() override { return ads; }
    platform::RemoteConfig& remoteConfig() override { return remote; }

private:
    RenderDevice& device;
    platform::headless::RecordingAudio sound;
    platform::headless::MemoryPreferences prefs;
    platform::headless::DirectoryDataFolder data;
    platform::headless::HeadlessServices app;
    platform::headless::ScriptedAdService ads;
    platform::headless::ScriptedRemoteConfig remote;
};

// Every kind of canvas drawing: plain, rotated, tinted, translucent and masked quads, a textured
// triangle, flat rectangles, a circle, a triangle and lines (and the bars on tall screens).
// Returns the textures, which the recorded draws point at.
std::vector<std::shared_ptr<Texture>> drawScene(RenderDevice& device, int w, int h) {
    // Runs the same calls whatever the device, so a recorded frame and a GL frame of equal size
    // can be compared pixel by pixel and call by call.
    CanvasHost host(device, w, h);
    auto splitTex = texture(device, 8, 8, [](int x, int y) { return split(x, y, 8); });
    auto quadTex = texture(device, 16, 16, [](int x, int y) { return quadrants(x, y, 16); });
    auto whiteTex = texture(device, 8, 8, [](int, int) { return WHITE; });
    if (!splitTex || !quadTex || !whiteTex) {
        ADD_FAILURE() << "no textures";
        return {};
    }
    Material splitMat(splitTex);
    Material quadMat(quadTex);
    Material whiteMat(whiteTex);
    TextureSettings splitAll = region(*splitTex, 0, 0, 8, 8);
    TextureSettings quadAll = region(*quadTex, 0, 0, 16, 16);
    TextureSettings whiteAll = region(*whiteTex, 0, 0, 8, 8);

    device.beginFrame(w, h);
    GameCanvas canvas(host, 800, 640);
    canvas.beginDraw();
    // The background spans the canvas's own width instead of 800, because a wide screen gets a
    // wider canvas.
    float width = static_cast<float>(canvas.getCanvasWidth());
    canvas.drawColorRectangle({0.2f, 0.25f, 0.3f, 1.0f}, {0, 0}, {width, 640});
    canvas.drawTexture(splitMat, splitAll, {40, 40}, 0.0f, {20, 20});
    canvas.drawTexture(quadMat, quadAll, {330, 120}, 30.0f, {10, 10}, {0.5f, 0.5f});
    canvas.drawTexture(whiteMat, whiteAll, {450, 40}, 0.0f, {20, 20}, {0, 0}, {1.0f, 0.5f, 0.25f, 1.0f});
    // Half-transparent white tint over the background, which checks blending: a red texel over
    // (0.2, 0.25, 0.3) gives (0.6, 0.125, 0.15).
    canvas.drawTexture(splitMat, splitAll, {620, 40}, 0.0f, {20, 20}, {0, 0}, {1.0f, 1.0f, 1.0f, 0.5f});
    canvas.setRectMask(60, 300, 100, 120);
    canvas.drawTexture(quadMat, quadAll, {40, 260}, 0.0f, {12.5f, 12.5f});
    // The mask stays set until it is cleared, so it has to go before the next unmasked draw.
    canvas.clearMask();
    canvas.setCircleMask(380, 380, 90);
    canvas.drawTexture(quadMat, quadAll, {280, 280}, 0.0f, {12.5f, 12.5f});
    canvas.clearMask();
    canvas.drawColorCircle({0.9f, 0.8f, 0.1f, 1.0f}, {600, 380}, 80);
    // Lies partly over the circle, so the result depends on the draw order. The circle still shows
    // above and below it, which the test needs, as it wants every triangle draw on top somewhere.
    canvas.drawColorRectangle({0.1f, 0.9f, 0.5f, 0.5f}, {540, 330}, {200, 100});
    const Vector2 tri[] = {{60, 600}, {260, 600}, {160, 480}};
    canvas.drawColorTriangle({0.6f, 0.4f, 1.0f, 1.0f}, tri);
    const Vector2 line[] = {{300, 500}, {700, 500}, {700, 600}};
    canvas.drawColorLine({1, 1, 1, 1}, line);
    const Vector2 polyVerts[] = {{0, 0}, {160, 0}, {0, 140}};
    const Vector2 polyUv[] = {{0, 0}, {1, 0}, {0, 1}};
    canvas.drawPolyTexture(quadMat, quadAll, {400, 480}, polyVerts, polyUv, {0.5f, 1.0f, 1.0f, 1.0f});
    canvas.endDraw();
    device.endFrame();
    return {splitTex, quadTex, whiteTex};
}

// Channels run from 0 to 1. Alpha is not kept, because blending starts from an opaque screen;
// topDraw stays -1 where nothing but the clear reached the point.
struct Expected {
    float r = 0, g = 0, b = 0;
    int topDraw = -1; // the last draw that covered the point
};

// Evaluates a recorded frame at one pixel centre, independently of GL: coverage, texture lookup
// (repeat), tint, mask and source-alpha blending. Nothing when the point is too close to an edge, a
// mask border, a line or a texel boundary for the answer to be certain.
std::optional<Expected> evaluate(const RecordingRenderDevice& rec, float px, float py) {
    // In pixels. A rasteriser may decide either way for a centre this close to an edge, so such
    // points are left out instead of guessed.
    constexpr float MARGIN = 1.25f;
    const float W = static_cast<float>(rec.width());
    const float H = static_cast<float>(rec.height());
    Expected out; // cleared to opaque black by the canvas
    const auto& draws = rec.draws();
    for (std::size_t di = 0; di < draws.size(); ++di) {
        const auto& d = draws[di];
        // Lines give no colour here: a point within 2 pixels of a segment is given up, even if a
        // later draw covers it. So a line draw can't become topDraw.
        if (d.kind == RecordingRenderDevice::Kind::ColorLines) {
            for (std::size_t i = 0; i + 1 < d.colorVertices.size(); i += 2) {
                float ax = d.colorVertices[i].x * W, ay = d.colorVertices[i].y * H;
                float bx = d.colorVertices[i + 1].x * W, by = d.colorVertices[i + 1].y * H;
                float dx = bx - ax, dy = by - ay;
                float len2 = dx * dx + dy * dy;
                // Finds the nearest point of the segment. From (0, 0) to (10, 0), the point (4, 3)
                // gives t = 0.4 and a distance of 3. The clamp keeps t between the two ends, and a
                // segment of no length uses its start, which avoids dividing by zero.
                float t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0f, 1.0f) : 0.0f;
                if (std::hypot(px - (ax + t * dx), py - (ay + t * dy)) < 2.0f) {
                    return std::nullopt;
                }
            }
            continue;
        }
        bool textured = d.kind == RecordingRenderDevice::Kind::Textured;
        std::size_t n = textured ? d.texVertices.size() : d.colorVertices.size();
        // Steps through whole triangles; one or two vertices left over at the end are ignored.
        for (std::size_t i = 0; i + 2 < n; i += 3) {
            float x[3], y[3];
            for (int k = 0; k < 3; ++k) {
                x[k] = (textured ? d.texVertices[i + k].x : d.colorVertices[i + k].x) * W;
                y[k] = (textured ? d.texVertices[i + k].y : d.colorVertices[i + k].y) * H;
            }
            // Twice the signed area, positive when the corners run anticlockwise with y upwards.
            // Triangles of almost no area are skipped, which also keeps the division for lambda
            // away from zero.
            float area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
            if (std::fabs(area) < 1e-4f) {
                continue;
            }
            // Turns the edge distances positive on the inner side, whichever way the triangle
            // winds.
            float sign = area > 0 ? 1.0f : -1.0f;
            bool inside = true;
            bool outside = false;
            float lambda[3];
            for (int k = 0; k < 3; ++k) {
                int a = (k + 1) % 3, b = (k + 2) % 3; // the edge opposite vertex k
                float ex = x[b] - x[a], ey = y[b] - y[a];
                float cross = ex * (py - y[a]) - ey * (px - x[a]);
                float dist = sign * cross / std::hypot(ex, ey);
                // The weight of vertex k, with the three adding up to 1. For (0, 0), (10, 0), (0,
                // 10) and the point (2, 3), they are 0.5, 0.2 and 0.3, while the edge distances
                // are about 3.5, 2 and 3, so the point counts as inside.
                lambda[k] = sign * cross / std::fabs(area);
                if (dist <= -MARGIN) {
                    outside = true;
                }
                if (dist < MARGIN) {
                    inside = false;
                }
            }
            // Tested before inside: a point well beyond one edge is surely not covered, even when
            // it lies close to the line through another edge.
            if (outside) {
                continue;
            }
            // Points along the diagonal shared by a quad's two triangles are also given up here,
            // since each triangle is judged alone. That costs some samples but avoids counting the
            // pixel twice or not at all.
            if (!inside) {
                return std::nullopt;
            }
            float r = 0, g = 0, b = 0, a = 0, u = 0, v = 0;
            for (int k = 0; k < 3; ++k) {
                if (textured) {
                    const TexVertex& tv = d.texVertices[i + k];
                    // Straight linear weighting is enough, as the vertices carry just x and y and
                    // there is no perspective to correct for.
                    r += lambda[k] * tv.r, g += lambda[k] * tv.g, b += lambda[k] * tv.b, a += lambda[k] * tv.a;
                    u += lambda[k] * tv.u, v += lambda[k] * tv.v;
                } else {
                    const ColorVertex& cv = d.colorVertices[i + k];
                    r += lambda[k] * cv.r, g += lambda[k] * cv.g, b += lambda[k] * cv.b, a += lambda[k] * cv.a;
                }
            }
            if (textured) {
                const TexturedState& s = d.state;
                // maskInfo holds left, bottom, width and height in pixels. m is the distance to
                // the nearest side, negative outside: with {20, 20, 60, 60}, the point (15, 50)
                // gives -5, so this triangle leaves the colour and topDraw alone.
                if (s.pass == 1 && s.maskType == TexturedState::MASK_RECT) {
                    float dl = px - s.maskInfo[0], db = py - s.maskInfo[1];
                    float dr = s.maskInfo[0] + s.maskInfo[2] - px, dt = s.maskInfo[1] + s.maskInfo[3] - py;
                    float m = std::min({dl, db, dr, dt});
                    if (std::fabs(m) < MARGIN) {
                        return std::nullopt;
                    }
                    if (m < 0) {
                        continue;
                    }
                } else if (s.pass == 1 && s.maskType == TexturedState::MASK_CIRCLE) {
                    // Here maskInfo holds the centre and then the radius, and m is again positive
                    // inside.
                    float m = s.maskInfo[2] - std::hypot(px - s.maskInfo[0], py - s.maskInfo[1]);
                    if (std::fabs(m) < MARGIN) {
                        return std::nullopt;
                    }
                    if (m < 0) {
                        continue;
                    }
                }
                // Bilinear footprint with repeat: certain only when its four texels agree. Row -v * H
                // counts from the image's top.
                int tw = s.texture->width(), th = s.texture->height();
                // Texel centres sit at half positions, hence the 0.5. On an 8 row image v = -0.5
                // gives fy = 3.5, so rows 3 and 4 are mixed; in the split texture those are red
                // and blue, and the point is given up.
                float fx = u * static_cast<float>(tw) - 0.5f, fy = -v * static_cast<float>(th) - 0.5f;
                int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
                // In C++ the remainder of a negative number is negative, so n is added and the
                // remainder taken again: with n = 8, -1 becomes 7 and 8 becomes 0.
                auto wrap = [](int c, int n) { return ((c % n) + n) % n; };
                std::array<std::uint8_t, 4> first{};
                for (int k = 0; k < 4; ++k) {
                    auto texel = s.texture->readPixels(wrap(x0 + (k & 1), tw), wrap(y0 + (k >> 1), th), 1, 1);
                    std::array<std::uint8_t, 4> c{texel[0], texel[1], texel[2], texel[3]};
                    if (k == 0) {
                        first = c;
                    } else if (c != first) {
                        return std::nullopt;
                    }
                }
                float tr = first[0] / 255.0f, tg = first[1] / 255.0f, tb = first[2] / 255.0f, ta = first[3] / 255.0f;
                // Pass 1 multiplies the texel by the interpolated vertex colour, alpha included;
                // otherwise the texel replaces it entirely.
                if (s.pass == 1) {
                    r *= tr, g *= tg, b *= tb, a *= ta;
                } else {
                    r = tr, g = tg, b = tb, a = ta;
                }
            }
            // Blends over what the earlier draws left, so the draws must be walked in the order
            // they were recorded.
            out.r = r * a + out.r * (1 - a);
            out.g = g * a + out.g * (1 - a);
            out.b = b * a + out.b * (1 - a);
            out.topDraw = static_cast<int>(di);
        }
    }
    return out;
}

// Opens a window and GL device for a single test. Tests take their sizes from width and height,
// which hold what the window reports, not what was asked for.
class GlDevice : public ::testing::Test {
protected:
    void open(int w, int h) {
        window = com::velk::testing::openGlWindow(w, h);
        ASSERT_NE(window, nullptr);
        window->drawableSize(width, height);
        // Made after the window, because it needs the current context that the window brings.
        device = std::make_unique<GlesRenderDevice>();
        ASSERT_TRUE(device->isReady());
    }
    // Takes a read-back buffer of width pixels a row, top row first, so the buffer must have been
    // read with the fixture's own width.
    Rgba8 pixel(const std::vector<std::uint8_t>& px, int x, int yFromTop) const {
        const std::uint8_t* p = &px[(static_cast<std::size_t>(yFromTop) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // The pixel at a fraction of the screen (0, 0 top-left).
    Rgba8 at(const std::vector<std::uint8_t>& px, float fx, float fy) const {
        // The product is cut down to a whole pixel: at 250x200, (0.5, 0.2) is pixel (125, 40).
        // Fractions must stay below 1, as 1 would land just past the last column or row.
        return pixel(px, static_cast<int>(fx * width), static_cast<int>(fy * height));
    }

    // Declared before device, since members are destroyed in reverse order: the device goes first,
    // while the window and its context still exist.
    std::unique_ptr<platform::sdl::SdlWindow> window;
    std::unique_ptr<GlesRenderDevice> device;
    int width = 0;
    int height = 0;
};

// Leaves alpha out and allows a few steps a channel for rounding in blending and filtering.
bool near(Rgba8 a, Rgba8 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string str(Rgba8 c) {
    std::ostringstream s;
    s << "(" << c.r << "," << c.g << "," << c.b << ")";
    return s.str();
}

// The parameter is the window's width and height.
class GlDeviceScene : public GlDevice, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The same canvas frame on the recording device and on GL: every sampled pixel whose colour is
// certain from the recorded geometry matches, and both count the same draw calls.
TEST_P(GlDeviceScene, MatchesTheRecordedFrame) {
    QM_REQUIRE_DISPLAY();
    open(GetParam().first, GetParam().second);
    RecordingRenderDevice recording;
    // Must stay in scope until the loop below is done, because evaluate reads texels through the
    // raw pointers in the recorded states.
    auto recordedTextures = drawScene(recording, width, height);
    auto glTextures = drawScene(*device, width, height);
    // evaluate starts from black and knows nothing of clears, so a second one would make its
    // answers wrong.
    ASSERT_EQ(recording.clears(), 1);
    EXPECT_EQ(device->drawCallCount(), recording.drawCallCount());
    auto px = device->readFramebuffer(width, height);

    int compared = 0;
    std::set<int> seen;
    std::vector<std::string> mismatches;
    // Samples one pixel in nine; the added 0.5 below moves each sample to its pixel's centre.
    for (int y = 1; y < height; y += 3) {
        for (int x = 1; x < width; x += 3) {
            auto e = evaluate(recording, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            if (!e) {
                continue;
            }
            ++compared;
            seen.insert(e->topDraw);
            Rgba8 want{static_cast<int>(std::lround(e->r * 255)), static_cast<int>(std::lround(e->g * 255)),
                       static_cast<int>(std::lround(e->b * 255)), 255};
            // The sample's y counts from the bottom and the buffer's rows from the top: at a
            // height of 200, y = 1 is row 198.
            Rgba8 got = pixel(px, x, height - 1 - y);
            // Keeps the first ten mismatches to limit the output, but the loop goes on so that
            // compared and seen cover the whole frame.
            if (!near(got, want, 4) && mismatches.size() < 10) {
                mismatches.push_back("pixel (" + std::to_string(x) + ", " + std::to_string(y) + " from bottom): GL " +
                                     str(got) + ", expected " + str(want) + " from draw " + std::to_string(e->topDraw));
            }
        }
    }
    for (const auto& m : mismatches) {
        ADD_FAILURE() << m;
    }
    // Guards against a pass in which evaluate gave up nearly everywhere. At 250x200 there are 83 *
    // 67 = 5561 samples, and more than 1666 must have been decided.
    EXPECT_GT(compared, width * height / 30);
    // Every triangle-drawing call is on top somewhere among the compared points.
    const auto& draws = recording.draws();
    // A draw hidden entirely by later ones fails here, so anything added to drawScene must leave
    // each triangle draw visible somewhere. Lines are left out because evaluate gives them no
    // colour.
    for (std::size_t i = 0; i < draws.size(); ++i) {
        if (draws[i].kind != RecordingRenderDevice::Kind::ColorLines) {
            EXPECT_TRUE(seen.count(static_cast<int>(i))) << "draw " << i << " was never checked";
        }
    }
}

// 5:4, portrait (black bars) and wide (a wider canvas).
INSTANTIATE_TEST_SUITE_P(ScreenShapes, GlDeviceScene,
                         ::testing::Values(std::pair{250, 200}, std::pair{200, 260}, std::pair{320, 150}));

struct Draws {
    std::shared_ptr<Texture> a;
    std::shared_ptr<Texture> b;
};

// Keeps a raw pointer, so the texture must still exist when the state is drawn. info is in pixels
// from the bottom left: left, bottom, width, height for a rectangle; centre and radius for a
// circle, whose last value is not used.
TexturedState state(const Texture* t, int pass, int maskType = 0, std::array<float, 4> info = {0, 0, 0, 0}) {
    TexturedState s;
    s.texture = t;
    s.pass = pass;
    s.maskType = maskType;
    for (int i = 0; i < 4; ++i) {
        s.maskInfo[i] = info[i];
    }
    return s;
}

// Corners are fractions of the screen with y upwards. v runs from -1 at y0 to 0 at y1, which puts
// the image's top row at the upper edge. The tint travels in the vertices, not in the state, so
// quads that differ by tint alone can share a batch.
void texQuad(RenderDevice& d, const TexturedState& s, float x0, float y0, float x1, float y1, Color c) {
    const TexVertex v[6] = {{x0, y0, 0, -1, c.r, c.g, c.b, c.a}, {x0, y1, 0, 0, c.r, c.g, c.b, c.a},
                            {x1, y1, 1, 0, c.r, c.g, c.b, c.a},  {x1, y1, 1, 0, c.r, c.g, c.b, c.a},
                            {x1, y0, 1, -1, c.r, c.g, c.b, c.a}, {x0, y0, 0, -1, c.r, c.g, c.b, c.a}};
    d.drawTextured(s, v, 6);
}

// The optional seventh vertex is an incomplete triangle, which GL ignores in a single draw. Kept
// in a batch, it would shift the corners of each triangle appended after it.
void colorQuad(RenderDevice& d, float x0, float y0, float x1, float y1, Color c, bool strayVertex = false) {
    const ColorVertex v[7] = {{x0, y0, c.r, c.g, c.b, c.a}, {x0, y1, c.r, c.g, c.b, c.a}, {x1, y1, c.r, c.g, c.b, c.a},
                              {x1, y1, c.r, c.g, c.b, c.a}, {x1, y0, c.r, c.g, c.b, c.a}, {x0, y0, c.r, c.g, c.b, c.a},
                              {x1, y0, 1, 1, 1, 1}};
    d.drawColorTriangles(v, strayVertex ? 7 : 6);
}

// Overlapping draws across a texture change, a pass change, mask changes and program changes, with
// merges in between; the order of covering matters everywhere.
void drawBatchFrame(RenderDevice& d, const Texture& a, const Texture& b, int w, int h) {
    d.beginFrame(w, h);
    d.clear(0, 0, 0, 1);
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    texQuad(d, state(&a, 0), 0.0f, 0.0f, 0.5f, 0.5f, {1, 1, 1, 1});
    texQuad(d, state(&a, 0), 0.25f, 0.25f, 0.75f, 0.75f, {1, 1, 1, 1});
    texQuad(d, state(&b, 0), 0.5f, 0.0f, 1.0f, 0.5f, {1, 1, 1, 1});                        // texture change
    // Masks are in pixels while the quads use fractions: at 160x120 this one covers x from 16 to
    // 96 and y from 12 to 60.
    auto rect1 = state(&b, 1, TexturedState::MASK_RECT, {0.1f * fw, 0.1f * fh, 0.5f * fw, 0.4f * fh});
    texQuad(d, rect1, 0.0f, 0.0f, 1.0f, 1.0f, {1.0f, 0.5f, 0.5f, 0.7f});                     // pass change
    texQuad(d, rect1, 0.1f, 0.5f, 0.4f, 0.9f, {0.5f, 1.0f, 0.5f, 0.6f});                     // tint only: merges
    auto rect2 = state(&b, 1, TexturedState::MASK_RECT, {0.3f * fw, 0.2f * fh, 0.5f * fw, 0.6f * fh});
    texQuad(d, rect2, 0.0f, 0.0f, 1.0f, 1.0f, {0.5f, 0.5f, 1.0f, 0.5f});                     // mask change
    auto circle = state(&b, 1, TexturedState::MASK_CIRCLE, {0.6f * fw, 0.5f * fh, 0.3f * fh, 0});
    texQuad(d, circle, 0.0f, 0.0f, 1.0f, 1.0f, {1.0f, 1.0f, 0.2f, 0.8f});                    // mask kind change
    colorQuad(d, 0.2f, 0.2f, 0.6f, 0.8f, {0.1f, 0.9f, 0.9f, 0.5f});                          // program change
    colorQuad(d, 0.5f, 0.1f, 0.9f, 0.6f, {0.9f, 0.2f, 0.6f, 0.5f}, true);                    // a stray vertex
    // Follows the stray vertex in the same batch, so it would come out distorted if that vertex
    // were kept.
    colorQuad(d, 0.05f, 0.6f, 0.3f, 0.95f, {0.3f, 0.3f, 0.9f, 0.8f});
    const ColorVertex l1[2] = {{0.0f, 0.33f, 1, 1, 1, 1}, {1.0f, 0.33f, 1, 1, 1, 1}};
    const ColorVertex l2[2] = {{0.7f, 0.0f, 0, 1, 0, 1}, {0.7f, 1.0f, 0, 1, 0, 1}};
    d.drawColorLines(l1, 2);
    d.drawColorLines(l2, 2);
    // Has the same state as the first quads but cannot join them, because it must cover what was
    // drawn in between.
    texQuad(d, state(&a, 0), 0.6f, 0.6f, 0.95f, 0.95f, {1, 1, 1, 1});
    d.endFrame();
}

TEST_F(GlDevice, BatchingKeepsThePictureAndCountsLikeTheRecordingDevice) {
    QM_REQUIRE_DISPLAY();
    open(160, 120);
    auto a = texture(*device, 8, 8, [](int x, int y) { return quadrants(x, y, 8); });
    auto b = texture(*device, 8, 8, [](int x, int y) { return split(x, y, 8); });
    ASSERT_TRUE(a && b);

    drawBatchFrame(*device, *a, *b, width, height);
    // Read before the next frame: the later count is expected to be 13, not 21, so counting starts
    // anew with a frame. The pixels are also copied out before they are overdrawn.
    int batched = device->drawCallCount();
    auto batchedPixels = device->readFramebuffer(width, height);

    device->setBatching(false);
    drawBatchFrame(*device, *a, *b, width, height);
    int unbatched = device->drawCallCount();
    auto immediatePixels = device->readFramebuffer(width, height);

    RecordingRenderDevice recording;
    // Textures come from the device that draws them, so the recording device gets its own, with
    // the same patterns.
    auto ra = texture(recording, 8, 8, [](int x, int y) { return quadrants(x, y, 8); });
    auto rb = texture(recording, 8, 8, [](int x, int y) { return split(x, y, 8); });
    drawBatchFrame(recording, *ra, *rb, width, height);

    // a a | b | b-rect1 x2 | b-rect2 | b-circle | colour x3 | lines x2 | a
    EXPECT_EQ(batched, 8);
    EXPECT_EQ(recording.drawCallCount(), batched);
    // One draw for each of the 13 calls: seven textured quads, three colour quads, two lines and
    // the last textured quad.
    EXPECT_EQ(unbatched, 13);
    // Software rasterisers take 8-bit shortcuts on some rectangles, so a colour may be one step off;
    // a batching fault (order, state, a lost or shifted triangle) is far more than that.
    int differing = 0;
    for (std::size_t i = 0; i < batchedPixels.size(); i += 4) {
        bool off = false;
        for (int c = 0; c < 3; ++c) {
            off = off || std::abs(batchedPixels[i + c] - immediatePixels[i + c]) > 1;
        }
        // Counts every differing pixel but prints the first five.
        if (off && ++differing <= 5) {
            int p = static_cast<int>(i / 4);
            ADD_FAILURE() << "pixel " << p % width << "," << p / width << " from the top: batched "
                          << str({batchedPixels[i], batchedPixels[i + 1], batchedPixels[i + 2], 255}) << ", immediate "
                          << str({immediatePixels[i], immediatePixels[i + 1], immediatePixels[i + 2], 255});
        }
    }
    EXPECT_EQ(differing, 0) << "batching changed the picture";
    // Two blank frames would also match, so the frame must hold more than 12 different colours for
    // the comparison to mean anything.
    std::set<std::array<std::uint8_t, 3>> colours;
    for (std::size_t i = 0; i + 3 < batchedPixels.size(); i += 4) {
        colours.insert({batchedPixels[i], batchedPixels[i + 1], batchedPixels[i + 2]});
    }
    EXPECT_GT(colours.size(), 12u) << "the frame drew too little to tell anything";
}

// A top-down PNG upload draws upright with the canvas's negative v, whole or as a region, and with or
// without the GPU's own repeat on non-power-of-two sizes.
TEST_F(GlDevice, TexturesDrawUprightThroughTheCanvas) {
    QM_REQUIRE_DISPLAY();
    open(250, 200);
    struct Case {
        int w, h;
        bool npotRepeat;
        int regionY, regionH; // the rows drawn
        Rgba8 top, bottom;
    };
    const Case cases[] = {
        {8, 8, true, 0, 8, RED, BLUE},      {6, 10, true, 0, 10, RED, BLUE}, {6, 10, false, 0, 10, RED, BLUE},
        {8, 8, true, 4, 4, BLUE, BLUE},     {8, 8, true, 0, 4, RED, RED},    {6, 10, false, 5, 5, BLUE, BLUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.npotRepeat ? " gpu repeat" : " emulated") +
                     " rows " + std::to_string(c.regionY) + "+" + std::to_string(c.regionH));
        // Set before the texture is made, so that its creation and its drawing run under the same
        // mode.
        device->setNpotRepeat(c.npotRepeat);
        auto t = texture(*device, c.w, c.h, [&](int x, int y) { return split(x, y, c.h); });
        ASSERT_NE(t, nullptr);
        CanvasHost host(*device, width, height);
        Material m(t);
        TextureSettings r = region(*t, 0, c.regionY, c.w, c.regionH);
        device->beginFrame(width, height);
        GameCanvas canvas(host, 800, 640);
        canvas.beginDraw();
        // Scales the region to the full 800x640 canvas: six columns by 133.3 and five rows by 128.
        // The window has the same 5:4 shape, so no bars get in the way of the samples.
        canvas.drawTexture(m, r, {0, 0}, 0.0f, {800.0f / static_cast<float>(c.w), 640.0f / static_cast<float>(c.regionH)});
        canvas.endDraw();
        device->endFrame();
        auto px = device->readFramebuffer(width, height);
        // Rows 40 and 160 of 200 are far from the colour change at row 100, where filtering mixes
        // red and blue.
        EXPECT_TRUE(near(at(px, 0.5f, 0.2f), c.top)) << "top " << str(at(px, 0.5f, 0.2f));
        EXPECT_TRUE(near(at(px, 0.5f, 0.8f), c.bottom)) << "bottom " << str(at(px, 0.5f, 0.8f));
    }
}

// Coordinates past the image repeat it, also on non-power-of-two textures where the device may have
// to wrap them itself.
TEST_F(GlDevice, TextureCoordinatesRepeat) {
    QM_REQUIRE_DISPLAY();
    open(200, 100);
    for (bool npotRepeat : {true, false}) {
        SCOPED_TRACE(npotRepeat ? "gpu repeat" : "emulated repeat");
        device->setNpotRepeat(npotRepeat);
        // Left half green, right half white; six columns, not a power of two.
        auto t = texture(*device, 6, 10, [](int x, int) { return x < 3 ? GREEN : WHITE; });
        ASSERT_NE(t, nullptr);
        device->beginFrame(width, height);
        device->clear(0, 0, 0, 1);
        TexturedState s = state(t.get(), 0);
        // u runs from 0 to 2, so the image appears twice across the screen.
        const TexVertex v[6] = {{0, 0, 0, -1, 1, 1, 1, 1}, {0, 1, 0, 0, 1, 1, 1, 1}, {1, 1, 2, 0, 1, 1, 1, 1},
                                {1, 1, 2, 0, 1, 1, 1, 1},  {1, 0, 2, -1, 1, 1, 1, 1}, {0, 0, 0, -1, 1, 1, 1, 1}};
        device->drawTextured(s, v, 6);
        device->endFrame();
        auto px = device->readFramebuffer(width, height);
        const Rgba8 want[4] = {GREEN, WHITE, GREEN, WHITE};
        for (int q = 0; q < 4; ++q) {
            // The middle of each quarter, pixels 25, 75, 125 and 175 at a width of 200. Each falls
            // on the middle one of three equal columns, away from filtered borders.
            Rgba8 got = at(px, 0.125f + 0.25f * static_cast<float>(q), 0.5f);
            EXPECT_TRUE(near(got, want[q])) << "quarter " << q << ": " << str(got);
        }
    }
}

// Pass 0 is the texture as it is: the vertex colour and any mask in the state are for pass 1 only.
TEST_F(GlDevice, PassZeroDrawsTheTextureUnchanged) {
    QM_REQUIRE_DISPLAY();
    open(100, 100);
    auto t = texture(*device, 8, 8, [](int x, int y) { return quadrants(x, y, 8); });
    ASSERT_NE(t, nullptr);
    // Both sample points lie in the red quadrant. In the first case a blue tint would turn red to
    // black and the mask would blacken the corner, so red at both points shows that pass 0 ignores
    // them. The half tint gives 127.5, hence 128 and the tolerance.
    struct Case {
        int pass;
        int maskType;
        Color tint;
        Rgba8 centre, corner; // at (0.4, 0.4) from the top-left, and at (0.15, 0.15)
    };
    // A rectangle mask over the middle 20..80 pixels in both directions.
    const Case cases[] = {
        {0, TexturedState::MASK_RECT, {0.0f, 0.0f, 1.0f, 1.0f}, RED, RED},
        {1, TexturedState::MASK_NONE, {1.0f, 1.0f, 1.0f, 1.0f}, RED, RED},
        {1, TexturedState::MASK_NONE, {0.5f, 1.0f, 1.0f, 1.0f}, {128, 0, 0, 255}, {128, 0, 0, 255}},
        {1, TexturedState::MASK_RECT, {1.0f, 1.0f, 1.0f, 1.0f}, RED, {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pass " + std::to_string(c.pass) + " mask " + std::to_string(c.maskType));
        device->beginFrame(width, height);
        device->clear(0, 0, 0, 1);
        // The same mask rectangle goes into each state, also where the type is MASK_NONE and it
        // must have no effect. It is centred, so counting from the top or the bottom makes no
        // difference.
        texQuad(*device, state(t.get(), c.pass, c.maskType, {20, 20, 60, 60}), 0, 0, 1, 1, c.tint);
        device->endFrame();
        auto px = device->readFramebuffer(width, height);
        EXPECT_TRUE(near(at(px, 0.4f, 0.4f), c.centre)) << str(at(px, 0.4f, 0.4f));
        EXPECT_TRUE(near(at(px, 0.15f, 0.15f), c.corner)) << str(at(px, 0.15f, 0.15f));
    }
}

TEST_F(GlDevice, KeepsTexturePixelsAndRefusesBrokenImages) {
    QM_REQUIRE_DISPLAY();
    open(64, 64);
    auto t = texture(*device, 6, 10, [](int x, int y) { return split(x, y, 10); });
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 6);
    EXPECT_EQ(t->height(), 10);
    // The first and the last pixel together show that row 0 is the image's top and that the 6x10
    // size is kept.
    auto row0 = t->readPixels(0, 0, 1, 1);
    auto row9 = t->readPixels(5, 9, 1, 1);
    EXPECT_EQ((std::vector<std::uint8_t>{255, 0, 0, 255}), row0);
    EXPECT_EQ((std::vector<std::uint8_t>{0, 0, 255, 255}), row9);

    // Starts after the good texture is made, so the line counts below belong to the refused
    // images, one line for each.
    com::velk::testing::LogCapture log;
    // Begins like a PNG signature and then breaks off, so the image is refused for its content and
    // not for being empty.
    std::vector<std::uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_EQ(device->createTexture(junk.data(), junk.size()), nullptr);
    EXPECT_EQ(device->createTexture(nullptr, 0), nullptr);
    EXPECT_EQ(log.lines.size(), 2u);

    // A header claiming more than the GPU takes is refused before any pixel memory is taken.
    std::vector<std::uint8_t> rgba(4 * 4 * 4, 0x80);
    auto huge = com::velk::platform::PngImage::encode(4, 4, rgba.data());
    ASSERT_TRUE(huge.has_value());
    // In a PNG the width is at bytes 16 to 19 and the height at 20 to 23, highest byte first;
    // 30000 becomes 0, 0, 0x75, 0x30. The header's checksum is left as it was, so the exact log
    // text below is what shows that the size was the reason.
    for (int i = 0; i < 2; ++i) {
        const std::uint32_t side = 30000;
        for (int b = 0; b < 4; ++b) {
            (*huge)[16 + i * 4 + b] = static_cast<std::uint8_t>(side >> (24 - 8 * b));
        }
    }
    EXPECT_EQ(device->createTexture(huge->data(), huge->size()), nullptr);
    EXPECT_EQ(log.count("Texture too large for this GPU: 30000x30000"), 1);
    EXPECT_EQ(log.lines.size(), 3u);
}

// A texture dropped while its draw is still waiting in a batch is drawn first, not sampled after
// it is gone.
TEST_F(GlDevice, DroppingATextureFlushesItsPendingDraw) {
    QM_REQUIRE_DISPLAY();
    open(64, 64);
    auto t = texture(*device, 8, 8, [](int, int) { return RED; });
    ASSERT_NE(t, nullptr);
    device->beginFrame(width, height);
    device->clear(0, 0, 0, 1);
    texQuad(*device, state(t.get(), 0), 0, 0, 1, 1, {1, 1, 1, 1});
    // Drops the test's only reference while the quad may still be waiting, before endFrame would
    // send it.
    t.reset();
    device->endFrame();
    auto px = device->readFramebuffer(width, height);
    EXPECT_TRUE(near(at(px, 0.5f, 0.5f), RED)) << str(at(px, 0.5f, 0.5f));
    // The early flush must also empty the batch; a second draw at endFrame would make this 2.
    EXPECT_EQ(device->drawCallCount(), 1);
}

} // namespace
