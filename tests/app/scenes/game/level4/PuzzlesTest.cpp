#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Level4Fixture.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level4/Level4MiniGames.h"
#include "app/scenes/game/level4/common/AnimationMammoth.h"
#include "app/scenes/game/level4/elements/ElementBoxCave.h"
#include "app/scenes/game/level4/elements/ElementMammoth.h"
#include "app/scenes/game/level4/elements/ElementPic.h"
#include "app/scenes/game/level4/minigames/MiniGameBoxCave.h"
#include "app/scenes/game/level4/minigames/MiniGamePic.h"
#include "app/scenes/game/level4/minigames/ModelBoxCave.h"
#include "app/scenes/game/level4/minigames/ModelPic.h"
#include "support/LogCapture.h"

namespace com::velk::testing::level4 {
namespace {

using l4::elements::ElementBoxCave;
using l4::elements::ElementMammoth;
using l4::elements::ElementPic;
using l4::minigames::MiniGameBoxCave;
using l4::minigames::MiniGamePic;
using l4::minigames::ModelBoxCave;
using l4::minigames::ModelPic;
using quillmoor::scenes::ScenesCodes;

constexpr int BOX_X = 2610;
constexpr int PIC_X = 3970;
constexpr int MAMMOTH_X = 5560;

class PuzzlesTest : public Level4Fixture {
protected:
    // A level already open is left for the chapter menu first, as a player reopening it.
    void reopen(const std::map<int, int>& slots, int centreX, const std::map<int, std::vector<int>>& boards = {}) {
        if (game != nullptr) {
            h.scenes().setScene(ScenesCodes::SCENE_MENU_CHAPTERS);
            ASSERT_TRUE(h.runUntilScene(ScenesCodes::SCENE_MENU_CHAPTERS, 300));
            game = nullptr;
            level = nullptr;
        }
        ASSERT_TRUE(open(slots, centreX, boards)) << "level 4 never became ready";
    }
    // The middle of a box cell on the canvas.
    static core::misc::Vector2 cellCentre(int i, int j) {
        return {static_cast<float>(cx()) + MiniGameBoxCave::cellLeft(i) + 35.0f, MiniGameBoxCave::cellTop(j) + 34.0f};
    }
    void flick(int i, int j, float dx, float dy) {
        const core::misc::Vector2 p = cellCentre(i, j);
        h.press(p.x, p.y);
        h.moveTo(p.x + dx / 2, p.y + dy / 2);
        h.moveTo(p.x + dx, p.y + dy);
        h.release(p.x + dx, p.y + dy);
    }
    std::vector<int> boxCells() const {
        std::vector<int> cells;
        for (int j = 0; j < 4; ++j) {
            for (int i = 0; i < 4; ++i) {
                cells.push_back(level->modelBoxCave->cell(i, j));
            }
        }
        return cells;
    }
    static std::vector<int> initialBox() {
        return {ModelBoxCave::INITIAL_STATE.begin(), ModelBoxCave::INITIAL_STATE.end()};
    }
};

// The box: the torch lights the fireplace and nothing else; the box answers only once the fire
// burns; the fly and the stick answer at any time.
TEST_F(PuzzlesTest, CaveBoxAnswersTheTorchTheFlyAndTheStick) {
    reopen({}, BOX_X);
    auto* box = element<ElementBoxCave>(Kinds::KIND_BOXCAVE);
    ASSERT_NE(box, nullptr);
    select(C::INVENTORY_TORCH);
    EXPECT_FALSE(tapElement(*box, 6, 458)) << "the torch on the box";
    EXPECT_FALSE(miniGameOpen());
    select(C::INVENTORY_FLY);
    EXPECT_FALSE(tapElement(*box, -24, 584)) << "another item on the fireplace";
    select(-1);
    EXPECT_FALSE(tapElement(*box, 6, 458)) << "the box before the fire";
    select(C::INVENTORY_TORCH);
    tapAt(*box, -24, 584);
    EXPECT_TRUE(box->isFireEnabled());
    EXPECT_EQ(slot(C::STATE_BOXCAVE_FIRE), 1);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_TORCH));
    EXPECT_EQ(plays("snd_fire_matches"), 1);
    EXPECT_EQ(box->litFrame(), 0) << "the box flickers first";
    h.frames(45);
    EXPECT_EQ(box->litFrame(), 1);
    tapAt(*box, 6, 458);
    EXPECT_NE(dynamic_cast<MiniGameBoxCave*>(miniGame()), nullptr) << "the box after the fire";
    game->closeMiniGame();
    h.frames(2);

    // The fly wanders; its circle follows it.
    const core::misc::Vector2 fly = box->getPosition("HIT_FLY");
    EXPECT_TRUE(tapElement(*box, static_cast<int>(fly.x) - BOX_X, static_cast<int>(fly.y)))
        << "fly at " << fly.x << ", " << fly.y;
    EXPECT_TRUE(box->isFlyTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_FLY));
    EXPECT_EQ(slot(C::STATE_FLY_TAKEN), 1);

    EXPECT_TRUE(tapElement(*box, -153, 217));
    EXPECT_EQ(box->getStickTime(), ElementBoxCave::STICK_TIME);
    h.frames(1);
    EXPECT_FALSE(tapElement(*box, -153, 217)) << "a wobbling stick lets the tap through";
    h.frames(ElementBoxCave::STICK_TIME);
    EXPECT_TRUE(tapElement(*box, -153, 217));
}

// Drags on the blocks: a flick moves a block one cell towards a free neighbour only; a press on a
// cell line selects nothing; a long drag moves a block cell by cell; every move is stored.
TEST_F(PuzzlesTest, BoxBlocksMoveOnlyIntoFreeCells) {
    struct Case {
        std::string name;
        std::function<void()> act;
        std::vector<std::pair<int, int>> changed;  // (index, value) against the initial board
    };
    const std::vector<Case> cases = {
        {"flick right into the free cell", [this] { flick(1, 2, 20, 0); }, {{9, 0}, {10, 1}}},
        {"flick up into the free cell", [this] { flick(2, 3, 0, -20); }, {{14, 0}, {10, 1}}},
        {"flick towards a rock", [this] { flick(1, 1, 20, 0); }, {}},
        {"flick towards a block", [this] { flick(1, 2, 0, -20); }, {}},
        {"flick towards the edge", [this] { flick(3, 3, 20, 0); }, {}},
        {"a short push", [this] { flick(1, 2, 8, 0); }, {}},
        {"press on a cell line",
         [this] {
             const float line = static_cast<float>(cx()) + MiniGameBoxCave::cellLeft(2);
             h.press(line, MiniGameBoxCave::cellTop(2) + 34.0f);
             h.moveTo(line + 20.0f, MiniGameBoxCave::cellTop(2) + 34.0f);
             h.release(line + 20.0f, MiniGameBoxCave::cellTop(2) + 34.0f);
         },
         {}},
        {"long drag over two cells",
         [this] {
             const core::misc::Vector2 p = cellCentre(2, 3);
             h.press(p.x, p.y);
             for (float d = 10.0f; d <= 150.0f; d += 10.0f) {
                 h.moveTo(p.x - d, p.y);
             }
             h.release(p.x - 150.0f, p.y);
         },
         {{14, 0}, {12, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen({{C::STATE_BOXCAVE_FIRE, 1}}, BOX_X, {{C::ARR_STATE_BOXCAVE, initialBox()}});
        level->miniGames->openGame(C::MINI_GAME_BOXCAVE);
        h.frames(1);
        ASSERT_TRUE(miniGameOpen());
        c.act();
        std::vector<int> expected = initialBox();
        for (const auto& [index, value] : c.changed) {
            expected[static_cast<std::size_t>(index)] = value;
        }
        EXPECT_EQ(boxCells(), expected);
        EXPECT_TRUE(miniGameOpen()) << "a drag never closes the box";
        if (!c.changed.empty()) {
            ASSERT_NE(game->getArrState(C::ARR_STATE_BOXCAVE), nullptr);
            EXPECT_EQ(*game->getArrState(C::ARR_STATE_BOXCAVE), expected);
        }
    }
}

// A block dragged into its place counts only when the finger lifts; then the completion sound, and
// the box closes itself, the lid jumps and the key drops on the first frame after.
TEST_F(PuzzlesTest, BoxIsSolvedOnTheReleaseAndDropsItsKey) {
    const std::vector<int> nearlySolved = {1, 1, 1, 4, 1, 1, -1, -1, -1, 1, 2, 0, 3, 1, 0, 0};
    reopen({{C::STATE_BOXCAVE_FIRE, 1}}, BOX_X, {{C::ARR_STATE_BOXCAVE, nearlySolved}});
    auto* box = element<ElementBoxCave>(Kinds::KIND_BOXCAVE);
    level->miniGames->openGame(C::MINI_GAME_BOXCAVE);
    h.frames(1);
    const core::misc::Vector2 p = cellCentre(2, 2);
    h.press(p.x, p.y);
    for (float d = 10.0f; d <= 80.0f; d += 10.0f) {
        h.moveTo(p.x + d, p.y);
    }
    EXPECT_EQ(level->modelBoxCave->cell(3, 2), 2) << "moved while dragged";
    EXPECT_FALSE(level->modelBoxCave->gameCompleted);
    h.release(p.x + 80.0f, p.y);
    EXPECT_TRUE(level->modelBoxCave->gameCompleted);
    EXPECT_EQ(slot(C::STATE_BOXCAVE_COMPLETED), 1);
    EXPECT_EQ(plays("snd_complete"), 1);
    ASSERT_TRUE(h.runUntil([&] { return !miniGameOpen(); }, 60));
    h.frames(1);
    EXPECT_TRUE(box->isKeySearched());
    EXPECT_TRUE(box->getKey().isActive());
    EXPECT_EQ(plays("snd_key_drop_down"), 1);
    h.frames(60);
    const core::misc::Vector2 key = box->getPosition("itemKey");
    tapAt(*box, static_cast<int>(key.x) - BOX_X, static_cast<int>(key.y));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_KEY_BOXCAVE));
    EXPECT_EQ(slot(C::STATE_BOXCAVE_KEY_TAKEN), 1);
    // The solved box only makes its lid jump.
    tapAt(*box, 6, 458);
    EXPECT_FALSE(miniGameOpen());
    EXPECT_EQ(plays("snd_item_jump"), 1);
}

// The help's skip shows the skip layout (which the done test would not accept) and drops the key,
// but stores nothing of the board: a reload shows the board from before the skip. A solved board is
// never replaced by a later skip. A key found and not taken lies at rest after a reload.
TEST_F(PuzzlesTest, BoxSkipShowsItsLayoutWithoutStoringIt) {
    reopen({{C::STATE_BOXCAVE_FIRE, 1}}, BOX_X);
    level->modelBoxCave->moveBlock(1, 2, 1, 0);
    const std::vector<int> beforeSkip = boxCells();
    level->modelBoxCave->setGameComplete();
    EXPECT_EQ(boxCells(), std::vector<int>(ModelBoxCave::SKIP_STATE.begin(), ModelBoxCave::SKIP_STATE.end()));
    EXPECT_TRUE(level->modelBoxCave->gameCompleted);
    h.frames(1);
    auto* box = element<ElementBoxCave>(Kinds::KIND_BOXCAVE);
    EXPECT_TRUE(box->isKeySearched());

    reopen({}, BOX_X);
    EXPECT_TRUE(level->modelBoxCave->gameCompleted);
    EXPECT_EQ(boxCells(), beforeSkip) << "the miniature shows the board from before the skip";
    box = element<ElementBoxCave>(Kinds::KIND_BOXCAVE);
    EXPECT_TRUE(box->getKey().isActive());
    EXPECT_EQ(box->getKey().getY(), static_cast<int>(box->getKey().getBottomY()));
    EXPECT_EQ(plays("snd_key_drop_down"), 1) << "the reload drops nothing again";

    // A skip of a solved box changes nothing.
    level->modelBoxCave->setGameComplete();
    EXPECT_EQ(boxCells(), beforeSkip);
}

// Stored boxes are played only when the rocks stand where they were and the blocks are the initial
// ones; otherwise the initial board and one line.
TEST_F(PuzzlesTest, StoredBoxBoardsAreUsedOnlyWhenPlayable) {
    std::vector<int> moved = initialBox();
    std::swap(moved[9], moved[10]);
    std::vector<int> rockMoved = initialBox();
    std::swap(rockMoved[6], rockMoved[10]);
    std::vector<int> markMissing = initialBox();
    markMissing[0] = 1;
    struct Case {
        std::string name;
        std::vector<int> cells;
        bool used;
    };
    const std::vector<Case> cases = {{"a rearrangement", moved, true},
                                     {"short", {3, 1, 1}, false},
                                     {"a rock moved", rockMoved, false},
                                     {"a marked block missing", markMissing, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        reopen({}, BOX_X, {{C::ARR_STATE_BOXCAVE, c.cells}});
        EXPECT_EQ(boxCells(), c.used ? c.cells : initialBox());
        EXPECT_EQ(log.count("Cave box: stored board is not valid"), c.used ? 0 : 1);
    }
}

// The painting: a tap turns one tile, taps while it turns are ignored, four turns bring it back; the
// stone, then the diamond, then nothing; the foam once; a solved painting takes no tap; the skip
// stands every tile upright and drops the key.
TEST_F(PuzzlesTest, CavePictureTilesStoneDiamondAndFoam) {
    reopen({}, PIC_X);
    ASSERT_NE(game->getArrState(C::ARR_STATE_PIC), nullptr) << "the first visit stores the tiles";
    EXPECT_EQ(game->getArrState(C::ARR_STATE_PIC)->size(), 25u);
    auto* pic = element<ElementPic>(Kinds::KIND_PIC);
    tapAt(*pic, 11, 449);
    auto* puzzle = dynamic_cast<MiniGamePic*>(miniGame());
    ASSERT_NE(puzzle, nullptr);
    const float tx = static_cast<float>(cx()) + puzzle->tileLeft(2) + 34.0f;
    const float ty = puzzle->tileTop(1) + 34.0f;
    const int before = level->modelPic->cell(2, 1);
    h.tap(tx, ty);
    EXPECT_EQ(level->modelPic->cell(2, 1), (before + 1) % 4);
    // The tap's second frame already turned the tile a step; the next tap comes while it still turns.
    h.tap(tx, ty);
    EXPECT_EQ(level->modelPic->cell(2, 1), (before + 1) % 4) << "a tap while the tile turns";
    for (int i = 0; i < 3; ++i) {
        h.frames(5);
        h.tap(tx, ty);
    }
    EXPECT_EQ(level->modelPic->cell(2, 1), before) << "four turns";
    EXPECT_EQ((*game->getArrState(C::ARR_STATE_PIC))[1 * 5 + 2], before);
    game->closeMiniGame();
    h.frames(2);

    EXPECT_TRUE(tapElement(*pic, 146, 357));
    EXPECT_TRUE(pic->isDiamondSearched());
    EXPECT_FALSE(pic->isDiamondTaken());
    EXPECT_TRUE(tapElement(*pic, 146, 357));
    EXPECT_TRUE(pic->isDiamondTaken());
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_DIAMOND3));
    EXPECT_FALSE(tapElement(*pic, 146, 357)) << "nothing left there";
    EXPECT_TRUE(tapElement(*pic, -138, 550));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_FOAM));
    EXPECT_FALSE(tapElement(*pic, -138, 550));

    level->modelPic->setGameComplete();
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(level->modelPic->cell(i, j), 0);
        }
    }
    h.frames(1);
    EXPECT_TRUE(pic->isKeySearched());
    h.frames(80);
    EXPECT_FALSE(tapElement(*pic, 11, 420)) << "a solved painting takes no tap";

    reopen({}, PIC_X);
    pic = element<ElementPic>(Kinds::KIND_PIC);
    EXPECT_TRUE(pic->isDiamondTaken());
    EXPECT_GT(pic->getStone().y, 600.0f) << "the stone stays out";
    EXPECT_TRUE(pic->getKey().isActive()) << "the key lies where it fell";
}

// Stored tiles: a wrong length gives the initial tiles (stored again) and one line; any number of
// turns is read as its quarter turn.
TEST_F(PuzzlesTest, StoredTilesAreCheckedAndReadAsQuarterTurns) {
    std::vector<int> odd(25, 0);
    odd[0] = -1;
    odd[1] = 6;
    odd[2] = 4;
    {
        LogCapture log;
        reopen({}, PIC_X, {{C::ARR_STATE_PIC, odd}});
        EXPECT_EQ(level->modelPic->cell(0, 0), 3);
        EXPECT_EQ(level->modelPic->cell(1, 0), 2);
        EXPECT_EQ(level->modelPic->cell(2, 0), 0);
        EXPECT_EQ(log.count("Cave picture"), 0);
    }
    LogCapture log;
    reopen({}, PIC_X, {{C::ARR_STATE_PIC, {1, 2, 3}}});
    EXPECT_EQ(level->modelPic->cell(0, 0), ModelPic::INITIAL_STATE[0]);
    EXPECT_EQ(level->modelPic->cell(4, 4), ModelPic::INITIAL_STATE[24]);
    EXPECT_EQ(game->getArrState(C::ARR_STATE_PIC)->size(), 25u);
    EXPECT_EQ(log.count("Cave picture: stored tiles"), 1);
}

// The razor is picked up only with the foam sprayed and over, the razor selected and the finger on
// the body; it shaves what it passes; letting go and pressing again goes on; the last blob drops the
// key once and takes the razor.
TEST_F(PuzzlesTest, MammothIsShavedWithTheRazorAfterTheSpray) {
    struct Case {
        std::string name;
        std::map<int, int> slots;
        bool spray;
        int item;
        core::misc::Vector2 press;
        bool grabbed;
    };
    const core::misc::Vector2 body{40, 374};
    const std::vector<Case> cases = {
        {"no foam", {}, false, C::INVENTORY_RAZOR, body, false},
        {"razor not selected", {}, true, C::INVENTORY_STONE, body, false},
        {"press outside the body", {}, true, C::INVENTORY_RAZOR, {-300, 374}, false},
        {"during the spray", {}, true, C::INVENTORY_RAZOR, body, false},
        {"after the spray", {}, true, C::INVENTORY_RAZOR, body, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen(c.slots, MAMMOTH_X);
        auto* mammoth = element<ElementMammoth>(Kinds::KIND_MAMMOTH);
        ASSERT_NE(mammoth, nullptr);
        if (c.spray) {
            select(C::INVENTORY_FOAM);
            tapAt(*mammoth, 40, 374);
            ASSERT_TRUE(mammoth->isFoamUsed());
            if (c.name != "during the spray") {
                h.frames(ElementMammoth::FOAM_TIME);
                EXPECT_EQ(mammoth->foamLeft(), ElementMammoth::FOAM_COUNT);
            }
        }
        select(c.item);
        h.press(static_cast<float>(sx(*mammoth, static_cast<int>(c.press.x))), c.press.y);
        h.frames(1);
        EXPECT_EQ(mammoth->isRazorDragged(), c.grabbed);
        h.release(static_cast<float>(sx(*mammoth, static_cast<int>(c.press.x))), c.press.y);
        h.frames(ElementMammoth::FOAM_TIME);
        EXPECT_FALSE(mammoth->isRazorDragged());
        EXPECT_FALSE(mammoth->isKeySearched());
    }

    // The last case left a sprayed mammoth with the razor selected: shave half, let go, go on.
    auto* mammoth = element<ElementMammoth>(Kinds::KIND_MAMMOTH);
    const auto& blobs = ElementMammoth::FOAM_POSITION;
    auto shave = [&](std::size_t from, std::size_t to) {
        h.press(static_cast<float>(sx(*mammoth, static_cast<int>(blobs[from].x))), blobs[from].y);
        for (std::size_t i = from; i < to; ++i) {
            h.moveTo(static_cast<float>(sx(*mammoth, static_cast<int>(blobs[i].x))), blobs[i].y);
        }
        h.release(static_cast<float>(sx(*mammoth, static_cast<int>(blobs[to - 1].x))), blobs[to - 1].y);
    };
    shave(0, 18);
    EXPECT_FALSE(mammoth->isRazorDragged());
    const int left = mammoth->foamLeft();
    EXPECT_LT(left, ElementMammoth::FOAM_COUNT);
    EXPECT_GT(left, 0);
    EXPECT_EQ(std::count(game->getArrState(C::ARR_STATE_MAMMOTH_FOAM)->begin(),
                         game->getArrState(C::ARR_STATE_MAMMOTH_FOAM)->end(), 1),
              left);
    shave(18, blobs.size());
    EXPECT_EQ(mammoth->foamLeft(), 0);
    EXPECT_TRUE(mammoth->isKeySearched());
    EXPECT_EQ(slot(C::STATE_MAMMOTH_KEY_SEARCHED), 1);
    EXPECT_FALSE(game->inventory->isInventoryItemExist(C::INVENTORY_RAZOR));
    EXPECT_EQ(plays("snd_key_drop_down"), 1);
    EXPECT_TRUE(mammoth->getKey().isActive());
    EXPECT_TRUE(mammoth->getCharacter().woolRemoved);
}

// Reloads of the foam: during the spray all 37 blobs at once; a sprayed mammoth whose stored foam is
// missing, short or all shaved (while the key is still inside) shows the whole foam again; without
// foam, none.
TEST_F(PuzzlesTest, MammothFoamIsReadBackWhole) {
    struct Case {
        std::string name;
        std::map<int, int> slots;
        std::map<int, std::vector<int>> boards;
        int shown;
        int logged;
    };
    const std::map<int, int> sprayed = {{C::STATE_MAMMOTH_FOAM_USED, 1}};
    std::vector<int> half(ElementMammoth::FOAM_COUNT, 0);
    for (std::size_t i = 0; i < half.size(); i += 2) {
        half[i] = 1;
    }
    const std::vector<Case> cases = {
        {"no foam", {}, {}, 0, 0},
        {"sprayed, all stored", sprayed, {{C::ARR_STATE_MAMMOTH_FOAM, std::vector<int>(37, 1)}}, 37, 0},
        {"sprayed, half shaved", sprayed, {{C::ARR_STATE_MAMMOTH_FOAM, half}}, 19, 0},
        {"sprayed, nothing stored", sprayed, {{C::ARR_STATE_MAMMOTH_FOAM, {}}}, 37, 1},
        {"sprayed, short", sprayed, {{C::ARR_STATE_MAMMOTH_FOAM, {1, 1}}}, 37, 1},
        {"sprayed, all zero", sprayed, {{C::ARR_STATE_MAMMOTH_FOAM, std::vector<int>(37, 0)}}, 37, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        reopen(c.slots, MAMMOTH_X, c.boards);
        auto* mammoth = element<ElementMammoth>(Kinds::KIND_MAMMOTH);
        EXPECT_EQ(mammoth->foamLeft(), c.shown);
        EXPECT_EQ(log.count("Mammoth: stored foam"), c.logged);
        if (c.name == "sprayed, all stored") {
            // A sprayed mammoth reopened is shaved already in its body picture.
            EXPECT_TRUE(mammoth->getCharacter().woolRemoved);
        }
    }
}

} // namespace
} // namespace com::velk::testing::level4
