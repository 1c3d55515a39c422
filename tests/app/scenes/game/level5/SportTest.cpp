#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level5Fixture.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level5/elements/ElementSport.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level5 {
namespace {

using l5::elements::ElementSport;

class ShopSport : public Level5Fixture {
protected:
    bool openSport(const std::map<int, int>& slots = {}) {
        if (game != nullptr) {
            h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
            if (!h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300)) {
                return false;
            }
        }
        if (!openShop(slots, {}, 3610)) {
            return false;
        }
        sport = element<ElementSport>(E::KIND_SPORT);
        return sport != nullptr;
    }
    // Drags the ring by the finger through the real input path, from its circle dy units down.
    void dragRing(int ring, float dy) {
        const float lx = ring == 0 ? -98.0f : -27.0f;
        const float ly = 179.0f + (ring == 0 ? sport->getRingsPosition() : -sport->getRingsPosition());
        const float px = static_cast<float>(sx(*sport, static_cast<int>(lx)));
        h.press(px, ly);
        for (int step = 1; step <= 4; ++step) {
            h.moveTo(px, ly + dy * static_cast<float>(step) / 4.0f);
        }
        h.release(px, ly + dy);
        h.frames(1);
    }

    ElementSport* sport = nullptr;
};

// Pulling one ring moves the other against it, up to 100 either way; ring 2 pulled down to its end
// drops the xylophone, ring 1 the drum stick, each once. The panorama stays put while a ring is held.
TEST_F(ShopSport, RingsDrop) {
    struct Case {
        int ring;
        int from;
        float dy;
        float position;
        bool xylophone;
        bool drumStick;
    };
    const std::vector<Case> cases = {
        {0, 0, 99, 99, false, false},    {0, 0, 100, 100, false, true},   {0, 0, 200, 100, false, true},
        {1, 0, 99, -99, false, false},   {1, 0, 100, -100, true, false},  {1, 0, 200, -100, true, false},
        // A drag that begins at an end drops that end's item at once.
        {0, -100, 100, 0, true, false},  {1, 100, 100, 0, false, true},   {0, 100, -200, -100, true, true},
        {1, -100, -200, 100, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ring " + std::to_string(c.ring + 1) + " from " + std::to_string(c.from) + " by " +
                     std::to_string(c.dy));
        ASSERT_TRUE(openSport({{C::STATE_SPORT_RINGS_POSITION, c.from},
                               {C::STATE_XYLOPHONE_SEARCHED, 0},
                               {C::STATE_DRUM_STICK_SEARCHED, 0}}));
        const float scroll = game->getLevelBaseX();
        dragRing(c.ring, c.dy);
        EXPECT_FLOAT_EQ(sport->getRingsPosition(), c.position);
        EXPECT_FLOAT_EQ(game->getLevelBaseX(), scroll);
        EXPECT_EQ(sport->getDraggedRing(), ElementSport::NO_RING);
        EXPECT_TRUE(game->swipeAllowed);
        EXPECT_EQ(sport->getXylophone().isActive(), c.xylophone);
        EXPECT_EQ(sport->getDrumStick().isActive(), c.drumStick);
        EXPECT_EQ(slot(C::STATE_XYLOPHONE_SEARCHED), c.xylophone ? 1 : 0);
        EXPECT_EQ(slot(C::STATE_DRUM_STICK_SEARCHED), c.drumStick ? 1 : 0);
        // Stored as the drag began.
        EXPECT_EQ(slot(C::STATE_SPORT_RINGS_POSITION), c.from);
    }
    // Each item drops once: back and forth to the end again drops nothing more.
    const int drops = plays("snd_item_drop_down");
    dragRing(1, 200);
    dragRing(1, -200);
    EXPECT_EQ(plays("snd_item_drop_down"), drops);

    // A reopened corner shows the rings where the last drag began, the dropped items at rest, which a
    // tap takes; a position stored out of range is read as the nearest end.
    ASSERT_TRUE(openSport());
    EXPECT_FLOAT_EQ(sport->getRingsPosition(), static_cast<float>(slot(C::STATE_SPORT_RINGS_POSITION)));
    ASSERT_TRUE(sport->getDrumStick().isActive());
    const core::misc::Vector2 stick = sport->getPosition("itemDrumStick");
    ASSERT_TRUE(tapElement(*sport, static_cast<int>(stick.x) - sport->getX(), static_cast<int>(stick.y)));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_DRUM_STICK));
    EXPECT_EQ(slot(C::STATE_DRUM_STICK_TAKEN), 1);
    LogCapture log;
    ASSERT_TRUE(openSport({{C::STATE_SPORT_RINGS_POSITION, 250}}));
    EXPECT_FLOAT_EQ(sport->getRingsPosition(), 100.0f);
    EXPECT_EQ(log.count("Level 5: the stored rings position 250"), 1);
}

// Without the gloves the bag only sways; with them five punches let the car out and use the gloves
// up. A tap on the bag during a punch is no punch.
TEST_F(ShopSport, PunchesDropTheCar) {
    ASSERT_TRUE(openSport({{C::STATE_PUNCHES_COUNT, 0}, {C::STATE_CAR_TAKEN, 0}}));
    select(-1);
    const int rotates = plays("snd_rotate");
    ASSERT_TRUE(tapElement(*sport, 142, 231));
    EXPECT_EQ(plays("snd_rotate"), rotates + 1);
    EXPECT_EQ(sport->getPunchesCount(), 0);
    select(C::INVENTORY_GLOVES);
    for (int punch = 1; punch <= ElementSport::PUNCHES; ++punch) {
        SCOPED_TRACE("punch " + std::to_string(punch));
        ASSERT_TRUE(tapElement(*sport, 142, 231));
        EXPECT_EQ(sport->getPunchesCount(), punch);
        EXPECT_EQ(slot(C::STATE_PUNCHES_COUNT), punch);
        h.frames(2);
        EXPECT_FALSE(tapElement(*sport, 142, 231)) << "during a punch";
        EXPECT_EQ(sport->getPunchesCount(), punch);
        h.frames(ElementSport::PUNCH_TIME);
        EXPECT_EQ(sport->getCar().isActive(), punch == ElementSport::PUNCHES);
    }
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_GLOVES));
    EXPECT_EQ(plays("snd_punch1"), 4);
    EXPECT_EQ(plays("snd_punch2"), 1);
    // The gloves are gone: the bag only sways now.
    ASSERT_TRUE(tapElement(*sport, 142, 231));
    EXPECT_EQ(sport->getPunchesCount(), ElementSport::PUNCHES);
    h.frames(60);
    const core::misc::Vector2 car = sport->getPosition("itemToy");
    ASSERT_TRUE(tapElement(*sport, static_cast<int>(car.x) - sport->getX(), static_cast<int>(car.y)));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_CAR));

    // A level left after the fifth punch shows the car at rest; a stored count past five reads as five.
    LogCapture log;
    ASSERT_TRUE(openSport({{C::STATE_PUNCHES_COUNT, 9}, {C::STATE_CAR_TAKEN, 0}}));
    EXPECT_EQ(sport->getPunchesCount(), ElementSport::PUNCHES);
    EXPECT_TRUE(sport->getCar().isActive());
    EXPECT_EQ(log.count("Level 5: the stored punches 9"), 1);
}

// The box door opens and shuts; the thing inside answers only while it is open; the other goods and
// the ball hop (the ball where the opened door's circle does not cover it). The help's code arrow
// points at the door.
TEST_F(ShopSport, BoxDoorAndGoods) {
    ASSERT_TRUE(openSport({{C::STATE_SPORT_DOOR_OPENED, 0}}));
    ASSERT_TRUE(tapElement(*sport, -57, 458));
    EXPECT_TRUE(sport->isDoorOpen()) << "shut, the door takes the tap";
    EXPECT_EQ(slot(C::STATE_SPORT_DOOR_OPENED), 1);
    h.frames(20);
    int jumps = plays("snd_item_jump");
    ASSERT_TRUE(tapElement(*sport, -57, 458));
    EXPECT_EQ(plays("snd_item_jump"), jumps + 1);
    EXPECT_TRUE(sport->isDoorOpen());
    for (const auto& [lx, ly] : std::vector<std::pair<int, int>>{{-17, 340}, {-70, 331}, {-108, 341}, {95, 560}}) {
        jumps = plays("snd_item_jump");
        ASSERT_TRUE(tapElement(*sport, lx, ly)) << lx << "," << ly;
        EXPECT_EQ(plays("snd_item_jump"), jumps + 1);
    }
    ASSERT_TRUE(tapElement(*sport, 55, 483));
    EXPECT_FALSE(sport->isDoorOpen());
    EXPECT_EQ(slot(C::STATE_SPORT_DOOR_OPENED), 0);
    const core::misc::Vector2 code = sport->getPosition("HIT_CODE");
    EXPECT_FLOAT_EQ(code.x, static_cast<float>(sport->getX() - 60));
    EXPECT_FLOAT_EQ(code.y, 483.0f);
}

} // namespace
} // namespace com::velk::testing::level5
