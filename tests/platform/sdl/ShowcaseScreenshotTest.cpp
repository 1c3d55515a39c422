/*
 * Draws sprites, text and physics in a real window, saves a screenshot and looks for ink in it.
 * runShowcase() opens the host, lets Showcase call the test's draw function in each frame once the
 * resources are ready, and decodes the saved picture after the host has closed. The tests then
 * count pixels that differ from the backdrop, so they prove that something was drawn or cut off in
 * a place, not that it looks right. For that there are the pictures, which stay on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "GlTestWindow.h"
#include "app/managers/ResourcesManager.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/DrawFont.h"
#include "core/misc/TextsProvider.h"
#include "core/physics/PhysicsDemo.h"
#include "platform/PngImage.h"
#include "platform/sdl/SdlHost.h"

using com::velk::core::graphics::GameCanvas;
using com::velk::core::graphics::SimpleSprite;
using com::velk::core::misc::Color;
using com::velk::core::misc::DrawFont;
using com::velk::core::misc::TextsProvider;
using com::velk::platform::PngImage;
using com::velk::platform::sdl::EngineOptions;
using com::velk::platform::sdl::SdlHost;
using com::velk::quillmoor::managers::ResourcesManager;

namespace {

// Runs a real window for `frames` frames with the common resources loading, calls draw on every frame
// once they are ready, and returns the last frame as an image saved under build/screenshots/.
class Showcase : public com::velk::platform::HostListener {
public:
    using Draw = std::function<void(Showcase&, GameCanvas&)>;

    Showcase(SdlHost& host, Draw draw) : host(host), draw(std::move(draw)) {}

    void onLaunch() override {
        canvas = std::make_unique<GameCanvas>(host, 800, 640);
        resources = std::make_unique<ResourcesManager>(&host);
        resources->load();
        // One provider for each language, in the order of LANGUAGES, so the same index picks a
        // language and its texts.
        for (const auto& lang : ResourcesManager::LANGUAGES) {
            texts.push_back(std::make_unique<TextsProvider>(host));
            texts.back()->load("Texts/" + lang);
        }
    }
    void onFrame() override { ++frame; }
    void onPostRender() override {
        canvas->beginDraw();
        // This colour comes out as about 242, 237, 217 in bytes (0.95 * 255 = 242.25), the values
        // isBackground() compares with. Change both together, or the whole picture counts as ink.
        canvas->drawColorRectangle({0.95f, 0.93f, 0.85f, 1.0f}, {0, 0}, {static_cast<float>(canvas->getCanvasWidth()), 640});
        if (resources->isReady()) {
            draw(*this, *canvas);
        }
        canvas->endDraw();
    }
    void onTeardown() override {}

    void useLanguage(std::size_t i) {
        // The code is set first, since setupFontLang() takes no argument and is called to apply
        // it.
        resources->langCode = ResourcesManager::LANGUAGES[i];
        resources->setupFontLang();
    }

    SdlHost& host;
    Draw draw;
    std::unique_ptr<GameCanvas> canvas;
    std::unique_ptr<ResourcesManager> resources;
    std::vector<std::unique_ptr<TextsProvider>> texts;
    int frame = 0;
};

std::optional<PngImage> runShowcase(const std::string& name, int frames, Showcase::Draw draw) {
    const std::string dir = std::string(QM_DATA_DIR) + "/../screenshots";
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/" + name + ".png";
    // A picture left by an earlier run must not be taken for the result of this one.
    std::filesystem::remove(file);
    EngineOptions options;
    options.windowWidth = 1137;
    options.windowHeight = 640;
    options.dataDir = QM_DATA_DIR;
    options.prefsDir = dir + "/prefs";
    options.frames = static_cast<std::uint64_t>(frames);
    // The picture is taken one frame before the run ends: of 40 frames, at number 39. Resources
    // must be ready by then, or it shows only the backdrop.
    options.screenshots.push_back({static_cast<std::uint64_t>(frames - 1), file});
    {
        SdlHost host(options);
        if (!host.open()) {
            ADD_FAILURE() << "no window";
            return std::nullopt;
        }
        // Declared after the host, so it is destroyed first: its canvas and resources were built
        // on that host.
        Showcase scene(host, std::move(draw));
        if (host.run(scene) != 0) {
            ADD_FAILURE() << "run failed";
            return std::nullopt;
        }
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return PngImage::decode(bytes.data(), bytes.size());
}

const std::uint8_t* pixel(const PngImage& image, int x, int y) {
    // Four bytes for each pixel, row after row: in an image 1137 wide, the point (80, 80) starts
    // at (80 * 1137 + 80) * 4 = 364160. There is no range check, so the caller must stay inside
    // the image.
    return &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
}

bool isBackground(const std::uint8_t* p) {
    // A few steps of tolerance in each channel absorb rounding in the renderer.
    return std::abs(p[0] - 242) < 6 && std::abs(p[1] - 237) < 6 && std::abs(p[2] - 217) < 6;
}

// Pixels in a rectangle that are not the backdrop.
int inkIn(const PngImage& image, int x0, int y0, int x1, int y1) {
    int ink = 0;
    // The rectangle is cut to the image, so a caller may reach beyond it; x1 and y1 themselves are
    // not counted.
    for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x) {
            ink += isBackground(pixel(image, x, y)) ? 0 : 1;
        }
    }
    return ink;
}

} // namespace

// Sprites from the generated common atlas turned, scaled, mirrored, tinted and masked, and text
// wrapped and aligned in English, Russian, Arabic and Hindi.
TEST(ShowcaseScreenshot, SpritesAndWrappedText) {
    QM_REQUIRE_DISPLAY();
    std::unique_ptr<SimpleSprite> star;
    auto image = runShowcase("sprites_and_text", 40, [&](Showcase& s, GameCanvas& canvas) {
        // Made on the first draw, because the atlas can be used only after loading, and then kept
        // for the following frames.
        if (!star) {
            star = std::make_unique<SimpleSprite>(s.resources->commonAtlas, "menu_star", 1, 1);
        }
        const float w = static_cast<float>(star->getWidth());
        // The window is 640 high like the canvas, so the checks below use these coordinates
        // directly as pixels.
        star->draw(canvas, 80, 80, 0, {1, 1}, 0, {0.5f, 0.5f});
        star->draw(canvas, 220, 80, 0, {1, 1}, 45, {0.5f, 0.5f});
        star->draw(canvas, 360, 80, 0, {1.6f, 0.6f}, 0, {0.5f, 0.5f});
        star->draw(canvas, 500, 80, 0, {-1, 1}, 0, {0.5f, 0.5f});
        star->draw(canvas, 640, 80, 0, {1, 1}, 0, {0.5f, 0.5f}, Color{1.0f, 0.3f, 0.3f, 1.0f});
        // The mask covers the left half only: it starts at 780 - w / 2 and is w / 2 wide, so it
        // ends at the star's centre.
        canvas.setRectMask(780 - w / 2, 80 - w / 2, w / 2, w);
        star->draw(canvas, 780, 80, 0, {1, 1}, 0, {0.5f, 0.5f});
        canvas.setCircleMask(920, 80, w / 3);
        star->draw(canvas, 920, 80, 0, {1, 1}, 0, {0.5f, 0.5f});
        // Without this the circle mask would stay on and cut away the text.
        canvas.clearMask();
        const std::size_t langs[] = {0, 1, 4, 5}; // en, ru, ar, hi
        for (int i = 0; i < 4; ++i) {
            s.useLanguage(langs[i]);
            const int align = i % 2 == 0 ? DrawFont::ALIGN_AUTO : DrawFont::ALIGN_CENTER;
            const float x = i % 2 == 0 ? 40.0f : 820.0f;
            // The integer division i / 2 gives the row: texts 0 and 1 start at y = 190, texts 2
            // and 3 at 190 + 220 = 410. Even ones stand on the left at 40, odd ones at 820.
            s.resources->defaultFont->textOut(&canvas, x, 190.0f + 110.0f * (i / 2) * 2.0f, s.texts[langs[i]]->getText("about_text1"), -18.0f,
                                              i % 2 == 0 ? 480 : 0, align, 0.4f);
        }
    });
    ASSERT_TRUE(image);
    // Each picture has ink at its centre; the masked halves are cut.
    for (int x : {80, 220, 360, 500, 640, 920}) {
        EXPECT_FALSE(isBackground(pixel(*image, x, 80))) << x;
    }
    EXPECT_GT(inkIn(*image, 750, 40, 780, 120), 400);
    // Starts two pixels past the edge at 780, so a softened border does not count as a leak.
    EXPECT_EQ(inkIn(*image, 782, 40, 830, 120), 0); // right of the rectangle mask
    // The two bands hold one row of texts each, so a whole row that is missing fails its own
    // check.
    EXPECT_GT(inkIn(*image, 0, 180, 1137, 400), 3000);
    EXPECT_GT(inkIn(*image, 0, 400, 1137, 640), 3000);
}

// Balls dropped on a hit map settle on its floor, seen through the physics debug view.
TEST(ShowcaseScreenshot, BallsSettleOnAHitMap) {
    QM_REQUIRE_DISPLAY();
    // Lives outside the draw function, so the balls go on from where the last frame left them.
    com::velk::testing::PhysicsDemo demo;
    auto image = runShowcase("physics", 60, [&](Showcase&, GameCanvas& canvas) {
        // Steps are taken only in frames that draw, so the 60 frames have to cover both the
        // loading and the settling.
        demo.step(5);
        // The map's corner is placed at (400, 200), and the checks below add that offset to
        // positions on the map.
        demo.draw(canvas, 400, 200);
    });
    ASSERT_TRUE(image);
    // Above the tray nothing is left in the air; the balls lie in the bottom band of the map.
    EXPECT_EQ(inkIn(*image, 400 + 100, 200, 400 + 220, 200 + 60), 0);
    EXPECT_GT(inkIn(*image, 400 + 80, 200 + 100, 400 + 240, 200 + 160), 500);
}
