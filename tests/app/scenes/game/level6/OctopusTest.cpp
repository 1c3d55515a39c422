#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>

#include "Level6Fixture.h"
#include "app/scenes/game/level6/common/AnimationOctopus.h"
#include "app/scenes/game/level6/elements/ElementOctopus.h"
#include "core/misc/Math.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level6 {
namespace {

using l6::elements::ElementOctopus;
using Tips = std::array<float, ElementOctopus::LEGS_COUNT>;

class Octopus : public Level6Fixture {
protected:
    void SetUp() override {
        core::misc::Math::seed(66);
        openBeach(4454);
        octopus = element<ElementOctopus>(Kinds::KIND_OCTOPUS);
        ASSERT_NE(octopus, nullptr);
    }
    // Where a tap on the key lands now, element-local.
    std::pair<int, int> keyTap() const {
        const core::misc::Vector2 k = octopus->getKeyPosition();
        return {static_cast<int>(k.x - 5.0f), static_cast<int>(k.y + 600.0f + octopus->getYOffset())};
    }

    ElementOctopus* octopus = nullptr;
};

// The key goes to the leg picked among those under the water: the int(r x count)-th of them from
// leg 0; with every leg raised, none.
TEST_F(Octopus, TheKeyIsPickedAmongTheLegsThatAreDown) {
    struct Case {
        Tips tips;
        float r;
        int leg;
    };
    const Case cases[] = {
        {{-50, 20, 30, -5}, 0.0f, 1},     {{-50, 20, 30, -5}, 0.49f, 1}, {{-50, 20, 30, -5}, 0.5f, 2},
        {{-50, 20, 30, -5}, 0.99999f, 2}, {{10, 10, 10, 10}, 0.5f, 2},   {{10, 9.9f, -1, 40}, 0.75f, 3},
        {{-100, 0, 9, -20}, 0.3f, -1},    {{0, 0, 0, 0}, 0.0f, -1},      {{30, -30, -30, -30}, 0.99999f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tips[0] << " " << c.tips[1] << " " << c.tips[2] << " " << c.tips[3]
                                          << " r " << c.r);
        EXPECT_EQ(ElementOctopus::pickDownLeg(c.tips, c.r), c.leg);
    }
}

// Three rounds of the key's cycle: it shows on a leg that is down at that moment, stays at least
// 120 frames and goes when its leg is down again, then stays away at least 80 frames. The help's
// arrow never points below the sea's edge, and rests on the hat while the key is away.
TEST_F(Octopus, TheKeyComesAndGoesOnLegsThatAreDown) {
    std::set<int> legs;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        int away = 0;
        while (octopus->getLegIndex() < 0 && away < 600) {
            h.frames(1);
            ++away;
            EXPECT_LE(octopus->getPosition("HIT_KEY").y, 600.0f);
        }
        ASSERT_GE(octopus->getLegIndex(), 0) << "the key never came";
        if (round > 0) {
            EXPECT_GE(away, ElementOctopus::HIDE_TIME);
        }
        EXPECT_GE(octopus->getKeyPosition().y, ElementOctopus::LEG_DOWN_POSITION) << "chosen on a raised leg";
        const int leg = octopus->getLegIndex();
        legs.insert(leg);
        int shown = 0;
        while (octopus->getLegIndex() == leg && shown < 1200) {
            h.frames(1);
            ++shown;
            EXPECT_LE(octopus->getPosition("HIT_KEY").y, 600.0f);
        }
        EXPECT_EQ(octopus->getLegIndex(), -1);
        EXPECT_GE(shown, ElementOctopus::SHOW_TIME);
        EXPECT_GE(octopus->getKeyPosition().y, ElementOctopus::LEG_DOWN_POSITION) << "it went on a raised leg";
    }
    h.frames(40);
    ASSERT_EQ(octopus->getLegIndex(), -1);
    const core::misc::Vector2 help = octopus->getPosition("HIT_KEY");
    EXPECT_NEAR(help.x, 4454.0f + 8.5f, 1.0f);
    EXPECT_NEAR(help.y, 432.0f + octopus->getYOffset(), 2.0f);
    EXPECT_EQ(slot(C::STATE_KEY_OCTOPUS_TAKEN), 0);
}

// A tap on the key while its leg is not raised is no take (it falls through to the body); once the
// leg rises the tap takes it: the pick sound, the octopus's mouth, the key in the inventory and its
// slot, and the key never shows again, also after a reload.
TEST_F(Octopus, TheKeyIsTakenOnlyFromARaisedLeg) {
    ASSERT_TRUE(h.runUntil([&] { return octopus->getLegIndex() >= 0 && octopus->getKeyPosition().y >= 0.0f; }, 900));
    auto [kx, ky] = keyTap();
    tapElement(*octopus, kx, ky);
    EXPECT_FALSE(octopus->isKeyTaken());
    EXPECT_EQ(slot(C::STATE_KEY_OCTOPUS_TAKEN), 0);
    EXPECT_GE(octopus->getLegIndex(), 0);

    h.frames(ElementOctopus::MOUTH_TIME + 1);
    // Well up, so that it is still raised when the tap arrives two frames later.
    ASSERT_TRUE(h.runUntil([&] { return octopus->isKeyRaised() && octopus->getKeyPosition().y < -30.0f; }, 1200))
        << "the key never rose out of the sea";
    const int picks = plays("key_pick");
    std::tie(kx, ky) = keyTap();
    tapAt(*octopus, kx, ky);
    EXPECT_TRUE(octopus->isKeyTaken());
    EXPECT_EQ(plays("key_pick"), picks + 1);
    EXPECT_EQ(octopus->getLegIndex(), -1);
    EXPECT_GT(octopus->getCharacter().mouthTime, 20);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_OCTOPUS));
    EXPECT_EQ(slot(C::STATE_KEY_OCTOPUS_TAKEN), 1);
    h.frames(400);
    EXPECT_EQ(octopus->getLegIndex(), -1);

    reopenBeach(4454);
    octopus = element<ElementOctopus>(Kinds::KIND_OCTOPUS);
    ASSERT_NE(octopus, nullptr);
    EXPECT_TRUE(octopus->isKeyTaken());
    h.frames(400);
    EXPECT_EQ(octopus->getLegIndex(), -1);
}

// The body speaks with a dino's voice and refuses a second tap for 25 frames; the hat hops at any
// tap.
TEST_F(Octopus, TheBodySpeaksAndTheHatHops) {
    auto body = [&] { return static_cast<int>(532.0f + octopus->getYOffset()); };
    const int voices = plays("dino_01");
    EXPECT_TRUE(tapElement(*octopus, 4, body()));
    EXPECT_EQ(plays("dino_01"), voices + 1);
    EXPECT_EQ(octopus->getCharacter().mouthTime, ElementOctopus::MOUTH_TIME);
    h.frames(20);
    EXPECT_FALSE(tapElement(*octopus, 4, body()));
    EXPECT_EQ(plays("dino_01"), voices + 1);
    h.frames(6);
    EXPECT_TRUE(tapElement(*octopus, 4, body()));
    EXPECT_EQ(plays("dino_01"), voices + 2);
    const int jumps = plays("item_jump");
    EXPECT_TRUE(tapElement(*octopus, 31, static_cast<int>(432.0f + octopus->getYOffset())));
    EXPECT_EQ(plays("item_jump"), jumps + 1);
    h.frames(2);
    EXPECT_LT(octopus->getCharacter().getHatOffset(), 0.0f);
}

// An octopus whose data lacks the leg tips says so once, and its key never shows.
TEST_F(Octopus, MissingLegTipsAreSaidOnce) {
    auto& r = *level->levelResources;
    std::swap(r.octopusAnimationLoader, r.birdAnimationLoader);
    LogCapture log;
    auto lost = rebuilt<ElementOctopus>(Kinds::KIND_OCTOPUS, 4454);
    std::swap(r.octopusAnimationLoader, r.birdAnimationLoader);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(log.count("Octopus: its armature has no leg tip octopus_key_point1"), 1);
    for (int i = 0; i < 300; ++i) {
        lost->update();
    }
    EXPECT_EQ(lost->getLegIndex(), -1);
    EXPECT_EQ(log.count("Octopus:"), 1);
    EXPECT_EQ(octopus->getCharacter().missingLegTip(), 0);
}

} // namespace
} // namespace com::velk::testing::level6
