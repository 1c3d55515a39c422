#include <gtest/gtest.h>

#include <string>

#include "Level6Fixture.h"
#include "app/scenes/game/level6/elements/ElementShip.h"
#include "support/harness/TapSight.h"

namespace com::velk::testing::level6 {
namespace {

using l6::elements::ElementShip;

// Things drawn behind a bigger picture of their own element must still be seen: the ship window's
// light that walks through the keypad places.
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

} // namespace
} // namespace com::velk::testing::level6
