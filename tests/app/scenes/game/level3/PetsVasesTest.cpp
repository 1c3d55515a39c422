#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level3Fixture.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/level3/elements/ElementVarod.h"
#include "app/scenes/game/level3/elements/ElementVase1.h"
#include "app/scenes/game/level3/elements/ElementVase2.h"
#include "app/scenes/game/level3/elements/ElementVase3.h"
#include "app/scenes/game/level3/elements/ElementZuvu.h"

namespace com::velk::testing::level3 {
namespace {

namespace e = l3::elements;

using PetsVasesTest = Level3Fixture;

// Where the hat and body circles overlap the hat hops and the pet says nothing; a body tap speaks,
// and a second one is not taken until the mouth has stopped.
TEST_F(PetsVasesTest, HatWinsOverTheBodyAndTheVoiceWaitsForTheMouth) {
    struct Case {
        int kind;
        int x;
        const char* voice;
        int overlapX, overlapY;
        int bodyX, bodyY;
    };
    const std::vector<Case> cases = {{K::KIND_VAROD, 150, "snd_diesel", -10, 275, 6, 458},
                                     {K::KIND_ZUVU, 930, "snd_zuvu", -15, 365, 0, 490}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voice);
        ASSERT_TRUE(open({}, c.x));
        auto* pet = element<e::SElementPet>(c.kind);
        ASSERT_NE(pet, nullptr);
        const int jumps = plays("snd_item_jump");
        ASSERT_TRUE(tapElement(*pet, c.overlapX, c.overlapY));
        EXPECT_EQ(plays("snd_item_jump"), jumps + 1);
        EXPECT_EQ(plays(c.voice), 0);
        EXPECT_EQ(pet->getCharacter().mouthTime, 0);
        h.frames(3);
        EXPECT_LT(pet->getCharacter().getHatOffset(), 0.0f) << "the hat is in the air";

        ASSERT_TRUE(tapElement(*pet, c.bodyX, c.bodyY));
        EXPECT_EQ(plays(c.voice), 1);
        EXPECT_EQ(pet->getCharacter().mouthTime, e::SElementPet::MOUTH_TIME);
        h.frames(24);
        EXPECT_FALSE(tapElement(*pet, c.bodyX, c.bodyY)) << "still talking";
        EXPECT_TRUE(tapElement(*pet, c.overlapX, c.overlapY)) << "the hat hops while the pet talks";
        h.frames(1);
        EXPECT_TRUE(tapElement(*pet, c.bodyX, c.bodyY));
        EXPECT_EQ(plays(c.voice), 2);
        EXPECT_FALSE(tapElement(*pet, c.bodyX + 200, c.bodyY)) << "beside the pet";
    }
}

// The vases show 5, 3 and 8 from left to right; a tap lifts the lid for 30 frames, easing a fifth of
// the way each frame, then it sinks back. Shut, the lid and the base it sits on hide the digit whole;
// lifted, the lid clears it.
TEST_F(PetsVasesTest, VasesShowTheCodeUnderLidsThatRiseForThirtyFrames) {
    struct Case {
        int kind;
        int x;
        int digit;
        int tapX, tapY;
    };
    const std::vector<Case> cases = {{K::KIND_VASE_1, 1140, 5, 2, 481},
                                     {K::KIND_VASE_2, 3540, 3, 0, 536},
                                     {K::KIND_VASE_3, 4000, 8, -6, 529}};
    for (const Case& c : cases) {
        SCOPED_TRACE("vase kind " + std::to_string(c.kind));
        ASSERT_TRUE(open({}, c.x));
        auto* vase = element<e::SElementVase>(c.kind);
        ASSERT_NE(vase, nullptr);
        EXPECT_EQ(vase->getX(), c.x);
        EXPECT_EQ(vase->getDigit(), c.digit);
        // Drawn in order: the digit, the base, the lid.
        const auto shut = drawn([&](core::graphics::GameCanvas& canvas) { vase->redraw(canvas, 0); });
        ASSERT_EQ(shut.size(), 3u);
        const Drawn &digit = shut[0], &base = shut[1], &lid = shut[2];
        EXPECT_LE(lid.top, digit.top);
        EXPECT_GT(lid.top + lid.height, base.top + 1.0f) << "the shut lid sits on the base";
        EXPECT_LE(digit.top + digit.height, base.top + base.height);
        EXPECT_LE(lid.left, digit.left);
        EXPECT_GE(lid.left + lid.width, digit.left + digit.width);
        EXPECT_FALSE(tapElement(*vase, 120, c.tapY));
        const int clicks = plays("snd_click");
        ASSERT_TRUE(tapElement(*vase, c.tapX, c.tapY));
        EXPECT_EQ(plays("snd_click"), clicks + 1);
        h.frames(1);
        EXPECT_EQ(vase->getOpenTime(), 29);
        EXPECT_FLOAT_EQ(vase->getTopY(), -10.0f);
        h.frames(28);
        EXPECT_EQ(vase->getOpenTime(), 1);
        EXPECT_NEAR(vase->getTopY(), -50.0f, 0.1f);
        const auto open = drawn([&](core::graphics::GameCanvas& canvas) { vase->redraw(canvas, 0); });
        ASSERT_EQ(open.size(), 3u);
        EXPECT_LE(open[2].top + open[2].height, open[0].top) << "the lifted lid clears the digit";
        h.frames(1);
        EXPECT_EQ(vase->getOpenTime(), 0);
        EXPECT_NEAR(vase->getTopY(), -40.0f, 0.1f) << "sinking from the first frame with the count at 0";
        h.frames(40);
        EXPECT_NEAR(vase->getTopY(), 0.0f, 0.1f);
    }
    ASSERT_TRUE(open({}, 1140));
    auto* vase1 = element<e::SElementVase>(K::KIND_VASE_1);
    ASSERT_NE(vase1, nullptr);
    const auto p = vase1->getPosition("HIT_VASE");
    EXPECT_FLOAT_EQ(p.x, 1140 + 3.0f);
    EXPECT_FLOAT_EQ(p.y, (435.0f + 585.0f) / 2.0f);
}

} // namespace
} // namespace com::velk::testing::level3
