#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Level6Fixture.h"
#include "app/scenes/game/level6/elements/ElementMine.h"
#include "app/scenes/game/level6/minigames/ModelMine.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level6 {
namespace {

using l6::elements::ElementMine;
using l6::minigames::ModelMine;
using core::misc::Vector2;

class Mine : public Level6Fixture {
protected:
    void openMine(const std::map<int, int>& slots = {}, const std::vector<int>& buttons = {}) {
        std::map<int, std::vector<int>> boards;
        if (!buttons.empty()) {
            boards[C::ARR_STATE_MINE] = buttons;
        }
        reopenBeach(7196, slots, boards);
        mine = element<ElementMine>(Kinds::KIND_MINE);
        ASSERT_NE(mine, nullptr);
    }
    ModelMine& model() { return *level->modelMine; }
    // The mine's centre on the canvas now.
    Vector2 centre() const { return {static_cast<float>(sx(*mine, 0)), 571.0f + mine->getYOffset()}; }
    Vector2 onScreen(Vector2 local) const { return {static_cast<float>(sx(*mine, 0)) + local.x, local.y}; }
    // A tap straight on the element at a canvas point, the finger having moved by the given distance.
    bool pressAt(Vector2 at, float moved = 0.0f) {
        pointer(at.x - moved, at.y, at.x, at.y);
        return mine->hitTest(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    ElementMine* mine = nullptr;
};

// Button presses: one under the sea's edge or a finger that moved 10 units is refused; a button
// pressed again takes the tap in silence; the body alone takes nothing. A button reaching under the
// edge is pressed at a point of it above.
TEST_F(Mine, OnlyButtonsAboveTheSeaArePressed) {
    openMine();
    ASSERT_TRUE(h.runUntil([&] { return mine->getYOffset() > 6.0f; }, 300));
    // Button 6 stands on top of an unturned mine, button 2 underneath, button 0 on the right with
    // its middle under the edge.
    const Vector2 top = onScreen(mine->buttonCentre(6));
    const Vector2 under = onScreen(mine->buttonCentre(2));
    const Vector2 right = onScreen(mine->buttonCentre(0));
    ASSERT_GT(right.y, 574.0f);
    struct Case {
        const char* name;
        Vector2 at;
        float moved;
        bool took;
        int clicks;
        int button;
        int state;
    };
    const Case cases[] = {
        {"the top button", top, 0.0f, true, 1, 6, 1},
        {"the top button again", top, 0.0f, true, 0, 6, 1},
        {"the bottom button", under, 0.0f, false, 0, 2, 0},
        {"the right button at its middle", right, 0.0f, false, 0, 0, 0},
        {"the right button, after the finger moved 10", {right.x, 572.0f}, 10.0f, false, 0, 0, 0},
        {"the right button above the edge", {right.x, 572.0f}, 9.0f, true, 1, 0, 1},
        {"the body above its middle", {centre().x, centre().y - 30.0f}, 0.0f, false, 0, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int clicks = plays("click");
        EXPECT_EQ(pressAt(c.at, c.moved), c.took);
        EXPECT_EQ(plays("click"), clicks + c.clicks);
        EXPECT_EQ(model().buttonStates[static_cast<std::size_t>(c.button)], c.state);
    }
    EXPECT_EQ(*game->getArrState(C::ARR_STATE_MINE), (std::vector<int>{1, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_FALSE(model().gameCompleted);
}

// The eighth press blows the mine up on the next frame: the blast plays once over 17 frames, the
// mine is gone and its key drops into the water; taken once. A reload shows no mine and the key
// floating; once it is taken, nothing.
TEST_F(Mine, TheEighthPressBlowsItUpAndFreesTheKey) {
    openMine({}, {1, 1, 1, 1, 1, 1, 0, 1});
    ASSERT_TRUE(pressAt(onScreen(mine->buttonCentre(6))));
    EXPECT_TRUE(model().gameCompleted);
    EXPECT_EQ(slot(C::STATE_MINE_EXPLODED), 1);
    EXPECT_FALSE(mine->isExploding());
    const int blasts = plays("explosion");
    h.frames(1);
    EXPECT_TRUE(mine->isExploding());
    EXPECT_TRUE(mine->isKeySearched());
    EXPECT_EQ(plays("explosion"), blasts + 1);
    EXPECT_EQ(plays("key_drop_down"), 1);
    EXPECT_FALSE(pressAt(onScreen(mine->buttonCentre(5)))) << "the mine is gone";
    h.frames(16);
    EXPECT_EQ(mine->getExplosionFrame(), ElementMine::EXPLOSION_FRAMES);
    h.frames(60);
    EXPECT_EQ(mine->getExplosionFrame(), ElementMine::EXPLOSION_FRAMES);
    ASSERT_TRUE(mine->getKey().isActive());
    EXPECT_EQ(mine->getKey().getY(), 590);

    const int blasted = plays("explosion");
    openMine();
    h.frames(5);
    EXPECT_FALSE(mine->isExploding());
    EXPECT_TRUE(mine->getKey().isActive());
    EXPECT_EQ(mine->getKey().getY(), 590);
    EXPECT_EQ(plays("explosion"), blasted) << "no second blast";
    const auto front = drawn([&](core::graphics::GameCanvas& canvas) {
        mine->redraw(canvas, quillmoor::scenes::game::common::ILevel::LAYER_MAIN);
    });
    EXPECT_TRUE(front.empty()) << "no mine is drawn";
    const int picks = plays("key_pick");
    tapNamed(*mine, "itemKey");
    EXPECT_EQ(plays("key_pick"), picks + 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_MINE));
    EXPECT_EQ(slot(C::STATE_KEY_MINE_TAKEN), 1);
    EXPECT_TRUE(game->swipeAllowed);
    openMine();
    EXPECT_FALSE(mine->getKey().isActive());
}

// A finger put down on the mine turns it: half the remaining way each frame, in whole degrees, the
// shorter way round; the panorama stays put meanwhile. The turn is stored when the finger lifts,
// and a lift that lands on a button presses nothing.
TEST_F(Mine, DraggingTurnsTheMineTheShorterWay) {
    openMine();
    const float scroll = game->levelX;
    const Vector2 c = centre();
    h.press(c.x + 60.0f, c.y);
    EXPECT_TRUE(mine->isDragged());
    EXPECT_FALSE(game->swipeAllowed);
    EXPECT_EQ(plays("click"), 1);
    // A quarter turn against the clock: to 270 by way of 315.
    h.moveTo(c.x, c.y - 76.0f);
    EXPECT_NEAR(model().rotation, 315.0f, 3.0f);
    EXPECT_EQ(model().rotation, std::trunc(model().rotation));
    for (int i = 0; i < 10; ++i) {
        h.moveTo(c.x, c.y - 76.0f);
        EXPECT_GT(model().rotation, 180.0f);
    }
    EXPECT_NEAR(model().rotation, 270.0f, 3.0f);
    EXPECT_EQ(slot(C::STATE_MINE_ROTATION), 0) << "stored only at the end of the turn";
    // Button 0 now stands on top, where the finger lifts.
    const Vector2 b0 = onScreen(mine->buttonCentre(0));
    EXPECT_NEAR(b0.x, c.x, 5.0f);
    h.release(c.x, c.y - 76.0f);
    EXPECT_FALSE(mine->isDragged());
    EXPECT_TRUE(game->swipeAllowed);
    EXPECT_EQ(slot(C::STATE_MINE_ROTATION), static_cast<int>(model().rotation));
    EXPECT_EQ(model().buttonStates[0], 0);
    EXPECT_FLOAT_EQ(game->levelX, scroll);

    // Round with the clock, past the half turn in one drag: the mine keeps turning the same way.
    const float from = model().rotation;
    const Vector2 c2 = centre();
    h.press(c2.x, c2.y - 60.0f);
    float last = from;
    float turned = 0.0f;
    for (float a : {-60.0f, -20.0f, 20.0f, 60.0f, 100.0f, 140.0f, 180.0f, 220.0f}) {
        const float t = a * 3.14159265f / 180.0f;
        for (int i = 0; i < 3; ++i) {
            h.moveTo(c2.x + 60.0f * std::cos(t), c2.y + 60.0f * std::sin(t));
            const float step = std::fmod(model().rotation - last + 360.0f, 360.0f);
            EXPECT_LT(step, 180.0f) << "it spun back";
            turned += step;
            last = model().rotation;
        }
    }
    h.release(c2.x + 60.0f * std::cos(3.8397f), c2.y + 60.0f * std::sin(3.8397f));
    EXPECT_GT(turned, 250.0f);
    EXPECT_EQ(slot(C::STATE_MINE_ROTATION), static_cast<int>(model().rotation));

    openMine();
    EXPECT_EQ(model().rotation, last) << "a reload keeps the whole-degree turn";
}

// The turn follows the finger alone, not the swell: a finger held still on the mine turns it no
// further while the mine bobs, and the same drag ends at the same angle whatever the swell's phase.
TEST_F(Mine, TheSwellTurnsNothing) {
    openMine();
    std::vector<float> ends;
    for (int wait : {0, 20, 40, 60, 80, 100, 120}) {
        SCOPED_TRACE(::testing::Message() << "swell after " << wait << " frames");
        openMine({{C::STATE_MINE_ROTATION, 0}});
        h.frames(wait);
        const Vector2 c = centre();
        // A quarter turn with the clock, from the right side round to the bottom.
        h.press(c.x + 60.0f, c.y);
        ASSERT_TRUE(mine->isDragged());
        for (int step = 1; step <= 6; ++step) {
            const float t = 15.0f * static_cast<float>(step) * 3.14159265f / 180.0f;
            h.moveTo(c.x + 60.0f * std::cos(t), c.y + 60.0f * std::sin(t));
        }
        for (int i = 0; i < 20; ++i) {
            h.moveTo(c.x, c.y + 60.0f);
        }
        const float turned = model().rotation;
        // Held there while the mine rises and sinks under the finger.
        const float heldFrom = mine->getYOffset();
        bool bobbed = false;
        for (int i = 0; i < 60; ++i) {
            h.moveTo(c.x, c.y + 60.0f);
            bobbed = bobbed || std::fabs(mine->getYOffset() - heldFrom) > 3.0f;
            ASSERT_EQ(model().rotation, turned) << "held " << i << " frames";
        }
        EXPECT_TRUE(bobbed) << "the mine never rose or sank under the finger";
        h.release(c.x, c.y + 60.0f);
        ends.push_back(model().rotation);
        EXPECT_NEAR(model().rotation, 90.0f, 3.0f);
    }
    for (float end : ends) {
        EXPECT_NEAR(end, ends.front(), 1.0f);
    }
}

// A swipe of the panorama that passes over the mine scrolls the beach and leaves the mine as it was.
TEST_F(Mine, ASwipeAcrossTheMineDoesNotTurnIt) {
    openMine();
    const Vector2 c = centre();
    const float scroll = game->levelX;
    h.drag(c.x - 250.0f, c.y, c.x + 250.0f, c.y, 12);
    EXPECT_FALSE(mine->isDragged());
    EXPECT_EQ(model().rotation, 0.0f);
    EXPECT_EQ(plays("click"), 0);
    EXPECT_NE(game->levelX, scroll);
}

// The help's skip blows the mine up on the next frame, also while it is being turned; the turn then
// ends when the finger lifts and the panorama can be swiped again.
TEST_F(Mine, ASkipBlowsItUpEvenDuringATurn) {
    openMine();
    const Vector2 c = centre();
    h.press(c.x + 60.0f, c.y);
    ASSERT_TRUE(mine->isDragged());
    model().setGameComplete();
    EXPECT_EQ(slot(C::STATE_MINE_EXPLODED), 1);
    h.moveTo(c.x + 60.0f, c.y + 30.0f);
    EXPECT_TRUE(mine->isExploding());
    EXPECT_EQ(plays("explosion"), 1);
    EXPECT_FALSE(game->swipeAllowed);
    h.release(c.x + 60.0f, c.y + 30.0f);
    EXPECT_FALSE(mine->isDragged());
    EXPECT_TRUE(game->swipeAllowed);
}

// Stored buttons are used only as eight values of 0 or 1, else all are up with one log line; the
// stored turn is read modulo 360.
TEST_F(Mine, StoredButtonsAndTurnAreChecked) {
    openMine();
    struct Case {
        const char* name;
        std::vector<int> buttons;
        int rotation;
        std::vector<int> readAs;
        float turn;
        bool logged;
    };
    const std::vector<int> up(8, 0);
    const Case cases[] = {
        {"never stored", {}, 0, up, 0.0f, false},
        {"some pressed", {1, 0, 1, 0, 0, 0, 0, 1}, 45, {1, 0, 1, 0, 0, 0, 0, 1}, 45.0f, false},
        {"short", {1, 1}, 10, up, 10.0f, true},
        {"a 2", {1, 2, 0, 0, 0, 0, 0, 0}, 725, up, 5.0f, true},
        {"nine values", {1, 1, 1, 1, 1, 1, 1, 1, 1}, -90, up, 270.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        game->setArrState(C::ARR_STATE_MINE, c.buttons.empty() ? nullptr
                                                                : std::make_shared<std::vector<int>>(c.buttons));
        game->setState(C::STATE_MINE_ROTATION, c.rotation);
        ModelMine m(game);
        EXPECT_EQ(std::vector<int>(m.buttonStates.begin(), m.buttonStates.end()), c.readAs);
        EXPECT_FLOAT_EQ(m.rotation, c.turn);
        EXPECT_EQ(log.count("Sea mine: the stored buttons are not valid"), c.logged ? 1 : 0);
        EXPECT_FALSE(m.gameCompleted);
    }
}

} // namespace
} // namespace com::velk::testing::level6
