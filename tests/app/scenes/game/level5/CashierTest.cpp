#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level5Fixture.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/level5/elements/ElementCart.h"
#include "app/scenes/game/level5/elements/ElementCashier.h"
#include "app/scenes/game/level5/minigames/ModelCart.h"
#include "app/scenes/game/level5/minigames/ModelCoin.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level5 {
namespace {

using l5::elements::ElementCart;
using l5::elements::ElementCashier;
using l5::minigames::ModelCart;

const std::vector<int> FULL_CART = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

class ShopCashier : public Level5Fixture {
protected:
    bool openCashier(const std::map<int, int>& slots = {}, const std::map<int, std::vector<int>>& arrays = {}) {
        // The coin lies elsewhere, so that it takes no tap here.
        std::map<int, int> all = slots;
        all.insert({C::STATE_COIN_PLACE_INDEX, 1});
        if (!openShop(all, arrays, 440)) {
            return false;
        }
        cashier = element<ElementCashier>(E::KIND_CASHIER);
        return cashier != nullptr;
    }
    // Puts the cart dx units right of the cashier and lets it be drawn there.
    void cartAt(int dx) {
        level->modelCart->cartPosition = static_cast<float>(cashier->getX() + dx);
        h.frames(1);
    }

    ElementCashier* cashier = nullptr;
};

// Tapped with the full cart closer than 200 units she completes the level; a cart further away or
// short of a good only makes her speak; while she speaks she does not listen.
TEST_F(ShopCashier, PaysOnlyForAFullCartBesideHer) {
    struct Case {
        int distance;
        bool full;
        bool speaking;
    };
    std::vector<Case> cases;
    for (int distance : {199, 200, -199, -200}) {
        for (bool full : {false, true}) {
            for (bool speaking : {false, true}) {
                cases.push_back({distance, full, speaking});
            }
        }
    }
    for (const Case& c : cases) {
        const bool pays = c.full && !c.speaking && c.distance > -200 && c.distance < 200;
        if (pays) {
            continue; // below: paying ends the level
        }
        SCOPED_TRACE("cart at " + std::to_string(c.distance) + (c.full ? ", full" : ", short") +
                     (c.speaking ? ", speaking" : ""));
        ASSERT_TRUE(openCashier({}, {{C::ARR_STATE_CART, c.full ? FULL_CART : std::vector<int>{1, 2, 3}}}));
        cartAt(c.distance);
        cashier->getCharacter().mouthTime = c.speaking ? 10 : 0;
        const int voices = plays("snd_cashier");
        EXPECT_EQ(tapElement(*cashier, -66, 287), !c.speaking);
        EXPECT_EQ(plays("snd_cashier"), voices + (c.speaking ? 0 : 1));
        EXPECT_FALSE(cashier->isFinishTriggered());
        EXPECT_EQ(game->getGameCompleteTime(), 0);
    }
    for (int distance : {199, -199}) {
        SCOPED_TRACE("paid with the cart at " + std::to_string(distance));
        ASSERT_TRUE(openCashier({}, {{C::ARR_STATE_CART, FULL_CART}}));
        const int completions = slot(SettingsManager::STATE_COMPLETE_TIMES);
        cartAt(distance);
        ASSERT_TRUE(tapElement(*cashier, -66, 287));
        EXPECT_TRUE(cashier->isFinishTriggered());
        EXPECT_EQ(game->getGameCompleteTime(), Game::COMPLETE_DELAY);
        // Paid once: later taps on her are not taken and do not start the countdown again.
        h.frames(30);
        EXPECT_FALSE(tapElement(*cashier, -66, 287));
        EXPECT_LT(game->getGameCompleteTime(), Game::COMPLETE_DELAY);
        EXPECT_GT(settings().getBestTime(5), 0);
        ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_INTRO_END, 200));
        EXPECT_EQ(settings().getState(5, SettingsManager::STATE_COMPLETE_TIMES), completions + 1);
    }
}

// Taps on the cover knock the four bolts off one by one, the fifth the cover, the sixth takes the
// trumpet; later taps are not taken. A reopened shop shows the bolts and cover as they were left.
TEST_F(ShopCashier, CoverBoltsAndTrumpet) {
    ASSERT_TRUE(openCashier());
    for (int tap = 1; tap <= 7; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        const int jumps = plays("snd_jump");
        const int picks = plays("snd_item_pick");
        const bool taken = tapElement(*cashier, -5, 492);
        EXPECT_EQ(taken, tap <= 6);
        EXPECT_EQ(cashier->getCoverHits(), std::min(tap, 5));
        EXPECT_EQ(slot(C::STATE_CASHIER_COVER_HITS), std::min(tap, 5));
        if (tap <= 4) {
            EXPECT_TRUE(cashier->getBolt(tap - 1).active);
            EXPECT_EQ(cashier->getBolt(tap - 1).speedX, tap % 2 == 1 ? -2.0f : 2.0f);
            EXPECT_FALSE(cashier->getCover().active);
        }
        EXPECT_EQ(plays("snd_jump"), jumps + (tap <= 5 ? 1 : 0));
        if (tap <= 5) {
            EXPECT_EQ(cashier->getCover().active, tap == 5);
        }
        EXPECT_EQ(cashier->isTrumpetTaken(), tap >= 6);
        EXPECT_EQ(plays("snd_item_pick"), picks + (tap == 6 ? 1 : 0));
        EXPECT_EQ(game->inventory->isInventoryItemExist(C::INVENTORY_TRUMPET), tap >= 6);
        h.frames(1);
    }
    h.frames(60);
    EXPECT_GT(cashier->getCover().y, ElementCashier::FALLEN_Y);
    EXPECT_FALSE(cashier->getCover().active);

    struct Stored {
        int hits;
        int readAs;
    };
    for (const Stored& s : std::vector<Stored>{{3, 3}, {9, 5}, {-2, 0}}) {
        SCOPED_TRACE("stored " + std::to_string(s.hits));
        LogCapture log;
        ASSERT_TRUE(openCashier({{C::STATE_CASHIER_COVER_HITS, s.hits}, {C::STATE_TRUMPET_TAKEN, 0}}));
        EXPECT_EQ(cashier->getCoverHits(), s.readAs);
        EXPECT_EQ(log.count("Level 5: the stored cover taps"), s.hits == s.readAs ? 0 : 1);
        for (int b = 0; b < ElementCashier::BOLTS; ++b) {
            EXPECT_EQ(cashier->getBolt(b).y, b < s.readAs ? ElementCashier::FALLEN_Y : 0.0f) << "bolt " << b;
        }
        EXPECT_EQ(cashier->getCover().y, s.readAs == 5 ? ElementCashier::FALLEN_Y : 0.0f);
        h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
        ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
    }
}

// The till hops; the coin on the counter is picked up only when it lies here.
TEST_F(ShopCashier, TillAndCoin) {
    ASSERT_TRUE(openCashier({{C::STATE_COIN_PLACE_INDEX, 3}}));
    const int coins = plays("snd_coin_pick");
    ASSERT_TRUE(tapElement(*cashier, -119, 372));
    EXPECT_EQ(plays("snd_coin_pick"), coins + 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_COIN));
    EXPECT_EQ(slot(C::STATE_COIN_TAKEN), 1);
    EXPECT_FALSE(level->modelCoin->isCoinVisible(l5::minigames::ModelCoin::PLACE_CASHIER));
    // Taken, the coin's circle is nobody's.
    EXPECT_FALSE(tapElement(*cashier, -119, 380));
    const int jumps = plays("snd_item_jump");
    ASSERT_TRUE(tapElement(*cashier, 89, 344));
    EXPECT_EQ(plays("snd_item_jump"), jumps + 1);
    EXPECT_NEAR(cashier->getPosition("HIT_COVER").x, 440 - 4, 0.01f);
    EXPECT_NEAR(cashier->getPosition("HIT_CASHIER").y, 287, 0.01f);
}

} // namespace
} // namespace com::velk::testing::level5
