#include <array>

#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level1/elements/ElementMirror.h"
#include "app/scenes/game/level1/minigames/ModelMirrorBox.h"
#include "app/scenes/game/level1/l1mirror/MirrorFixture.h"

namespace com::velk::testing::l1mirror {
namespace {

using l1::elements::ElementMirror;

constexpr int MIRROR_X = 2900;
// Element-local middles of the prints' circles.
constexpr std::array<std::array<int, 2>, 4> PRINT_HITS = {{{-9, 219}, {39, 251}, {-14, 275}, {31, 299}}};

TEST_F(MirrorTest, SprayShowsTheFourPrintsOneAfterAnotherOnTheirFrames) {
    ASSERT_TRUE(open({}, MIRROR_X));
    auto* mirror = element<ElementMirror>(K::KIND_MIRROR);
    ASSERT_NE(mirror, nullptr);

    // The patch on the clean mirror does nothing.
    select(C::INVENTORY_PATCH);
    EXPECT_FALSE(tapElement(*mirror, PRINT_HITS[0][0], PRINT_HITS[0][1]));
    EXPECT_EQ(slot(C::STATE_MIRROR_PRINT1), 0);

    // The can is picked up from the table.
    game->inventory->activeItem = -1;
    EXPECT_TRUE(tapElement(*mirror, 100, 340));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_SPRAY));
    EXPECT_EQ(slot(C::STATE_SPRAY_TAKEN), 1);
    EXPECT_TRUE(mirror->isSprayTaken());

    // Sprayed beside the glass: nothing happens and the can stays.
    game->inventory->activeItem = C::INVENTORY_SPRAY;
    EXPECT_FALSE(tapElement(*mirror, 130, 170));
    EXPECT_FALSE(mirror->isPrintActive());

    const int spraysBefore = plays("snd_spray");
    EXPECT_TRUE(tapElement(*mirror, 8, 289));
    EXPECT_TRUE(mirror->isPrintActive());
    EXPECT_EQ(slot(C::STATE_MIRROR_PRINT_ACTIVE), 1);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_SPRAY));

    // The patch while the spraying runs is not used.
    select(C::INVENTORY_PATCH);
    std::array<int, 4> shownAt{};
    for (int frame = 1; frame <= ElementMirror::SPRAY_TIME; ++frame) {
        if (frame == 45) {
            EXPECT_FALSE(tapElement(*mirror, PRINT_HITS[0][0], PRINT_HITS[0][1]));
        }
        mirror->update();
        for (int n = 1; n <= 4; ++n) {
            if (mirror->getPrint(n).active && shownAt[static_cast<std::size_t>(n - 1)] == 0) {
                shownAt[static_cast<std::size_t>(n - 1)] = frame;
            }
        }
    }
    EXPECT_EQ(shownAt, (std::array<int, 4>{30, 40, 50, 60}));
    EXPECT_EQ(mirror->getSprayTime(), 0);
    EXPECT_EQ(slot(C::STATE_MIRROR_PRINT1), 0);
    // Once at the start and once half way.
    EXPECT_EQ(plays("snd_spray") - spraysBefore, 2);

    // Reopened, all four are there at once.
    auto reopened = rebuilt<ElementMirror>(K::KIND_MIRROR, MIRROR_X);
    ASSERT_NE(reopened, nullptr);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(reopened->getPrint(n).active) << n;
        EXPECT_EQ(reopened->getPrint(n).frame, 0) << n;
    }
}

TEST_F(MirrorTest, PatchWipesEachPrintOnceAndLeavesTheInventoryWithTheFourth) {
    ASSERT_TRUE(open({{C::STATE_MIRROR_PRINT_ACTIVE, 1}}, MIRROR_X));
    auto* mirror = element<ElementMirror>(K::KIND_MIRROR);
    ASSERT_NE(mirror, nullptr);
    select(C::INVENTORY_PATCH);

    const std::array<int, 4> order = {3, 1, 4, 2};
    for (std::size_t k = 0; k < order.size(); ++k) {
        const int n = order[k];
        const auto& hitPoint = PRINT_HITS[static_cast<std::size_t>(n - 1)];
        ASSERT_TRUE(tapElement(*mirror, hitPoint[0], hitPoint[1])) << n;
        // Stored at the tap; the digit shows when the wipe has run.
        EXPECT_EQ(slot(C::STATE_MIRROR_PRINT1 + n - 1), 1) << n;
        EXPECT_EQ(mirror->getCleanTime(), ElementMirror::CLEAN_TIME);
        EXPECT_EQ(game->inventory->isInventoryItemExist(C::INVENTORY_PATCH), k + 1 < order.size()) << n;

        if (k == 0) {
            // Left in the middle of the wipe, the level comes back with the digit.
            auto reopened = rebuilt<ElementMirror>(K::KIND_MIRROR, MIRROR_X);
            ASSERT_NE(reopened, nullptr);
            EXPECT_EQ(reopened->getPrint(n).frame, ElementMirror::PRINT_WIPED);
        }
        if (k + 1 < order.size()) {
            // Another print during this wipe is not wiped.
            const auto& other = PRINT_HITS[static_cast<std::size_t>(order[k + 1] - 1)];
            EXPECT_FALSE(tapElement(*mirror, other[0], other[1]));
            EXPECT_EQ(slot(C::STATE_MIRROR_PRINT1 + order[k + 1] - 1), 0);
        }
        for (int frame = 1; frame <= ElementMirror::CLEAN_TIME; ++frame) {
            mirror->update();
            if (frame == 20) {
                EXPECT_EQ(mirror->getPrint(n).frame, 1) << n;
            }
        }
        EXPECT_EQ(mirror->getPrint(n).frame, ElementMirror::PRINT_WIPED) << n;
        if (k + 1 < order.size()) {
            // A wiped print is not wiped again.
            EXPECT_FALSE(tapElement(*mirror, hitPoint[0], hitPoint[1])) << n;
            EXPECT_EQ(mirror->getCleanTime(), 0);
        }
    }
    EXPECT_EQ(game->inventory->activeItem, -1);
}

TEST_F(MirrorTest, SolvedBoxDropsTheKeyOnceAndTheKeyIsPickedUp) {
    ASSERT_TRUE(open({}, MIRROR_X));
    auto* mirror = element<ElementMirror>(K::KIND_MIRROR);
    ASSERT_NE(mirror, nullptr);

    // The drawers only rattle; the table's small things hop.
    EXPECT_TRUE(tapElement(*mirror, -50, 432));
    EXPECT_TRUE(mirror->getItemBox1().isShaken());
    EXPECT_FALSE(mirror->getItemBox2().isShaken());
    EXPECT_FALSE(miniGameOpen());

    level->modelMirrorBox->setGameComplete();
    EXPECT_FALSE(mirror->getItemKey().isActive());
    const int drops = plays("snd_key_drop_down");
    mirror->update();
    EXPECT_TRUE(mirror->isKeySearched());
    EXPECT_TRUE(mirror->getItemKey().isActive());
    EXPECT_TRUE(mirror->getItemBoxTop().isJumping());
    for (int i = 0; i < 200; ++i) {
        mirror->update();
    }
    EXPECT_EQ(plays("snd_key_drop_down") - drops, 1);

    // The solved box only makes its lid hop.
    EXPECT_TRUE(tapElement(*mirror, 0, 539));
    EXPECT_FALSE(miniGameOpen());

    const auto& key = mirror->getItemKey();
    EXPECT_TRUE(tapElement(*mirror, key.getX(), key.getY() - 20));
    EXPECT_TRUE(mirror->isKeyTaken());
    EXPECT_FALSE(key.isActive());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_MIRROR_BOX));
    EXPECT_EQ(slot(C::STATE_MIRROR_BOX_KEY_TAKEN), 1);

    auto reopened = rebuilt<ElementMirror>(K::KIND_MIRROR, MIRROR_X);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->isKeySearched());
    EXPECT_FALSE(reopened->getItemKey().isActive());
}

} // namespace
} // namespace com::velk::testing::l1mirror
