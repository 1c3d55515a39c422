#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level2Fixture.h"
#include "app/scenes/game/level2/elements/ElementAerostat.h"

namespace com::velk::testing::level2 {
namespace {

using AerostatElement = l2::elements::ElementAerostat;

constexpr int AEROSTAT_X = 5290;
constexpr float BALLOON_X = 1, BALLOON_Y = 125;

class Aerostat : public Level2Fixture {
protected:
    // Taps the balloon's body where it is now.
    bool tapBalloon(AerostatElement& a) {
        return tapElement(a, static_cast<int>(BALLOON_X), static_cast<int>(a.getBalloonY() + BALLOON_Y));
    }
};

// The bags go on in any order and only their number decides the height; the key is refused until the
// third is on; a restored balloon with all three starts low at once.
TEST_F(Aerostat, EachBagBringsTheBalloonLower) {
    const std::vector<std::vector<int>> orders = {{C::INVENTORY_BAG1, C::INVENTORY_BAG2, C::INVENTORY_BAG3},
                                                  {C::INVENTORY_BAG3, C::INVENTORY_BAG1, C::INVENTORY_BAG2}};
    bool first = true;
    for (const auto& order : orders) {
        SCOPED_TRACE("first bag " + std::to_string(order[0]));
        if (!first) {
            for (int s : {C::STATE_AEROSTAT_BAG1_PLACED, C::STATE_AEROSTAT_BAG2_PLACED, C::STATE_AEROSTAT_BAG3_PLACED}) {
                settings().setState(2, s, 0);
            }
            h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
            ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
        }
        first = false;
        ASSERT_TRUE(open({}, AEROSTAT_X));
        auto* balloon = element<AerostatElement>(K::KIND_AEROSTAT);
        ASSERT_NE(balloon, nullptr);
        EXPECT_FLOAT_EQ(balloon->getTargetY(), -50.0f);
        const float heights[] = {-20.0f, 10.0f, AerostatElement::LOW_Y};
        for (std::size_t i = 0; i < order.size(); ++i) {
            const int keys = game->inventory->getCount();
            // A tap right on the key while fewer than three bags are on.
            tapElement(*balloon, static_cast<int>(balloon->getKeyX()),
                       static_cast<int>(balloon->getBalloonY()) - AerostatElement::ROPE_DIST);
            EXPECT_FALSE(balloon->isKeyTaken()) << "the key is out of reach";
            EXPECT_EQ(game->inventory->getCount(), keys);
            h.frames(AerostatElement::MOUTH_TIME);
            select(order[i]);
            const int picks = plays("snd_item_pick");
            EXPECT_TRUE(tapBalloon(*balloon));
            EXPECT_EQ(plays("snd_item_pick"), picks + 1);
            EXPECT_FALSE(game->inventory->isInventoryItemExist(order[i]));
            EXPECT_FLOAT_EQ(balloon->getTargetY(), heights[i]);
            h.frames(90);
            EXPECT_NEAR(balloon->getBalloonY(), heights[i], 1.0f) << "eased there";
        }
        auto restored = rebuilt<AerostatElement>(K::KIND_AEROSTAT, AEROSTAT_X);
        ASSERT_NE(restored, nullptr);
        EXPECT_FLOAT_EQ(restored->getBalloonY(), AerostatElement::LOW_Y) << "low at once";
    }
}

// Without a bag the balloon speaks, and while it speaks it takes no tap, not even with a bag.
TEST_F(Aerostat, ATapWhileItSpeaksIsNotTaken) {
    ASSERT_TRUE(open({}, AEROSTAT_X));
    auto* balloon = element<AerostatElement>(K::KIND_AEROSTAT);
    ASSERT_NE(balloon, nullptr);
    select(C::INVENTORY_KEY_BALL);
    const int voices = plays("snd_clown_02");
    EXPECT_TRUE(tapBalloon(*balloon));
    EXPECT_EQ(plays("snd_clown_02"), voices + 1);
    EXPECT_EQ(balloon->getMouthTime(), AerostatElement::MOUTH_TIME);
    select(C::INVENTORY_BAG2);
    EXPECT_FALSE(tapBalloon(*balloon));
    EXPECT_FALSE(balloon->isBagPlaced(1));
    h.frames(AerostatElement::MOUTH_TIME);
    EXPECT_TRUE(tapBalloon(*balloon));
    EXPECT_TRUE(balloon->isBagPlaced(1));
}

// With all three bags on, the key hangs below the inventory row; a tap on it with the balloon in the
// middle of the screen, under the row's boxes, through the real input path, takes the key; the rope
// then falls loose and goes after 20 frames.
TEST_F(Aerostat, TheKeyIsTakenBelowTheInventoryRow) {
    ASSERT_TRUE(open({{C::STATE_AEROSTAT_BAG1_PLACED, 1},
                      {C::STATE_AEROSTAT_BAG2_PLACED, 1},
                      {C::STATE_AEROSTAT_BAG3_PLACED, 1}},
                     AEROSTAT_X));
    auto* balloon = element<AerostatElement>(K::KIND_AEROSTAT);
    ASSERT_NE(balloon, nullptr);
    // The row holds an item, so it has a box to take taps.
    select(C::INVENTORY_SCISSORS);
    select(-1);
    const core::misc::Vector2 key = level->getElementPosition(K::KIND_AEROSTAT, "HIT_KEY");
    EXPECT_NEAR(key.y, AerostatElement::LOW_Y - AerostatElement::ROPE_DIST, 0.5f);
    const int picks = plays("snd_key_pick");
    tapAt(*balloon, static_cast<int>(balloon->getKeyX()), static_cast<int>(key.y));
    EXPECT_TRUE(balloon->isKeyTaken());
    EXPECT_EQ(plays("snd_key_pick"), picks + 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_AEROSTAT));
    EXPECT_EQ(slot(C::STATE_AEROSTAT_KEY_TAKEN), 1);
    EXPECT_GT(balloon->getHideRopeTime(), 0);
    h.frames(AerostatElement::HIDE_ROPE_TIME);
    EXPECT_EQ(balloon->getHideRopeTime(), 0);
}

} // namespace
} // namespace com::velk::testing::level2
