/*
 * Opens and closes mini games in a running game and checks what that sets off: interstitials,
 * music layers, the help's state, where input goes and when the object is freed. The fixture
 * starts a test level and gives its mini games the rig's journal, where their calls are counted by
 * text. Closing comes from the game, from a tap or from inside a mini game's own callback, and the
 * results are read from the journal and from the sounds and ads the rig recorded.
 */
#include <gtest/gtest.h>

#include "GameTestRig.h"
#include "app/scenes/SScene.h"

using namespace com::velk::testing::game;
using com::velk::quillmoor::scenes::SScene;
using AdKind = com::velk::platform::AdService::Kind;

namespace {

// The game and manager pointers are borrowed from the rig and serve only while the fixture lives.
struct Fixture {
    Fixture() {
        game = &rig.startWithTestLevel(6);
        rig.settle();
        manager = game->getMiniGameManager();
    }
    // The game takes ownership, so the returned pointer is good only until the mini game is
    // released. The default id of -1 is also what the help holds after a close, so a test that
    // checks the id must pass another, such as 77.
    TestMiniGame* open(bool toggleMusic, int settingsId = -1) {
        auto made = std::make_unique<TestMiniGame>(game, &rig.journal, settingsId);
        TestMiniGame* raw = made.get();
        game->openMiniGame(std::move(made), toggleMusic);
        return raw;
    }
    int interstitials() const {
        return static_cast<int>(std::count(rig.host.ads.shows.begin(), rig.host.ads.shows.end(), AdKind::Interstitial));
    }

    GameRig rig;
    com::velk::quillmoor::scenes::game::Game* game = nullptr;
    c::MiniGameManager* manager = nullptr;
};

} // namespace

TEST(MiniGameManager, InterstitialOnEveryEighthClose) {
    Fixture f;
    f.rig.host.ads.interstitialReady = true;
    std::vector<int> shows;
    for (int i = 1; i <= 17; ++i) {
        f.open(false);
        f.game->closeMiniGame();
        shows.push_back(f.interstitials());
    }
    // Running totals after each close: the 8th brings the first ad and the 16th the second, while
    // the 17th shows that the step is not repeated.
    const std::vector<int> expected = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2};
    EXPECT_EQ(shows, expected);

    // None is shown when none is loaded; the count goes on regardless.
    Fixture g;
    for (int i = 0; i < 8; ++i) {
        g.open(false);
        g.game->closeMiniGame();
    }
    EXPECT_EQ(g.interstitials(), 0);
    // The eighth close was the one due to show an ad, so a count of 8 proves that the moment came
    // and passed without one.
    EXPECT_EQ(g.manager->getOpenedGamesCount(), 8);
}

TEST(MiniGameManager, MusicLayersSwitchOnlyForMiniGamesThatAskForIt) {
    for (bool toggle : {true, false}) {
        SCOPED_TRACE(toggle ? "with the switch" : "without");
        Fixture f;
        f.open(toggle, 77);
        EXPECT_EQ(f.rig.soundPlays("music_in"), toggle ? 1 : 0);
        // With the switch, full volume moves from the main layer to the minigame layer; without it
        // they stay at 1 and 0.
        EXPECT_EQ(f.rig.layerVolume("main"), toggle ? 0.0f : 1.0f);
        EXPECT_EQ(f.rig.layerVolume("minigame"), toggle ? 1.0f : 0.0f);
        // The help learns of the mini game whether or not the music switches.
        EXPECT_TRUE(f.game->help->isMiniGameActive);
        EXPECT_EQ(f.game->help->activeMiniGameSettingsId, 77);

        f.game->closeMiniGame();
        EXPECT_EQ(f.rig.soundPlays("music_out"), toggle ? 1 : 0);
        // Both cases end at the same volumes, so only the music_out count shows whether a switch
        // back took place.
        EXPECT_EQ(f.rig.layerVolume("main"), 1.0f);
        EXPECT_EQ(f.rig.layerVolume("minigame"), 0.0f);
        EXPECT_FALSE(f.game->help->isMiniGameActive);
        EXPECT_EQ(f.game->help->activeMiniGameSettingsId, -1);
        EXPECT_EQ(f.rig.journal.count("mini.close"), 1);

        // A close with nothing open does nothing.
        f.game->closeMiniGame();
        EXPECT_EQ(f.rig.soundPlays("music_out"), toggle ? 1 : 0);
        EXPECT_EQ(f.rig.journal.count("mini.close"), 1);
    }
}

TEST(MiniGameManager, ATapOffTheBoardClosesItADragOffItDoesNot) {
    Fixture f;
    f.open(true);
    f.rig.tap(400, 300);
    EXPECT_TRUE(f.manager->isActive());
    f.rig.press(400, 300);
    f.rig.moveTo(400, 500);
    f.rig.moveTo(400, 560);
    f.rig.release(400, 560);
    EXPECT_TRUE(f.manager->isActive());
    // The two downs are the tap's press and the drag's; the first release is logged as a tap, the
    // drag's as a plain up.
    EXPECT_EQ(f.rig.journal.count("mini.hit down"), 2);
    EXPECT_EQ(f.rig.journal.count("mini.hit up tap"), 1);
    EXPECT_EQ(f.rig.journal.count("mini.hit up"), 1);
    // Neither the panorama, nor the inventory, nor the elements had any of it.
    EXPECT_EQ(f.game->getLevelSpeedX(), 0.0f);
    EXPECT_EQ(f.rig.journal.count("level.touch 400,300"), 0);

    f.rig.tap(100, 500);
    EXPECT_FALSE(f.manager->isActive());
    EXPECT_EQ(f.rig.journal.count("mini.close"), 1);
    EXPECT_EQ(f.rig.soundPlays("music_out"), 1);
    EXPECT_EQ(f.game->getState(), SScene::STATE_NORMAL);
}

TEST(MiniGameManager, AMiniGameClosingItselfIsReleasedOnlyAfterItsOwnCall) {
    enum From { UPDATE, HIT_TEST, CLOSE_AGAIN, REPLACE };
    for (From from : {UPDATE, HIT_TEST, CLOSE_AGAIN, REPLACE}) {
        SCOPED_TRACE(testing::Message() << "from " << from);
        Fixture f;
        bool destroyed = false;
        bool aliveAfterClose = false;
        TestMiniGame* mini = f.open(true);
        mini->destroyed = &destroyed;
        // Runs inside the mini game's own callback. Were the object freed during the call, the
        // flag would already be set and the journal access through it would touch freed memory.
        auto closeSelf = [&] {
            if (from == REPLACE) {
                f.open(false);
            } else {
                f.game->closeMiniGame();
            }
            aliveAfterClose = !destroyed;
            // Its own state is still there to be used.
            mini->journal->add("mini.after");
        };
        if (from == UPDATE) {
            mini->onUpdate = closeSelf;
            f.rig.frames(1);
        } else if (from == HIT_TEST) {
            mini->onHit = closeSelf;
            f.rig.press(400, 300);
        } else if (from == CLOSE_AGAIN) {
            // The second close arrives while the first is still running; the single mini.close
            // expected below means it must not start the closing over again.
            mini->onClose = [&] {
                f.game->closeMiniGame();
                aliveAfterClose = !destroyed;
            };
            f.game->closeMiniGame();
        } else {
            mini->onUpdate = closeSelf;
            f.rig.frames(1);
        }
        EXPECT_TRUE(aliveAfterClose);
        // By the time the outer frame, press or close has returned, the old mini game must be
        // gone.
        EXPECT_TRUE(destroyed);
        // A replaced mini game is freed without a mini.close entry or music_out, and the manager
        // stays active because the new one is open.
        EXPECT_EQ(f.rig.journal.count("mini.close"), from == REPLACE ? 0 : 1);
        EXPECT_EQ(f.manager->isActive(), from == REPLACE);
        EXPECT_EQ(f.rig.soundPlays("music_out"), from == REPLACE ? 0 : 1);
        if (from == HIT_TEST) {
            // The release that follows finds nothing open.
            f.rig.release(400, 300);
            EXPECT_EQ(f.rig.journal.count("mini.close"), 1);
        }
    }
}

TEST(MiniGameManager, RewardedCloseReachesTheOpenMiniGameAfterTheHelp) {
    Fixture f;
    f.game->onRewarded(false);
    EXPECT_EQ(f.rig.journal.count("mini.rewarded"), 0);
    f.open(false);
    f.game->onRewarded(false);
    // Still 1 after two calls: the one made with nothing open was not kept for the mini game that
    // opened later.
    EXPECT_EQ(f.rig.journal.count("mini.rewarded"), 1);
}
