#include <gtest/gtest.h>

#include "app/scenes/MenuScenesHarness.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/introAbout/IntroAbout.h"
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
            h.settings().aboutCloseScene = opener;
            auto* about = h.open<IntroAbout>(ScenesCodes::SCENE_INTRO_ABOUT);
            ASSERT_NE(about, nullptr);
            h.clearSounds();
            for (auto [x, y] : {std::pair{400.0f, 300.0f}, std::pair{740.0f, 580.0f}, std::pair{60.0f, 60.0f}}) {
                h.game.tap(x, y);
            }
            h.game.frames(10);
            EXPECT_EQ(about->getState(), IntroAbout::STATE_NORMAL);
            EXPECT_EQ(h.playCount("snd_click"), 0);
            if (key) {
                h.game.back();
            } else {
                h.game.tap(60.0f, 580.0f);
            }
            EXPECT_TRUE(h.closingTo(opener));
            EXPECT_EQ(h.playCount("snd_click"), key ? 0 : 1);
        }
    }
}

TEST(IntroAbout, KeepsTheMusicThatPlays) {
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    const auto before = h.resources().musicManager->getMusicNames();
    ASSERT_NE(h.open<IntroAbout>(ScenesCodes::SCENE_INTRO_ABOUT), nullptr);
    h.game.frames(30);
    EXPECT_EQ(h.resources().musicManager->getMusicNames(), before);
}

TEST(IntroAbout, PicturesThatDoNotLoadLeaveTheSceneUnready) {
    LogCapture log;
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    h.game.host.data.hide("Images/introAbout/images.json");
    h.game.scenes().setScene(ScenesCodes::SCENE_INTRO_ABOUT);
    h.game.frames(60);
    EXPECT_FALSE(h.game.scenes().getScene()->isInitialized());
    EXPECT_EQ(log.count("About: the atlas introAbout/images did not load"), 1);
}

// The about texts are drawn unwrapped, so their own line breaks must keep every line on the canvas.
TEST(IntroAbout, TextsFitTheNarrowestCanvasInEveryLanguage) {
    struct Text {
        const char* key;
        float scale;
    };
    const Text texts[] = {{"about_title", 1.0f}, {"about_text1", 0.7f}, {"about_text2", 0.55f}};
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    for (const std::string& lang : com::velk::quillmoor::managers::ResourcesManager::LANGUAGES) {
        h.settings().langCode = lang;
        h.resources().reloadTexts();
        h.game.frames(3);
        ASSERT_EQ(h.resources().langCode, lang);
        for (const Text& t : texts) {
            const auto size = h.resources().defaultFont->textOut(nullptr, 0.0f, 0.0f, h.resources().getText(t.key), 0.0f,
                                                                 0, com::velk::core::misc::DrawFont::ALIGN_CENTER, t.scale);
            EXPECT_LE(size.x, 800.0f) << lang << " " << t.key;
        }
    }
}
