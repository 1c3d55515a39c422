/*
 * Tests the settings menu by tapping its language, sound, about and back controls on a headless
 * host. The effects are followed from the menu into the shared settings and resources, and for
 * language and sound on into the preference store, which is written only some frames later.
 * Expected texts are read straight from the language files of the data pack, so they don't depend
 * on the resource code under test. Each harness starts in English with sound on, and the tests
 * count their taps from that state.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scenes/MenuScenesHarness.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/introAbout/IntroAbout.h"
#include "app/scenes/menuSettings/MenuSettings.h"
#include "core/graphics/BitmapFontLoader.h"
#include "core/misc/DrawFont.h"
#include "core/sounds/SoundsProvider.h"

using com::velk::quillmoor::managers::SettingsManager;
using com::velk::quillmoor::scenes::ScenesCodes;
using com::velk::quillmoor::scenes::introAbout::IntroAbout;
using com::velk::quillmoor::scenes::menuSettings::MenuSettings;
using com::velk::testing::menus::MenuScenesHarness;

namespace {

// The three buttons share this row. On the default canvas the tests tap sound at x 210, language
// at 400 and about at 590.
constexpr float BUTTONS_Y = 320.0f;
// Enough frames for the deferred save to write the store.
constexpr int SAVE_FRAMES = SettingsManager::CHECK_SAVE_TIMEOUT + 2;

// One text of a language as the data pack holds it.
std::string packedText(const std::string& lang, const std::string& key) {
    std::ifstream in(std::string(QM_DATA_DIR) + "/Texts/" + lang + ".json");
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The last argument turns exceptions off. A missing file leaves the buffer empty, which fails
    // to parse and gives a discarded value, just as malformed text does.
    const auto json = nlohmann::json::parse(buffer.str(), nullptr, false);
    // The order matters: indexing a const JSON object with an absent key is undefined, so each
    // contains check must come before the lookup that relies on it. Every failure ends in an empty
    // string.
    if (json.is_discarded() || !json.contains("texts") || !json["texts"].contains(key) ||
        !json["texts"][key].is_string()) {
        return {};
    }
    return json["texts"][key].get<std::string>();
}

} // namespace

TEST(MenuSettings, EightLanguageTapsCycleBackToEnglishSwitchingEveryTextAtOnce) {
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    ASSERT_EQ(h.resources().langCode, "en");
    auto* menu = h.open<MenuSettings>(ScenesCodes::SCENE_MENU_SETTINGS);
    ASSERT_NE(menu, nullptr);
    const std::size_t n = MenuSettings::LANG_ORDER.size();
    // Counts taps, not languages: tap i should land on index i % n. With eight languages the taps
    // give indexes 1 to 7, and the eighth wraps round to 0, which is English.
    for (std::size_t i = 1; i <= n; ++i) {
        const std::string lang = MenuSettings::LANG_ORDER[i % n];
        SCOPED_TRACE(lang);
        h.game.tap(400.0f, BUTTONS_Y);
        h.game.frames(2);
        EXPECT_EQ(h.settings().langCode, lang);
        EXPECT_EQ(h.resources().langCode, lang);
        EXPECT_EQ(menu->getButtonCaption(MenuSettings::BUTTON_LANGUAGE), MenuSettings::LANG_TITLE[i % n]);
        EXPECT_EQ(menu->getButtonCaption(MenuSettings::BUTTON_SOUND), packedText(lang, "settings_sound"));
        // Keys used by different scenes, to show that the whole text table was switched and not
        // just the captions of this menu.
        for (const char* key : {"settings_title", "select_level_title", "level1_intro_0"}) {
            const std::string expected = packedText(lang, key);
            // packedText gives an empty string when it finds nothing, so without this check a
            // missing text could match an equally empty result.
            ASSERT_FALSE(expected.empty()) << key;
            EXPECT_EQ(h.resources().getText(key), expected) << key;
        }
    }
    h.game.frames(SAVE_FRAMES);
    // The default is an empty string, so a save that never happened can't pass for a stored "en".
    EXPECT_EQ(h.game.host.prefs.getString("langCode", ""), "en");
}

TEST(MenuSettings, SoundSwitchSetsBothVolumesAndIsStored) {
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    auto* menu = h.open<MenuSettings>(ScenesCodes::SCENE_MENU_SETTINGS);
    ASSERT_NE(menu, nullptr);
    // Sound starts on, so the first tap switches it off and the second switches it on again.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "switched on" : "switched off");
        // Drops earlier plays, so that only the clicks of this tap are counted.
        h.clearSounds();
        h.game.tap(210.0f, BUTTONS_Y);
        EXPECT_EQ(h.settings().soundsEnabled, on);
        const float volume = on ? 1.0f : 0.0f;
        EXPECT_FLOAT_EQ(h.musicVolume(), volume);
        EXPECT_FLOAT_EQ(h.resources().soundsProvider->getGlobalVolume(), volume);
        EXPECT_EQ(menu->getButtonIcon(MenuSettings::BUTTON_SOUND), on ? MenuSettings::ICON_SOUND_ON : MenuSettings::ICON_SOUND_OFF);
        // Two clicks: the first in the old state, the second in the new one.
        const std::vector<float> clicks = h.plays("snd_click");
        ASSERT_EQ(clicks.size(), 2u);
        // Each entry is the volume of one play. When switching off, the first click is audible and
        // the second has volume 0; when switching on, it is the other way round.
        EXPECT_EQ(clicks[0] > 0.0f, !on);
        EXPECT_EQ(clicks[1] > 0.0f, on);
        h.game.frames(SAVE_FRAMES);
        // The default of -1 differs from both stored values, so a key that was never written fails
        // in either pass.
        EXPECT_EQ(h.game.host.prefs.getInt("soundsEnabled", -1), on ? 1 : 0);
    }
}

TEST(MenuSettings, AboutReturnsHereWithTheSameLanguageAndSound) {
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    auto* menu = h.open<MenuSettings>(ScenesCodes::SCENE_MENU_SETTINGS);
    ASSERT_NE(menu, nullptr);
    h.game.tap(400.0f, BUTTONS_Y); // Russian
    h.game.tap(210.0f, BUTTONS_Y); // sound off
    h.game.tap(590.0f, BUTTONS_Y);
    // Records where the about scene has to return to; closing it below must lead back here and not
    // to the title.
    EXPECT_EQ(h.settings().aboutCloseScene, ScenesCodes::SCENE_MENU_SETTINGS);
    ASSERT_TRUE(h.reaches(ScenesCodes::SCENE_INTRO_ABOUT));
    ASSERT_NE(h.open<IntroAbout>(ScenesCodes::SCENE_INTRO_ABOUT), nullptr);
    h.game.tap(60.0f, 580.0f);
    ASSERT_TRUE(h.reaches(ScenesCodes::SCENE_MENU_SETTINGS));
    // Read after leaving the menu and coming back, so the choices must have outlived the menu that
    // made them.
    EXPECT_EQ(h.resources().langCode, "ru");
    EXPECT_FALSE(h.settings().soundsEnabled);
    EXPECT_FLOAT_EQ(h.musicVolume(), 0.0f);
}

TEST(MenuSettings, ButtonsStayCentredOnAWiderCanvas) {
    // The buttons keep their distance of 190 from the centre, which moves from 400 to 500. Sound
    // therefore goes from 210 to 310, language from 400 to 500 and about from 590 to 690.
    MenuScenesHarness h(2000, 1280); // a canvas of 1000 units
    ASSERT_TRUE(h.booted);
    auto* menu = h.open<MenuSettings>(ScenesCodes::SCENE_MENU_SETTINGS);
    ASSERT_NE(menu, nullptr);
    h.game.tap(500.0f, BUTTONS_Y);
    EXPECT_EQ(h.resources().langCode, "ru");
    h.game.tap(310.0f, BUTTONS_Y);
    EXPECT_FALSE(h.settings().soundsEnabled);
    h.game.tap(690.0f, BUTTONS_Y);
    EXPECT_TRUE(h.closingTo(ScenesCodes::SCENE_INTRO_ABOUT));
}

TEST(MenuSettings, PressSlidOffAButtonOrBetweenButtonsDoesNothing) {
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    auto* menu = h.open<MenuSettings>(ScenesCodes::SCENE_MENU_SETTINGS);
    ASSERT_NE(menu, nullptr);
    h.game.press(400.0f, BUTTONS_Y);
    h.game.frames(6);
    EXPECT_EQ(menu->getClickedButton(), MenuSettings::BUTTON_LANGUAGE);
    EXPECT_NEAR(menu->getButtonScale(MenuSettings::BUTTON_LANGUAGE), 0.9f, 0.01f);
    // Slides 130 units down, clear of the button, before lifting. The release then lands on
    // nothing and must not count as a click.
    h.game.moveTo(400.0f, 450.0f);
    h.game.release(400.0f, 450.0f);
    // A separate full tap on an empty spot above the row, which must do nothing either.
    h.game.tap(400.0f, 150.0f);
    h.game.frames(6);
    EXPECT_EQ(h.resources().langCode, "en");
    EXPECT_TRUE(h.settings().soundsEnabled);
    EXPECT_EQ(h.scene()->getState(), MenuSettings::STATE_NORMAL);
    EXPECT_NEAR(menu->getButtonScale(MenuSettings::BUTTON_LANGUAGE), 1.0f, 0.01f);
}

TEST(MenuSettings, BackButtonAndBackKeyReturnToTheTitle) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "back button");
        // Built anew for each pass, because the first pass leaves the menu closing.
        MenuScenesHarness h;
        ASSERT_TRUE(h.booted);
        ASSERT_NE(h.open<MenuSettings>(ScenesCodes::SCENE_MENU_SETTINGS), nullptr);
        // Opening the menu may have played sounds of its own, which would spoil the click count.
        h.clearSounds();
        if (key) {
            h.game.back();
        } else {
            h.game.tap(60.0f, 580.0f);
        }
        EXPECT_TRUE(h.closingTo(ScenesCodes::SCENE_INTRO_MAIN));
        // Both ways lead to the title, but only the on-screen button clicks; the key is silent.
        EXPECT_EQ(h.playCount("snd_click"), key ? 0 : 1);
    }
}

// Each language's name is drawn while that language is in use: every character must have a glyph in
// the default font (its own or a look-alike) or in the glyph font linked for that language.
TEST(MenuSettings, LanguageNamesAreDrawableInTheirOwnLanguage) {
    using com::velk::core::misc::DrawFont;
    using com::velk::quillmoor::managers::ResourcesManager;
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    // Converted to UTF-16 because glyphs are looked up one char16_t at a time.
    const std::u16string own = DrawFont::toUtf16(ResourcesManager::DEFAULT_FONT_CHARS);
    const std::u16string lookAlike = DrawFont::toUtf16("АВЕКМНОРСТХаеикопрсух");
    for (std::size_t i = 0; i < MenuSettings::LANG_ORDER.size(); ++i) {
        const std::string lang = MenuSettings::LANG_ORDER[i];
        // Only Arabic and Hindi have a glyph font of their own here. For other languages the
        // pointer is null, so their names must manage with the default font and its look-alikes.
        const auto* glyphFont = lang == "ar" ? h.resources().arabicFont.get()
                                : lang == "hi" ? h.resources().hindiFont.get()
                                               : nullptr;
        for (char16_t c : DrawFont::toUtf16(MenuSettings::LANG_TITLE[i])) {
            const bool drawable = own.find(c) != std::u16string::npos || lookAlike.find(c) != std::u16string::npos ||
                                  (glyphFont != nullptr && glyphFont->getCharSettings(c) != nullptr);
            // Names the failing character by its code in hex, since one without a glyph may be
            // hard to recognise in a log. The letter я, for example, prints as U+44f.
            EXPECT_TRUE(drawable) << lang << ": U+" << std::hex << static_cast<int>(c);
        }
    }
}
