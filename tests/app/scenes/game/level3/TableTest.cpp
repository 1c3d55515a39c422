#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Level3Fixture.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level3/Level3MiniGames.h"
#include "app/scenes/game/level3/elements/ElementTable.h"
#include "app/scenes/game/level3/minigames/MiniGameBook.h"
#include "app/scenes/game/level3/minigames/MiniGameTableBox1.h"
#include "app/scenes/game/level3/minigames/MiniGameTableBox2.h"
#include "app/scenes/game/level3/minigames/ModelBook.h"
#include "app/scenes/game/level3/minigames/ModelTableBox1.h"
#include "app/scenes/game/level3/minigames/ModelTableBox2.h"
#include "core/misc/Math.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level3 {
namespace {

namespace e = l3::elements;
namespace mg = l3::minigames;
using Box1 = mg::MiniGameTableBox1;
using Box2 = mg::MiniGameTableBox2;
using Model1 = mg::ModelTableBox1;
using Model2 = mg::ModelTableBox2;
using core::misc::Math;

constexpr int TABLE_X = 2990;

class Level3Table : public Level3Fixture {
protected:
    bool openFresh(const std::map<int, int>& slots = {}, const std::map<int, std::vector<int>>& boards = {}) {
        std::map<int, int> all{{C::STATE_TABLE_BOX1_COMPLETED, 0},    {C::STATE_TABLE_BOX2_COMPLETED, 0},
                               {C::STATE_BOOK_COMPLETED, 0},          {C::STATE_TABLE_BOX_KEY_TAKEN, 0},
                               {C::STATE_SCISSORS_TAKEN, 0},          {C::STATE_BOOK_KEY_TAKEN, 0},
                               {C::STATE_TABLE_BOX1_WHEEL1_ROTATION, 0}, {C::STATE_TABLE_BOX1_WHEEL2_ROTATION, 0},
                               {C::STATE_TABLE_BOX2_WHEEL1_ROTATION, 0}, {C::STATE_TABLE_BOX2_WHEEL2_ROTATION, 0}};
        for (const auto& [id, v] : slots) {
            all[id] = v;
        }
        std::map<int, std::vector<int>> arrays{
            {C::ARR_STATE_TABLE_BOX1, {}}, {C::ARR_STATE_TABLE_BOX2, {}}, {C::ARR_STATE_BOOK, {}}};
        for (const auto& [id, v] : boards) {
            arrays[id] = v;
        }
        return open(all, TABLE_X, arrays) && (table = element<e::ElementTable>(K::KIND_TABLE)) != nullptr;
    }
    template <typename T>
    T* openMiniGame(int id) {
        level->miniGames->openGame(id);
        return dynamic_cast<T*>(miniGame());
    }
    static core::misc::Vector2 onCircle(float cx, float cy, float radius, float degrees) {
        const float a = degrees * Math::PI / 180.0f;
        return {cx + radius * Math::cos(a), cy + radius * Math::sin(a)};
    }
    // A finger put on the wheel at fromDegrees and taken round its centre by the given degrees
    // (clockwise positive), through the game's input; released unless hold.
    void turn(float cx, float cy, float radius, float fromDegrees, float degrees, bool hold = false) {
        const auto start = onCircle(cx, cy, radius, fromDegrees);
        h.press(start.x, start.y);
        const int steps = std::max(4, static_cast<int>(std::abs(degrees) / 15.0f));
        for (int i = 1; i <= steps; ++i) {
            const auto at = onCircle(cx, cy, radius, fromDegrees + degrees * static_cast<float>(i) / static_cast<float>(steps));
            h.moveTo(at.x, at.y);
        }
        if (!hold) {
            const auto end = onCircle(cx, cy, radius, fromDegrees + degrees);
            h.release(end.x, end.y);
        }
    }
    // A quarter-turn step of a table box 1 wheel, then the 10 frames before it is tested.
    void turnBox1(int wheel, float degrees) {
        turn(Box1::wheelCentreX(wheel), Box1::CENTRE_Y, 100.0f, wheel == 0 ? 180.0f : 0.0f, degrees);
        h.frames(Box1::RELEASE_TIME + 1);
    }
    void turnBox2(int wheel, float degrees) {
        turn(static_cast<float>(cx()), Box2::CENTRE_Y, wheel == 0 ? 200.0f : 110.0f, -90.0f, degrees);
        h.frames(6);
    }
    std::vector<int> stored(int arr) const {
        auto a = game->getArrState(arr);
        return a ? *a : std::vector<int>{};
    }
    // Whether the six places of table box 1 as stored hold six different colours.
    bool box1Playable() const {
        return Model1::isValidLayout(stored(C::ARR_STATE_TABLE_BOX1), slot(C::STATE_TABLE_BOX1_WHEEL1_ROTATION),
                                     slot(C::STATE_TABLE_BOX1_WHEEL2_ROTATION));
    }
    std::vector<int> box1Solved() const {
        return {4, 5, 2, 3, 1, 4, 0, 5};
    }

    e::ElementTable* table = nullptr;
};

// Quarter turns through the game's input: a left turn clockwise carries 5 and 3 into the right
// wheel's shared places, turning back restores the start, and the known four turns solve the box,
// which closes on frame 51 and drops the key of lock 7 in the scene.
TEST_F(Level3Table, Box1TurnsByHandAndDropsItsKey) {
    ASSERT_TRUE(openFresh());
    h.tap(static_cast<float>(sx(*table, -53)), 525.0f);
    auto* box = dynamic_cast<Box1*>(miniGame());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->helpSettingsId, C::HELP_TABLE_BOX1);
    auto& model = *level->modelTableBox1;

    turnBox1(0, 90.0f);
    EXPECT_EQ(model.wheelRotation[0], 90);
    EXPECT_EQ(slot(C::STATE_TABLE_BOX1_WHEEL1_ROTATION), 90);
    EXPECT_EQ(model.state[4], 5);
    EXPECT_EQ(model.state[5], 3);
    turnBox1(0, -90.0f);
    EXPECT_EQ(stored(C::ARR_STATE_TABLE_BOX1), std::vector<int>(Model1::INITIAL_STATE.begin(), Model1::INITIAL_STATE.end()));

    turnBox1(0, -90.0f);
    turnBox1(1, -90.0f);
    turnBox1(0, -90.0f);
    EXPECT_FALSE(model.gameCompleted);
    EXPECT_TRUE(box1Playable());
    turnBox1(1, 180.0f);
    EXPECT_EQ(model.wheelRotation, (std::array<int, 2>{180, 90}));
    EXPECT_TRUE(model.gameCompleted);
    EXPECT_EQ(slot(C::STATE_TABLE_BOX1_COMPLETED), 1);
    EXPECT_EQ(plays("snd_complete"), 1);
    EXPECT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 60));
    h.frames(40);
    ASSERT_TRUE(table->getItemKey().isActive()) << "the key dropped";
    const auto key = table->getPosition("itemKey");
    h.tap(static_cast<float>(game->getDrawX(static_cast<int>(key.x))), key.y);
    EXPECT_EQ(slot(C::STATE_TABLE_BOX_KEY_TAKEN), 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_TABLE_BOX));
}

// A drag that ends where it began still counts as a turn and changes nothing; one to 350 degrees
// stores 360, which places the balls as 0 does.
TEST_F(Level3Table, Box1TurnsOfNothingAndOfAWholeRound) {
    ASSERT_TRUE(openFresh());
    auto* box = openMiniGame<Box1>(C::MINI_GAME_TABLE_BOX1);
    ASSERT_NE(box, nullptr);
    const int swaps = plays("snd_swap_01");
    turn(Box1::wheelCentreX(0), Box1::CENTRE_Y, 100.0f, 180.0f, 0.0f);
    EXPECT_EQ(plays("snd_swap_01"), swaps + 1);
    EXPECT_GT(box->getReleaseTime(), 0) << "touches wait for the test";
    h.frames(Box1::RELEASE_TIME + 1);
    EXPECT_EQ(box->getReleaseTime(), 0);
    const std::vector<int> initial(Model1::INITIAL_STATE.begin(), Model1::INITIAL_STATE.end());
    EXPECT_EQ(stored(C::ARR_STATE_TABLE_BOX1), initial);

    turnBox1(1, 350.0f);
    EXPECT_EQ(slot(C::STATE_TABLE_BOX1_WHEEL2_ROTATION), 360);
    EXPECT_EQ(stored(C::ARR_STATE_TABLE_BOX1), initial);
    EXPECT_TRUE(box1Playable());
}

// The back key while a wheel is still held finishes the turn as a release would, so after the
// reopened box turns the other wheel the six places still hold six different colours.
TEST_F(Level3Table, Box1ClosedMidDragKeepsItsColours) {
    ASSERT_TRUE(openFresh());
    ASSERT_NE(openMiniGame<Box1>(C::MINI_GAME_TABLE_BOX1), nullptr);
    turn(Box1::wheelCentreX(0), Box1::CENTRE_Y, 100.0f, 180.0f, 90.0f, true);
    h.back();
    h.frames(2);
    ASSERT_FALSE(miniGameOpen());
    EXPECT_EQ(slot(C::STATE_TABLE_BOX1_WHEEL1_ROTATION), 90);
    EXPECT_TRUE(box1Playable());
    const auto end = onCircle(Box1::wheelCentreX(0), Box1::CENTRE_Y, 100.0f, 270.0f);
    h.release(end.x, end.y);
    h.frames(2);

    ASSERT_NE(openMiniGame<Box1>(C::MINI_GAME_TABLE_BOX1), nullptr);
    turnBox1(1, 90.0f);
    EXPECT_EQ(slot(C::STATE_TABLE_BOX1_WHEEL2_ROTATION), 90);
    EXPECT_TRUE(box1Playable());
}

// The solving turn closed within the 10 frames before its test is solved on the close, and the key
// drops; a layout stored as wanted but not marked solved is solved when the level opens.
TEST_F(Level3Table, Box1SolvingTurnIsNotLostOnAQuickClose) {
    ASSERT_TRUE(openFresh());
    ASSERT_NE(openMiniGame<Box1>(C::MINI_GAME_TABLE_BOX1), nullptr);
    turnBox1(0, -90.0f);
    turnBox1(1, -90.0f);
    turnBox1(0, -90.0f);
    turn(Box1::wheelCentreX(1), Box1::CENTRE_Y, 100.0f, 0.0f, 180.0f);
    h.tap(static_cast<float>(cx() - 340), 320.0f);
    h.frames(2);
    EXPECT_FALSE(miniGameOpen());
    EXPECT_TRUE(level->modelTableBox1->gameCompleted);
    EXPECT_EQ(slot(C::STATE_TABLE_BOX1_COMPLETED), 1);
    h.frames(5);
    EXPECT_TRUE(table->getItemKey().isActive());

    ASSERT_TRUE(openFresh({{C::STATE_TABLE_BOX1_WHEEL1_ROTATION, 180}, {C::STATE_TABLE_BOX1_WHEEL2_ROTATION, 90}},
                          {{C::ARR_STATE_TABLE_BOX1, stored(C::ARR_STATE_TABLE_BOX1)}}));
    EXPECT_TRUE(level->modelTableBox1->gameCompleted);
    EXPECT_EQ(slot(C::STATE_TABLE_BOX1_COMPLETED), 1);
    EXPECT_TRUE(table->getItemKey().isActive()) << "on the ground at once";
}

// Table box 2: at 0 / 0 the button exchanges outer slot 0 and inner slot 2 after a 10-frame glide;
// one step of each wheel brings outer slot 9 and inner slot 1 to the top; a press in the ring beyond
// the wheels starts nothing and its release keeps the box open.
TEST_F(Level3Table, Box2WheelsAndTheExchange) {
    ASSERT_TRUE(openFresh());
    h.tap(static_cast<float>(sx(*table, 61)), 536.0f);
    auto* box = dynamic_cast<Box2*>(miniGame());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->helpSettingsId, C::HELP_TABLE_BOX2);
    auto& model = *level->modelTableBox2;
    h.tap(static_cast<float>(cx()), Box2::CENTRE_Y);
    EXPECT_TRUE(box->isSwapping());
    EXPECT_EQ(model.state[0], 2) << "not before the glide ends";
    h.frames(Box2::SWAP_FRAMES);
    EXPECT_FALSE(box->isSwapping());
    EXPECT_EQ(model.state[0], 0);
    EXPECT_EQ(model.state[12], 2);
    EXPECT_EQ(stored(C::ARR_STATE_TABLE_BOX2).size(), 16u);

    turnBox2(0, 36.0f);
    EXPECT_EQ(slot(C::STATE_TABLE_BOX2_WHEEL1_ROTATION), 36);
    EXPECT_EQ(model.topOuterSlot(), 9);
    turnBox2(1, 60.0f);
    EXPECT_EQ(slot(C::STATE_TABLE_BOX2_WHEEL2_ROTATION), 60);
    EXPECT_EQ(model.topInnerSlot(), 11);
    h.tap(static_cast<float>(cx()), Box2::CENTRE_Y);
    h.frames(Box2::SWAP_FRAMES);
    EXPECT_EQ(model.state[9], 1);
    EXPECT_EQ(model.state[11], 2);

    const std::vector<int> before = stored(C::ARR_STATE_TABLE_BOX2);
    EXPECT_TRUE(box->hitTest(cx() + 300, 320, false, false));
    EXPECT_EQ(box->getDraggedWheel(), -1);
    EXPECT_TRUE(box->hitTest(cx() + 300, 320, true, true));
    h.frames(2);
    EXPECT_TRUE(miniGameOpen());
    EXPECT_EQ(stored(C::ARR_STATE_TABLE_BOX2), before);
}

// A box one exchange from solved is solved by the button with complete; a skip that lands during the
// glide keeps the target colours, with no exchange after it and no complete of the box's own.
TEST_F(Level3Table, Box2ExchangeSolvesAndASkipDuringTheGlideKeepsTheTarget) {
    std::vector<int> oneAway(Model2::TARGET_STATE.begin(), Model2::TARGET_STATE.end());
    std::swap(oneAway[0], oneAway[12]);
    ASSERT_TRUE(openFresh({}, {{C::ARR_STATE_TABLE_BOX2, oneAway}}));
    auto* box = openMiniGame<Box2>(C::MINI_GAME_TABLE_BOX2);
    ASSERT_NE(box, nullptr);
    h.tap(static_cast<float>(cx()), Box2::CENTRE_Y);
    h.frames(Box2::SWAP_FRAMES);
    EXPECT_TRUE(level->modelTableBox2->gameCompleted);
    EXPECT_EQ(plays("snd_complete"), 1);
    EXPECT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 60));
    h.frames(40);
    ASSERT_TRUE(table->getItemScissors().isActive());
    EXPECT_EQ(plays("snd_item_drop_down"), 1);

    ASSERT_TRUE(openFresh());
    box = openMiniGame<Box2>(C::MINI_GAME_TABLE_BOX2);
    ASSERT_NE(box, nullptr);
    h.tap(static_cast<float>(cx()), Box2::CENTRE_Y);
    h.frames(3);
    ASSERT_TRUE(box->isSwapping());
    const int completes = plays("snd_complete");
    level->modelTableBox2->setGameComplete();
    h.frames(Box2::SWAP_FRAMES);
    const std::vector<int> target(Model2::TARGET_STATE.begin(), Model2::TARGET_STATE.end());
    EXPECT_EQ(stored(C::ARR_STATE_TABLE_BOX2), target);
    EXPECT_EQ(plays("snd_complete"), completes);
    EXPECT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 60));
}

// Stored boxes that break their rules start over, one log line each; the playable ones are kept.
TEST_F(Level3Table, StoredBoxesAreChecked) {
    ASSERT_TRUE(openFresh());
    struct Case1 {
        std::vector<int> cells;
        int r0, r1;
        bool ok;
    };
    const std::vector<Case1> box1Cases{
        {{1, 5, 3, 0, 3, 0, 1, 2}, 0, 0, false},  // a colour twice in the six places
        {{1, 5, 3, 0, 4, 0, 3, 2}, 0, 0, false},  // shared places disagree
        {{1, 5, 3, 0, 3, 0, 4, 2}, 45, 0, false}, // between quarter turns
        {{1, 5, 3, 0, 3, 0, 4, 2}, 0, 450, false},
        {{1, 5, 3, 6, 3, 6, 4, 2}, 0, 0, false},  // no such colour
        {{1, 5, 3, 0, 3}, 0, 0, false},
        {{1, 5, 3, 0, 5, 3, 4, 2}, 90, 0, true},
    };
    LogCapture log;
    for (const auto& c : box1Cases) {
        SCOPED_TRACE(::testing::PrintToString(c.cells));
        game->setArrState(C::ARR_STATE_TABLE_BOX1, std::make_shared<std::vector<int>>(c.cells));
        game->setState(C::STATE_TABLE_BOX1_WHEEL1_ROTATION, c.r0);
        game->setState(C::STATE_TABLE_BOX1_WHEEL2_ROTATION, c.r1);
        Model1 model(game);
        EXPECT_EQ(std::vector<int>(model.state.begin(), model.state.end()),
                  c.ok ? c.cells : std::vector<int>(Model1::INITIAL_STATE.begin(), Model1::INITIAL_STATE.end()));
        EXPECT_EQ(model.wheelRotation[0], c.ok ? c.r0 : 0);
    }
    EXPECT_EQ(log.count("table box 1"), 6);

    std::vector<int> sixZeros(Model2::INITIAL_STATE.begin(), Model2::INITIAL_STATE.end());
    sixZeros[0] = 0;
    struct Case2 {
        std::vector<int> cells;
        int r0, r1;
        bool cellsOk, rotationsOk;
    };
    const std::vector<Case2> box2Cases{
        {sixZeros, 0, 0, false, true},
        {{2, 1, 0}, 0, 0, false, true},
        {std::vector<int>(Model2::TARGET_STATE.begin(), Model2::TARGET_STATE.end()), 40, 60, true, false},
        {std::vector<int>(Model2::TARGET_STATE.begin(), Model2::TARGET_STATE.end()), 36, 420, true, false},
        {std::vector<int>(Model2::TARGET_STATE.begin(), Model2::TARGET_STATE.end()), 360, 300, true, true},
    };
    LogCapture log2;
    for (const auto& c : box2Cases) {
        SCOPED_TRACE(::testing::PrintToString(c.cells));
        game->setArrState(C::ARR_STATE_TABLE_BOX2, std::make_shared<std::vector<int>>(c.cells));
        game->setState(C::STATE_TABLE_BOX2_WHEEL1_ROTATION, c.r0);
        game->setState(C::STATE_TABLE_BOX2_WHEEL2_ROTATION, c.r1);
        Model2 model(game);
        EXPECT_EQ(std::vector<int>(model.state.begin(), model.state.end()),
                  c.cellsOk ? c.cells : std::vector<int>(Model2::INITIAL_STATE.begin(), Model2::INITIAL_STATE.end()));
        EXPECT_EQ(model.wheelRotation, c.rotationsOk ? (std::array<int, 2>{c.r0, c.r1}) : (std::array<int, 2>{0, 0}));
    }
    EXPECT_EQ(log2.count("table box 2"), 4);
}

// The table's parts in the order its taps are tried: the dropped key, the scissors, the floating book
// key before the book under it, the book, the heap of things (which only hops), box 1, box 2. Solved
// parts hop instead of opening; unsolved ones open their puzzles.
TEST_F(Level3Table, TapsFollowTheTablesOrder) {
    ASSERT_TRUE(openFresh({{C::STATE_TABLE_BOX1_COMPLETED, 1}, {C::STATE_TABLE_BOX2_COMPLETED, 1},
                           {C::STATE_BOOK_COMPLETED, 1}}));
    ASSERT_TRUE(table->getItemKey().isActive()) << "a solved box's key lies on the ground at once";
    ASSERT_TRUE(table->getItemScissors().isActive());
    h.frames(1);
    ASSERT_TRUE(table->isBookKeyFloating());

    const auto screen = [&](const std::string& id) {
        const auto p = table->getPosition(id);
        return std::pair{game->getDrawX(static_cast<int>(p.x)), static_cast<int>(p.y)};
    };
    // The key lies over box 1, the scissors over box 2.
    auto [kx, ky] = screen("itemKey");
    EXPECT_TRUE(table->hitTest(kx, ky + 15));
    EXPECT_EQ(slot(C::STATE_TABLE_BOX_KEY_TAKEN), 1);
    EXPECT_FALSE(table->getBox1Top().isJumping());
    auto [sx2, sy2] = screen("itemScissors");
    const int picks = plays("snd_item_pick");
    EXPECT_TRUE(table->hitTest(sx2, sy2 + 15));
    EXPECT_EQ(slot(C::STATE_SCISSORS_TAKEN), 1);
    EXPECT_EQ(plays("snd_item_pick"), picks + 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_SCISSORS));

    // Where the book key floats over the book.
    const int bx = sx(*table, -40);
    const int by = 310;
    EXPECT_TRUE(table->hitTest(bx, by));
    EXPECT_EQ(slot(C::STATE_BOOK_KEY_TAKEN), 1);
    EXPECT_FALSE(table->getBook().isJumping());
    EXPECT_TRUE(table->hitTest(bx, by));
    EXPECT_TRUE(table->getBook().isJumping()) << "solved, the book only hops";
    EXPECT_TRUE(table->hitTest(sx(*table, 108), 287));
    EXPECT_TRUE(table->getItems().isJumping());
    EXPECT_TRUE(table->hitTest(sx(*table, -53), 525));
    EXPECT_TRUE(table->getBox1Top().isJumping());
    EXPECT_TRUE(table->hitTest(sx(*table, 61), 536));
    EXPECT_TRUE(table->getBox2Top().isJumping());
    EXPECT_FALSE(miniGameOpen());
    EXPECT_FALSE(table->hitTest(sx(*table, 200), 100));

    ASSERT_TRUE(openFresh());
    struct Open {
        int localX, y;
        bool (*is)(quillmoor::scenes::game::common::SMiniGame*);
    };
    for (const Open& o : std::vector<Open>{
             {-47, 339, [](auto* m) { return dynamic_cast<mg::MiniGameBook*>(m) != nullptr; }},
             {-53, 525, [](auto* m) { return dynamic_cast<Box1*>(m) != nullptr; }},
             {61, 536, [](auto* m) { return dynamic_cast<Box2*>(m) != nullptr; }}}) {
        SCOPED_TRACE(o.localX);
        EXPECT_TRUE(table->hitTest(sx(*table, o.localX), o.y));
        EXPECT_TRUE(o.is(miniGame()));
        game->closeMiniGame();
        h.frames(2);
    }
    EXPECT_TRUE(table->hitTest(sx(*table, -40), 310)) << "no key floats over an unsolved book";
    EXPECT_TRUE(dynamic_cast<mg::MiniGameBook*>(miniGame()) != nullptr);
}

// The miniatures on the lids draw the models: box 1's six balls at the stored rotations and box 2's
// sixteen balls, each in its colour's frame.
TEST_F(Level3Table, MiniaturesShowTheModels) {
    ASSERT_TRUE(openFresh({{C::STATE_TABLE_BOX1_WHEEL1_ROTATION, 90}},
                          {{C::ARR_STATE_TABLE_BOX1, {1, 5, 3, 0, 5, 3, 4, 2}}}));
    const auto& m1 = *level->modelTableBox1;
    const auto quads = drawn([&](core::graphics::GameCanvas& canvas) { table->redraw(canvas, 0); });
    std::vector<Drawn> box1Balls;
    std::vector<Drawn> box2Balls;
    for (const auto& d : quads) {
        if (std::abs(d.width - 10.0f) < 0.5f && std::abs(d.height - 10.0f) < 0.5f) {
            box1Balls.push_back(d);
        } else if (d.width > 5.5f && d.width < 8.6f && std::abs(d.height - d.width) < 0.5f) {
            // Turned by their angle, so their outline is a little larger.
            box2Balls.push_back(d);
        }
    }
    ASSERT_EQ(box1Balls.size(), 6u);
    // The six places hold the six colours, so the frames' order along the sheet gives each ball's colour.
    std::vector<float> us;
    for (const auto& d : box1Balls) {
        us.push_back(d.texLeft);
    }
    std::sort(us.begin(), us.end());
    const auto colourOf = [&](const Drawn& d) {
        return static_cast<int>(std::find(us.begin(), us.end(), d.texLeft) - us.begin());
    };
    const int drawX = game->getDrawX(TABLE_X);
    for (int j = 0; j < 4; ++j) {
        const auto at = onCircle(static_cast<float>(drawX - 58), 505.0f, 15.0f, static_cast<float>(90 * j + 90 - 225));
        const auto& d = box1Balls[static_cast<std::size_t>(j)];
        EXPECT_NEAR(d.left + 5.0f, at.x, 0.6f) << j;
        EXPECT_NEAR(d.top + 5.0f, at.y, 0.6f) << j;
        EXPECT_EQ(colourOf(d), m1.state[static_cast<std::size_t>(j)]) << j;
    }
    // The right wheel's two outer balls: 2 up-right, then 4 down-right.
    EXPECT_EQ(colourOf(box1Balls[4]), 2);
    EXPECT_EQ(colourOf(box1Balls[5]), 4);
    EXPECT_EQ(box2Balls.size(), 16u);
}

} // namespace
} // namespace com::velk::testing::level3
