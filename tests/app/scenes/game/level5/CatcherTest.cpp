#include <gtest/gtest.h>

#include <string>

#include "Level5Fixture.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level5/elements/ElementCatcher.h"
#include "app/scenes/game/level5/minigames/MiniGameCatcher.h"
#include "app/scenes/game/level5/minigames/ModelCatcher.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level5 {
namespace {

using l5::elements::ElementCatcher;
using l5::minigames::MiniGameCatcher;

class ShopCatcher : public Level5Fixture {};

// Without the coin the machine only shakes its claw; the selected coin dropped on the slot stays in
// it (and leaves it when the coin is hidden again); with it, a tap asks for the claw game until the
// game is won. The won game lets the toy fall out; the flute can be taken at any time.
TEST_F(ShopCatcher, CoinGameToyAndFlute) {
    ASSERT_TRUE(openShop({{C::STATE_CATCHER_COIN_PLACED, 0}, {C::STATE_CATCHER_COMPLETED, 0},
                          {C::STATE_CATCHER_COUNT, 0}, {C::STATE_FLUTE_TAKEN, 0}},
                         {}, 5100));
    auto* cabinet = element<ElementCatcher>(E::KIND_CATCHER);
    ASSERT_NE(cabinet, nullptr);
    select(-1);
    const int shakes = plays("snd_door_shake");
    ASSERT_TRUE(tapElement(*cabinet, 2, 252));
    EXPECT_EQ(plays("snd_door_shake"), shakes + 1);
    EXPECT_TRUE(cabinet->isHookShaken());
    EXPECT_FALSE(tapElement(*cabinet, 73, 420)) << "the slot wants the coin";

    select(C::INVENTORY_COIN);
    ASSERT_TRUE(tapElement(*cabinet, 73, 420));
    EXPECT_TRUE(cabinet->isCoinPlaced());
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_COIN));
    EXPECT_EQ(slot(C::STATE_CATCHER_COIN_PLACED), 1);
    ASSERT_TRUE(tapElement(*cabinet, 2, 252));
    EXPECT_NE(dynamic_cast<MiniGameCatcher*>(miniGame()), nullptr) << "the claw game opens";
    game->closeMiniGame();
    h.frames(2);

    ASSERT_TRUE(tapElement(*cabinet, 85, 138));
    EXPECT_TRUE(cabinet->isFluteTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_FLUTE));
    EXPECT_EQ(slot(C::STATE_FLUTE_TAKEN), 1);

    // Won by the help's skip: the toy falls on the first level frame, and the machine opens nothing.
    level->modelCatcher->setGameComplete();
    h.frames(1);
    EXPECT_TRUE(cabinet->getToy().isActive());
    h.frames(60);
    EXPECT_FALSE(tapElement(*cabinet, 2, 230));
    EXPECT_FALSE(miniGameOpen()) << "a won game opens no more";
    const core::misc::Vector2 toy = cabinet->getPosition("itemToy");
    ASSERT_TRUE(tapElement(*cabinet, static_cast<int>(toy.x) - cabinet->getX(), static_cast<int>(toy.y)));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_TOY));
    EXPECT_EQ(slot(C::STATE_CATCHER_TOY_TAKEN), 1);

    // The coin drawn again elsewhere leaves the slot.
    game->setState(C::STATE_CATCHER_COIN_PLACED, 0);
    h.frames(1);
    EXPECT_FALSE(cabinet->isCoinPlaced());
}

} // namespace
} // namespace com::velk::testing::level5
