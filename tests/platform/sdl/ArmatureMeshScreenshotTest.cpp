/*
 * Renders two copies of an example armature in a real window, saves a screenshot and checks its
 * pixels to show that a mesh bends between two bones. The test converts the example's manifest to
 * armature JSON and runs a host for a fixed number of frames with a listener that builds, updates
 * and draws both copies. The textures are painted in code, in colours that simple tests can tell
 * apart. The listener keeps its results in public fields, which the test copies out before the
 * host closes; then the saved picture is decoded and sampled at points worked out from the bone
 * angles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ArmatureWriter.h"
#include "GlTestWindow.h"
#include "core/graphics/ArmatureComponent.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "platform/PngImage.h"
#include "platform/sdl/SdlHost.h"

using com::velk::core::graphics::ArmatureComponent;
using com::velk::core::graphics::ArmatureLoader;
using com::velk::core::graphics::GameCanvas;
using com::velk::core::graphics::SimpleSprite;
using com::velk::core::graphics::TexturesAtlas;
using com::velk::core::misc::Vector3;
using com::velk::platform::PngImage;
using com::velk::platform::sdl::EngineOptions;
using com::velk::platform::sdl::SdlHost;

namespace {

// One unit is one pixel, since both copies are drawn at scale 1, and y grows downwards. Both stand
// on FLOOR_Y, far enough apart for their search areas not to overlap.
constexpr int SCREEN_W = 1000;
constexpr int SCREEN_H = 640;
constexpr int FLOOR_Y = 560;
constexpr int STILL_X = 300;
constexpr int BOWING_X = 700;
// Has to be long enough for the bow to finish, as the last frame is the one saved.
constexpr int FRAMES = 60;

// Found from this source file's own path, so the source tree has to be there when the test runs.
const std::filesystem::path EXAMPLE =
    std::filesystem::path(__FILE__).parent_path() / "../../../tools/datagen/examples/exampleSprout_ske.json";

// The pictures of the example sprout, painted here: a stalk of green bands with a magenta top, a
// flower (shut red, open orange) and a brown pot.
class SproutPictures {
public:
    static constexpr int W = 256, H = 256;

    // Starts fully transparent; what fill does not paint stays so.
    SproutPictures() : rgba(static_cast<std::size_t>(W) * H * 4, 0) {
        fill(0, 0, 40, 25, 230, 60, 200);
        // Band 0 is the magenta top, so the green starts at row 25 and the seventh band ends at
        // row 200. Both greens pass isStalkGreen: the dark one has 110 against 30 + 40 and 40 +
        // 30.
        for (int band = 1; band < 8; ++band) {
            const bool light = band % 2 == 1;
            fill(0, band * 25, 40, 25, light ? 90 : 30, light ? 200 : 110, light ? 80 : 40);
        }
        fill(40, 0, 80, 60, 220, 50, 50);
        fill(120, 0, 80, 60, 255, 170, 0);
        fill(40, 60, 90, 60, 150, 90, 50);
    }

    std::vector<std::uint8_t> png() const {
        // Gives an empty vector if encoding fails.
        return PngImage::encode(W, H, rgba.data()).value_or(std::vector<std::uint8_t>{});
    }

private:
    // Paints an opaque rectangle. It does no clipping, so the rectangle must lie inside the
    // picture.
    void fill(int left, int top, int w, int h, int r, int g, int b) {
        for (int y = top; y < top + h; ++y) {
            for (int x = left; x < left + w; ++x) {
                std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * W + x) * 4];
                p[0] = static_cast<std::uint8_t>(r);
                p[1] = static_cast<std::uint8_t>(g);
                p[2] = static_cast<std::uint8_t>(b);
                p[3] = 255;
            }
        }
    }

    std::vector<std::uint8_t> rgba;
};

// Two sprouts of the example armature: one standing in its setup pose, one bowing (an action played
// once that holds its bow).
class SproutScreen : public com::velk::platform::HostListener {
public:
    SproutScreen(SdlHost& host, std::string json) : host(host), json(std::move(json)) {}

    void onLaunch() override {
        canvas = std::make_unique<GameCanvas>(host, SCREEN_W, SCREEN_H);
        const std::vector<std::uint8_t> png = SproutPictures().png();
        atlas = std::make_shared<TexturesAtlas>("sprout");
        atlas->addTextureSettings("sprout_stalk", 0, 0, 40, 200);
        // Covers both flower pictures, 80 wide each, which is why its sprite below is made with 2,
        // 1.
        atlas->addTextureSettings("sprout_flower", 40, 0, 160, 60);
        atlas->addTextureSettings("sprout_pot", 40, 60, 90, 60);
        atlas->setTextureAtlas(host.renderDevice().createTexture(png.data(), png.size()));
        stalk = std::make_unique<SimpleSprite>(atlas, "sprout_stalk", 1, 1);
        flower = std::make_unique<SimpleSprite>(atlas, "sprout_flower", 2, 1);
        pot = std::make_unique<SimpleSprite>(atlas, "sprout_pot", 1, 1);
        loader = std::make_unique<ArmatureLoader>(host);
        loader->setJson(json);
        // The loader is handed plain pointers; the sprites stay owned by this class. They are
        // declared before the loader and the components, so they are destroyed after them.
        built = loader->init("", 1.0f, {{"sprout_stalk", stalk.get()}, {"sprout_flower", flower.get()},
                                        {"sprout_pot", pot.get()}});
        loader->initArmatureComponent(still, "Armature", "", "");
        loader->initArmatureComponent(bowing, "Armature", "", "");
        built = built && still.armature() && bowing.armature();
        if (built) {
            bowing.animation().play("bow");
        }
    }
    void onFrame() override {
        still.update();
        bowing.update();
        // Read after update and overwritten each frame, so what remains after the run belongs to
        // the last frame.
        tip = bowing.getPosition("sprout_tip_point", {1, 1});
        bowed = bowing.animation().isCompleted();
    }
    void onPostRender() override {
        canvas->beginDraw();
        canvas->drawColorRectangle({0.12f, 0.12f, 0.16f, 1.0f}, {0, 0}, {SCREEN_W, SCREEN_H});
        still.draw(*canvas, STILL_X, FLOOR_Y, {1, 1});
        bowing.draw(*canvas, BOWING_X, FLOOR_Y, {1, 1});
        canvas->endDraw();
    }
    void onTeardown() override {}

    bool built = false;
    bool bowed = false;
    Vector3 tip;

private:
    SdlHost& host;
    std::string json;
    std::unique_ptr<GameCanvas> canvas;
    std::shared_ptr<TexturesAtlas> atlas;
    std::unique_ptr<SimpleSprite> stalk, flower, pot;
    std::unique_ptr<ArmatureLoader> loader;
    ArmatureComponent still, bowing;
};

// Four bytes a pixel, rows from the top. There is no bounds check, and the pointer is good just as
// long as the image.
const std::uint8_t* pixel(const PngImage& image, int x, int y) {
    return &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
}

bool isStalkGreen(const std::uint8_t* p) { return p[1] > p[0] + 40 && p[1] > p[2] + 30; }
bool isTipMagenta(const std::uint8_t* p) { return p[0] > 150 && p[2] > 130 && p[1] < 120; }
bool isFlowerRed(const std::uint8_t* p) { return p[0] > 170 && p[1] < 90 && p[2] < 90; }

// The middle of the pixels of a kind within a rectangle, and how many there are.
struct Spot {
    int count = 0;
    double x = 0, y = 0;
};

// The right and bottom edges are exclusive, and the rectangle is cut to the image, so it may reach
// past the edges.
template <typename Is>
Spot spot(const PngImage& image, int x0, int y0, int x1, int y1, Is is) {
    Spot s;
    for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x) {
            if (is(pixel(image, x, y))) {
                ++s.count;
                s.x += x;
                s.y += y;
            }
        }
    }
    if (s.count > 0) {
        s.x /= s.count;
        s.y /= s.count;
    }
    return s;
}

} // namespace

// Leaves build/screenshots/armature_mesh_bend.png: the example sprout standing, and bowed with its
// mesh stalk bent where its two bones meet.
TEST(ArmatureMeshScreenshot, TheExampleSproutsStalkBendsBetweenItsBones) {
    QM_REQUIRE_DISPLAY();
    std::ifstream in(EXAMPLE, std::ios::binary);
    std::stringstream manifest;
    manifest << in.rdbuf();
    std::vector<std::string> errors;
    const auto json = datagen::ArmatureWriter::toArmatureJson(manifest.str(), "exampleSprout_ske.json", errors);
    ASSERT_TRUE(json) << (errors.empty() ? "the example cannot be read" : errors.front());

    const std::string dir = std::string(QM_DATA_DIR) + "/../screenshots";
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/armature_mesh_bend.png";
    // A picture left by an earlier run would otherwise be checked if this one saved nothing.
    std::filesystem::remove(file);
    EngineOptions options;
    options.windowWidth = SCREEN_W;
    options.windowHeight = SCREEN_H;
    options.dataDir = QM_DATA_DIR;
    options.prefsDir = dir + "/prefs";
    options.frames = FRAMES;
    // Frames are counted from 0, so this is the last of the 60.
    options.screenshots.push_back({static_cast<std::uint64_t>(FRAMES - 1), file});
    bool built = false, bowed = false;
    Vector3 tip;
    {
        // The screen is declared after the host and so goes first, while the host its canvas and
        // textures came from is still there.
        SdlHost host(options);
        ASSERT_TRUE(host.open());
        SproutScreen screen(host, *json);
        ASSERT_EQ(host.run(screen), 0);
        built = screen.built;
        bowed = screen.bowed;
        tip = screen.tip;
    }
    ASSERT_TRUE(built) << "the example armature did not build";
    EXPECT_TRUE(bowed) << "the bow never ended";
    std::ifstream shot(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(shot)), std::istreambuf_iterator<char>());
    const auto image = PngImage::decode(bytes.data(), bytes.size());
    ASSERT_TRUE(image);

    // Standing: the stalk rises straight from the pot, its magenta top 200 units above its foot.
    EXPECT_TRUE(isStalkGreen(pixel(*image, STILL_X, FLOOR_Y - 100)));
    const Spot standingTop = spot(*image, STILL_X - 60, FLOOR_Y - 300, STILL_X + 60, FLOOR_Y - 150, isTipMagenta);
    // The top is 40 × 25, 1000 pixels at most; asking for 200 leaves room for the flower drawn
    // over it.
    EXPECT_GT(standingTop.count, 200);
    EXPECT_NEAR(standingTop.x, STILL_X, 2);

    // Bowed: the lower half leans 30 degrees, the upper half 110 degrees, so the top has come down to the
    // right of the joint (at about (750, 423)); a stalk turned as one piece would pass through the empty
    // spot at about (775, 380).
    EXPECT_TRUE(isStalkGreen(pixel(*image, BOWING_X + 12, FLOOR_Y - 72)));  // lower half, 25 up its bone
    EXPECT_TRUE(isStalkGreen(pixel(*image, BOWING_X + 97, FLOOR_Y - 120))); // upper half, 50 along the top bone
    EXPECT_FALSE(isStalkGreen(pixel(*image, BOWING_X + 75, FLOOR_Y - 180)));
    const Spot bowedTop = spot(*image, BOWING_X + 60, FLOOR_Y - 200, BOWING_X + 200, FLOOR_Y - 40, isTipMagenta);
    EXPECT_GT(bowedTop.count, 200);
    EXPECT_GT(bowedTop.y, FLOOR_Y - 137) << "the top hangs below the joint";
    // The tip point sits on the bent top, under the flower.
    EXPECT_NEAR(tip.x, 144, 1);
    EXPECT_NEAR(tip.y, -102.4, 1);
    EXPECT_NEAR(tip.z, 110, 0.5);
    // tip is relative to the place the armature was drawn at, hence the added origin: about (844,
    // 458). Red here shows that the flower has followed the bent top.
    EXPECT_TRUE(isFlowerRed(pixel(*image, BOWING_X + static_cast<int>(tip.x), FLOOR_Y + static_cast<int>(tip.y))));
}
