/*
 * Drives the game scene frame by frame on a headless rig and checks where the panorama stands,
 * which part takes a tap, how a level is left and what reaches the settings store. A test builds a
 * GameRig, starts a level, usually settles it past the opening transition, then sends input and
 * reads the scene, the rig's journal or the recorded draws and sounds. The input helpers run
 * frames themselves, a tap two and a move or back key one, so the expected counts include them.
 * The first test uses the game's own levels, the others a small test level.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "GameTestRig.h"
#include "support/LogCapture.h"
#include "app/misc/MainControls.h"
#include "app/scenes/ScenesCodes.h"
#include "core/misc/Common.h"
#include "platform/headless/RecordingRenderDevice.h"

using namespace com::velk::testing::game;
using com::velk::core::misc::Common;
using com::velk::quillmoor::managers::GameSounds;
using com::velk::quillmoor::misc::MainControls;
using com::velk::quillmoor::scenes::SScene;
using com::velk::quillmoor::scenes::ScenesCodes;
using Kind = com::velk::platform::headless::RecordingRenderDevice::Kind;
using AdKind = com::velk::platform::AdService::Kind;

namespace {

// Levels past their stand-in frame; the rest are ready at once, without data.
const std::set<int> LEVELS_WITH_OWN_DATA = {1, 2, 3, 4, 5, 6, 7};

int interstitialShows(const GameRig& rig) {
    return static_cast<int>(std::count(rig.host.ads.shows.begin(), rig.host.ads.shows.end(), AdKind::Interstitial));
}

} // namespace

TEST(GameLevels, EachActiveLevelGetsItsLevelStartAndMusic) {
    struct Case {
        int activeLevel;
        int levelId;
        int startOffset;
        int totalLength;
        // A pointer to member lets the table name a track before any GameSounds exists; it is
        // resolved below against the rig's own sounds.
        const std::string GameSounds::*track;
    };
    // Active levels 0, 8 and -4 lie outside 1..7 and are expected to fall back to level 1, with
    // its offset and its track.
    const Case cases[] = {
        {1, 1, 500, 3780, &GameSounds::musicRoom},    {2, 2, 500, 5350, &GameSounds::musicCircus},
        {3, 3, 500, 5090, &GameSounds::musicEgypt},   {4, 4, 500, 6640, &GameSounds::musicPrimal},
        {5, 5, 500, 5390, &GameSounds::musicRoom},    {6, 6, 500, 7968, &GameSounds::musicStreet},
        {7, 7, 800, 6960, &GameSounds::musicStreet},  {0, 1, 500, 3780, &GameSounds::musicRoom},
        {8, 1, 500, 3780, &GameSounds::musicRoom},    {-4, 1, 500, 3780, &GameSounds::musicRoom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "active level " << c.activeLevel);
        // Declared before the rig, so that it is already capturing while the scene is constructed.
        com::velk::testing::LogCapture log;
        GameRig rig;
        auto& game = rig.startWithLevel(c.activeLevel);
        EXPECT_EQ(game.levelId, c.levelId);
        EXPECT_EQ(game.levelXStartOffset, c.startOffset);
        EXPECT_EQ(log.count("is outside 1..7"), c.activeLevel == c.levelId ? 0 : 1);
        // The music starts with the level, before it has loaded.
        const GameSounds& sounds = *rig.scenes.gameSounds;
        EXPECT_EQ(rig.resources.musicManager->getMusicNames(),
                  (std::vector<std::string>{sounds.*c.track, sounds.musicMiniGame}));
        EXPECT_EQ(rig.resources.musicManager->getVolumes(), (std::vector<float>{1.0f, 0.0f}));
        EXPECT_FALSE(game.isInitialized());
        if (LEVELS_WITH_OWN_DATA.count(c.levelId) != 0) {
            // These levels build from their own atlases, armatures and sounds, which this rig does
            // not have; their readiness is tested with the data pack (tests/app/scenes/game/levelN).
            continue;
        }

        rig.frames(1);
        ASSERT_TRUE(game.isInitialized());
        EXPECT_EQ(game.totalLength, c.totalLength);
        ASSERT_NE(game.help, nullptr);
        EXPECT_TRUE(game.help->buttonHidden);
        // A first visit centres the start offset; it is stored at once, with the started mark.
        EXPECT_FLOAT_EQ(game.getLevelBaseX(), static_cast<float>(c.startOffset - 400));
        EXPECT_EQ(rig.settings->getState(c.levelId, SettingsManager::STATE_LEVEL_X), c.startOffset - 400);
        EXPECT_EQ(rig.settings->getState(c.levelId, SettingsManager::STATE_LEVEL_STARTED), 2);
        EXPECT_EQ(rig.settings->activeLevel == c.levelId, c.activeLevel == c.levelId);
    }
}

// Seeds the slots before the scene exists, then checks what the scene makes of them. The time is
// read right after construction, before a frame can add to it. The position is checked once the
// level is ready, because wrapping needs the panorama's length, which the test level sets when it
// finishes loading.
TEST(GameLevels, StoredPositionAndTimeAreRestoredAndBrokenOnesMended) {
    struct Case {
        int storedX;
        int storedTime;
        float baseX;
        int gameTime;
    };
    // 0 means "no position": the start offset is centred even if 0 was a real place.
    const Case cases[] = {{1234, 900, 1234.0f, 900}, {0, 5, 100.0f, 5}, {3780 * 3 + 7, 0, 7.0f, 0},
                          {-10, -50, 3770.0f, 0}};
    // With a length of 3780, 3780 * 3 + 7 wraps to 7 and -10 wraps to 3770. A stored 0 gives 500 -
    // 400 = 100, the start offset less half of the 800-wide canvas. The negative time becomes 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored x " << c.storedX << " time " << c.storedTime);
        GameRig rig;
        rig.settings->setState(1, SettingsManager::STATE_LEVEL_X, c.storedX);
        rig.settings->setState(1, SettingsManager::STATE_GAME_TIME, c.storedTime);
        auto& game = rig.startWithTestLevel(1);
        EXPECT_EQ(game.getGameTime(), c.gameTime);
        rig.frames(1);
        ASSERT_TRUE(game.isInitialized());
        EXPECT_FLOAT_EQ(game.getLevelBaseX(), c.baseX);
    }
}

TEST(GameLevels, PlayTimeStopsAtItsBound) {
    struct Case {
        int storedTime;
        int readTime;
        int logLines;
    };
    // The first time lies beyond the bound, so it is cut to the bound and logged once. The second
    // is one below and is taken as it stands; the first counted frame brings it to the bound and
    // the later ones leave it there.
    const Case cases[] = {{2147483647, g::Game::MAX_GAME_TIME, 1}, {g::Game::MAX_GAME_TIME - 1, g::Game::MAX_GAME_TIME - 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored time " << c.storedTime);
        com::velk::testing::LogCapture log;
        GameRig rig;
        rig.settings->setState(1, SettingsManager::STATE_GAME_TIME, c.storedTime);
        auto& game = rig.startWithTestLevel(1);
        EXPECT_EQ(game.getGameTime(), c.readTime);
        EXPECT_EQ(log.count("stored play time"), c.logLines);
        // The counter saturates instead of wrapping to a negative time.
        rig.frames(5);
        EXPECT_EQ(game.getGameTime(), g::Game::MAX_GAME_TIME);
    }
}

// A quick level calls onLevelInitialized from its own constructor, when the scene has no pointer
// to it yet. The scene has to put the ready step off until the constructor has returned and the
// music has started, or it would work on a level it does not hold.
TEST(GameLevels, LevelReadyFromInsideItsConstructorFinishesOnceTheSceneHoldsIt) {
    GameRig rig;
    auto& game = rig.startWithTestLevel(2, true);
    ASSERT_NE(rig.level, nullptr);
    EXPECT_FALSE(rig.level->initializedDuringConstructor);
    // The usual order is kept: music first, then ready.
    EXPECT_FALSE(rig.level->readyBeforeMusic);
    EXPECT_EQ(rig.journal.count("level.playMusic"), 1);
    EXPECT_TRUE(game.isInitialized());
    EXPECT_EQ(game.getLevel(), rig.level);
    EXPECT_EQ(game.getState(SettingsManager::STATE_LEVEL_X), TestLevel::START_OFFSET - 400);
    rig.frames(2);
    EXPECT_EQ(rig.level->updates, 2);
}

TEST(GameScene, DrawXWrapsThePanorama) {
    GameRig rig;
    auto& game = rig.startWithTestLevel();
    rig.settle();
    struct Case {
        int x;
        float levelX;
        int drawX;
    };
    // A result is x - levelX shifted by whole lengths of 3780. 0 - 3700 plus one length gives 80.
    // 3779 gives -1, so a place just left of the view gets a small negative x, not one near the
    // far end. 3700 * 5 = 18500 is 3380 past four lengths, and 2000 - 3380 + 3780 = 2400.
    const Case cases[] = {
        {0, 3700.0f, 80},    {0, 100.0f, -100},   {0, 0.0f, 0},        {3779, 0.0f, -1},
        {100, -3700.0f, 20}, {0, 99.5f, -100},    {0, 700.5f, 3080},   {2000, 3700.0f * 5, 2400},
    };
    for (const Case& c : cases) {
        game.levelX = c.levelX;
        EXPECT_EQ(game.getDrawX(c.x), c.drawX) << "x " << c.x << " levelX " << c.levelX;
    }
}

TEST(GameScene, DragFollowsTheFingerAndTheFlingDecays) {
    GameRig rig;
    auto& game = rig.startWithTestLevel();
    rig.settle();
    const float start = game.getLevelBaseX();

    rig.press(200, 300);
    rig.moveTo(300, 300);
    EXPECT_FLOAT_EQ(game.getLevelBaseX(), start - 100.0f);
    rig.moveTo(330, 300);
    EXPECT_FLOAT_EQ(game.getLevelBaseX(), start - 130.0f);
    // Last move 30, clamped to 20 and doubled: 40; the release frame already moves 40 x 0.9.
    rig.release(330, 300);
    EXPECT_FLOAT_EQ(game.getLevelSpeedX(), 36.0f);
    // The 130 already dragged and this frame's 36 make 166; the next frame adds 36 x 0.9 = 32.4
    // and makes 198.4.
    EXPECT_FLOAT_EQ(game.getLevelBaseX(), start - 166.0f);
    rig.frames(1);
    EXPECT_NEAR(game.getLevelSpeedX(), 32.4f, 1e-4f);
    EXPECT_NEAR(game.getLevelBaseX(), start - 198.4f, 1e-3f);
    // The release is 130 units from the press, so it ends a drag and is no tap on the level.
    EXPECT_TRUE(rig.journal.count("level.touch 330,300") == 0);

    // At rest the position is stored 30 frames later, wrapped into the panorama.
    const int storedBefore = game.getState(SettingsManager::STATE_LEVEL_X);
    int guard = 0;
    while (game.getLevelSpeedX() != 0.0f && ++guard < 100) {
        rig.frames(1);
    }
    // The frame that brings the speed to zero already uses one of the 30, so 29 remain: 28 frames
    // leave the stored place alone and one more writes it.
    EXPECT_EQ(game.getSaveLevelXTime(), 29);
    rig.frames(28);
    EXPECT_EQ(game.getState(SettingsManager::STATE_LEVEL_X), storedBefore);
    rig.frames(1);
    const int expected = Common::mod(static_cast<int>(game.getLevelBaseX()), TestLevel::LENGTH);
    EXPECT_EQ(game.getState(SettingsManager::STATE_LEVEL_X), expected);
    // From its start at 100 the base x had already reached -98.4 one frame after the release
    // frame, so a positive value here comes from wrapping.
    EXPECT_GT(expected, 0);
}

TEST(GameScene, TouchDownStopsARunningFling) {
    GameRig rig;
    auto& game = rig.startWithTestLevel();
    rig.settle();
    rig.press(600, 300);
    rig.moveTo(450, 300);
    rig.moveTo(420, 300);
    rig.release(420, 300);
    // The last move is -30, so the same clamp and doubling give -40, and the release frame leaves
    // -36. A fling must be running here, or the touch below would have nothing to stop.
    ASSERT_LT(game.getLevelSpeedX(), -20.0f);
    rig.frames(3);

    rig.press(500, 300);
    EXPECT_EQ(game.getLevelSpeedX(), 0.0f);
    const float held = game.getLevelBaseX();
    rig.release(500, 300);
    rig.frames(10);
    EXPECT_EQ(game.getLevelSpeedX(), 0.0f);
    EXPECT_FLOAT_EQ(game.getLevelBaseX(), held);
    // The stopped panorama is at rest: its place is stored as after a fling.
    rig.frames(20);
    EXPECT_EQ(game.getState(SettingsManager::STATE_LEVEL_X), Common::mod(static_cast<int>(held), TestLevel::LENGTH));
}

TEST(GameScene, AnElementHoldingTheSwipeFreezesDragAndFling) {
    GameRig rig;
    auto& game = rig.startWithTestLevel();
    rig.settle();
    const float start = game.getLevelBaseX();
    // The same gesture moves the panorama by 130 and starts a fling in the drag test; with the
    // flag off neither may happen, not even after the release.
    game.swipeAllowed = false;
    rig.press(200, 300);
    rig.moveTo(300, 300);
    rig.moveTo(330, 300);
    rig.release(330, 300);
    rig.frames(2);
    EXPECT_FLOAT_EQ(game.getLevelBaseX(), start);
    EXPECT_EQ(game.getLevelSpeedX(), 0.0f);
}

TEST(GameScene, OnlyAReleaseWithinTouchDistanceReachesInventoryAndElements) {
    struct Case {
        Vector2 from, to;
        bool tap;
    };
    // The one inventory box spans 350..450 x 10..110 on an 800-wide canvas.
    const Case cases[] = {
        {{400, 60}, {400, 60}, true},   {{400, 159}, {400, 60}, true},  {{400, 160}, {400, 60}, false},
        {{600, 400}, {600, 301}, true}, {{600, 400}, {600, 300}, false}, {{600, 400}, {530, 328}, false},
    };
    // The distance is a straight line and has to stay below 100: 99 is a tap, 100 is not. The last
    // case moves 70 and 72, under 100 on either axis, yet sqrt(4900 + 5184) is about 100.4.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y);
        GameRig rig;
        auto& game = rig.startWithTestLevel();
        rig.settle();
        rig.setItems({3});
        rig.press(c.from.x, c.from.y);
        rig.moveTo(c.to.x, c.to.y);
        rig.release(c.to.x, c.to.y);
        const bool onBox = c.to.y < 110;
        const std::string touch =
            "level.touch " + std::to_string(static_cast<int>(c.to.x)) + "," + std::to_string(static_cast<int>(c.to.y));
        // A tap on the box selects its item and must not reach the level as well. `c::` still
        // finds the namespace alias although the loop variable is also called c, because a name
        // before :: is looked up among namespaces and types, not variables.
        EXPECT_EQ(game.inventory->activeItem, c.tap && onBox ? 3 : c::Inventory::NONE);
        EXPECT_EQ(rig.journal.count(touch), c.tap && !onBox ? 1 : 0);
        EXPECT_EQ(rig.journal.count("hit 1 " + touch.substr(12)), c.tap && !onBox ? 1 : 0);
        if (c.tap) {
            EXPECT_EQ(game.getLevelSpeedX(), 0.0f);
        }
    }
}

TEST(GameScene, BackClosesAnOpenMiniGameFirstThenLeavesTheLevel) {
    for (bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "back button" : "back key");
        GameRig rig;
        auto& game = rig.startWithTestLevel();
        rig.settle();
        // With no ad ready, the zero count after closing the mini-game would prove nothing.
        rig.host.ads.interstitialReady = true;
        game.openMiniGame(std::make_unique<TestMiniGame>(&game, &rig.journal), true);
        rig.frames(1);
        // At width 800 the back button's touch box starts at 680, so 740,60 lies inside it.
        auto goBack = [&] { byButton ? rig.tap(740, 60) : rig.back(); };

        goBack();
        EXPECT_FALSE(game.getMiniGameManager()->isActive());
        EXPECT_EQ(rig.journal.count("mini.close"), 1);
        EXPECT_EQ(rig.soundPlays("click"), 1);
        EXPECT_EQ(game.getState(), SScene::STATE_NORMAL);
        EXPECT_EQ(rig.layerVolume("main"), 1.0f);
        EXPECT_EQ(interstitialShows(rig), 0);

        // The unfinished drag leaves a place that is not stored yet, so leaving has to store it.
        // The finger is still down when the scene is asked to go back.
        rig.press(500, 300);
        rig.moveTo(560, 300);
        goBack();
        EXPECT_EQ(rig.soundPlays("click"), 2);
        EXPECT_EQ(game.getState(), SScene::STATE_HIDE_ANIMATION);
        EXPECT_EQ(game.getNextSceneCode(), ScenesCodes::SCENE_MENU_CHAPTERS);
        EXPECT_EQ(interstitialShows(rig), 1);
        EXPECT_EQ(game.getState(SettingsManager::STATE_LEVEL_X),
                  Common::mod(static_cast<int>(game.getLevelBaseX()), TestLevel::LENGTH));
        // The save happens while the input is delivered; the frame run after it adds one to the
        // counter, so the stored time is one behind.
        EXPECT_EQ(game.getState(SettingsManager::STATE_GAME_TIME), game.getGameTime() - 1);
        // Nothing more while the scene closes.
        rig.back();
        EXPECT_EQ(rig.soundPlays("click"), 2);
    }
}

// The countdown starts at 50. Twenty frames take it to 30, a hundred frames with the mini-game
// open leave it there, and thirty more after closing finish it, which counts the completion and
// leaves the scene. Play time goes on under the mini-game, while the level and the panorama stand
// still.
TEST(GameScene, CompletionCountdownPausesWhileAMiniGameIsOpen) {
    GameRig rig;
    auto& game = rig.startWithTestLevel(3);
    rig.settle();
    rig.frames(40);
    game.setGameCompleted();
    EXPECT_EQ(rig.settings->getBestTime(3), game.getGameTime());
    EXPECT_EQ(game.getGameCompleteTime(), 50);
    rig.frames(20);
    EXPECT_EQ(game.getGameCompleteTime(), 30);

    game.openMiniGame(std::make_unique<TestMiniGame>(&game, &rig.journal), false);
    const int time = game.getGameTime();
    const int levelUpdates = rig.level->updates;
    const float x = game.getLevelBaseX();
    rig.frames(100);
    EXPECT_EQ(game.getGameCompleteTime(), 30);
    EXPECT_EQ(game.getGameTime(), time + 100);
    EXPECT_EQ(rig.level->updates, levelUpdates);
    EXPECT_EQ(game.getLevelBaseX(), x);
    EXPECT_EQ(rig.journal.count("mini.update"), 100);

    game.closeMiniGame();
    rig.frames(29);
    EXPECT_EQ(game.getState(SettingsManager::STATE_COMPLETE_TIMES), 0);
    EXPECT_EQ(game.getState(), SScene::STATE_NORMAL);
    rig.frames(1);
    EXPECT_EQ(game.getState(SettingsManager::STATE_COMPLETE_TIMES), 1);
    EXPECT_EQ(game.getState(), SScene::STATE_HIDE_ANIMATION);
    EXPECT_EQ(game.getNextSceneCode(), ScenesCodes::SCENE_INTRO_END);
}

// A completion is normally counted when the countdown ends. Here the scene is left with 40 of its
// 50 frames to go, and the completion has to be counted at once or it would be lost.
TEST(GameScene, LeavingDuringTheCountdownKeepsTheCompletion) {
    enum Way { BACK_KEY, BACK_BUTTON, TEARDOWN };
    // A count already at the top of the range stays there instead of wrapping.
    const struct {
        Way way;
        int stored;
        int counted;
    } cases[] = {{BACK_KEY, 4, 5}, {BACK_BUTTON, 4, 5}, {TEARDOWN, 4, 5}, {BACK_KEY, INT_MAX, INT_MAX}};
    for (const auto& c : cases) {
        const Way way = c.way;
        SCOPED_TRACE(testing::Message() << "way " << way << ", stored " << c.stored);
        GameRig rig;
        auto& game = rig.startWithTestLevel(2);
        rig.settle();
        rig.settings->setState(2, SettingsManager::STATE_COMPLETE_TIMES, c.stored);
        rig.host.ads.interstitialReady = true;
        game.setGameCompleted();
        rig.frames(10);
        if (way == BACK_KEY) {
            rig.back();
        } else if (way == BACK_BUTTON) {
            rig.tap(740, 60);
        } else {
            // The reference `game` is dead after the reset, so the teardown case reads its result
            // from the settings and the store, not from the scene.
            game.destroy();
            rig.game.reset();
        }
        EXPECT_EQ(rig.settings->getState(2, SettingsManager::STATE_COMPLETE_TIMES), c.counted);
        if (way != TEARDOWN) {
            EXPECT_EQ(game.getNextSceneCode(), ScenesCodes::SCENE_INTRO_END);
            // Leaving has to clear the countdown: 40 frames were left, so the 45 run below would
            // otherwise finish it and count again.
            EXPECT_EQ(game.getGameCompleteTime(), 0);
            EXPECT_EQ(interstitialShows(rig), 0);
            // The countdown does not count it a second time.
            rig.frames(45);
        }
        rig.flushSettings();
        EXPECT_EQ(rig.storedState(2, SettingsManager::STATE_COMPLETE_TIMES), c.counted);
    }
}

TEST(GameScene, StateWrittenThroughTheSceneReachesTheStore) {
    GameRig rig;
    auto& game = rig.startWithTestLevel(5);
    rig.settle();
    game.setState(10, 7);
    game.setArrState(3, std::make_shared<std::vector<int>>(std::vector<int>{4, 5, 6}));
    // A save refreshes the help on request: false leaves its update count alone and true adds one.
    const int helpUpdates = rig.level->help->updates;
    game.saveState(false);
    EXPECT_EQ(rig.level->help->updates, helpUpdates);
    game.saveState(true);
    EXPECT_EQ(rig.level->help->updates, helpUpdates + 1);
    EXPECT_EQ(game.getState(10), 7);
    EXPECT_EQ(*game.getArrState(3), (std::vector<int>{4, 5, 6}));
    rig.flushSettings();
    EXPECT_EQ(rig.storedState(5, 10), 7);
    // An array is stored as a length key and one key per index, so {4, 5, 6} gives length 3 and a
    // 5 at index 1.
    EXPECT_EQ(rig.host.prefs.getInt("level_5_arrLength3", -1), 3);
    EXPECT_EQ(rig.host.prefs.getInt("level_5_arrState3_1", -1), 5);
    // Another level's slots are not touched.
    EXPECT_EQ(rig.storedState(4, 10), 0);

    // The app ends in the middle of play: the time and the place since the last save are kept.
    rig.press(300, 300);
    rig.moveTo(200, 300);
    rig.moveTo(150, 300);
    rig.frames(15);
    // Both values are taken before destroy ends the scene. The finger is still down and 15 frames
    // are fewer than the 30 of rest after which a place is stored, so the end of the scene has to
    // save them itself.
    const int time = game.getGameTime();
    const int x = Common::mod(static_cast<int>(game.getLevelBaseX()), TestLevel::LENGTH);
    game.destroy();
    rig.game.reset();
    rig.flushSettings();
    EXPECT_EQ(rig.storedState(5, SettingsManager::STATE_GAME_TIME), time);
    EXPECT_EQ(rig.storedState(5, SettingsManager::STATE_LEVEL_X), x);
    EXPECT_EQ(rig.journal.count("level.destroy"), 1);
}

TEST(GameScene, DrawsLevelInventoryVeilMiniGameHelpAndButtonsInThatOrder) {
    GameRig rig;
    auto& game = rig.startWithTestLevel();
    rig.settle();
    rig.setItems({1});
    game.openMiniGame(std::make_unique<TestMiniGame>(&game, &rig.journal), false);
    rig.frames(1);

    const auto& draws = rig.host.device.draws();
    // Gives the index of the first colour draw whose first vertex matches within 1e-4 per channel,
    // or -1. It works because the rig's level, help and mini-game are painted in colours that
    // differ from each other and from the black veil.
    auto colourAt = [&](Color c) {
        for (std::size_t i = 0; i < draws.size(); ++i) {
            const auto& d = draws[i];
            if (d.kind == Kind::ColorTriangles && !d.colorVertices.empty()) {
                const auto& v = d.colorVertices[0];
                if (std::fabs(v.r - c.r) < 1e-4f && std::fabs(v.g - c.g) < 1e-4f && std::fabs(v.b - c.b) < 1e-4f &&
                    std::fabs(v.a - c.a) < 1e-4f) {
                    return static_cast<int>(i);
                }
            }
        }
        return -1;
    };
    std::vector<int> textured;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        if (draws[i].kind == Kind::Textured) {
            textured.push_back(static_cast<int>(i));
        }
    }
    const int levelAt = colourAt({0.1f, 0.2f, 0.3f, 1.0f});
    const int veilAt = colourAt({0.0f, 0.0f, 0.0f, 0.8f});
    const int miniAt = colourAt({0.4f, 0.5f, 0.6f, 1.0f});
    const int helpAt = colourAt({0.6f, 0.6f, 0.1f, 1.0f});
    // The level alone needs a check against -1. The comparisons below climb from textured[0], so a
    // missing veil, mini-game or help would fail the line that compares it with the draw before
    // it.
    ASSERT_GE(levelAt, 0);
    ASSERT_EQ(textured.size(), 3u); // box, item, back button
    EXPECT_LT(levelAt, textured[0]);
    EXPECT_LT(textured[1], veilAt);
    EXPECT_LT(veilAt, miniAt);
    EXPECT_LT(miniAt, helpAt);
    EXPECT_LT(helpAt, textured[2]);
    EXPECT_EQ(rig.journal.count("mini.redraw"), 1);
}

// With paging arrows the bar ends left of the back button's 120-unit touch box at every width: where
// it fits, it stays centred on its boxes; on narrower canvases it moves left. Every tap inside the
// arrows' and boxes' touch boxes stays in the level, and the whole button box still leaves it.
TEST(GameScene, TheInventoryEndsLeftOfTheBackButtonAtEveryWidth) {
    struct Case {
        int width;
        int firstBoxX;
    };
    // At 880 the centred bar starts at 440 - 200 = 240 and ends at 240 + 520 = 760, exactly 120
    // from the right edge. At 860 the same rule would give 230 and end at 750, past the limit of
    // 740, so it starts at 220. At 800 it moves from 200 to 160.
    const Case cases[] = {{800, 160}, {860, 220}, {880, 240}, {1422, 511}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width);
        // Boxes stand 105 apart and the arrow's box is 100 wide, so after four boxes it starts 420
        // right of the first.
        const int arrowRight = c.firstBoxX + 4 * 105 + 100; // the right arrow's box ends here
        EXPECT_LE(arrowRight, c.width - 120);
        GameRig rig(c.width);
        auto& game = rig.startWithTestLevel();
        rig.settle();
        rig.setItems({1, 2, 3, 4, 5});
        // The right arrow's box, right to its last unit, pages right; the left one pages back.
        rig.tap(static_cast<float>(arrowRight - 1), 60.0f);
        rig.tap(static_cast<float>(arrowRight - 99), 105.0f);
        EXPECT_EQ(game.inventory->getPageIndex(), 2);
        rig.tap(static_cast<float>(c.firstBoxX - 99), 15.0f);
        EXPECT_EQ(game.inventory->getPageIndex(), 1);
        // The first box's left edge and the last box's right edge select their items.
        rig.tap(static_cast<float>(c.firstBoxX + 1), 60.0f);
        // At page index 1 the four boxes begin with item 2, so the first selects 2 and the fourth
        // selects 5.
        EXPECT_EQ(game.inventory->activeItem, 2);
        rig.tap(static_cast<float>(c.firstBoxX + 3 * 105 + 99), 60.0f);
        EXPECT_EQ(game.inventory->activeItem, 5);
        EXPECT_EQ(game.getState(), SScene::STATE_NORMAL) << "no tap on the bar left the level";
        EXPECT_EQ(rig.journal.count("level.touch"), 0);
        // The back button's box from its left edge.
        rig.tap(static_cast<float>(c.width - 119), 100.0f);
        // The page index is unchanged, so this tap, 119 from the right edge, went to the back
        // button and not to the arrow beside it.
        EXPECT_EQ(game.inventory->getPageIndex(), 1);
        EXPECT_EQ(game.getState(), SScene::STATE_HIDE_ANIMATION);
    }
}
