/*
 * Checks how a sounds provider loads lists of sounds, looks names up in them, plays their clips
 * and scales their volume. The tests put file contents into a headless host, whose audio records
 * what was played and how loud. Loading advances with host.step(): the load call registers a
 * library that is still empty, the next step reads its JSON list and reports its id, and the step
 * after that brings the Ogg files the list names. A test therefore puts its files first, starts
 * the load, steps the host, and only then looks at events, plays or volumes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sounds/SoundsProvider.h"
#include "support/LogCapture.h"
#include "SoundTestHost.h"

using com::velk::core::sounds::SoundsLib;
using com::velk::core::sounds::SoundsProvider;
using com::velk::platform::AudioClip;
using com::velk::testing::LogCapture;
using com::velk::testing::SoundTestHost;

namespace {

class SoundsProviderTest : public ::testing::Test {
protected:
    SoundsProviderTest() {
        // Ids are kept in order of arrival and duplicates stay, so a test can tell one report from
        // two.
        provider.onSoundsLibLoaded.add([this](const std::string& id) { events.push_back(id); });
        // Needed for audible volumes: a provider that was never given a global volume plays at 0,
        // as SoundsProviderStart shows.
        provider.setGlobalVolume(1.0f);
    }

    // Returns null when no library has this id. The pointer does not own the library, so fetch it
    // again after a load or unload that may have removed it.
    const SoundsLib* lib(const std::string& id) const {
        for (const auto& l : provider.getCachedLibs()) {
            if (l->getId() == id) {
                return l.get();
            }
        }
        return nullptr;
    }

    // Clip names of everything played since the last call.
    std::vector<std::string> takePlays() {
        std::vector<std::string> names;
        for (const auto& p : host.counting.plays()) {
            names.push_back(p.clip);
        }
        // Clears only after the names were copied out above, because the loop reads the recorder's
        // own list.
        host.counting.clearPlays();
        return names;
    }

    // Must stay above provider, which is constructed from it: members are built in the order they
    // are declared.
    SoundTestHost host;
    SoundsProvider provider{host};
    std::vector<std::string> events;
};

using Names = std::vector<std::string>;

// Walks through both stages of a load. "snd_y" has its own file name, so it plays Sounds/x.ogg,
// while "snd_click" falls back to its own name. "snd_gone" is listed without a file: it costs one
// log line and stays silent, just like a name that no library lists.
TEST_F(SoundsProviderTest, SoundsBecomeAudibleAsTheirFilesArrive) {
    host.data.put("Sounds/common.json",
                  R"({"sounds": {"snd_click": {}, "snd_y": {"fileName": "x"}, "snd_gone": {}}, "other": 1})");
    host.putOgg("Sounds/snd_click.ogg");
    host.putOgg("Sounds/x.ogg");
    LogCapture log;

    provider.loadSoundsLib("common", "Sounds/common");
    EXPECT_TRUE(events.empty()) << "reported inside the call that started the load";
    EXPECT_FALSE(provider.isLibLoaded("common"));

    // This step reads the list only. The library already counts as loaded, although none of its
    // clips is there yet.
    host.step();
    EXPECT_EQ(events, Names{"common"});
    EXPECT_TRUE(provider.isLibLoaded("common"));
    provider.playSound("snd_y");
    EXPECT_TRUE(takePlays().empty()) << "the list is in but no file yet";

    host.step();
    provider.playSound("snd_y");
    provider.playSound("snd_click", true);
    provider.playSound("snd_gone");
    provider.playSound("snd_nobody_lists");
    EXPECT_EQ(takePlays(), (Names{"Sounds/x.ogg", "Sounds/snd_click.ogg"}));
    EXPECT_EQ(log.count("Sounds/snd_gone.ogg"), 1);

    const auto& click = lib("common")->getSoundsList()[0];
    ASSERT_EQ(click.name, "snd_click");
    EXPECT_TRUE(click.audioSource->isPlaying());
    EXPECT_TRUE(click.audioSource->loop());
    provider.stopSound("snd_click");
    EXPECT_FALSE(click.audioSource->isPlaying());

    host.step(5);
    EXPECT_EQ(events.size(), 1u) << "one event per load";
}

// The cases share the id "level", so each load also replaces what the case before it left behind.
// A list that can't be used still reports its id once, so a waiting level is not stuck, but its
// library is taken out again.
TEST_F(SoundsProviderTest, EveryLoadReportsOnceAndABrokenListRemovesItsLibrary) {
    struct Case {
        const char* name;
        const char* text; // null: no file
        bool loaded;
    };
    const Case cases[] = {
        {"missing", nullptr, false},
        {"not json", "{\"sounds\": {", false},
        {"array", "[1, 2]", false},
        {"no sounds", "{\"music\": {}}", false},
        {"sounds not an object", "{\"sounds\": [\"snd_a\"]}", false},
        // A list that names nothing has still been read; a level waiting for it must go on.
        {"empty sounds", "{\"sounds\": {}}", true},
        {"one sound", "{\"sounds\": {\"snd_a\": {}}}", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string url = std::string("Sounds/") + c.name;
        if (c.text != nullptr) {
            host.data.put(url + ".json", std::string(c.text));
        }
        events.clear();
        LogCapture log;
        provider.loadSoundsLib("level", url);
        ASSERT_NE(lib("level"), nullptr) << "takes part in look-ups while loading";
        host.step(3);
        EXPECT_EQ(events, Names{"level"});
        EXPECT_EQ(provider.isLibLoaded("level"), c.loaded);
        EXPECT_EQ(lib("level") != nullptr, c.loaded);
        // Log lines are counted for failed lists only: "one sound" loads, but its snd_a.ogg was
        // never put, and a missing sound file is logged as well.
        if (!c.loaded) {
            EXPECT_EQ(log.lines.size(), 1u) << "one line for the broken list";
            EXPECT_NE(log.lines.at(0).find(url), std::string::npos) << log.lines.at(0);
        }
    }
}

TEST_F(SoundsProviderTest, ReloadingALibraryFreesTheOldOneBeforeTheNewListIsRead) {
    host.data.put("Sounds/level1.json", R"({"sounds": {"snd_a": {}, "snd_b": {}}})");
    host.data.put("Sounds/level2.json", R"({"sounds": {"snd_b": {"fileName": "b2"}}})");
    host.putOgg("Sounds/snd_a.ogg");
    host.putOgg("Sounds/snd_b.ogg");
    host.putOgg("Sounds/b2.ogg");
    provider.loadSoundsLib("level", "Sounds/level1");
    host.step(2);
    provider.playSound("snd_a", true);
    // A weak pointer watches the clip without keeping it alive, so it expires as soon as the last
    // owner lets go, even though the sound was started as a loop.
    std::weak_ptr<AudioClip> oldClip = lib("level")->getSoundsList()[0].audioClip;
    ASSERT_FALSE(oldClip.expired());

    provider.loadSoundsLib("level", "Sounds/level2");
    EXPECT_TRUE(oldClip.expired()) << "the old library's clips are freed at once";
    ASSERT_EQ(provider.getCachedLibs().size(), 1u);
    EXPECT_EQ(lib("level")->getUrl(), "Sounds/level2");
    EXPECT_FALSE(provider.isLibLoaded("level"));

    host.step(2);
    // Throws away the looped play of "snd_a" from the first library, so that only plays from the
    // new one are compared below.
    takePlays();
    provider.playSound("snd_a");
    provider.playSound("snd_b");
    EXPECT_EQ(takePlays(), Names{"Sounds/b2.ogg"});
}

// Libraries are searched in the order they were loaded, "common" first here. "snd_click" is in
// both, so the common file is heard; "snd_door" is only in the level and is found there.
TEST_F(SoundsProviderTest, CommonWinsOverLevelForOneName) {
    host.data.put("Sounds/common.json", R"({"sounds": {"snd_click": {"fileName": "click_common"}, "snd_mute": {}}})");
    host.data.put("Sounds/level1.json",
                  R"({"sounds": {"snd_click": {"fileName": "click_level"}, "snd_mute": {}, "snd_door": {}}})");
    for (const char* f : {"click_common", "click_level", "snd_door"}) {
        host.putOgg(std::string("Sounds/") + f + ".ogg");
    }
    host.putOgg("Level/snd_mute.ogg"); // "common" lists it, but its file is missing
    LogCapture log;
    provider.loadSoundsLib("common", "Sounds/common");
    provider.loadSoundsLib("level", "Sounds/level1");
    host.step(2);

    provider.playSound("snd_click");
    provider.playSound("snd_door");
    provider.playSound("snd_mute");
    EXPECT_EQ(takePlays(), (Names{"Sounds/click_common.ogg", "Sounds/snd_door.ogg"}))
        << "a name is played from the first library that lists it, even while its file is missing";

    // A volume follows the same look-up as a play: only the sound in the first library that lists
    // the name changes, and its namesake in the level keeps 1.0.
    provider.setSoundVolume("snd_click", 0.25f);
    EXPECT_FLOAT_EQ(lib("common")->getSoundsList()[0].audioSource->volume(), 0.25f);
    EXPECT_FLOAT_EQ(lib("level")->getSoundsList()[0].audioSource->volume(), 1.0f);

    // Once "common" is gone the level's own sound is heard.
    provider.unloadSoundsLib("common");
    provider.playSound("snd_click");
    EXPECT_EQ(takePlays(), Names{"Sounds/click_level.ogg"});
}

// Sets one sound to 0.5, then takes the global volume to 0 and back to 1. Zero is the telling
// value: if the scaled result replaced a sound's own volume, 0.5 would turn into 0 and could not
// come back.
TEST_F(SoundsProviderTest, GlobalVolumeReachesEverySoundAndLibrariesLoadedLater) {
    host.data.put("Sounds/common.json", R"({"sounds": {"snd_a": {}, "snd_b": {}}})");
    host.data.put("Sounds/level1.json", R"({"sounds": {"snd_c": {}}})");
    for (const char* f : {"snd_a", "snd_b", "snd_c"}) {
        host.putOgg(std::string("Sounds/") + f + ".ogg");
    }
    provider.loadSoundsLib("common", "Sounds/common");
    host.step(2);
    provider.setSoundVolume("snd_b", 0.5f);

    provider.setGlobalVolume(0.0f);
    // Loaded while the global volume is 0, so this library has to pick up the current value
    // instead of waiting for the next change.
    provider.loadSoundsLib("level", "Sounds/level1");
    host.step(2);
    for (const char* name : {"snd_a", "snd_b", "snd_c"}) {
        provider.playSound(name);
    }
    // A silent sound is still started; only its volume is 0.
    ASSERT_EQ(host.counting.plays().size(), 3u);
    for (const auto& p : host.counting.plays()) {
        EXPECT_EQ(p.volume, 0.0f) << p.clip;
    }

    provider.setGlobalVolume(1.0f);
    EXPECT_FLOAT_EQ(lib("common")->getSoundsList()[0].audioSource->volume(), 1.0f);
    EXPECT_FLOAT_EQ(lib("common")->getSoundsList()[1].audioSource->volume(), 0.5f) << "own volume kept";
    EXPECT_FLOAT_EQ(lib("level")->getSoundsList()[0].audioSource->volume(), 1.0f);
}

TEST(SoundsProviderStart, LibrariesLoadedBeforeAnyGlobalVolumeAreSilent) {
    SoundTestHost host;
    SoundsProvider provider(host);
    host.data.put("Sounds/common.json", R"({"sounds": {"snd_a": {}}})");
    host.putOgg("Sounds/snd_a.ogg");
    provider.loadSoundsLib("common", "Sounds/common");
    host.step(2);
    provider.playSound("snd_a");
    ASSERT_EQ(host.counting.plays().size(), 1u);
    EXPECT_EQ(host.counting.plays()[0].volume, 0.0f);
}

TEST_F(SoundsProviderTest, AClipArrivingAfterItsLibraryWentIsDropped) {
    host.data.put("Sounds/level1.json", R"({"sounds": {"snd_a": {}, "snd_b": {}}})");
    host.putOgg("Sounds/snd_a.ogg");
    host.putOgg("Sounds/snd_b.ogg");
    provider.loadSoundsLib("level", "Sounds/level1");
    host.step(); // list read, files asked for
    ASSERT_TRUE(provider.isLibLoaded("level"));
    // Counted after the list was read but before the step that would read the two Ogg files, so
    // any later increase would be a clip fetched for nothing.
    const int readsBefore = host.data.readCount();

    provider.unloadSoundsLib("level");
    host.step(3);
    EXPECT_EQ(host.data.readCount(), readsBefore) << "the files of a library that is gone are not fetched";
    EXPECT_EQ(host.runningRoutines(), 0u);
    EXPECT_EQ(events, Names{"level"});
}

// Both loads are under way when the host first steps. The first list still arrives and reports,
// but its library has been replaced, so "snd_one" must not turn up in the library that now holds
// the id.
TEST_F(SoundsProviderTest, ALibraryReplacedBeforeItsListArrivedIsNotFilled) {
    host.data.put("Sounds/level1.json", R"({"sounds": {"snd_one": {}}})");
    host.data.put("Sounds/level2.json", R"({"sounds": {"snd_two": {}}})");
    host.putOgg("Sounds/snd_one.ogg");
    host.putOgg("Sounds/snd_two.ogg");
    provider.loadSoundsLib("level", "Sounds/level1");
    provider.loadSoundsLib("level", "Sounds/level2");
    host.step(3);

    EXPECT_EQ(events, (Names{"level", "level"})) << "each load reports once";
    ASSERT_EQ(provider.getCachedLibs().size(), 1u);
    const SoundsLib* level = lib("level");
    EXPECT_EQ(level->getUrl(), "Sounds/level2");
    EXPECT_FALSE(level->soundExist("snd_one"));
    provider.playSound("snd_one");
    provider.playSound("snd_two");
    EXPECT_EQ(takePlays(), Names{"Sounds/snd_two.ogg"});
}

// A failed load has to recognise the very library it created. Removing by id would take away the
// good one, as both are called "level".
TEST_F(SoundsProviderTest, AFailedLoadRemovesOnlyItsOwnLibrary) {
    host.data.put("Sounds/good.json", R"({"sounds": {"snd_a": {}}})");
    host.putOgg("Sounds/snd_a.ogg");
    LogCapture log;
    // The first list fails after the second load has replaced its library under the same id.
    provider.loadSoundsLib("level", "Sounds/missing");
    provider.loadSoundsLib("level", "Sounds/good");
    host.step(3);

    EXPECT_EQ(events, (Names{"level", "level"}));
    EXPECT_TRUE(provider.isLibLoaded("level"));
    provider.playSound("snd_a");
    EXPECT_EQ(takePlays(), Names{"Sounds/snd_a.ogg"});
}

// A file name becomes part of a path, so names with a slash, a backslash or "..", empty names and
// values that aren't strings are refused. The refusal costs one log line and that sound's clip,
// while the library still loads.
TEST_F(SoundsProviderTest, FileNamesFromTheListStayInsideTheSoundsFolder) {
    struct Case {
        const char* fileName; // JSON text of the member
        bool fetched;
    };
    const Case cases[] = {
        {R"("plain")", true}, {R"("../../secret")", false}, {R"("sub/x")", false}, {R"("..")", false},
        {R"("a..b")", false}, {R"("")", false},         {R"(5)", false},        {R"("back\\slash")", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        host.data.put("Sounds/level1.json", std::string(R"({"sounds": {"snd_x": {"fileName": )") + c.fileName + "}}}");
        host.putOgg("Sounds/plain.ogg");
        LogCapture log;
        provider.loadSoundsLib("level", "Sounds/level1");
        // Taken after the load call, yet the list still counts in the difference below, because it
        // is read in a step and not in the call. "plain" therefore gives 2 reads and a refused
        // name gives 1.
        const int readsBefore = host.data.readCount();
        host.step(3);
        EXPECT_EQ(host.data.readCount() - readsBefore, c.fetched ? 2 : 1) << "the list, then the file if any";
        EXPECT_TRUE(provider.isLibLoaded("level")) << "the sound stays listed";
        EXPECT_EQ(log.lines.size(), c.fetched ? 0u : 1u);
        takePlays();
        provider.playSound("snd_x");
        EXPECT_EQ(takePlays().size(), c.fetched ? 1u : 0u);
    }
}

// Explains the paths in the tests above: the list at Sounds/level1 finds its clips in Sounds/, not
// in a folder of its own. A url without a slash is its own folder.
TEST(SoundsLibFolder, SoundFilesComeFromTheFirstSegmentOfTheUrl) {
    using com::velk::core::sounds::SoundsLibLoader;
    EXPECT_EQ(SoundsLibLoader::soundsFolder("Sounds/level3"), "Sounds");
    EXPECT_EQ(SoundsLibLoader::soundsFolder("Sounds/a/b"), "Sounds");
    EXPECT_EQ(SoundsLibLoader::soundsFolder("Sounds"), "Sounds");
}

} // namespace
