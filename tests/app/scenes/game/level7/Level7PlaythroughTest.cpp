#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "Level7Solvers.h"
#include "app/GameManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/MiniGameManager.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Elements.h"
#include "app/scenes/game/level7/elements/ElementChandelier.h"
#include "app/scenes/game/level7/elements/ElementHand.h"
#include "app/scenes/game/level7/elements/ElementHouseStart.h"
#include "app/scenes/game/level7/elements/ElementSmallGhost.h"
#include "app/scenes/game/level7/elements/ElementTable.h"
#include "app/scenes/game/level7/elements/ElementTrap.h"
#include "app/scenes/game/level7/elements/ElementTree.h"
#include "app/scenes/game/level7/elements/ElementTtt.h"
#include "app/scenes/game/level7/minigames/MiniGameCodeLock4.h"
#include "app/scenes/game/level7/minigames/MiniGameHorse.h"
#include "app/scenes/game/level7/minigames/MiniGameTicTacToe.h"
#include "app/scenes/game/level7/minigames/MiniGameTrapSwitch.h"
#include "app/scenes/game/level7/minigames/ModelHorse.h"
#include "app/scenes/game/level7/minigames/ModelRip.h"
#include "app/scenes/game/level7/minigames/ModelTicTacToe.h"
#include "app/scenes/game/level7/minigames/ModelTrapSwitch.h"
#include "core/misc/Math.h"
#include "support/harness/GameHarness.h"
#include "support/harness/LevelPlaythrough.h"
#include "support/harness/ScriptedPlaythrough.h"

namespace com::velk::testing::level7 {
namespace {

namespace l7 = quillmoor::scenes::game::level7;
namespace el = l7::elements;
namespace mg = l7::minigames;
using core::misc::Vector2;
using quillmoor::scenes::game::Game;
using C = l7::Level7Constants;
using K = l7::Level7Elements;

constexpr int LEVEL = 7;

l7::Level7* levelOf(ScriptedPlaythrough& p) {
    return dynamic_cast<l7::Level7*>(p.game()->getLevel());
}
template <typename T>
T* find(ScriptedPlaythrough& p, int kind) {
    return dynamic_cast<T*>(levelOf(p)->elementsList->findElement(kind));
}
Vector2 pointOf(ScriptedPlaythrough& p, int kind, const std::string& id) {
    return levelOf(p)->getElementPosition(kind, id);
}
// A point given relative to the element's place.
Vector2 besides(ScriptedPlaythrough& p, int kind, Vector2 offset) {
    const auto* e = levelOf(p)->elementsList->findElement(kind);
    return {static_cast<float>(e->getX()) + offset.x, static_cast<float>(e->getY()) + offset.y};
}
int cx() {
    return quillmoor::GameManager::GAME_WIDTH / 2;
}
// A dropped key, once it has come to rest, tapped where it lies.
bool takeDroppedKey(ScriptedPlaythrough& p, const std::function<const quillmoor::scenes::game::common::ItemDropDown&()>& key,
                    int kind, int item) {
    p.harness().frames(90);
    // A finger lifted where the key came out may have taken it already.
    if (p.game()->inventory->isInventoryItemExist(item)) {
        return true;
    }
    const auto* e = levelOf(p)->elementsList->findElement(kind);
    const Vector2 at{static_cast<float>(e->getX() + key().getX()), static_cast<float>(e->getY() + key().getY() - 20)};
    if (!key().isActive()) {
        return p.fail("no key lies there");
    }
    return p.tap(at) && (p.game()->inventory->isInventoryItemExist(item) || p.fail("the key was not taken"));
}

// The graveyard, the grave codes, the hand and the spider.
void addGraveyard(ScriptedPlaythrough& play) {
    play.add("read the code on the third grave", [](ScriptedPlaythrough& p) {
        return p.tap(besides(p, K::KIND_RIP3, {-1, 525}), -1, 2) &&
               p.waitUntil([&] { return p.miniGameOpen(); }, 5, "the grave showed no code") &&
               (p.tapScreen(5.0f, 620.0f, 2), true) && p.waitForClose(10);
    });
    play.add("pull the hand out of its grave", [](ScriptedPlaythrough& p) {
        auto* hand = find<el::ElementHand>(p, K::KIND_HAND);
        for (int attempt = 0; attempt < 8 && levelOf(p)->modelRip->handTaken == false; ++attempt) {
            // Wait for the next rise, go to its grave and wait until the hand is up.
            if (!p.waitUntil([&] { return hand->getHandTime() > 0; }, 400, "the hand never rose")) {
                return false;
            }
            if (!p.hands().showOnScreen(pointOf(p, K::KIND_HAND, "HIT_HAND"))) {
                return p.fail(p.hands().lastError());
            }
            if (!p.hands().waitUntil([&] { return hand->getHandY() <= -80; }, 60)) {
                continue;
            }
            p.pull(pointOf(p, K::KIND_HAND, "HIT_HAND"), 0.0f, -480.0f, 12);
            p.harness().frames(5);
        }
        return levelOf(p)->modelRip->handTaken ||
               p.fail("the hand was never pulled out");
    });
    play.add("hold the spider until it bursts, take its key", [](ScriptedPlaythrough& p) {
        auto* tree = find<el::ElementTree>(p, K::KIND_TREE);
        return p.hold(besides(p, K::KIND_TREE, {-175, 326}), 90) &&
               (tree->isKeySearched() || p.fail("the spider did not burst")) &&
               takeDroppedKey(p, [tree]() -> const auto& { return tree->getKey(); }, K::KIND_TREE,
                              C::INVENTORY_KEY_SPIDER);
    });
}

// The house: the ghosts, the candle, the table, the knight and the tic-tac-toe.
void addHouse(ScriptedPlaythrough& play) {
    for (int kind : {K::KIND_SMALL_GHOST_1, K::KIND_SMALL_GHOST_2, K::KIND_SMALL_GHOST_3}) {
        play.add("catch small ghost " + std::to_string(kind - K::KIND_SMALL_GHOST_1 + 1), [kind](ScriptedPlaythrough& p) {
            auto* ghost = find<el::ElementSmallGhost>(p, kind);
            return p.tapMoving([&] { return pointOf(p, kind, "HIT_GHOST"); }, [ghost] { return ghost->isTaken(); });
        });
    }
    play.add("take the chandelier's candle", [](ScriptedPlaythrough& p) {
        auto* chandelier = find<el::ElementChandelier>(p, K::KIND_CHANDELER);
        return p.tap(pointOf(p, K::KIND_CHANDELER, "HIT_CANDLE"), -1, 35) &&
               (chandelier->isCandleTaken() || p.fail("the candle was not taken"));
    });
    play.add("light the lantern, catch its two ghosts", [](ScriptedPlaythrough& p) {
        auto* entrance = find<el::ElementHouseStart>(p, K::KIND_HOUSE_START);
        if (!p.tap(pointOf(p, K::KIND_HOUSE_START, "HIT_LAMP"), C::INVENTORY_CANDLE, 35) ||
            !entrance->isCandlePlaced()) {
            return p.fail("the candle did not go into the lantern");
        }
        return p.tapMoving([&] { return pointOf(p, K::KIND_HOUSE_START, "HIT_GHOST_1"); },
                           [entrance] { return entrance->isTaken(0); }) &&
               p.tapMoving([&] { return pointOf(p, K::KIND_HOUSE_START, "HIT_GHOST_2"); },
                           [entrance] { return entrance->isTaken(1); });
    });
    play.add("take the apple", [](ScriptedPlaythrough& p) {
        auto* table = find<el::ElementTable>(p, K::KIND_TABLE);
        return p.tap(pointOf(p, K::KIND_TABLE, "HIT_APPLE")) && (table->isAppleTaken() || p.fail("no apple"));
    });
    play.add("feed the five ghosts the chicken, take its key", [](ScriptedPlaythrough& p) {
        auto* table = find<el::ElementTable>(p, K::KIND_TABLE);
        for (int g = 0; g < el::ElementTable::GHOSTS_COUNT; ++g) {
            if (!p.tap(pointOf(p, K::KIND_TABLE, "HIT_CHICKEN"), C::INVENTORY_GHOST_1 + g, 5)) {
                return false;
            }
        }
        return p.waitUntil([table] { return table->isKeyChickenSearched(); }, 120, "the ghosts did not eat") &&
               takeDroppedKey(p, [table]() -> const auto& { return table->getChickenKey(); }, K::KIND_TABLE,
                              C::INVENTORY_KEY_CHICKEN);
    });
    play.add("solve the knight puzzle, take its key", [](ScriptedPlaythrough& p) {
        auto* table = find<el::ElementTable>(p, K::KIND_TABLE);
        mg::ModelHorse& model = *levelOf(p)->modelHorse;
        if (!p.tap(pointOf(p, K::KIND_TABLE, "HIT_BOX"), -1, 2) || !p.miniGameOpen()) {
            return p.fail("the box did not open the knight puzzle");
        }
        for (const solvers::Cell& c : solvers::knightTour(model.field, {model.horsePosition.x, model.horsePosition.y})) {
            p.tapScreen(static_cast<float>(cx() + mg::MiniGameHorse::SQUARES_LEFT +
                                           mg::MiniGameHorse::SQUARE_WIDTH * c.first + 40),
                        static_cast<float>(mg::MiniGameHorse::SQUARES_TOP + mg::MiniGameHorse::SQUARE_HEIGHT * c.second +
                                           40),
                        mg::MiniGameHorse::MOVE_TIME);
        }
        return (model.gameCompleted || p.fail("pawns are left")) && p.waitForClose() &&
               takeDroppedKey(p, [table]() -> const auto& { return table->getHorseKey(); }, K::KIND_TABLE,
                              C::INVENTORY_KEY_HORSE);
    });
    play.add("win the tic-tac-toe, take its key", [](ScriptedPlaythrough& p) {
        auto* wall = find<el::ElementTtt>(p, K::KIND_TTT);
        mg::ModelTicTacToe& model = *levelOf(p)->modelTicTacToe;
        if (!p.tap(pointOf(p, K::KIND_TTT, "HIT_GAME"), -1, 2) || !p.miniGameOpen()) {
            return p.fail("the wall did not open the game");
        }
        for (int move = 0; move < 5 && !model.gameCompleted; ++move) {
            const auto cell = solvers::winningMove(model, model.field);
            if (!cell) {
                return p.fail("no winning move is left");
            }
            p.tapScreen(static_cast<float>(cx() + mg::MiniGameTicTacToe::CELLS_LEFT +
                                           mg::MiniGameTicTacToe::CELL_WIDTH * cell->first + 46),
                        static_cast<float>(mg::MiniGameTicTacToe::CELLS_TOP +
                                           mg::MiniGameTicTacToe::CELL_HEIGHT * cell->second + 45),
                        2 * mg::MiniGameTicTacToe::MOVE_TIME + 2);
        }
        return (model.gameCompleted || p.fail("the game was not won")) && p.waitForClose() &&
               takeDroppedKey(p, [wall]() -> const auto& { return wall->getKey(); }, K::KIND_TTT, C::INVENTORY_KEY_TTT);
    });
}

void addKeyLock(ScriptedPlaythrough& play, int lock, int item) {
    play.add("open lock " + std::to_string(lock), [lock, item](ScriptedPlaythrough& p) {
        return p.tap(pointOf(p, K::KIND_TRAP, "HIT_LOCK_" + std::to_string(lock)), item, 2) &&
               (find<el::ElementTrap>(p, K::KIND_TRAP)->getLock(lock).unlocked ||
                p.fail("lock " + std::to_string(lock) + " stayed shut"));
    });
}

// The trap's puzzles and the locks whose keys the graveyard and the house gave.
void addTrapPuzzles(ScriptedPlaythrough& play) {
    play.add("set the code lock to the third grave's code", [](ScriptedPlaythrough& p) {
        if (!p.tap(pointOf(p, K::KIND_TRAP, "HIT_LOCK_4"), -1, 2) || !p.miniGameOpen()) {
            return p.fail("lock 4 did not open its code lock");
        }
        const auto target = mg::MiniGameCodeLock4::setupGame().targetCode;
        for (int i = 0; i < 3; ++i) {
            if (const auto drag = solvers::discDrag(i, target[static_cast<std::size_t>(i)])) {
                p.harness().drag(drag->x, drag->fromY, drag->x, drag->toY, 10);
            }
        }
        return p.waitForClose() && p.waitUntil([&] { return find<el::ElementTrap>(p, K::KIND_TRAP)->getLock(4).unlocked; },
                                               3, "lock 4 stayed shut");
    });
    play.add("type the paper's code on the keypad", [](ScriptedPlaythrough& p) {
        if (!p.tap(pointOf(p, K::KIND_TRAP, "HIT_LOCK_12"), -1, 2) || !p.miniGameOpen()) {
            return p.fail("lock 12 did not open its keypad");
        }
        for (char d : C::PAPER_CODE) {
            const Vector2 key = solvers::keypadKey(d - '0');
            p.tapScreen(key.x, key.y);
        }
        return p.waitForClose() && p.waitUntil([&] { return find<el::ElementTrap>(p, K::KIND_TRAP)->getLock(12).unlocked; },
                                               3, "lock 12 stayed shut");
    });
    play.add("turn the switch's wheel both ways until both bars are full", [](ScriptedPlaythrough& p) {
        if (!p.tap(pointOf(p, K::KIND_TRAP, "HIT_LOCK_11"), -1, 2) || !p.miniGameOpen()) {
            return p.fail("the switch did not open");
        }
        mg::ModelTrapSwitch& model = *levelOf(p)->modelTrapSwitch;
        const auto onWheel = solvers::wheelPoint;
        // Sixty degrees a frame fills a bar by five a frame: clockwise the upper, then the lower.
        for (float step : {60.0f, -60.0f}) {
            Vector2 at = onWheel(0.0f);
            p.harness().press(at.x, at.y);
            for (int i = 1; i <= 12 && !model.gameCompleted; ++i) {
                at = onWheel(step * static_cast<float>(i));
                p.harness().moveTo(at.x, at.y);
            }
            p.harness().release(at.x, at.y);
        }
        return (model.gameCompleted || p.fail("the bars are at " + std::to_string(model.progress[0]) + " and " +
                                                   std::to_string(model.progress[1]))) &&
               p.waitForClose();
    });
    addKeyLock(play, 1, C::INVENTORY_KEY_SPIDER);
    addKeyLock(play, 5, C::INVENTORY_KEY_HORSE);
    addKeyLock(play, 7, C::INVENTORY_KEY_CHICKEN);
    addKeyLock(play, 10, C::INVENTORY_KEY_TTT);
}

Game* openGraveyard(GameHarness& h) {
    core::misc::Math::seed(5);
    return playthrough::openLevel(h, LEVEL);
}

// Watches the whole play: the help button never shows, in the panorama or in a close-up, and the
// help's slot stays 0.
struct HelpWatch {
    int looks = 0;
    int shown = 0;
    int slotSet = 0;
    void attach(ScriptedPlaythrough& play) {
        play.watch([this](ScriptedPlaythrough& p) {
            ++looks;
            shown += p.game()->help && !p.game()->help->buttonHidden ? 1 : 0;
            slotSet += p.game()->getState(C::STATE_ACTIVE_HELP) != 0 ? 1 : 0;
        });
    }
    void expectNeverShown() const {
        EXPECT_GT(looks, 0);
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(slotSet, 0);
    }
};

// The graveyard and the house played by a scripted player from a fresh save up to the trap: every
// puzzle there solved by its own moves and every lock whose key they give opened.
TEST(Level7Playthrough, TheGraveyardAndTheHouseOpenTheirLocksOfTheTrap) {
    GameHarness h;
    Game* game = openGraveyard(h);
    ASSERT_NE(game, nullptr);
    ScriptedPlaythrough play(h);
    HelpWatch help;
    help.attach(play);
    addGraveyard(play);
    addHouse(play);
    addTrapPuzzles(play);
    const ScriptedPlaythrough::Result result = play.play();
    ASSERT_TRUE(result.completed) << result.message;
    auto* trap = find<el::ElementTrap>(play, K::KIND_TRAP);
    for (int n : {1, 4, 5, 7, 10, 12}) {
        EXPECT_TRUE(trap->getLock(n).unlocked) << n;
    }
    EXPECT_TRUE(levelOf(play)->modelTrapSwitch->gameCompleted);
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_HAND));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_APPLE));
    help.expectNeverShown();
}

} // namespace
} // namespace com::velk::testing::level7
