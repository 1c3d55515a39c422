#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level5Fixture.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/level5/Level5MiniGames.h"
#include "app/scenes/game/level5/elements/ElementCart.h"
#include "app/scenes/game/level5/elements/ElementDress1.h"
#include "app/scenes/game/level5/elements/ElementDress2.h"
#include "app/scenes/game/level5/elements/ElementDressroom.h"
#include "app/scenes/game/level5/elements/ElementPrinter.h"
#include "app/scenes/game/level5/minigames/ModelCart.h"
#include "app/scenes/game/level5/minigames/ModelPig.h"
#include "app/scenes/game/level5/minigames/MiniGamePrinter.h"
#include "app/scenes/game/level5/minigames/ModelPrinter.h"
#include "support/LogCapture.h"
// Last: its namespace would hide the game's common one from the shop's headers.
#include "app/scenes/game/level5/common/AnimationPig.h"

namespace com::velk::testing::level5 {
namespace {

using l5::elements::ElementPrinter;
using l5::minigames::MiniGamePrinter;
using l5::minigames::ModelPrinter;
using Points = MiniGamePrinter::Points;

Points joined(const Points& a, const Points& b) {
    Points all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

// A stroke down the inside of the t-shirt's left side, away from the outline and the motifs.
const Points STRAY = {{-100, 360}, {-100, 385}, {-100, 410}, {-100, 435}, {-100, 460}};

// The score against fixtures: nothing drawn, the template itself, the template with a stray stroke, and t-shirt 2's template, whose point below the drawing area is left out.
TEST(PrinterQuality, FixtureDrawings) {
    const Points tshirt1 = MiniGamePrinter::templateFor(MiniGamePrinter::PRINT_ID_TSHIRT1);
    const Points tshirt2 = MiniGamePrinter::templateFor(MiniGamePrinter::PRINT_ID_TSHIRT2);
    ASSERT_EQ(tshirt1.size(), MiniGamePrinter::POINTS1.size() + MiniGamePrinter::POINTS3.size());
    ASSERT_EQ(tshirt2.size(), MiniGamePrinter::POINTS1.size() + MiniGamePrinter::POINTS2.size() - 1)
        << "the point no finger can reach is left out";
    struct Case {
        const char* what;
        Points drawn;
        const Points* templ;
        float quality;
    };
    const Case cases[] = {
        {"nothing drawn", {}, &tshirt1, 0.03f},
        {"t-shirt 1 traced", tshirt1, &tshirt1, 1.0f},
        {"t-shirt 2 traced", tshirt2, &tshirt2, 1.0f},
        // 144 hits and 5 misses: (144 / 149 - 0.5) x 2.
        {"traced with a stray stroke", joined(tshirt1, STRAY), &tshirt1, (144.0f / 149.0f - 0.5f) * 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(MiniGamePrinter::quality(c.drawn, *c.templ), c.quality, 1e-4f);
    }
    EXPECT_LT(MiniGamePrinter::quality(joined(tshirt1, STRAY), tshirt1), MiniGamePrinter::PASS_QUALITY);
}

class ShopPrinter : public Level5Fixture {
protected:
    MiniGamePrinter* openPrinter(int gameId) {
        level->miniGames->openGame(gameId);
        h.frames(2);
        return dynamic_cast<MiniGamePrinter*>(miniGame());
    }
    // One finger stroke through the points (x from the canvas middle), a frame at each.
    void stroke(const Points& line) {
        h.press(static_cast<float>(cx()) + line.front().x, line.front().y);
        for (std::size_t i = 1; i < line.size(); ++i) {
            h.moveTo(static_cast<float>(cx()) + line[i].x, line[i].y);
        }
        h.release(static_cast<float>(cx()) + line.back().x, line.back().y);
    }
    void pressButton(float pressX, float releaseX) {
        h.press(static_cast<float>(cx()) + pressX, 580.0f);
        h.release(static_cast<float>(cx()) + releaseX, 580.0f);
    }
    // The selected item handed through the curtain (or none: a peep), and the peep waited out.
    void tapCurtain(int item) {
        auto* room = goTo<l5::elements::ElementDressroom>(E::KIND_DRESSROOM, 2360);
        ASSERT_NE(room, nullptr);
        select(item);
        tapAt(*room, 4, 242);
        h.frames(PEEP_FRAMES);
    }
    static constexpr int PEEP_FRAMES = l5::elements::ElementDressroom::PEEP_TIME + 5;
    static constexpr float PRINT_X = 63.0f;
    static constexpr float CLEAR_X = -47.0f;
};

// Tracing t-shirt 1 by finger and printing: the gauge climbs to 100 %, and while it climbs and for the
// 15 frames after it no new line starts; then the success sound, the model stored as printed, and the
// printer closes itself 31 frames later.
TEST_F(ShopPrinter, TracedDrawingPrints) {
    ASSERT_TRUE(openShop({{C::STATE_PRINTER_TSHIRT_INDEX, 1}, {C::STATE_PRINTER_COMPLETED, 0}}, {}, 3140));
    MiniGamePrinter* printer = openPrinter(C::MINI_GAME_PRINTER_1);
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(printer->helpSettingsId, C::HELP_PRINTER);
    stroke(MiniGamePrinter::POINTS1);
    stroke(MiniGamePrinter::POINTS3);
    EXPECT_EQ(printer->linesCount(), 2);
    EXPECT_EQ(printer->drawnPoints().size(), MiniGamePrinter::POINTS1.size() + MiniGamePrinter::POINTS3.size());

    const int printerSounds = plays("snd_printer");
    pressButton(PRINT_X, PRINT_X);
    EXPECT_EQ(plays("snd_printer"), printerSounds + 1);
    EXPECT_FLOAT_EQ(printer->getTargetQuality(), 1.0f);
    EXPECT_EQ(printer->getCalcTime(), MiniGamePrinter::CALC_TIME);
    h.tap(static_cast<float>(cx()), 250.0f);
    EXPECT_EQ(printer->linesCount(), 2) << "no line while the gauge climbs";
    ASSERT_TRUE(h.runUntil([&] { return printer->getPrintQuality() >= printer->getTargetQuality(); }, 600));
    EXPECT_EQ(printer->getCalcTime(), MiniGamePrinter::CALC_TIME) << "the result waits for the gauge";
    h.frames(5);
    h.tap(static_cast<float>(cx()), 250.0f);
    EXPECT_EQ(printer->linesCount(), 2) << "no line in the frames before the result";
    const int completes = plays("snd_complete");
    ASSERT_TRUE(h.runUntil([&] { return printer->getActiveIcon() != 0; }, 30));
    EXPECT_EQ(printer->getActiveIcon(), 2);
    EXPECT_EQ(plays("snd_complete"), completes + 1);
    EXPECT_TRUE(level->modelPrinter->gameCompleted);
    EXPECT_EQ(slot(C::STATE_PRINTER_COMPLETED), 1);
    h.frames(30);
    EXPECT_TRUE(miniGameOpen()) << "open for 30 frames after the print";
    h.frames(2);
    EXPECT_FALSE(miniGameOpen());
}

// Printing nothing shows 3 % and the failure icon with an error voice; the model stays unprinted, and
// the drawing can go on. A press on one button and a release on the other does nothing; clear empties
// the drawing.
TEST_F(ShopPrinter, FailedPrintAndButtons) {
    ASSERT_TRUE(openShop({{C::STATE_PRINTER_TSHIRT_INDEX, 2}, {C::STATE_PRINTER_COMPLETED, 0}}, {}, 3140));
    MiniGamePrinter* printer = openPrinter(C::MINI_GAME_PRINTER_2);
    ASSERT_NE(printer, nullptr);
    const int oops = plays("snd_oops");
    pressButton(PRINT_X, PRINT_X);
    ASSERT_TRUE(h.runUntil([&] { return printer->getActiveIcon() != 0; }, 100));
    EXPECT_NEAR(printer->getPrintQuality(), 0.03f, 1e-6f);
    EXPECT_EQ(printer->getActiveIcon(), 1);
    EXPECT_EQ(plays("snd_oops"), oops + 1);
    EXPECT_FALSE(level->modelPrinter->gameCompleted);
    EXPECT_EQ(slot(C::STATE_PRINTER_COMPLETED), 0);

    stroke(STRAY);
    ASSERT_EQ(printer->linesCount(), 1) << "a failed print lets the drawing go on";
    pressButton(PRINT_X, CLEAR_X);
    pressButton(CLEAR_X, PRINT_X);
    EXPECT_EQ(printer->linesCount(), 1);
    EXPECT_EQ(printer->getCalcTime(), 0);
    EXPECT_EQ(printer->getActiveIcon(), 1);
    pressButton(CLEAR_X, CLEAR_X);
    EXPECT_EQ(printer->linesCount(), 0);
    EXPECT_EQ(printer->getActiveIcon(), 0);
    EXPECT_TRUE(miniGameOpen());
}

// Fifty lines at most, a hundred points a line: the 51st press starts nothing, and a line that
// reaches 100 points ends under a finger still moving.
TEST_F(ShopPrinter, LineLimits) {
    ASSERT_TRUE(openShop({{C::STATE_PRINTER_TSHIRT_INDEX, 1}}, {}, 3140));
    MiniGamePrinter* printer = openPrinter(C::MINI_GAME_PRINTER_1);
    ASSERT_NE(printer, nullptr);
    h.press(static_cast<float>(cx()), 300.0f);
    for (int i = 1; i < 130; ++i) {
        h.moveTo(static_cast<float>(cx()) + (i % 2 == 0 ? -50.0f : 50.0f), 300.0f);
    }
    EXPECT_FALSE(printer->isDragged()) << "the line ended at its 100th point";
    EXPECT_EQ(printer->getActiveLineLength(), MiniGamePrinter::MAX_POINTS);
    EXPECT_EQ(printer->drawnPoints().size(), static_cast<std::size_t>(MiniGamePrinter::MAX_POINTS));
    h.release(static_cast<float>(cx()) + 50.0f, 300.0f);
    for (int i = 1; i < MiniGamePrinter::MAX_LINES; ++i) {
        h.tap(static_cast<float>(cx() - 150 + (i % 10) * 30), 200.0f + static_cast<float>(i / 10) * 60.0f);
    }
    ASSERT_EQ(printer->linesCount(), MiniGamePrinter::MAX_LINES);
    h.press(static_cast<float>(cx()) + 100.0f, 480.0f);
    EXPECT_FALSE(printer->isDragged()) << "no 51st line";
    h.release(static_cast<float>(cx()) + 100.0f, 480.0f);
    EXPECT_EQ(printer->linesCount(), MiniGamePrinter::MAX_LINES);
    // Outside the drawing area a press starts nothing either.
    pressButton(CLEAR_X, CLEAR_X);
    h.tap(static_cast<float>(cx()) - 250.0f, 300.0f);
    EXPECT_EQ(printer->linesCount(), 0);
}

// The machine's taps, each from a stored state (door, t-shirt inside, printed) and a selected item:
// the door opens and shuts on its own circles, a blank t-shirt goes in through the open door and comes
// out (printed when it was), and the screen opens the print for the t-shirt inside only with the door
// shut and the print not done. Taking a t-shirt out clears the print and its help counter.
TEST_F(ShopPrinter, MachineTable) {
    ASSERT_TRUE(openShop({}, {}, 3140));
    constexpr int NONE = -1;
    struct Case {
        const char* what;
        bool doorOpen;
        int inside;
        bool printed;
        int selected;
        core::misc::Vector2 tap;
        bool taken;
        bool doorAfter;
        int insideAfter;
        int itemAdded;
        int miniGame;
    };
    const core::misc::Vector2 door{3, 486};
    const core::misc::Vector2 closedDoor{150, 486};
    const core::misc::Vector2 screen{5, 277};
    const Case cases[] = {
        {"shut door opens", false, 0, false, NONE, door, true, true, 0, NONE, NONE},
        {"shut door opens, t-shirt stays", false, 2, true, C::INVENTORY_TSHIRT1, door, true, true, 2, NONE, NONE},
        {"beside the shut door", false, 1, false, NONE, closedDoor, false, false, 1, NONE, NONE},
        {"open door shuts", true, 1, false, NONE, closedDoor, true, false, 1, NONE, NONE},
        {"empty, nothing selected", true, 0, false, NONE, door, false, true, 0, NONE, NONE},
        {"t-shirt 1 laid in", true, 0, false, C::INVENTORY_TSHIRT1, door, true, true, 1, NONE, NONE},
        {"t-shirt 2 laid in", true, 0, false, C::INVENTORY_TSHIRT2, door, true, true, 2, NONE, NONE},
        {"a printed t-shirt is not laid in", true, 0, false, C::INVENTORY_TSHIRT1_PRINTED, door, false, true, 0,
         NONE, NONE},
        {"blank t-shirt 1 taken out", true, 1, false, C::INVENTORY_TSHIRT2, door, true, true, 0, C::INVENTORY_TSHIRT1,
         NONE},
        {"printed t-shirt 1 taken out", true, 1, true, NONE, door, true, true, 0, C::INVENTORY_TSHIRT1_PRINTED, NONE},
        {"printed t-shirt 2 taken out", true, 2, true, NONE, door, true, true, 0, C::INVENTORY_TSHIRT2_PRINTED, NONE},
        {"screen prints t-shirt 1", false, 1, false, NONE, screen, true, false, 1, NONE, C::MINI_GAME_PRINTER_1},
        {"screen prints t-shirt 2", false, 2, false, C::INVENTORY_TSHIRT1, screen, true, false, 2, NONE,
         C::MINI_GAME_PRINTER_2},
        {"screen with the door open", true, 1, false, NONE, screen, false, true, 1, NONE, NONE},
        {"screen once printed", false, 1, true, NONE, screen, false, false, 1, NONE, NONE},
        {"screen with nothing inside", false, 0, false, NONE, screen, false, false, 0, NONE, NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int item : {C::INVENTORY_TSHIRT1, C::INVENTORY_TSHIRT1_PRINTED, C::INVENTORY_TSHIRT2,
                         C::INVENTORY_TSHIRT2_PRINTED}) {
            game->inventory->removeItem(item);
        }
        game->setState(C::STATE_PRINTER_DOOR_OPENED, c.doorOpen ? 1 : 0);
        game->setState(C::STATE_PRINTER_TSHIRT_INDEX, c.inside);
        game->setState(C::STATE_PRINTER_COMPLETED, c.printed ? 1 : 0);
        game->setState(C::HELP_PRINTER, 3);
        level->modelPrinter->gameCompleted = c.printed;
        auto machine = rebuilt<ElementPrinter>(E::KIND_PRINTER, 3140);
        ASSERT_NE(machine, nullptr);
        select(c.selected);
        EXPECT_EQ(tapElement(*machine, static_cast<int>(c.tap.x), static_cast<int>(c.tap.y)), c.taken);
        EXPECT_EQ(machine->isDoorOpen(), c.doorAfter);
        EXPECT_EQ(slot(C::STATE_PRINTER_DOOR_OPENED), c.doorAfter ? 1 : 0);
        EXPECT_EQ(machine->getTshirtIndex(), c.insideAfter);
        EXPECT_EQ(slot(C::STATE_PRINTER_TSHIRT_INDEX), c.insideAfter);
        if (c.itemAdded != NONE) {
            EXPECT_TRUE(game->inventory->isInventoryItemExist(c.itemAdded));
            EXPECT_FALSE(level->modelPrinter->gameCompleted);
            EXPECT_EQ(slot(C::STATE_PRINTER_COMPLETED), 0);
            EXPECT_EQ(slot(C::HELP_PRINTER), 0);
        } else {
            EXPECT_EQ(slot(C::HELP_PRINTER), 3);
        }
        const bool laidIn = c.inside == 0 && c.insideAfter != 0;
        if (c.selected != NONE) {
            EXPECT_EQ(game->inventory->isInventoryItemExist(c.selected), !laidIn);
        }
        auto* printer = dynamic_cast<MiniGamePrinter*>(miniGame());
        EXPECT_EQ(printer != nullptr, c.miniGame != NONE);
        if (miniGameOpen()) {
            game->closeMiniGame();
        }
    }
}

// The screen's picture blinks twice after the door is shut, and the machine draws the frame of the
// t-shirt inside: blank or printed, t-shirt 1 or 2.
TEST_F(ShopPrinter, ScreenBlinksAfterTheDoorShuts) {
    ASSERT_TRUE(openShop({{C::STATE_PRINTER_DOOR_OPENED, 1}, {C::STATE_PRINTER_TSHIRT_INDEX, 2},
                          {C::STATE_PRINTER_COMPLETED, 1}},
                         {}, 3140));
    auto* machine = element<ElementPrinter>(E::KIND_PRINTER);
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->tshirtFrame(), 3);
    EXPECT_FALSE(machine->isScreenTshirtShown()) << "the open door hides the screen's t-shirt";
    ASSERT_TRUE(tapElement(*machine, 150, 486));
    std::string shown;
    for (int i = 0; i < 12; ++i) {
        shown += machine->isScreenTshirtShown() ? '+' : '-';
        h.frames(1);
    }
    EXPECT_EQ(shown, "-++--++--+++");
}

// A stored machine that cannot be: an index no t-shirt has becomes the t-shirt that is nowhere else
// (taken from its rack, not held, not in the cart, not on the pig), else none; a print with nothing
// inside is dropped. Each mend is said in one log line.
TEST_F(ShopPrinter, BrokenStoredMachine) {
    ASSERT_TRUE(openShop({}, {}, 3140));
    struct Case {
        const char* what;
        int index;
        int printed;
        std::map<int, int> slots;
        std::vector<int> held;
        std::vector<int> cart;
        int indexAfter;
        int printedAfter;
    };
    const std::vector<int> cartWithTshirt = {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Case cases[] = {
        {"t-shirt 2 nowhere else", 5, 1, {{C::STATE_DRESS_TSHIRT1_TAKEN, 1}}, {}, {}, 2, 1},
        {"t-shirt 2 held, t-shirt 1 nowhere else", -1, 0,
         {{C::STATE_DRESS_TSHIRT1_TAKEN, 1}, {C::STATE_DRESS_TSHIRT4_TAKEN, 1}}, {C::INVENTORY_TSHIRT2}, {}, 1, 0},
        {"t-shirt 2 in the cart, t-shirt 1 on the pig", 3, 1,
         {{C::STATE_DRESS_TSHIRT1_TAKEN, 1}, {C::STATE_DRESS_TSHIRT4_TAKEN, 1}, {C::STATE_PIG_TSHIRT_PLACED, 1}},
         {},
         cartWithTshirt,
         0,
         0},
        {"both still on their hooks", 9, 0, {}, {}, {}, 0, 0},
        {"a print with nothing inside", 0, 1, {}, {}, {}, 0, 0},
        {"a sound machine is left alone", 1, 1, {}, {}, {}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int s : {C::STATE_DRESS_TSHIRT1_TAKEN, C::STATE_DRESS_TSHIRT4_TAKEN, C::STATE_PIG_TSHIRT_PLACED}) {
            game->setState(s, 0);
        }
        for (const auto& [id, value] : c.slots) {
            game->setState(id, value);
        }
        for (int item : {C::INVENTORY_TSHIRT1, C::INVENTORY_TSHIRT1_PRINTED, C::INVENTORY_TSHIRT2,
                         C::INVENTORY_TSHIRT2_PRINTED}) {
            game->inventory->removeItem(item);
        }
        for (int item : c.held) {
            game->inventory->addItem(item);
        }
        game->setArrState(C::ARR_STATE_CART, std::make_shared<std::vector<int>>(c.cart));
        game->setState(C::STATE_PRINTER_TSHIRT_INDEX, c.index);
        game->setState(C::STATE_PRINTER_COMPLETED, c.printed);
        LogCapture log;
        ModelPrinter model(game);
        EXPECT_EQ(slot(C::STATE_PRINTER_TSHIRT_INDEX), c.indexAfter);
        EXPECT_EQ(model.gameCompleted, c.printedAfter == 1);
        EXPECT_EQ(slot(C::STATE_PRINTER_COMPLETED), c.printedAfter);
        const int mended = (c.index != c.indexAfter ? 1 : 0) + (c.printed != c.printedAfter ? 1 : 0);
        EXPECT_EQ(log.count("Level 5: the stored printer"), mended);
    }
}

// From a fresh shop through taps and drags: the pig asks for her printed t-shirt; both t-shirts come
// off rack 1 and through the machine, t-shirt 1 printed by its tracing and t-shirt 2 by the help's
// skip; the pig gets the t-shirt, the hat, the bag and the meat, the curtain opens for good, and the
// dress and printed t-shirt 2 go into the cart.
TEST_F(ShopPrinter, BothTshirtsPrintedPigDressedAndFed) {
    using l5::minigames::ModelCart;
    using l5::minigames::ModelPig;
    tapCurtain(-1);
    ASSERT_EQ(level->modelPig->requiredItem, C::INVENTORY_TSHIRT1_PRINTED);
    auto* rack1 = goTo<l5::elements::ElementDress1>(E::KIND_DRESS1, 2000);
    tapAt(*rack1, 100, 175);
    const auto hook1 = level->getElementPosition(E::KIND_DRESS1, "HIT_TSHIRT1");
    tapAt(*rack1, static_cast<int>(hook1.x) - rack1->getX(), static_cast<int>(hook1.y));
    ASSERT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_TSHIRT1));
    ASSERT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_TSHIRT2));

    auto* machine = goTo<ElementPrinter>(E::KIND_PRINTER, 3140);
    struct Print {
        int tshirt;
        int printed;
        bool traced;
    };
    for (const Print& p : {Print{C::INVENTORY_TSHIRT1, C::INVENTORY_TSHIRT1_PRINTED, true},
                           Print{C::INVENTORY_TSHIRT2, C::INVENTORY_TSHIRT2_PRINTED, false}}) {
        SCOPED_TRACE(p.tshirt);
        tapAt(*machine, 3, 486);
        h.frames(12);
        select(p.tshirt);
        tapAt(*machine, 3, 486);
        ASSERT_NE(machine->getTshirtIndex(), 0);
        tapAt(*machine, 150, 486);
        h.frames(12);
        tapAt(*machine, 5, 277);
        auto* printer = dynamic_cast<MiniGamePrinter*>(miniGame());
        ASSERT_NE(printer, nullptr);
        if (p.traced) {
            stroke(MiniGamePrinter::POINTS1);
            stroke(MiniGamePrinter::POINTS3);
            pressButton(PRINT_X, PRINT_X);
        } else {
            // What the help's skip does once its steps are counted.
            level->modelPrinter->setGameComplete();
        }
        ASSERT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 400));
        EXPECT_EQ(machine->tshirtFrame() % 2, 1) << "printed";
        tapAt(*machine, 5, 277);
        EXPECT_FALSE(miniGameOpen()) << "a printed t-shirt is not printed again";
        tapAt(*machine, 3, 486);
        h.frames(12);
        tapAt(*machine, 3, 486);
        EXPECT_TRUE(game->inventory->isInventoryItemExist(p.printed));
        EXPECT_EQ(machine->getTshirtIndex(), 0);
        EXPECT_EQ(slot(C::STATE_PRINTER_COMPLETED), 0);
        tapAt(*machine, 150, 486);
        h.frames(12);
    }

    tapCurtain(C::INVENTORY_TSHIRT1_PRINTED);
    ASSERT_EQ(level->modelPig->requiredItem, C::INVENTORY_HAT);
    const std::pair<core::misc::Vector2, int> rack2Items[] = {{{52, 328}, C::INVENTORY_HAT}, {{52, 173}, C::INVENTORY_BAG}};
    for (const auto& [at, item] : rack2Items) {
        auto* rack2 = goTo<l5::elements::ElementDress2>(E::KIND_DRESS2, 2700);
        tapAt(*rack2, static_cast<int>(at.x), static_cast<int>(at.y));
        ASSERT_TRUE(game->inventory->isInventoryItemExist(item)) << item;
        tapCurtain(item);
    }
    ASSERT_EQ(level->modelPig->requiredItem, C::INVENTORY_MEAT);
    // The fridge stands open, as its own corner leaves it.
    auto* fridge = goTo<SElement>(E::KIND_FRIDGE, 1600, {{C::STATE_FRIDGE_UNLOCKED, 1}, {C::STATE_FRIDGE_DOOR_OPENED, 1}});
    tapAt(*fridge, -34, 483);
    ASSERT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_MEAT));
    tapCurtain(C::INVENTORY_MEAT);
    ASSERT_EQ(level->modelPig->requiredItem, ModelPig::NOTHING);

    auto* room = goTo<l5::elements::ElementDressroom>(E::KIND_DRESSROOM, 2360);
    ASSERT_TRUE(room->isOpened());
    const auto& pig = static_cast<const l5::common::AnimationPig&>(room->getPig());
    EXPECT_TRUE(pig.tshirtPlaced);
    EXPECT_TRUE(pig.hatPlaced);
    EXPECT_TRUE(pig.bagPlaced);
    tapAt(*room, -46, 276);
    ASSERT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_DRESS));

    auto* cart = goTo<l5::elements::ElementCart>(E::KIND_CART, static_cast<int>(level->modelCart->cartPosition));
    for (int item : {C::INVENTORY_DRESS, C::INVENTORY_TSHIRT2_PRINTED}) {
        select(item);
        tapAt(*cart, 1, 496);
        EXPECT_FALSE(game->inventory->isInventoryItemExist(item)) << item;
    }
    EXPECT_TRUE(level->modelCart->isItemTaken(ModelCart::ITEM_DRESS));
    EXPECT_TRUE(level->modelCart->isItemTaken(ModelCart::ITEM_TSHIRT));
}

} // namespace
} // namespace com::velk::testing::level5
