#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../LevelCourses.h"
#include "app/GameManager.h"
#include "app/managers/SettingsManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/HelpItem.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Elements.h"
#include "app/scenes/game/level5/elements/ElementDressroom.h"
#include "app/scenes/game/level5/elements/ElementNuts.h"
#include "app/scenes/game/level5/minigames/ModelCart.h"
#include "app/scenes/game/level5/minigames/ModelPig.h"
#include "core/misc/Common.h"
#include "core/misc/Types.h"
#include "core/misc/Math.h"
#include "support/harness/GameHarness.h"
#include "support/harness/HelpPlaythrough.h"
#include "support/harness/LevelPlaythrough.h"

namespace {

namespace l5 = com::velk::quillmoor::scenes::game::level5;
using com::velk::core::misc::Common;
using com::velk::core::misc::Vector2;
using com::velk::quillmoor::GameManager;
using com::velk::quillmoor::scenes::game::Game;
using com::velk::quillmoor::scenes::game::common::HelpItem;
using com::velk::testing::GameHarness;
using com::velk::testing::HelpPlaythrough;
using C = l5::Level5Constants;
using E = l5::Level5Elements;
using l5::minigames::ModelCart;

constexpr int LEVEL = 5;
constexpr int STEPS = 67;
// The two pushes of a fresh shop bring the cart under the fruit crates: the fruit lands in it there.
constexpr float UNDER_FRUITS_FROM = 1180.0f;
constexpr float UNDER_FRUITS_TO = 1240.0f;
constexpr float CASHIER_X = 440.0f;
// Where the cart's ends are pushed (from its drawn position): the handle drives it right, the front left.
constexpr Vector2 CART_HANDLE{-110.0f, 431.0f};
constexpr Vector2 CART_FRONT{85.0f, 496.0f};

l5::Level5* level5(Game* game) { return dynamic_cast<l5::Level5*>(game->getLevel()); }

ModelCart& cartOf(HelpPlaythrough& p) { return *level5(p.game())->modelCart; }

// The cart's level x on the wrapping panorama.
float cartX(HelpPlaythrough& p) {
    return static_cast<float>(Common::mod(static_cast<int>(cartOf(p).cartPosition), l5::Level5::TOTAL_LENGTH));
}

// The shortest way from a to b along the wrapping panorama.
float along(float a, float b) {
    const int length = l5::Level5::TOTAL_LENGTH;
    return static_cast<float>(Common::mod(static_cast<int>(b - a) + length / 2, length) - length / 2);
}

// One push of the cart by one of its ends, with nothing selected, waiting until it stands still.
bool pushCart(HelpPlaythrough& p, GameHarness& h, Vector2 end) {
    if (!p.deselectItem()) {
        return false;
    }
    const Vector2 at{cartX(p) + end.x, end.y};
    if (!p.showOnScreen(at)) {
        return false;
    }
    const Vector2 s = p.screenPoint(at);
    const float before = cartOf(p).cartPosition;
    h.tap(s.x, s.y);
    p.waitUntil([&] { return cartOf(p).cartPosition != before; }, 5);
    float last = cartOf(p).cartPosition;
    p.waitUntil(
        [&] {
            const float now = cartOf(p).cartPosition;
            const bool still = now == last;
            last = now;
            return still;
        },
        120);
    return cartOf(p).cartPosition != before || p.fail("a push on the cart did not move it");
}

// Pushes the cart until its level x is within [from, to] (on the wrapping panorama).
bool bringCart(HelpPlaythrough& p, GameHarness& h, float from, float to, const std::string& where) {
    for (int push = 0; push < 60; ++push) {
        const float toFrom = along(cartX(p), from);
        const float toTo = along(cartX(p), to);
        if (toFrom <= 0.0f && toTo >= 0.0f) {
            return true;
        }
        const bool right = toFrom > 0.0f;
        if (!pushCart(p, h, right ? CART_HANDLE : CART_FRONT)) {
            return false;
        }
    }
    return p.fail("the cart never came " + where + " (it stands at " + std::to_string(cartX(p)) + ")");
}

// The shop's steps that one plain tap on the target does not do.
// fullCartTime receives the play time shown when the paying begins: the timer stopped at the twelfth good.
void addLevel5Actions(HelpPlaythrough& play, GameHarness& h, int& fullCartTime) {
    // A jar counts as emptied only when its nuts have run into the bag, 50 frames after the tap.
    play.framesAfterTap = l5::elements::ElementNuts::POUR_TIME - l5::elements::ElementNuts::STORED_AT + 20;
    // The fruit is thrown from its crate and lands in the cart only when the cart stands under it.
    for (int step : {1, 2}) {
        play.setStepAction(step, [&h](HelpPlaythrough& p, const HelpItem& item) {
            if (!bringCart(p, h, UNDER_FRUITS_FROM, UNDER_FRUITS_TO, "under the fruit crates")) {
                return false;
            }
            return p.tapUntilDone(item, -1, "no thrown fruit landed in the cart", 20);
        });
    }
    // The egg box and the fridge's coin lie in the inventory bar's band: tapped left of its boxes.
    for (int step : {3, 19}) {
        play.setStepAction(step, [](HelpPlaythrough& p, const HelpItem& item) {
            return p.tapUntilDone(item, -1, "the fridge's top was tapped in vain", 12, 50.0f);
        });
    }
    // The rings answer only a drag: each is pulled down to its end.
    for (int step : {59, 62}) {
        play.setStepAction(step, [&h](HelpPlaythrough& p, const HelpItem& item) {
            for (int attempt = 0; attempt < 3 && !p.isDone(item); ++attempt) {
                p.waitForStillTarget(item);
                if (!p.deselectItem() || !p.showOnScreen(p.targetOf(item))) {
                    return false;
                }
                const Vector2 from = p.screenPoint(p.targetOf(item));
                h.press(from.x, from.y);
                for (int i = 1; i <= 10; ++i) {
                    h.moveTo(from.x, from.y + 20.0f * static_cast<float>(i));
                }
                h.release(from.x, from.y + 200.0f);
                p.waitUntil([&] { return p.isDone(item); }, p.framesAfterTap);
            }
            return p.isDone(item) || p.fail("the ring was pulled down in vain");
        });
    }
    // Paying: the full cart pushed beside the cashier, and a tap on her.
    play.setStepAction(STEPS, [&h, &fullCartTime](HelpPlaythrough& p, const HelpItem& item) {
        if (!cartOf(p).gameCompleted) {
            return p.fail("the cart is not full");
        }
        fullCartTime = p.game()->getGameTime();
        if (!bringCart(p, h, CASHIER_X - 120.0f, CASHIER_X + 120.0f, "beside the cashier")) {
            return false;
        }
        const auto& cashier = item.extraItems.front();
        const Vector2 her = p.help()->getElementPosition(cashier.elementId, cashier.positionId);
        Game* g = p.game();
        for (int attempt = 0; attempt < 5 && g->getGameCompleteTime() == 0; ++attempt) {
            if (!p.showOnScreen(her)) {
                return false;
            }
            const Vector2 at = p.screenPoint(her);
            h.tap(at.x, at.y);
            // She speaks for a while and takes no tap meanwhile.
            p.waitUntil([g] { return g->getGameCompleteTime() > 0; }, 40);
        }
        return g->getGameCompleteTime() > 0 || p.fail("the cashier did not take the full cart");
    });
}

void expectLevelCompleted(GameHarness& h) {
    const std::string why = com::velk::testing::playthrough::levelCompleted(h, LEVEL);
    EXPECT_TRUE(why.empty()) << why;
}

// The help's own course: steps 36-38 (the printer) come round again for the second t-shirt, and of
// the three coin steps only the one where the coin lies is shown (on the seeded game, the rack).
constexpr int STEPS_SHOWN = STEPS + 3 - 2;
// Every puzzle skipped: 1 + 2 + 2 + 2 paid skips, and 1 for each print.
constexpr int SKIPS = 9;

// The play time stored as the best: that of the full cart, which did not run while it was pushed.
void expectTimerStoppedAtTheFullCart(GameHarness& h, int fullCartTime) {
    const int bestTime = h.game().settingsManager->getBestTime(LEVEL);
    EXPECT_GT(bestTime, 0);
    EXPECT_EQ(bestTime, fullCartTime);
}

// A game launched on a store (empty: a fresh save), the shop opened as a player reaches it, and the
// help player with the shop's own step actions.
struct ShopPlay {
    explicit ShopPlay(const com::velk::testing::playthrough::Store& store = {}) {
        // Where thrown fruit falls and where the coin lies are the random source's: one seed, one game.
        com::velk::core::misc::Math::seed(7);
        com::velk::testing::playthrough::restoreStore(h, store);
        game = com::velk::testing::playthrough::openLevel(h, LEVEL);
        addLevel5Actions(play, h, fullCartTime);
    }
    GameHarness h;
    Game* game = nullptr;
    HelpPlaythrough play{h};
    int fullCartTime = -1;
};

TEST(Level5Playthrough, FromAFreshSaveToTheClosingStoryThroughTheHelp) {
    ShopPlay shop;
    ASSERT_NE(shop.game, nullptr);
    const HelpPlaythrough::Result result = shop.play.play();
    ASSERT_TRUE(result.completed) << result.message;
    EXPECT_EQ(result.stepsDone, STEPS_SHOWN);
    EXPECT_EQ(result.videosWatched, STEPS_SHOWN + SKIPS);
    expectLevelCompleted(shop.h);
    expectTimerStoppedAtTheFullCart(shop.h, shop.fullCartTime);
}

// Every step's arrow, in the state where the step is shown, points where one tap (with the step's
// item) is taken by the step's own element; a take step's tap takes the thing. Left out: the puzzles
// (the playthrough checks that their target opens their own puzzle), the rings (a drag) and the
// paying (a push first); the cover and the printer's door, whose first taps take off a bolt or open
// the door before the thing inside can be taken.
TEST(Level5Playthrough, EveryArrowPointsWhereATapIsTaken) {
    ShopPlay shop;
    ASSERT_NE(shop.game, nullptr);
    std::vector<std::string> missed;
    int looked = 0;
    shop.play.setStepWatch([&](HelpPlaythrough& p, const HelpItem& step, int number) {
        if (step.puzzleSettingsId >= 0 || number == 59 || number == 62 || number == STEPS) {
            return;
        }
        p.waitForStillTarget(step);
        if (number == 50) {
            // The curtain opens for good a while after the meat.
            auto* room = dynamic_cast<l5::elements::ElementDressroom*>(
                level5(p.game())->elementsList->findElement(E::KIND_DRESSROOM));
            p.waitUntil([room] { return room == nullptr || room->isOpened(); }, 120);
        }
        const Vector2 target = p.targetOf(step);
        const bool ready = (number <= 3 || number == 19 ? p.placeAt(target, 50.0f) : p.showOnScreen(target)) &&
                           (step.inventoryId >= 0 ? p.selectItem(step.inventoryId) : p.deselectItem());
        auto* element = level5(p.game())->elementsList->findElement(step.elementId);
        if (!ready || element == nullptr) {
            missed.push_back("step " + std::to_string(number) + ": " + p.lastError());
            return;
        }
        const Vector2 at = p.screenPoint(target);
        ++looked;
        if (!element->hitTest(static_cast<int>(at.x), static_cast<int>(at.y))) {
            missed.push_back("step " + std::to_string(number) + " \"" + step.positionId + "\": the tap was not taken");
            return;
        }
        if (step.kind == com::velk::quillmoor::scenes::game::common::SLevelHelp::KIND_TAKE && number != 38 && number != 54 &&
            !p.waitUntil([&] { return p.isDone(step); }, p.framesAfterTap)) {
            missed.push_back("step " + std::to_string(number) + " \"" + step.positionId + "\": nothing was taken");
        }
    });
    const HelpPlaythrough::Result result = shop.play.play();
    ASSERT_TRUE(result.completed) << result.message;
    EXPECT_GT(looked, 40);
    for (const std::string& m : missed) {
        ADD_FAILURE() << m;
    }
}

// A broken save never costs the player the level: it opens on each and the help still leads to the end.
TEST(Level5Playthrough, FromBrokenSavesItStillOpensAndGoesToTheEnd) {
    for (const auto& [name, store] : com::velk::testing::playthrough::hostileStores(LEVEL)) {
        SCOPED_TRACE(name);
        ShopPlay shop(store);
        ASSERT_NE(shop.game, nullptr);
        const HelpPlaythrough::Result result = shop.play.play();
        ASSERT_TRUE(result.completed) << result.message;
        expectLevelCompleted(shop.h);
    }
}

TEST(Level5Playthrough, SavedHalfwayAndRestartedItGoesOnToTheEnd) {
    // Up to the hat taken from the rack, the pig wearing her printed t-shirt.
    constexpr int HALF = 45;
    com::velk::testing::playthrough::Store store;
    {
        ShopPlay first;
        ASSERT_NE(first.game, nullptr);
        const HelpPlaythrough::Result result = first.play.play(HALF);
        ASSERT_EQ(result.stepsDone, HALF) << result.message;
        ASSERT_EQ(first.game->getState(C::STATE_DRESS_HAT_TAKEN), 1);
        ASSERT_EQ(first.game->getState(C::STATE_PIG_HAT_PLACED), 0);
        first.h.stop();
        store = first.h.host.prefs.stored();
    }

    // A new game over what reached the store.
    ShopPlay second(store);
    Game* game = second.game;
    ASSERT_NE(game, nullptr);
    l5::Level5* level = level5(game);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_HAT));
    for (int good : {ModelCart::ITEM_BANANNA, ModelCart::ITEM_POTATOES, ModelCart::ITEM_EGG, ModelCart::ITEM_NUTS,
                     ModelCart::ITEM_CAR, ModelCart::ITEM_MILK, ModelCart::ITEM_TOY, ModelCart::ITEM_COLOR_FIGURE,
                     ModelCart::ITEM_BRICKS, ModelCart::ITEM_TSHIRT}) {
        EXPECT_TRUE(level->modelCart->isItemTaken(good)) << "good " << good;
    }
    EXPECT_FALSE(level->modelCart->isItemTaken(ModelCart::ITEM_GUITAR));
    EXPECT_TRUE(level->modelPig->tshirtPlaced);
    EXPECT_FALSE(level->modelPig->hatPlaced);
    EXPECT_EQ(level->modelPig->requiredItem, C::INVENTORY_HAT);
    const HelpPlaythrough::Result result = second.play.play();
    ASSERT_TRUE(result.completed) << result.message;
    EXPECT_EQ(result.stepsDone, STEPS_SHOWN - HALF);
    expectLevelCompleted(second.h);
    expectTimerStoppedAtTheFullCart(second.h, second.fullCartTime);
}

} // namespace

com::velk::testing::playthrough::Course com::velk::testing::courses::level5() {
    // The seed of the shop's own playthrough; the cart's time is kept by the course's step actions.
    auto fullCartTime = std::make_shared<int>(-1);
    return {LEVEL, [fullCartTime](HelpPlaythrough& play, GameHarness& h) { addLevel5Actions(play, h, *fullCartTime); },
            nullptr, 7};
}
