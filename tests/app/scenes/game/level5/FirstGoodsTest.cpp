/*
 * Plays the opening stretch of the shop as one long run that gathers six goods and puts them into
 * the cart. Bananas and potatoes fly straight in, so the cart has to be pushed under the stand
 * first; the other four pass through the inventory. The last stage relies on what the earlier ones
 * left there, and frames are run between taps so that moving things can settle.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "Level5Fixture.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level5/elements/ElementCart.h"
#include "app/scenes/game/level5/elements/ElementFridge.h"
#include "app/scenes/game/level5/elements/ElementFruits.h"
#include "app/scenes/game/level5/elements/ElementNuts.h"
#include "app/scenes/game/level5/elements/ElementSport.h"
#include "app/scenes/game/level5/minigames/ModelCart.h"

namespace com::velk::testing::level5 {
namespace {

using l5::elements::ElementCart;
using l5::minigames::ModelCart;

class ShopFirstGoods : public Level5Fixture {
protected:
    void typeKeys(const std::string& digits) {
        for (char digit : digits) {
            // Keys 1 to 9 form rows of three, 94 units apart: 7 gives k = 6, so column 0 and row
            // 2, tapped at x = cx() - 94 and y = 252 + 188 = 440. A 0 would give -1 and land left
            // of the grid.
            const int k = digit - '1';
            h.tap(static_cast<float>(cx() - 94 + 94 * (k % 3)), static_cast<float>(252 + 94 * (k / 3)));
        }
    }
};

// From a fresh shop, with taps and pushes through the real input path (the inventory selection set
// as a tap on its box would): bananas and potatoes thrown into the pushed cart, the fridge opened by
// its keypad for the milk, the egg from the egg box, the nuts poured into the paper bag, the car
// punched out of the bag with the gloves; then all of them go into the cart.
TEST_F(ShopFirstGoods, SixGoodsIntoTheCart) {
    auto* fruits = goTo<l5::elements::ElementFruits>(E::KIND_FRUITS, 1100);
    auto* cart = element<ElementCart>(E::KIND_CART);
    ASSERT_NE(fruits, nullptr);
    ASSERT_NE(cart, nullptr);
    for (int push = 0; push < 2; ++push) {
        tapAt(*cart, -110, 431);
        h.frames(60);
    }
    for (const auto& [lx, ly, good] : {std::tuple{-67, 330, ModelCart::ITEM_BANANNA}, std::tuple{38, 234, ModelCart::ITEM_POTATOES}}) {
        // A single throw may miss the cart, so the crate is tapped until the good is in. The limit
        // of 40 taps turns a good that never lands into a failure instead of an endless loop.
        for (int tap = 0; tap < 40 && !level->modelCart->isItemTaken(good); ++tap) {
            tapAt(*fruits, lx, ly);
            h.frames(40);
        }
        ASSERT_TRUE(level->modelCart->isItemTaken(good)) << "good " << good;
    }

    auto* fridge = goTo<l5::elements::ElementFridge>(E::KIND_FRIDGE, 1600);
    tapAt(*fridge, 3, 241);
    EXPECT_FALSE(fridge->isDoorOpen()) << "locked, the door only rattles";
    tapAt(*fridge, -86, 329);
    ASSERT_TRUE(game->getMiniGameManager()->isActive());
    typeKeys(C::FRIDGE_LOCK_CODE);
    ASSERT_TRUE(h.runUntil([&] { return !game->getMiniGameManager()->isActive(); }, 80));
    // The fridge's own lock goes only on a level frame after the keypad has closed; without these
    // frames the next tap would still find the door locked.
    h.frames(2);
    tapAt(*fridge, 3, 241);
    ASSERT_TRUE(fridge->isDoorOpen());
    h.frames(20);
    tapAt(*fridge, -59, 341);
    // Four taps break an egg each, and the fifth drops the whole one.
    for (int tap = 0; tap < 5; ++tap) {
        tapAt(*fridge, -52, 88);
        h.frames(10);
    }
    h.frames(60);
    const core::misc::Vector2 egg = fridge->getPosition("itemEgg");
    // The position's x is measured in the shop while tapAt counts from the element, so the
    // element's x is taken off; y is passed on unchanged.
    tapAt(*fridge, static_cast<int>(egg.x) - fridge->getX(), static_cast<int>(egg.y));

    auto* bag = goTo<SElement>(E::KIND_BAG, 3380);
    tapAt(*bag, -1, 507);
    for (const auto& [kind, lx] : {std::pair{E::KIND_NUTS_1, 960}, std::pair{E::KIND_NUTS_3, 2930}, std::pair{E::KIND_NUTS_2, 3960}}) {
        auto* jar = goTo<l5::elements::ElementNuts>(kind, lx);
        select(C::INVENTORY_PAPER_BAG);
        tapAt(*jar, 4, 253);
        h.frames(70);
    }
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_PAPER_BAG_FIELD));

    auto* gloves = goTo<SElement>(E::KIND_GLOVES, 5320);
    tapAt(*gloves, 0, 219);
    auto* sport = goTo<l5::elements::ElementSport>(E::KIND_SPORT, 3610);
    for (int punch = 0; punch < l5::elements::ElementSport::PUNCHES; ++punch) {
        select(C::INVENTORY_GLOVES);
        tapAt(*sport, 142, 231);
        h.frames(25);
    }
    h.frames(60);
    const core::misc::Vector2 car = sport->getPosition("itemToy");
    tapAt(*sport, static_cast<int>(car.x) - sport->getX(), static_cast<int>(car.y));

    // The pushes moved the cart, so its present place is read from the model.
    cart = goTo<ElementCart>(E::KIND_CART, static_cast<int>(level->modelCart->cartPosition));
    for (int item : {C::INVENTORY_MILK, C::INVENTORY_EGG, C::INVENTORY_PAPER_BAG_FIELD, C::INVENTORY_CAR}) {
        ASSERT_TRUE(game->inventory->isInventoryItemExist(item)) << "item " << item;
        select(item);
        tapAt(*cart, 1, 496);
        EXPECT_FALSE(game->inventory->isInventoryItemExist(item)) << "item " << item;
    }
    for (int good : {ModelCart::ITEM_BANANNA, ModelCart::ITEM_POTATOES, ModelCart::ITEM_MILK, ModelCart::ITEM_EGG,
                     ModelCart::ITEM_NUTS, ModelCart::ITEM_CAR}) {
        EXPECT_TRUE(level->modelCart->isItemTaken(good)) << "good " << good;
    }
    // The cart is complete only with the toy, colour figure, number bricks, t-shirt, dress and
    // guitar as well.
    EXPECT_TRUE(game->gameTimerEnabled) << "six goods are still missing";
}

} // namespace
} // namespace com::velk::testing::level5
