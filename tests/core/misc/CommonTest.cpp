/*
 * Runs small tables of inputs through the static helpers for numbers, text, angles, hit tests,
 * geometry, arrays and dates. Many rows sit on boundaries: negative, zero and extreme integers,
 * points exactly on an edge, angles on both sides of the wrap at 2 PI. Angles and projected points
 * are compared with a tolerance, while integers, text and hit results must match exactly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>

#include "support/LogCapture.h"
#include "core/misc/Common.h"

using com::velk::core::misc::Common;
using com::velk::core::misc::IntArray;
using com::velk::core::misc::Vector2;
using com::velk::testing::LogCapture;

TEST(Common, ModWrapsNegativesAndRejectsZeroTotal) {
    struct Case { int num, total, expected; };
    // For a positive total the result lies in 0..total-1 whatever the sign of num: -7 % 5 is -2 in
    // C++, and adding 5 gives 3. INT_MIN % INT_MAX is -1, hence INT_MAX - 1.
    const Case cases[] = {
        {-1, 5, 4}, {-5, 5, 0}, {-7, 5, 3}, {7, 5, 2}, {0, 5, 0}, {-12, 12, 0}, {-13, 12, 11},
        {INT_MIN, 5, 2}, {INT_MIN, INT_MAX, INT_MAX - 1}, {INT_MAX, 7, INT_MAX % 7},
    };
    {
        LogCapture log;
        for (const auto& c : cases) {
            EXPECT_EQ(Common::mod(c.num, c.total), c.expected) << c.num << " mod " << c.total;
        }
        EXPECT_TRUE(log.lines.empty());
    }
    // Nothing can be divided by a zero total, so num comes back unchanged and both calls log a
    // line.
    LogCapture log;
    EXPECT_EQ(Common::mod(3, 0), 3);
    EXPECT_EQ(Common::mod(-3, 0), -3);
    EXPECT_EQ(log.count("Incorrect mod total"), 2);
}

TEST(Common, TextFormats) {
    struct TimeCase { int seconds; const char* text; };
    // The text is hours and minutes with leftover seconds dropped: 125 s is 2 minutes and 5 s,
    // shown as 00:02. Hours are padded to two digits but may grow past them, as 360000 s shows.
    const TimeCase times[] = {
        {0, "00:00"}, {59, "00:00"}, {125, "00:02"}, {3599, "00:59"}, {3600, "01:00"},
        {35999, "09:59"}, {36000, "10:00"}, {360000, "100:00"},
    };
    for (const auto& c : times) {
        EXPECT_EQ(Common::secToTime(c.seconds), c.text) << c.seconds;
    }
    struct PadCase { int num, minLength; const char* text; };
    // minLength pads with zeros and does not cut: 123 stays whole at length 2.
    const PadCase pads[] = {{5, 3, "005"}, {123, 2, "123"}, {0, 1, "0"}, {42, 0, "42"}, {7, 2, "07"}};
    for (const auto& c : pads) {
        EXPECT_EQ(Common::seroFormat(c.num, c.minLength), c.text) << c.num << ", " << c.minLength;
    }
}

TEST(Common, Gcd) {
    struct Case { int a, b, expected; };
    // Signs are ignored and one zero yields the other value's magnitude, but two zeros give 1, so
    // the result can be divided by. 16777217 is 2^24 + 1, which a float cannot hold; the magnitude
    // of INT_MIN does not fit in an int.
    const Case cases[] = {
        {0, 0, 1}, {-4, 0, 4}, {0, -9, 9}, {12, 18, 6}, {18, 12, 6}, {-12, 18, 6}, {7, 13, 1}, {5, 5, 5},
        // Beyond float precision the absolute value must stay exact.
        {16777217, 16777217, 16777217}, {INT_MIN, 6, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Common::gcd(c.a, c.b), c.expected) << "gcd(" << c.a << ", " << c.b << ")";
    }
}

TEST(Common, Angles) {
    struct DirCase { float a1, a2; int dir; };
    // The result is the sign of the shorter turn from a2 to a1: 0.1 - 6.2 is -6.1, and adding 2 PI
    // gives +0.183, so 1. A difference of 3 is below PI and keeps its sign, 4 is above it and
    // flips.
    const DirCase dirs[] = {{1, 0, 1}, {0, 1, -1}, {0.1f, 6.2f, 1}, {6.2f, 0.1f, -1}, {2, 2, 0}, {3, 0, 1}, {4, 0, -1}};
    for (const auto& c : dirs) {
        EXPECT_EQ(Common::getAnglesDir(c.a1, c.a2), c.dir) << c.a1 << ", " << c.a2;
    }
    struct StepCase { float a1, a2, step; };
    // The size of that shorter turn has no sign, so swapping the angles changes nothing: 2 PI -
    // 6.1 is about 0.18319.
    const StepCase steps[] = {{0.1f, 6.2f, 0.1831855f}, {6.2f, 0.1f, 0.1831855f}, {1, 2.5f, 1.5f}, {0, 0, 0}};
    for (const auto& c : steps) {
        EXPECT_NEAR(Common::getAnglesStep(c.a1, c.a2), c.step, 1e-5f) << c.a1 << ", " << c.a2;
    }
    struct GradCase { int grad; float rad; };
    // Results lie above -PI and up to +PI: 270 becomes -90 degrees, 540 becomes 180, and -180
    // comes out as +PI, which the strict lower bound below demands too.
    const GradCase grads[] = {{0, 0}, {180, 3.1415927f}, {270, -1.5707964f}, {-90, -1.5707964f}, {90, 1.5707964f},
                              {540, 3.1415927f}, {-180, 3.1415927f}};
    for (const auto& c : grads) {
        float r = Common::gradToRad(c.grad);
        EXPECT_NEAR(r, c.rad, 1e-5f) << c.grad;
        EXPECT_GT(r, -3.1415927f) << c.grad;
    }
    // y grows downwards: straight down the screen is +PI/2.
    EXPECT_NEAR(Common::getAngle(10, 10, 10, 20), 1.5707964f, 1e-6f);
    EXPECT_NEAR(Common::getAngle(10, 10, 0, 10), 3.1415927f, 1e-6f);
}

TEST(Common, Collisions) {
    struct ButtonCase { float touchX, touchY; bool hit; };
    // A 120 x 120 button centred on (100, 100) spans 40..160 on both axes, edges excluded.
    const ButtonCase buttons[] = {{40, 100, false}, {41, 100, true}, {159.9f, 100, true}, {160, 100, false},
                                  {100, 40, false}, {100, 159, true}};
    for (const auto& c : buttons) {
        EXPECT_EQ(Common::checkButtonCollision(100, 100, 120, 120, c.touchX, c.touchY), c.hit)
            << c.touchX << ", " << c.touchY;
    }
    // Odd sizes use integer halves: 11 wide centred on 0 spans -5..6.
    EXPECT_FALSE(Common::checkButtonCollision(0, 0, 11, 11, -5, 0));
    EXPECT_TRUE(Common::checkButtonCollision(0, 0, 11, 11, 5.9f, 0));
    EXPECT_FALSE(Common::checkButtonCollision(0, 0, 11, 11, 6, 0));

    struct PointCase { float x, y; bool inside; };
    // Here the rectangle is given by its top left corner, not its centre: it spans 10..20 in x and
    // 10..30 in y, edges excluded.
    const PointCase points[] = {{15, 15, true}, {10, 15, false}, {20, 15, false}, {15, 10, false},
                                {15, 30, false}, {15, 29.9f, true}};
    for (const auto& c : points) {
        EXPECT_EQ(Common::checkPointCollision(c.x, c.y, 10, 10, 10, 20), c.inside) << c.x << ", " << c.y;
    }
    struct BoxCase { float x2, y2; bool overlap; };
    // Against (0, 0, 10, 10), a 10 x 10 box at (x2, y2).
    const BoxCase boxes[] = {{5, 5, true}, {10, 0, false}, {0, 10, false}, {-10, 0, false}, {-9.9f, -9.9f, true}};
    for (const auto& c : boxes) {
        EXPECT_EQ(Common::checkBoxCollision(0, 0, 10, 10, c.x2, c.y2, 10, 10), c.overlap) << c.x2 << ", " << c.y2;
    }
}

TEST(Common, PointGeometry) {
    struct NearCase { Vector2 origin, end, point, expected; };
    // The point is projected onto the segment and held between its ends. In the last row (10 * 10
    // + 0 * 10) / 200 is 0.5, halfway along, so (5, 5).
    const NearCase cases[] = {
        {{0, 0}, {10, 0}, {4, 7}, {4, 0}},
        {{0, 0}, {10, 0}, {25, 3}, {10, 0}},     // beyond the end
        {{0, 0}, {10, 0}, {-5, -3}, {0, 0}},     // before the origin
        {{2, 3}, {2, 3}, {50, 50}, {2, 3}},      // no direction
        {{0, 0}, {10, 10}, {10, 0}, {5, 5}},
    };
    for (const auto& c : cases) {
        Vector2 p = Common::findNearestPointOnLine(c.origin, c.end, c.point);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
    }
    // With y pointing down, a positive angle turns +x towards +y, clockwise on the screen.
    Vector2 r = Common::rotatePoint(10, 0, 1.5707964f);
    EXPECT_NEAR(r.x, 0, 1e-5f);
    EXPECT_NEAR(r.y, 10, 1e-5f);
    r = Common::rotatePoint(3, 4, 3.1415927f);
    EXPECT_NEAR(r.x, -3, 1e-5f);
    EXPECT_NEAR(r.y, -4, 1e-5f);
    EXPECT_FLOAT_EQ(Common::distance(1, 2, 4, 6), 5.0f);
    EXPECT_EQ(Common::numberDir(0.001f), 1);
    EXPECT_EQ(Common::numberDir(-3), -1);
    EXPECT_EQ(Common::numberDir(0), 0);
    EXPECT_EQ(Common::numberDir(-0.0f), 0);
}

TEST(Common, Arrays) {
    const std::vector<int> ints{4, 7, 7, -1};
    EXPECT_EQ(Common::findArrayValue(ints, 7), 1);
    // -1 also stands for a missing value, so finding the element -1 must give its index 3.
    EXPECT_EQ(Common::findArrayValue(ints, -1), 3);
    EXPECT_EQ(Common::findArrayValue(ints, 5), -1);
    EXPECT_EQ(Common::findArrayValue({}, 0), -1);
    const std::vector<std::string> names{"fridge", "mouse", "fridge"};
    EXPECT_EQ(Common::findStringArrayValue(names, "fridge"), 0);
    EXPECT_EQ(Common::findStringArrayValue(names, "mouse"), 1);
    EXPECT_EQ(Common::findStringArrayValue(names, "Mouse"), -1);

    // A cloned shared state is a separate array: changing it leaves the original alone.
    IntArray state = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3});
    IntArray copy = Common::cloneArray(state);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), state.get());
    (*copy)[0] = 9;
    EXPECT_EQ(*state, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Common::cloneArray(IntArray{}), nullptr);
    std::vector<std::vector<float>> nested{{1.5f}, {}, {2, 3}};
    EXPECT_EQ(Common::cloneArray(nested), nested);
}

TEST(Common, DateRangeIsStrict) {
    using namespace std::chrono;
    const auto start = Common::localDateTime(2024, 12, 20);
    const auto end = Common::localDateTime(2025, 1, 10, 12, 30);
    // Months count from 1: 12 days lead from December 20 to January 1, and 9 more to January 10.
    EXPECT_EQ(duration_cast<hours>(Common::localDateTime(2025, 1, 10) - start).count(), 21 * 24);
    struct Case { Common::Clock::time_point now; bool inside; };
    const Case cases[] = {
        {start, false}, {start + seconds(1), true}, {Common::localDateTime(2025, 1, 1), true},
        {end - seconds(1), true}, {end, false}, {start - hours(1), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Common::dateInRange(c.now, start, end), c.inside);
    }
    const auto now = Common::Clock::now();
    EXPECT_TRUE(Common::nowDateInRange(now - hours(1), now + hours(1)));
    EXPECT_FALSE(Common::nowDateInRange(now - hours(2), now - hours(1)));
}
