#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Level2Fixture.h"
#include "app/GameManager.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level2/Level2Resources.h"

namespace com::velk::testing::level2 {
namespace {

using quillmoor::GameManager;
using quillmoor::scenes::game::common::ILevel;

// Something a player must take in the circus: the element that shows it, the point the help names
// (where a tap takes it), the slots that bring it within reach, its picture and the slot set once
// it is taken.
struct ToTake {
    const char* what;
    int kind;
    const char* point;
    std::map<int, int> slots;
    const char* picture;
    int takenSlot;
};

const std::vector<ToTake> TO_TAKE = {
    {"the balloon's key",
     K::KIND_AEROSTAT,
     "HIT_KEY",
     {{C::STATE_AEROSTAT_BAG1_PLACED, 1}, {C::STATE_AEROSTAT_BAG2_PLACED, 1}, {C::STATE_AEROSTAT_BAG3_PLACED, 1}},
     "aerostat_key",
     C::STATE_AEROSTAT_KEY_TAKEN},
    {"the screwdriver on the cage", K::KIND_CAGE, "HIT_SCREWDRIVER", {}, "cage_screwdriver",
     C::STATE_CAGE_SCREWDRIVER_TAKEN},
    {"the top monkey's key", K::KIND_SWING, "HIT_KEY", {{C::STATE_SWING_STONE_PLACED, 1}}, "monkey2_key",
     C::STATE_SWING_KEY_TAKEN},
};

// Five items: four boxes and both paging arrows.
constexpr int HELD[] = {C::INVENTORY_KEY_BALANCE, C::INVENTORY_KEY_GUN, C::INVENTORY_STONE, C::INVENTORY_KEY_CLOWN,
                        C::INVENTORY_PUMP};

class ItemsInSight : public Level2Fixture {
protected:
    // A canvas of the width: the screen has its shape, and the game takes the width at its next frame.
    void canvasWidth(int width) {
        h.host.app.width = width;
        h.host.app.height = 640;
        GameManager::GAME_WIDTH = width;
    }
    void leaveLevel() {
        h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
        ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
    }
    void TearDown() override { GameManager::GAME_WIDTH = 800; }
};

// With five items held (four boxes and both paging arrows), each thing a player must take shows
// wholly outside the inventory bar, at its point, with the point in the middle of a canvas 800 or
// 1137 wide; a tap there through the real input takes it.
TEST_F(ItemsInSight, EverythingToTakeShowsBesideTheInventoryBar) {
    for (int width : {800, 1137}) {
        for (const ToTake& c : TO_TAKE) {
            SCOPED_TRACE(std::string(c.what) + " at width " + std::to_string(width));
            canvasWidth(width);
            std::map<int, int> slots = c.slots;
            slots[c.takenSlot] = 0;
            // The point is known once the element stands: open there, then with the point in the middle.
            openLevel(slots);
            const int pointX = static_cast<int>(level->getElementPosition(c.kind, c.point).x);
            leaveLevel();
            openLevel(slots, pointX);
            for (int item : HELD) {
                game->inventory->addItem(item);
            }
            h.frames(30);
            ASSERT_EQ(GameManager::GAME_WIDTH, width);
            SElement* e = level->elementsList->findElement(c.kind);
            ASSERT_NE(e, nullptr);
            const core::misc::Vector2 now = level->getElementPosition(c.kind, c.point);
            const float x = static_cast<float>(game->getDrawX(static_cast<int>(now.x)));
            const float y = now.y;
            ASSERT_NEAR(x, static_cast<float>(width / 2), 30.0f) << "the point stands in the middle";

            const auto& common = *h.game().resourcesManager->commonAtlas;
            // The bar with each of its shown items selected in turn, so the selection frame counts too.
            std::vector<Placed> bar;
            for (int item : HELD) {
                game->inventory->activeItem = item;
                for (const char* part : {"inventory_box", "inventory_selected", "inventory_arrow"}) {
                    const auto copies = copiesOf(
                        common, part, [&](core::graphics::GameCanvas& canvas) { game->inventory->redraw(canvas); },
                        width);
                    bar.insert(bar.end(), copies.begin(), copies.end());
                }
            }
            game->inventory->activeItem = -1;
            ASSERT_GE(bar.size(), 6u) << "four boxes and two arrows";
            const std::vector<Placed> shown = copiesOf(*level->levelResources->atlasData1, c.picture,
                                                     [&](core::graphics::GameCanvas& canvas) {
                                                         e->redraw(canvas, ILevel::LAYER_MAIN);
                                                     },
                                                     width);
            ASSERT_EQ(shown.size(), 1u) << "drawn once";
            for (const Placed& b : bar) {
                EXPECT_FALSE(shown[0].overlaps(b.left, b.top, b.right - b.left, b.bottom - b.top))
                    << c.picture << " at " << shown[0].left << ", " << shown[0].top << " .. " << shown[0].right
                    << ", " << shown[0].bottom << " under the bar's picture at " << b.left << ", " << b.top
                    << " .. " << b.right << ", " << b.bottom;
                EXPECT_FALSE(x > b.left && x < b.right && y > b.top && y < b.bottom) << "the tap point under the bar";
            }
            EXPECT_TRUE(x > shown[0].left && x < shown[0].right && y > shown[0].top && y < shown[0].bottom)
                << "the tap point lies on the picture";
            h.tap(x, y);
            h.frames(2);
            EXPECT_EQ(slot(c.takenSlot), 1) << "a tap on it takes it";
            leaveLevel();
        }
    }
}

} // namespace
} // namespace com::velk::testing::level2
