#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Level5Fixture.h"
#include "app/scenes/game/level5/elements/ElementCart.h"
#include "app/scenes/game/level5/elements/ElementFruits.h"
#include "app/scenes/game/level5/minigames/ModelCart.h"

namespace com::velk::testing::level5 {
namespace {

using l5::elements::ElementCart;
using l5::elements::ElementFruits;
using l5::minigames::ModelCart;

class ShopFruits : public Level5Fixture {
protected:
    bool openFruits(const std::map<int, std::vector<int>>& arrays = {}) {
        if (!openShop({}, arrays, 1240)) {
            return false;
        }
        fruits = element<ElementFruits>(E::KIND_FRUITS);
        return fruits != nullptr;
    }
    int flying() {
        auto& pieces = fruits->getPieces();
        return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [](const auto& p) { return p.active; }));
    }

    ElementFruits* fruits = nullptr;
};

// A potato or banana is caught when it passes over the cart's middle closer than 70 units, between
// heights 475 and 525, and only while that good is not in the cart yet; other fruit falls through.
TEST_F(ShopFruits, CatchRule) {
    ASSERT_TRUE(openFruits());
    ModelCart& cart = *level->modelCart;
    const float d = static_cast<float>(game->getDrawX(fruits->getX()));
    struct Case {
        int frame;
        float dx;
        float y;
        bool alreadyIn;
        bool caught;
    };
    const std::vector<Case> cases = {
        {ElementFruits::FRAME_BANANA, 69, 500, false, true},   {ElementFruits::FRAME_BANANA, 70, 500, false, false},
        {ElementFruits::FRAME_POTATO, -69, 500, false, true},  {ElementFruits::FRAME_POTATO, -70, 500, false, false},
        {ElementFruits::FRAME_POTATO, 0, 476, false, true},    {ElementFruits::FRAME_POTATO, 0, 475, false, false},
        {ElementFruits::FRAME_POTATO, 0, 524, false, true},    {ElementFruits::FRAME_POTATO, 0, 525, false, false},
        {ElementFruits::FRAME_BANANA, 0, 500, true, false},    {ElementFruits::FRAME_LEMON, 0, 500, false, false},
        {ElementFruits::FRAME_CARROT, 0, 500, false, false},   {ElementFruits::FRAME_GRAPES, 0, 500, false, false},
        {ElementFruits::FRAME_MANDARINE, 0, 500, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame) + " at dx " + std::to_string(c.dx) + " y " +
                     std::to_string(c.y) + (c.alreadyIn ? ", already in" : ""));
        cart.state.fill(0);
        const int good = c.frame == ElementFruits::FRAME_POTATO ? ModelCart::ITEM_POTATOES : ModelCart::ITEM_BANANNA;
        if (c.alreadyIn) {
            cart.state[0] = good;
        }
        for (auto& p : fruits->getPieces()) {
            p.active = false;
        }
        fruits->addDropDownItem(c.frame, {0, 0});
        auto& piece = fruits->getPieces()[0];
        // Hanging at the top of its arc this frame: after the step it stands where the case puts it.
        piece.speedX = 0.0f;
        piece.speedY = -1.0f;
        piece.x = cart.cartDrawPosition + c.dx - d;
        piece.y = c.y;
        fruits->update();
        EXPECT_EQ(!piece.active, c.caught);
        EXPECT_EQ(cart.isItemTaken(good), c.caught || c.alreadyIn);
        EXPECT_EQ(cart.itemJustPlaced, c.caught);
        cart.itemJustPlaced = false;
    }
}

// Crates throw without end, but at most 20 pieces fly at once; the crate door only rattles.
TEST_F(ShopFruits, TwentyPiecesAtMost) {
    ASSERT_TRUE(openFruits());
    for (int tap = 1; tap <= 21; ++tap) {
        const int jumps = plays("snd_jump");
        ASSERT_TRUE(tapElement(*fruits, -58, 140));
        EXPECT_EQ(plays("snd_jump"), jumps + 1);
        EXPECT_EQ(flying(), std::min(tap, ElementFruits::PIECES));
    }
    const int shakes = plays("snd_door_shake");
    ASSERT_TRUE(tapElement(*fruits, -18, 481));
    EXPECT_EQ(plays("snd_door_shake"), shakes + 1);
    EXPECT_EQ(flying(), ElementFruits::PIECES);
    EXPECT_FALSE(tapElement(*fruits, 150, 140));
    h.frames(120);
    EXPECT_EQ(flying(), 0) << "every piece falls away";
    ASSERT_TRUE(reopen(1240));
}

// A player pushes the cart under the stand and taps the bananas until one lands in it, then the
// potatoes; the cart keeps both across a restart.
TEST_F(ShopFruits, ThrownIntoThePushedCart) {
    ASSERT_TRUE(openFruits());
    auto* cart = element<ElementCart>(E::KIND_CART);
    ASSERT_NE(cart, nullptr);
    for (int push = 0; push < 2; ++push) {
        tapAt(*cart, -110, 431);
        h.frames(60);
    }
    ASSERT_GT(cart->getX(), 1150);
    struct Crate {
        int lx, ly, good;
    };
    for (const Crate& c : std::vector<Crate>{{-67, 330, ModelCart::ITEM_BANANNA}, {38, 234, ModelCart::ITEM_POTATOES}}) {
        SCOPED_TRACE("good " + std::to_string(c.good));
        for (int tap = 0; tap < 40 && !level->modelCart->isItemTaken(c.good); ++tap) {
            tapAt(*fruits, c.lx, c.ly);
            h.frames(40);
        }
        EXPECT_TRUE(level->modelCart->isItemTaken(c.good));
    }
    EXPECT_GT(plays("snd_item_pick"), 1);
    ASSERT_TRUE(reopen(1240));
    EXPECT_TRUE(level->modelCart->isItemTaken(ModelCart::ITEM_BANANNA));
    EXPECT_TRUE(level->modelCart->isItemTaken(ModelCart::ITEM_POTATOES));
}

} // namespace
} // namespace com::velk::testing::level5
