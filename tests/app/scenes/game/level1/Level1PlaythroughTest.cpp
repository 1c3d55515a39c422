/*
 * Checks level 1's help list and plays the level to its end through the game harness. The help
 * tests write state slots, inventory items and puzzle models directly, then ask the help which
 * step comes next. The playthrough tests let HelpPlaythrough follow the help's steps with taps,
 * using the special actions of addLevel1Actions where one tap is not enough. finishFridge then
 * opens the locks and the door that the help leaves out, so it has to run after the help's steps
 * have fetched the keys. The step actions and the finisher travel together as a Course, which the
 * shared playthrough helpers run on a fresh store or on a damaged one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../LevelCourses.h"
#include "app/GameManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDoor.h"
#include "app/scenes/game/common/ItemLock.h"
#include "app/scenes/game/common/MiniGameManager.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Elements.h"
#include "app/scenes/game/level1/Level1Help.h"
#include "app/scenes/game/level1/elements/ElementFridge.h"
#include "app/scenes/game/level1/minigames/ModelFishing.h"
#include "app/scenes/game/level1/minigames/ModelMirrorBox.h"
#include "app/scenes/game/level1/minigames/ModelShelfBox.h"
#include "app/scenes/game/level1/minigames/ModelTableBox1.h"
#include "app/scenes/game/level1/minigames/ModelTableBox2.h"
#include "core/misc/Types.h"
#include "support/harness/GameHarness.h"
#include "support/harness/HelpPlaythrough.h"
#include "support/harness/LevelPlaythrough.h"

namespace {

namespace l1 = com::velk::quillmoor::scenes::game::level1;
using com::velk::core::misc::Vector2;
using com::velk::quillmoor::scenes::game::Game;
using com::velk::quillmoor::scenes::game::common::SLevelHelp;
using com::velk::testing::GameHarness;
using com::velk::testing::HelpPlaythrough;
using C = l1::Level1Constants;
using E = l1::Level1Elements;
using Fridge = l1::elements::ElementFridge;

// The help list, the stores and the completion check are all tied to this one number, so the
// helpers below take it from here.
constexpr int LEVEL = 1;

// Level 1 as the player reaches it: the game launched on the harness's store and the game scene opened.
Game* openLevel1(GameHarness& h) { return com::velk::testing::playthrough::openLevel(h, LEVEL); }

// The cast gives null when the open level is of another type, so call this only on a game that
// openLevel1 returned.
l1::Level1* level1(Game* game) { return dynamic_cast<l1::Level1*>(game->getLevel()); }

// Finds the fridge by its kind in the level's element list. The cast gives null if the element
// found is not a fridge.
Fridge* fridgeOf(Game* game) {
    return dynamic_cast<Fridge*>(level1(game)->elementsList->findElement(E::KIND_FRIDGE));
}

// Counts the recorded plays whose clip name contains "complete". The total covers the whole
// record, so a caller takes it before and after an action and compares the two.
int completePlays(const GameHarness& h) {
    int n = 0;
    for (const auto& p : h.host.sound.plays()) {
        n += p.clip.find("complete") != std::string::npos ? 1 : 0;
    }
    return n;
}

// The step the help would point at next.
int nextStep(SLevelHelp& help) {
    // The old step is cleared first, so that a step left from an earlier call cannot be mistaken
    // for a new choice. A result of 0 means that no step was chosen.
    help.activeHelp = 0;
    help.activateNextAvailable();
    return help.activeHelp;
}

// The fridge's own tap points that the help does not name: the key locks and door 1.
struct FridgeSpot {
    // The lock's number as getLock takes it, not its index in the table.
    int lock;
    // The inventory item that has to be selected before the lock is tapped.
    int item;
    // Distance from the fridge's own position in level units. It becomes a screen point only when
    // the tap is made.
    Vector2 offset;
};
// Locks 8, 9 and 10 are left out because the help has steps of its own for them, 27 to 29. The
// order here is the order in which finishFridge tries the locks.
const FridgeSpot KEY_LOCKS[] = {
    {1, C::INVENTORY_KEY_MOUSE, {-151, 196}},  {2, C::INVENTORY_KEY_SHELF, {-109, 215}},
    {3, C::INVENTORY_KEY_FISH, {-61, 198}},    {4, C::INVENTORY_KEY_BUSH, {-156, 346}},
    {5, C::INVENTORY_KEY_CHAIR, {-110, 362}},  {6, C::INVENTORY_KEY_PILLOW, {-66, 344}},
    {7, C::INVENTORY_KEY_VASE, {87, 282}},     {11, C::INVENTORY_KEY_FRIDGE, {136, 279}},
};
// Measured from the fridge's position, like the lock offsets. It is tapped last, once no lock is
// left.
constexpr Vector2 DOOR1_OFFSET{-2, 322};

// Uses every key the player still holds on its lock, then opens door 1; false with the reason on failure.
bool finishFridge(GameHarness& h, HelpPlaythrough& play, std::string& why) {
    Game* game = play.game();
    Fridge* fridge = fridgeOf(game);
    // Returns true once the tap has been sent, which does not prove that it had an effect. The
    // callers therefore look at the lock or the door afterwards.
    auto tapFridge = [&](Vector2 offset) {
        const Vector2 levelPoint{static_cast<float>(fridge->getX()) + offset.x,
                                 static_cast<float>(fridge->getY()) + offset.y};
        // The point is brought into view before it is converted, because a screen point worked out
        // earlier could belong to a different view.
        if (!play.showOnScreen(levelPoint)) {
            return false;
        }
        const Vector2 p = play.screenPoint(levelPoint);
        h.tap(p.x, p.y);
        // The fridge gets these frames to react before its state is read.
        h.frames(play.framesAfterTap);
        return true;
    };
    for (const FridgeSpot& spot : KEY_LOCKS) {
        // Locks that are already open are passed over, so the run does not depend on still holding
        // their keys.
        if (fridge->getLock(spot.lock).unlocked) {
            continue;
        }
        // The order matters: if the key cannot be selected, the lock is not tapped at all, and
        // lastError still tells about the selection.
        if (!play.selectItem(spot.item) || !tapFridge(spot.offset)) {
            why = "lock " + std::to_string(spot.lock) + ": " + play.lastError();
            return false;
        }
        // A delivered tap is not enough. The lock itself has to report that it opened, or the run
        // stops here with its number.
        if (!fridge->getLock(spot.lock).unlocked) {
            why = "lock " + std::to_string(spot.lock) + " stayed shut";
            return false;
        }
    }
    // The loop looks only at the locks in its table. This question goes to the fridge as a whole
    // and so also catches a lock that the help's steps should have opened.
    if (!fridge->allLocksRemoved()) {
        why = "some lock is still on the fridge";
        return false;
    }
    if (!tapFridge(DOOR1_OFFSET) || !fridge->getDoor1().opened) {
        why = "door 1 did not open: " + play.lastError();
        return false;
    }
    return true;
}

// The room's steps that one plain tap does not finish.
void addLevel1Actions(HelpPlaythrough& play, GameHarness& h) {
    // The pillow key shows only while the pillow is in the air: tap it up, then catch the key.
    play.setStepAction(19, [&h](HelpPlaythrough& p, const com::velk::quillmoor::scenes::game::common::HelpItem& step) {
        // One attempt is two taps and a wait. The step is checked before each attempt, so no
        // further taps are made once the key is caught.
        for (int attempt = 0; attempt < p.tapsPerStep && !p.isDone(step); ++attempt) {
            if (!p.showOnScreen(p.targetOf(step))) {
                return false;
            }
            const Vector2 at = p.screenPoint(p.targetOf(step));
            h.tap(at.x, at.y);
            // The short wait lets the pillow rise before the second tap lands on the same screen
            // point. Waiting framesAfterTap here instead could let the pillow come down again.
            h.frames(4);
            h.tap(at.x, at.y);
            // Ends as soon as the key is taken. If the catch missed, the wait runs out and the
            // next attempt starts over.
            p.waitUntil([&] { return p.isDone(step); }, p.framesAfterTap);
        }
        return p.isDone(step) || p.fail("the pillow key was never caught");
    });
    // The patch wipes one print per tap, on the print itself rather than the mirror's middle.
    play.setStepAction(36, [&h](HelpPlaythrough& p, const com::velk::quillmoor::scenes::game::common::HelpItem& step) {
        const auto* mirror = level1(p.game())->elementsList->findElement(E::KIND_MIRROR);
        // Offsets from the mirror's position, in the order of the print states: the entry at index
        // 2 belongs to STATE_MIRROR_PRINT1 + 2. Reordering them would make the wait below watch
        // the wrong print.
        const Vector2 prints[] = {{-9, 219}, {39, 251}, {-14, 275}, {31, 299}};
        for (int i = 0; i < 4; ++i) {
            const Vector2 levelPoint{static_cast<float>(mirror->getX()) + prints[i].x,
                                     static_cast<float>(mirror->getY()) + prints[i].y};
            // The patch is selected anew for each print, so the action does not rely on the
            // selection outliving a wipe.
            if (!p.selectItem(C::INVENTORY_PATCH) || !p.showOnScreen(levelPoint)) {
                return false;
            }
            const Vector2 at = p.screenPoint(levelPoint);
            h.tap(at.x, at.y);
            // Relies on the four print states having consecutive ids. Watching the print's own
            // state shows which of the four failed.
            if (!p.waitUntil([&] { return p.game()->getState(C::STATE_MIRROR_PRINT1 + i) == 1; }, p.framesAfterTap)) {
                return p.fail("print " + std::to_string(i + 1) + " was not wiped");
            }
            // Each wipe takes its time before the next print can be started.
            h.frames(p.framesAfterTap);
        }
        // Four wiped prints are not yet the end of the step: it counts as done only when the patch
        // has left the inventory.
        return p.isDone(step) || p.fail("the patch is still held after the four prints");
    });
}

// The level's end as it is stored and shown.
com::velk::testing::playthrough::Course course() {
    // The step actions are handed over as a function because each run has its own HelpPlaythrough
    // to register them on.
    return {LEVEL, addLevel1Actions, finishFridge};
}

// An empty text means success. Otherwise it holds the reason, which is passed on to the test's
// message.
void expectLevelCompleted(GameHarness& h) {
    const std::string why = com::velk::testing::playthrough::levelCompleted(h, LEVEL);
    EXPECT_TRUE(why.empty()) << why;
}

} // namespace

TEST(Level1Help, PointsAtTheStepsInTheOrderOfPlay) {
    GameHarness h;
    Game* game = openLevel1(h);
    ASSERT_NE(game, nullptr);
    auto* help = dynamic_cast<l1::Level1Help*>(game->help.get());
    ASSERT_NE(help, nullptr);
    // The numbers below depend on this length. Steps count from 1 and the list from 0, so step 37
    // sits at index 36.
    ASSERT_EQ(help->getHelpList().size(), 37u);
    EXPECT_TRUE(help->isAvailable);
    l1::Level1* level = help->level;

    // A fresh level starts at the cheese, with no picture.
    help->activateNextAvailable();
    ASSERT_EQ(help->activeHelp, 1);
    EXPECT_EQ(help->getActiveHelp()->elementId, E::KIND_TABLE);
    // -1 stands for a step that needs no item in hand.
    EXPECT_EQ(help->getActiveHelp()->inventoryId, -1);
    // Every target the list names is a real point of its element, not the element's origin.
    for (const auto& item : help->getHelpList()) {
        const Vector2 p = help->getElementPosition(item->elementId, item->positionId);
        const auto* element = level->elementsList->findElement(item->elementId);
        ASSERT_NE(element, nullptr) << item->positionId;
        // Fails only when both coordinates equal the element's own, so a target straight above or
        // beside the origin still passes.
        EXPECT_FALSE(p.x == static_cast<float>(element->getX()) && p.y == static_cast<float>(element->getY()))
            << "element " << item->elementId << " " << item->positionId;
    }

    // Builds a change that runs later. The id and value are captured by copy because the
    // parameters are gone by the time the table calls it. The save follows the write so that the
    // room takes note of the new value.
    auto slot = [&](int id, int value) {
        return [&, id, value] {
            game->setState(id, value);
            game->saveState(true);
        };
    };
    // The same for the inventory: held chooses between adding and removing, and the change is
    // saved either way.
    auto item = [&](int id, bool held) {
        return [&, id, held] {
            if (held) {
                game->inventory->addItem(id);
            } else {
                game->inventory->removeItem(id);
            }
            game->saveState(true);
        };
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
        // The step the help should choose after this change, counted from 1.
        int expected;
    };
    // The rows build on each other, so their order must be kept. Counters are tried on both sides
    // of their limit: 9 taps on the pot stay at step 9 and 10 move on to step 10, while 3 blows on
    // the vase stay at 21 and 4 give 22. Shutting door 2 leads back from 31 to 30, but once the
    // fridge key is taken the shut door no longer matters and the help goes on to 32.
    const std::vector<Change> course = {
        {"cheese taken", slot(C::STATE_CHEESE_TAKEN, 1), 2},
        {"cheese at the mouse", slot(C::STATE_MOUSE_CHEESE_PLACED, 1), 3},
        {"mouse key taken", slot(C::STATE_MOUSE_KEY_TAKEN, 1), 4},
        {"shelf box solved", [&] { level->modelShelfBox->setGameComplete(); }, 5},
        {"shelf key taken", slot(C::STATE_SHELF_KEY_TAKEN, 1), 6},
        {"rod taken", slot(C::STATE_ROD_TAKEN, 1), 7},
        {"fishing solved", [&] { level->modelFishing->setGameComplete(); }, 8},
        {"fish key taken", slot(C::STATE_FISH_KEY_TAKEN, 1), 9},
        {"one tap on the pot", slot(C::STATE_BUSH_DIRT_COUNT, 1), 9},
        {"nine taps on the pot", slot(C::STATE_BUSH_DIRT_COUNT, 9), 9},
        {"ten taps on the pot", slot(C::STATE_BUSH_DIRT_COUNT, 10), 10},
        {"bush key taken", slot(C::STATE_BUSH_KEY_TAKEN, 1), 11},
        {"table box 1 solved", [&] { level->modelTableBox1->setGameComplete(); }, 12},
        {"scissors taken", slot(C::STATE_SCISSORS_TAKEN, 1), 13},
        {"armchair patch cut", slot(C::STATE_CHAIR_PATCH2_REMOVED, 1), 14},
        {"armchair key taken", slot(C::STATE_CHAIR_KEY_TAKEN, 1), 15},
        {"ball taken", slot(C::STATE_BALL_TAKEN, 1), 16},
        {"ball in the pinball", slot(C::STATE_PINBALL_BALL_PLACED, 1), 17},
        {"pinball won", slot(C::STATE_PINBALL_COMPLETED, 1), 18},
        {"pinball key taken", slot(C::STATE_PINBALL_KEY_TAKEN, 1), 19},
        {"pillow key taken", slot(C::STATE_PILLOW_KEY_TAKEN, 1), 20},
        {"hammer taken", slot(C::STATE_SOFA_HAMMER_TAKEN, 1), 21},
        {"three blows on the vase", slot(C::STATE_VASE_HITS_COUNT, 3), 21},
        {"four blows on the vase", slot(C::STATE_VASE_HITS_COUNT, 4), 22},
        {"vase key taken", slot(C::STATE_VASE_KEY_TAKEN, 1), 23},
        {"table box 2 solved", [&] { level->modelTableBox2->setGameComplete(); }, 24},
        {"table box key taken", slot(C::STATE_TABLE_BOX_KEY_TAKEN, 1), 25},
        {"mirror box solved", [&] { level->modelMirrorBox->setGameComplete(); }, 26},
        {"mirror box key taken", slot(C::STATE_MIRROR_BOX_KEY_TAKEN, 1), 27},
        {"lock 8", slot(C::STATE_LOCK_8, 1), 28},
        {"lock 9", slot(C::STATE_LOCK_9, 1), 29},
        {"lock 10", slot(C::STATE_LOCK_10, 1), 30},
        {"door 2 open", slot(C::STATE_FRIDGE_DOOR2_OPENED, 1), 31},
        {"door 2 shut again", slot(C::STATE_FRIDGE_DOOR2_OPENED, 0), 30},
        {"fridge key taken with the door shut", slot(C::STATE_FRIDGE_KEY_TAKEN, 1), 32},
        {"spray taken", slot(C::STATE_SPRAY_TAKEN, 1), 33},
        {"prints shown", slot(C::STATE_MIRROR_PRINT_ACTIVE, 1), 34},
        {"sofa patch cut", slot(C::STATE_SOFA_PATCH1_REMOVED, 1), 35},
        {"patch taken", [&] { slot(C::STATE_SOFA_PATCH_TAKEN, 1)(); item(C::INVENTORY_PATCH, true)(); }, 36},
        {"patch worn away", item(C::INVENTORY_PATCH, false), 37},
    };
    for (const Change& change : course) {
        change.apply();
        // The help is asked afresh after each row, so the result follows from the stored state and
        // not from the step that was active before.
        EXPECT_EQ(nextStep(*help), change.expected) << "after " << change.what;
    }
    EXPECT_EQ(help->getHelpList()[1]->inventoryId, C::INVENTORY_CHEESE);
    EXPECT_EQ(help->getHelpList()[35]->inventoryId, C::INVENTORY_PATCH);
    // The last step also names the mirror beside its main target.
    ASSERT_EQ(help->getHelpList()[36]->extraItems.size(), 1u);
    EXPECT_EQ(help->getHelpList()[36]->extraItems[0].elementId, E::KIND_MIRROR);

    // The keypad counts as solved once written, and then no step is left.
    help->activeHelp = 37;
    // nextStep is not called here on purpose: writing and saving the state must by itself clear
    // the active step.
    slot(C::STATE_ELOCK_12, 1)();
    EXPECT_EQ(help->activeHelp, 0);
    EXPECT_FALSE(help->isAvailable);
}

TEST(Level1Help, ClosingDoor2BeforeTheKeyIsTakenPointsAtTheDoorAgain) {
    GameHarness h;
    Game* game = openLevel1(h);
    ASSERT_NE(game, nullptr);
    SLevelHelp& help = *game->help;
    Fridge* fridge = fridgeOf(game);
    ASSERT_NE(fridge, nullptr);
    // Locks 8 to 10 gone and the steps before them done.
    l1::Level1* level = level1(game);
    // The states are written directly to reach step 27 quickly. The counters and the puzzle models
    // need other values and follow separately.
    for (int s : {C::STATE_CHEESE_TAKEN, C::STATE_MOUSE_CHEESE_PLACED, C::STATE_MOUSE_KEY_TAKEN,
                  C::STATE_SHELF_KEY_TAKEN, C::STATE_ROD_TAKEN, C::STATE_FISH_KEY_TAKEN, C::STATE_BUSH_KEY_TAKEN,
                  C::STATE_SCISSORS_TAKEN, C::STATE_CHAIR_PATCH2_REMOVED, C::STATE_CHAIR_KEY_TAKEN,
                  C::STATE_BALL_TAKEN, C::STATE_PINBALL_BALL_PLACED, C::STATE_PINBALL_COMPLETED,
                  C::STATE_PINBALL_KEY_TAKEN, C::STATE_PILLOW_KEY_TAKEN, C::STATE_SOFA_HAMMER_TAKEN,
                  C::STATE_VASE_KEY_TAKEN, C::STATE_TABLE_BOX_KEY_TAKEN, C::STATE_MIRROR_BOX_KEY_TAKEN}) {
        game->setState(s, 1);
    }
    // A counter needs its full number, not 1: with fewer than 10 taps the help would stop at step
    // 9, and with fewer than 4 blows at step 21.
    game->setState(C::STATE_BUSH_DIRT_COUNT, 10);
    game->setState(C::STATE_VASE_HITS_COUNT, 4);
    // The help judges these puzzles by their models, so the key states written above would not
    // count them as solved.
    level->modelShelfBox->setGameComplete();
    level->modelFishing->setGameComplete();
    level->modelTableBox1->setGameComplete();
    level->modelTableBox2->setGameComplete();
    level->modelMirrorBox->setGameComplete();
    HelpPlaythrough play(h);
    for (int lock : {8, 9, 10}) {
        // Lock 8 takes the table box key, lock 9 the mirror box key and lock 10 the pinball key.
        const int key = lock == 8 ? C::INVENTORY_KEY_TABLE_BOX
                                  : lock == 9 ? C::INVENTORY_KEY_MIRROR_BOX : C::INVENTORY_KEY_PINBALL;
        // Writing the "taken" states did not go through picking the keys up, so the keys are added
        // here for selectItem to find.
        game->inventory->addItem(key);
    }
    game->saveState(true);
    // Guards the setup: if an earlier step were still open, the taps below would start from the
    // wrong place.
    ASSERT_EQ(nextStep(help), 27);
    // The help walks the three locks and door 2 with real taps.
    for (int step = 27; step <= 30; ++step) {
        // Sets the step by hand, so each pass works on a known step whatever the help chose after
        // the last tap.
        help.activeHelp = step;
        const auto& item = *help.getHelpList()[static_cast<std::size_t>(step - 1)];
        // Steps that need no item carry a negative id, and selecting is skipped for them.
        if (item.inventoryId >= 0) {
            ASSERT_TRUE(play.selectItem(item.inventoryId)) << play.lastError();
        }
        ASSERT_TRUE(play.showOnScreen(play.targetOf(item))) << play.lastError();
        const Vector2 p = play.screenPoint(play.targetOf(item));
        h.tap(p.x, p.y);
        h.frames(play.framesAfterTap);
        ASSERT_TRUE(play.isDone(item)) << "step " << step;
    }
    ASSERT_TRUE(fridge->getDoor2().opened);
    EXPECT_EQ(nextStep(help), 31);

    // The close circles beside the open door shut it again.
    const Vector2 closeAt{static_cast<float>(fridge->getX()) + 156.0f, static_cast<float>(fridge->getY()) + 480.0f};
    ASSERT_TRUE(play.showOnScreen(closeAt)) << play.lastError();
    const Vector2 p = play.screenPoint(closeAt);
    h.tap(p.x, p.y);
    h.frames(play.framesAfterTap);
    ASSERT_FALSE(fridge->getDoor2().opened);
    // The door on screen and its stored state have to agree, since the help goes by the stored
    // one.
    EXPECT_EQ(game->getState(C::STATE_FRIDGE_DOOR2_OPENED), 0);
    EXPECT_TRUE(help.isAvailable);
    // The fridge key was not taken, so the help has to go back to opening the door instead of
    // staying at step 31.
    EXPECT_EQ(nextStep(help), 30);
}

TEST(Level1Help, ASkippedPuzzleIsSolvedAndAnnouncedOnlyWhenTheRoomKnowsIt) {
    GameHarness h;
    Game* game = openLevel1(h);
    ASSERT_NE(game, nullptr);
    auto* help = dynamic_cast<l1::Level1Help*>(game->help.get());
    ASSERT_NE(help, nullptr);
    l1::Level1* level = help->level;

    struct Case {
        // The id handed to processUnlockPuzzle, which may differ from the state that records the
        // result.
        int settingsId;
        std::function<bool()> solved;
    };
    // The keypad and the pinball are judged by their state slots, the other five by the
    // gameCompleted flag of their models.
    const std::vector<Case> cases = {
        {C::HELP_ELOCK_12, [&] { return game->getState(C::STATE_ELOCK_12) == 1; }},
        {C::HELP_SHELF_BOX, [&] { return level->modelShelfBox->gameCompleted; }},
        {C::HELP_MIRROR_BOX, [&] { return level->modelMirrorBox->gameCompleted; }},
        {C::HELP_TABLE_BOX1, [&] { return level->modelTableBox1->gameCompleted; }},
        {C::HELP_TABLE_BOX2, [&] { return level->modelTableBox2->gameCompleted; }},
        {C::HELP_FISHING, [&] { return level->modelFishing->gameCompleted; }},
        {C::HELP_PINBALL, [&] { return game->getState(C::STATE_PINBALL_COMPLETED) == 1; }},
    };
    for (const Case& c : cases) {
        const int before = completePlays(h);
        // Makes sure that no earlier skip in the table has already solved this puzzle, which would
        // make the check after it worthless.
        ASSERT_FALSE(c.solved()) << c.settingsId;
        help->processUnlockPuzzle(c.settingsId);
        h.frames(1);
        EXPECT_TRUE(c.solved()) << c.settingsId;
        // Exactly one more play: silence and a doubled announcement both fail.
        EXPECT_EQ(completePlays(h), before + 1) << c.settingsId;
    }
    // Counters the room has no puzzle for: silence.
    const int before = completePlays(h);
    // The calls run without a frame in between, and a single count afterwards covers them all.
    for (int unknown : {-1, 0, C::STATE_ACTIVE_HELP, 83}) {
        help->processUnlockPuzzle(unknown);
    }
    h.frames(1);
    EXPECT_EQ(completePlays(h), before);
}

TEST(Level1Playthrough, FromAFreshSaveToTheClosingStoryThroughTheHelpAndTheLocks) {
    GameHarness h;
    HelpPlaythrough::Result result;
    // playToTheEnd returns an empty text on success, so a failure prints its reason as the
    // difference.
    ASSERT_EQ(com::velk::testing::playthrough::playToTheEnd(h, course(), &result), "");
    EXPECT_EQ(result.stepsDone, 37);
    // Every puzzle skipped: 1 + 1 + 2 + 1 + 2 + 2 + 1 paid skips.
    EXPECT_EQ(result.videosWatched, 37 + 10);
}

// A broken save never costs the player the level: it opens on each and the help still leads to the end.
TEST(Level1Playthrough, FromBrokenSavesItStillOpensAndGoesToTheEnd) {
    // Each damaged store gets its own harness, so nothing carries over from one case to the next.
    // The trace names the store that failed.
    for (const auto& [name, store] : com::velk::testing::playthrough::hostileStores(LEVEL)) {
        SCOPED_TRACE(name);
        GameHarness h;
        // The store has to be in place before the game opens the level, or the run would start
        // from a fresh save.
        com::velk::testing::playthrough::restoreStore(h, store);
        EXPECT_EQ(com::velk::testing::playthrough::playToTheEnd(h, course()), "");
    }
}

TEST(Level1Playthrough, SavedHalfwayAndRestartedItGoesOnToTheEnd) {
    // Step 18 is taking the pinball key, so the first half ends with that key in hand. The check
    // on its state below depends on this number.
    constexpr int HALF = 18;
    com::velk::testing::playthrough::Store store;
    {
        GameHarness first;
        Game* game = openLevel1(first);
        ASSERT_NE(game, nullptr);
        HelpPlaythrough play(first);
        // The actions keep a reference to the harness, so it has to outlive the playthrough they
        // are registered on.
        addLevel1Actions(play, first);
        const HelpPlaythrough::Result result = play.play(HALF);
        ASSERT_EQ(result.stepsDone, HALF) << result.message;
        ASSERT_EQ(game->getState(C::STATE_PINBALL_KEY_TAKEN), 1);
        // The game is stopped before the store is read, so anything written while stopping is
        // included. The copy lives outside this block because the harness ends with it.
        first.stop();
        store = first.host.prefs.stored();
    }

    // A new game over what reached the store.
    GameHarness second;
    com::velk::testing::playthrough::restoreStore(second, store);
    Game* game = openLevel1(second);
    ASSERT_NE(game, nullptr);
    // What was done stays done: the keys fetched so far are still held.
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_MOUSE));
    // This key came from the last step before the restart, so it shows that the save reached right
    // up to the stop.
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_PINBALL));
    HelpPlaythrough play(second);
    // Registered again because the actions belong to one playthrough object and the first one is
    // gone.
    addLevel1Actions(play, second);
    const HelpPlaythrough::Result result = play.play();
    ASSERT_TRUE(result.completed) << result.message;
    // 37 - 18 leaves 19 steps. A higher count would mean that finished steps were played again.
    EXPECT_EQ(result.stepsDone, 37 - HALF);
    std::string why;
    // The help's steps end without opening the remaining key locks and door 1, so the level is not
    // complete until this has run.
    ASSERT_TRUE(finishFridge(second, play, why)) << why;
    expectLevelCompleted(second);
}

// Makes this level's course available outside this file, where course() itself cannot be reached
// because of its unnamed namespace.
com::velk::testing::playthrough::Course com::velk::testing::courses::level1() {
    return course();
}
