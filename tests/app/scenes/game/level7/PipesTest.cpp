#include <gtest/gtest.h>

#include <string>

#include "Level7Fixture.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level7/elements/ElementPipe.h"
#include "app/scenes/game/level7/elements/ElementPipe4.h"
#include "core/misc/Math.h"

namespace com::velk::testing::level7 {
namespace {

using Pipe = l7::elements::ElementPipe;
using Pipe4 = l7::elements::ElementPipe4;

struct Leak {
    int kind;
    int levelX;
    int holeX;
    int holeY;
    int stateId;
};
constexpr Leak LEAKS[] = {
    {Kinds::KIND_PIPE1, 5610, 0, 148, C::STATE_PIPE_1_FIXED},
    {Kinds::KIND_PIPE2, 3708, 56, 217, C::STATE_PIPE_2_FIXED},
    {Kinds::KIND_PIPE3, 5958, -8, 419, C::STATE_PIPE_3_FIXED},
};
constexpr int PIPE4_X = 4750;

class Pipes : public Level7Fixture {
protected:
    Pipe* pipe(const Leak& leak) { return element<Pipe>(leak.kind); }
    Pipe4* pipe4() { return element<Pipe4>(Kinds::KIND_PIPE4); }
    // Mends the pipe through the running game; it must be in view.
    void mend(const Leak& leak, int fixItem) {
        select(fixItem);
        tapAt(*pipe(leak), leak.holeX, leak.holeY);
        ASSERT_TRUE(pipe(leak)->isFixed());
    }
};

// Any repair piece mends any pipe and leaves the inventory; no item, another item or a pipe already
// mended lets the tap go on, and the piece stays.
TEST_F(Pipes, AnyFixMendsAnyPipeOnceAndOtherTapsPassOn) {
    ASSERT_TRUE(openGraveyard(5610));
    // Each pipe gets a piece that is not "its own".
    const int fixes[] = {C::INVENTORY_FIX_3, C::INVENTORY_FIX_1, C::INVENTORY_FIX_2};
    for (int i = 0; i < 3; ++i) {
        const Leak& leak = LEAKS[i];
        SCOPED_TRACE(leak.kind);
        Pipe& p = *pipe(leak);
        select(-1);
        EXPECT_FALSE(tapElement(p, leak.holeX, leak.holeY)) << "no item";
        select(C::INVENTORY_SKULL);
        EXPECT_FALSE(tapElement(p, leak.holeX, leak.holeY)) << "not a repair piece";
        EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_SKULL));
        select(fixes[i]);
        EXPECT_FALSE(tapElement(p, leak.holeX + 40, leak.holeY)) << "beside the leak";
        const int clicks = plays("click");
        EXPECT_TRUE(tapElement(p, leak.holeX, leak.holeY));
        EXPECT_TRUE(p.isFixed());
        EXPECT_EQ(slot(leak.stateId), 1);
        EXPECT_FALSE(game->inventory->isInventoryItemExist(fixes[i]));
        EXPECT_EQ(plays("click"), clicks + 1);
        select(fixes[(i + 1) % 3]);
        EXPECT_FALSE(tapElement(p, leak.holeX, leak.holeY)) << "a mended pipe takes a second piece";
        EXPECT_TRUE(game->inventory->isInventoryItemExist(fixes[(i + 1) % 3]));
        game->inventory->removeItem(fixes[(i + 1) % 3]);
    }
}

// A leaking pipe puffs for 50 frames after a pause of 120 to 209; mending it mid-puff stops the steam
// at once and for good, and a reloaded level shows it mended and quiet.
TEST_F(Pipes, LeakPuffsUntilMendedAndStaysMendedOnReload) {
    core::misc::Math::seed(7);
    ASSERT_TRUE(openGraveyard(3708));
    const Leak& leak = LEAKS[1];
    auto p = rebuilt<Pipe>(leak.kind, leak.levelX);
    int quiet = 0;
    while (!p->isSteaming() && quiet < 300) {
        p->update();
        ++quiet;
    }
    EXPECT_GE(quiet, Pipe::PAUSE_MIN);
    EXPECT_LE(quiet, Pipe::PAUSE_MIN + Pipe::PAUSE_RANGE);
    int puff = 0;
    while (p->isSteaming() && puff < 100) {
        p->update();
        ++puff;
    }
    EXPECT_EQ(puff, Pipe::PUFF_TIME - 1) << "frames seen steaming after the one that started it";
    while (!p->isSteaming()) {
        p->update();
    }
    select(C::INVENTORY_FIX_2);
    ASSERT_TRUE(p->hitTest(sx(*p, leak.holeX), leak.holeY));
    EXPECT_FALSE(p->isSteaming());
    auto reloaded = rebuilt<Pipe>(leak.kind, leak.levelX);
    EXPECT_TRUE(reloaded->isFixed());
    for (int i = 0; i < 400; ++i) {
        p->update();
        reloaded->update();
        ASSERT_FALSE(p->isSteaming() || reloaded->isSteaming()) << "frame " << i;
    }
}

// The floor pipe waits for all three leaks; the third mend, however long after the level opened,
// starts the steam, and the key rises 60 units over the next 30 frames to where its circle is; a
// tap takes it once. Reloaded, the key floats risen at once, or is gone once taken.
TEST_F(Pipes, FloorPipeLiftsTheKeyAfterTheThirdMend) {
    ASSERT_TRUE(openGraveyard(LEAKS[1].levelX));
    mend(LEAKS[1], C::INVENTORY_FIX_2);
    // Pipes 1 and 3 are in one view.
    ASSERT_TRUE(openGraveyard((LEAKS[0].levelX + LEAKS[2].levelX) / 2));
    mend(LEAKS[0], C::INVENTORY_FIX_1);
    h.frames(300);
    Pipe4& floor = *pipe4();
    EXPECT_FALSE(floor.isKeySearched());
    EXPECT_EQ(floor.getKeyYOffset(), 0.0f) << "the key moved inside the pipe";
    EXPECT_FALSE(tapElement(floor, 0, 414)) << "no key out yet";

    mend(LEAKS[2], C::INVENTORY_FIX_3);
    EXPECT_TRUE(floor.isKeySearched());
    // The frame that sees the mend has already lifted it once.
    h.frames(29);
    EXPECT_EQ(floor.getKeyTime(), 0);
    EXPECT_FLOAT_EQ(floor.getKeyYOffset(), Pipe4::RISEN_OFFSET);
    h.frames(30);
    EXPECT_FLOAT_EQ(floor.getKeyYOffset(), Pipe4::RISEN_OFFSET) << "the key kept rising";
    const auto keyAt = floor.getPosition("HIT_KEY");
    EXPECT_FLOAT_EQ(keyAt.y, 474.0f + Pipe4::RISEN_OFFSET) << "the circle is where the risen key floats";

    auto risen = rebuilt<Pipe4>(Kinds::KIND_PIPE4, PIPE4_X);
    EXPECT_TRUE(risen->isKeySearched());
    EXPECT_EQ(risen->getKeyTime(), 0);
    EXPECT_FLOAT_EQ(risen->getKeyYOffset(), Pipe4::RISEN_OFFSET);

    // Back at the floor pipe, the risen key is tapped.
    ASSERT_TRUE(openGraveyard(PIPE4_X));
    tapAt(*pipe4(), 0, 414);
    EXPECT_TRUE(pipe4()->isKeyTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_PIPE));
    EXPECT_EQ(slot(C::STATE_KEY_PIPE_TAKEN), 1);
    EXPECT_EQ(plays("key_pick"), 1);
    EXPECT_FALSE(tapElement(*pipe4(), 0, 414)) << "taken twice";
    auto taken = rebuilt<Pipe4>(Kinds::KIND_PIPE4, PIPE4_X);
    EXPECT_TRUE(taken->isKeySearched());
    EXPECT_TRUE(taken->isKeyTaken());
    EXPECT_FALSE(tapElement(*taken, 0, 414));
}

} // namespace
} // namespace com::velk::testing::level7
