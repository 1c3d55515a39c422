/*
 * Drives the about scene through a booted menu harness and checks how it is left, what it does to
 * the music, how it meets a picture file that cannot be read, and where its texts lie. Each case
 * builds its own harness, so settings and sounds do not carry over. The layout test reads the
 * scene's public tables of texts and picture positions and measures them with the loaded font,
 * instead of looking at drawn output.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/scenes/MenuScenesHarness.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/introAbout/IntroAbout.h"
#include "app/scenes/introAbout/SceneResources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/DrawFont.h"
#include "support/LogCapture.h"

using com::velk::quillmoor::scenes::ScenesCodes;
using com::velk::quillmoor::scenes::introAbout::IntroAbout;
using com::velk::testing::LogCapture;
using com::velk::testing::menus::MenuScenesHarness;

TEST(IntroAbout, OnlyTheBackButtonAndTheBackKeyLeaveToTheOpener) {
    for (int opener : {ScenesCodes::SCENE_MENU_SETTINGS, ScenesCodes::SCENE_INTRO_MAIN}) {
        for (bool key : {false, true}) {
            SCOPED_TRACE(std::to_string(opener) + (key ? " back key" : " back button"));
            MenuScenesHarness h;
            ASSERT_TRUE(h.booted);
            // Written before the scene opens. The same value is expected as the closing target,
            // and running with two openers shows that the target is not fixed.
            h.settings().aboutCloseScene = opener;
            auto* about = h.open<IntroAbout>(ScenesCodes::SCENE_INTRO_ABOUT);
            ASSERT_NE(about, nullptr);
            // Counting starts here, so a sound played while the scene opened cannot be taken for a
            // click.
            h.clearSounds();
            for (auto [x, y] : {std::pair{400.0f, 300.0f}, std::pair{740.0f, 580.0f}, std::pair{60.0f, 60.0f}}) {
                h.game.tap(x, y);
            }
            // Gives a late reaction to the three taps time to show before the state is checked.
            h.game.frames(10);
            EXPECT_EQ(about->getState(), IntroAbout::STATE_NORMAL);
            EXPECT_EQ(h.playCount("snd_click"), 0);
            if (key) {
                h.game.back();
            } else {
                h.game.tap(60.0f, 580.0f);
            }
            EXPECT_TRUE(h.closingTo(opener));
            // The earlier count was 0, so the total belongs to the leaving action alone: one click
            // for the button, none for the key.
            EXPECT_EQ(h.playCount("snd_click"), key ? 0 : 1);
        }
    }
}

TEST(IntroAbout, KeepsTheMusicThatPlays) {
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    // Plain auto makes a copy, so changes inside the manager cannot alter the value compared
    // later.
    const auto before = h.resources().musicManager->getMusicNames();
    ASSERT_NE(h.open<IntroAbout>(ScenesCodes::SCENE_INTRO_ABOUT), nullptr);
    h.game.frames(30);
    EXPECT_EQ(h.resources().musicManager->getMusicNames(), before);
}

TEST(IntroAbout, PicturesThatDoNotLoadLeaveTheSceneUnready) {
    LogCapture log;
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    // Must come before setScene, so that the file is already hidden when the scene asks for it.
    h.game.host.data.hide("Images/introAbout/images.json");
    h.game.scenes().setScene(ScenesCodes::SCENE_INTRO_ABOUT);
    h.game.frames(60);
    EXPECT_FALSE(h.game.scenes().getScene()->isInitialized());
    EXPECT_EQ(log.count("About: the atlas introAbout/images did not load"), 1);
}

// Every line of the about texts, as wrapped, stays on the narrowest canvas, below the text above it and off
// the six pictures (circles in their frames) wherever they bob, in every language.
TEST(IntroAbout, TextsKeepClearOfThePicturesInEveryLanguage) {
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    auto* about = h.open<IntroAbout>(ScenesCodes::SCENE_INTRO_ABOUT);
    ASSERT_NE(about, nullptr);
    const auto& items = about->getSceneResources()->items;
    const float half = 400.0f; // the narrowest canvas, from its middle
    for (const std::string& lang : com::velk::quillmoor::managers::ResourcesManager::LANGUAGES) {
        h.settings().langCode = lang;
        // The language code alone is not enough: the texts are reloaded and a few frames run, and
        // the assertion below stops the test if the language has not arrived.
        h.resources().reloadTexts();
        h.game.frames(3);
        ASSERT_EQ(h.resources().langCode, lang);
        const auto& font = *h.resources().defaultFont;
        // Bottom edge of the text before. Starting at 0, it also keeps the first text from lying
        // above the canvas.
        float above = 0.0f;
        for (const IntroAbout::TextPlace& t : IntroAbout::TEXTS) {
            SCOPED_TRACE(lang + " " + t.key);
            const auto widths = font.lineWidths(h.resources().getText(t.key), t.wrapWidth, t.scale);
            const float lineHeight = t.scale * (static_cast<float>(font.getCharHeight()) + t.lineDistance);
            EXPECT_GE(t.y, above);
            for (std::size_t n = 0; n < widths.size(); ++n) {
                const float left = -widths[n] / 2.0f, right = widths[n] / 2.0f;
                const float top = t.y + lineHeight * static_cast<float>(n), bottom = top + lineHeight;
                // Lines are centred on x = 0, so the right edge mirrors the left one and needs no
                // check of its own.
                EXPECT_GE(left, -half) << "line " << n;
                for (std::size_t i = 0; i < items.size(); ++i) {
                    ASSERT_NE(items[i], nullptr);
                    const float a = static_cast<float>(items[i]->getWidth()) / 2.0f;
                    const float b = static_cast<float>(items[i]->getHeight()) / 2.0f;
                    // ITEM_X holds the picture's left edge, so half the width is added to reach
                    // the centre. The index i ties items, ITEM_X and ITEM_Y together, so their
                    // order must match.
                    const float cx = IntroAbout::ITEM_X[i] + a;
                    for (float bob = -IntroAbout::BOB; bob <= IntroAbout::BOB; bob += IntroAbout::BOB / 4.0f) {
                        const float cy = IntroAbout::ITEM_Y[i] + bob + b;
                        // the point of the line's box nearest to the circle's centre lies outside it
                        const float dx = (std::clamp(cx, left, right) - cx) / a;
                        const float dy = (std::clamp(cy, top, bottom) - cy) / b;
                        // Dividing by the half sizes turns the picture's outline into a unit
                        // circle. With a = 50, cx = -300 and left = -200, dx is 100 / 50 = 2 and
                        // the line is clear. A centre inside the line's box gives 0 and fails.
                        EXPECT_GE(dx * dx + dy * dy, 1.0f) << "line " << n << " covers item" << i + 1;
                    }
                }
            }
            // Counts the wrapped lines, so a translation that needs one more line pushes the limit
            // for the next text down.
            above = t.y + lineHeight * static_cast<float>(widths.size());
        }
    }
}
