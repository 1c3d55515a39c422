#include <gtest/gtest.h>

#include "app/scenes/game/locks/LockRig.h"
#include "support/LogCapture.h"

using namespace com::velk::testing::game::locks;
using com::velk::core::misc::IntArray;
using com::velk::testing::LogCapture;
using com::velk::testing::game::rigRegions;

namespace {

IntArray digits(std::vector<int> values) {
    return std::make_shared<std::vector<int>>(std::move(values));
}

} // namespace

TEST(CodeLock, ADragTurnsItsDiscOneDigitPer80UnitsToTheNearest) {
    struct Case {
        int moved; // units down from the press
        int digit; // disc 0 starts on 8
        float offset;
    };
    const std::vector<Case> cases = {
        {120, 0, -40.0f}, {39, 8, 39.0f},  {40, 9, -40.0f},  {-40, 7, -40.0f},
        {-39, 8, -39.0f}, {-41, 7, 39.0f}, {250, 1, 10.0f},  {-280, 4, -40.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "moved " << c.moved);
        LockFixture f;
        f.game->setArrState(CODE_ARR_SLOT, digits({8, 4, 6}));
        TestCodeLock* lock = f.openCodeLock();
        const int helpUpdates = f.rig.level->help->updates;

        f.rig.press(f.discX(0), f.DISC_Y);
        f.rig.moveTo(f.discX(0), f.DISC_Y + static_cast<float>(c.moved));
        EXPECT_EQ(*lock->getCode(), (std::vector<int>{c.digit, 4, 6}));
        EXPECT_EQ(lock->getDiscOffset(0), c.offset);
        EXPECT_EQ(f.rig.level->help->updates, helpUpdates);

        // The release saves the digits; the lock turned the stored array itself.
        f.rig.release(f.discX(0), f.DISC_Y + static_cast<float>(c.moved));
        EXPECT_EQ(f.rig.level->help->updates, helpUpdates + 1);
        EXPECT_EQ(f.stored(CODE_ARR_SLOT), (std::vector<int>{c.digit, 4, 6}));
        EXPECT_EQ(f.game->getArrState(CODE_ARR_SLOT).get(), lock->getCode().get());
        EXPECT_EQ(lock->getSelectedDisc(), -1);
        // Let go, the disc snaps back by halves.
        EXPECT_EQ(lock->getDiscOffset(0), c.offset * 0.5f);
        f.rig.frames(1);
        EXPECT_EQ(lock->getDiscOffset(0), c.offset * 0.25f);
        EXPECT_FALSE(lock->isGameCompleted());
        EXPECT_TRUE(f.isOpen());
    }
}

TEST(CodeLock, TheReleaseThatSetsTheCodeSolvesItAndItClosesOnThe51stFrame) {
    LockFixture f;
    f.game->setArrState(CODE_ARR_SLOT, digits({5, 3, 0}));
    TestCodeLock* lock = f.openCodeLock();
    const int helpUpdates = f.rig.level->help->updates;

    // 0 - 2 = 8, dragged up; the other discs are not touched again.
    f.drag(f.discX(2), f.DISC_Y + 80.0f, f.DISC_Y - 80.0f);
    EXPECT_TRUE(lock->isGameCompleted());
    EXPECT_EQ(f.game->getState(CODE_SLOT), 1);
    EXPECT_EQ(f.stored(CODE_ARR_SLOT), (std::vector<int>{5, 3, 8}));
    EXPECT_EQ(f.rig.soundPlays("complete"), 1);
    EXPECT_GT(f.rig.level->help->updates, helpUpdates);
    f.rig.flushSettings();
    EXPECT_EQ(f.rig.storedState(3, CODE_SLOT), 1);

    // The release frame counts as the first; a touch on the solved lock changes nothing.
    f.rig.press(f.discX(0), f.DISC_Y);
    EXPECT_EQ(lock->getSelectedDisc(), -1);
    f.rig.moveTo(f.discX(0), f.DISC_Y + 90.0f);
    f.rig.release(f.discX(0), f.DISC_Y + 90.0f);
    EXPECT_EQ(f.stored(CODE_ARR_SLOT), (std::vector<int>{5, 3, 8}));
    f.rig.frames(46);
    EXPECT_TRUE(f.isOpen());
    EXPECT_EQ(lock->getGameFinishTime(), 50);
    f.rig.frames(1);
    EXPECT_FALSE(f.isOpen());
    EXPECT_EQ(f.rig.soundPlays("complete"), 1);
}

TEST(CodeLock, ATouchOffTheDiscsTurnsAndStoresNothing) {
    LockFixture f;
    TestCodeLock* lock = f.openCodeLock();
    // On the board, beside the discs: the finger's path moves no disc, the lock stays open.
    f.drag(LockFixture::cx() - 180.0f, 200.0f, 280.0f);
    f.rig.tap(LockFixture::cx() + 190.0f, 470.0f);
    EXPECT_TRUE(f.isOpen());
    EXPECT_EQ(*lock->getCode(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(f.stored(CODE_ARR_SLOT).empty());
    EXPECT_EQ(lock->getDiscOffset(0), 0.0f);

    // Off the board it closes, still without storing anything.
    f.rig.tap(LockFixture::cx() + 220.0f, 300.0f);
    EXPECT_FALSE(f.isOpen());
    EXPECT_TRUE(f.stored(CODE_ARR_SLOT).empty());
}

TEST(CodeLock, StoredDigitsAreTakenFromTheLocksOwnSlotOnlyWhenTheyAreThreeDigits) {
    struct Case {
        const char* name;
        IntArray stored; // null: nothing stored
        std::vector<int> shown;
        bool complaint;
    };
    const std::vector<Case> cases = {
        {"nothing stored", nullptr, {0, 0, 0}, false},
        {"three digits", digits({1, 2, 9}), {1, 2, 9}, false},
        {"two digits", digits({1, 2}), {0, 0, 0}, true},
        {"four digits", digits({1, 2, 3, 4}), {0, 0, 0}, true},
        {"a digit above 9", digits({1, 12, 3}), {0, 0, 0}, true},
        {"a negative digit", digits({-1, 0, 0}), {0, 0, 0}, true},
    };
    constexpr int OWN_SLOT = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LockFixture f;
        // Another puzzle's digits in the slot a lock without its own set-up would read.
        f.game->setArrState(CODE_ARR_SLOT, digits({7, 7, 7}));
        if (c.stored) {
            f.game->setArrState(OWN_SLOT, c.stored);
        }
        LogCapture log;
        TestCodeLock* lock = f.openCodeLock(false, OWN_SLOT);
        EXPECT_EQ(lock->digitsAtConstruction, c.shown);
        EXPECT_EQ(*lock->getCode(), c.shown);
        EXPECT_EQ(log.count("MiniGameCodeLock: array state 4"), c.complaint ? 1 : 0);

        // The first drag writes a whole, sound array back to the lock's own slot.
        f.drag(f.discX(1), f.DISC_Y, f.DISC_Y + 80.0f);
        std::vector<int> expected = c.shown;
        expected[1] = (expected[1] + 1) % 10;
        EXPECT_EQ(f.stored(OWN_SLOT), expected);
        EXPECT_EQ(f.stored(CODE_ARR_SLOT), (std::vector<int>{7, 7, 7}));
    }
}

TEST(CodeLock, SolvedByTheHelpItShowsTheAnswerAndClosesOnFrame51) {
    for (bool alreadySolved : {false, true}) {
        SCOPED_TRACE(alreadySolved ? "opened solved" : "solved while a disc is held");
        LockFixture f;
        f.game->setArrState(CODE_ARR_SLOT, digits({1, 1, 1}));
        if (alreadySolved) {
            f.game->setState(CODE_SLOT, 1);
        }
        TestCodeLock* lock = f.openCodeLock();
        if (!alreadySolved) {
            f.rig.press(f.discX(0), f.DISC_Y);
            f.rig.moveTo(f.discX(0), f.DISC_Y + 85.0f);
            ASSERT_EQ((*lock->getCode())[0], 2);
            // The help's skip sets the slot; the lock sees it in its next frame, which counts as 1.
            f.game->setState(CODE_SLOT, 1);
        }
        f.rig.frames(1);
        EXPECT_TRUE(lock->isGameCompleted());
        EXPECT_EQ(lock->getGameFinishTime(), 1);
        EXPECT_EQ(*lock->getCode(), (std::vector<int>{5, 3, 8}));
        if (!alreadySolved) {
            // The held disc no longer turns (170 down would make it 3), and its release stores nothing.
            f.rig.moveTo(f.discX(0), f.DISC_Y + 170.0f);
            f.rig.release(f.discX(0), f.DISC_Y + 170.0f);
            EXPECT_EQ(*lock->getCode(), (std::vector<int>{5, 3, 8}));
            EXPECT_EQ(f.stored(CODE_ARR_SLOT), (std::vector<int>{2, 1, 1}));
            f.rig.frames(47);
        } else {
            f.rig.frames(49);
        }
        EXPECT_TRUE(f.isOpen());
        f.rig.frames(1);
        EXPECT_FALSE(f.isOpen());
        EXPECT_EQ(f.rig.soundPlays("complete"), 0);
    }
}

TEST(CodeLock, DrawsItsPicturesAndTheRollingDigitsInPlace) {
    LockFixture f(1000);
    f.game->setArrState(CODE_ARR_SLOT, digits({1, 2, 3}));
    f.openCodeLock(true);
    f.rig.press(f.discX(1), f.DISC_Y);
    f.rig.moveTo(f.discX(1), f.DISC_Y + 30.0f);
    ASSERT_EQ(LockFixture::cx(), 500.0f);

    struct Expected {
        std::string region;
        int frame;
        float left, top;
    };
    // backgroundX 10, backgroundY -6, numY 4; the middle disc is rolled 30 down. Digits are 40 wide.
    const std::vector<Expected> expected = {
        {"big_code_lock", 0, 311, 172},  {"code_back", 0, 343, 249},
        {"code_number_bg", 0, 372, 300}, {"test_digits", 1, 382, 304},
        {"code_number_bg", 0, 477, 330}, {"test_digits", 2, 487, 334},
        {"code_number_bg", 0, 582, 300}, {"test_digits", 3, 592, 304},
        {"code_top", 0, 301, 178},
    };
    const std::vector<Drawn> drawn = f.drawn();
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << i << ": " << drawn[i].region << " at " << drawn[i].left << ","
                                        << drawn[i].top);
        EXPECT_EQ(drawn[i].region, expected[i].region);
        EXPECT_EQ(drawn[i].frame, expected[i].frame);
        EXPECT_NEAR(drawn[i].left, expected[i].left, 0.01f);
        EXPECT_NEAR(drawn[i].top, expected[i].top, 0.01f);
    }
    EXPECT_NEAR(drawn[0].right - drawn[0].left, 411.0f, 0.01f);
}

// Every lock shows each disc's rim and arrows, from the common pictures, inside the box that takes that
// disc's drag: pressed anywhere on its picture, that disc turns.
TEST(CodeLock, EachDiscIsDrawnWhereItIsDragged) {
    LockFixture f(1000);
    TestCodeLock* lock = f.openCodeLock(false);
    f.rig.frames(1);
    const std::vector<Drawn> discs = f.drawnOf("code_lock_disc", &rigRegions(), f.rig.atlas.get());
    ASSERT_EQ(discs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Drawn& d = discs[static_cast<std::size_t>(i)];
        const float boxLeft = LockFixture::cx() - 150.0f + 103.0f * static_cast<float>(i);
        EXPECT_GE(d.left, boxLeft);
        EXPECT_LE(d.right, boxLeft + 103.0f);
        EXPECT_NEAR(d.top, 250.0f, 0.01f);
        EXPECT_NEAR(d.bottom, 430.0f, 0.01f);
        for (auto [x, y] : {std::pair{d.left + 1.0f, d.top + 1.0f}, std::pair{d.centreX(), d.centreY()},
                            std::pair{d.right - 1.0f, d.bottom - 1.0f}}) {
            f.rig.press(x, y);
            EXPECT_EQ(lock->getSelectedDisc(), i) << x << "," << y;
            f.rig.release(x, y);
        }
    }
}
