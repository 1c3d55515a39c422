#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level2Fixture.h"
#include "app/GameManager.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ItemDoor.h"
#include "app/scenes/game/common/ItemLock.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level2/minigames/MiniGameElock12.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level2 {
namespace {

constexpr float LOCK12_X = 27, LOCK12_Y = 321;
constexpr float HANDLE_X = -87, HANDLE_Y = 390;
constexpr float DOOR_X = 3, DOOR_Y = 412;
constexpr float LION_X = 135, LION_Y = 268;

class Cage : public Level2Fixture {
protected:
    // Types the code on the open keypad, one key tap each.
    void typeCode(const std::string& code) {
        for (char digit : code) {
            const int k = digit - '1';
            h.tap(static_cast<float>(cx() - 94 + 94 * (k % 3)), static_cast<float>(252 + 94 * (k / 3)));
        }
    }
};

// Each lock tried with nothing selected, with another lock's key and with an item that is no key: only
// its own key opens it, is used up and stored; the others click, shake the lock and keep the selection.
TEST_F(Cage, EachLockOpensOnlyWithItsOwnKey) {
    openLevel();
    expectEachLockOpensOnlyWithItsOwnKey(*cage, LOCK_CASES, C::INVENTORY_SCREWDRIVER,
                                         [this](float x, float y) { tapCage(x, y); },
                                         [this] { EXPECT_TRUE(game->gameTimerEnabled) << "the keypad lock is still shut"; });
    EXPECT_FALSE(cage->getLock(12).unlocked);
    EXPECT_FALSE(cage->allLocksRemoved());
    h.frames(41);
    for (int bar = 0; bar < 4; ++bar) {
        EXPECT_FALSE(cage->isBarShown(bar)) << "bar " << bar << " goes with its last lock";
    }
}

// Lock 12 opens the keypad without switching the music. The code the tree shows opens it: slot 16,
// the code-unlock sound, the keypad closes itself on the 51st frame, and the lock blinks away in the
// first frame of the panorama after that. Nothing says the code cannot be typed.
TEST_F(Cage, TheTreeCodeOnTheKeypadOpensLockTwelveAfterItHasClosed) {
    LogCapture log;
    openLevel();
    const int musicIns = plays("snd_music_in");
    tapCage(LOCK12_X, LOCK12_Y);
    auto* keypad = dynamic_cast<l2::minigames::MiniGameElock12*>(miniGame());
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->helpSettingsId, C::HELP_ELOCK_12);
    EXPECT_EQ(plays("snd_music_in"), musicIns);

    const int unlocks = plays("snd_code_unlock");
    typeCode(C::TREE_CODE);
    ASSERT_TRUE(keypad->isGameCompleted());
    EXPECT_EQ(slot(C::STATE_ELOCK_12), 1);
    EXPECT_EQ(plays("snd_code_unlock"), unlocks + 1);
    // The tap that solved it took its second frame already.
    const int solvedFor = keypad->getGameFinishTime();
    h.frames(50 - solvedFor);
    EXPECT_TRUE(miniGameOpen()) << "still open on the 50th frame";
    h.frames(1);
    EXPECT_FALSE(miniGameOpen()) << "closed on the 51st";
    EXPECT_FALSE(cage->getLock(12).unlocked) << "no panorama frame has run since the keypad closed";
    h.frames(1);
    EXPECT_TRUE(cage->getLock(12).unlocked);
    EXPECT_EQ(log.count("cannot be typed"), 0);
}

// The help's skip of the keypad, with the keypad closed, opens lock 12 in the next frame and announces
// it once; counters the circus does not know do nothing.
TEST_F(Cage, TheHelpSkipOfTheKeypadOpensLockTwelve) {
    openLevel();
    for (int id : {-1, 0, C::STATE_ACTIVE_HELP, 83, 1000}) {
        const int completes = plays("snd_complete");
        game->help->processUnlockPuzzle(id);
        h.frames(1);
        EXPECT_EQ(plays("snd_complete"), completes) << "id " << id;
        EXPECT_FALSE(cage->getLock(12).unlocked) << "id " << id;
    }
    const int completes = plays("snd_complete");
    game->help->processUnlockPuzzle(C::HELP_ELOCK_12);
    EXPECT_EQ(plays("snd_complete"), completes + 1);
    EXPECT_EQ(slot(C::STATE_ELOCK_12), 1);
    h.frames(1);
    EXPECT_TRUE(cage->getLock(12).unlocked);
}

// Before the last lock the handle only turns and the door rattles; with every lock open the handle
// completes the level once, at the end of its turn, even when tapped again during the turn; the scene
// then closes towards the closing story with one completion counted.
TEST_F(Cage, TheHandleCompletesTheLevelOnceEveryLockIsOpen) {
    openLevel(locksOpenBut({C::STATE_LOCK_3}));
    const int rotates = plays("snd_rotate");
    tapCage(HANDLE_X, HANDLE_Y);
    EXPECT_EQ(plays("snd_rotate"), rotates + 1);
    EXPECT_FALSE(cage->isOpened());
    h.frames(12);
    EXPECT_EQ(cage->getDoorHandTime(), 0);
    EXPECT_FALSE(cage->getDoor().opened);
    EXPECT_EQ(game->getGameCompleteTime(), 0);
    EXPECT_LT(cage->getDoorHandRotation(), 0.1f) << "the handle has turned back";
    const int shakes = plays("snd_door_shake");
    tapCage(DOOR_X, DOOR_Y);
    EXPECT_TRUE(cage->getDoor().isShaken());
    EXPECT_EQ(plays("snd_door_shake"), shakes + 1);
    EXPECT_TRUE(game->gameTimerEnabled);

    select(C::INVENTORY_KEY_BOX2);
    tapCage(-54, 316);
    ASSERT_TRUE(cage->allLocksRemoved());
    EXPECT_FALSE(game->gameTimerEnabled) << "the timer stops with the last lock";
    h.frames(20);

    const int before = settings().getState(2, SettingsManager::STATE_COMPLETE_TIMES);
    tapCage(HANDLE_X, HANDLE_Y);
    EXPECT_TRUE(cage->isOpened());
    EXPECT_GT(cage->getDoorHandRotation(), 5.0f);
    EXPECT_FALSE(cage->getDoor().opened) << "the door waits for the end of the turn";
    tapCage(HANDLE_X, HANDLE_Y);
    const int prisonDoors = plays("snd_prison_door");
    ASSERT_TRUE(h.runUntil([&] { return cage->getDoor().opened; }, 12));
    EXPECT_EQ(plays("snd_prison_door"), prisonDoors + 1);
    const int completeTime = game->getGameCompleteTime();
    EXPECT_GT(completeTime, 0);
    tapCage(HANDLE_X, HANDLE_Y);
    h.frames(3);
    EXPECT_EQ(plays("snd_prison_door"), prisonDoors + 1) << "no second completion";
    ASSERT_TRUE(h.runUntil([&] { return game->getState() == Game::STATE_HIDE_ANIMATION; }, 60));
    EXPECT_EQ(game->getNextSceneCode(), ScenesCodes::SCENE_INTRO_END);
    EXPECT_EQ(settings().getState(2, SettingsManager::STATE_COMPLETE_TIMES), before + 1);
}

// A cage reopened with every lock open shows no bar or chain, does not count time, and stays shut
// until the handle is tapped.
TEST_F(Cage, ReopenedWithEveryLockOpenTheTimerStaysStoppedAndTheDoorShut) {
    openLevel(locksOpenBut({}));
    EXPECT_FALSE(game->gameTimerEnabled);
    h.frames(1);
    EXPECT_TRUE(cage->allLocksRemoved());
    for (int bar = 0; bar < 4; ++bar) {
        EXPECT_FALSE(cage->isBarShown(bar)) << "bar " << bar;
    }
    const int time = game->getGameTime();
    h.frames(10);
    EXPECT_EQ(game->getGameTime(), time);
    EXPECT_FALSE(cage->getDoor().opened);
    EXPECT_FLOAT_EQ(cage->getDoor().openK, 0.0f);
    EXPECT_EQ(game->getGameCompleteTime(), 0);
}

// The things at the cage: the bag, the screwdriver on the roof, and the stick, which can be taken only
// once the sign in front of it has been knocked away. Each goes into the inventory once and is stored;
// a reopened cage shows them gone and the sign out of view.
TEST_F(Cage, TheSignComesBeforeTheStickAndEverythingTakenStaysTaken) {
    openLevel();
    const int jumps = plays("snd_item_jump");
    tapCage(258, 452);
    EXPECT_TRUE(cage->isSignRemoved());
    EXPECT_FALSE(cage->isStickTaken());
    EXPECT_EQ(slot(C::STATE_CAGE_SIGN_REMOVED), 1);
    EXPECT_EQ(plays("snd_item_jump"), jumps + 1);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_STICK));
    EXPECT_TRUE(cage->getSign().active);
    EXPECT_TRUE(h.runUntil([&] { return !cage->getSign().active; }, 60)) << "the sign falls out of view";
    EXPECT_GT(cage->getSign().y, CageElement::SIGN_OUT_Y);

    struct Take {
        float x, y;
        int item;
        int slotId;
    };
    for (const Take& t : std::vector<Take>{{258, 452, C::INVENTORY_STICK, C::STATE_CAGE_STICK_TAKEN},
                                           {297, 548, C::INVENTORY_BAG3, C::STATE_CAGE_BAG_TAKEN},
                                           {157, CageElement::SCREWDRIVER_Y + 14, C::INVENTORY_SCREWDRIVER,
                                            C::STATE_CAGE_SCREWDRIVER_TAKEN}}) {
        SCOPED_TRACE("item " + std::to_string(t.item));
        const int picks = plays("snd_item_pick");
        tapCage(t.x, t.y);
        EXPECT_TRUE(game->inventory->isInventoryItemExist(t.item));
        EXPECT_EQ(slot(t.slotId), 1);
        EXPECT_EQ(plays("snd_item_pick"), picks + 1);
        const int count = game->inventory->getCount();
        tapCage(t.x, t.y);
        EXPECT_EQ(game->inventory->getCount(), count) << "taken once";
    }
    h.frames(5);
    reopenLevel();
    EXPECT_TRUE(cage->isSignRemoved());
    EXPECT_TRUE(cage->isStickTaken());
    EXPECT_TRUE(cage->isBagTaken());
    EXPECT_TRUE(cage->isScrewdriverTaken());
    EXPECT_FALSE(cage->getSign().active);
    EXPECT_GE(cage->getSign().y, CageElement::SIGN_OUT_Y);
}

// The lion roars at a tap and takes no other tap while his mouth still moves; the selected item plays
// no part.
TEST_F(Cage, TheLionSpeaksOnlyWhenHisMouthHasStopped) {
    openLevel();
    select(C::INVENTORY_KEY_BALL);
    auto roars = [&] { return plays("snd_lion_1") + plays("snd_lion_2") + plays("snd_lion_3"); };
    const int before = roars();
    EXPECT_TRUE(offerCage(LION_X, LION_Y));
    EXPECT_EQ(roars(), before + 1);
    EXPECT_EQ(cage->getLion().mouthTime, CageElement::LION_MOUTH_TIME);
    EXPECT_FALSE(offerCage(LION_X, LION_Y)) << "passed on while he roars";
    EXPECT_EQ(roars(), before + 1);
    EXPECT_EQ(game->inventory->activeItem, C::INVENTORY_KEY_BALL);
    h.frames(CageElement::LION_MOUTH_TIME);
    EXPECT_TRUE(offerCage(LION_X, LION_Y));
    EXPECT_EQ(roars(), before + 2);
}

// The help points at the keypad, the screwdriver, the bag, the sign and the stick by name; other names
// give the cage itself.
TEST_F(Cage, NamedPositionsAreTheMiddlesOfTheirCircles) {
    openLevel();
    struct Named {
        std::string id;
        float x, y;
    };
    const float fx = static_cast<float>(cage->getX());
    for (const Named& n : std::vector<Named>{{"HIT_LOCK_12", 27, 321},
                                             {"HIT_SCREWDRIVER", 157, CageElement::SCREWDRIVER_Y + 14},
                                             {"HIT_BAG", 297, 548},
                                             {"HIT_SIGN", 260, 452},
                                             {"HIT_STICK", 254.5f, 483},
                                             {"HIT_DOOR", 0, 0},
                                             {"", 0, 0}}) {
        SCOPED_TRACE(n.id);
        const core::misc::Vector2 p = level->getElementPosition(K::KIND_CAGE, n.id);
        EXPECT_NEAR(p.x, fx + n.x, 0.01f);
        EXPECT_NEAR(p.y, n.y, 0.01f);
    }
}

} // namespace
} // namespace com::velk::testing::level2
