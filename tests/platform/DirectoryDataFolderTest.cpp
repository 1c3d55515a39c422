/*
 * Runs the directory-backed data folder against real files in a temporary folder made anew for
 * each test. Tests write files through the fixture, read them through the data folder and compare
 * the bytes. Changing a file between two reads shows whether an answer came from disk or from a
 * kept copy.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/headless/DirectoryDataFolder.h"
#include "support/LogCapture.h"

using com::velk::platform::Bytes;
using com::velk::platform::headless::DirectoryDataFolder;
using com::velk::testing::LogCapture;

namespace {

class DirectoryDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("qm-datafolder-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left files here.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Images");
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    void write(const std::string& path, const Bytes& bytes) {
        // Truncating lets a second write replace the whole file, which the test of kept reads
        // needs.
        std::ofstream out(root / path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path root;
};

} // namespace

TEST_F(DirectoryDataFolderTest, FilesReadWholeAndFoldersReadAsMissing) {
    Bytes big(300000);
    for (std::size_t i = 0; i < big.size(); ++i) {
        // The i / 256 term shifts the pattern in each run of 256 bytes (byte 0 is 0, byte 256 is
        // 1), so swapped or repeated blocks would show.
        big[i] = static_cast<std::uint8_t>(i * 7 + i / 256); // zero bytes and every other value among them
    }
    write("Images/big.png", big);
    write("empty.json", {});
    DirectoryDataFolder data(root.string());
    LogCapture log;
    EXPECT_EQ(data.read("Images/big.png"), big);
    auto empty = data.read("empty.json");
    // An empty file is a value with no bytes, unlike a missing one, which is no value.
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    EXPECT_FALSE(data.read("Images").has_value()) << "a folder is not a file";
    EXPECT_FALSE(data.read("Images/none.png").has_value());
    // Both failed reads count, as the text also begins the line for Images/none.png.
    EXPECT_EQ(log.count("Cannot read data file: Images"), 2);
}

TEST_F(DirectoryDataFolderTest, KeptReadsAreHandedOutAgainUntilKeepingStops) {
    write("a.json", {1, 2, 3});
    DirectoryDataFolder data(root.string());
    data.keepReads(true);
    EXPECT_EQ(data.read("a.json"), (Bytes{1, 2, 3}));
    write("a.json", {9});
    EXPECT_EQ(data.read("a.json"), (Bytes{1, 2, 3})) << "kept from the first read";
    // Laid-over and hidden files still come first, as they do for tests that break the pack.
    data.put("a.json", Bytes{5});
    EXPECT_EQ(data.read("a.json"), (Bytes{5}));
    data.hide("a.json");
    // Hiding wins over the bytes laid over it just before.
    EXPECT_FALSE(data.read("a.json").has_value());
    DirectoryDataFolder fresh(root.string());
    fresh.keepReads(true);
    fresh.read("a.json");
    write("a.json", {8});
    fresh.keepReads(false);
    EXPECT_EQ(fresh.read("a.json"), (Bytes{8})) << "nothing kept once keeping stops";
    EXPECT_EQ(fresh.readCount(), 2);
}
