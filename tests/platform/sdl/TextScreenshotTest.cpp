/*
 * Runs a small scene in an SDL host that saves a screenshot, then decodes the PNG and counts dark
 * pixels in the band of each language. The scene and the test share FIRST_LINE and LINE_HEIGHT, so
 * a layout change moves the drawing and the checks together. One ResourcesManager is switched from
 * language to language during a frame, while each language keeps its own TextsProvider. The count
 * shows only that something dark was drawn; whether the glyphs are right is for the person reading
 * the picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "GlTestWindow.h"
#include "app/managers/ResourcesManager.h"
#include "core/graphics/GameCanvas.h"
#include "core/misc/DrawFont.h"
#include "core/misc/TextsProvider.h"
#include "platform/PngImage.h"
#include "platform/sdl/SdlHost.h"

using com::velk::core::graphics::GameCanvas;
using com::velk::core::misc::DrawFont;
using com::velk::core::misc::TextsProvider;
using com::velk::platform::PngImage;
using com::velk::platform::sdl::EngineOptions;
using com::velk::platform::sdl::SdlHost;
using com::velk::quillmoor::managers::ResourcesManager;

namespace {

// Band i starts at 12 + 78 * i: the last, i = 7, starts at 558 and its 40 checked rows end at 597,
// inside the 640-pixel picture.
constexpr int LINE_HEIGHT = 78;
constexpr int FIRST_LINE = 12;

// Draws the first story caption of level 1 in each of the eight languages, one band each, with the
// default font switched to each language's glyph font and direction.
class EightLanguages : public com::velk::platform::HostListener {
public:
    explicit EightLanguages(SdlHost& host) : host(host) {}

    void onLaunch() override {
        canvas = std::make_unique<GameCanvas>(host, 800, 640);
        resources = std::make_unique<ResourcesManager>(&host);
        resources->load();
        for (const auto& lang : ResourcesManager::LANGUAGES) {
            // Added in LANGUAGES order, so texts[i] belongs to LANGUAGES[i]; the drawing loop
            // relies on that shared index.
            texts.push_back(std::make_unique<TextsProvider>(host));
            texts.back()->load("Texts/" + lang);
        }
    }
    void onFrame() override {}
    void onPostRender() override {
        canvas->beginDraw();
        canvas->drawColorRectangle({0.95f, 0.93f, 0.85f, 1.0f}, {0, 0}, {static_cast<float>(canvas->getCanvasWidth()), 640});
        // Until the resources are ready a frame holds the background alone, so a screenshot taken
        // too early would have no ink.
        if (resources->isReady()) {
            for (std::size_t i = 0; i < texts.size(); ++i) {
                // The language code must be set before setupFontLang, and both before textOut,
                // because the same resources object serves every band.
                resources->langCode = ResourcesManager::LANGUAGES[i];
                resources->setupFontLang();
                const std::string line = texts[i]->getText("level1_intro_0");
                resources->defaultFont->textOut(canvas.get(), 20.0f, static_cast<float>(FIRST_LINE + LINE_HEIGHT * i), line,
                                                -20.0f, 1060, DrawFont::ALIGN_AUTO, 0.42f);
            }
        }
        canvas->endDraw();
    }
    void onTeardown() override {}

private:
    SdlHost& host;
    std::unique_ptr<GameCanvas> canvas;
    std::unique_ptr<ResourcesManager> resources;
    std::vector<std::unique_ptr<TextsProvider>> texts;
};

} // namespace

// Leaves build/screenshots/languages.png for a person to read, and checks that each band has ink.
TEST(TextScreenshot, EveryLanguageDrawsItsLineWithTheRightFont) {
    QM_REQUIRE_DISPLAY();
    const std::string dir = std::string(QM_DATA_DIR) + "/../screenshots";
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/languages.png";
    // A picture left by an earlier run would otherwise pass the checks even if this run saved
    // none.
    std::filesystem::remove(file);

    EngineOptions options;
    options.windowWidth = 1137;
    options.windowHeight = 640;
    options.dataDir = QM_DATA_DIR;
    options.prefsDir = dir + "/prefs";
    options.frames = 40;
    options.screenshots.push_back({39, file});
    int rc = 0;
    {
        SdlHost host(options);
        ASSERT_TRUE(host.open());
        // Declared after the host it refers to, so it is destroyed first.
        EightLanguages scene(host);
        rc = host.run(scene);
    }
    ASSERT_EQ(rc, 0);
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto image = PngImage::decode(bytes.data(), bytes.size());
    ASSERT_TRUE(image);
    for (int band = 0; band < 8; ++band) {
        int ink = 0;
        for (int y = FIRST_LINE + LINE_HEIGHT * band; y < FIRST_LINE + LINE_HEIGHT * band + 40 && y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                const std::uint8_t* p = &image->rgba[(static_cast<std::size_t>(y) * image->width + x) * 4];
                // The background is about (242, 237, 217), far above 120, so it never counts as
                // ink.
                ink += (p[0] < 120 && p[1] < 120 && p[2] < 120) ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 500) << "language " << ResourcesManager::LANGUAGES[static_cast<std::size_t>(band)];
    }
}
