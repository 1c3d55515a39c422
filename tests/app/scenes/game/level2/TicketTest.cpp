#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Level2Fixture.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "core/graphics/TexturesAtlas.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level2/Level2MiniGames.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level2/elements/ElementTicket.h"
#include "app/scenes/game/level2/minigames/MiniGameTicket.h"
#include "app/scenes/game/level2/minigames/ModelTicket.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level2 {
namespace {

using TicketElement = l2::elements::ElementTicket;
using TicketGame = l2::minigames::MiniGameTicket;
using l2::minigames::ModelTicket;

constexpr int TICKET_X = 1190;
constexpr float PI = std::numbers::pi_v<float>;

class Ticket : public Level2Fixture {
protected:
    TicketGame* openCloseUp() {
        auto* ticket = element<TicketElement>(K::KIND_TICKET);
        if (ticket == nullptr || !tapElement(*ticket, -11, 469)) {
            return nullptr;
        }
        return dynamic_cast<TicketGame*>(miniGame());
    }
    // The finger at the given angle (degrees, clockwise on the screen) around the wheel, one frame of
    // the close-up.
    void fingerAt(TicketGame& close, float degrees) {
        const float a = degrees * PI / 180.0f;
        pointer(0, 0, static_cast<float>(cx()) + 130.0f * std::cos(a), 320.0f + 130.0f * std::sin(a));
        close.update();
    }
    ModelTicket& model() { return *level->modelTicket; }
};

// The crank's handle is drawn where the grip is and turns with the wheel: its arm runs from the hub to
// the grip, its knob sits on the grip, and a press anywhere on the knob takes hold of the crank.
TEST_F(Ticket, TheHandleIsDrawnAtTheGripAndTurnsWithTheWheel) {
    ASSERT_TRUE(open({}, TICKET_X));
    TicketGame* close = openCloseUp();
    ASSERT_NE(close, nullptr);
    const auto& atlas = *level->levelResources->miniGamesAtlas;
    const float hubX = static_cast<float>(cx());
    const float hubY = static_cast<float>(TicketGame::WHEEL_Y);
    for (int rotation : {0, -30, -90, -135, -200, -1000, -2535}) {
        SCOPED_TRACE("rotation " + std::to_string(rotation));
        model().tapeRotation = rotation;
        const auto grip = close->handlePosition();
        auto draw = [&](core::graphics::GameCanvas& canvas) { close->redraw(canvas); };
        const auto knobs = copiesOf(atlas, "big_tickets_handle", draw);
        const auto arms = copiesOf(atlas, "big_tickets_crank", draw);
        ASSERT_EQ(knobs.size(), 1u);
        ASSERT_EQ(arms.size(), 1u);
        EXPECT_NEAR(knobs[0].centre().x, grip.x, 0.5f);
        EXPECT_NEAR(knobs[0].centre().y, grip.y, 0.5f);
        // The arm reaches from the hub to the grip.
        const auto& arm = arms[0];
        for (const auto& end : {core::misc::Vector2{hubX, hubY}, grip}) {
            EXPECT_TRUE(end.x > arm.left - 1.0f && end.x < arm.right + 1.0f && end.y > arm.top - 1.0f &&
                        end.y < arm.bottom + 1.0f)
                << end.x << ", " << end.y;
        }
        // The knob's edge, all round, still takes hold.
        const float radius = (knobs[0].right - knobs[0].left) / 2.0f;
        for (float a = 0.0f; a < 360.0f; a += 45.0f) {
            const float x = grip.x + 0.8f * radius * std::cos(a * PI / 180.0f);
            const float y = grip.y + 0.8f * radius * std::sin(a * PI / 180.0f);
            close->hitTest(static_cast<int>(x), static_cast<int>(y), false, true);
            EXPECT_TRUE(close->isDragged()) << "pressed at " << a << "°";
            close->hitTest(static_cast<int>(x), static_cast<int>(y), true, true);
            model().tapeRotation = rotation;
        }
    }
}

// The crank follows the finger in steps below a quarter turn and ignores larger jumps, stops at 0 and
// at -2535, and its position is stored when it is let go and comes back with the next opening.
TEST_F(Ticket, TheCrankFollowsTheFingerWithinItsLimits) {
    ASSERT_TRUE(open({}, TICKET_X));
    TicketGame* close = openCloseUp();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->helpSettingsId, C::HELP_TICKET);
    const auto handle = close->handlePosition();
    close->hitTest(static_cast<int>(handle.x), static_cast<int>(handle.y), false, true);
    ASSERT_TRUE(close->isDragged());
    struct Step {
        float finger;
        int rotation;
    };
    for (const Step& st : std::vector<Step>{{20.0f, 0}, {-30.0f, -30}, {-110.0f, -110}, {-210.0f, -110}}) {
        fingerAt(*close, st.finger);
        // Whole degrees, truncated: a float angle may leave the crank a degree short.
        EXPECT_NEAR(model().tapeRotation, st.rotation, 1) << "finger at " << st.finger;
    }
    for (int turn = 0; turn < 70; ++turn) {
        fingerAt(*close, -110.0f - 45.0f * static_cast<float>(turn + 1));
    }
    EXPECT_EQ(model().tapeRotation, ModelTicket::MIN_ROTATION) << "wound in no further";
    EXPECT_EQ(slot(C::STATE_TICKET_TAPE_ROTATION), 0) << "stored only when let go";
    close->hitTest(0, 0, true, false);
    EXPECT_FALSE(close->isDragged());
    EXPECT_EQ(slot(C::STATE_TICKET_TAPE_ROTATION), ModelTicket::MIN_ROTATION);
    auto* ticket = element<TicketElement>(K::KIND_TICKET);
    EXPECT_EQ(ticket->firstTicketOut(), 28) << "the panorama's tape is wound in";

    game->closeMiniGame();
    h.frames(2);
    TicketGame* again = openCloseUp();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(model().tapeRotation, ModelTicket::MIN_ROTATION);
    LogCapture log;
    settings().setState(2, C::STATE_TICKET_TAPE_ROTATION, 99999);
    ModelTicket broken(game);
    EXPECT_EQ(broken.tapeRotation, 0);
    EXPECT_EQ(log.count("Ticket: stored tape turn"), 1);
}

// The key can be taken exactly while its ticket is drawn with the key on it.
TEST_F(Ticket, TheKeyIsTakenWhileItsTicketShows) {
    ASSERT_TRUE(open({}, TICKET_X));
    struct Case {
        int rotation;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{-2000, false}, {-2100, true}, {-2300, true}, {-2424, true},
                                           {-2436, false}, {-2535, false}}) {
        SCOPED_TRACE("rotation " + std::to_string(c.rotation));
        model().tapeRotation = c.rotation;
        TicketGame close(level, &model());
        EXPECT_EQ(close.keyTicketShown(), c.shown);
        const auto grab = close.keyGrabPoint();
        close.hitTest(static_cast<int>(grab.x), static_cast<int>(grab.y), true, true);
        EXPECT_EQ(model().keyTaken, c.shown);
        model().keyTaken = false;
        game->inventory->removeItem(C::INVENTORY_KEY_TICKET);
    }
}

// A release that ends a crank drag only lets go, even over the key; a later tap there takes it, and
// the close-up closes itself on the 51st frame. The machine's wheel then no longer opens anything.
TEST_F(Ticket, TakingTheKeyInTheCloseUpEndsThePuzzle) {
    ASSERT_TRUE(open({{C::STATE_TICKET_TAPE_ROTATION, -2300}}, TICKET_X));
    TicketGame* close = openCloseUp();
    ASSERT_NE(close, nullptr);
    const auto handle = close->handlePosition();
    const auto grab = close->keyGrabPoint();
    close->hitTest(static_cast<int>(handle.x), static_cast<int>(handle.y), false, true);
    close->hitTest(static_cast<int>(grab.x), static_cast<int>(grab.y), true, true);
    EXPECT_FALSE(model().keyTaken) << "the release only let go of the crank";
    const int picks = plays("snd_key_pick");
    close->hitTest(static_cast<int>(grab.x), static_cast<int>(grab.y), true, true);
    EXPECT_TRUE(model().keyTaken);
    EXPECT_EQ(plays("snd_key_pick"), picks + 1);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_TICKET));
    EXPECT_EQ(slot(C::STATE_TICKET_KEY_TAKEN), 1);
    ASSERT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 60));
    auto* ticket = element<TicketElement>(K::KIND_TICKET);
    EXPECT_FALSE(tapElement(*ticket, -11, 469)) << "the wheel is inert";
    h.frames(3);
    EXPECT_FALSE(ticket->getKey().isActive());
}

// A skip gives exactly one key: with the close-up open the key can still be taken there, and the
// machine drops none afterwards; with it closed the machine drops the key at once. The tape is not
// touched by a skip.
TEST_F(Ticket, ASkipGivesExactlyOneKey) {
    for (bool openWhenSkipped : {true, false}) {
        SCOPED_TRACE(openWhenSkipped ? "close-up open" : "close-up closed");
        if (!openWhenSkipped) {
            for (int s : {C::STATE_TICKET_SKIPPED, C::STATE_TICKET_KEY_TAKEN, C::STATE_TICKET_TAPE_ROTATION}) {
                settings().setState(2, s, 0);
            }
            settings().setState(2, C::STATE_TICKET_TAPE_ROTATION, -2300);
            h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
            ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
        }
        ASSERT_TRUE(open({{C::STATE_TICKET_TAPE_ROTATION, -2300}}, TICKET_X));
        game->inventory->removeItem(C::INVENTORY_KEY_TICKET);
        auto* ticket = element<TicketElement>(K::KIND_TICKET);
        ASSERT_NE(ticket, nullptr);
        TicketGame* close = openWhenSkipped ? openCloseUp() : nullptr;
        const int completes = plays("snd_complete");
        game->help->processUnlockPuzzle(C::HELP_TICKET);
        EXPECT_EQ(plays("snd_complete"), completes + 1);
        EXPECT_TRUE(model().gameSkipped);
        EXPECT_EQ(slot(C::STATE_TICKET_SKIPPED), 1);
        EXPECT_EQ(model().tapeRotation, -2300);
        if (close != nullptr) {
            h.frames(60);
            EXPECT_TRUE(miniGameOpen()) << "a skip does not close the close-up";
            const auto grab = close->keyGrabPoint();
            close->hitTest(static_cast<int>(grab.x), static_cast<int>(grab.y), true, true);
            EXPECT_TRUE(model().keyTaken);
            ASSERT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 60));
        }
        h.frames(60);
        EXPECT_EQ(ticket->getKey().isActive(), !openWhenSkipped);
        if (!openWhenSkipped) {
            const auto& key = ticket->getKey();
            EXPECT_TRUE(tapElement(*ticket, key.getX(), key.getY() - 30));
        }
        EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_TICKET));
        EXPECT_EQ(game->inventory->getCount(), 1) << "exactly one key";
        EXPECT_FALSE(tapElement(*ticket, -11, 469)) << "the wheel is inert after a skip";
    }
}

} // namespace
} // namespace com::velk::testing::level2
