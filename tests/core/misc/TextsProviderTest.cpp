/*
 * Loads language files through a test host and checks the texts that come out. load only starts
 * the work; stepping the host finishes it, and onTextsLoadedAction then reports once per load,
 * whether it worked or not. A good file is merged over the texts already held, while a bad one
 * leaves them alone and turns isLoaded false. getText looks up the key, falls back to the key
 * itself, and fills in $name parameters from the pairs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/graphics/AtlasTestHost.h"
#include "core/misc/TextsProvider.h"
#include "support/LogCapture.h"

using com::velk::core::misc::TextsProvider;
using com::velk::testing::AtlasTestHost;
using com::velk::testing::LogCapture;

namespace {

class TextsProviderTest : public ::testing::Test {
protected:
    TextsProviderTest() {
        texts.onTextsLoadedAction.add([this] { ++reports; });
    }

    // Loads url and waits for its report; false when none came.
    bool loadAndWait(const std::string& url) {
        // Waiting for a rise above the current total, not for a fixed number, lets one test load
        // several files in turn.
        int before = reports;
        texts.load(url);
        EXPECT_EQ(reports, before); // never inside the call
        return t.stepUntil([&] { return reports > before; });
    }

    AtlasTestHost t;
    TextsProvider texts{t.host};
    int reports = 0;
};

} // namespace

// Each pair replaces its $name throughout the text before the next pair is looked at. In "chain",
// a turns "$a then $b" into "$b then $b", and b turns that into "c then c". A missing key goes
// through the same steps with the key as its text.
TEST_F(TextsProviderTest, FillsParametersInTextsAndInMissingKeys) {
    t.host.data.put("Texts/en.json", std::string(R"({"texts": {
        "level_time": "Time $time, again $time",
        "prefix": "$timeout/$time",
        "chain": "$a then $b"}})"));
    ASSERT_TRUE(loadAndWait("Texts/en"));
    ASSERT_TRUE(texts.isLoaded());
    struct Case {
        const char* key;
        std::vector<std::string> pairs;
        const char* expected;
    };
    const Case cases[] = {
        {"level_time", {"time", "05:07"}, "Time 05:07, again 05:07"},
        {"level_time", {}, "Time $time, again $time"},
        {"no_such_key $time", {"time", "05:07"}, "no_such_key 05:07"},
        {"prefix", {"time", "9"}, "9out/9"},            // a name that begins another replaces its start
        {"chain", {"a", "$b", "b", "c"}, "c then c"},    // inserted text meets the later pairs
        {"level_time", {"time", "1", "dangling"}, "Time 1, again 1"}, // a name without a value
        {"level_time", {"time"}, "Time $time, again $time"},
    };
    LogCapture quiet;
    for (const auto& c : cases) {
        EXPECT_EQ(texts.getText(c.key, c.pairs), c.expected) << c.key;
    }
}

TEST_F(TextsProviderTest, LaterFilesReplaceTheirKeysAndKeepTheRest) {
    t.host.data.put("Texts/en.json", std::string(R"({"texts": {"a": "first a", "b": "first b"}, "other": 1})"));
    t.host.data.put("Texts/ru.json", std::string(R"({"texts": {"b": "second b", "c": "two\nlines", "c": "last c\nline"}})"));
    ASSERT_TRUE(loadAndWait("Texts/en"));
    ASSERT_TRUE(loadAndWait("Texts/ru"));
    EXPECT_TRUE(texts.isLoaded());
    // The second file has no "a", so the text of the first still shows; loading another language
    // does not clear the old one.
    EXPECT_EQ(texts.getText("a"), "first a");
    EXPECT_EQ(texts.getText("b"), "second b");
    EXPECT_EQ(texts.getText("c"), "last c\nline"); // a repeated key keeps its last text; \n is a line break
}

TEST_F(TextsProviderTest, ABrokenFileChangesNothing) {
    t.host.data.put("Texts/en.json", std::string(R"({"texts": {"a": "old a"}})"));
    ASSERT_TRUE(loadAndWait("Texts/en"));
    struct Case {
        const char* what;
        const char* json; // null: no file
    };
    // The last case puts a good key on each side of the bad value. Neither the new "a" nor "z" may
    // appear, so a file has to be checked as a whole before any of it is merged.
    const Case cases[] = {
        {"no file", nullptr},
        {"not json", R"({"texts": {"a": "new a")"},
        {"no texts", R"({"strings": {"a": "new a"}})"},
        {"texts not an object", R"({"texts": ["a"]})"},
        {"a value that is not a string", R"({"texts": {"a": "new a", "n": 5, "z": "new z"}})"},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string url = "Texts/broken" + std::to_string(index++);
        if (c.json != nullptr) {
            t.host.data.put(url + ".json", std::string(c.json));
        }
        LogCapture log;
        const int before = reports;
        ASSERT_TRUE(loadAndWait(url));
        // The extra steps give a second, unwanted report for the same load time to arrive before
        // the count is checked.
        t.host.step(3);
        EXPECT_EQ(reports, before + 1);
        // isLoaded speaks for the latest load, not for whether there are texts: it is false here
        // although "a" still answers.
        EXPECT_FALSE(texts.isLoaded());
        EXPECT_EQ(log.count(url + ".json"), 1);
        EXPECT_EQ(texts.getText("a"), "old a");
        EXPECT_EQ(texts.getTextsDictionary().count("z"), 0u);
    }
}

TEST_F(TextsProviderTest, AMissingKeyIsLoggedOncePerLanguage) {
    t.host.data.put("Texts/en.json", std::string(R"({"texts": {"a": "a"}})"));
    LogCapture log;
    EXPECT_EQ(texts.getText("hint"), "hint"); // before any texts, every key is its own text
    EXPECT_EQ(log.count("Missing text"), 0);
    ASSERT_TRUE(loadAndWait("Texts/en"));
    texts.getText("hint");
    texts.getText("hint", {"x", "y"});
    EXPECT_EQ(log.count("Missing text: hint"), 1);
    // Loading even the same file again makes the provider forget which keys it has logged. The
    // capture counts from its start, so one more miss brings the total to 2.
    ASSERT_TRUE(loadAndWait("Texts/en"));
    texts.getText("hint");
    EXPECT_EQ(log.count("Missing text: hint"), 2);
}

TEST(TextsProviderOnWorkers, QuickLanguageChangesApplyInTheOrderAsked) {
    // The first file is large (parsed last); the second is missing; the third must end on top.
    std::string big = R"({"texts": {"a": "first a", "b": "first b")";
    // The 5000 filler keys make this file slow to parse, so with three workers the small files can
    // be ready before it.
    for (int i = 0; i < 5000; ++i) {
        big += ",\"k" + std::to_string(i) + "\": \"v\"";
    }
    big += "}}";
    AtlasTestHost t;
    t.host.setWorkerThreads(3);
    t.host.data.put("Texts/en.json", big);
    t.host.data.put("Texts/ru.json", std::string(R"({"texts": {"b": "last b"}})"));
    TextsProvider texts(t.host);
    std::vector<bool> loadedAtReport;
    // isLoaded is read inside the report, so each entry holds the outcome of its own load and not
    // the final state.
    texts.onTextsLoadedAction.add([&] { loadedAtReport.push_back(texts.isLoaded()); });
    LogCapture log;
    texts.load("Texts/en");
    texts.load("Texts/de");
    texts.load("Texts/ru");
    ASSERT_TRUE(com::velk::testing::stepUntilDone(t.host, [&] { return loadedAtReport.size() >= 3; }));
    EXPECT_EQ(loadedAtReport, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(log.count("Texts/de.json"), 1);
    EXPECT_EQ(texts.getText("a"), "first a");
    // If each file were merged as soon as it was parsed, the large first one could come last and
    // put "first b" back.
    EXPECT_EQ(texts.getText("b"), "last b");
    EXPECT_TRUE(texts.isLoaded());
}
