/*
 * Checks layered music: several tracks run side by side and are mixed by changing each layer's
 * volume. A start request plays nothing by itself; the tracks begin when the host is stepped and
 * their files arrive, so the tests call startPlayMusic, then host.step(), then look at the result.
 * They look from two sides: the play calls recorded by the host, which show what was started or
 * restarted, and the state of each layer's audio source, which shows what is heard now. The last
 * test drives a single MusicLoader without the manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundTestHost.h"
#include "core/sounds/MusicManager.h"
#include "support/LogCapture.h"

using com::velk::core::sounds::MusicLoader;
using com::velk::core::sounds::MusicManager;
using com::velk::testing::LogCapture;
using com::velk::testing::SoundTestHost;

namespace {

using Names = std::vector<std::string>;
using Volumes = std::vector<float>;

// Layers, tracks and volumes are matched by position: with {"Level", "Puzzle"} and {1.0f, 0.0f},
// "main" plays Level at full volume and "minigame" plays Puzzle silently.
const Names LAYERS = {"main", "minigame"};

class MusicManagerTest : public ::testing::Test {
protected:
    // These three tracks are the ones that can be loaded; a test wanting a failed load names
    // another, such as "Lost".
    MusicManagerTest() {
        for (const char* track : {"Level", "Puzzle", "Title"}) {
            host.putOgg(std::string("Music/") + track + ".ogg");
        }
    }

    // What each layer's player is set to now.
    Volumes heard() const {
        Volumes v;
        for (const auto& loader : music.getLoaders()) {
            v.push_back(loader->getAudioSource()->volume());
        }
        return v;
    }
    std::vector<bool> playing() const {
        std::vector<bool> p;
        for (const auto& loader : music.getLoaders()) {
            p.push_back(loader->getAudioSource()->isPlaying());
        }
        return p;
    }
    // Lists clips in the order they were started, going back to the last clearPlays(), so tests
    // clear first when they want to see restarts alone.
    Names playedClips() const {
        Names names;
        for (const auto& p : host.counting.plays()) {
            names.push_back(p.clip);
        }
        return names;
    }

    // Must stay declared before music: members are built in this order and destroyed in reverse,
    // so the host exists whenever the manager does.
    SoundTestHost host;
    MusicManager music{host};
};

TEST_F(MusicManagerTest, LayersStartTogetherLoopingOnceTheirFilesArrive) {
    music.startPlayMusic(LAYERS, {"Level", "Puzzle"}, {1.0f, 0.0f});
    EXPECT_TRUE(host.counting.plays().empty());

    host.step();
    // A running count that clearPlays() does not reset: it reads 1 here, and 2 after a second
    // start in OneChangedTrackRestartsEveryLayer.
    EXPECT_EQ(host.counting.together, 1) << "both layers started in one call";
    ASSERT_EQ(playedClips(), (Names{"Music/Level.ogg", "Music/Puzzle.ogg"}));
    for (const auto& p : host.counting.plays()) {
        EXPECT_TRUE(p.loop) << p.clip;
    }
    EXPECT_EQ(host.counting.plays()[0].volume, 1.0f);
    EXPECT_EQ(host.counting.plays()[1].volume, 0.0f);

    // A mini-game opens: only volumes change, both tracks keep running.
    host.counting.clearPlays();
    music.setLayerVolume("main", 0.0f, 0.0f);
    music.setLayerVolume("minigame", 1.0f, 0.0f);
    // An unknown layer name is ignored; the two real layers keep the values set just above.
    music.setLayerVolume("nope", 0.5f, 0.0f);
    host.step(3);
    EXPECT_EQ(heard(), (Volumes{0.0f, 1.0f}));
    EXPECT_EQ(playing(), (std::vector<bool>{true, true}));
    EXPECT_TRUE(host.counting.plays().empty());
}

TEST_F(MusicManagerTest, AMissingTrackLeavesItsLayerSilentAndTheOtherStillPlays) {
    LogCapture log;
    music.startPlayMusic(LAYERS, {"Level", "Lost"}, {1.0f, 0.0f});
    host.step(2);
    EXPECT_EQ(playedClips(), Names{"Music/Level.ogg"});
    EXPECT_EQ(playing(), (std::vector<bool>{true, false}));
    EXPECT_EQ(log.count("Music/Lost.ogg"), 1);
}

TEST_F(MusicManagerTest, TheSameTracksKeepTheirVolumes) {
    music.startPlayMusic(LAYERS, {"Level", "Puzzle"}, {1.0f, 0.0f});
    host.step();
    music.setLayerVolume("main", 0.0f, 0.0f);
    music.setLayerVolume("minigame", 1.0f, 0.0f);
    host.counting.clearPlays();
    // Kept to compare addresses later: an equal pointer shows that the loader was not rebuilt.
    const MusicLoader* before = music.getLoaders()[0].get();

    // The track list decides: since it matches what is playing, the new layer names and the
    // volumes passed along with it are both dropped.
    music.startPlayMusic({"a", "b"}, {"Level", "Puzzle"}, {1.0f, 0.0f});
    host.step(2);
    EXPECT_EQ(music.getLayerNames(), LAYERS);
    EXPECT_EQ(music.getVolumes(), (Volumes{0.0f, 1.0f}));
    EXPECT_EQ(heard(), (Volumes{0.0f, 1.0f}));
    EXPECT_EQ(music.getLoaders()[0].get(), before);
    EXPECT_TRUE(host.counting.plays().empty()) << "nothing restarted";
}

TEST_F(MusicManagerTest, OneChangedTrackRestartsEveryLayer) {
    music.startPlayMusic(LAYERS, {"Level", "Puzzle"}, {1.0f, 0.0f});
    host.step();
    music.setLayerVolume("main", 0.0f, 0.0f);
    host.counting.clearPlays();

    music.startPlayMusic(LAYERS, {"Title", "Puzzle"}, {1.0f, 0.0f});
    // Checked before the step: volumes change with the request, not when the files arrive. "main"
    // goes from 0 back to 1 here.
    EXPECT_EQ(music.getVolumes(), (Volumes{1.0f, 0.0f})) << "the new volumes are taken";
    host.step();
    // Puzzle is started again although its track did not change, so both layers begin together.
    EXPECT_EQ(playedClips(), (Names{"Music/Title.ogg", "Music/Puzzle.ogg"}));
    EXPECT_EQ(host.counting.together, 2);
    EXPECT_EQ(heard(), (Volumes{1.0f, 0.0f}));
}

TEST_F(MusicManagerTest, ATrackReplacedWhileLoadingIgnoresItsFile) {
    music.startPlayMusic({"main"}, {"Level"}, {1.0f});
    music.startPlayMusic({"main"}, {"Title"}, {1.0f});
    host.step(3);
    EXPECT_EQ(playedClips(), Names{"Music/Title.ogg"});
    // The replaced load must not leave a routine waiting on the host.
    EXPECT_EQ(host.runningRoutines(), 0u);
}

TEST_F(MusicManagerTest, GlobalVolumeAndMuteApplyOnTopOfTheLayers) {
    music.startPlayMusic(LAYERS, {"Level", "Puzzle"}, {1.0f, 0.0f});
    host.step();

    music.setGlobalVolume(0.0f);
    EXPECT_EQ(heard(), (Volumes{0.0f, 0.0f}));
    // While the global volume is 0 these changes cannot be heard, but they are stored and show up
    // once it returns to 1.
    music.setLayerVolume("main", 0.0f, 0.0f);
    music.setLayerVolume("minigame", 1.0f, 0.0f);
    EXPECT_EQ(heard(), (Volumes{0.0f, 0.0f}));
    music.setGlobalVolume(1.0f);
    EXPECT_EQ(heard(), (Volumes{0.0f, 1.0f})) << "volumes set meanwhile are heard";

    music.mute();
    EXPECT_EQ(heard(), (Volumes{0.0f, 0.0f}));
    music.unmute();
    EXPECT_EQ(heard(), (Volumes{0.0f, 1.0f}));

    // Muting survives a change of tracks; half the global volume halves each layer.
    music.mute();
    music.setGlobalVolume(0.5f);
    host.counting.clearPlays();
    music.startPlayMusic(LAYERS, {"Title", "Puzzle"}, {1.0f, 0.0f});
    host.step();
    ASSERT_EQ(host.counting.plays().size(), 2u);
    // Layer "main" is at 1.0, yet its new track starts at 0 because the mute still holds.
    EXPECT_EQ(host.counting.plays()[0].volume, 0.0f);
    music.unmute();
    // Heard volume is layer times global: 1.0 x 0.5 = 0.5 and 0.0 x 0.5 = 0.
    EXPECT_EQ(heard(), (Volumes{0.5f, 0.0f}));
}

TEST_F(MusicManagerTest, AFadeReachesItsTargetWithoutOvershooting) {
    music.startPlayMusic(LAYERS, {"Level", "Puzzle"}, {1.0f, 0.0f});
    host.step();
    // A third argument of 0 applies the volume at once, as in the other tests; here it is 1.0, so
    // the call sets a target and music.update() moves the volume towards it.
    music.setLayerVolume("main", 0.0f, 1.0f);
    music.setLayerVolume("minigame", 1.0f, 1.0f);
    EXPECT_EQ(music.getTargetVolumes(), (Volumes{0.0f, 1.0f}));
    float last = 1.0f;
    for (int frame = 0; frame < 30; ++frame) {
        music.update();
        const float main = music.getVolumes()[0];
        EXPECT_LE(main, last);
        EXPECT_GE(main, 0.0f);
        EXPECT_LE(music.getVolumes()[1], 1.0f);
        last = main;
    }
    // Compared exactly, so the fade has to land on its target within the 30 updates, not merely
    // come close.
    EXPECT_EQ(music.getVolumes(), (Volumes{0.0f, 1.0f}));
    EXPECT_EQ(heard(), (Volumes{0.0f, 1.0f}));
}

TEST_F(MusicManagerTest, MismatchedListsChangeNothing) {
    music.startPlayMusic({"main"}, {"Level"}, {1.0f});
    host.step();
    host.counting.clearPlays();
    LogCapture log;
    // First one track for two layers, then one volume for two layers: each call logs one line and
    // leaves Level playing.
    music.startPlayMusic(LAYERS, {"Title"}, {1.0f, 0.0f});
    music.startPlayMusic(LAYERS, {"Title", "Puzzle"}, {1.0f});
    host.step();
    EXPECT_EQ(log.count("Incorrect music layers"), 2);
    EXPECT_EQ(music.getMusicNames(), Names{"Level"});
    EXPECT_TRUE(host.counting.plays().empty());
}

TEST(MusicLoaderAlone, PlaysOnArrivalAndTheSameNameOnlyResumes) {
    SoundTestHost host;
    host.putOgg("Music/Level.ogg");
    MusicLoader loader(host);
    EXPECT_TRUE(loader.getAudioSource()->loop());
    loader.loadMusic("Level", true);
    host.step();
    ASSERT_EQ(host.counting.plays().size(), 1u);
    EXPECT_TRUE(loader.getAudioSource()->isPlaying());

    loader.stopMusic();
    loader.loadMusic("Level", true);
    // No host.step() in between: the clip is already loaded, so playback resumes within the call
    // and is recorded as a second play.
    EXPECT_TRUE(loader.getAudioSource()->isPlaying());
    EXPECT_EQ(host.counting.plays().size(), 2u);
    loader.loadMusic("Level", true);
    EXPECT_EQ(host.counting.plays().size(), 2u) << "a playing track is not restarted";

    // No name means no music: playback stops and the clip is let go.
    loader.loadMusic(std::nullopt, true);
    EXPECT_EQ(loader.getAudioSource()->clip(), nullptr);
    EXPECT_FALSE(loader.getAudioSource()->isPlaying());

    // Switching tracks while one is still on its way: only the last one is played.
    host.putOgg("Music/Title.ogg");
    host.counting.clearPlays();
    loader.loadMusic("Level", true);
    loader.loadMusic("Title", true);
    host.step(2);
    ASSERT_EQ(host.counting.plays().size(), 1u);
    EXPECT_EQ(host.counting.plays()[0].clip, "Music/Title.ogg");
}

} // namespace
