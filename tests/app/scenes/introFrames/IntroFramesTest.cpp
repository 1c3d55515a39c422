/*
 * Plays the picture stories that open and close a level and checks their captions, clicks,
 * following scenes, stored level, draws and caption layout. The active level and the scene code
 * together choose a story, so openStory sets the level before it opens the scene. Tests then step
 * on with taps, where the tap on the last picture closes the story instead of turning it. Tests
 * that go through many stories in one harness open each one anew, while those that depend on
 * stored progress build a new harness for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/misc/MainControls.h"
#include "app/scenes/MenuScenesHarness.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/introFrames/IntroFrames.h"
#include "app/scenes/introFrames/SceneResources.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/misc/DrawFont.h"
#include "support/LogCapture.h"

using com::velk::quillmoor::managers::SettingsManager;
using com::velk::quillmoor::scenes::ScenesCodes;
using com::velk::quillmoor::scenes::introFrames::IntroFrames;
using com::velk::testing::LogCapture;
using com::velk::testing::menus::MenuScenesHarness;

namespace {

constexpr float TAP_X = 400.0f;
constexpr float TAP_Y = 300.0f;

// Opens the opening story for kind 0 and the closing story for any other kind. The level is set
// first because the scene takes its story from it. The result can be null, so callers assert on it
// before use.
IntroFrames* openStory(MenuScenesHarness& h, int level, int kind) {
    h.settings().activeLevel = level;
    return h.open<IntroFrames>(kind == 0 ? ScenesCodes::SCENE_INTRO_WELCOME : ScenesCodes::SCENE_INTRO_END);
}

// Draws of the current frame that sample the story's own atlas.
int storyAtlasDraws(MenuScenesHarness& h, IntroFrames& story) {
    // Draws are matched by texture address, which separates the story's pictures from anything
    // drawn from other textures. The story's atlas must have loaded, since it is dereferenced
    // here.
    const auto* texture = story.getSceneResources()->atlasData->getTexture().get();
    int count = 0;
    for (const auto& draw : h.game.host.device.draws()) {
        count += draw.state.texture == texture ? 1 : 0;
    }
    return count;
}

} // namespace

TEST(IntroFrames, EveryStoryTurnsThroughItsPicturesWithTheirCaptions) {
    struct Case {
        int level;
        int before; // pictures of the opening story
        int after;  // pictures of the closing story
    };
    // The first row means that level 1 has five opening pictures, level1_intro_0 to
    // level1_intro_4, and three closing ones, level1_end_0 to level1_end_2.
    const std::vector<Case> cases = {{1, 5, 3}, {2, 6, 3}, {3, 5, 4}, {4, 4, 3}, {5, 4, 4}, {6, 4, 3}, {7, 3, 3}};
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    // Without this the closing story of level 7 would lead to the rating prompt, and the check for
    // the chapters menu would fail.
    h.settings().rated = true;
    for (const Case& c : cases) {
        for (int kind : {0, 1}) {
            const int count = kind == 0 ? c.before : c.after;
            const std::string prefix = "level" + std::to_string(c.level) + (kind == 0 ? "_intro_" : "_end_");
            SCOPED_TRACE(prefix);
            // A closing story can raise the active level when it ends. Setting it again here keeps
            // one case from shifting the next.
            auto* story = openStory(h, c.level, kind);
            ASSERT_NE(story, nullptr);
            EXPECT_EQ(story->getFramesCount(), count);
            for (int frame = 0; frame < count; ++frame) {
                EXPECT_EQ(story->getFrame(), frame);
                const std::string caption = story->getCaption();
                EXPECT_NE(caption, prefix + std::to_string(frame)) << "the caption text is missing";
                EXPECT_EQ(caption.find('$'), std::string::npos) << caption;
                // Cleared before each tap, so the single click counted below belongs to this
                // picture and not to an earlier one.
                h.clearSounds();
                h.game.tap(TAP_X, TAP_Y);
                EXPECT_EQ(h.playCount("snd_click"), 1);
                // The last tap is left out because it closes the story: with three pictures only
                // the taps on 0 and 1 must keep the normal state.
                if (frame + 1 < count) {
                    EXPECT_EQ(h.scene()->getState(), IntroFrames::STATE_NORMAL) << "left before the last picture";
                }
            }
            EXPECT_TRUE(h.closingTo(kind == 0 ? ScenesCodes::SCENE_GAME : ScenesCodes::SCENE_MENU_CHAPTERS));
        }
    }
}

TEST(IntroFrames, ClosingStoryLeadsOnAndStoresTheNextLevel) {
    struct Case {
        const char* name;
        int level;
        // True marks the level after this one as started before the story opens, which must keep
        // the active level from being raised.
        bool nextStarted;
        bool rated;
        int nextScene;
        int activeAfter;
    };
    const std::vector<Case> cases = {
        {"level 3, level 4 new: the menu opens on level 4", 3, false, false, ScenesCodes::SCENE_MENU_CHAPTERS, 4},
        {"level 3, level 4 started: the menu stays on level 3", 3, true, false, ScenesCodes::SCENE_MENU_CHAPTERS, 3},
        {"level 6, level 7 new: the announced chapter", 6, false, false, ScenesCodes::SCENE_MENU_CHAPTERS, 7},
        {"level 7, not rated: the rating prompt", 7, false, false, ScenesCodes::SCENE_INTRO_RATE, 7},
        {"level 7, rated: the menu", 7, false, true, ScenesCodes::SCENE_MENU_CHAPTERS, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case, because started levels, the rating and the active level
        // would otherwise leak into the next row.
        MenuScenesHarness h;
        ASSERT_TRUE(h.booted);
        SettingsManager& s = h.settings();
        s.rated = c.rated;
        if (c.nextStarted) {
            s.setState(c.level + 1, SettingsManager::STATE_LEVEL_STARTED, 1);
        }
        auto* story = openStory(h, c.level, 1);
        ASSERT_NE(story, nullptr);
        // Saves what the setup changed, so that unsaved changes seen after the last tap can only
        // come from the story.
        s.saveNow();
        // The picture count is read once, before the first tap. Level 3 has four closing pictures,
        // so three taps turn them and the fourth closes the story.
        for (int i = story->getFramesCount(); i > 0; --i) {
            h.game.tap(TAP_X, TAP_Y);
        }
        EXPECT_TRUE(h.closingTo(c.nextScene));
        EXPECT_EQ(s.activeLevel, c.activeAfter);
        // The raised level is stored by the story itself, not left to the scene that follows.
        EXPECT_EQ(s.hasUnsavedChanges(), c.activeAfter != c.level);
    }
}

TEST(IntroFrames, BackKeyTurnsThePictureLikeATap) {
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    // Level 2 opens with six pictures, so the two steps below stay well short of the last one and
    // cannot close the story.
    auto* story = openStory(h, 2, 0);
    ASSERT_NE(story, nullptr);
    h.game.back();
    EXPECT_EQ(story->getFrame(), 1);
    EXPECT_EQ(story->getState(), IntroFrames::STATE_NORMAL);
    // The next button shows its press; a release anywhere turns the picture all the same.
    h.game.tap(740.0f, 580.0f);
    EXPECT_EQ(story->getFrame(), 2);
    // A swipe is not a tap.
    h.game.drag(600.0f, TAP_Y, 300.0f, TAP_Y);
    EXPECT_EQ(story->getFrame(), 2);
}

TEST(IntroFrames, ClosingCaptionsGiveThePlayTimeInWholeMinutes) {
    struct Case {
        int gameTime;
        std::string minutes;
    };
    // The cases fit whole minutes of 1800 units, rounded down but never below 1: 18000 gives 10,
    // 3599 gives 1, 3600 gives 2, and both 1000 and 0 give 1.
    for (const Case& c : {Case{18000, "10"}, Case{1000, "1"}, Case{0, "1"}, Case{3599, "1"}, Case{3600, "2"}}) {
        SCOPED_TRACE(c.gameTime);
        MenuScenesHarness h;
        ASSERT_TRUE(h.booted);
        // Stored for level 1, the level whose story is opened, and before it opens, so the time is
        // there when the caption is made.
        h.settings().setState(1, SettingsManager::STATE_GAME_TIME, c.gameTime);
        auto* story = openStory(h, 1, 1);
        ASSERT_NE(story, nullptr);
        h.game.tap(TAP_X, TAP_Y);
        h.game.tap(TAP_X, TAP_Y);
        // Two taps lead from picture 0 to picture 2, the last closing picture of level 1, whose
        // text takes the time.
        ASSERT_EQ(story->getFrame(), 2);
        // The expected caption comes from the same text lookup, so rewording the text does not
        // break the test.
        EXPECT_EQ(story->getCaption(), h.resources().getText("level1_end_2", {"time", c.minutes}));
    }
}

TEST(IntroFrames, TopPictureOnlyOnTheFourthOpeningPictureOfLevelsOneAndFive) {
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    // Level 2 serves as the contrast: its fourth picture must show no top picture.
    for (int level : {1, 2, 5}) {
        SCOPED_TRACE(level);
        auto* story = openStory(h, level, 0);
        ASSERT_NE(story, nullptr);
        // Each of these levels has at least four opening pictures. Level 5 has exactly four, so
        // its last tap closes the story, which is harmless because the draws are counted before
        // the tap.
        for (int frame = 0; frame < 4; ++frame) {
            // The picture and its border, and the top picture over them.
            const bool top = frame == 3 && level != 2;
            EXPECT_EQ(storyAtlasDraws(h, *story), top ? 3 : 2) << "picture " << frame;
            h.game.tap(TAP_X, TAP_Y);
        }
    }
}

TEST(IntroFrames, AStoryWhosePicturesDoNotLoadStaysUnready) {
    LogCapture log;
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    // Hidden before the scene is set, so the load fails from the start.
    h.game.host.data.hide("Images/level2_intro/images.png");
    h.settings().activeLevel = 2;
    h.game.scenes().setScene(ScenesCodes::SCENE_INTRO_WELCOME);
    h.game.frames(60);
    // Neither a tap nor the back key may leave a story that never became ready. The 30 frames
    // after them would let a scene change show.
    h.game.tap(TAP_X, TAP_Y);
    h.game.back();
    h.game.frames(30);
    EXPECT_EQ(h.game.sceneCode(), ScenesCodes::SCENE_INTRO_WELCOME);
    EXPECT_FALSE(h.game.scenes().getScene()->isInitialized());
    // Exactly one line after all these frames also shows that the failure is not reported again in
    // each frame.
    EXPECT_EQ(log.count("Story frames: the atlas level2_intro/images did not load"), 1);
}

// Every caption line, as wrapped on canvases 800, 853 and 1137 wide, stays on the canvas and off the next
// button's circle in the bottom right corner, in every language and story.
TEST(IntroFrames, CaptionsKeepClearOfTheNextButtonInEveryLanguage) {
    const int levels[] = {1, 2, 3, 4, 5, 6, 7};
    const int widths[] = {800, 853, 1137};
    MenuScenesHarness h;
    ASSERT_TRUE(h.booted);
    for (int level : levels) {
        for (int kind : {0, 1}) {
            auto* story = openStory(h, level, kind);
            ASSERT_NE(story, nullptr);
            // This one value is both the button's radius and the distance of its centre from the
            // right and bottom edges.
            const float side = static_cast<float>(story->getMainControls()->SETTINGS_BUTTON_POSITION);
            const float top = story->getCaptionY();
            for (const std::string& lang : com::velk::quillmoor::managers::ResourcesManager::LANGUAGES) {
                h.settings().langCode = lang;
                h.resources().reloadTexts();
                h.game.frames(3);
                // Fetched after the texts are reloaded, so the lines are measured with the font in
                // use for this language.
                const auto& font = *h.resources().defaultFont;
                const float lineHeight = IntroFrames::CAPTION_SCALE *
                                         (static_cast<float>(font.getCharHeight()) + IntroFrames::CAPTION_LINE_DISTANCE);
                for (int frame = 0; frame < story->getFramesCount(); ++frame) {
                    // Captions are looked up by key instead of by turning pictures, so the story
                    // stays open on its first picture while every language is tried.
                    const std::string key = story->getTextsPrefix() + std::to_string(frame);
                    // A two-digit time makes a caption that shows it wider than a single digit
                    // would.
                    const std::string caption = h.resources().getText(key, {"time", "12"});
                    for (int width : widths) {
                        SCOPED_TRACE(lang + " " + key + " at " + std::to_string(width));
                        // Wrapping depends on the canvas width, so it is worked out again for each
                        // one. The result holds one width per wrapped line.
                        const auto lines = font.lineWidths(caption, IntroFrames::captionWidth(width),
                                                           IntroFrames::CAPTION_SCALE);
                        const float w = static_cast<float>(width);
                        // the next button: a circle of radius side around (w - side, 640 - side)
                        const float bx = w - side, by = 640.0f - side;
                        for (std::size_t n = 0; n < lines.size(); ++n) {
                            // Lines are centred on the canvas: at width 800 a line of 600 runs
                            // from 100 to 700. A left edge at or above 0 therefore also keeps the
                            // right edge on the canvas.
                            const float left = (w - lines[n]) / 2.0f, right = (w + lines[n]) / 2.0f;
                            const float y0 = top + lineHeight * static_cast<float>(n), y1 = y0 + lineHeight;
                            EXPECT_GE(left, 0.0f) << "line " << n;
                            EXPECT_LE(y1, 640.0f) << "line " << n;
                            const float dx = std::clamp(bx, left, right) - bx, dy = std::clamp(by, y0, y1) - by;
                            // Squares are compared, so no root is needed. With side 50 and width
                            // 800 the centre is (750, 590); a line ending at x = 700 between y =
                            // 560 and 600 gives dx = -50 and dy = 0, and 2500 just passes. A line
                            // over the centre gives 0 and fails.
                            EXPECT_GE(dx * dx + dy * dy, side * side) << "line " << n << " touches the next button";
                        }
                    }
                }
            }
            // The harness is shared by all the stories, so the language is set back before the
            // next one opens.
            h.settings().langCode = "en";
            h.resources().reloadTexts();
        }
    }
}
