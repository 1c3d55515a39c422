/*
 * Opens one gate per listed level and checks that no two of its lock pictures are both opaque at
 * the same point. Each case centres the gate on the canvas, then picks the gate's locks out of the
 * draws the device recorded. Each pair of locks is sampled over the rectangle where their bounds
 * meet. A gate that needs a slot set first gets an earlier run, whose stored preferences seed the
 * run that is judged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level1/Level1Elements.h"
#include "app/scenes/game/level2/Level2Elements.h"
#include "app/scenes/game/level3/Level3Elements.h"
#include "app/scenes/game/level4/Level4Elements.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Elements.h"
#include "app/scenes/game/level7/Level7Elements.h"
#include "support/harness/GameHarness.h"
#include "support/harness/LevelPlaythrough.h"
#include "support/harness/ScriptedPlaythrough.h"
#include "support/harness/TapSight.h"

// The locks of a gate, on a fresh level, as the player first sees them: no lock's picture lies over
// another's, so every lock is seen whole.
namespace com::velk::testing {
namespace {

using platform::headless::RecordingRenderDevice;
namespace game = quillmoor::scenes::game;

struct Gate {
    int level;
    int element;
    // A slot set before the gate shows (the chest is dug out first); -1 for none.
    int shownBySlot = -1;
};
const Gate GATES[] = {
    {1, game::level1::Level1Elements::KIND_FRIDGE},
    {2, game::level2::Level2Elements::KIND_CAGE},
    {3, game::level3::Level3Elements::KIND_DOOR},
    {4, game::level4::Level4Elements::KIND_CAVE},
    {6, game::level6::Level6Elements::KIND_TREASURE, game::level6::Level6Constants::STATE_TREASURE_SEARCHED},
    {7, game::level7::Level7Elements::KIND_TRAP},
};

using Box = TapSight::Box;

class LockGates : public ::testing::TestWithParam<Gate> {};

TEST_P(LockGates, NoLockCoversAnother) {
    const Gate gate = GetParam();
    playthrough::Store store;
    // The slot is saved by a first game and carried over in the store, so the level under test
    // still opens afresh; a gate left at -1 starts from an empty store.
    if (gate.shownBySlot >= 0) {
        GameHarness first;
        game::Game* g = playthrough::openLevel(first, gate.level);
        ASSERT_NE(g, nullptr);
        g->setState(gate.shownBySlot, 1);
        g->saveState(true);
        first.stop();
        store = first.host.prefs.stored();
    }
    GameHarness h;
    playthrough::restoreStore(h, store);
    game::Game* g = playthrough::openLevel(h, gate.level);
    ASSERT_NE(g, nullptr);
    ScriptedPlaythrough play(h);
    ASSERT_TRUE(play.centre(g->help->getElementPosition(gate.element, ""), 10.0f)) << play.lastError();
    h.frames(2);

    const TapSight sight(QM_DATA_DIR);
    const RecordingRenderDevice& device = h.host.device;
    // The locks, and the trap's switch that stands among them as its lock 11.
    const std::regex lockPicture(".*/(lock[0-9]+|trap_toggler)");
    struct Lock {
        std::string picture;
        const RecordingRenderDevice::Draw* draw;
        Box box;
    };
    // Each entry keeps a pointer into the device's recorded draws, so no further frame may run
    // until the sampling below is done.
    std::vector<Lock> locks;
    for (const auto& d : device.draws()) {
        const std::string picture = sight.pictureOf(d);
        // The owner test drops lock pictures that other elements drew. The whole name must match,
        // so one ending in lock12 counts and one ending in lock12_x does not.
        if (d.owner == gate.element && std::regex_match(picture, lockPicture)) {
            locks.push_back({picture, &d, TapSight::extent(device, d)});
        }
    }
    // Without this floor a gate that drew nothing would pass, since the loops below would have no
    // pair to compare.
    ASSERT_GE(locks.size(), 9u) << "the gate's locks are not drawn";
    // Where two pictures' boxes meet, a pixel opaque in both is a lock covered by its neighbour.
    constexpr float STEP = 1.0f;
    for (std::size_t i = 0; i < locks.size(); ++i) {
        for (std::size_t j = i + 1; j < locks.size(); ++j) {
            const Box& a = locks[i].box;
            const Box& b = locks[j].box;
            int shared = 0;
            // Samples sit half a unit inside the shared rectangle: spans 10 to 20 and 17 to 27 are
            // tried at 17.5, 18.5 and 19.5. Boxes that lie apart or only touch start at or past
            // the end and give no sample.
            for (float y = std::max(a.y0, b.y0) + 0.5f; y < std::min(a.y1, b.y1); y += STEP) {
                for (float x = std::max(a.x0, b.x0) + 0.5f; x < std::min(a.x1, b.x1); x += STEP) {
                    shared += sight.sample(device, *locks[i].draw, x, y).found &&
                                      sight.sample(device, *locks[j].draw, x, y).found
                                  ? 1
                                  : 0;
                }
            }
            EXPECT_EQ(shared, 0) << "level " << gate.level << ": " << locks[i].picture << " and " << locks[j].picture
                                 << " overlap";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LockGates, ::testing::ValuesIn(GATES),
                         [](const ::testing::TestParamInfo<Gate>& info) {
                             // Test names must be unique within the suite, so a second gate on a
                             // level already listed would need more than the level number here.
                             return "Level" + std::to_string(info.param.level);
                         });

} // namespace
} // namespace com::velk::testing
