#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Level4Fixture.h"
#include "app/scenes/game/common/ItemLock.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/level4/Level4MiniGames.h"
#include "app/scenes/game/level4/elements/ElementCave.h"
#include "app/scenes/game/level4/elements/ElementCodeStone.h"
#include "app/scenes/game/level4/minigames/MiniGameElock12.h"
#include "app/scenes/game/level4/minigames/MiniGameReverse.h"
#include "app/scenes/game/level4/minigames/ModelReverse.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level4 {
namespace {

using l4::elements::ElementCave;
using l4::elements::ElementCodeStone;
using l4::minigames::MiniGameElock12;
using l4::minigames::MiniGameReverse;
using l4::minigames::ModelReverse;
using quillmoor::scenes::ScenesCodes;

constexpr int CAVE_X = 550;

// Every lock slot open; the ball board, the diamonds and the keypad as given.
std::map<int, int> keyLocksOpen() {
    std::map<int, int> slots;
    for (int s = C::STATE_LOCK_1; s <= C::STATE_LOCK_9; ++s) {
        slots[s] = 1;
    }
    return slots;
}
std::map<int, int> allLocksOpen() {
    std::map<int, int> slots = keyLocksOpen();
    slots[C::STATE_REVERSE_COMPLETED] = 1;
    slots[C::STATE_DIAMOND1_PLACED] = 1;
    slots[C::STATE_DIAMOND2_PLACED] = 1;
    slots[C::STATE_DIAMOND3_PLACED] = 1;
    slots[C::STATE_ELOCK_12] = 1;
    return slots;
}

class CaveTest : public Level4Fixture {
protected:
    // A level already open is left for the chapter menu first, as a player reopening it.
    void openCave(const std::map<int, int>& slots = {}, const std::map<int, std::vector<int>>& boards = {}) {
        leaveLevel();
        ASSERT_TRUE(open(slots, CAVE_X, boards)) << "level 4 never became ready";
        cave = element<ElementCave>(Kinds::KIND_CAVE);
        ASSERT_NE(cave, nullptr);
    }
    void leaveLevel() {
        if (game != nullptr) {
            h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
            ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
            game = nullptr;
            level = nullptr;
        }
    }
    // Canvas point of a point of the ball puzzle (cell centre).
    static core::misc::Vector2 ballCentre(int i, int j) {
        return {static_cast<float>(cx()) + MiniGameReverse::ballLeft(i) + 32.0f, MiniGameReverse::ballTop(j) + 32.0f};
    }
    // Taps key digit (1-9) of the keypad.
    void typeDigit(int digit) {
        const int k = digit - 1;
        h.tap(static_cast<float>(cx() - 140 + 94 * (k % 3) + 46), static_cast<float>(206 + 94 * (k / 3) + 46));
    }
    int litBalls() const {
        int lit = 0;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                lit += level->modelReverse->cell(i, j) == ModelReverse::LIT ? 1 : 0;
            }
        }
        return lit;
    }

    ElementCave* cave = nullptr;
};

// Key n - 1 opens lock n and is used up; another key or none clicks and shakes that lock and keeps
// the item. Each lock answers at its own centre.
TEST_F(CaveTest, EachKeyOpensOnlyItsOwnLock) {
    openCave();
    for (int n = 1; n <= ElementCave::KEY_LOCKS; ++n) {
        SCOPED_TRACE("lock " + std::to_string(n));
        const core::misc::Vector2 c = ElementCave::KEY_LOCK_PLACES[static_cast<std::size_t>(n - 1)].centre;
        const int key = C::INVENTORY_KEY_EGG + n - 1;
        const int wrongKey = C::INVENTORY_KEY_EGG + n % ElementCave::KEY_LOCKS;
        const int clicks = plays("snd_click");
        select(wrongKey);
        EXPECT_TRUE(tapElement(*cave, static_cast<int>(c.x), static_cast<int>(c.y)));
        EXPECT_FALSE(cave->getLock(n).unlocked);
        EXPECT_TRUE(cave->getLock(n).isShaken());
        EXPECT_TRUE(game->inventory->isInventoryItemExist(wrongKey));
        select(-1);
        EXPECT_TRUE(tapElement(*cave, static_cast<int>(c.x), static_cast<int>(c.y)));
        EXPECT_EQ(plays("snd_click"), clicks + 2);

        const int unlocks = plays("snd_unlock");
        select(key);
        tapAt(*cave, static_cast<int>(c.x), static_cast<int>(c.y));
        EXPECT_TRUE(cave->getLock(n).unlocked);
        EXPECT_EQ(slot(C::STATE_LOCK_1 + n - 1), 1);
        EXPECT_FALSE(game->inventory->isInventoryItemExist(key));
        EXPECT_EQ(plays("snd_unlock"), unlocks + 1);
        game->inventory->removeItem(wrongKey);
    }
    EXPECT_FALSE(cave->allLocksRemoved());
    EXPECT_TRUE(game->gameTimerEnabled);
}

// The diamonds go in one by one in any order; the first two only play the pick sound, the third
// opens the lock. A wrong item, or a diamond already in the lock, is not the lock's business.
TEST_F(CaveTest, DiamondsInAnyOrderOpenLockElevenWithTheThird) {
    const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
    for (const auto& order : orders) {
        SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
        openCave({{C::STATE_DIAMOND1_PLACED, 0}, {C::STATE_DIAMOND2_PLACED, 0}, {C::STATE_DIAMOND3_PLACED, 0}});
        select(C::INVENTORY_TORCH);
        EXPECT_FALSE(tapElement(*cave, -9, 237)) << "a wrong item falls through";
        for (std::size_t k = 0; k < order.size(); ++k) {
            const int d = order[k];
            const int picks = plays("snd_item_pick");
            const int unlocks = plays("snd_unlock");
            select(C::INVENTORY_DIAMOND1 + d);
            EXPECT_TRUE(tapElement(*cave, 27, 237));
            EXPECT_TRUE(cave->isDiamondPlaced(d + 1));
            EXPECT_EQ(slot(C::STATE_DIAMOND1_PLACED + d), 1);
            EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_DIAMOND1 + d));
            EXPECT_EQ(plays("snd_item_pick"), picks + 1);
            EXPECT_EQ(plays("snd_unlock"), unlocks + (k == 2 ? 1 : 0));
            EXPECT_EQ(cave->getLock(11).unlocked, k == 2);
        }
        // A placed diamond still held (a broken store) is not placed again and opens nothing again.
        const int picks = plays("snd_item_pick");
        select(C::INVENTORY_DIAMOND1 + order[0]);
        EXPECT_FALSE(tapElement(*cave, -9, 237));
        EXPECT_EQ(plays("snd_item_pick"), picks);
        EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_DIAMOND1 + order[0]));
    }
}

// The torch is taken once; its holder then shows empty.
TEST_F(CaveTest, TorchIsTakenOnce) {
    openCave();
    tapAt(*cave, 218, 150);
    EXPECT_TRUE(cave->isTorchTaken());
    EXPECT_EQ(slot(C::STATE_TORCH_TAKEN), 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_TORCH));
    game->inventory->removeItem(C::INVENTORY_TORCH);
    EXPECT_FALSE(tapElement(*cave, 218, 150));
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_TORCH));
}

// The door shakes while a lock is closed. With every lock open the timer has stopped and each tap
// slides the door: 76, 152, then past 200, which completes the level; the closing story follows 50
// frames later. A reload with every lock open stops the timer at once and the door is shut again.
TEST_F(CaveTest, DoorSlidesOpenInThreeTapsOnceEveryLockIsOpen) {
    std::map<int, int> almost = allLocksOpen();
    almost[C::STATE_ELOCK_12] = 0;
    openCave(almost);
    EXPECT_TRUE(game->gameTimerEnabled);
    tapAt(*cave, 3, 468);
    EXPECT_TRUE(cave->getDoor().isShaken());
    EXPECT_EQ(plays("snd_door_shake"), 1);
    EXPECT_EQ(cave->getDoorX(), 0);

    openCave(allLocksOpen());
    EXPECT_FALSE(game->gameTimerEnabled);
    EXPECT_EQ(cave->getDoorX(), 0);
    for (int expected : {76, 152}) {
        tapAt(*cave, cave->getDoorX() + 3, 468);
        h.frames(25);
        EXPECT_EQ(cave->getDoorX(), expected);
        EXPECT_FALSE(cave->isOpened());
    }
    tapAt(*cave, cave->getDoorX() + 3, 468);
    h.frames(25);
    EXPECT_TRUE(cave->isOpened());
    EXPECT_EQ(cave->getDoorX(), ElementCave::DOOR_MAX_X);
    EXPECT_FALSE(tapElement(*cave, cave->getDoorX() + 3, 468)) << "an open door takes no more taps";
    EXPECT_TRUE(h.runUntilScene(ScenesCodes::SCENE_INTRO_END, 60));
    EXPECT_EQ(settings().getState(4, quillmoor::managers::SettingsManager::STATE_COMPLETE_TIMES), 1);
}

// Lock 10 opens on the first scene frame after its solved puzzle has closed, and lock 12 after the
// keypad; the help's skips, written while the scene stands, open them the same way.
TEST_F(CaveTest, PuzzleLocksOpenOnTheFirstFrameAfterTheirPuzzle) {
    openCave(keyLocksOpen());
    tapAt(*cave, 2, 465);
    ASSERT_TRUE(miniGameOpen());
    ASSERT_NE(dynamic_cast<MiniGameReverse*>(miniGame()), nullptr);
    // Solve it through the help's skip while it is open: the balls light, it closes itself.
    level->modelReverse->setGameComplete();
    h.frames(45);
    EXPECT_TRUE(miniGameOpen());
    EXPECT_FALSE(cave->getLock(10).unlocked) << "the scene stands while the puzzle is open";
    ASSERT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 20));
    h.frames(1);
    EXPECT_TRUE(cave->getLock(10).unlocked);

    tapAt(*cave, 3, 354);
    ASSERT_NE(dynamic_cast<MiniGameElock12*>(miniGame()), nullptr);
    for (int digit : {5, 2, 8, 1, 1, 7, 6, 3}) {
        typeDigit(digit);
    }
    EXPECT_EQ(slot(C::STATE_ELOCK_12), 1);
    EXPECT_FALSE(cave->getLock(12).unlocked);
    ASSERT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 60));
    h.frames(1);
    EXPECT_TRUE(cave->getLock(12).unlocked);
    EXPECT_FALSE(cave->allLocksRemoved()) << "the diamonds are still missing";

    // A skip written straight to the slot (the keypad never opened).
    openCave();
    game->setState(C::STATE_ELOCK_12, 1);
    h.frames(1);
    EXPECT_TRUE(cave->getLock(12).unlocked);
}

// The keypad: an already entered code closes it again after 51 frames; typing the code after other
// digits opens it.
TEST_F(CaveTest, KeypadTakesTheStoneCodeAfterOtherDigits) {
    openCave({{C::STATE_ELOCK_12, 0}});
    level->miniGames->openGame(C::MINI_GAME_ELOCK_12);
    h.frames(1);
    for (int digit : {9, 9, 1, 7, 6}) {
        typeDigit(digit);
    }
    EXPECT_EQ(slot(C::STATE_ELOCK_12), 0);
    typeDigit(3);
    EXPECT_EQ(slot(C::STATE_ELOCK_12), 1);
    EXPECT_EQ(plays("snd_code_unlock"), 1);
    h.frames(55);
    EXPECT_FALSE(miniGameOpen());

    level->miniGames->openGame(C::MINI_GAME_ELOCK_12);
    h.frames(50);
    EXPECT_TRUE(miniGameOpen());
    h.frames(2);
    EXPECT_FALSE(miniGameOpen());
}

// Taps on the balls: an edge ball flips five, a middle ball eight; a corner, a gap, a press or a
// drag flips nothing and keeps the puzzle open; a tap outside closes it. The board is stored.
TEST_F(CaveTest, BallTapsFlipTheirBlockAndTheBoardIsStored) {
    openCave();
    struct Case {
        std::string name;
        std::function<void()> act;
        int lit;
        bool stillOpen;
    };
    const std::vector<Case> cases = {
        {"edge ball", [&] { const auto p = ballCentre(1, 0); h.tap(p.x, p.y); }, 5, true},
        {"middle ball", [&] { const auto p = ballCentre(1, 1); h.tap(p.x, p.y); }, 8, true},
        {"corner", [&] { const auto p = ballCentre(0, 0); h.tap(p.x, p.y); }, 0, true},
        {"gap between balls", [&] { const auto p = ballCentre(1, 1); h.tap(p.x + 32.0f, p.y); }, 0, true},
        {"press only", [&] { const auto p = ballCentre(1, 1); h.press(p.x, p.y); h.frames(2); h.release(p.x + 150.0f, p.y); }, 0, true},
        {"outside", [&] { h.tap(static_cast<float>(cx()), 600.0f); }, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level->modelReverse->field = {};
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                level->modelReverse->field[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                    ModelReverse::INITIAL_STATE[static_cast<std::size_t>(j * 4 + i)];
            }
        }
        level->miniGames->openGame(C::MINI_GAME_REVERSE);
        h.frames(1);
        ASSERT_TRUE(miniGameOpen());
        c.act();
        EXPECT_EQ(litBalls(), c.lit);
        EXPECT_EQ(miniGameOpen(), c.stillOpen);
        if (miniGameOpen()) {
            game->closeMiniGame();
            h.frames(2);
        }
    }
    // The last flip was stored: a model built now reads it back.
    const auto p = ballCentre(2, 3);
    level->miniGames->openGame(C::MINI_GAME_REVERSE);
    h.frames(1);
    h.tap(p.x, p.y);
    ModelReverse reread(game);
    EXPECT_EQ(reread.field, level->modelReverse->field);
    EXPECT_FALSE(reread.gameCompleted);
}

// Lighting every ball solves the puzzle: completion sound, the solved slot, and the puzzle closes
// itself 51 frames later.
TEST_F(CaveTest, BallPuzzleSolvedByTapsClosesItself) {
    openCave();
    level->miniGames->openGame(C::MINI_GAME_REVERSE);
    h.frames(1);
    // One set of taps that lights every ball of the first board.
    const std::vector<std::pair<int, int>> solution = {{1, 0}, {0, 1}, {1, 1}, {3, 1}, {1, 3}};
    for (const auto& [i, j] : solution) {
        const auto p = ballCentre(i, j);
        h.tap(p.x, p.y);
    }
    EXPECT_TRUE(level->modelReverse->gameCompleted);
    EXPECT_EQ(slot(C::STATE_REVERSE_COMPLETED), 1);
    EXPECT_EQ(plays("snd_complete"), 1);
    h.frames(48);
    EXPECT_TRUE(miniGameOpen());
    h.frames(3);
    EXPECT_FALSE(miniGameOpen());
}

// A stored board is played only when it can be: sixteen cells, no ball in the corners, dark or lit
// elsewhere, and still solvable. Otherwise the initial board, with one line in the log.
TEST_F(CaveTest, StoredBallBoardsAreUsedOnlyWhenPlayable) {
    const std::vector<int> initial(ModelReverse::INITIAL_STATE.begin(), ModelReverse::INITIAL_STATE.end());
    // One flip of the middle ball (1, 1): reachable by construction.
    std::vector<int> flipped = initial;
    for (int idx : {1, 2, 4, 5, 6, 8, 9, 10}) {
        flipped[static_cast<std::size_t>(idx)] = 1;
    }
    std::vector<int> oneLit = initial;
    oneLit[5] = 1;
    std::vector<int> cornerDark = initial;
    cornerDark[0] = 0;
    std::vector<int> two = initial;
    two[6] = 2;
    struct Case {
        std::string name;
        std::vector<int> cells;
        bool used;
    };
    const std::vector<Case> cases = {
        {"reachable", flipped, true},         {"short", {-1, 0, 0}, false},   {"a corner holding 0", cornerDark, false},
        {"a value of 2", two, false},         {"one ball lit (unsolvable)", oneLit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leaveLevel();
        LogCapture log;
        openCave({}, {{C::ARR_STATE_REVERSE, c.cells}});
        ModelReverse model(game);
        std::vector<int> read;
        for (int j = 0; j < 4; ++j) {
            for (int i = 0; i < 4; ++i) {
                read.push_back(model.cell(i, j));
            }
        }
        EXPECT_EQ(read, c.used ? c.cells : initial);
        EXPECT_EQ(log.count("Ball board: stored board is not valid"), c.used ? 0 : 2) << "one line per model built";
    }
}

// The bushes before the code stone move aside a step per tap, three taps at most; a fourth only
// shakes. After the six taps no bush covers any part of the code. A reload puts them where their
// taps left them at once, and a stored count out of range is read within it.
TEST_F(CaveTest, CodeStoneBushesMoveAsideThreeTimesAndReloadInPlace) {
    ASSERT_TRUE(open({}, 3040));
    auto* stone = element<ElementCodeStone>(Kinds::KIND_CODE_STONE);
    ASSERT_NE(stone, nullptr);
    constexpr float STEP = ElementCodeStone::CLICK_STEP;
    for (int tap = 1; tap <= 4; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        const int sounds = plays("snd_bush_shake");
        tapAt(*stone, static_cast<int>(-36 - stone->getBush1X()), 527);
        EXPECT_EQ(plays("snd_bush_shake"), sounds + 1);
        EXPECT_EQ(stone->getBush1Clicks(), std::min(tap, 3));
        EXPECT_EQ(slot(C::STATE_BUSH1_CLICKS), std::min(tap, 3));
        h.frames(60);
    }
    EXPECT_NEAR(stone->getBush1X(), 3 * STEP, 0.5f);
    EXPECT_EQ(stone->getBush2Clicks(), 0);
    EXPECT_EQ(stone->getPosition("HIT_CODE").x, 3044.0f);

    for (int tap = 1; tap <= 3; ++tap) {
        tapAt(*stone, static_cast<int>(44 + stone->getBush2X()), 527);
        h.frames(60);
    }
    EXPECT_NEAR(stone->getBush2X(), 3 * STEP, 0.5f);
    // Every pixel of the code's digits shows on top, the first and last digits' as the middle ones'.
    h.frames(1);
    int digitPixels = 0;
    std::string covered;
    for (int x = -60; x <= 60; ++x) {
        for (int y = 470; y <= 560; y += 2) {
            const std::vector<std::string> all = picturesAt(static_cast<float>(sx(*stone, x)), static_cast<float>(y));
            if (std::find(all.begin(), all.end(), "font_gold") != all.end()) {
                digitPixels += 1;
                if (all.front() != "font_gold") {
                    covered = all.front() + " lies on the code at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
        }
    }
    EXPECT_GT(digitPixels, 300) << "the code is drawn";
    EXPECT_EQ(covered, "");

    game->setState(C::STATE_BUSH2_CLICKS, 2);
    auto reopened = rebuilt<ElementCodeStone>(Kinds::KIND_CODE_STONE, 3040);
    EXPECT_FLOAT_EQ(reopened->getBush1X(), 3 * STEP);
    EXPECT_FLOAT_EQ(reopened->getBush2X(), 2 * STEP);

    LogCapture log;
    game->setState(C::STATE_BUSH1_CLICKS, 99);
    game->setState(C::STATE_BUSH2_CLICKS, -5);
    auto broken = rebuilt<ElementCodeStone>(Kinds::KIND_CODE_STONE, 3040);
    EXPECT_EQ(broken->getBush1Clicks(), 3);
    EXPECT_EQ(broken->getBush2Clicks(), 0);
    EXPECT_EQ(log.count("Code stone: stored bush taps"), 2);
}

// The help's arrows point at the cave's named places.
TEST_F(CaveTest, NamedPlacesAreTheMiddlesOfTheirCircles) {
    openCave();
    const std::vector<std::pair<std::string, core::misc::Vector2>> places = {
        {"HIT_LOCK_10", {552, 465}}, {"HIT_LOCK_11", {559, 237}}, {"HIT_LOCK_12", {553, 354}},
        {"HIT_TORCH", {768, 150}},   {"HIT_DOOR", {550, 0}}};
    for (const auto& [id, at] : places) {
        SCOPED_TRACE(id);
        const core::misc::Vector2 p = cave->getPosition(id);
        EXPECT_FLOAT_EQ(p.x, at.x);
        EXPECT_FLOAT_EQ(p.y, at.y);
    }
}

} // namespace
} // namespace com::velk::testing::level4
