/*
 * Drives the balloon element through real taps and frame steps, then rebuilds it from stored
 * values. The first test plays one continuous sequence, so each step depends on the state the
 * previous one left. The second skips play, writes the pump count into the level's settings and
 * checks what a newly built element makes of it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Level2Fixture.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level2/elements/ElementBalloon.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level2 {
namespace {

using BalloonElement = l2::elements::ElementBalloon;

constexpr int BALLOON_X = 2650;

class BalloonFace : public Level2Fixture {};

// Three pumps: each takes 60 frames and refuses taps meanwhile, the balloon swells 50 frames into it,
// the pump goes with the third, and the balloon bursts at the end of the third and drops the nose.
// Another item only shakes the face.
TEST_F(BalloonFace, ThreePumpsBurstItAndDropTheNose) {
    ASSERT_TRUE(open({}, BALLOON_X));
    auto* balloon = element<BalloonElement>(K::KIND_BALLOON);
    ASSERT_NE(balloon, nullptr);
    select(C::INVENTORY_NOSE);
    const int clicks = plays("snd_click");
    EXPECT_TRUE(tapElement(*balloon, 0, 174));
    EXPECT_EQ(plays("snd_click"), clicks + 1);
    // A pump time still at 0 shows the wrong item started no pump, so the loop begins with the
    // balloon idle.
    EXPECT_EQ(balloon->getPumpTime(), 0);
    select(C::INVENTORY_PUMP);
    for (int pump = 1; pump <= 3; ++pump) {
        SCOPED_TRACE("pump " + std::to_string(pump));
        h.frames(20);
        const int pumps = plays("snd_pump");
        EXPECT_TRUE(tapElement(*balloon, 0, 174));
        EXPECT_EQ(plays("snd_pump"), pumps + 1);
        // The count and its slot change with the tap itself, while the target scale lags: on the
        // second pump the size is 2 at once, but the scale stays at 1/3 until frame 50, then
        // becomes 2/3.
        EXPECT_EQ(balloon->getBalloonSize(), pump);
        EXPECT_EQ(slot(C::STATE_BALOON_SIZE), pump);
        EXPECT_EQ(game->inventory->isInventoryItemExist(C::INVENTORY_PUMP), pump < 3);
        const float before = balloon->getTargetScale();
        // The waits add up from the tap: 10 + 39 = 49, one more makes 50, then 9 + 1 reach 60.
        // Changing one shifts every later check.
        h.frames(10);
        EXPECT_FALSE(tapElement(*balloon, 0, 174)) << "not during a pump";
        h.frames(39);
        EXPECT_FLOAT_EQ(balloon->getTargetScale(), before) << "49 frames in";
        h.frames(1);
        EXPECT_FLOAT_EQ(balloon->getTargetScale(), static_cast<float>(pump) / 3.0f) << "swells at frame 50";
        const int pops = plays("snd_balloon_pop");
        h.frames(9);
        EXPECT_FALSE(balloon->isPopped());
        h.frames(1);
        EXPECT_EQ(balloon->isPopped(), pump == 3);
        EXPECT_EQ(plays("snd_balloon_pop"), pops + (pump == 3 ? 1 : 0));
        if (pump < 3) {
            select(C::INVENTORY_PUMP);
        }
    }
    EXPECT_TRUE(balloon->getNose().isActive());
    h.frames(90);
    const auto& nose = balloon->getNose();
    // Aims 30 above the nose's position, the offset the bin and tree tests use for things on the
    // ground.
    EXPECT_TRUE(tapElement(*balloon, nose.getX(), nose.getY() - 30));
    EXPECT_TRUE(balloon->isNoseTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_NOSE));
    EXPECT_EQ(slot(C::STATE_BALOON_NOSE_TAKEN), 1);
    EXPECT_FALSE(tapElement(*balloon, 0, 174)) << "a burst balloon takes no tap";
}

// A stored pump count is read within 0-3 (3 = burst, the nose on the ground), with one line for a
// broken one.
TEST_F(BalloonFace, AStoredPumpCountIsReadWithinRange) {
    ASSERT_TRUE(open({}, BALLOON_X));
    struct Case {
        int stored;
        int read;
    };
    // 3 is the highest count accepted silently; 7 is cut to 3 and -1 raised to 0, each with a log
    // line.
    for (const Case& c : std::vector<Case>{{0, 0}, {2, 2}, {3, 3}, {7, 3}, {-1, 0}}) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        LogCapture log;
        settings().setState(2, C::STATE_BALOON_SIZE, c.stored);
        auto balloon = rebuilt<BalloonElement>(K::KIND_BALLOON, BALLOON_X);
        ASSERT_NE(balloon, nullptr);
        EXPECT_EQ(balloon->getBalloonSize(), c.read);
        EXPECT_EQ(balloon->isPopped(), c.read == 3);
        EXPECT_EQ(balloon->getNose().isActive(), c.read == 3);
        EXPECT_FLOAT_EQ(balloon->getTargetScale(), static_cast<float>(c.read) / 3.0f);
        // Holds even for count 0, where the target scale is 0.
        EXPECT_GE(balloon->getBallScale(), 0.5f);
        EXPECT_EQ(log.count("Balloon: stored pump count"), c.stored == c.read ? 0 : 1);
        if (c.read == 3) {
            EXPECT_GE(balloon->getPart(BalloonElement::LEFT_EYE).y, BalloonElement::OUT_Y) << "the face is gone";
        }
    }
}

} // namespace
} // namespace com::velk::testing::level2
