#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/introLogo/CatAnimation.h"
#include "app/scenes/introLogo/IntroLogo.h"
#include "app/scenes/introLogo/SceneResources.h"
#include "app/scenes/introPreload/IntroSceneRun.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"
#include "support/LogCapture.h"
#include "support/harness/GameHarness.h"

using com::velk::core::misc::Math;
using com::velk::quillmoor::scenes::SScene;
using com::velk::quillmoor::scenes::ScenesCodes;
using com::velk::quillmoor::scenes::introLogo::IntroLogo;
using com::velk::testing::GameHarness;
using com::velk::testing::IntroSceneRun;
using com::velk::testing::LogCapture;
using com::velk::testing::quadsOf;

namespace {

// The game from launch to the first update of the logo.
IntroLogo* reachLogo(GameHarness& game) {
    game.start();
    if (!game.runUntilScene(ScenesCodes::SCENE_INTRO_LOGO, 400)) {
        return nullptr;
    }
    return game.scenes().sceneAs<IntroLogo>();
}

void runUntilTime(GameHarness& game, IntroLogo* logo, int animationTime) {
    game.runUntil([&] { return logo->getAnimationTime() >= animationTime; }, 400);
}

// Updates of the logo scene (by its timeline) in which a sound whose clip names `id` was played.
struct SoundLog {
    explicit SoundLog(GameHarness& game) : game(game) {}
    void frame(int animationTime) {
        const auto& plays = game.host.sound.plays();
        for (; seen < plays.size(); ++seen) {
            entries.push_back({plays[seen].clip, animationTime});
        }
    }
    std::vector<int> timesOf(const std::string& id) const {
        std::vector<int> times;
        for (const auto& e : entries) {
            if (e.clip.find(id) != std::string::npos) {
                times.push_back(e.time);
            }
        }
        return times;
    }
    struct Entry {
        std::string clip;
        int time;
    };
    GameHarness& game;
    std::size_t seen = 0;
    std::vector<Entry> entries;
};

} // namespace

// A tap is a press and a release within touch distance; the release acts in the frame it arrives.
TEST(IntroLogo, ATapBeforeFrame70MovesTheTimelineTo70AndLaterTapsChangeNothing) {
    struct Case {
        int releaseAt; // the timeline when the release arrives
        bool drag;     // the finger moves away before it is lifted
        int after;     // the timeline once that frame has run
    };
    const Case cases[] = {{22, false, 71}, {69, false, 71}, {70, false, 71}, {100, false, 101}, {30, true, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.releaseAt);
        GameHarness game;
        IntroLogo* logo = reachLogo(game);
        ASSERT_NE(logo, nullptr);
        runUntilTime(game, logo, c.releaseAt - (c.drag ? 2 : 1));
        game.press(400.0f, 400.0f);
        if (c.drag) {
            game.moveTo(400.0f, 560.0f);
        }
        ASSERT_EQ(logo->getAnimationTime(), c.releaseAt);
        game.release(400.0f, c.drag ? 560.0f : 400.0f);
        EXPECT_EQ(logo->getAnimationTime(), c.after);
    }
}

// Skipped at frame 22 the logo goes on from 71: the cat meows and looks ahead, the toy's hops become
// the big 20-frame ones, and the hop sound still plays up to frame 79. Where the first big hop falls
// depends on the random hop times before the skip; seeds are tried until one hop falls within 72..79.
TEST(IntroLogo, ASkippedTimelineGoesOnFromTheMeow) {
    bool soundedHopSeen = false;
    for (unsigned seed = 1; seed <= 20 && !soundedHopSeen; ++seed) {
        SCOPED_TRACE(seed);
        Math::seed(seed);
        GameHarness game;
        IntroLogo* logo = reachLogo(game);
        ASSERT_NE(logo, nullptr);
        SoundLog sounds(game);
        runUntilTime(game, logo, 21);
        game.press(400.0f, 400.0f);
        sounds.frame(logo->getAnimationTime());
        game.release(400.0f, 400.0f);
        ASSERT_EQ(logo->getAnimationTime(), 71);
        sounds.frame(71);
        EXPECT_EQ(sounds.timesOf("snd_cat"), std::vector<int>{71});
        EXPECT_EQ(logo->getCatAnimation()->eyeTargetPosition, (com::velk::core::misc::Vector2{0.0f, 0.0f}));

        std::vector<int> hops;
        for (int t = 72; t <= 130; ++t) {
            const int before = logo->getBantObj().liveTime;
            game.frames(1);
            sounds.frame(logo->getAnimationTime());
            if (logo->getBantObj().liveTime > before) {
                hops.push_back(t);
                EXPECT_EQ(logo->getBantObj().liveTime, 20);
                EXPECT_EQ(logo->getBantObj().speedY, -19.0f); // -20 and one frame of gravity
            }
        }
        ASSERT_GE(hops.size(), 2u);
        EXPECT_EQ(hops[1] - hops[0], 21);
        std::vector<int> hopsWithSound;
        std::copy_if(hops.begin(), hops.end(), std::back_inserter(hopsWithSound), [](int t) { return t <= 79; });
        std::vector<int> jumpsAfterSkip;
        for (int t : sounds.timesOf("snd_jump")) {
            if (t >= 72) {
                jumpsAfterSkip.push_back(t);
            }
        }
        EXPECT_EQ(jumpsAfterSkip, hopsWithSound);
        soundedHopSeen = !hopsWithSound.empty();
    }
    EXPECT_TRUE(soundedHopSeen);
}

// Over the whole timeline: the rope runs from the top centre to the toy (which hangs two units left of
// the rope's end), the toy turns half as far as the rope, it never sinks more than 50 units below its
// rest point, and once the cat has meowed its big hops, each at the top of the last, carry it off the
// top of the screen so that the words show.
TEST(IntroLogo, TheToyHangsOnItsRopeAndFliesOffAfterTheMeow) {
    Math::seed(3);
    GameHarness game;
    IntroLogo* logo = reachLogo(game);
    ASSERT_NE(logo, nullptr);
    const auto& res = logo->getSceneResources();
    float highestEarly = 1000.0f;
    float highestLate = 1000.0f;
    while (logo->getAnimationTime() < IntroLogo::END_FRAME) {
        const int t = logo->getAnimationTime();
        SCOPED_TRACE(t);
        const auto rope = quadsOf(game.host.device, *res.rope, 0);
        const auto toy = quadsOf(game.host.device, *res.bant, 0);
        ASSERT_EQ(rope.size(), 1u);
        ASSERT_EQ(toy.size(), 1u);
        EXPECT_NEAR(rope[0].topCentre().x, 400.0f, 0.01f);
        EXPECT_NEAR(rope[0].topCentre().y, 0.0f, 0.01f);
        EXPECT_NEAR(rope[0].bottomCentre().x, toy[0].centre().x + 2.0f, 0.05f);
        EXPECT_NEAR(rope[0].bottomCentre().y, toy[0].centre().y, 0.05f);
        // Measured angles wrap at 180 degrees: compare twice the toy's with the rope's, modulo a turn.
        const float twice = std::remainder(2.0f * toy[0].angleDegrees() - rope[0].angleDegrees(), 360.0f);
        EXPECT_NEAR(twice, 0.0f, 0.1f);
        EXPECT_LE(toy[0].centre().y, IntroLogo::ROPE_LENGTH + IntroLogo::TOY_LOWEST + 0.01f);
        (t <= 60 ? highestEarly : highestLate) = std::min(t <= 60 ? highestEarly : highestLate, toy[0].centre().y);
        game.frames(1);
    }
    EXPECT_GT(highestEarly, 90.0f); // hops of -10 rise 55 units each and mostly fall back
    EXPECT_LT(highestLate, 0.0f);   // hops of -20 rise 210 units each
}

// The words appear at 90 and 120, the cat meows at 71, the hop sound plays only between 11 and 79, and
// at 180 the scene fades silently to the title.
TEST(IntroLogo, TimelineShowsTheWordsMeowsAndFadesSilentlyToTheTitle) {
    GameHarness game;
    IntroLogo* logo = reachLogo(game);
    ASSERT_NE(logo, nullptr);
    SoundLog sounds(game);
    const auto& res = logo->getSceneResources();
    int firstText1 = -1;
    int firstText2 = -1;
    int closedAt = -1;
    while (game.sceneCode() == ScenesCodes::SCENE_INTRO_LOGO) {
        const int t = logo->getAnimationTime();
        sounds.frame(t);
        if (firstText1 < 0 && !quadsOf(game.host.device, *res.logo_text1, 0).empty()) {
            firstText1 = t;
        }
        if (firstText2 < 0 && !quadsOf(game.host.device, *res.logo_text2, 0).empty()) {
            firstText2 = t;
        }
        if (closedAt < 0 && logo->getState() == SScene::STATE_HIDE_ANIMATION) {
            closedAt = t;
        }
        ASSERT_LT(t, 400);
        game.frames(1);
    }
    EXPECT_EQ(firstText1, IntroLogo::FIRST_TEXT_FRAME);
    EXPECT_EQ(firstText2, IntroLogo::SECOND_TEXT_FRAME);
    EXPECT_EQ(closedAt, IntroLogo::END_FRAME);
    EXPECT_EQ(game.sceneCode(), ScenesCodes::SCENE_INTRO_MAIN);
    EXPECT_EQ(sounds.timesOf("snd_cat"), std::vector<int>{IntroLogo::MEOW_FRAME});
    const std::vector<int> jumps = sounds.timesOf("snd_jump");
    EXPECT_FALSE(jumps.empty());
    for (int t : jumps) {
        EXPECT_TRUE(t >= 11 && t <= 79) << t;
    }
    EXPECT_TRUE(sounds.timesOf("snd_swap").empty());
}

TEST(IntroLogo, TheBackKeyClosesToTheTitleOutsideTransitions) {
    struct Case {
        int at;      // the timeline when the back key arrives
        bool closes; // false while the scene is still fading in
    };
    for (const Case c : {Case{2, false}, Case{40, true}, Case{150, true}}) {
        SCOPED_TRACE(c.at);
        GameHarness game;
        IntroLogo* logo = reachLogo(game);
        ASSERT_NE(logo, nullptr);
        runUntilTime(game, logo, c.at);
        game.back();
        EXPECT_EQ(logo->getState() == SScene::STATE_HIDE_ANIMATION, c.closes);
        if (c.closes) {
            EXPECT_TRUE(game.runUntilScene(ScenesCodes::SCENE_INTRO_MAIN, 40));
        }
    }
}

// Broken pictures end the game with one line; broken cat data leaves the cat out and the logo shows.
TEST(IntroLogo, BrokenPicturesEndTheGameAndABrokenCatIsLeftOut) {
    struct Case {
        const char* file;
        const char* logLine;
        bool shown;
        std::size_t lines; // the reader's line naming the file, and for the pictures the end of the game
    };
    const Case cases[] = {
        {"Images/introLogo/images.json", "Scene atlas did not load: introLogo/images; the game cannot go on", false, 2},
        {"Animations/logoCat_ske.json", "Animations/logoCat_ske.json", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LogCapture log;
        IntroSceneRun run;
        run.host.data.put(c.file, "{ broken");
        run.start(ScenesCodes::SCENE_INTRO_LOGO);
        run.frames(30);
        EXPECT_EQ(run.scenes->getScene()->isInitialized(), c.shown);
        EXPECT_EQ(run.host.device.draws().empty(), !c.shown);
        EXPECT_EQ(log.lines.size(), c.lines) << ::testing::PrintToString(log.lines);
        EXPECT_EQ(log.count(c.file), 1);
        EXPECT_EQ(log.count(c.logLine), 1);
        EXPECT_EQ(run.host.app.quitRequested, !c.shown);
    }
}
