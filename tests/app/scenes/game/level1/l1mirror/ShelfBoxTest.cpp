#include <cmath>
#include <vector>

#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level1/elements/ElementShelf.h"
#include "app/scenes/game/level1/minigames/MiniGameShelfBox.h"
#include "app/scenes/game/level1/minigames/ModelShelfBox.h"
#include "app/scenes/game/level1/l1mirror/MirrorFixture.h"
#include "support/LogCapture.h"

namespace com::velk::testing::l1mirror {
namespace {

using l1::elements::ElementShelf;
using l1::minigames::MiniGameShelfBox;

constexpr int SHELF_X = 1130;
constexpr float PI = 3.14159265f;

// The finger 100 units from the knob at a dial angle in degrees (clockwise from the right).
float fingerX(float degrees) { return static_cast<float>(quillmoor::GameManager::GAME_WIDTH / 2) + 100.0f * std::cos(degrees * PI / 180.0f); }
float fingerY(float degrees) { return 320.0f + 100.0f * std::sin(degrees * PI / 180.0f); }

TEST_F(MirrorTest, DialOpensWithItsOneGripGestureByMouseAndTheShelfDropsTheKey) {
    LogCapture log;
    ASSERT_TRUE(open({}, SHELF_X));
    auto* shelf = element<ElementShelf>(K::KIND_SHELF);
    ASSERT_NE(shelf, nullptr);
    tapAt(*shelf, 42, 126);
    h.frames(2);
    ASSERT_TRUE(miniGameOpen());
    auto* dial = dynamic_cast<MiniGameShelfBox*>(game->getMiniGameManager()->getActiveGame());
    ASSERT_NE(dial, nullptr);

    struct Step {
        float angle;
        int lit;  // lamps lit in order so far
    };
    // Right 40, left -40, right 70, right 100, left -70, right 130, left -100, left -130; on the way the
    // swing also goes on past the bottom, where the knob keeps to its stop.
    const std::vector<Step> gesture = {
        {20, 0},  {45, 1},   {0, 1},    {-45, 2},  {0, 2},    {45, 2},   {75, 3},    {105, 4}, {60, 4},
        {0, 4},   {-45, 4},  {-75, 5},  {-30, 5},  {30, 5},   {90, 5},   {135, 6},   {170, 6}, {200, 6},
        {240, 6}, {150, 6},  {90, 6},   {30, 6},   {-30, 6},  {-90, 6},  {-105, 7},  {-120, 7}, {-135, 8},
    };
    h.press(fingerX(0), fingerY(0));
    ASSERT_TRUE(dial->isDragged());
    for (const Step& s : gesture) {
        h.moveTo(fingerX(s.angle), fingerY(s.angle));
        ASSERT_EQ(dial->getCurrentIndex(), s.lit) << s.angle;
        ASSERT_EQ(dial->getErrorLight(), -1) << s.angle;
        if (s.angle == 200.0f || s.angle == 240.0f) {
            EXPECT_FLOAT_EQ(dial->getMiddleRotation(), 160.0f);
        }
    }
    EXPECT_TRUE(level->modelShelfBox->gameCompleted);
    EXPECT_EQ(slot(C::STATE_SHELF_BOX_COMPLETED), 1);
    EXPECT_EQ(plays("snd_complete"), 1);
    // The eighth lamp finishes lighting while the box waits to close.
    h.frames(10);
    EXPECT_EQ(dial->getLightActive(7), 10);
    EXPECT_EQ(dial->lightFrame(7), MiniGameShelfBox::LIGHT_ON);
    h.release(fingerX(-135), fingerY(-135));
    h.frames(45);
    EXPECT_FALSE(miniGameOpen());

    EXPECT_TRUE(shelf->isKeySearched());
    h.frames(60);
    const auto& key = shelf->getItemKey();
    ASSERT_TRUE(key.isActive());
    tapAt(*shelf, key.getX(), key.getY() - 20);
    h.frames(1);
    EXPECT_TRUE(shelf->isKeyTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_SHELF));
    EXPECT_EQ(slot(C::STATE_SHELF_KEY_TAKEN), 1);
    // Every picture and sound the element and its puzzle ask for is in the pack.
    EXPECT_EQ(log.count("Incorrect"), 0);
    EXPECT_EQ(log.count("Missing"), 0);
}

TEST_F(MirrorTest, DialClearsAWrongLampAfterFifteenFramesAndALetGoAfterFive) {
    ASSERT_TRUE(open({}, SHELF_X));
    struct Case {
        const char* name;
        bool letGo;
        int errorLight;
        int resetTime;
    };
    for (const Case& c : {Case{"past 70 at once", false, 1, 15}, Case{"let go", true, -1, 5}}) {
        MiniGameShelfBox dial(level, level->modelShelfBox.get());
        // Too far out to grip.
        dial.hitTest(static_cast<int>(fingerX(0) + 60.0f), 320, false, false);
        EXPECT_FALSE(dial.isDragged()) << c.name;
        dial.hitTest(static_cast<int>(fingerX(0)), 320, false, false);
        ASSERT_TRUE(dial.isDragged()) << c.name;
        pointer(fingerX(0), fingerY(0), fingerX(c.letGo ? 45.0f : 75.0f), fingerY(c.letGo ? 45.0f : 75.0f));
        dial.update();
        EXPECT_EQ(dial.getLightActive(0) > 0, true) << c.name;
        if (c.letGo) {
            dial.hitTest(static_cast<int>(fingerX(45)), static_cast<int>(fingerY(45)), true, false);
        } else {
            // Lamp 4 must come second: lamp 1 is wrong, and lamp 2 is not reached.
            EXPECT_GT(dial.getLightActive(1), 0);
            EXPECT_EQ(dial.getLightActive(2), 0);
        }
        EXPECT_FALSE(dial.isDragged()) << c.name;
        EXPECT_EQ(dial.getErrorLight(), c.errorLight) << c.name;
        EXPECT_EQ(dial.getResetTime(), c.resetTime) << c.name;

        const int swaps = plays("snd_swap_01");
        for (int frame = 1; frame < c.resetTime; ++frame) {
            dial.update();
            // Presses while the reset is pending do not grip.
            dial.hitTest(static_cast<int>(fingerX(0)), 320, false, false);
            EXPECT_FALSE(dial.isDragged()) << c.name;
        }
        EXPECT_GT(dial.getLightActive(0), 0) << c.name;
        EXPECT_EQ(dial.getErrorLight(), c.errorLight) << c.name;
        dial.update();
        EXPECT_EQ(dial.getErrorLight(), -1) << c.name;
        EXPECT_EQ(dial.getCurrentIndex(), 0) << c.name;
        for (int i = 0; i < MiniGameShelfBox::LIGHTS_COUNT; ++i) {
            EXPECT_EQ(dial.getLightActive(i), 0) << c.name << " lamp " << i;
        }
        EXPECT_EQ(plays("snd_swap_01") - swaps, 1) << c.name;
        EXPECT_FALSE(level->modelShelfBox->gameCompleted);
    }
}

TEST_F(MirrorTest, ShelfVaseOnlyHopsAndASolvedBoxOnlyLiftsItsLid) {
    ASSERT_TRUE(open({{C::STATE_SHELF_BOX_COMPLETED, 1}}, SHELF_X));
    auto* shelf = element<ElementShelf>(K::KIND_SHELF);
    ASSERT_NE(shelf, nullptr);
    // Solved before and never taken: the key already lies on the floor.
    EXPECT_TRUE(shelf->isKeySearched());
    EXPECT_TRUE(shelf->getItemKey().isActive());
    EXPECT_FLOAT_EQ(static_cast<float>(shelf->getItemKey().getY()), shelf->getItemKey().getBottomY());

    EXPECT_TRUE(tapElement(*shelf, -54, 100));
    EXPECT_TRUE(shelf->getItemVase().isJumping());
    EXPECT_TRUE(tapElement(*shelf, 42, 126));
    EXPECT_TRUE(shelf->getItemBoxTop().isJumping());
    EXPECT_FALSE(miniGameOpen());
    EXPECT_FALSE(tapElement(*shelf, 150, 300));
}

} // namespace
} // namespace com::velk::testing::l1mirror
