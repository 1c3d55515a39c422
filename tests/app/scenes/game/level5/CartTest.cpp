#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Level5Fixture.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "app/scenes/game/level5/elements/ElementCart.h"
#include "app/scenes/game/level5/minigames/ModelCart.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level5 {
namespace {

using l5::elements::ElementCart;
using l5::minigames::ModelCart;

class ShopCart : public Level5Fixture {
protected:
    bool openCart(const std::map<int, int>& slots = {}, const std::map<int, std::vector<int>>& arrays = {}) {
        if (!openShop(slots, arrays, 1000)) {
            return false;
        }
        cart = element<ElementCart>(E::KIND_CART);
        model = level->modelCart.get();
        return cart != nullptr;
    }
    // Lets the cart roll out and land.
    void settle() { h.frames(40); }

    ElementCart* cart = nullptr;
    ModelCart* model = nullptr;
};

// The ten goods go into the cart wherever it is tapped, and leave the inventory; anything else (or
// nothing) makes the basket hop or pushes the cart away from the end tapped, and stays selected.
TEST_F(ShopCart, TouchTable) {
    ASSERT_TRUE(openCart());
    struct Good {
        int item;
        int cartId;
    };
    const std::vector<Good> goods = {
        {C::INVENTORY_MILK, ModelCart::ITEM_MILK},          {C::INVENTORY_EGG, ModelCart::ITEM_EGG},
        {C::INVENTORY_TOY, ModelCart::ITEM_TOY},            {C::INVENTORY_GUITAR, ModelCart::ITEM_GUITAR},
        {C::INVENTORY_TSHIRT2_PRINTED, ModelCart::ITEM_TSHIRT}, {C::INVENTORY_PAPER_BAG_FIELD, ModelCart::ITEM_NUTS},
        {C::INVENTORY_COLOR_FIGURE, ModelCart::ITEM_COLOR_FIGURE}, {C::INVENTORY_CAR, ModelCart::ITEM_CAR},
        {C::INVENTORY_DRESS, ModelCart::ITEM_DRESS},        {C::INVENTORY_BRICKS, ModelCart::ITEM_BRICKS},
        {C::INVENTORY_COIN, -1},                            {C::INVENTORY_TSHIRT1, -1},
        {-1, -1},
    };
    struct Area {
        const char* name;
        int lx;
        int ly;
        float speed;
    };
    // The middle of the basket, the handle at the left end, the right end (each hit alone).
    const std::vector<Area> areas = {{"middle", 1, 496, 0.0f}, {"left", -110, 431, 10.0f}, {"right", 85, 496, -10.0f}};
    for (const Good& g : goods) {
        for (const Area& a : areas) {
            SCOPED_TRACE("item " + std::to_string(g.item) + " on the " + a.name);
            model->state.fill(0);
            select(g.item);
            const int picks = plays("snd_item_pick");
            ASSERT_TRUE(tapElement(*cart, a.lx, a.ly));
            if (g.cartId > 0) {
                EXPECT_TRUE(model->isItemTaken(g.cartId));
                EXPECT_FALSE(game->inventory->isInventoryItemExist(g.item));
                EXPECT_EQ(game->inventory->activeItem, -1);
                EXPECT_EQ(plays("snd_item_pick"), picks + 1);
                EXPECT_TRUE(cart->isShaken());
                EXPECT_EQ(cart->getCartTime(), 0);
                EXPECT_FALSE(cart->isJumping());
            } else {
                EXPECT_EQ(std::count(model->state.begin(), model->state.end(), 0), ModelCart::PLACES);
                EXPECT_EQ(game->inventory->activeItem, g.item);
                // A hop leaves what is left of an earlier drift alone.
                EXPECT_NEAR(cart->getCartSpeed(), a.speed, 0.01f);
                EXPECT_EQ(cart->getCartTime(), a.speed == 0.0f ? 0 : ElementCart::PUSH_TIME);
                h.frames(1);
                EXPECT_EQ(cart->isJumping(), a.speed == 0.0f);
            }
            settle();
        }
    }
    // Off its circles the cart takes nothing.
    EXPECT_FALSE(tapElement(*cart, 1, 300));
    EXPECT_FALSE(tapElement(*cart, 200, 496));
}

// One push rolls the cart 80 units in 8 frames and lets it drift about 40 more; the place stored is
// where it came to rest, so a reopened shop shows it there.
TEST_F(ShopCart, PushRollsDriftsAndStoresWhereTheCartRests) {
    ASSERT_TRUE(openCart());
    ASSERT_EQ(cart->getX(), ModelCart::START_POSITION);
    const float start = model->cartPosition;
    ASSERT_TRUE(tapElement(*cart, -110, 431));
    h.frames(ElementCart::PUSH_TIME);
    EXPECT_FLOAT_EQ(model->cartPosition, start + 80.0f);
    // Stored as the push ended, before the last push frame's move.
    EXPECT_EQ(slot(C::STATE_CART_POSITION), static_cast<int>(start) + 70);
    h.frames(60);
    EXPECT_NEAR(model->cartPosition, start + 120.0f, 1.0f);
    EXPECT_NEAR(slot(C::STATE_CART_POSITION), static_cast<int>(model->cartPosition), 2);
    const int rest = slot(C::STATE_CART_POSITION);

    // From the right end it goes back left, and the cart is drawn where it stands.
    ASSERT_TRUE(tapElement(*cart, 85, 496));
    h.frames(70);
    EXPECT_NEAR(model->cartPosition, start, 1.5f);
    EXPECT_FLOAT_EQ(model->cartDrawPosition, static_cast<float>(game->getDrawX(cart->getX())));

    // A player pushing it through the real input path.
    h.tap(static_cast<float>(sx(*cart, -110)), 431.0f);
    h.frames(70);
    EXPECT_NEAR(model->cartPosition, start + 120.0f, 1.5f);
    EXPECT_NEAR(slot(C::STATE_CART_POSITION), rest, 2);
    ASSERT_TRUE(reopen(1000));
    EXPECT_NEAR(level->modelCart->cartPosition, static_cast<float>(slot(C::STATE_CART_POSITION)), 0.01f);
}

// Positions are stored on the wrapping panorama: 1 .. 5390, so that 0 keeps meaning "never pushed".
TEST_F(ShopCart, StoredPositionWrapsIntoThePanorama) {
    struct Case {
        float position;
        int stored;
    };
    for (const Case& c : std::vector<Case>{{1030.7f, 1030},
                                           {5390.0f, 5390},
                                           {0.0f, 5390},
                                           {-50.0f, 5340},
                                           {5390.0f * 3 + 100, 100},
                                           {-5390.0f * 1000 - 1, 5389}}) {
        EXPECT_EQ(ModelCart::storedPosition(c.position), c.stored) << c.position;
    }
    struct Load {
        int stored;
        float position;
    };
    for (const Load& l : std::vector<Load>{{0, 960.0f}, {2000, 2000.0f}, {5390 * 100 + 7, 7.0f}, {-10, 5380.0f}}) {
        SCOPED_TRACE("stored " + std::to_string(l.stored));
        ASSERT_TRUE(openCart({{C::STATE_CART_POSITION, l.stored}}));
        EXPECT_FLOAT_EQ(model->cartPosition, l.position);
        EXPECT_EQ(cart->getX(), static_cast<int>(l.position));
        h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
        ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
    }
}

// The play timer runs while a place is empty; the twelfth good stops it at once, and a reopened full
// cart keeps it stopped.
TEST_F(ShopCart, TwelfthGoodStopsThePlayTimer) {
    std::vector<int> eleven = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0};
    ASSERT_TRUE(openCart({}, {{C::ARR_STATE_CART, eleven}}));
    EXPECT_TRUE(game->gameTimerEnabled);
    EXPECT_FALSE(model->gameCompleted);
    const int before = game->getGameTime();
    h.frames(5);
    EXPECT_GT(game->getGameTime(), before);
    select(C::INVENTORY_BRICKS);
    ASSERT_TRUE(tapElement(*cart, 1, 496));
    EXPECT_TRUE(model->gameCompleted);
    EXPECT_FALSE(game->gameTimerEnabled);
    const int stopped = game->getGameTime();
    h.frames(5);
    EXPECT_EQ(game->getGameTime(), stopped);
    // A thirteenth tap with a good writes nothing over the full cart.
    model->placeItem(ModelCart::ITEM_EGG);
    EXPECT_EQ(std::count(model->state.begin(), model->state.end(), ModelCart::ITEM_EGG), 1);
    ASSERT_TRUE(reopen(1000));
    EXPECT_TRUE(level->modelCart->gameCompleted);
    EXPECT_FALSE(game->gameTimerEnabled);
    settings().setArrState(5, C::ARR_STATE_CART, std::make_shared<std::vector<int>>(eleven));
    ASSERT_TRUE(reopen(1000));
    EXPECT_TRUE(game->gameTimerEnabled);
}

// A damaged stored cart is read safely: twelve places, ids 1-12, each once; the rest empty, logged.
TEST_F(ShopCart, DamagedStoredCartIsMended) {
    struct Case {
        std::string name;
        std::vector<int> stored;
        ModelCart::Places places;
        bool broken;
    };
    const std::vector<Case> cases = {
        {"never stored", {}, {}, false},
        {"as written", {3, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {3, 1, 6}, false},
        {"too short", {4, 5}, {4, 5}, true},
        {"too long", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 4}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, true},
        {"ids out of range", {13, -1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 99}, {0, 0, 4}, true},
        {"repeated ids", {7, 7, 7, 2, 0, 0, 0, 0, 0, 0, 0, 0}, {7, 0, 0, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool broken = false;
        const auto stored = c.stored.empty() ? nullptr : std::make_shared<std::vector<int>>(c.stored);
        EXPECT_EQ(ModelCart::checkedPlaces(stored, broken), c.places);
        EXPECT_EQ(broken, c.broken);
    }
    LogCapture log;
    ASSERT_TRUE(openCart({}, {{C::ARR_STATE_CART, {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12}}}));
    EXPECT_EQ(log.count("Level 5: the stored cart was broken"), 1);
    EXPECT_EQ(std::count(model->state.begin(), model->state.end(), 0), 11);
    EXPECT_TRUE(game->gameTimerEnabled);
    h.frames(2); // draws without reading past its goods
}

// A full cart shows what it holds: the basket is drawn first and every good over it.
TEST_F(ShopCart, GoodsAreDrawnOverTheBasket) {
    ASSERT_TRUE(openCart({}, {{C::ARR_STATE_CART, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}}));
    const auto& res = *level->levelResources;
    const auto isOf = [](const Drawn& d, const core::graphics::SimpleSprite& s) {
        return std::lround(d.width) == s.getWidth() && std::lround(d.height) == s.getHeight();
    };
    const auto quads = drawn([&](core::graphics::GameCanvas& canvas) { cart->redraw(canvas, quillmoor::scenes::game::common::ILevel::LAYER_MAIN); });
    const auto basket = std::find_if(quads.begin(), quads.end(), [&](const Drawn& d) { return isOf(d, *res.cart_base); });
    ASSERT_NE(basket, quads.end());
    std::size_t goodsAfter = 0;
    std::size_t goodsBefore = 0;
    for (auto it = quads.begin(); it != quads.end(); ++it) {
        const bool good = isOf(*it, *res.cart_items[0]) || isOf(*it, *res.cart_items[ModelCart::ITEM_GUITAR - 1]);
        if (good) {
            (it > basket ? goodsAfter : goodsBefore) += 1;
        }
    }
    EXPECT_EQ(goodsBefore, 0u) << "a good hidden behind the basket";
    EXPECT_EQ(goodsAfter, static_cast<std::size_t>(ModelCart::PLACES));
}

} // namespace
} // namespace com::velk::testing::level5
