/*
 * Checks rounding, where ties go to the even neighbour, and a random generator whose draws repeat
 * for the same seed. The generator's state is shared by static functions, so the test seeds it
 * before each sequence it compares.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/misc/Math.h"

using com::velk::core::misc::Math;

TEST(Math, RoundsHalvesToEven) {
    struct Case { float a, expected; };
    const Case cases[] = {
        {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {2.4f, 2}, {-2.6f, -3}, {0.5f, 0}, {1.5f, 2},
        {-0.5f, 0}, {0, 0}, {7, 7}, {-7.49f, -7},
        // The largest float below one half, and an odd whole number above 2^23: adding 0.5 in
        // single precision would round both up.
        {0.49999997f, 0}, {8388609.0f, 8388609.0f}, {-8388609.0f, -8388609.0f},
    };
    for (const auto& c : cases) {
        // A result of negative zero for -0.5 would pass too, since it compares equal to 0.
        EXPECT_EQ(Math::round(c.a), c.expected) << c.a;
    }
}

TEST(Math, RandomStaysInRangeAndFollowsTheSeed) {
    Math::seed(12345);
    std::vector<float> first;
    std::set<int> buckets;
    for (int i = 0; i < 20000; ++i) {
        float r = Math::random();
        ASSERT_GE(r, 0.0f);
        ASSERT_LE(r, Math::RANDOM_MAX);
        // A draw of 1.0 would land in bucket 3, past the end of a three-way choice, and fail the
        // set comparison below.
        buckets.insert(static_cast<int>(r * 3));
        if (i < 100) {
            first.push_back(r);
        }
    }
    EXPECT_EQ(buckets, (std::set<int>{0, 1, 2}));
    Math::seed(12345);
    for (float expected : first) {
        EXPECT_EQ(Math::random(), expected);
    }
    Math::seed(54321);
    bool differs = false;
    for (float expected : first) {
        differs = differs || Math::random() != expected;
    }
    EXPECT_TRUE(differs);
}
