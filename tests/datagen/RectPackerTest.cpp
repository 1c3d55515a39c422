/*
 * Checks the packer through its results alone. One shared checker takes the sizes and the layout
 * made from them and tests texture size, bounds and spacing, so it holds for any valid placement.
 * The other tests pin what that checker leaves open: exact texture sizes, inputs that are refused,
 * and equal places for equal input.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RectPacker.h"
#include "Random.h"

using datagen::RectPacker;

namespace {

bool isPowerOfTwo(int v) {
    // v & (v - 1) clears the lowest set bit: 64 & 63 is 0, but 96 & 95 leaves 64. Zero would pass
    // that test too, hence v > 0.
    return v > 0 && (v & (v - 1)) == 0;
}

// Every placed rectangle, grown by the gutter, inside the texture and apart from every other; the width
// a power of two, the height no more than the rows in use need.
void expectSoundLayout(const std::vector<RectPacker::Size>& sizes, const RectPacker::Result& r, int gutter) {
    // The two fatal checks leave this helper before positions is indexed, but they do not end the
    // calling test.
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.positions.size(), sizes.size());
    EXPECT_TRUE(isPowerOfTwo(r.width)) << r.width;
    EXPECT_EQ(r.height % RectPacker::HEIGHT_STEP, 0) << r.height;
    int used = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // y already counts the gutter above, so the lowest bottom edge plus one gutter is the
        // height really needed.
        used = std::max(used, r.positions[i].y + sizes[i].height + gutter);
    }
    // Together with the multiple check above and the bounds below, this pins the height to the
    // needed rows rounded up by less than one step.
    EXPECT_LT(r.height - used, RectPacker::HEIGHT_STEP);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto& p = r.positions[i];
        EXPECT_GE(p.x, gutter) << i;
        EXPECT_GE(p.y, gutter) << i;
        EXPECT_LE(p.x + sizes[i].width + gutter, r.width) << i;
        EXPECT_LE(p.y + sizes[i].height + gutter, r.height) << i;
        for (std::size_t j = i + 1; j < sizes.size(); ++j) {
            const auto& q = r.positions[j];
            // One gutter between neighbours is enough, and being apart on one axis is enough.
            const bool apart = p.x + sizes[i].width + gutter <= q.x || q.x + sizes[j].width + gutter <= p.x ||
                               p.y + sizes[i].height + gutter <= q.y || q.y + sizes[j].height + gutter <= p.y;
            EXPECT_TRUE(apart) << "rectangles " << i << " and " << j << " are closer than the gutter";
        }
    }
}

} // namespace

TEST(RectPacker, LayoutsKeepGuttersInsideTexturesCutToTheirRows) {
    struct Case {
        const char* name;
        std::vector<RectPacker::Size> sizes;
    };
    std::vector<Case> cases = {
        {"one", {{100, 100}}},
        {"exact power of two minus gutters", {{60, 60}}},
        {"tall and wide", {{512, 640}, {1300, 100}, {880, 110}, {100, 70}, {116, 120}, {80, 40}}},
        {"equal cells", std::vector<RectPacker::Size>(40, RectPacker::Size{64, 64})},
    };
    datagen::Random random(7);
    Case mixed{"random mix", {}};
    for (int i = 0; i < 60; ++i) {
        // Adding 1 keeps a side from being zero, which pack refuses.
        mixed.sizes.push_back({1 + random.below(300), 1 + random.below(200)});
    }
    cases.push_back(mixed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectSoundLayout(c.sizes, RectPacker::pack(c.sizes), RectPacker::GUTTER);
    }
}

TEST(RectPacker, ChoosesTheSmallestTextureThatHolds) {
    // 60 + 2 gutters fills 64 exactly; one pixel more needs the next size up
    EXPECT_EQ(RectPacker::pack({{60, 60}}).width, 64);
    const RectPacker::Result bigger = RectPacker::pack({{61, 60}});
    // 61 + 4 is 65 and needs 128, while 60 + 4 still fits 64. Comparing the area leaves open which
    // side grows.
    EXPECT_EQ(bigger.width * bigger.height, 128 * 64);
    // A 2048 x 1024 page with two rows in use (602 and 102 high with their gutters, and the top gutter):
    // it ends at 706, rounded up to 708.
    const RectPacker::Result cut = RectPacker::pack({{1000, 600}, {1000, 600}, {1000, 100}});
    ASSERT_TRUE(cut.ok);
    // Two 1000 wide rectangles need 2 + 1002 + 1002 = 2006, so a row holds two and the third
    // starts another.
    EXPECT_EQ(cut.width, 2048);
    EXPECT_EQ(cut.height, 708);
}

TEST(RectPacker, RefusesWhatCannotFitAndEmptySizes) {
    EXPECT_FALSE(RectPacker::pack({{5000, 10}}).ok);
    // One empty size refuses the whole list, even beside a good one.
    EXPECT_FALSE(RectPacker::pack({{10, 10}, {0, 10}}).ok);
    EXPECT_FALSE(RectPacker::pack(std::vector<RectPacker::Size>(5, RectPacker::Size{3000, 3000})).ok);
}

TEST(RectPacker, SameInputSamePlaces) {
    // The two 90 squares are equal, and 30 x 200 and 200 x 30 share area and longest side, so ties
    // in any size order must be settled the same way on both calls.
    const std::vector<RectPacker::Size> sizes = {{30, 200}, {200, 30}, {90, 90}, {90, 90}, {10, 10}};
    const RectPacker::Result a = RectPacker::pack(sizes);
    const RectPacker::Result b = RectPacker::pack(sizes);
    ASSERT_TRUE(a.ok);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(a.positions[i].x, b.positions[i].x);
        EXPECT_EQ(a.positions[i].y, b.positions[i].y);
    }
}
