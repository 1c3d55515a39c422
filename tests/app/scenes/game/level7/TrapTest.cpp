#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Level7Fixture.h"
#include "Level7Solvers.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/game/level7/Level7MiniGames.h"
#include "app/scenes/game/level7/elements/ElementTrap.h"
#include "app/scenes/game/level7/minigames/MiniGameCodeLock4.h"
#include "app/scenes/game/level7/minigames/MiniGameElock12.h"
#include "app/scenes/game/level7/minigames/MiniGameTrapSwitch.h"
#include "app/scenes/game/level7/minigames/ModelTrapSwitch.h"
#include "support/LogCapture.h"
#include "support/harness/TapSight.h"

namespace com::velk::testing::level7 {
namespace {

using Trap = l7::elements::ElementTrap;
using Switch = l7::minigames::MiniGameTrapSwitch;
using SwitchModel = l7::minigames::ModelTrapSwitch;
using CodeLock4 = l7::minigames::MiniGameCodeLock4;
using Elock12 = l7::minigames::MiniGameElock12;

constexpr int TRAP_X = 828;
constexpr int KEY_LOCKS[] = {1, 2, 3, 5, 6, 7, 8, 9, 10};

class TrapTest : public Level7Fixture {
protected:
    // Opens the graveyard on the trap with the given slots and switch bars.
    bool openTrap(const std::map<int, int>& slots = {}, std::vector<int> bars = {}) {
        std::map<int, std::vector<int>> boards;
        if (!bars.empty()) {
            boards[C::ARR_STATE_TRAP_SWITCH_PROGRESS] = std::move(bars);
        }
        return open(slots, TRAP_X, boards);
    }
    Trap* trap() { return element<Trap>(Kinds::KIND_TRAP); }
    static const Trap::LockPlace& place(int n) {
        for (const Trap::LockPlace& p : Trap::LOCK_PLACES) {
            if (p.number == n) {
                return p;
            }
        }
        return Trap::LOCK_PLACES[0];
    }
    // Every lock's slot open: the slots a finished trap holds.
    static std::map<int, int> allLockSlots() {
        std::map<int, int> slots;
        for (const Trap::LockPlace& p : Trap::LOCK_PLACES) {
            slots[p.stateId] = 1;
        }
        return slots;
    }
    void tapLock(const Trap& t, int n) {
        const Trap::LockPlace& p = place(n);
        tapAt(t, static_cast<int>(p.centre.x), static_cast<int>(p.centre.y));
    }
    // A point on the switch's wheel, at the angle in degrees (clockwise from the right).
    static core::misc::Vector2 onWheel(float degrees) { return solvers::wheelPoint(degrees); }
    // A finger on the wheel at 0 degrees, then turned by step degrees a frame for the frames given,
    // and lifted.
    void turnWheel(float step, int frames) {
        core::misc::Vector2 p = onWheel(0.0f);
        h.press(p.x, p.y);
        for (int i = 1; i <= frames; ++i) {
            p = onWheel(step * static_cast<float>(i));
            h.moveTo(p.x, p.y);
        }
        h.release(p.x, p.y);
    }
};

// Each key lock takes only its own key: the key leaves the inventory, the slot is stored and the
// unlock sound plays; a wrong key or none clicks and shakes the lock and keeps everything.
TEST_F(TrapTest, EachKeyLockTakesOnlyItsOwnKey) {
    ASSERT_TRUE(openTrap());
    enum Offer { RIGHT, WRONG, NONE };
    for (int n : KEY_LOCKS) {
        const Trap::LockPlace& p = place(n);
        for (Offer offer : {WRONG, NONE, RIGHT}) {
            SCOPED_TRACE("lock " + std::to_string(n) + " offer " + std::to_string(offer));
            game->setState(p.stateId, 0);
            auto fresh = rebuilt<Trap>(Kinds::KIND_TRAP, TRAP_X);
            ASSERT_NE(fresh, nullptr);
            const int wrongKey = p.keyId == C::INVENTORY_KEY_TTT ? C::INVENTORY_KEY_SPIDER : p.keyId + 1;
            select(offer == RIGHT ? p.keyId : offer == WRONG ? wrongKey : -1);
            const int unlocks = plays("snd_unlock");
            const int clicks = plays("snd_click");
            EXPECT_TRUE(tapElement(*fresh, static_cast<int>(p.centre.x), static_cast<int>(p.centre.y)));
            const bool opened = offer == RIGHT;
            EXPECT_EQ(slot(p.stateId), opened ? 1 : 0);
            EXPECT_EQ(fresh->getLock(n).unlocked, opened);
            EXPECT_EQ(fresh->getLock(n).isShaken(), !opened);
            EXPECT_EQ(plays("snd_unlock") - unlocks, opened ? 1 : 0);
            EXPECT_EQ(plays("snd_click") - clicks, opened ? 0 : 1);
            if (offer == WRONG) {
                EXPECT_TRUE(game->inventory->isInventoryItemExist(wrongKey));
                game->inventory->removeItem(wrongKey);
            }
            if (offer == RIGHT) {
                EXPECT_FALSE(game->inventory->isInventoryItemExist(p.keyId));
                // An open lock no longer takes the tap.
                EXPECT_FALSE(tapElement(*fresh, static_cast<int>(p.centre.x), static_cast<int>(p.centre.y)));
            }
        }
    }
}

// A lock that shares a spot with a cover gets the tap while it is shut.
TEST_F(TrapTest, AShutLockOverACoverTakesTheTap) {
    ASSERT_TRUE(openTrap({}, {50, 50}));
    Trap* t = trap();
    ASSERT_NE(t, nullptr);
    select(-1);
    // Inside lock 5's circle and the cover circle beside it.
    EXPECT_TRUE(tapElement(*t, -25, 410));
    EXPECT_TRUE(t->getLock(5).isShaken());
    EXPECT_FALSE(t->getCover(0).isShaken());
}

// The code lock and the keypad open their locks on the first level frame after their puzzle has
// closed, never while it is still open.
TEST_F(TrapTest, PuzzleLocksOpenOnceTheirPuzzleHasClosed) {
    ASSERT_TRUE(openTrap());
    Trap* t = trap();
    ASSERT_NE(t, nullptr);

    // The keypad, typed through the game.
    tapLock(*t, 12);
    h.frames(1);
    ASSERT_NE(dynamic_cast<Elock12*>(miniGame()), nullptr);
    for (char d : C::PAPER_CODE) {
        const core::misc::Vector2 key = solvers::keypadKey(d - '0');
        h.tap(key.x, key.y);
    }
    EXPECT_EQ(slot(C::STATE_LOCK_12), 1);
    int guard = 0;
    while (miniGameOpen() && guard++ < 200) {
        EXPECT_FALSE(t->getLock(12).unlocked);
        h.frames(1);
    }
    ASSERT_FALSE(miniGameOpen());
    const int unlocks = plays("snd_unlock");
    h.frames(1);
    EXPECT_TRUE(t->getLock(12).unlocked);
    EXPECT_EQ(plays("snd_unlock") - unlocks, 1);

    // The code lock, its discs dragged to the grave's code.
    tapLock(*t, 4);
    h.frames(1);
    ASSERT_NE(dynamic_cast<CodeLock4*>(miniGame()), nullptr);
    const auto target = CodeLock4::setupGame().targetCode;
    for (int i = 0; i < 3; ++i) {
        if (const auto drag = solvers::discDrag(i, target[static_cast<std::size_t>(i)])) {
            h.drag(drag->x, drag->fromY, drag->x, drag->toY, 10);
        }
    }
    EXPECT_EQ(slot(C::STATE_LOCK_4), 1);
    guard = 0;
    while (miniGameOpen() && guard++ < 200) {
        EXPECT_FALSE(t->getLock(4).unlocked);
        h.frames(1);
    }
    ASSERT_FALSE(miniGameOpen());
    h.frames(1);
    EXPECT_TRUE(t->getLock(4).unlocked);
    // Open locks open nothing again.
    tapLock(*t, 4);
    h.frames(1);
    EXPECT_FALSE(miniGameOpen());
}

// The switch's place opens the switch only while it is incomplete.
TEST_F(TrapTest, TheSwitchPlaceOpensTheSwitchWhileItIsIncomplete) {
    const core::misc::Vector2 at = {-40, 513};
    ASSERT_TRUE(openTrap({}, {50, 20}));
    Trap* t = trap();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(tapElement(*t, static_cast<int>(at.x), static_cast<int>(at.y)));
    h.frames(1);
    auto* opened = dynamic_cast<Switch*>(miniGame());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->helpSettingsId, C::HELP_TRAP_SWITCH);
    h.tap(5.0f, 620.0f);
    h.frames(2);
    EXPECT_FALSE(miniGameOpen());

    ASSERT_TRUE(openTrap({}, {50, 50}));
    t = trap();
    EXPECT_FALSE(tapElement(*t, static_cast<int>(at.x), static_cast<int>(at.y)));
    h.frames(1);
    EXPECT_FALSE(miniGameOpen());
}

// The covers: not taken before the switch is complete, a shake while a lock is shut, and with
// everything open the opening, the completion 100 frames after the tap and the closing story 50
// frames later.
TEST_F(TrapTest, TheCoversOpenTheTrapOnlyWhenEverythingIsOpen) {
    const core::misc::Vector2 cover = {68, 406};
    struct Case {
        const char* name;
        bool switchComplete;
        bool locksOpen;
        bool taken;
        bool shakes;
        bool opens;
    };
    for (const Case& c : {Case{"switch incomplete", false, true, false, false, false},
                          Case{"a lock shut", true, false, true, true, false},
                          Case{"all open", true, true, true, false, true}}) {
        SCOPED_TRACE(c.name);
        std::map<int, int> slots = c.locksOpen ? allLockSlots() : std::map<int, int>{};
        if (!c.locksOpen) {
            for (const Trap::LockPlace& p : Trap::LOCK_PLACES) {
                slots[p.stateId] = p.number == 7 ? 0 : 1;
            }
        }
        ASSERT_TRUE(openTrap(slots, c.switchComplete ? std::vector<int>{50, 50} : std::vector<int>{40, 50}));
        Trap* t = trap();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(game->gameTimerEnabled, !(c.switchComplete && c.locksOpen));
        const int unlocks = plays("snd_unlock");
        EXPECT_EQ(tapElement(*t, static_cast<int>(cover.x), static_cast<int>(cover.y)), c.taken);
        EXPECT_EQ(t->getCover(0).isShaken(), c.shakes);
        EXPECT_EQ(t->getCover(1).isShaken(), c.shakes);
        EXPECT_EQ(t->getOpenTime(), c.opens ? Trap::OPEN_TIME : 0);
        EXPECT_EQ(plays("snd_unlock") - unlocks, c.opens ? 1 : 0);
        if (!c.opens) {
            continue;
        }
        // A reload with everything open shows the trap shut.
        EXPECT_FLOAT_EQ(rebuilt<Trap>(Kinds::KIND_TRAP, TRAP_X)->getCoversRotation(), 0.0f);
        h.frames(99);
        EXPECT_EQ(game->getGameCompleteTime(), 0);
        EXPECT_GT(t->getCoversRotation(), 100.0f);
        EXPECT_TRUE(t->lampLit());
        h.frames(1);
        EXPECT_GT(game->getGameCompleteTime(), 0);
        EXPECT_FLOAT_EQ(t->getCoversRotation(), 111.0f);
        EXPECT_NEAR(t->getLightScale(), 1.0f, 0.01f);
        EXPECT_GT(settings().getBestTime(7), 0);
        h.frames(49);
        EXPECT_EQ(h.sceneCode(), quillmoor::scenes::ScenesCodes::SCENE_GAME);
        ASSERT_TRUE(h.runUntilScene(quillmoor::scenes::ScenesCodes::SCENE_INTRO_END, 30));
    }
}

// The trap's lamp flickers while the covers start to open, then stays on.
TEST_F(TrapTest, TheLampFlickersAndThenStaysLit) {
    ASSERT_TRUE(openTrap(allLockSlots(), {50, 50}));
    Trap* t = trap();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->lampLit());
    ASSERT_TRUE(tapElement(*t, 68, 406));
    std::vector<float> lit;
    for (int i = 0; i < 24; ++i) {
        h.frames(1);
        if (t->lampLit()) {
            lit.push_back(t->getCoversRotation());
        }
    }
    const std::vector<float> expected = {3.0f, 9.0f, 15.0f, 21.0f, 27.0f, 31.5f, 33.0f, 34.5f, 36.0f};
    EXPECT_EQ(lit, expected);
}

// How fast the wheel turns decides the points a bar gains a frame: nothing under a fifth of a
// radian, at most five, and a jump of a quarter turn or more is ignored. Clockwise fills the upper
// bar, counter-clockwise the lower.
TEST_F(TrapTest, TurningSpeedGivesPointsPerFrame) {
    struct Case {
        float degreesPerFrame;
        int pointsPerFrame;
        // Jumps are kept to two, both still a quarter turn or more from where the wheel stands.
        int frames = 4;
    };
    for (const Case& c : {Case{5.0f, 0}, Case{10.0f, 0}, Case{15.0f, 1}, Case{30.0f, 2}, Case{-30.0f, 2},
                          Case{60.0f, 5}, Case{80.0f, 5}, Case{95.0f, 0, 2}, Case{-120.0f, 0, 2}}) {
        SCOPED_TRACE(c.degreesPerFrame);
        const int frames = c.frames;
        ASSERT_TRUE(openTrap({{C::STATE_TRAP_SWITCH_ROTATION, 0}}, {0, 0}));
        SwitchModel& model = *level->modelTrapSwitch;
        level->miniGames->openGame(C::MINI_GAME_TRAP_SWITCH);
        h.frames(1);
        ASSERT_NE(dynamic_cast<Switch*>(miniGame()), nullptr);
        turnWheel(c.degreesPerFrame, frames);
        const int bar = c.degreesPerFrame > 0 ? 0 : 1;
        EXPECT_EQ(model.progress[static_cast<std::size_t>(bar)], frames * c.pointsPerFrame);
        EXPECT_EQ(model.progress[static_cast<std::size_t>(1 - bar)], 0);
        const bool ignored = std::fabs(c.degreesPerFrame) >= 90.0f;
        EXPECT_NEAR(static_cast<float>(model.rotation), ignored ? 0.0f : c.degreesPerFrame * frames, frames);
        // What the wheel reached is stored once the finger is lifted.
        EXPECT_EQ(slot(C::STATE_TRAP_SWITCH_ROTATION), model.rotation);
        EXPECT_TRUE(miniGameOpen());
    }
}

// The switch's bars and the red mark they run to are seen through the board and the wheel at any
// filling: at least a quarter of each pad is the topmost picture where it is drawn.
TEST_F(TrapTest, TheBarsAreSeenOnTheSwitchBoard) {
    const TapSight sight(QM_DATA_DIR);
    const std::vector<int> fillings[] = {{0, 0}, {12, 40}, {40, 25}};
    for (const std::vector<int>& bars : fillings) {
        SCOPED_TRACE(::testing::Message() << bars[0] << "," << bars[1]);
        ASSERT_TRUE(openTrap({}, bars));
        level->miniGames->openGame(C::MINI_GAME_TRAP_SWITCH);
        h.frames(60);
        ASSERT_NE(dynamic_cast<Switch*>(miniGame()), nullptr);
        const auto& device = h.host.device;
        int pads = 0;
        for (const auto& d : device.draws()) {
            const std::string picture = sight.pictureOf(d);
            if (picture.find("big_lock11_progress") == std::string::npos &&
                picture.find("big_lock11_red") == std::string::npos) {
                continue;
            }
            ++pads;
            const TapSight::Box box = TapSight::extent(device, d);
            int inside = 0;
            int seen = 0;
            for (float y = box.y0 + 1.5f; y < box.y1 - 1.0f; y += 2.0f) {
                for (float x = box.x0 + 1.5f; x < box.x1 - 1.0f; x += 2.0f) {
                    ++inside;
                    seen += sight.at(device, x, y).picture == picture ? 1 : 0;
                }
            }
            EXPECT_GE(seen * 4, inside) << picture << " is hidden: seen at " << seen << " of " << inside;
        }
        EXPECT_EQ(pads, 3) << "two bars and the red mark should be drawn";
    }
}

// A finger held still on the wheel keeps the bars from draining but writes and logs nothing.
TEST_F(TrapTest, AFingerHeldStillStoresNothing) {
    ASSERT_TRUE(openTrap({}, {20, 0}));
    level->miniGames->openGame(C::MINI_GAME_TRAP_SWITCH);
    h.frames(1);
    const core::misc::Vector2 p = onWheel(0.0f);
    h.press(p.x, p.y);
    ASSERT_TRUE(dynamic_cast<Switch*>(miniGame())->isRotating());
    LogCapture log;
    game->setArrState(C::ARR_STATE_TRAP_SWITCH_PROGRESS, std::make_shared<std::vector<int>>(std::vector<int>{7, 7}));
    for (int i = 0; i < 10; ++i) {
        h.moveTo(p.x, p.y);
    }
    EXPECT_EQ(log.count("Trap switch"), 0);
    // Nothing wrote over the marker put into the store.
    EXPECT_EQ(*game->getArrState(C::ARR_STATE_TRAP_SWITCH_PROGRESS), (std::vector<int>{7, 7}));
    EXPECT_EQ(level->modelTrapSwitch->decTime, SwitchModel::DRAIN_DELAY);
    // Lifting the finger stores once.
    h.release(p.x, p.y);
    const auto& bars = level->modelTrapSwitch->progress;
    EXPECT_EQ(*game->getArrState(C::ARR_STATE_TRAP_SWITCH_PROGRESS), (std::vector<int>{bars[0], bars[1]}));
}

// Bars left part-filled drain only in the level view: 30 level frames after the last change, then
// one point a frame; the drained values are not stored.
TEST_F(TrapTest, BarsDrainOnlyInTheLevelView) {
    ASSERT_TRUE(openTrap());
    SwitchModel& model = *level->modelTrapSwitch;
    level->miniGames->openGame(C::MINI_GAME_TRAP_SWITCH);
    h.frames(1);
    turnWheel(60.0f, 3);
    ASSERT_EQ(model.progress[0], 15);
    h.frames(60);
    EXPECT_EQ(model.progress[0], 15);
    game->closeMiniGame();
    int frames = 0;
    while (model.progress[0] == 15 && frames < 100) {
        h.frames(1);
        ++frames;
    }
    // The closing frame itself runs no level step.
    EXPECT_GE(frames, SwitchModel::DRAIN_DELAY);
    EXPECT_LE(frames, SwitchModel::DRAIN_DELAY + 1);
    h.frames(4);
    EXPECT_EQ(model.progress[0], 10);
    h.frames(20);
    EXPECT_EQ(model.progress[0], 0);
    EXPECT_EQ(*game->getArrState(C::ARR_STATE_TRAP_SWITCH_PROGRESS), (std::vector<int>{15, 0}));
    // The trap's marker slides back with the bar.
    EXPECT_EQ(model.decTime, 0);
}

// Filling the last bar ends the turn at once: nothing moves any more, the complete sound plays and
// the switch closes 51 frames later.
TEST_F(TrapTest, CompletionStopsTheTurn) {
    ASSERT_TRUE(openTrap());
    SwitchModel& model = *level->modelTrapSwitch;
    model.progress = {50, 46};
    level->miniGames->openGame(C::MINI_GAME_TRAP_SWITCH);
    h.frames(1);
    core::misc::Vector2 p = onWheel(0.0f);
    h.press(p.x, p.y);
    const int completes = plays("snd_complete");
    for (int i = 1; i <= 6; ++i) {
        p = onWheel(-30.0f * static_cast<float>(i));
        h.moveTo(p.x, p.y);
    }
    EXPECT_TRUE(model.gameCompleted);
    EXPECT_EQ(model.progress, (std::array<int, 2>{50, 50}));
    EXPECT_NEAR(static_cast<float>(model.rotation), -60.0f, 2.0f);
    EXPECT_FALSE(dynamic_cast<Switch*>(miniGame())->isRotating());
    EXPECT_EQ(plays("snd_complete") - completes, 1);
    h.release(p.x, p.y);
    EXPECT_EQ(*game->getArrState(C::ARR_STATE_TRAP_SWITCH_PROGRESS), (std::vector<int>{50, 50}));
    h.frames(44);
    EXPECT_TRUE(miniGameOpen());
    h.frames(3);
    EXPECT_FALSE(miniGameOpen());
    // Complete, it never drains.
    h.frames(60);
    EXPECT_EQ(model.progress, (std::array<int, 2>{50, 50}));
}

// Stored bars are taken only as two values within 0..50; anything else is logged and replaced.
TEST_F(TrapTest, StoredBarsAreCheckedOnEntry) {
    ASSERT_TRUE(openTrap());
    struct Case {
        std::vector<int> stored;
        std::array<int, 2> bars;
        bool complete;
        bool logged;
        int decTime;
    };
    for (const Case& c : {Case{{}, {0, 0}, false, false, 0}, Case{{10}, {0, 0}, false, true, 0},
                          Case{{60, -3}, {50, 0}, false, true, SwitchModel::ENTRY_DRAIN_DELAY},
                          Case{{50, 20}, {50, 20}, false, false, SwitchModel::ENTRY_DRAIN_DELAY},
                          Case{{50, 50}, {50, 50}, true, false, 0}, Case{{1, 2, 3}, {0, 0}, false, true, 0}}) {
        SCOPED_TRACE(::testing::PrintToString(c.stored));
        game->setArrState(C::ARR_STATE_TRAP_SWITCH_PROGRESS, std::make_shared<std::vector<int>>(c.stored));
        LogCapture log;
        SwitchModel model(game);
        EXPECT_EQ(model.progress, c.bars);
        EXPECT_EQ(model.gameCompleted, c.complete);
        EXPECT_EQ(log.count("Trap switch"), c.logged ? 1 : 0);
        EXPECT_EQ(model.decTime, c.decTime);
    }
}

} // namespace
} // namespace com::velk::testing::level7
