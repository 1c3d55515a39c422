/*
 * Plays a small trial level by following the game's own help, and checks what the playthrough
 * reports, both when it finishes and when a step cannot be done. The factory given to Game builds
 * a TrialLevel, which supplies the elements and the help steps. Elements and help meet in the
 * game's numbered states: a tap or a skipped puzzle sets a state, and the matching step counts as
 * done once its condition on that state holds. openTrialLevel must succeed before the playthrough
 * starts, since it waits for the settings, shows the scene and lets it come to rest.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/ScenesCodes.h"
#include "app/scenes/ScenesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementsList.h"
#include "app/scenes/game/common/HitAreasList.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/MiniGameManager.h"
#include "app/scenes/game/common/SBasicLevel.h"
#include "app/scenes/game/common/SElement.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "core/graphics/GameCanvas.h"
#include "core/misc/Common.h"
#include "support/LogCapture.h"
#include "support/harness/GameHarness.h"
#include "support/harness/HelpPlaythrough.h"

namespace {

using com::velk::core::misc::Vector2;
using com::velk::quillmoor::GameManager;
using com::velk::quillmoor::managers::GameSounds;
using com::velk::quillmoor::scenes::ScenesCodes;
using com::velk::quillmoor::scenes::game::Game;
using com::velk::testing::GameHarness;
using com::velk::testing::HelpPlaythrough;
namespace c = com::velk::quillmoor::scenes::game::common;
using Kind = com::velk::platform::AdService::Kind;

// A small level for the help-driven playthrough: a chest that gives a key when tapped, a door that
// opens with the key, and a puzzle box whose puzzle only the help can solve. They stand far apart on
// the panorama (the box across the seam), so each target has to be scrolled into view first.
constexpr int LENGTH = 3000;
constexpr int KIND_CHEST = 1;
constexpr int KIND_DOOR = 2;
constexpr int KIND_BOX = 3;
// ITEM_KEY and KIND_BOX are both 3 without clashing: item ids go to the inventory, kinds to the
// element list.
constexpr int ITEM_KEY = 3;
constexpr int STATE_CHEST_OPENED = 10;
constexpr int STATE_DOOR_OPENED = 11;
constexpr int STATE_BOX_SOLVED = 12;
constexpr int STATE_ACTIVE_HELP = 75;
// Read through getState like the STATE_ ids, so its number must differ from theirs. The puzzle's
// helpSettingsId, the skip settings of the puzzle step and processUnlockPuzzle all have to use
// this same id.
constexpr int HELP_BOX = 76;
constexpr int HIT_PART = 1;

// Tests and counts a tap here and leaves its effect to onTap, so a test can tell a target that was
// missed from one that was hit but refused.
class TrialElement : public c::SElement {
public:
    TrialElement(Game* game, int kind, int x, int y, int hitY) : SElement(kind, x, y), game(game) {
        // The area is placed relative to the element. All three elements stand at y 0, so hitY
        // alone sets how far down the target lies.
        hitAreas.add(HIT_PART, {0.0f, static_cast<float>(hitY)}, 50);
    }
    bool hitTest(int hitX, int hitY) override {
        // A negative index means HIT_PART is not among the parts that were hit. The element's x is
        // a place on the panorama, so getDrawX turns it into the screen coordinates the tap comes
        // in.
        if (com::velk::core::misc::Common::findArrayValue(hitAreas.hitTest(hitX, hitY, game->getDrawX(x), y),
                                                          HIT_PART) < 0) {
            return false;
        }
        // Counted before onTap, so a tap on the door without the key counts too; the test that
        // gets stuck expects three of those.
        ++taps;
        return onTap();
    }
    void redraw(com::velk::core::graphics::GameCanvas& canvas, int layerId) override {
        if (layerId == c::ILevel::LAYER_MAIN) {
            const Vector2 m = hitAreas.getMiddle(HIT_PART);
            // Uses the same getDrawX shift as hitTest, so the square stays on the target while the
            // panorama scrolls.
            canvas.drawColorRectangle({0.3f, 0.5f, 0.2f, 1.0f}, {game->getDrawX(x) + m.x - 50.0f, y + m.y - 50.0f},
                                      {100.0f, 100.0f});
        }
    }
    Vector2 getPosition(const std::string& id) override {
        // An id other than HIT_PART adds no offset, which leaves the element's own x and y. For
        // the chest HIT_PART leads to 350 across and 420 down, without the scroll that getDrawX
        // applies.
        const Vector2 m = id == "HIT_PART" ? hitAreas.getMiddle(HIT_PART) : Vector2{};
        return {static_cast<float>(x) + m.x, static_cast<float>(y) + m.y};
    }
    virtual bool onTap() = 0;

    Game* game;
    c::HitAreasList hitAreas;
    int taps = 0;
};

class Chest : public TrialElement {
public:
    Chest(Game* game, int x) : TrialElement(game, KIND_CHEST, x, 0, 420) {}
    bool onTap() override {
        // The state guards the gift: a later tap is still answered with true but adds no second
        // key.
        if (game->getState(STATE_CHEST_OPENED) == 0) {
            game->setState(STATE_CHEST_OPENED, 1);
            game->inventory->addItem(ITEM_KEY);
            game->saveState(true);
        }
        return true;
    }
};

class Door : public TrialElement {
public:
    Door(Game* game, int x) : TrialElement(game, KIND_DOOR, x, 0, 300) {}
    bool onTap() override {
        // Holding the key is not enough, it has to be the selected item. Otherwise the door stays
        // shut, plays the click and still answers true.
        if (game->getState(STATE_DOOR_OPENED) == 0 && game->inventory->activeItem == ITEM_KEY) {
            game->inventory->removeItem(ITEM_KEY);
            game->setState(STATE_DOOR_OPENED, 1);
            game->saveState(true);
        } else {
            game->gameSounds->playSound(game->gameSounds->click, false);
        }
        return true;
    }
};

// Closes itself 51 frames after it finds the box solved, as the game's puzzles do.
class BoxPuzzle : public c::SMiniGame {
public:
    explicit BoxPuzzle(Game* game) : SMiniGame(game) { helpSettingsId = HELP_BOX; }
    bool hitTest(int hitX, int hitY, bool, bool) override {
        // On an 800-wide canvas cx is 400, so hits run from 201 to 599 across and from 171 to 469
        // down. A hit changes no state, so tapping cannot solve the puzzle.
        const int cx = GameManager::GAME_WIDTH / 2;
        return hitX > cx - 200 && hitX < cx + 200 && hitY > 170 && hitY < 470;
    }
    void update() override {
        // The && keeps finishTime at 0 until the box is solved. Comparing with exactly 51 asks for
        // the close once, even if update runs again afterwards.
        if (game->getState(STATE_BOX_SOLVED) == 1 && ++finishTime == 51) {
            game->closeMiniGame();
        }
    }
    void redraw(com::velk::core::graphics::GameCanvas& canvas) override {
        const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
        canvas.drawColorRectangle({0.5f, 0.4f, 0.2f, 1.0f}, {cx - 200.0f, 170.0f}, {400.0f, 300.0f});
    }
    int finishTime = 0;
};

class Box : public TrialElement {
public:
    Box(Game* game, int x) : TrialElement(game, KIND_BOX, x, 0, 480) {}
    bool onTap() override {
        // A solved box opens nothing more. The puzzle is handed over through a unique_ptr, so the
        // box keeps no pointer to it.
        if (game->getState(STATE_BOX_SOLVED) == 0) {
            game->openMiniGame(std::make_unique<BoxPuzzle>(game), true);
        }
        return true;
    }
};

class TrialElements : public c::ElementsList {
public:
    explicit TrialElements(Game* game) : game(game) {}
    // The height is ignored, as the element classes fix their y at 0. A new kind needs a case here
    // as well as a line in addElements, or it yields null.
    std::unique_ptr<c::SElement> createElement(int kind, int x, int) override {
        switch (kind) {
        case KIND_CHEST:
            return std::make_unique<Chest>(game, x);
        case KIND_DOOR:
            return std::make_unique<Door>(game, x);
        case KIND_BOX:
            return std::make_unique<Box>(game, x);
        default:
            return nullptr;
        }
    }
    Game* game;
};

// Declared ahead because TrialHelp keeps a pointer to the level while the level creates TrialHelp.
// The bodies that come after both classes can use the full type.
class TrialLevel;

class TrialHelp : public c::SLevelHelp {
public:
    TrialHelp(Game* game, TrialLevel* level, bool doorStepShowsKey);
    bool checkCustomCondition(const std::string& name) override {
        // The name must match the one given to setCustomCondition in the constructor, or the
        // puzzle step's condition stays false.
        return name == "BoxSolved" && game->getState(STATE_BOX_SOLVED) == 1;
    }
    // Takes the place of solving the puzzle by hand. Setting the state both fulfils the BoxSolved
    // condition and starts the closing count in BoxPuzzle::update.
    void processUnlockPuzzle(int settingsId) override {
        if (settingsId == HELP_BOX) {
            game->gameSounds->playSound(game->gameSounds->complete, false);
            game->setState(STATE_BOX_SOLVED, 1);
            game->saveState(true);
        }
    }
    Vector2 getElementPosition(int elementId, const std::string& positionId) override;

    TrialLevel* level;
};

class TrialLevel : public c::SBasicLevel {
public:
    TrialLevel(Game* game, bool doorStepShowsKey)
        : SBasicLevel(game, {500, LENGTH, &GameSounds::musicRoom, {0.2f, 0.3f, 0.4f, 1.0f}}),
          doorStepShowsKey(doorStepShowsKey) {}

protected:
    std::unique_ptr<c::ElementsList> createElementsList() override { return std::make_unique<TrialElements>(game); }
    // The door stands 1150 after the chest and the box 1200 after the door; across the seam it is
    // 650 from the box to the chest. Moving them can break the off-screen checks in the first
    // test.
    void addElements(c::ElementsList& list) override {
        list.add(KIND_CHEST, 350, 0);
        list.add(KIND_DOOR, 1500, 0);
        list.add(KIND_BOX, 2700, 0);
    }
    std::unique_ptr<c::SLevelHelp> createHelp() override {
        // By now doorStepShowsKey has its value: a virtual call made while SBasicLevel is still
        // being constructed would not reach this override.
        return std::make_unique<TrialHelp>(game, this, doorStepShowsKey);
    }
    bool doorStepShowsKey;
};

TrialHelp::TrialHelp(Game* game, TrialLevel* owner, bool doorStepShowsKey) : SLevelHelp(game), level(owner) {
    initSettings(STATE_ACTIVE_HELP);
    // Steps are numbered from 1 in the order they are added. The chest has to come before the
    // door, which needs its key.
    addItem(KIND_CLICK, KIND_CHEST, "HIT_PART", 0).setStateCondition(STATE_CHEST_OPENED, 1);
    // The reference is used before the next addItem, so it does not matter whether adding an item
    // moves the earlier ones.
    c::HelpItem& door = addItem(KIND_CLICK, KIND_DOOR, "HIT_PART", 0).setStateCondition(STATE_DOOR_OPENED, 1);
    if (doorStepShowsKey) {
        // With the key on the step, the playthrough selects it before tapping the door; without it
        // the tap comes with no key in hand.
        door.setInventory(ITEM_KEY);
    }
    // The 2 is the number of skips the puzzle takes: two of the five videos go to it, and HELP_BOX
    // ends at 2.
    addItem(KIND_PUZZLE, KIND_BOX, "HIT_PART", 0).setCustomCondition("BoxSolved").setSkipPuzzleSettings(HELP_BOX, 2);
    updateState();
}

Vector2 TrialHelp::getElementPosition(int elementId, const std::string& positionId) {
    return level->getElementPosition(elementId, positionId);
}

// The whole game with the generated data pack, showing the game scene over the trial level.
Game* openTrialLevel(GameHarness& h, bool doorStepShowsKey) {
    h.start();
    // settingsManager is null at first and is dereferenced right below, so wait for it within a
    // limit. A timeout gives null, which the tests check before they use the game.
    if (!h.runUntil([&] { return h.game().settingsManager != nullptr; }, 300)) {
        return nullptr;
    }
    h.game().settingsManager->activeLevel = 1;
    // The scene manager takes over the scene, so the raw pointer fetched below is only borrowed.
    // The flag is captured by value, so the factory does not depend on when it is called.
    h.scenes().showScene(std::make_unique<Game>(&h.scenes(),
                                                [doorStepShowsKey](Game* game, int) {
                                                    return std::make_unique<TrialLevel>(game, doorStepShowsKey);
                                                }),
                         ScenesCodes::SCENE_GAME);
    Game* game = h.scenes().sceneAs<Game>();
    if (!h.runUntil([&] { return game->isLevelReady() && !game->isAnimated(); }, 120)) {
        return nullptr;
    }
    return game;
}

int rewardedShows(const GameHarness& h) {
    int n = 0;
    for (Kind k : h.host.ads.shows) {
        // Counted from what the ad host was asked to show, which gives the test a figure
        // independent of videosWatched.
        n += k == Kind::Rewarded ? 1 : 0;
    }
    return n;
}

} // namespace

TEST(HelpPlaythrough, CompletesATapAnItemOnATargetAndAPuzzleSkipThroughTheHelpAlone) {
    // The usual canvas, and a wide one on which the help button and the boxes stand elsewhere.
    const int screenWidths[] = {1600, 2560};
    for (int screenWidth : screenWidths) {
        SCOPED_TRACE(::testing::Message() << "screen " << screenWidth << " x 1280");
        // Declared before the harness, so it captures start-up as well and outlives the harness.
        com::velk::testing::LogCapture log;
        GameHarness h(screenWidth, 1280);
        Game* game = openTrialLevel(h, true);
        ASSERT_NE(game, nullptr);
        // The canvas is 800 or 1280 wide, both less than the door's 1500.
        ASSERT_EQ(GameManager::GAME_WIDTH, screenWidth / 2);
        // The door starts off screen on the right, the box (across the seam) on the left.
        ASSERT_GT(game->getDrawX(1500), GameManager::GAME_WIDTH);
        // Across the seam 2700 counts as 2700 - 3000 = -300 before any scroll. The target reaches
        // 50 to each side, so below -50 none of it is in view.
        ASSERT_LT(game->getDrawX(2700), -50);

        HelpPlaythrough play(h);
        const HelpPlaythrough::Result result = play.play();
        ASSERT_TRUE(result.completed) << result.message;
        EXPECT_EQ(result.stepsDone, 3);
        // One video per hint, and two skips of the puzzle.
        EXPECT_EQ(result.videosWatched, 5);
        EXPECT_EQ(rewardedShows(h), 5);
        EXPECT_EQ(game->getState(STATE_CHEST_OPENED), 1);
        EXPECT_EQ(game->getState(STATE_DOOR_OPENED), 1);
        EXPECT_EQ(game->getState(STATE_BOX_SOLVED), 1);
        EXPECT_EQ(game->getState(HELP_BOX), 2);
        // The key was used up on the door, the puzzle closed itself, and nothing is left for the help.
        EXPECT_FALSE(game->inventory->isInventoryItemExist(ITEM_KEY));
        EXPECT_FALSE(game->getMiniGameManager()->isActive());
        // Together with the inactive manager, a count of 1 shows that the puzzle was opened and
        // closed again, not that it never opened.
        EXPECT_EQ(game->getMiniGameManager()->getOpenedGamesCount(), 1);
        EXPECT_EQ(game->help->activeHelp, 0);
        // Each target was tapped once: the first tap on the door already carried the key.
        auto* level = dynamic_cast<TrialLevel*>(game->getLevel());
        ASSERT_NE(level, nullptr);
        for (int kind : {KIND_CHEST, KIND_DOOR, KIND_BOX}) {
            // The tap counter belongs to TrialElement, so the level's general element type has to
            // be cast first.
            auto* element = dynamic_cast<TrialElement*>(level->getElements()->findElement(kind));
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(element->taps, 1) << "element " << kind;
        }
        h.frames(1);
        EXPECT_TRUE(game->help->buttonHidden);
        EXPECT_EQ(log.count("Incorrect"), 0);
        EXPECT_EQ(log.count("Missing"), 0);
    }
}

TEST(HelpPlaythrough, ReportsTheStepItGotStuckOn) {
    GameHarness h;
    // The door's step does not show the key, so the harness taps the door without it.
    Game* game = openTrialLevel(h, false);
    ASSERT_NE(game, nullptr);
    HelpPlaythrough play(h);
    // This limit comes back twice below, in the message and as the door's tap count.
    play.tapsPerStep = 3;
    const HelpPlaythrough::Result result = play.play();
    EXPECT_FALSE(result.completed);
    // Step 2 is the door, with only the chest's step done before it.
    EXPECT_EQ(result.stuckStep, 2);
    EXPECT_EQ(result.stepsDone, 1);
    EXPECT_NE(result.message.find("step 2 of 3"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("not done after 3 taps"), std::string::npos) << result.message;
    // It did reach the door: the taps landed on it.
    auto* level = dynamic_cast<TrialLevel*>(game->getLevel());
    ASSERT_NE(level, nullptr);
    auto* door = dynamic_cast<TrialElement*>(level->getElements()->findElement(KIND_DOOR));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->taps, 3);
    // The key from the chest was held but not active, so the taps took the click branch of
    // Door::onTap.
    EXPECT_EQ(game->getState(STATE_DOOR_OPENED), 0);
}
