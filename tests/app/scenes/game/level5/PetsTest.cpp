#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level5Fixture.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/level5/Level5MiniGames.h"
#include "app/scenes/game/level5/elements/ElementVarod.h"
#include "app/scenes/game/level5/elements/ElementZuvu.h"
#include "app/scenes/game/level5/minigames/MiniGamePaper.h"
#include "app/scenes/game/level5/minigames/ModelCart.h"
#include "core/graphics/GameCanvas.h"
#include "platform/headless/RecordingRenderDevice.h"

namespace com::velk::testing::level5 {
namespace {

using l5::elements::ElementVarod;
using l5::elements::ElementZuvu;
using l5::minigames::MiniGamePaper;

class ShopPets : public Level5Fixture {};

// The list's circle follows the paper in Varod's paw as he moves; a tap on it opens the shopping list,
// also while he speaks. A second tap on a speaking cat is not taken.
TEST_F(ShopPets, ThePaperInVarodsPawOpensTheList) {
    ASSERT_TRUE(openShop({}, {}, 300));
    auto* varod = element<ElementVarod>(E::KIND_VAROD);
    auto* zuvu = element<ElementZuvu>(E::KIND_ZUVU);
    ASSERT_NE(varod, nullptr);
    ASSERT_NE(zuvu, nullptr);
    std::vector<float> ys;
    for (int f = 0; f < 90; ++f) {
        h.frames(1);
        auto& character = const_cast<quillmoor::scenes::game::common::CharacterAnimation&>(varod->getCharacter());
        const core::misc::Vector3 part = character.getPosition(ElementVarod::PAPER_PART, {1.0f, 1.0f});
        const core::misc::Vector2 centre = varod->getPaperCentre();
        ASSERT_FLOAT_EQ(centre.x, part.x + 1) << "frame " << f;
        ASSERT_FLOAT_EQ(centre.y, part.y + 558) << "frame " << f;
        ys.push_back(centre.y);
    }
    // In his paw, at the height of his hands, not at his feet.
    EXPECT_GT(ys.front(), 330.0f);
    EXPECT_LT(ys.front(), 500.0f);
    EXPECT_NE(*std::min_element(ys.begin(), ys.end()), *std::max_element(ys.begin(), ys.end())) << "it moves with him";

    const core::misc::Vector2 paper = varod->getPaperCentre();
    ASSERT_TRUE(tapElement(*varod, 0, 315));
    EXPECT_EQ(varod->getCharacter().mouthTime, ElementVarod::MOUTH_TIME);
    EXPECT_FALSE(tapElement(*varod, 0, 315)) << "speaking, he lets the tap through";
    const int clicks = plays("snd_click");
    tapAt(*varod, static_cast<int>(paper.x), static_cast<int>(paper.y));
    EXPECT_NE(dynamic_cast<MiniGamePaper*>(game->getMiniGameManager()->getActiveGame()), nullptr);
    EXPECT_EQ(plays("snd_click"), clicks + 1);
    EXPECT_EQ(game->getMiniGameManager()->getActiveGame()->helpSettingsId, -1);
    game->closeMiniGame();
    h.frames(2);

    const int voices = plays("snd_zuvu");
    ASSERT_TRUE(tapElement(*zuvu, 0, 381));
    EXPECT_EQ(plays("snd_zuvu"), voices + 1);
    EXPECT_FALSE(tapElement(*zuvu, 0, 381));
}

// The list ticks every good in the cart; a tap on it keeps it open, one beside it closes it.
TEST_F(ShopPets, ShoppingListTicksTheGoodsInTheCart) {
    ASSERT_TRUE(openShop({}, {}, 300));
    auto countDraws = [&]() {
        core::graphics::GameCanvas canvas{h.host, 800, 640};
        h.host.device.beginFrame(800, 640);
        canvas.beginDraw();
        game->getMiniGameManager()->getActiveGame()->redraw(canvas);
        canvas.endDraw();
        h.host.device.endFrame();
        int n = 0;
        for (const auto& d : h.host.device.draws()) {
            n += d.kind == platform::headless::RecordingRenderDevice::Kind::Textured ? 1 : 0;
        }
        return n;
    };
    struct Case {
        std::vector<int> cart;
        int ticks;
    };
    for (const Case& c : std::vector<Case>{{{}, 0}, {{4, 12}, 2}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 12}}) {
        SCOPED_TRACE(std::to_string(c.ticks) + " ticks");
        level->modelCart->state.fill(0);
        std::copy(c.cart.begin(), c.cart.end(), level->modelCart->state.begin());
        level->miniGames->openGame(C::MINI_GAME_PAPER);
        ASSERT_TRUE(game->getMiniGameManager()->isActive());
        // The list, every good's picture beside its place, and a tick for each good in the cart.
        EXPECT_EQ(countDraws(), 1 + l5::minigames::ModelCart::PLACES + c.ticks);
        game->closeMiniGame();
        h.frames(2);
    }
    level->miniGames->openGame(C::MINI_GAME_PAPER);
    h.frames(2);
    h.tap(static_cast<float>(cx()), 300.0f);
    EXPECT_TRUE(game->getMiniGameManager()->isActive());
    h.tap(static_cast<float>(cx() + 300), 300.0f);
    EXPECT_TRUE(h.runUntil([&] { return !game->getMiniGameManager()->isActive(); }, 10));
}

} // namespace
} // namespace com::velk::testing::level5
