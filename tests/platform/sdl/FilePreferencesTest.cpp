/*
 * Checks a preference store kept as one JSON object in prefs.json, both directly and through the
 * settings that sit on top of it. The usual path is to write through one store, or to put damaged
 * bytes in the file by hand, and then open a second store on the same folder to see what the disk
 * really holds. Three neighbours of the file matter: .tmp is used while saving, .bak is the last
 * good store, and .broken keeps damaged bytes. A log capture is set up before the store whose
 * loading it watches, so that messages from opening are caught too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/managers/SettingsManager.h"
#include "platform/sdl/FilePreferences.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;
using com::velk::platform::sdl::FilePreferences;
using com::velk::quillmoor::managers::SettingsManager;
using com::velk::testing::LogCapture;

namespace {

// Gives each test a new folder of its own, so no store, backup or leftover from one test can reach
// another.
class FilePreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qm-prefs-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
        // buffer, and the folder's name is known only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The overload with an error code doesn't throw, so a failed clean-up can't fail a test
        // that passed.
        fs::remove_all(dir, ec);
    }

    // Builds the path of the store or of a file beside it: file(".bak") is prefs.json.bak in the
    // test's folder.
    fs::path file(const std::string& suffix = "") const { return dir / (std::string("prefs.json") + suffix); }

    // Returns the raw bytes, NUL included. A file that can't be opened also reads as an empty
    // string, so use fs::exists where the difference matters.
    std::string read(const fs::path& p) const {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Replaces the whole file. The stream closes on return, so a store opened next sees all of the
    // text.
    void write(const fs::path& p, const std::string& text) const {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << text;
    }

    fs::path dir;
};

} // namespace

TEST_F(FilePreferencesTest, ProgressSurvivesARestart) {
    {
        FilePreferences prefs(dir.string());
        SettingsManager s(prefs);
        s.setState(3, 12, 77);
        s.setArrState(3, 5, std::make_shared<std::vector<int>>(std::vector<int>{4, 0, 9}));
        s.addInventoryItem(3, 21, 4);
        s.addInventoryItem(3, 22, 4);
        s.setBestTime(2, 4321);
        s.activeLevel = 3;
        s.saveState();
        // The settings are finished before the raw values go in, and a save of the store follows,
        // because setInt alone changes only the values in memory.
        s.destroy();
        // Values the game never writes but a store may hold.
        prefs.setInt("gameRated", 2);
        prefs.setInt("soundsEnabled", 0);
        ASSERT_TRUE(prefs.save());
    }
    {
        FilePreferences raw(dir.string());
        // Pins the key names, which stores already on players' disks depend on: level 3, state 12
        // is level_3_state12, and element 2 of array 5 is level_3_arrState5_2.
        EXPECT_EQ(raw.getInt("level_3_state12", -1), 77);
        EXPECT_EQ(raw.getInt("level_3_arrState5_2", -1), 9);
        EXPECT_EQ(raw.getInt("level_3_inventoryCount", -1), 2);
        EXPECT_TRUE(raw.hasKey("langCode"));
        EXPECT_EQ(raw.getString("langCode", "unset"), "");
    }
    LogCapture log;
    FilePreferences prefs(dir.string());
    SettingsManager s(prefs);
    EXPECT_EQ(s.getState(3, 12), 77);
    EXPECT_EQ(*s.getArrState(3, 5), (std::vector<int>{4, 0, 9}));
    EXPECT_TRUE(s.isInventoryItemExist(3, 21));
    EXPECT_TRUE(s.isInventoryItemExist(3, 22));
    EXPECT_EQ(s.inventoryCount[3], 2);
    EXPECT_EQ(s.getBestTime(2), 4321);
    EXPECT_TRUE(s.isLevelUnlocked(3));
    EXPECT_EQ(s.activeLevel, 3);
    EXPECT_EQ(s.langCode, "");
    // The stored gameRated is 2, so not every non-zero number reads as true here.
    EXPECT_FALSE(s.rated);
    EXPECT_FALSE(s.soundsEnabled);
    EXPECT_FALSE(s.isNewPlayer());
    EXPECT_TRUE(log.lines.empty());

    // A chosen language comes back after the next restart.
    s.langCode = "tr";
    s.rated = true;
    s.saveState();
    s.destroy();
    FilePreferences again(dir.string());
    SettingsManager restarted(again);
    EXPECT_EQ(restarted.langCode, "tr");
    EXPECT_TRUE(restarted.rated);
}

TEST_F(FilePreferencesTest, KeysKeepTheirKindAndTextsTheirBytes) {
    FilePreferences prefs(dir.string());
    EXPECT_FALSE(prefs.hasKey("a"));
    // The smallest int is written as a difference because the literal 2147483648 doesn't fit an
    // int.
    prefs.setInt("a", -2147483647 - 1);
    prefs.setInt("b", 2147483647);
    prefs.setString("c", "\"quoted\"\\ and \xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A");
    prefs.setString("d", "");
    prefs.setInt("gone", 1);
    prefs.deleteKey("gone");
    // Setting a key of the other kind replaces it.
    prefs.setString("kind", "text");
    // A key holds one value of one kind: after this the text is gone, and getString on the
    // reopened store gives its default.
    prefs.setInt("kind", 4);
    ASSERT_TRUE(prefs.save());

    FilePreferences back(dir.string());
    EXPECT_EQ(back.getInt("a", 0), -2147483647 - 1);
    EXPECT_EQ(back.getInt("b", 0), 2147483647);
    EXPECT_EQ(back.getString("c", ""), "\"quoted\"\\ and \xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A");
    EXPECT_TRUE(back.hasKey("d"));
    EXPECT_EQ(back.getString("d", "x"), "");
    EXPECT_FALSE(back.hasKey("gone"));
    EXPECT_EQ(back.getInt("kind", 0), 4);
    EXPECT_EQ(back.getString("kind", "none"), "none");
    // Asking for the other kind gives the default.
    EXPECT_EQ(back.getInt("c", 7), 7);
    EXPECT_EQ(back.getString("a", "def"), "def");
}

TEST_F(FilePreferencesTest, SaveReplacesTheFileAndLeavesNoTemporary) {
    FilePreferences prefs(dir.string());
    prefs.setInt("x", 1);
    ASSERT_TRUE(prefs.save());
    prefs.setInt("x", 2);
    ASSERT_TRUE(prefs.save());
    EXPECT_FALSE(fs::exists(file(".tmp")));

    // With exceptions turned off, bad JSON gives a discarded value that is not an object, so the
    // assert fails instead of the parser throwing.
    auto json = nlohmann::json::parse(read(file()), nullptr, false);
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json.value("x", 0), 2);
}

TEST_F(FilePreferencesTest, LeftoverTemporaryFromACrashIsIgnored) {
    {
        FilePreferences prefs(dir.string());
        prefs.setInt("level_1_state0", 2);
        ASSERT_TRUE(prefs.save());
    }
    // A write that died half-way left its temporary file behind; the store is the old one.
    write(file(".tmp"), "{\"level_1_state0\": 9, \"lev");
    LogCapture log;
    FilePreferences prefs(dir.string());
    EXPECT_EQ(prefs.getInt("level_1_state0", 0), 2);
    EXPECT_TRUE(log.lines.empty());
    // The next save must cope with the existing temporary file and use it up.
    ASSERT_TRUE(prefs.save());
    EXPECT_FALSE(fs::exists(file(".tmp")));
}

// With no last good store beside it, a damaged store keeps the values read before the damage (never
// one cut short) and is written back whole; the damaged bytes are kept for inspection.
TEST_F(FilePreferencesTest, ADamagedStoreKeepsWhatCameBeforeTheDamage) {
    struct Case {
        std::string text;
        std::map<std::string, int> kept;
    };
    // Reading stops at the damage, and a value counts only once its end is seen: the 12 at the end
    // of the second text could be the start of 120, so b is dropped. An array is skipped without
    // stopping, so d and e survive in the fourth text, while the stray byte after them costs f.
    // The text with a NUL is given its length, 8 + 1 + 7 = 16 bytes, since a plain literal would
    // end at the NUL.
    const Case cases[] = {
        {"{\"level_1_bestTime\": 120, \"level_1_inv", {{"level_1_bestTime", 120}}},
        {"{\"a\": 1, \"b\": 12", {{"a", 1}}},
        {"{\"a\": 1, \"b\": NaN, \"c\": 3}", {{"a", 1}}},
        {"{\"a\": 1, \"b\": [1, {\"c\": 2}], \"d\": 4, \"e\": 5, \xff \"f\": 6}", {{"a", 1}, {"d", 4}, {"e", 5}}},
        {"{\"a\": 1, \"b\": 2, \"c\": \"cut, in a text", {{"a", 1}, {"b", 2}}},
        {std::string("{\"a\": 1}\0garbage", 16), {{"a", 1}}},
        {"", {}},
        {"[1, 2, 3]", {}},
        {"[{\"a\": 1}]", {}},
        {"null", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fs::remove(file());
        // The cases share a folder. A backup from the case before would be used in place of the
        // damaged text, and an old .broken could pass for this case's copy.
        fs::remove(file(".bak"));
        write(file(), c.text);
        fs::remove(file(".broken"));
        LogCapture log;
        FilePreferences prefs(dir.string());
        for (const auto& [key, value] : c.kept) {
            EXPECT_EQ(prefs.getInt(key, -1), value) << key;
        }
        for (const char* key : {"a", "b", "c", "d", "e", "level_1_bestTime"}) {
            EXPECT_EQ(prefs.hasKey(key), c.kept.count(key) == 1) << key;
        }
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.count("moved"), 1);
        EXPECT_EQ(read(file(".broken")), c.text);
        // What was kept is on the disk again, whole.
        EXPECT_EQ(fs::exists(file()), !c.kept.empty());
        LogCapture again;
        FilePreferences reread(dir.string());
        EXPECT_TRUE(again.lines.empty());
        for (const auto& [key, value] : c.kept) {
            EXPECT_EQ(reread.getInt(key, -1), value) << key;
        }
        // And the game can store its fresh progress again.
        prefs.setInt("x", 3);
        ASSERT_TRUE(prefs.save());
        EXPECT_EQ(FilePreferences(dir.string()).getInt("x", 0), 3);
    }
}

TEST_F(FilePreferencesTest, BytesThatAreNotUtf8AreReadAsReplacementCharacters) {
    // A lone continuation byte, a lead byte without its end, an overlong form, an encoded surrogate.
    write(file(), "{\"a\": \"\xbf\", \"b\": \"ok\xe9r\", \"c\": \"\xc0\xaf\", \"d\": \"\xed\xa0\x80!\", \"e\": 2}");
    LogCapture log;
    FilePreferences prefs(dir.string());
    // U+FFFD in UTF-8. The texts show how many are expected: one for a lead byte cut off by an
    // ordinary letter, which itself stays, but one for each byte of an overlong form (2) or an
    // encoded surrogate (3).
    const std::string bad = "\xEF\xBF\xBD";
    EXPECT_EQ(prefs.getString("a", ""), bad);
    EXPECT_EQ(prefs.getString("b", ""), "ok" + bad + "r");
    EXPECT_EQ(prefs.getString("c", ""), bad + bad);
    EXPECT_EQ(prefs.getString("d", ""), bad + bad + bad + "!");
    EXPECT_EQ(prefs.getInt("e", 0), 2);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.count("not UTF-8"), 1);
    // Bad bytes inside a text are repaired in reading and don't count as a damaged store, so
    // nothing is moved away.
    EXPECT_FALSE(fs::exists(file(".broken")));
}

// The progress a game saved survives one bad byte, a cut, a number JSON has no form for and a store
// grown above the size limit: the store reads with replacement characters, or from the last good
// store, which each save keeps beside the file it replaces.
TEST_F(FilePreferencesTest, ADamagedStoreKeepsEveryEarlierBestTime) {
    // The padding alone is as long as the limit, so any JSON around it takes the file above the
    // limit.
    const std::string pad(FilePreferences::MAX_FILE_SIZE, 'x');
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> damage;
    };
    const Case cases[] = {
        {"a byte that is not UTF-8 in a text",
         [](const std::string& t) {
             std::string d = t;
             // The offset 2 skips the quote and the t, so the byte lands inside the text, between
             // t and r.
             d.insert(d.find("\"tr\"") + 2, "\xe9");
             return d;
         }},
        {"a byte that is not UTF-8 between values",
         [](const std::string& t) { return "{\xff" + t.substr(1); }},
        {"cut in half", [](const std::string& t) { return t.substr(0, t.size() / 2); }},
        {"a NaN",
         [](const std::string& t) {
             std::string d = t;
             // The quoted key, colon and space are 15 characters, so this is the position of the
             // value, the single digit 5. It relies on the writer putting exactly one space after
             // the colon.
             const std::size_t at = d.find("\"activeLevel\": ") + 15;
             d.replace(at, 1, "NaN");
             return d;
         }},
        {"above the size limit, padded first", [&](const std::string& t) { return "{\"aaa\": \"" + pad + "\"," + t.substr(1); }},
        {"above the size limit, padded last",
         [&](const std::string& t) { return t.substr(0, t.rfind('}')) + ", \"zzz\": \"" + pad + "\"}\n"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            FilePreferences prefs(dir.string());
            SettingsManager s(prefs);
            for (int level = 1; level <= 6; ++level) {
                s.setBestTime(level, 100 * level);
            }
            s.langCode = "tr";
            s.saveState();
            s.destroy();
            // A later save: the store it replaces is the last good one.
            s.activeLevel = 5;
            s.setState(5, SettingsManager::STATE_LEVEL_STARTED, 1);
            s.saveState();
            s.destroy();
        }
        // The cases rest on this backup, made by the second save; without it only the values
        // before the damage could return.
        ASSERT_TRUE(fs::exists(file(".bak")));
        // The read has returned the whole text before write truncates the same file.
        write(file(), c.damage(read(file())));
        LogCapture log;
        {
            FilePreferences prefs(dir.string());
            SettingsManager s(prefs);
            for (int level = 1; level <= 6; ++level) {
                EXPECT_EQ(s.getBestTime(level), 100 * level) << level;
            }
            EXPECT_TRUE(s.isLevelUnlocked(7));
            EXPECT_EQ(log.lines.size(), 1u);
        }
        // One opening is enough to repair the disk: the next one finds a healthy store and has
        // nothing to report.
        LogCapture again;
        FilePreferences prefs(dir.string());
        EXPECT_EQ(prefs.getInt("level_6_bestTime", 0), 600);
        EXPECT_TRUE(again.lines.empty());
    }
}

TEST_F(FilePreferencesTest, ValuesOfOtherKindsAreDropped) {
    write(file(), R"({"a": 1, "b": "x", "c": 2.5, "d": true, "e": null, "f": [1], "g": {"h": 1},
                      "big": 9999999999, "small": -2147483648, "neg": -9999999999, "last": 5})");
    LogCapture log;
    FilePreferences prefs(dir.string());
    EXPECT_EQ(prefs.getInt("a", 0), 1);
    EXPECT_EQ(prefs.getString("b", ""), "x");
    EXPECT_EQ(prefs.getInt("small", 0), -2147483647 - 1);
    EXPECT_EQ(prefs.getInt("last", 0), 5);
    // A fraction, a boolean, a null, an array, an object and two numbers outside the range of int
    // make the 7 in the message; the h inside g is not counted on its own. The smallest int still
    // fits and stays.
    for (const char* key : {"c", "d", "e", "f", "g", "big", "neg"}) {
        EXPECT_FALSE(prefs.hasKey(key)) << key;
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.count("dropped 7"), 1);
    // Values of the wrong kind in valid JSON are no damage, so the file stays where it is.
    EXPECT_TRUE(fs::exists(file()));
    EXPECT_FALSE(fs::exists(file(".broken")));
}

TEST_F(FilePreferencesTest, FailedSaveKeepsTheOldFile) {
    FilePreferences prefs(dir.string());
    prefs.setInt("x", 1);
    ASSERT_TRUE(prefs.save());
    const std::string before = read(file());

    // Something in the way of the temporary file: the write cannot even start (this holds for root too).
    fs::create_directory(file(".tmp"));
    prefs.setInt("x", 2);
    {
        LogCapture log;
        EXPECT_FALSE(prefs.save());
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.count("save failed"), 1);
    }
    EXPECT_EQ(read(file()), before);
    EXPECT_TRUE(fs::is_directory(file(".tmp")));
    // A failed save takes nothing back in memory: the store still answers 2 while the disk holds
    // 1.
    EXPECT_EQ(prefs.getInt("x", 0), 2);

    // Once the way is clear the pending value reaches the disk.
    fs::remove(file(".tmp"));
    // Nothing was set since the failure, so a failed save must leave the change marked as pending,
    // or this call would have nothing to write.
    EXPECT_TRUE(prefs.save());
    EXPECT_EQ(FilePreferences(dir.string()).getInt("x", 0), 2);
}

TEST_F(FilePreferencesTest, FailedSaveIsRetriedByTheSettings) {
    FilePreferences prefs(dir.string());
    SettingsManager s(prefs);
    fs::create_directory(file(".tmp"));
    s.setState(4, 30, 6);
    s.saveState();
    // The capture starts after saveState, so it counts only messages from the updates. Sixty
    // updates may log the failure once, not once a frame.
    LogCapture log;
    for (int frame = 0; frame < 60; ++frame) {
        s.update();
    }
    EXPECT_EQ(log.count("save failed"), 1);
    EXPECT_TRUE(s.hasUnsavedChanges());
    fs::remove(file(".tmp"));
    // No further change is made: the settings must try again by themselves within these 60
    // updates.
    for (int frame = 0; frame < 60; ++frame) {
        s.update();
    }
    EXPECT_FALSE(s.hasUnsavedChanges());
    FilePreferences back(dir.string());
    EXPECT_EQ(back.getInt("level_4_state30", 0), 6);
}

TEST_F(FilePreferencesTest, SaveCreatesAMissingFolder) {
    // Two levels are missing, so creating only the last folder would not be enough.
    const fs::path nested = dir / "a" / "b";
    FilePreferences prefs(nested.string());
    prefs.setString("langCode", "hi");
    ASSERT_TRUE(prefs.save());
    EXPECT_EQ(FilePreferences(nested.string()).getString("langCode", ""), "hi");
}

TEST_F(FilePreferencesTest, FolderThatIsAFileFailsCleanly) {
    write(dir / "plain", "x");
    LogCapture log;
    FilePreferences prefs((dir / "plain").string());
    prefs.setInt("x", 1);
    EXPECT_FALSE(prefs.save());
    EXPECT_EQ(log.count("save failed"), 1);
    // Opening a store under a plain file is silent; the one message comes from the save.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(read(dir / "plain"), "x");
}

TEST_F(FilePreferencesTest, AStoreAboveTheSizeLimitKeepsTheValuesWithinIt) {
    // Valid JSON, but far more than any progress needs.
    std::string text = "{\"a\": 1, \"pad\": \"";
    text += std::string(FilePreferences::MAX_FILE_SIZE, 'x');
    text += "\", \"z\": 2}";
    write(file(), text);
    LogCapture log;
    FilePreferences prefs(dir.string());
    EXPECT_EQ(prefs.getInt("a", 0), 1);
    // The padding starts within the limit but ends beyond it, so it is dropped rather than cut
    // short, and z is never reached.
    EXPECT_FALSE(prefs.hasKey("pad"));
    EXPECT_FALSE(prefs.hasKey("z"));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.count("larger than"), 1);
    // The copy holds the full text, not just the part below the limit.
    EXPECT_EQ(read(file(".broken")), text);
    EXPECT_LT(fs::file_size(file()), 100u);
}

TEST_F(FilePreferencesTest, TheFullestProgressFitsUnderTheSizeLimitAndReadsBack) {
    {
        FilePreferences prefs(dir.string());
        SettingsManager s(prefs);
        for (int l = 0; l < SettingsManager::LEVELS_COUNT; ++l) {
            for (int i = 0; i < SettingsManager::MAX_ITEMS_COUNT; ++i) {
                // The ids differ from one another, so each fills a place of its own.
                s.addInventoryItem(l, 1000000 + i, 0);
            }
            for (int m = 0; m < SettingsManager::STATES_COUNT; ++m) {
                // With its sign this value takes 11 characters, as many as an int can need, so the
                // file comes out as long as such values can make it.
                s.setState(l, m, -2147483647);
            }
            for (int j = 0; j < SettingsManager::ARR_STATES_COUNT; ++j) {
                s.setArrState(l, j, std::make_shared<std::vector<int>>(SettingsManager::MAX_ARR_LENGTH, -2147483647));
            }
        }
        s.saveState();
        s.destroy();
    }
    // Whoever raises one of the counts or lengths above has to keep this true, since a store
    // beyond the limit is read only in part.
    EXPECT_LT(fs::file_size(file()), FilePreferences::MAX_FILE_SIZE);
    LogCapture log;
    FilePreferences prefs(dir.string());
    SettingsManager s(prefs);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(s.getArrState(7, 14)->size(), static_cast<std::size_t>(SettingsManager::MAX_ARR_LENGTH));
    EXPECT_EQ(s.inventoryCount[7], SettingsManager::MAX_ITEMS_COUNT);
}

TEST_F(FilePreferencesTest, TheStoreIsWrittenAsOneIndentedObjectInKeyOrder) {
    FilePreferences empty(dir.string());
    ASSERT_TRUE(empty.save());
    EXPECT_EQ(read(file()), "{}\n");

    FilePreferences prefs(dir.string());
    prefs.setString("b", "t\"\n\xff");
    prefs.setInt("a", -3);
    prefs.setInt("c", 2147483647);
    ASSERT_TRUE(prefs.save());
    // The keys come out sorted although b was set first, and the invalid byte is replaced in
    // writing. The exact layout matters to the damage cases above, which search the saved text for
    // a key, a colon and one space.
    EXPECT_EQ(read(file()), "{\n \"a\": -3,\n \"b\": \"t\\\"\\n\xEF\xBF\xBD\",\n \"c\": 2147483647\n}\n");
}

TEST_F(FilePreferencesTest, ARepeatedKeyKeepsItsLastValue) {
    write(file(), "{\"a\": 1, \"b\": \"x\", \"a\": 2}");
    LogCapture log;
    FilePreferences prefs(dir.string());
    EXPECT_EQ(prefs.getInt("a", 0), 2);
    EXPECT_EQ(prefs.getString("b", ""), "x");
    // A repeated key is not treated as damage, so nothing is logged.
    EXPECT_TRUE(log.lines.empty());
}
