#include <gtest/gtest.h>

#include <string>

#include "Level7Fixture.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level7/elements/ElementHand.h"
#include "app/scenes/game/level7/minigames/ModelRip.h"
#include "core/misc/GameAction.h"

namespace com::velk::testing::level7 {
namespace {

using Hand = l7::elements::ElementHand;

class GraveHand : public Level7Fixture {
protected:
    void openHand(const std::map<int, int>& slots = {}) {
        ASSERT_TRUE(openGraveyard(100, slots));
        hand = rebuilt<Hand>(Kinds::KIND_HAND, 0);
        ASSERT_NE(hand, nullptr);
        action = game->gameAction;
        action->touchDown = false;
    }
    // Updates until the hand starts a rise (the wait is 100 to 159 frames).
    void untilRise() {
        for (int i = 0; i < 200 && hand->getHandTime() == 0; ++i) {
            hand->update();
        }
        // The frame that ends the wait also takes the cycle's first step.
        ASSERT_EQ(hand->getHandTime(), Hand::CYCLE_TIME - 1);
    }
    void finger(bool down, float localX, float startY, float y) {
        action->touchDown = down;
        const float screenX = static_cast<float>(sx(*hand, static_cast<int>(localX)));
        pointer(screenX, startY, screenX, y);
    }
    std::unique_ptr<Hand> hand;
    core::misc::GameAction* action = nullptr;
};

// Untouched, the hand waits, rises 29 frames to -87, waves 41, is still one, sinks 29 and then waits
// 100 to 159 frames for its next rise, from the grave the model names.
TEST_F(GraveHand, RisesWavesAndSinksOnItsTimeline) {
    openHand();
    untilRise();
    auto* model = level->modelRip.get();
    EXPECT_EQ(hand->getX(), static_cast<int>(model->ripPositions[static_cast<std::size_t>(model->currentRipId)].x));
    struct Mark {
        int after;
        int handY;
    };
    // Updates counted after the one that set the cycle going.
    const Mark marks[] = {{0, -3},   {27, -84}, {28, -87}, {69, -87}, {70, -87},
                          {71, -84}, {98, -3},  {99, 0}};
    int done = 0;
    for (const Mark& m : marks) {
        while (done < m.after) {
            hand->update();
            ++done;
        }
        EXPECT_EQ(hand->getHandY(), m.handY) << "after " << m.after;
    }
    EXPECT_EQ(hand->getHandTime(), 0);
    EXPECT_GE(hand->getHandNoTime(), 100);
    EXPECT_LT(hand->getHandNoTime(), 160);
}

// Grabbing: never with a press below y 550 or while something else holds the finger; a pull of 300
// lets it sink back 15 a frame; a pull past 450 takes it once, and a reload keeps it taken.
TEST_F(GraveHand, PulledOutItComesLooseOnceAndStaysTaken) {
    openHand();
    untilRise();
    for (int i = 0; i < 20; ++i) {
        hand->update();
    }
    const int raised = hand->getHandY();
    ASSERT_LT(603 + raised, 550);
    const float circleY = 603.0f + static_cast<float>(raised);

    // Something else holds the finger.
    game->swipeAllowed = false;
    finger(true, -2.0f, circleY, circleY);
    hand->update();
    EXPECT_FALSE(hand->isDragged());
    game->swipeAllowed = true;
    action->touchDown = false;

    // Pull 300 up and let go: it sinks back by 15 a frame to the ground.
    finger(true, -2.0f, circleY, circleY);
    hand->update();
    ASSERT_TRUE(hand->isDragged());
    EXPECT_FALSE(game->swipeAllowed);
    // The refused press let the rise go on a frame; the hand stops where it is grabbed.
    const int grabbed = hand->getHandY();
    EXPECT_LE(grabbed, raised);
    finger(true, -2.0f, circleY, circleY + 50.0f);
    hand->update();
    EXPECT_EQ(hand->getHandY(), grabbed) << "a downward pull does not move it";
    finger(true, -2.0f, circleY, circleY - 300.0f);
    hand->update();
    EXPECT_EQ(hand->getHandY(), grabbed - 300);
    action->touchDown = false;
    hand->update();
    EXPECT_FALSE(hand->isDragged());
    EXPECT_TRUE(game->swipeAllowed);
    EXPECT_EQ(hand->getHandY(), grabbed - 300 + 15);
    for (int i = 0; i < 40; ++i) {
        hand->update();
    }
    EXPECT_EQ(hand->getHandY(), 0);
    EXPECT_GT(hand->getHandNoTime() + hand->getHandTime(), 0) << "it comes again later";
    EXPECT_EQ(slot(C::STATE_HAND_TAKEN), 0);

    // A press on the circle but below y 550 is in the ground.
    untilRise();
    for (int i = 0; i < 14; ++i) {
        hand->update();
    }
    const int low = hand->getHandY();
    ASSERT_GT(603 + low + 25, 550);
    finger(true, -2.0f, 603.0f + static_cast<float>(low) + 25.0f, 603.0f + static_cast<float>(low) + 25.0f);
    hand->update();
    EXPECT_FALSE(hand->isDragged());
    action->touchDown = false;

    // Pulled past 450: taken, once.
    for (int i = 0; i < 20; ++i) {
        hand->update();
    }
    const float y = 603.0f + static_cast<float>(hand->getHandY());
    finger(true, -2.0f, y, y);
    hand->update();
    ASSERT_TRUE(hand->isDragged());
    finger(true, -2.0f, y, y - 500.0f);
    hand->update();
    EXPECT_FALSE(hand->isDragged());
    EXPECT_TRUE(game->swipeAllowed);
    EXPECT_EQ(slot(C::STATE_HAND_TAKEN), 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_HAND));
    finger(true, -2.0f, y, y);
    hand->update();
    EXPECT_FALSE(hand->isDragged()) << "a taken hand cannot be grabbed again";
    action->touchDown = false;

    openHand();
    EXPECT_TRUE(level->modelRip->handTaken);
    for (int i = 0; i < 300; ++i) {
        hand->update();
    }
    EXPECT_EQ(hand->getHandTime(), 0) << "no more rises";
    EXPECT_EQ(hand->getHandY(), 0);
}

} // namespace
} // namespace com::velk::testing::level7
