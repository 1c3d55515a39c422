#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Level2Fixture.h"
#include "Level2Solutions.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level2/elements/ElementBox2.h"
#include "app/scenes/game/level2/minigames/MiniGameBox2.h"
#include "app/scenes/game/level2/minigames/ModelBox2.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level2 {
namespace {

using Box2Element = l2::elements::ElementBox2;
using Box2Game = l2::minigames::MiniGameBox2;
using l2::minigames::ModelBox2;
using Cells = std::array<int, 16>;

constexpr int BOX2_X = 3410;

using solutions::TurnSearch;

class Box2 : public Level2Fixture {
protected:
    Box2Game* openGame() {
        auto* box = element<Box2Element>(K::KIND_BOX2);
        if (box == nullptr) {
            return nullptr;
        }
        tapAt(*box, -2, 540);
        return dynamic_cast<Box2Game*>(miniGame());
    }
    ModelBox2& model() { return *level->modelBox2; }
    Cells cells() const {
        Cells c{};
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                c[static_cast<std::size_t>(y * 4 + x)] =
                    level->modelBox2->field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            }
        }
        return c;
    }
    // A tap on button (i, j) through the real input path, and the frames its glide takes.
    void tapButton(int i, int j) {
        MiniGamePlay play(h, 2);
        solutions::tapBox2Button(play, i, j);
    }
};

// The first button turns the top-left block clockwise; four turns of any button give the layout back.
TEST_F(Box2, TurnsGoClockwiseAndFourGiveTheLayoutBack) {
    ASSERT_TRUE(open({}, BOX2_X));
    ASSERT_EQ(cells(), ModelBox2::INITIAL_STATE);
    model().swapCells(0, 0);
    EXPECT_EQ(cells(), (Cells{1, 4, 2, 4, 4, 1, 3, 2, 1, 3, 2, 4, 3, 1, 3, 2}));
    ASSERT_NE(game->getArrState(C::ARR_STATE_BOX2), nullptr);
    const Cells turned = cells();
    EXPECT_EQ(*game->getArrState(C::ARR_STATE_BOX2), std::vector<int>(turned.begin(), turned.end()));
    EXPECT_EQ(slot(C::STATE_BOX2_COMPLETED), 0);
    for (int k = 0; k < 3; ++k) {
        model().swapCells(0, 0);
    }
    EXPECT_EQ(cells(), ModelBox2::INITIAL_STATE);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Cells before = cells();
            model().swapCells(i, j);
            EXPECT_NE(cells(), before) << i << ", " << j;
            for (int k = 0; k < 3; ++k) {
                model().swapCells(i, j);
            }
            EXPECT_EQ(cells(), before) << i << ", " << j;
        }
    }
}

// Only a released tap on a button turns; a tap between the buttons is kept by the board and changes
// nothing, taps during a glide change nothing, and a tap outside the board closes the game.
TEST_F(Box2, OnlyTapsOnButtonsTurn) {
    ASSERT_TRUE(open({}, BOX2_X));
    Box2Game* g = openGame();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->helpSettingsId, C::HELP_BOX2);
    EXPECT_EQ(g->getSelectedX(), -1);
    const int c = cx();
    const auto b00 = Box2Game::getButtonPosition(0, 0);
    EXPECT_TRUE(g->hitTest(c + static_cast<int>(b00.x), static_cast<int>(b00.y), false, false));
    EXPECT_EQ(cells(), ModelBox2::INITIAL_STATE) << "a press turns nothing";
    // Amid four buttons, about 53 from each.
    h.tap(static_cast<float>(c) - 37.5f, 287.0f);
    h.tap(static_cast<float>(c) + 37.5f, 361.0f);
    EXPECT_EQ(cells(), ModelBox2::INITIAL_STATE);
    EXPECT_EQ(g->getSelectedX(), -1);
    EXPECT_TRUE(miniGameOpen());
    h.drag(static_cast<float>(c) + b00.x, 480.0f, static_cast<float>(c) + b00.x, b00.y);
    EXPECT_EQ(cells(), ModelBox2::INITIAL_STATE) << "a drag's release turns nothing";

    const int swaps = plays("snd_swap_01");
    h.tap(static_cast<float>(c) + b00.x, b00.y);
    EXPECT_EQ(plays("snd_swap_01"), swaps + 1);
    const Cells once = cells();
    EXPECT_NE(once, ModelBox2::INITIAL_STATE);
    const float t = g->getAnimationTime();
    EXPECT_GT(t, 0.0f);
    // The ball now top left glides up from the cell below it, the one now top right in from the left.
    const auto d = drawn([&](core::graphics::GameCanvas& canvas) { g->redraw(canvas); });
    ASSERT_GE(d.size(), 1u + 16u);
    EXPECT_NEAR(d[1].top, 182.0f + t * 68.0f, 0.5f);
    EXPECT_NEAR(d[1].left, static_cast<float>(c) - 143.0f, 0.5f);
    EXPECT_NEAR(d[1 + 4].left, static_cast<float>(c) - 73.0f - t * 70.0f, 0.5f);
    EXPECT_NEAR(d[1 + 4].top, 182.0f, 0.5f);
    h.tap(static_cast<float>(c) + b00.x, b00.y);
    EXPECT_EQ(cells(), once) << "no turn while the balls glide";
    h.frames(3);
    EXPECT_EQ(g->getAnimationTime(), 0.0f);

    h.tap(static_cast<float>(c) + 250.0f, 300.0f);
    h.frames(1);
    EXPECT_FALSE(miniGameOpen()) << "a tap outside the board closes it";
}

// The stored grid is played only as a rearrangement of the chest's sixteen balls; anything else starts
// over from the first layout with one log line. The lid shows what is stored.
TEST_F(Box2, StoredGridsAreCheckedAndShownOnTheLid) {
    std::vector<int> valid(ModelBox2::TARGET_STATE.begin(), ModelBox2::TARGET_STATE.end());
    std::swap(valid[0], valid[15]);
    std::vector<int> fiveColour(ModelBox2::INITIAL_STATE.begin(), ModelBox2::INITIAL_STATE.end());
    fiveColour[3] = 5;
    std::vector<int> wrongCounts(ModelBox2::INITIAL_STATE.begin(), ModelBox2::INITIAL_STATE.end());
    wrongCounts[0] = 1;
    struct Case {
        const char* name;
        std::vector<int> stored;
        bool used;
        bool logs;
    };
    for (const Case& c : std::vector<Case>{{"never played", {}, false, false},
                                           {"a rearrangement", valid, true, false},
                                           {"fifteen entries", std::vector<int>(15, 1), false, true},
                                           {"a colour 5", fiveColour, false, true},
                                           {"five of one colour", wrongCounts, false, true}}) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        ASSERT_TRUE(open({}, BOX2_X, {{C::ARR_STATE_BOX2, c.stored}}));
        EXPECT_EQ(log.count("Box 2: "), c.logs ? 1 : 0);
        const Cells expected = c.used ? Cells{} : ModelBox2::INITIAL_STATE;
        if (c.used) {
            const Cells now = cells();
            EXPECT_EQ(std::vector<int>(now.begin(), now.end()), c.stored);
        } else {
            EXPECT_EQ(cells(), expected);
        }
        // The lid's miniature: the box and its lid, then the sixteen balls, column by column.
        auto* box = element<Box2Element>(K::KIND_BOX2);
        const auto d = drawn([&](core::graphics::GameCanvas& canvas) { box->redraw(canvas, 0); });
        ASSERT_EQ(d.size(), 2u + 16u);
        EXPECT_NEAR(d[2 + 1].top - d[2].top, 7.0f, 0.01f) << "the second ball is the next row";
        h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
        ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
    }
}

// Taps found by a search of the test's own, played on the buttons through the real input path, solve
// the puzzle; the complete sound comes at the end of the last glide, the game closes itself and the
// chest lets out its key. Progress made before a reload is kept.
TEST_F(Box2, ASearchedSequenceSolvesItAndTheChestDropsItsKey) {
    const std::vector<int> taps = TurnSearch::solve(ModelBox2::INITIAL_STATE, ModelBox2::TARGET_STATE);
    ASSERT_FALSE(taps.empty());
    ASSERT_NE(taps[0], -1);
    ASSERT_TRUE(open({}, BOX2_X));
    Box2Game* g = openGame();
    ASSERT_NE(g, nullptr);
    const std::size_t half = taps.size() / 2;
    for (std::size_t k = 0; k < half; ++k) {
        tapButton(taps[k] / 3, taps[k] % 3);
    }
    const Cells midway = cells();
    h.back();
    h.frames(2);
    reopenLevel(BOX2_X);
    EXPECT_EQ(cells(), midway);
    g = openGame();
    ASSERT_NE(g, nullptr);
    const int completes = plays("snd_complete");
    for (std::size_t k = half; k < taps.size(); ++k) {
        tapButton(taps[k] / 3, taps[k] % 3);
    }
    EXPECT_TRUE(model().gameCompleted);
    EXPECT_EQ(cells(), ModelBox2::TARGET_STATE);
    EXPECT_EQ(slot(C::STATE_BOX2_COMPLETED), 1);
    EXPECT_EQ(plays("snd_complete"), completes + 1);
    ASSERT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 60));
    auto* box = element<Box2Element>(K::KIND_BOX2);
    h.frames(60);
    EXPECT_TRUE(box->isKeySearched());
    const auto& key = box->getKey();
    ASSERT_TRUE(key.isActive());
    tapAt(*box, key.getX(), key.getY() - 10);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_BOX2));
    EXPECT_EQ(slot(C::STATE_BOX2_KEY_TAKEN), 1);
}

// The help's skip shows the target at once; with no glide under way no complete sound plays, and the
// game closes 51 frames later.
TEST_F(Box2, ASkipShowsTheTargetAndCloses) {
    ASSERT_TRUE(open({}, BOX2_X));
    Box2Game* g = openGame();
    ASSERT_NE(g, nullptr);
    h.frames(10);
    const int completes = plays("snd_complete");
    game->help->processUnlockPuzzle(C::HELP_BOX2);
    EXPECT_EQ(plays("snd_complete"), completes + 1) << "the help's own announcement";
    EXPECT_EQ(cells(), ModelBox2::TARGET_STATE);
    EXPECT_EQ(*game->getArrState(C::ARR_STATE_BOX2),
              std::vector<int>(ModelBox2::TARGET_STATE.begin(), ModelBox2::TARGET_STATE.end()));
    h.frames(50);
    EXPECT_TRUE(miniGameOpen());
    h.frames(1);
    EXPECT_FALSE(miniGameOpen());
    EXPECT_EQ(plays("snd_complete"), completes + 1);
}

} // namespace
} // namespace com::velk::testing::level2
