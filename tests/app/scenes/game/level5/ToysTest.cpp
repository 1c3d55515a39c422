#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level5Fixture.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/level5/elements/ElementToys.h"
#include "app/scenes/game/level5/minigames/MiniGameBricks.h"
#include "app/scenes/game/level5/minigames/MiniGameColorBricks.h"
#include "app/scenes/game/level5/minigames/ModelBricks.h"
#include "app/scenes/game/level5/minigames/ModelColorBricks.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level5 {
namespace {

using l5::elements::ElementToys;
using l5::minigames::ModelColorBricks;

std::vector<int> cellsOf(const ModelColorBricks::Cells& cells) {
    return std::vector<int>(cells.begin(), cells.end());
}

class ShopToys : public Level5Fixture {
protected:
    bool openToys(const std::map<int, int>& slots = {}, const std::map<int, std::vector<int>>& arrays = {}) {
        if (game != nullptr) {
            h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
            if (!h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300)) {
                return false;
            }
        }
        if (!openShop(slots, arrays, 4740)) {
            return false;
        }
        toys = element<ElementToys>(E::KIND_TOYS);
        return toys != nullptr;
    }
    ElementToys* toys = nullptr;
};

// The missing brick goes into the first free pair from the base row up: on the start board that is
// row 7, cells 2-3 (row 8 ends in a single free cell, which counts as no pair); a pair that ends at
// the last column is found; a board without any pair takes nothing.
TEST_F(ShopToys, MissingBrickFindsTheFirstFreePair) {
    int px = -1;
    int py = -1;
    ASSERT_TRUE(ModelColorBricks::findFreePair(ModelColorBricks::toField(ModelColorBricks::INITIAL_STATE), px, py));
    EXPECT_EQ(px, 2);
    EXPECT_EQ(py, 7);

    ModelColorBricks::Cells full{};
    full.fill(2);
    std::fill(full.end() - 10, full.end(), ModelColorBricks::BASE);
    EXPECT_FALSE(ModelColorBricks::findFreePair(ModelColorBricks::toField(full), px, py));
    // Row 8 free only in its last two cells.
    ModelColorBricks::Cells edge = full;
    edge[8 * 10 + 8] = 0;
    edge[8 * 10 + 9] = 0;
    ASSERT_TRUE(ModelColorBricks::findFreePair(ModelColorBricks::toField(edge), px, py));
    EXPECT_EQ(px, 8);
    EXPECT_EQ(py, 8);
    // Row 8 with single free cells between bricks: no pair there, so row 7's pair.
    ModelColorBricks::Cells singles = full;
    singles[8 * 10 + 2] = 0;
    singles[8 * 10 + 9] = 0;
    singles[7 * 10 + 4] = 0;
    singles[7 * 10 + 5] = 0;
    ASSERT_TRUE(ModelColorBricks::findFreePair(ModelColorBricks::toField(singles), px, py));
    EXPECT_EQ(px, 4);
    EXPECT_EQ(py, 7);
}

// A stored board that is not one is set up again by how far the player has come: the base row once
// the figure is taken, the figure once solved, the start board with the missing brick once it was
// given, else the start board.
TEST_F(ShopToys, BrokenBoardFallsBackByProgress) {
    std::vector<int> broken = cellsOf(ModelColorBricks::INITIAL_STATE);
    broken[0] = 7;
    ModelColorBricks::Cells base{};
    std::fill(base.end() - 10, base.end(), ModelColorBricks::BASE);
    ModelColorBricks::Cells withBrick = ModelColorBricks::INITIAL_STATE;
    withBrick[7 * 10 + 2] = ModelColorBricks::MISSED_COLOUR;
    withBrick[7 * 10 + 3] = ModelColorBricks::MISSED_COLOUR;
    struct Case {
        std::string name;
        std::vector<int> stored;
        std::map<int, int> slots;
        ModelColorBricks::Cells expected;
        bool logged;
    };
    std::vector<int> halfBrick = cellsOf(ModelColorBricks::INITIAL_STATE);
    halfBrick[4 * 10 + 8] = 0; // the brick at row 4 loses a cell
    std::vector<int> baseAbove = cellsOf(ModelColorBricks::INITIAL_STATE);
    baseAbove[0] = 1;
    baseAbove[1] = 1;
    const std::vector<Case> cases = {
        {"sound", cellsOf(withBrick), {}, withBrick, false},
        {"figure taken", broken, {{C::STATE_COLOR_BRICKS_TAKEN, 1}, {C::STATE_COLOR_BRICKS_COMPLETED, 1}}, base, true},
        {"solved", {1, 2, 3}, {{C::STATE_COLOR_BRICKS_COMPLETED, 1}}, ModelColorBricks::TARGET_STATE, true},
        {"brick given", halfBrick, {{C::STATE_DRESS_BRICK_TAKEN, 1}}, withBrick, true},
        {"brick still held", baseAbove, {{C::STATE_DRESS_BRICK_TAKEN, 0}}, ModelColorBricks::INITIAL_STATE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<int, int> slots = c.slots;
        for (int s : {C::STATE_COLOR_BRICKS_TAKEN, C::STATE_COLOR_BRICKS_COMPLETED, C::STATE_DRESS_BRICK_TAKEN}) {
            slots.insert({s, 0});
        }
        LogCapture log;
        ASSERT_TRUE(openToys(slots, {{C::ARR_STATE_COLOR_BRICKS, c.stored}}));
        EXPECT_EQ(level->modelColorBricks->field, ModelColorBricks::toField(c.expected));
        EXPECT_EQ(log.count("Level 5: the stored colour-brick board was broken"), c.logged ? 1 : 0);
    }
}

// What a tap on the toy table does: the box shakes every time and drops the tambourine the first
// time; the pyramid opens while unsolved and drops the number bricks once solved (also by the skip);
// the wall takes the missing brick, opens its puzzle, then gives the figure once.
TEST_F(ShopToys, TapTable) {
    ASSERT_TRUE(openToys({{C::STATE_BUBEN_SEARCHED, 0}, {C::STATE_BRICKS_COMPLETED, 0}, {C::STATE_COLOR_BRICKS_COMPLETED, 0}},
                         {{C::ARR_STATE_BRICKS, {}}, {C::ARR_STATE_COLOR_BRICKS, {}}}));
    const int drops = plays("snd_item_drop_down");
    const int shakes = plays("snd_door_shake");
    ASSERT_TRUE(tapElement(*toys, 127, 483));
    EXPECT_EQ(plays("snd_item_drop_down"), drops + 1);
    EXPECT_EQ(plays("snd_door_shake"), shakes + 1);
    h.frames(20);
    // Later taps shake the box again but do not throw the tambourine out a second time.
    const int fallen = toys->getBuben().getY();
    ASSERT_TRUE(tapElement(*toys, 127, 483));
    ASSERT_TRUE(tapElement(*toys, 127, 523));
    h.frames(1);
    EXPECT_GE(toys->getBuben().getY(), fallen);
    EXPECT_EQ(slot(C::STATE_BUBEN_SEARCHED), 1);
    h.frames(60);
    const core::misc::Vector2 buben = toys->getPosition("itemBuben");
    ASSERT_TRUE(tapElement(*toys, static_cast<int>(buben.x) - toys->getX(), static_cast<int>(buben.y)));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_BUBEN));

    ASSERT_TRUE(tapElement(*toys, -73, 540));
    EXPECT_NE(dynamic_cast<l5::minigames::MiniGameBricks*>(game->getMiniGameManager()->getActiveGame()), nullptr);
    level->modelBricks->setGameComplete();
    ASSERT_TRUE(h.runUntil([&] { return !game->getMiniGameManager()->isActive(); }, 80));
    h.frames(1);
    EXPECT_TRUE(toys->getBricks().isActive()) << "the skip drops the bricks on the first level frame";
    h.frames(60);
    EXPECT_FALSE(game->getMiniGameManager()->isActive());
    const core::misc::Vector2 bricks = toys->getPosition("itemBrick");
    ASSERT_TRUE(tapElement(*toys, static_cast<int>(bricks.x) - toys->getX(), static_cast<int>(bricks.y)));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_BRICKS));
    EXPECT_FALSE(tapElement(*toys, -73, 540)) << "the solved pyramid opens nothing";

    // The wall: not solved, it opens its puzzle, also before the missing brick is added.
    select(-1);
    EXPECT_TRUE(tapElement(*toys, -73, 320));
    EXPECT_NE(dynamic_cast<l5::minigames::MiniGameColorBricks*>(miniGame()), nullptr);
    game->closeMiniGame();
    h.frames(2);
    select(C::INVENTORY_COLOR_BRICK);
    ASSERT_TRUE(tapElement(*toys, -73, 320));
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_COLOR_BRICK));
    EXPECT_EQ(level->modelColorBricks->field[2][7], ModelColorBricks::MISSED_COLOUR);
    level->modelColorBricks->setGameComplete();
    EXPECT_EQ(slot(C::STATE_DRESS_BRICK_TAKEN), 1);
    ASSERT_TRUE(tapElement(*toys, -73, 320));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_COLOR_FIGURE));
    EXPECT_EQ(slot(C::STATE_COLOR_BRICKS_TAKEN), 1);
    ModelColorBricks::Cells base{};
    std::fill(base.end() - 10, base.end(), ModelColorBricks::BASE);
    EXPECT_EQ(level->modelColorBricks->field, ModelColorBricks::toField(base));
    EXPECT_FALSE(tapElement(*toys, -73, 320)) << "the figure is taken";
}

} // namespace
} // namespace com::velk::testing::level5
