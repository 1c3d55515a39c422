/*
 * Checks the small services the SDL build offers the game: the language code, the screen size and
 * quit flag without a window, and reading data files from one root folder. The file tests build a
 * small folder on disk and read it back through SdlDataFolder. A refused read must return nothing
 * and log exactly one line that says why.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/SdlDataFolder.h"
#include "platform/sdl/SdlServices.h"
#include "support/LogCapture.h"

namespace {

using com::velk::platform::sdl::SdlDataFolder;
using com::velk::platform::sdl::SdlServices;
using com::velk::testing::LogCapture;

TEST(SdlServices, LanguageCodeIsTwoLowerCaseLettersOrEnglish) {
    struct Case {
        const char* language;
        const char* code;
    };
    // Anything but exactly two letters falls back to English: "C" is too short, "fil" too long,
    // "e1" has a digit, and a null pointer is allowed too.
    const Case cases[] = {{"de", "de"}, {"FR", "fr"}, {"pt", "pt"}, {"C", "en"},  {"", "en"},
                          {"fil", "en"}, {"e1", "en"}, {"en", "en"}, {"Ru", "ru"}, {nullptr, "en"}};
    for (const Case& c : cases) {
        EXPECT_EQ(SdlServices::languageCode(c.language), c.code) << (c.language ? c.language : "null");
    }
}

TEST(SdlServices, NoWindowMeansNoPixels) {
    SdlServices services(nullptr);
    services.refreshScreenSize(false);
    EXPECT_EQ(services.screenWidth(), 0);
    EXPECT_EQ(services.screenHeight(), 0);
    EXPECT_FALSE(services.isQuitRequested());
    services.quit();
    EXPECT_TRUE(services.isQuitRequested());
}

class SdlData : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::path(::testing::TempDir()) / ("qm_sdl_data_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Images");
        // The length of 9 is given because the text holds a zero byte: 7 characters of JSON, the
        // zero and a z. Without it the string would end at the zero, and the test could not tell
        // whether read() goes on past one.
        std::ofstream(root / "Images" / "a.json", std::ios::binary) << std::string("{\"x\":1}\0z", 9);
        std::ofstream(root / "empty.txt", std::ios::binary);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

TEST_F(SdlData, ReadsWholeFilesAndRefusesTheRest) {
    SdlDataFolder data(root.string());
    auto bytes = data.read("Images/a.json");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), std::string("{\"x\":1}\0z", 9));
    auto empty = data.read("empty.txt");
    // An empty file is a success with no bytes, unlike a refused read, which gives no value at
    // all.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());

    struct Case {
        const char* path;
        const char* logged;
    };
    // The first two paths are allowed but cannot be read, one being missing and the other a
    // folder. The last two are turned down for leading out of the root, with a message of their
    // own.
    const Case refused[] = {{"Images/missing.json", "Cannot read data file: Images/missing.json"},
                            {"Images", "Cannot read data file: Images"},
                            {"../outside.txt", "Unsafe data path: ../outside.txt"},
                            {"/etc/passwd", "Unsafe data path: /etc/passwd"}};
    for (const Case& c : refused) {
        // A fresh capture for each case keeps the count of one line from including earlier
        // refusals.
        LogCapture log;
        EXPECT_FALSE(data.read(c.path)) << c.path;
        ASSERT_EQ(log.lines.size(), 1u) << c.path;
        EXPECT_EQ(log.lines[0], c.logged);
    }
}

} // namespace
