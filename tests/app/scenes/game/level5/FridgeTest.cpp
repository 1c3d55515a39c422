#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level5Fixture.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level5/elements/ElementFridge.h"
#include "app/scenes/game/level5/minigames/MiniGameFridgeLock.h"
#include "app/scenes/game/level5/minigames/ModelPig.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level5 {
namespace {

using l5::elements::ElementFridge;
using l5::minigames::MiniGameFridgeLock;

class ShopFridge : public Level5Fixture {
protected:
    bool openFridge(const std::map<int, int>& slots = {}) {
        // The coin lies at the cashier unless a test puts it here.
        std::map<int, int> all = slots;
        all.insert({C::STATE_COIN_PLACE_INDEX, 3});
        if (!openShop(all, {}, 1600)) {
            return false;
        }
        fridge = element<ElementFridge>(E::KIND_FRIDGE);
        return fridge != nullptr;
    }
    bool reopenFridge() {
        h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
        return h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300) && openFridge();
    }
    // Types digits on the open keypad by mouse.
    void typeKeys(const std::string& digits) {
        for (char digit : digits) {
            const int k = digit - '1';
            h.tap(static_cast<float>(cx() - 94 + 94 * (k % 3)), static_cast<float>(252 + 94 * (k / 3)));
        }
    }

    ElementFridge* fridge = nullptr;
};

// The keypad opens on a code ending in 1 7 6 3 (only the last four digits count); the fridge's lock
// then goes on the first level frame after the keypad has closed itself. The keypad keeps the shop's
// music.
TEST_F(ShopFridge, KeypadOpensTheLock) {
    struct Case {
        std::string typed;
        bool opens;
    };
    for (const Case& c : std::vector<Case>{{"1763", true}, {"51763", true}, {"15281", false}, {"176", false}}) {
        SCOPED_TRACE("typed " + c.typed);
        ASSERT_TRUE(openFridge({{C::STATE_FRIDGE_UNLOCKED, 0}}));
        const int musicIns = plays("snd_music_in");
        tapAt(*fridge, -86, 329);
        auto* keypad = dynamic_cast<MiniGameFridgeLock*>(game->getMiniGameManager()->getActiveGame());
        ASSERT_NE(keypad, nullptr);
        EXPECT_EQ(keypad->helpSettingsId, C::HELP_FRIDGE_LOCK);
        EXPECT_EQ(plays("snd_music_in"), musicIns);
        typeKeys(c.typed);
        EXPECT_EQ(slot(C::STATE_FRIDGE_UNLOCKED), c.opens ? 1 : 0);
        if (c.opens) {
            ASSERT_TRUE(h.runUntil([&] { return !game->getMiniGameManager()->isActive(); }, 80));
            EXPECT_FALSE(fridge->isUnlocked()) << "no level frame has run since the keypad closed";
            h.frames(1);
            EXPECT_TRUE(fridge->isUnlocked());
        } else {
            EXPECT_TRUE(game->getMiniGameManager()->isActive());
            game->closeMiniGame();
            h.frames(2);
        }
        h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
        ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
    }
    // The help's skip while the keypad is open solves it: it closes by itself.
    ASSERT_TRUE(openFridge({{C::STATE_FRIDGE_UNLOCKED, 0}}));
    tapAt(*fridge, -86, 329);
    ASSERT_TRUE(game->getMiniGameManager()->isActive());
    game->setState(C::STATE_FRIDGE_UNLOCKED, 1);
    ASSERT_TRUE(h.runUntil([&] { return !game->getMiniGameManager()->isActive(); }, 80));
    h.frames(1);
    EXPECT_TRUE(fridge->isUnlocked());
}

// What a tap on each part does, by the state of lock and door and by the pig's wish.
TEST_F(ShopFridge, TapTable) {
    // Locked: the door only rattles, the goods inside are behind it, the lock opens the keypad.
    ASSERT_TRUE(openFridge({{C::STATE_FRIDGE_UNLOCKED, 0}, {C::STATE_FRIDGE_DOOR_OPENED, 0}}));
    int shakes = plays("snd_door_shake");
    ASSERT_TRUE(tapElement(*fridge, 3, 241));
    EXPECT_EQ(plays("snd_door_shake"), shakes + 1);
    EXPECT_FALSE(fridge->isDoorOpen());
    ASSERT_TRUE(tapElement(*fridge, 51, 227)); // the cheese lies behind the shut door
    EXPECT_EQ(plays("snd_door_shake"), shakes + 2);
    EXPECT_FALSE(game->getMiniGameManager()->isActive());
    ASSERT_TRUE(tapElement(*fridge, -86, 329));
    EXPECT_TRUE(game->getMiniGameManager()->isActive());
    game->closeMiniGame();
    h.frames(2);

    // Unlocked: the door opens, the goods answer, the door closes again.
    h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
    ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
    ASSERT_TRUE(openFridge({{C::STATE_FRIDGE_UNLOCKED, 1}}));
    ASSERT_TRUE(fridge->isUnlocked());
    ASSERT_TRUE(tapElement(*fridge, 3, 241));
    EXPECT_TRUE(fridge->isDoorOpen());
    EXPECT_EQ(slot(C::STATE_FRIDGE_DOOR_OPENED), 1);
    h.frames(20);
    struct Hop {
        const char* name;
        int lx, ly;
    };
    for (const Hop& hop : std::vector<Hop>{{"cheese", 51, 227}, {"sausage", -65, 220}, {"yogurt", 59, 342}}) {
        SCOPED_TRACE(hop.name);
        const int jumps = plays("snd_item_jump");
        ASSERT_TRUE(tapElement(*fridge, hop.lx, hop.ly));
        EXPECT_EQ(plays("snd_item_jump"), jumps + 1);
    }
    // The milk: taken once, then it only hops.
    ASSERT_TRUE(tapElement(*fridge, -59, 341));
    EXPECT_TRUE(fridge->isMilkTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_MILK));
    EXPECT_EQ(slot(C::STATE_MILK_TAKEN), 1);
    int jumps = plays("snd_item_jump");
    ASSERT_TRUE(tapElement(*fridge, -59, 341));
    EXPECT_EQ(plays("snd_item_jump"), jumps + 1);
    // The meat waits for the pig's wish.
    for (int wish : {l5::minigames::ModelPig::NOT_ASKED, C::INVENTORY_HAT}) {
        level->modelPig->requiredItem = wish;
        jumps = plays("snd_item_jump");
        ASSERT_TRUE(tapElement(*fridge, 35, 493));
        EXPECT_EQ(plays("snd_item_jump"), jumps + 1) << "wish " << wish;
        EXPECT_FALSE(fridge->isMeatTaken());
    }
    level->modelPig->requiredItem = C::INVENTORY_MEAT;
    ASSERT_TRUE(tapElement(*fridge, 35, 493));
    EXPECT_TRUE(fridge->isMeatTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_MEAT));
    EXPECT_EQ(slot(C::STATE_MEAT_TAKEN), 1);
    EXPECT_FALSE(tapElement(*fridge, 35, 500)) << "the meat is gone";
    // Closing: a tap where the opened door stands.
    ASSERT_TRUE(tapElement(*fridge, 197, 288));
    EXPECT_FALSE(fridge->isDoorOpen());
    EXPECT_EQ(slot(C::STATE_FRIDGE_DOOR_OPENED), 0);
    ASSERT_TRUE(reopenFridge());
    EXPECT_FALSE(fridge->isDoorOpen());
    EXPECT_TRUE(fridge->isMilkTaken());
    EXPECT_TRUE(fridge->isMeatTaken());
}

// The coin on top of the fridge is picked up only when it lies here.
TEST_F(ShopFridge, CoinOnTop) {
    ASSERT_TRUE(openShop({{C::STATE_COIN_PLACE_INDEX, 1}, {C::STATE_COIN_TAKEN, 0}}, {}, 1600));
    fridge = element<ElementFridge>(E::KIND_FRIDGE);
    ASSERT_NE(fridge, nullptr);
    const int coins = plays("snd_coin_pick");
    ASSERT_TRUE(tapElement(*fridge, 75, 101));
    EXPECT_EQ(plays("snd_coin_pick"), coins + 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_COIN));
    EXPECT_FALSE(tapElement(*fridge, 75, 101));
}

// Taps on the egg box, door open or shut: four throw an egg each that breaks on the floor, the fifth
// lets the whole egg fall, later ones only shake the box. A reload shows the broken eggs at their
// places and the whole egg at rest, which a tap then takes.
TEST_F(ShopFridge, EggBox) {
    ASSERT_TRUE(openFridge({{C::STATE_EGGS_DROPPED, 0}, {C::STATE_EGG_TAKEN, 0}}));
    for (int tap = 1; tap <= 6; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        const int jumps = plays("snd_jump");
        ASSERT_TRUE(tapElement(*fridge, -52, 88));
        EXPECT_EQ(plays("snd_jump"), jumps + (tap <= 5 ? 2 : 1));
        EXPECT_EQ(fridge->getEggsDropped(), std::min(tap, 5));
        EXPECT_EQ(slot(C::STATE_EGGS_DROPPED), std::min(tap, 5));
        if (tap <= 4) {
            EXPECT_TRUE(fridge->getEgg(tap - 1).active);
            EXPECT_EQ(fridge->getEgg(tap - 1).frame, 0);
        }
        EXPECT_EQ(fridge->getWholeEgg().isActive(), tap >= 5);
        h.frames(60);
        if (tap <= 4) {
            EXPECT_EQ(fridge->getEgg(tap - 1).frame, 1) << "broken on the floor";
            EXPECT_GE(fridge->getEgg(tap - 1).y, ElementFridge::FLOOR_Y - ElementFridge::FLOOR_SPREAD);
        }
    }
    EXPECT_EQ(plays("snd_explode2"), 4);

    ASSERT_TRUE(reopenFridge());
    const float floorX[] = {-72, 28, -132, 78};
    for (int k = 0; k < ElementFridge::EGGS; ++k) {
        EXPECT_EQ(fridge->getEgg(k).frame, 1);
        EXPECT_FLOAT_EQ(fridge->getEgg(k).x, floorX[k]);
    }
    ASSERT_TRUE(fridge->getWholeEgg().isActive());
    const core::misc::Vector2 egg = fridge->getPosition("itemEgg");
    EXPECT_NEAR(egg.y, 610.0f, 1.0f);
    ASSERT_TRUE(tapElement(*fridge, static_cast<int>(egg.x) - fridge->getX(), static_cast<int>(egg.y)));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_EGG));
    EXPECT_EQ(slot(C::STATE_EGG_TAKEN), 1);
    EXPECT_FALSE(fridge->getWholeEgg().isActive());

    // A stored count past the box's taps is read as the last one, so the egg is still there to take.
    LogCapture log;
    game->setState(C::STATE_EGG_TAKEN, 0);
    game->setState(C::STATE_EGGS_DROPPED, 9);
    ASSERT_TRUE(reopenFridge());
    EXPECT_EQ(fridge->getEggsDropped(), ElementFridge::EGG_TAPS);
    EXPECT_TRUE(fridge->getWholeEgg().isActive());
    EXPECT_EQ(log.count("Level 5: the stored egg box taps 9"), 1);
}

// The whole egg lands and bounces before it lies still. A player's tap pressed on the egg where it is
// drawn, 20 units above its bottom, at any moment from its first touch of the floor, and let go a few
// frames later at the same place takes it, though the egg has moved on meanwhile.
TEST_F(ShopFridge, LandingEggTakenWhereItIsDrawn) {
    // Frames after the first touch of the floor when the finger goes down, and how long it stays.
    struct Case {
        int after;
        int hold;
    };
    for (const Case& c : std::vector<Case>{{0, 6}, {3, 8}, {12, 6}, {20, 10}, {30, 4}}) {
        SCOPED_TRACE("pressed " + std::to_string(c.after) + " frames after landing, held " +
                     std::to_string(c.hold));
        ASSERT_TRUE(openFridge({{C::STATE_EGGS_DROPPED, 4}, {C::STATE_EGG_TAKEN, 0}}));
        game->inventory->removeItem(C::INVENTORY_EGG);
        ASSERT_TRUE(tapElement(*fridge, -52, 88));
        const auto& egg = fridge->getWholeEgg();
        ASSERT_TRUE(h.runUntil([&] { return egg.getY() >= static_cast<int>(egg.getBottomY()); }, 120));
        h.frames(c.after);
        const float x = static_cast<float>(sx(*fridge, egg.getX()));
        const float y = static_cast<float>(egg.getY() - 20);
        h.press(x, y);
        h.frames(c.hold);
        h.release(x, y);
        h.frames(1);
        EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_EGG));
        EXPECT_EQ(slot(C::STATE_EGG_TAKEN), 1);
    }
}

} // namespace
} // namespace com::velk::testing::level5
