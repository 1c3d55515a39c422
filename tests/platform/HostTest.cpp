/*
 * Checks which relative paths a data folder accepts: names joined by single slashes pass, while
 * empty, absolute, climbing, drive-letter and backslash paths are refused.
 */
#include <gtest/gtest.h>

#include "platform/DataFolder.h"

using com::velk::platform::DataFolder;

TEST(DataFolder, RejectsUnsafePaths) {
    struct Case { const char* path; bool safe; };
    const Case cases[] = {
        {"Images/common/images.json", true}, {"a", true},
        {"", false}, {"/etc/passwd", false}, {"../x", false}, {"Images/../../x", false},
        {"Images//x", false}, {"Images/x/", false}, {"C:x", false}, {"a\\b", false}, {"..", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataFolder::isSafePath(c.path), c.safe) << c.path;
    }
}
