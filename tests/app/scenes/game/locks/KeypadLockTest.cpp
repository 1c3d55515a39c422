/*
 * Plays the nine-key lock with simulated touches and checks what it types, when it opens and
 * closes, which touches count as on the board, and what it draws. Each case builds its own
 * LockFixture, so no entry or slot value carries over. Taps go in through the fixture; results
 * come back from the lock's getters, the game's state slot, the sound counts and the recorded
 * draws. Press, move and release each advance one frame, as a call to frames(1) does, so the frame
 * totals below count them too.
 */
#include <gtest/gtest.h>

#include "app/scenes/game/locks/LockRig.h"
#include "support/LogCapture.h"

using namespace com::velk::testing::game::locks;
using com::velk::testing::LogCapture;

TEST(KeypadLock, TheEntryKeepsItsLastDigitsAndOpensOnAMatch) {
    struct Case {
        std::string code;
        std::string typed;
        int opensOnKey; // 1-based; 0: stays locked
        std::string entry;
    };
    // With code 1538, typing 41538 fills the entry with 4153, and the fifth key pushes the 4 out
    // to leave 1538. In 7876777 the last four digits are 6777, so 7777 never appears.
    const std::vector<Case> cases = {
        {"1538", "41538", 5, "1538"},
        {"2424", "2424", 4, "2424"},
        {"2424", "22424", 5, "2424"},
        {"1538", "15381538", 4, "1538"},
        {"5555", "555", 0, "555"},
        {"1234", "912349", 5, "1234"},
        {"7777", "7876777", 0, "6777"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + " typed " + c.typed);
        LockFixture f;
        TestElock* lock = f.openElock(c.code);
        int opened = 0;
        for (std::size_t i = 0; i < c.typed.size(); ++i) {
            // One key per call lets the loop notice the exact key that opened the lock.
            f.typeKeys(c.typed.substr(i, 1));
            // The solved flag stays set, so only the first key that finds it true is kept.
            if (opened == 0 && lock->isGameCompleted()) {
                opened = static_cast<int>(i) + 1;
            }
        }
        EXPECT_EQ(opened, c.opensOnKey);
        EXPECT_EQ(lock->getEnteredCode(), c.entry);
        EXPECT_EQ(f.game->getState(ELOCK_SLOT), c.opensOnKey > 0 ? 1 : 0);
        EXPECT_EQ(f.rig.soundPlays("code_unlock"), c.opensOnKey > 0 ? 1 : 0);
        // Keys click while the lock is locked; once open they are dead.
        const int clicks = c.opensOnKey > 0 ? c.opensOnKey : static_cast<int>(c.typed.size());
        EXPECT_EQ(f.rig.soundPlays("code_click"), clicks);
        EXPECT_TRUE(f.isOpen());
        if (c.opensOnKey > 0) {
            // The pending settings are written out first; the stored value is then read for level
            // 3, the one the fixture starts.
            f.rig.flushSettings();
            EXPECT_EQ(f.rig.storedState(3, ELOCK_SLOT), 1);
        }
    }
}

// The release that completes the code is frame 1, 49 more make 50, and the next one closes the
// lock.
TEST(KeypadLock, OpenedByMouseItClosesItselfOnThe51stFrame) {
    LockFixture f;
    TestElock* lock = f.openElock("2424");
    f.typeKeys("242");
    f.rig.press(LockFixture::keyX(4), LockFixture::keyY(4));
    // Pressing only selects the key; its digit is entered on release.
    EXPECT_FALSE(lock->isGameCompleted());
    // A finger that drifts 30 units right and 30 down still types.
    f.rig.release(LockFixture::keyX(4) + 30.0f, LockFixture::keyY(4) + 30.0f);
    ASSERT_TRUE(lock->isGameCompleted());
    EXPECT_EQ(lock->getGameFinishTime(), 1);
    f.rig.frames(49);
    EXPECT_TRUE(f.isOpen());
    f.rig.frames(1);
    EXPECT_FALSE(f.isOpen());
}

TEST(KeypadLock, AReleaseAwayFromThePressTypesNothingButLiftsTheKey) {
    LockFixture f;
    TestElock* lock = f.openElock("1538");
    f.rig.press(LockFixture::keyX(5), LockFixture::keyY(5));
    // Buttons are indexed from 0, so key 5 is button 4.
    EXPECT_EQ(lock->getSelectedButton(), 4);
    EXPECT_FLOAT_EQ(lock->getButtonScale(4), 0.95f);
    f.rig.frames(1);
    // Each frame covers half the remaining way to 0.9: 1, 0.95, 0.925.
    EXPECT_FLOAT_EQ(lock->getButtonScale(4), 0.925f);
    EXPECT_FLOAT_EQ(lock->getButtonScale(3), 1.0f);

    // The finger slid 150 units away before it went up.
    f.rig.moveTo(LockFixture::keyX(5) + 150.0f, LockFixture::keyY(5));
    f.rig.release(LockFixture::keyX(5) + 150.0f, LockFixture::keyY(5));
    EXPECT_EQ(lock->getEnteredCode(), "");
    EXPECT_EQ(lock->getSelectedButton(), -1);
    // The move took a frame as well, bringing the scale to 0.9125; the release then goes half way
    // back to 1, which is 0.95625.
    EXPECT_FLOAT_EQ(lock->getButtonScale(4), 0.95625f);
    f.rig.frames(20);
    EXPECT_NEAR(lock->getButtonScale(4), 1.0f, 1e-5f);
    // The click belongs to the press, so it is heard although nothing was typed.
    EXPECT_EQ(f.rig.soundPlays("code_click"), 1);
    EXPECT_TRUE(f.isOpen());
}

TEST(KeypadLock, ATouchOffTheKeysTypesNothing) {
    LockFixture f;
    TestElock* lock = f.openElock("1538");
    // Key 1 is centred on cx - 94 and key 2 on cx, each reaching 46 to either side, so cx - 47
    // lies in the two-unit gap between them.
    const float cx = LockFixture::cx();
    // Between keys 1 and 2, under the keys, and on the light: all on the board.
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{{cx - 47, 250}, {cx, 500}, {cx, 110}}) {
        f.rig.tap(x, y);
    }
    EXPECT_EQ(lock->getEnteredCode(), "");
    EXPECT_EQ(lock->getSelectedButton(), -1);
    EXPECT_EQ(f.rig.soundPlays("code_click"), 0);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(lock->getButtonScale(k), 1.0f) << k;
    }
    EXPECT_TRUE(f.isOpen());
    // A key still types after them.
    f.typeKeys("1");
    EXPECT_EQ(lock->getEnteredCode(), "1");
}

TEST(KeypadLock, TheBoardCoversTheWholeDrawnLockAndEveryKey) {
    struct Case {
        const char* name;
        bool pictures;
        float dx, y; // dx from the middle of the canvas
        bool staysOpen;
        std::string typed;
    };
    // The background is 414 x 380 from (cx - 207, 140); without pictures the keys and the light's
    // place still make the board.
    const std::vector<Case> cases = {
        {"background's bottom strip", true, 0, 510, true, ""},
        {"background's bottom-left corner", true, -205, 518, true, ""},
        {"bottom edge of key 8", true, -1, 484, true, "8"},
        {"light", true, 0, 102, true, ""},
        {"below the background", true, 0, 522, false, ""},
        {"right of the background", true, 208, 300, false, ""},
        {"left of the background", true, -208, 300, false, ""},
        {"above the light", true, 0, 99, false, ""},
        {"no pictures: bottom edge of key 9", false, 139, 484, true, "9"},
        {"no pictures: below the keys", false, 0, 488, false, ""},
        {"no pictures: right of the keys", false, 142, 300, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LockFixture f;
        TestElock* lock = f.openElock("1538", c.pictures);
        f.rig.tap(LockFixture::cx() + c.dx, c.y);
        EXPECT_EQ(f.isOpen(), c.staysOpen);
        // The lock is owned by the game, so its pointer is read only while it is still open.
        if (c.staysOpen) {
            EXPECT_EQ(lock->getEnteredCode(), c.typed);
        }
    }
}

TEST(KeypadLock, SolvedByTheHelpItTypesNothingMoreFlickersOpenAndClosesOnFrame51) {
    for (bool keyHeld : {false, true}) {
        SCOPED_TRACE(keyHeld ? "a key held" : "no key held");
        LockFixture f;
        TestElock* lock = f.openElock("1538");
        f.typeKeys("153");
        if (keyHeld) {
            f.rig.press(LockFixture::keyX(8), LockFixture::keyY(8));
        } else {
            // Matches the frame that the press takes in the other case, so both runs start level.
            f.rig.frames(1);
        }
        std::vector<int> lights;
        auto light = [&] {
            const auto drawn = f.drawnOf("big_elock_lights");
            // Anything but exactly one light gives -1, which fails the list comparison instead of
            // indexing an empty vector.
            return drawn.size() == 1 ? drawn[0].frame : -1;
        };
        // The first sample is taken before the slot changes and shows the locked light, frame 1.
        lights.push_back(light());
        f.game->setState(ELOCK_SLOT, 1);
        for (int frame = 1; frame <= 12; ++frame) {
            // The release runs a frame itself, so it replaces frames(1) and the loop still counts
            // twelve.
            if (keyHeld && frame == 3) {
                // The held 8 would complete the code: it is not typed now.
                f.rig.release(LockFixture::keyX(8), LockFixture::keyY(8));
            } else {
                f.rig.frames(1);
            }
            lights.push_back(light());
        }
        EXPECT_EQ(lights, (std::vector<int>{1, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0}));
        EXPECT_EQ(lock->getEnteredCode(), "153");
        // From frame 3 to 12 the key has ten halvings; even a gap of 0.1 shrinks to about 0.0001.
        EXPECT_NEAR(lock->getButtonScale(7), 1.0f, 1e-3f);
        EXPECT_EQ(f.rig.soundPlays("code_unlock"), 0);
        f.typeKeys("8");
        EXPECT_EQ(lock->getEnteredCode(), "153");
        // Twelve frames, two for the tap on 8 and these 36 make 50.
        f.rig.frames(36);
        EXPECT_EQ(lock->getGameFinishTime(), 50);
        EXPECT_TRUE(f.isOpen());
        f.rig.frames(1);
        EXPECT_FALSE(f.isOpen());
    }
}

TEST(KeypadLock, DrawsItsKeysDigitsAndLightInPlace) {
    LockFixture f(1000);
    f.openElock("1538", true, 2);
    f.rig.press(LockFixture::keyX(5), LockFixture::keyY(5));
    ASSERT_EQ(LockFixture::cx(), 500.0f);

    const std::vector<Drawn> drawn = f.drawn();
    // Background, light background and light come first, then a key and its digit for each of the
    // nine keys.
    ASSERT_EQ(drawn.size(), 3u + 18u);
    auto expectAt = [](const Drawn& d, const std::string& region, int frame, float centreX, float top, float width) {
        SCOPED_TRACE(region + " at " + std::to_string(d.left) + "," + std::to_string(d.top));
        EXPECT_EQ(d.region, region);
        EXPECT_EQ(d.frame, frame);
        EXPECT_NEAR(d.centreX(), centreX, 0.01f);
        EXPECT_NEAR(d.top, top, 0.01f);
        EXPECT_NEAR(d.right - d.left, width, 0.01f);
    };
    expectAt(drawn[0], "big_elock_bg", 0, 500, 140, 414);
    expectAt(drawn[1], "big_elock_light_bg", 0, 500, 100, 120);
    expectAt(drawn[2], "big_elock_lights", 1, 500, 120, 64);
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(testing::Message() << "key " << k + 1);
        const float c = static_cast<float>(k % 3);
        const float r = static_cast<float>(k / 3);
        // Key 5 is pressed: half way from 1 to 0.9 after one frame.
        const float scale = k == 4 ? 0.95f : 1.0f;
        // Key k sits at 3 + 2k and its digit right after it: key 5 (k = 4) is at 11 and 12.
        const Drawn& key = drawn[3 + 2 * static_cast<std::size_t>(k)];
        expectAt(key, "big_elock_buttons", 2, 407 + 94 * c, 253 + 94 * r - 44 * scale, 88 * scale);
        EXPECT_NEAR(key.centreY(), 253 + 94 * r, 0.01f);
        // The sheet starts at 0, so digit k + 1 is frame k + 1. A pressed key's digit narrows from
        // 28 to 26.6 but keeps its centre and top.
        expectAt(drawn[4 + 2 * static_cast<std::size_t>(k)], "test_digits", k + 1, 410 + 94 * c, 231 + 94 * r,
                 40 * 0.7f * scale);
    }
}

TEST(KeypadLock, ACodeNoKeyCanTypeIsReported) {
    for (const auto& [code, reported] :
         std::vector<std::pair<std::string, bool>>{{"2424", false}, {"5014", true}, {"", true}, {"12a4", true}}) {
        SCOPED_TRACE(code);
        LockFixture f;
        // The capture must exist before the lock is opened, or the report would be missed.
        LogCapture log;
        f.openElock(code);
        EXPECT_EQ(log.count("cannot be typed on the keys 1-9"), reported ? 1 : 0);
        // Not even a lock without a code opens on a key.
        f.typeKeys("1");
        EXPECT_EQ(f.game->getState(ELOCK_SLOT), 0);
    }
}
