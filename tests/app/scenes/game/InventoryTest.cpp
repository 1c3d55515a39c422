/*
 * Checks the inventory bar: how its list and page index change together, how taps select and page,
 * which taps it keeps from the level, and what it draws. Fixture starts a rig on test level 4,
 * lets it settle and then records updates; the tests fill the bar with setItems and act on the
 * Inventory directly or through the rig. The page index may be negative or beyond the count, and
 * reading items through it wraps around. The test of a stored bar has to write the settings before
 * the level starts, so it uses the rig without Fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "GameTestRig.h"
#include "support/LogCapture.h"
#include "platform/headless/RecordingRenderDevice.h"

using namespace com::velk::testing::game;
using c::Inventory;
using Kind = com::velk::platform::headless::RecordingRenderDevice::Kind;

namespace {

struct Fixture {
    Fixture() {
        game = &rig.startWithTestLevel(4);
        rig.settle();
        inventory = game->inventory.get();
        // Added after settling, so updates during the start are not recorded. The listener holds
        // this, so a Fixture must not be copied or moved.
        inventory->onInventoryUpdated.add([this](bool added) { events.push_back(added); });
    }
    // The ids the four boxes show now.
    std::vector<int> shown() const {
        std::vector<int> ids;
        // With fewer items than boxes the count is the limit, or the wrapped reads would show
        // items twice.
        const int boxes = std::min(Inventory::MAX_COUNT, inventory->getCount());
        for (int i = 0; i < boxes; ++i) {
            // With the list 5, 1, 2, 3, 4 and page -3 the indexes -3 to 0 wrap to 2, 3, 4 and 0,
            // which shows 2, 3, 4, 5.
            ids.push_back(inventory->getItemAt(i + inventory->getPageIndex()));
        }
        return ids;
    }
    // Taps the right paging arrow (800-wide canvas: with arrows, four boxes from x 160).
    void pageRight(int times) {
        for (int i = 0; i < times; ++i) {
            // Needs at least five items, as there is no arrow to hit with four. A failed ASSERT
            // leaves only this function, and the calling test goes on.
            ASSERT_TRUE(inventory->hitTest(670, 60));
        }
    }

    GameRig rig;
    com::velk::quillmoor::scenes::game::Game* game = nullptr;
    Inventory* inventory = nullptr;
    std::vector<bool> events;
};

} // namespace

TEST(Inventory, AddRemoveAndReplacePageTheStoredList) {
    // items and pageTaps set the start, change is the action, and the other fields are what must
    // hold afterwards. In events true stands for an add and false for a removal; an empty list
    // means no update was sent.
    struct Case {
        const char* name;
        std::vector<int> items;
        int pageTaps;
        std::function<void(Inventory&)> change;
        std::vector<int> list;
        int pageIndex;
        std::vector<int> shown;
        std::vector<bool> events;
        int activeItem;
    };
    // In the cases that page, a new item lands at page plus 4, wrapped with the count before the
    // insert: 0 + 4 with four items and 1 + 4 with five both give 0. The page becomes that index
    // minus 3, so the item shows in the fourth box. A held id pages alike: 2 is at index 1, which
    // gives -2.
    const Case cases[] = {
        // Inserted right after the last visible box (index 0 of four), shown last.
        {"fifth into four", {1, 2, 3, 4}, 0, [](Inventory& i) { i.addItem(5); }, {5, 1, 2, 3, 4}, -3, {2, 3, 4, 5},
         {true}, Inventory::NONE},
        {"sixth with page 1", {1, 2, 3, 4, 5}, 1, [](Inventory& i) { i.addItem(9); }, {9, 1, 2, 3, 4, 5}, -3,
         {3, 4, 5, 9}, {true}, Inventory::NONE},
        {"third is appended", {1, 2}, 0, [](Inventory& i) { i.addItem(7); }, {1, 2, 7}, 0, {1, 2, 7}, {},
         Inventory::NONE},
        // A held id is not added twice, but the bar still pages to it.
        {"held id again", {1, 2, 3, 4, 5}, 0, [](Inventory& i) { i.addItem(2); }, {1, 2, 3, 4, 5}, -2, {4, 5, 1, 2},
         {true}, Inventory::NONE},
        {"held id, short list", {1, 2}, 0, [](Inventory& i) { i.addItem(1); }, {1, 2}, 0, {1, 2}, {}, Inventory::NONE},
        // The page is wrapped with the count before the removal.
        {"remove from six at page 7", {1, 2, 3, 4, 5, 6}, 7, [](Inventory& i) { i.removeItem(3); }, {1, 2, 4, 5, 6}, 1,
         {2, 4, 5, 6}, {false}, Inventory::NONE},
        {"remove the selected", {1, 2}, 0,
         [](Inventory& i) {
             // Selected first, so that the expected NONE proves the removal cleared it.
             i.activeItem = 2;
             i.removeItem(2);
         },
         {1}, 0, {1}, {false}, Inventory::NONE},
        {"remove absent", {1, 2}, 0, [](Inventory& i) { i.removeItem(8); }, {1, 2}, 0, {1, 2}, {false},
         Inventory::NONE},
        {"replace in place", {1, 2, 3}, 0, [](Inventory& i) { i.replaceItem(2, 8); }, {1, 8, 3}, 0, {1, 8, 3}, {}, 8},
        {"replace absent selects anyway", {1, 2}, 0, [](Inventory& i) { i.replaceItem(9, 7); }, {1, 2}, 0, {1, 2}, {},
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture per case keeps list, page, selection and events apart. Filling and paging
        // send no updates: the case at page 1 expects only the one from addItem.
        Fixture f;
        f.rig.setItems(c.items);
        f.pageRight(c.pageTaps);
        c.change(*f.inventory);
        EXPECT_EQ(f.rig.items(), c.list);
        // For the removal at page 7, 7 wraps with six items to 1 and the bar shows 2, 4, 5, 6.
        // Wrapping with the five left would give 2 and show 4, 5, 6, 1.
        EXPECT_EQ(f.inventory->getPageIndex(), c.pageIndex);
        EXPECT_EQ(f.shown(), c.shown);
        EXPECT_EQ(f.events, c.events);
        EXPECT_EQ(f.inventory->activeItem, c.activeItem);
    }
}

// A stored bar holds each of the level's items once: ids it has no item for and repeats come from a
// broken save and are dropped, with one line.
TEST(Inventory, AStoredBarKeepsEachKnownItemOnceInItsOrder) {
    struct Case {
        std::vector<int> stored;
        std::vector<int> held;
    };
    // In the first case 12 and -1 are no known items, and the later 3s and the second 5 are
    // repeats, which leaves 3, 5, 0. Id 0 is a real item, not an empty place.
    const Case cases[] = {
        {{3, 12, 3, -1, 5, 3, 5, 0}, {3, 5, 0}},
        {{4, 4, 4}, {4}},
        {{2, 9, 0}, {2, 9, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.stored));
        com::velk::testing::LogCapture log;
        GameRig rig;
        auto& settings = *rig.settings;
        settings.inventoryCount[4] = static_cast<int>(c.stored.size());
        // Has to come before startWithTestLevel, which reads the stored bar. The copy checks no
        // bounds, so a stored list must fit the settings array.
        std::copy(c.stored.begin(), c.stored.end(), settings.inventoryList[4].begin());
        rig.startWithTestLevel(4);
        rig.settle();
        EXPECT_EQ(rig.items(), c.held);
        // Entries are dropped but not replaced, so a change in size is enough to tell a mended
        // bar. One line is expected even where five entries go.
        const bool mended = c.held.size() != c.stored.size();
        EXPECT_EQ(log.count("Inventory: level 4 held"), mended ? 1 : 0);
    }
}

TEST(Inventory, TapsSelectDeselectAndPage) {
    Fixture f;
    auto& inv = *f.inventory;
    f.rig.setItems({1, 2, 3, 4});
    // Four boxes from x 200, 105 apart, 100 x 100 from y 10; no arrows with four items.
    EXPECT_TRUE(inv.hitTest(355, 60));
    EXPECT_EQ(inv.activeItem, 2);
    EXPECT_TRUE(inv.hitTest(355, 60));
    EXPECT_EQ(inv.activeItem, Inventory::NONE);
    EXPECT_TRUE(inv.hitTest(560, 100));
    EXPECT_EQ(inv.activeItem, 4);
    EXPECT_TRUE(inv.hitTest(210, 20));
    EXPECT_EQ(inv.activeItem, 1);
    // Edges are strict, the gaps and the place of the arrows are not the bar's.
    for (Vector2 miss : {Vector2{200, 60}, Vector2{302, 60}, Vector2{150, 60}, Vector2{670, 60}, Vector2{250, 110}}) {
        // 200 is the first box's left edge, 302 falls between its end at 300 and the next box at
        // 305, and 110 is the bottom edge, 10 + 100.
        EXPECT_FALSE(inv.hitTest(static_cast<int>(miss.x), static_cast<int>(miss.y))) << miss.x << "," << miss.y;
    }
    EXPECT_EQ(inv.activeItem, 1);
    EXPECT_EQ(inv.getPageIndex(), 0);

    f.rig.setItems({1, 2, 3, 4, 5});
    EXPECT_TRUE(inv.hitTest(150, 60));
    // Index -1 wraps to the last item, so 5 comes first. With arrows the first box spans 160 to
    // 260, so the tap at 250 selects it.
    EXPECT_EQ(inv.getPageIndex(), -1);
    EXPECT_EQ(f.shown(), (std::vector<int>{5, 1, 2, 3}));
    EXPECT_TRUE(inv.hitTest(250, 60));
    EXPECT_EQ(inv.activeItem, 5);
    EXPECT_TRUE(inv.hitTest(670, 60));
    EXPECT_TRUE(inv.hitTest(670, 60));
    // Two steps right from -1 give page 1. The selected 5 has moved from the first box to the
    // fourth.
    EXPECT_EQ(f.shown(), (std::vector<int>{2, 3, 4, 5}));
    // Paging keeps the selection.
    EXPECT_EQ(inv.activeItem, 5);
}

TEST(Inventory, ATapOnTheBarThroughTheSceneDoesNotReachTheElements) {
    Fixture f;
    f.rig.setItems({6});
    f.rig.tap(400, 60);
    EXPECT_EQ(f.inventory->activeItem, 6);
    EXPECT_EQ(f.rig.journal.count("level.touch 400,60"), 0);
    f.rig.tap(400, 200);
    // Shows that the journal does record level touches, so the 0 above means the bar kept the tap.
    EXPECT_EQ(f.rig.journal.count("level.touch 400,200"), 1);
    EXPECT_EQ(f.inventory->activeItem, 6);
}

TEST(Inventory, DrawsArrowsBoxesSelectionAndItemPictures) {
    Fixture f;
    f.rig.setItems({0, 1, 2, 3, 4});
    f.inventory->activeItem = 2;
    f.rig.frames(1);

    // One picture as drawn: its atlas region, its column there and its top left corner on the
    // canvas.
    struct Drawn {
        std::string region;
        int frame;
        int x, y;
        bool operator==(const Drawn&) const = default;
    };
    std::vector<Drawn> drawn;
    const auto& drawer = f.rig.canvas.getRenderTextureDraw();
    for (const auto& d : f.rig.host.device.draws()) {
        // A draw without vertices would leave the huge starting values below in place.
        if (d.kind != Kind::Textured || d.texVertices.empty()) {
            continue;
        }
        // v is negative in these vertices and target y runs upwards, so the top left corner is the
        // smallest u with the largest v, and the smallest y after flipping.
        float u = 1e9f, v = -1e9f, x = 1e9f, y = 1e9f;
        for (const auto& t : d.texVertices) {
            u = std::min(u, t.u);
            v = std::max(v, t.v);
            x = std::min(x, t.x * static_cast<float>(drawer.getCanvasWidth()) - static_cast<float>(drawer.getCanvasX()));
            y = std::min(y, (1.0f - t.y) * static_cast<float>(drawer.getCanvasHeight()) -
                                static_cast<float>(drawer.getCanvasY()));
        }
        const int px = static_cast<int>(std::lround(u * ATLAS_WIDTH));
        const int py = static_cast<int>(std::lround(-v * ATLAS_HEIGHT));
        for (const Region& r : rigRegions()) {
            if (px >= r.x && px < r.x + r.width && py >= r.y && py < r.y + r.height) {
                // The frame is the column, found by dividing the offset in the region by the width
                // of one column.
                drawn.push_back({r.name, (px - r.x) / (r.width / r.cols), static_cast<int>(std::lround(x)),
                                 static_cast<int>(std::lround(y))});
            }
        }
    }
    // Listed in drawing order. Boxes are 105 apart, so selected item 2 stands at 160 + 2 * 105 =
    // 370, with its frame 8 further left and 10 higher. Item 4 is held but outside the four boxes.
    const std::vector<Drawn> expected = {
        // With arrows the 800-wide bar starts at 160, so that its right arrow ends left of the button.
        {"inventory_arrow", 0, 100, 25},     {"inventory_arrow", 1, 588, 25}, {"inventory_box", 0, 160, 10},
        {"test_items", 0, 160, 10},          {"inventory_box", 0, 265, 10},  {"test_items", 1, 265, 10},
        {"inventory_box", 0, 370, 10},       {"inventory_selected", 0, 362, 0}, {"test_items", 2, 370, 10},
        {"inventory_box", 0, 475, 10},       {"test_items", 3, 475, 10},      {"controls_main", 2, 690, 10},
    };
    // Fatal, because the loop below indexes drawn by the expected size.
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(drawn[i], expected[i]) << i << ": " << drawn[i].region << " " << drawn[i].frame << " at "
                                         << drawn[i].x << "," << drawn[i].y;
    }
}
