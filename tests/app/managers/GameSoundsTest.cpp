/*
 * Checks that playing a group of sounds picks one of its members at random, and that an empty
 * group does nothing. A small sound library is put into a headless host, which records what was
 * played, so the choice can be read back as a clip name. The library needs some steps of the host
 * to load before anything is played. The generator is seeded, which makes the outcome the same in
 * every run.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "core/misc/Math.h"
#include "core/sounds/SoundsProvider.h"
#include "platform/headless/HeadlessHost.h"

using com::velk::core::misc::Math;
using com::velk::platform::headless::HeadlessHost;
using com::velk::quillmoor::managers::GameSounds;
using com::velk::quillmoor::managers::ResourcesManager;

namespace {

// The host needs a listener to start. This one does nothing, so the test alone decides what
// happens in a step.
struct Idle : com::velk::platform::HostListener {
    void onLaunch() override {}
    void onFrame() override {}
    void onPostRender() override {}
    void onTeardown() override {}
};

} // namespace

TEST(GameSounds, GroupsPlayOneMemberAtRandom) {
    Idle idle;
    HeadlessHost host;
    host.start(idle);
    // Starts with the mark of an Ogg page but holds no audio. That is enough here, since the clips
    // are only loaded and counted.
    const std::string ogg = "OggS-fixture";
    host.data.put("Sounds/common.json",
                  std::string(R"({"sounds": {"snd_jump1": {"fileName": "jump1"}, "snd_jump2": {"fileName": "jump2"},
                                 "snd_mouse": {"fileName": "mouse"}}})"));
    for (const char* f : {"jump1", "jump2", "mouse"}) {
        host.data.put(std::string("Sounds/") + f + ".ogg", ogg);
    }
    ResourcesManager resources(&host);
    resources.soundsProvider->setGlobalVolume(1.0f);
    resources.soundsProvider->loadSoundsLib("common", "Sounds/common");
    host.step(10);
    ASSERT_TRUE(resources.soundsProvider->isLibLoaded("common"));
    GameSounds sounds(&resources);

    Math::seed(7);
    std::map<std::string, int> counts;
    for (int i = 0; i < 200; ++i) {
        // Cleared in each round, so that the single entry left is the clip of this round.
        host.sound.clearPlays();
        sounds.playSound(sounds.jump, false);
        ASSERT_EQ(host.sound.plays().size(), 1u);
        ++counts[host.sound.plays()[0].clip];
    }
    ASSERT_EQ(counts.size(), 2u);
    // An even split of 200 is 100 each, with a standard deviation of about 7. The bound of 60
    // therefore leaves wide room for chance, yet catches a choice that strongly favours one clip.
    for (const auto& [clip, n] : counts) {
        EXPECT_GT(n, 60) << clip;
    }

    host.sound.clearPlays();
    sounds.playSound(sounds.mouseVoice, false);
    ASSERT_EQ(host.sound.plays().size(), 1u);
    EXPECT_NE(host.sound.plays()[0].clip.find("mouse"), std::string::npos);

    // An empty group plays nothing and leaves the random sequence where it was.
    Math::seed(3);
    float expected = Math::random();
    Math::seed(3);
    host.sound.clearPlays();
    // Had this drawn a number, the next one would be the second after seed 3 and not the first,
    // which is what was kept in expected.
    sounds.playSound(std::vector<std::string>{}, false);
    EXPECT_TRUE(host.sound.plays().empty());
    EXPECT_EQ(Math::random(), expected);
    host.stop();
}
