#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Level6Fixture.h"
#include "app/scenes/game/level6/Level6MiniGames.h"
#include "app/scenes/game/level6/minigames/MiniGameLines.h"

namespace com::velk::testing::level6 {
namespace {

using l6::minigames::MiniGameLines;

const std::vector<int> PATTERN = {0, 3, 6, 7, 4, 8, 5, 1, 2};
const std::vector<int> BACKWARDS = {2, 1, 5, 8, 4, 7, 6, 3, 0};

class Lines : public Level6Fixture {
protected:
    MiniGameLines* openLines() {
        level->miniGames->openGame(C::MINI_GAME_LINES);
        return dynamic_cast<MiniGameLines*>(miniGame());
    }
    // A finger pressed on the first dot and slid through the others, four frames a stretch; lifted
    // at the end when lift is set.
    void stroke(MiniGameLines& mg, const std::vector<int>& dots, bool lift = true) {
        const auto first = mg.dotPosition(dots.front());
        pointer(first.x, first.y, first.x, first.y);
        mg.hitTest(static_cast<int>(first.x), static_cast<int>(first.y), false, false);
        for (std::size_t i = 1; i < dots.size(); ++i) {
            const auto a = mg.dotPosition(dots[i - 1]);
            const auto b = mg.dotPosition(dots[i]);
            for (int step = 1; step <= 4 && mg.isDragged(); ++step) {
                const float t = static_cast<float>(step) / 4.0f;
                pointer(first.x, first.y, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
                mg.update();
            }
        }
        if (lift) {
            const auto last = mg.dotPosition(dots.back());
            mg.hitTest(static_cast<int>(last.x), static_cast<int>(last.y), true, false);
        }
    }
};

// Drawn down the left column and on to the top right, or the same way back, the pattern opens the
// lock: the complete sound and the slot, and the close-up goes 51 frames later.
TEST_F(Lines, ThePatternSolvesFromEitherEnd) {
    for (const auto& path : {PATTERN, BACKWARDS}) {
        SCOPED_TRACE(path.front() == 0 ? "forwards" : "backwards");
        openBeach(5184, {{C::STATE_LINES_COMPLETED, 0}});
        MiniGameLines* mg = openLines();
        ASSERT_NE(mg, nullptr);
        const int completes = plays("snd_complete");
        stroke(*mg, path, false);
        EXPECT_TRUE(level->modelLines->gameCompleted);
        EXPECT_EQ(slot(C::STATE_LINES_COMPLETED), 1);
        EXPECT_EQ(plays("snd_complete"), completes + 1);
        EXPECT_FALSE(mg->isDragged());
        EXPECT_EQ(plays("oops"), 0);
        h.frames(45);
        EXPECT_TRUE(miniGameOpen()) << "closed before its 51 frames";
        h.frames(10);
        EXPECT_FALSE(miniGameOpen());
    }
}

// Any other order of all nine dots is a wrong pattern: an error voice, the stroke stays drawn for ten
// frames (touches meanwhile start nothing) and is then wiped. Lifting the finger before the ninth dot
// wipes the stroke silently.
TEST_F(Lines, AWrongOrEarlyStrokeIsWiped) {
    openBeach(5184);
    MiniGameLines* mg = openLines();
    ASSERT_NE(mg, nullptr);
    stroke(*mg, {0, 1, 2, 5, 4, 3, 6, 7, 8}, false);
    EXPECT_EQ(plays("oops"), 1);
    EXPECT_FALSE(level->modelLines->gameCompleted);
    EXPECT_EQ(mg->getStepIndex(), 9);
    EXPECT_EQ(mg->getErrorTime(), MiniGameLines::ERROR_TIME);
    const auto dot4 = mg->dotPosition(4);
    mg->hitTest(static_cast<int>(dot4.x), static_cast<int>(dot4.y), false, false);
    EXPECT_FALSE(mg->isDragged()) << "a press during the pause";
    for (int i = 0; i < 9; ++i) {
        mg->update();
    }
    EXPECT_EQ(mg->getStepIndex(), 9);
    mg->update();
    EXPECT_EQ(mg->getStepIndex(), 0);
    EXPECT_EQ(mg->getStatePoints(), (std::array<int, 9>{}));

    stroke(*mg, {0, 3, 6, 7});
    EXPECT_FALSE(mg->isDragged());
    EXPECT_EQ(mg->getStepIndex(), 0);
    EXPECT_EQ(plays("oops"), 1) << "no voice for a stroke lifted early";
    EXPECT_EQ(slot(C::STATE_LINES_COMPLETED), 0);
}

// A straight slide from dot 0 to dot 6 takes dot 3 on the way, and a dot already in the stroke is not
// taken twice; a press beside every dot starts no stroke.
TEST_F(Lines, DotsPassedOverJoinTheStroke) {
    openBeach(5184);
    MiniGameLines* mg = openLines();
    ASSERT_NE(mg, nullptr);
    const auto dot0 = mg->dotPosition(0);
    mg->hitTest(static_cast<int>(dot0.x) + 51, static_cast<int>(dot0.y) + 51, false, false);
    EXPECT_FALSE(mg->isDragged());
    stroke(*mg, {0, 6, 0}, false);
    EXPECT_TRUE(mg->isDragged());
    EXPECT_EQ(mg->getStepIndex(), 3);
    EXPECT_EQ(mg->getStatePoints(), (std::array<int, 9>{1, 0, 0, 2, 0, 0, 3, 0, 0}));
}

} // namespace
} // namespace com::velk::testing::level6
