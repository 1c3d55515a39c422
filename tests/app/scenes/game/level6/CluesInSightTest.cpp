#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Level6Fixture.h"
#include "app/scenes/game/level6/elements/ElementBeacon.h"
#include "app/scenes/game/level6/elements/ElementShip.h"
#include "support/harness/TapSight.h"

namespace com::velk::testing::level6 {
namespace {

using l6::elements::ElementBeacon;
using l6::elements::ElementShip;

// Things drawn with a bigger picture of their own element must still be seen: the ship window's
// light that walks through the keypad places, and the beacon's crank handle and its lamp.
class CluesInSight : public Level6Fixture {
protected:
    static constexpr int WIDTH = 800;

    // The picture a player sees at a canvas point once the whole level is drawn (on a 1600 x 1280
    // screen, two pixels a unit).
    std::string seenAt(float x, float y) {
        drawn([&](core::graphics::GameCanvas& canvas) { level->redraw(canvas); }, WIDTH);
        return TapSight(QM_DATA_DIR).at(h.host.device, x * 2.0f, y * 2.0f).picture;
    }
};

TEST_F(CluesInSight, TheShipWindowsLightShowsThroughItsPane) {
    ASSERT_TRUE(open({}, 6407)) << "level 6 never became ready";
    auto* ship = element<ElementShip>(Kinds::KIND_SHIP);
    ASSERT_NE(ship, nullptr);
    // Every place the light walks through, one after another.
    for (int step = 0; step < 9; ++step) {
        const int place = ship->getWindowKey() - 1;
        const float x = static_cast<float>(sx(*ship, 442 + (place % 3) * 29 + 14));
        const float y = static_cast<float>(ship->getY()) + ship->getYOffset() + 325.0f +
                        static_cast<float>((place / 3) % 3 * 30 + 14);
        const std::string seen = seenAt(x, y);
        EXPECT_NE(seen.find("ship_window_light"), std::string::npos) << "place " << place << ", seen: " << seen;
        for (int k = 0; k < 200 && ship->getWindowKey() - 1 == place; ++k) {
            h.frames(1);
        }
    }
}

// The crank is seen wherever it swings through a turn, and the lamp in the lantern room as it rises.
TEST_F(CluesInSight, TheBeaconsCrankAndLampShowOverItsTower) {
    ASSERT_TRUE(open({}, 3836)) << "level 6 never became ready";
    auto* beacon = element<ElementBeacon>(Kinds::KIND_BEACON);
    ASSERT_NE(beacon, nullptr);
    auto look = [&](const char* when) {
        SCOPED_TRACE(when);
        const float b = static_cast<float>(sx(*beacon, 0));
        const float top = static_cast<float>(beacon->getY());
        // The handle turns about its left end; its middle is half its length along.
        const float a = beacon->getStickAngle() * 3.14159265f / 180.0f;
        const std::string handle = seenAt(b + 78.0f + 25.0f * std::cos(a), top + 396.0f + 25.0f * std::sin(a));
        EXPECT_NE(handle.find("beacon_stick"), std::string::npos) << "angle " << beacon->getStickAngle()
                                                                  << ", seen: " << handle;
        const std::string lamp = seenAt(b - 8.0f, top + 173.0f - beacon->getLampOffset());
        EXPECT_NE(lamp.find("beacon_lamp"), std::string::npos) << "seen: " << lamp;
    };
    look("at rest");
    tapNamed(*beacon, "HIT_STICK");
    ASSERT_TRUE(beacon->isTurning());
    h.frames(5);
    look("half way over");
    h.frames(5);
    look("swung right over");
    ASSERT_TRUE(h.runUntil([&] { return !beacon->isTurning(); }, 60));
    look("after a turn");
}

} // namespace
} // namespace com::velk::testing::level6
