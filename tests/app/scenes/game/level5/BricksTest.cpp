#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level5Fixture.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/level5/Level5MiniGames.h"
#include "app/scenes/game/level5/minigames/MiniGameBricks.h"
#include "app/scenes/game/level5/minigames/ModelBricks.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level5 {
namespace {

using l5::minigames::MiniGameBricks;
using l5::minigames::ModelBricks;

class ShopBricks : public Level5Fixture {
protected:
    bool openPyramid(const std::map<int, int>& slots = {}, const std::map<int, std::vector<int>>& arrays = {}) {
        if (game != nullptr) {
            h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
            if (!h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300)) {
                return false;
            }
        }
        return openShop(slots, arrays, 4740);
    }
    MiniGameBricks* openGame() {
        level->miniGames->openGame(C::MINI_GAME_BRICKS);
        h.frames(2);
        return dynamic_cast<MiniGameBricks*>(game->getMiniGameManager()->getActiveGame());
    }
    // A tap by mouse on brick i of the open pyramid.
    void tapBrick(int i) {
        const auto top = MiniGameBricks::BRICKS_POSITIONS[static_cast<std::size_t>(i)];
        h.tap(static_cast<float>(cx()) + top.x, top.y + 60.0f);
    }
};

// Each changeable brick cycles through its own list and wraps; fixed bricks and taps during a turn do
// nothing; only the target board solves, with one complete sound after the last turn, and the game
// closes 51 frames after the solving tap.
TEST_F(ShopBricks, TurningBricksSolvesThePyramid) {
    ASSERT_TRUE(openPyramid({{C::STATE_BRICKS_COMPLETED, 0}}, {{C::ARR_STATE_BRICKS, {}}}));
    ModelBricks& model = *level->modelBricks;
    EXPECT_EQ(model.state, ModelBricks::startValues());
    auto* pyramid = openGame();
    ASSERT_NE(pyramid, nullptr);
    EXPECT_EQ(pyramid->helpSettingsId, C::HELP_BRICKS);
    EXPECT_EQ(plays("snd_music_in"), 1);
    // Brick 2: 3 → 10 → 5 → 8 → 3.
    for (int expected : {10, 5, 8, 3}) {
        tapBrick(2);
        EXPECT_EQ(model.state[2], expected);
        EXPECT_EQ(pyramid->getSelectedBrick(), 2);
        tapBrick(2);
        EXPECT_EQ(model.state[2], expected) << "a tap during the turn does nothing";
        h.frames(10);
        EXPECT_EQ(pyramid->getSelectedBrick(), -1);
    }
    EXPECT_EQ(slot(C::STATE_BRICKS_COMPLETED), 0);
    for (int fixed : {0, 1, 4, 7, 9}) {
        const auto before = model.state;
        tapBrick(fixed);
        EXPECT_EQ(model.state, before) << "fixed brick " << fixed;
    }
    // Turn every changeable brick to its solution.
    for (int i = 0; i < ModelBricks::BRICKS_COUNT; ++i) {
        while (model.state[static_cast<std::size_t>(i)] != ModelBricks::TARGET_STATE[static_cast<std::size_t>(i)]) {
            ASSERT_TRUE(model.isSelectable(i));
            EXPECT_FALSE(model.gameCompleted);
            tapBrick(i);
            h.frames(11);
        }
    }
    EXPECT_TRUE(model.gameCompleted);
    EXPECT_EQ(slot(C::STATE_BRICKS_COMPLETED), 1);
    EXPECT_EQ(plays("snd_complete"), 1);
    ASSERT_TRUE(h.runUntil([&] { return !game->getMiniGameManager()->isActive(); }, 60));
    const auto* stored = game->getArrState(C::ARR_STATE_BRICKS).get();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(*stored, std::vector<int>(ModelBricks::TARGET_STATE.begin(), ModelBricks::TARGET_STATE.end()));
}

// A stored board that taps could not have made is not played: the solution when the pyramid was
// solved, else the start; logged once.
TEST_F(ShopBricks, BrokenStoredBoard) {
    const std::vector<int> target(ModelBricks::TARGET_STATE.begin(), ModelBricks::TARGET_STATE.end());
    struct Case {
        std::string name;
        std::vector<int> stored;
        int solved;
        ModelBricks::Values expected;
        bool logged;
    };
    const std::vector<Case> cases = {
        {"as played", {20, 12, 10, 2, 5, 8, 3, 3, 5, 1}, 0, {20, 12, 10, 2, 5, 8, 3, 3, 5, 1}, false},
        {"a foreign value", {20, 12, 9, 1, 5, 4, 3, 3, 1, 1}, 0, ModelBricks::startValues(), true},
        {"too short", {20, 12, 3}, 0, ModelBricks::startValues(), true},
        {"too long, solved", {20, 12, 8, 7, 5, 3, 4, 3, 2, 1, 7}, 1, ModelBricks::TARGET_STATE, true},
        {"a fixed brick changed, solved", {21, 12, 8, 7, 5, 3, 4, 3, 2, 1}, 1, ModelBricks::TARGET_STATE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        ASSERT_TRUE(openPyramid({{C::STATE_BRICKS_COMPLETED, c.solved}}, {{C::ARR_STATE_BRICKS, c.stored}}));
        EXPECT_EQ(level->modelBricks->state, c.expected);
        EXPECT_EQ(log.count("Level 5: the stored number pyramid was broken"), c.logged ? 1 : 0);
    }
    // The help's skip solves an open pyramid, which then closes by itself.
    ASSERT_TRUE(openPyramid({{C::STATE_BRICKS_COMPLETED, 0}}, {{C::ARR_STATE_BRICKS, {}}}));
    ASSERT_NE(openGame(), nullptr);
    level->modelBricks->setGameComplete();
    EXPECT_EQ(level->modelBricks->state, ModelBricks::TARGET_STATE);
    ASSERT_TRUE(h.runUntil([&] { return !game->getMiniGameManager()->isActive(); }, 60));
    EXPECT_EQ(slot(C::STATE_BRICKS_COMPLETED), 1);
}

} // namespace
} // namespace com::velk::testing::level5
