/*
 * Checks how the shared resources come up: which language is chosen, when everything counts as
 * loaded, how fonts follow the language, and how a failed start ends the game. Most tests hand the
 * manager small made-up atlases directly and let only the glyph fonts load through the headless
 * host, which needs steps to do so. That gives full control over the order of arrival. The last
 * test instead loads the real data folder with one file broken or hidden at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/managers/ResourcesManager.h"
#include "app/managers/SettingsManager.h"
#include "core/graphics/BitmapFontLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/misc/DrawFont.h"
#include "platform/PngImage.h"
#include "platform/headless/HeadlessHost.h"
#include "support/LogCapture.h"

using com::velk::core::graphics::TexturesAtlas;
using com::velk::platform::Bytes;
using com::velk::platform::PngImage;
using com::velk::platform::headless::HeadlessHost;
using com::velk::quillmoor::managers::ResourcesManager;
using com::velk::quillmoor::managers::SettingsManager;

namespace {

struct Idle : com::velk::platform::HostListener {
    void onLaunch() override {}
    void onFrame() override {}
    void onPostRender() override {}
    void onTeardown() override {}
};

// Makes a plain opaque white picture, four bytes a pixel. The cast comes first so that the product
// is computed as a size and not as an int. If encoding fails the result is empty.
Bytes png(int w, int h) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 255);
    return PngImage::encode(w, h, rgba.data()).value_or(Bytes{});
}

const char* const GLYPHS =
    R"({"chars": [{"id": "2325", "x": "0", "y": "0", "width": "10", "height": "12", "xoffset": "0", "yoffset": "0", "xadvance": "9"}]})";

// A host with just the glyph fonts and one text file in its data folder.
struct Fixture {
    Fixture() {
        // The host keeps running for the fixture's lifetime and is stopped in the destructor,
        // while the listener is still alive.
        host.start(idle);
        for (const char* font : {"hindi", "arabic"}) {
            host.data.put(std::string("Fonts/") + font + "/font.json", std::string(GLYPHS));
            host.data.put(std::string("Fonts/") + font + "/font.png", png(16, 16));
        }
    }
    ~Fixture() { host.stop(); }

    // Builds an atlas whose regions lie side by side, all 260 x 280. The sheet is 1024 wide, so
    // three fit (780) and a fourth would end at 1040, beyond the edge. Real layouts do not matter,
    // as the manager finds regions by name.
    std::shared_ptr<TexturesAtlas> atlas(const std::string& url, std::vector<std::string> regions) {
        auto a = std::make_shared<TexturesAtlas>(url);
        int x = 0;
        for (const auto& r : regions) {
            a->addTextureSettings(r, x, 0, 260, 280);
            x += 260;
        }
        Bytes bytes = png(1024, 512);
        a->setTextureAtlas(host.device.createTexture(bytes.data(), bytes.size()));
        return a;
    }

    bool stepUntil(const std::function<bool()>& done, int limit = 30) {
        // The condition is tested before each step, so something already loaded costs none, and
        // once more after the last step, so success on the final one still counts.
        for (int i = 0; i < limit && !done(); ++i) {
            host.step();
        }
        return done();
    }

    // Declared before the host so that it is destroyed after it.
    Idle idle;
    HeadlessHost host;
};

} // namespace

TEST(ResourcesManager, LanguageComesFromTheSettingsThenTheDeviceThenEnglish) {
    struct Case {
        const char* device;
        const char* stored; // nullptr: no settings yet
        const char* expected;
    };
    const Case cases[] = {
        {"pt", nullptr, "en"}, {"ar", nullptr, "ar"}, {"ru", nullptr, "ru"}, {"Russian", nullptr, "ru"},
        {"ru", "", "ru"},      {"ru", "hi", "hi"},    {"ru", "de", "en"},    {"pt", "tr", "tr"},
    };
    // An empty stored language falls back to the device's, so "ru" with "" gives "ru". A stored
    // but unsupported one does not: "ru" with "de" gives "en". The device may also report a whole
    // name, as "Russian" does, and "pt" is not supported.
    for (const auto& c : cases) {
        Fixture f;
        f.host.app.language = c.device;
        ResourcesManager rm(&f.host);
        com::velk::platform::headless::MemoryPreferences prefs;
        SettingsManager settings(prefs);
        if (c.stored != nullptr) {
            settings.langCode = c.stored;
            // Left unset when there is nothing stored, which leaves the manager without settings,
            // as it is early in a start.
            rm.settingsManager = &settings;
        }
        rm.reloadTexts();
        EXPECT_EQ(rm.langCode, c.expected) << "device " << c.device << " stored " << (c.stored ? c.stored : "none");
    }
}

TEST(ResourcesManager, ReadyOnceAfterTheLastOfTheFourArrivesInAnyOrder) {
    // Kept in ascending order, because next_permutation stops when the order wraps round to the
    // sorted one. Starting sorted gives all 4 x 3 x 2 x 1 = 24 orders.
    std::vector<char> order = {'A', 'C', 'F', 'H'}; // arabic, common atlas, font atlas, hindi
    do {
        Fixture f;
        ResourcesManager rm(&f.host);
        int raised = 0;
        rm.onResourcesLoaded.add([&] { ++raised; });
        for (std::size_t i = 0; i < order.size(); ++i) {
            // Checked before each arrival, so a signal raised after one, two or three of the four
            // is caught.
            EXPECT_EQ(raised, 0);
            switch (order[i]) {
            case 'C':
                rm.onTexturesAtlasLoaded("common/images", f.atlas("common/images", {"controls_main"}));
                break;
            case 'F':
                rm.onTexturesAtlasLoaded("fonts/images", f.atlas("fonts/images", {"font_default", "font_blue", "font_gold"}));
                break;
            case 'H':
                // The glyph fonts load through the host and need steps, unlike the atlases, which
                // are handed over complete. Waiting here keeps the arrivals strictly one after
                // another.
                rm.hindiFont->load("hindi");
                ASSERT_TRUE(f.stepUntil([&] { return rm.hindiFont->isLoaded(); }));
                break;
            case 'A':
                rm.arabicFont->load("arabic");
                ASSERT_TRUE(f.stepUntil([&] { return rm.arabicFont->isLoaded(); }));
                break;
            }
        }
        EXPECT_EQ(raised, 1) << std::string(order.begin(), order.end());
        // A scene's own atlas after readiness changes nothing.
        rm.onTexturesAtlasLoaded("fonts/images", f.atlas("fonts/images", {"font_default"}));
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(rm.isReady());
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(ResourcesManager, FontsAndButtonSheetFollowTheirTables) {
    Fixture f;
    ResourcesManager rm(&f.host);
    // The fonts are cut from this atlas and the button sheet from the next, so both must arrive
    // before the pointers below are set.
    rm.onTexturesAtlasLoaded("fonts/images", f.atlas("fonts/images", {"font_default", "font_blue", "font_gold"}));
    rm.onTexturesAtlasLoaded("common/images", f.atlas("common/images", {"controls_main"}));
    ASSERT_TRUE(rm.defaultFont && rm.blueFont && rm.goldFont && rm.controlsMain);
    // The grid of 20 x 14 has 280 cells, so the 274 characters of the default font fit with 6 to
    // spare.
    EXPECT_EQ(rm.defaultFont->getCharsWidth().size(), 274u);
    EXPECT_EQ(rm.blueFont->getCharsWidth().size(), 12u);
    EXPECT_EQ(rm.goldFont->getCharsWidth().size(), 11u);
    EXPECT_EQ(rm.controlsMain->getTotalFrames(), 13);
    // 260 x 280 cut 20 x 14 with a one-pixel border: 13 x 20 cells, glyphs 11 x 18.
    EXPECT_EQ(rm.defaultFont->getCharHeight(), 20);
    // The Turkish dotless i has a glyph of its own (a missing one would measure as a blank).
    EXPECT_LT(rm.defaultFont->getTotalWidth("ı", 1.0f), rm.defaultFont->getTotalWidth(" ", 1.0f));
}

TEST(ResourcesManager, GlyphFontAndDirectionFollowTheLanguage) {
    Fixture f;
    ResourcesManager rm(&f.host);
    // Creates the default font, which has to exist before setupFontLang can link a glyph font to
    // it.
    rm.onTexturesAtlasLoaded("fonts/images", f.atlas("fonts/images", {"font_default", "font_blue", "font_gold"}));
    struct Case {
        const char* lang;
        const void* linked;
        bool rtl;
    };
    const Case cases[] = {{"hi", rm.hindiFont.get(), false}, {"ar", rm.arabicFont.get(), true}, {"en", nullptr, false},
                          {"tr", nullptr, false}};
    // One manager goes through all the rows, so English after Arabic also shows that the link and
    // the right-to-left flag are taken back, not merely set.
    for (const auto& c : cases) {
        rm.langCode = c.lang;
        rm.setupFontLang();
        EXPECT_EQ(static_cast<const void*>(rm.defaultFont->linkedBitmapFont), c.linked) << c.lang;
        EXPECT_EQ(rm.defaultFont->isRTL, c.rtl) << c.lang;
    }
}

// Without the common pictures, the fonts' pictures or a glyph font nothing can be drawn: the game ends
// with one line naming what is missing, instead of a loading screen that never goes away.
TEST(ResourcesManager, StartUpDataThatDoesNotLoadEndsTheGameWithOneLine) {
    struct Case {
        const char* file;
        bool remove;
        const char* named;
    };
    const Case cases[] = {{"Images/common/images.json", false, "Start-up data Images/common/images did not load"},
                          {"Images/fonts/images.png", false, "Start-up data Images/fonts/images did not load"},
                          {"Fonts/hindi/font.json", true, "Start-up data Fonts/hindi did not load"},
                          {"", false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Idle idle;
        // Uses the game's real data, so that the one file changed below is the only reason for a
        // failure. The last row changes nothing and must come up normally.
        HeadlessHost host(QM_DATA_DIR);
        if (c.remove) {
            // The two ways to fail: a file that is not there at all, and one that is there but
            // cannot be read.
            host.data.hide(c.file);
        } else if (*c.file != '\0') {
            host.data.put(c.file, std::string("{ broken"));
        }
        host.start(idle);
        com::velk::testing::LogCapture log;
        ResourcesManager rm(&host);
        rm.load();
        // Where the fonts are in, the line is shown for a few seconds before the end.
        const int frames = 60 + static_cast<int>(ResourcesManager::FAILURE_SECONDS * 30);
        for (int i = 0; i < frames && !rm.isReady() && !host.app.quitRequested; ++i) {
            host.step();
        }
        if (c.named == nullptr) {
            EXPECT_TRUE(rm.isReady());
            EXPECT_FALSE(host.app.quitRequested);
        } else {
            EXPECT_FALSE(rm.isReady());
            EXPECT_TRUE(rm.hasFailed());
            EXPECT_TRUE(host.app.quitRequested);
            EXPECT_TRUE(host.app.failed);
            // Exactly one line, so a failure is neither silent nor repeated in every frame while
            // the message is up.
            EXPECT_EQ(log.count(std::string(c.named) + "; the game cannot go on"), 1);
        }
        host.stop();
    }
}
