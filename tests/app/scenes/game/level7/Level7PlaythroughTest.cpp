#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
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
#include "app/scenes/game/level7/elements/ElementBarrel.h"
#include "app/scenes/game/level7/elements/ElementBoxes.h"
#include "app/scenes/game/level7/elements/ElementChandelier.h"
#include "app/scenes/game/level7/elements/ElementFence.h"
#include "app/scenes/game/level7/elements/ElementHand.h"
#include "app/scenes/game/level7/elements/ElementHouseStart.h"
#include "app/scenes/game/level7/elements/ElementPipe.h"
#include "app/scenes/game/level7/elements/ElementPipe4.h"
#include "app/scenes/game/level7/elements/ElementSkeleton.h"
#include "app/scenes/game/level7/elements/ElementSlimeBarrel.h"
#include "app/scenes/game/level7/elements/ElementSlimer.h"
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

// The crane worked by its lever and wheel: box by box off the key, as a player finds the way.
struct CraneHands {
    static constexpr Vector2 LEVER{262.0f, 417.0f};
    static constexpr float GRIP = 30.0f;

    ScriptedPlaythrough& p;
    el::ElementBoxes& b;

    float sx(float local) const { return p.onScreen(besides(p, K::KIND_BOXES, {local, 0.0f})).x; }
    Vector2 wheelPoint(float degrees) const {
        const float a = degrees * std::numbers::pi_v<float> / 180.0f;
        return {sx(el::ElementBoxes::WHEEL_X) + GRIP * std::cos(a), el::ElementBoxes::WHEEL_Y + GRIP * std::sin(a)};
    }
    // Turns the wheel a little each frame until it stands at the target (to 2 degrees) or stops.
    bool turnWheelTo(int target) {
        GameHarness& h = p.harness();
        const Vector2 start = wheelPoint(static_cast<float>(b.getRotation()));
        h.press(start.x, start.y);
        if (!b.isRotating()) {
            h.release(start.x, start.y);
            return p.fail("the wheel did not take the finger");
        }
        int last = b.getRotation();
        int stuck = 0;
        for (int i = 0; i < 300 && std::abs(target - b.getRotation()) > 2 && stuck < 5; ++i) {
            const int step = std::clamp(target - b.getRotation(), -20, 20);
            const Vector2 at = wheelPoint(static_cast<float>(b.getRotation() + step));
            h.moveTo(at.x, at.y);
            stuck = b.getRotation() == last ? stuck + 1 : 0;
            last = b.getRotation();
        }
        const Vector2 end = wheelPoint(static_cast<float>(b.getRotation()));
        h.release(end.x, end.y);
        return true;
    }
    // Holds the lever pushed until the trolley stands at the target (to 2 units) or stops.
    bool moveTrolleyTo(float target) {
        GameHarness& h = p.harness();
        const float lx = sx(LEVER.x);
        h.press(lx, LEVER.y);
        if (!b.isPultDragged()) {
            h.release(lx, LEVER.y);
            return p.fail("the lever did not take the finger");
        }
        float last = b.getWheelPosition().x;
        int stuck = 0;
        for (int i = 0; i < 300 && std::fabs(target - b.getWheelPosition().x) >= 2.0f && stuck < 5; ++i) {
            h.moveTo(lx + (target > b.getWheelPosition().x ? 25.0f : -25.0f), LEVER.y);
            stuck = b.getWheelPosition().x == last ? stuck + 1 : 0;
            last = b.getWheelPosition().x;
        }
        h.release(lx, LEVER.y);
        return true;
    }
    // A tap where the hook and the box's ring overlap: hooks the box, or drops the one it carries.
    bool tapHookOnRing(int boxId, int expectHooked) {
        const Vector2 hook = b.getHookPosition();
        const auto& box = b.getBox(boxId);
        p.harness().tap(sx((hook.x + box.x) / 2.0f), ((box.y + 10.0f) + (hook.y + 40.0f)) / 2.0f);
        if (b.getDraggedBoxId() != expectHooked) {
            return p.fail("box " + std::to_string(boxId) + (expectHooked >= 0 ? " was not hooked" : " was not dropped"));
        }
        p.harness().frames(expectHooked >= 0 ? el::ElementBoxes::CONNECT_TIME : 40);
        return true;
    }
    bool carry(int boxId, int liftTo, float toX, int lowerTo) {
        return turnWheelTo(liftTo) && moveTrolleyTo(b.getBox(boxId).x) && tapHookOnRing(boxId, boxId) &&
               (lowerTo < 0 || turnWheelTo(lowerTo)) && moveTrolleyTo(toX) && tapHookOnRing(boxId, -1);
    }
};

bool playCrane(ScriptedPlaythrough& p) {
    auto* boxes = find<el::ElementBoxes>(p, K::KIND_BOXES);
    if (!p.centre(besides(p, K::KIND_BOXES, {60.0f, 0.0f}))) {
        return false;
    }
    CraneHands c{p, *boxes};
    // The top box to the floor on the left, the next onto it, the right one to the floor on the right,
    // and the bottom one off the key onto that.
    const bool moved = c.turnWheelTo(292) && c.moveTrolleyTo(boxes->getBox(0).x) && c.tapHookOnRing(0, 0) &&
                       c.moveTrolleyTo(-160.0f) && c.turnWheelTo(1110) && c.tapHookOnRing(0, -1) &&
                       c.carry(1, 720, -160.0f, -1) && c.turnWheelTo(720) &&
                       c.moveTrolleyTo(boxes->getBox(2).x) && c.tapHookOnRing(2, 2) && c.turnWheelTo(400) &&
                       c.moveTrolleyTo(160.0f) && c.tapHookOnRing(2, -1) && c.moveTrolleyTo(boxes->getBox(3).x) &&
                       c.turnWheelTo(1110) && c.tapHookOnRing(3, 3) && c.turnWheelTo(648) && c.moveTrolleyTo(160.0f) &&
                       c.tapHookOnRing(3, -1);
    if (!moved) {
        return false;
    }
    return p.tap(besides(p, K::KIND_BOXES, {-14.0f, 544.0f}), -1, 5) &&
           (boxes->isKeyTaken() || p.fail("the box key was not taken"));
}

// The workshop: the fence and the skeleton, the first-aid kit and the pipes, the barrel, the slimer
// and the crane.
void addWorkshop(ScriptedPlaythrough& play) {
    play.add("take the skull from the fence", [](ScriptedPlaythrough& p) {
        auto* fence = find<el::ElementFence>(p, K::KIND_FENCE);
        return p.tap(pointOf(p, K::KIND_FENCE, "HIT_SKULL")) && (fence->isSkullTaken() || p.fail("no skull"));
    });
    play.add("give the skeleton its skull and hand, take its key", [](ScriptedPlaythrough& p) {
        auto* skeleton = find<el::ElementSkeleton>(p, K::KIND_SKELETON);
        if (!p.tap(pointOf(p, K::KIND_SKELETON, "HIT_SKELETON"), C::INVENTORY_SKULL, 5) ||
            !p.tap(pointOf(p, K::KIND_SKELETON, "HIT_SKELETON"), C::INVENTORY_HAND, 5)) {
            return false;
        }
        if (p.game()->inventory->isInventoryItemExist(C::INVENTORY_SKULL) ||
            p.game()->inventory->isInventoryItemExist(C::INVENTORY_HAND)) {
            return p.fail("the skeleton did not take the skull and the hand");
        }
        return p.tap(pointOf(p, K::KIND_SKELETON, "HIT_KEY"), -1, 5) &&
               p.waitUntil([skeleton] { return skeleton->isKeySearched(); }, 60, "the skeleton kept its key") &&
               takeDroppedKey(p, [skeleton]() -> const auto& { return skeleton->getKey(); }, K::KIND_SKELETON,
                              C::INVENTORY_KEY_SKELETON);
    });
    play.add("empty the first-aid kit, take the three repair pieces", [](ScriptedPlaythrough& p) {
        auto* barrel = find<el::ElementSlimeBarrel>(p, K::KIND_SLIME_BARREL);
        for (int i = 0; i < el::ElementSlimeBarrel::ITEMS_COUNT; ++i) {
            if (!p.tap(pointOf(p, K::KIND_SLIME_BARREL, "HIT_KIT"), -1, 25)) {
                return false;
            }
        }
        p.harness().frames(90);
        for (int i = 0; i < 3; ++i) {
            const int item = C::INVENTORY_FIX_1 + i;
            if (!p.game()->inventory->isInventoryItemExist(item) &&
                !p.tap(pointOf(p, K::KIND_SLIME_BARREL, "itemFix" + std::to_string(i + 1)), -1, 5)) {
                return false;
            }
            if (!p.game()->inventory->isInventoryItemExist(item)) {
                return p.fail("repair piece " + std::to_string(i + 1) + " was not taken");
            }
        }
        return barrel->getClicksCount() == el::ElementSlimeBarrel::ITEMS_COUNT || p.fail("the kit is not empty");
    });
    play.add("mend the three pipes, take the pipe key", [](ScriptedPlaythrough& p) {
        const int pipes[] = {K::KIND_PIPE1, K::KIND_PIPE2, K::KIND_PIPE3};
        for (int i = 0; i < 3; ++i) {
            if (!p.tap(pointOf(p, pipes[i], "HIT_HOLE"), C::INVENTORY_FIX_1 + i, 5) ||
                !find<el::ElementPipe>(p, pipes[i])->isFixed()) {
                return p.fail("pipe " + std::to_string(i + 1) + " was not mended");
            }
        }
        auto* floor = find<el::ElementPipe4>(p, K::KIND_PIPE4);
        if (!p.hands().showOnScreen(pointOf(p, K::KIND_PIPE4, "HIT_KEY"))) {
            return p.fail(p.hands().lastError());
        }
        p.harness().frames(40);
        return p.tapMoving([&] { return pointOf(p, K::KIND_PIPE4, "HIT_KEY"); },
                           [floor] { return floor->isKeyTaken(); });
    });
    play.add("give the barrel the apple, take its key", [](ScriptedPlaythrough& p) {
        auto* barrel = find<el::ElementBarrel>(p, K::KIND_BARREL);
        return p.tap(pointOf(p, K::KIND_BARREL, "HIT_BARREL"), C::INVENTORY_APPLE, 5) &&
               p.waitUntil([barrel] { return barrel->getKey().isActive(); }, 240, "the barrel kept its key") &&
               takeDroppedKey(p, [barrel]() -> const auto& { return barrel->getKey(); }, K::KIND_BARREL,
                              C::INVENTORY_KEY_BARREL);
    });
    play.add("tap the slimer, take its key", [](ScriptedPlaythrough& p) {
        auto* slimer = find<el::ElementSlimer>(p, K::KIND_SLIMER);
        return p.tap(pointOf(p, K::KIND_SLIMER, "HIT_BODY"), -1, 5) &&
               takeDroppedKey(p, [slimer]() -> const auto& { return slimer->getKey(); }, K::KIND_SLIMER,
                              C::INVENTORY_KEY_SLIMER);
    });
    play.add("move the crane's boxes off the key, take it", [](ScriptedPlaythrough& p) { return playCrane(p); });
    struct KeyLock {
        int lock;
        int item;
    };
    for (const KeyLock& k : {KeyLock{2, C::INVENTORY_KEY_SLIMER}, KeyLock{3, C::INVENTORY_KEY_BARREL},
                             KeyLock{6, C::INVENTORY_KEY_PIPE}, KeyLock{8, C::INVENTORY_KEY_SKELETON},
                             KeyLock{9, C::INVENTORY_KEY_BOX}}) {
        addKeyLock(play, k.lock, k.item);
    }
}


// The trap's covers, once everything is open.
void addCovers(ScriptedPlaythrough& play) {
    play.add("open the trap's covers", [](ScriptedPlaythrough& p) {
        auto* trap = find<el::ElementTrap>(p, K::KIND_TRAP);
        if (!trap->allLocksRemoved()) {
            return p.fail("a lock of the trap is still shut");
        }
        return p.tap(besides(p, K::KIND_TRAP, {68.0f, 406.0f}), -1, 2) &&
               (trap->getOpenTime() > 0 || p.fail("the covers did not open"));
    });
}

// Everything the level asks, in a player's order; returns where the workshop begins.
std::size_t addWholeLevel(ScriptedPlaythrough& play) {
    addGraveyard(play);
    addHouse(play);
    addTrapPuzzles(play);
    const std::size_t half = play.size();
    addWorkshop(play);
    addCovers(play);
    return half;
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

// From a fresh save to the closing story, every puzzle solved by its own moves: the level counts one
// completion with a best time, and the help never showed.
TEST(Level7Playthrough, FromAFreshSaveToTheClosingStory) {
    GameHarness h;
    ASSERT_NE(openGraveyard(h), nullptr);
    ScriptedPlaythrough play(h);
    HelpWatch help;
    help.attach(play);
    addWholeLevel(play);
    const ScriptedPlaythrough::Result result = play.play();
    ASSERT_TRUE(result.completed) << result.message;
    const std::string why = playthrough::levelCompleted(h, LEVEL);
    EXPECT_TRUE(why.empty()) << why;
    help.expectNeverShown();
}

// Played up to the workshop, stopped, restarted on what reached the store and played on to the end:
// what was done stays done.
TEST(Level7Playthrough, StoppedHalfwayAndRestartedItGoesOnToTheEnd) {
    playthrough::Store store;
    std::size_t half = 0;
    {
        GameHarness first;
        ASSERT_NE(openGraveyard(first), nullptr);
        ScriptedPlaythrough play(first);
        half = addWholeLevel(play);
        const ScriptedPlaythrough::Result result = play.play(0, half);
        ASSERT_TRUE(result.completed) << result.message;
        first.stop();
        store = first.host.prefs.stored();
    }
    GameHarness second;
    playthrough::restoreStore(second, store);
    Game* game = openGraveyard(second);
    ASSERT_NE(game, nullptr);
    ScriptedPlaythrough play(second);
    HelpWatch help;
    help.attach(play);
    addWholeLevel(play);
    auto* trap = find<el::ElementTrap>(play, K::KIND_TRAP);
    for (int n : {1, 4, 5, 7, 10, 12}) {
        EXPECT_TRUE(trap->getLock(n).unlocked) << n;
    }
    EXPECT_TRUE(levelOf(play)->modelTrapSwitch->gameCompleted);
    EXPECT_TRUE(levelOf(play)->modelTicTacToe->gameCompleted);
    EXPECT_TRUE(levelOf(play)->modelHorse->gameCompleted);
    EXPECT_TRUE(levelOf(play)->modelRip->handTaken);
    EXPECT_TRUE(find<el::ElementHouseStart>(play, K::KIND_HOUSE_START)->isCandlePlaced());
    EXPECT_TRUE(find<el::ElementTable>(play, K::KIND_TABLE)->isKeyChickenSearched());
    for (int item : {C::INVENTORY_HAND, C::INVENTORY_APPLE}) {
        EXPECT_TRUE(game->inventory->isInventoryItemExist(item)) << item;
    }
    const ScriptedPlaythrough::Result result = play.play(half);
    ASSERT_TRUE(result.completed) << result.message;
    const std::string why = playthrough::levelCompleted(second, LEVEL);
    EXPECT_TRUE(why.empty()) << why;
    help.expectNeverShown();
}

} // namespace
} // namespace com::velk::testing::level7
