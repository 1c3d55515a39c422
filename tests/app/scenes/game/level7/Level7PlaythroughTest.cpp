/*
 * Plays level 7 through simulated input, from the graveyard to the trap's covers. The add
 * functions append named actions to a ScriptedPlaythrough, and addCourse puts them in an order
 * where the items a later action uses have already been collected. An action returns true, or the
 * result of a fail call that says what went wrong. Nothing is played while the course is laid out;
 * the tests then play it whole, up to a mark or from a mark on, and check the game's models,
 * elements and inventory. The same course is also offered outside this namespace through
 * courses::level7.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "../LevelCourses.h"
#include "Level7Solvers.h"
#include "app/GameManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/MiniGameManager.h"
#include "app/scenes/game/common/SLevelHelp.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Elements.h"
#include "app/scenes/game/level7/common/AnimationSkeleton.h"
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
#include "app/scenes/game/level7/elements/ElementSmallGhost.h"
#include "app/scenes/game/level7/elements/ElementTable.h"
#include "app/scenes/game/level7/elements/ElementTrap.h"
#include "app/scenes/game/level7/elements/ElementTree.h"
#include "app/scenes/game/level7/elements/ElementTtt.h"
#include "app/scenes/game/level7/minigames/MiniGameCodeLock4.h"
#include "app/scenes/game/level7/minigames/MiniGameHorse.h"
#include "app/scenes/game/level7/minigames/MiniGameTicTacToe.h"
#include "app/scenes/game/level7/minigames/ModelHorse.h"
#include "app/scenes/game/level7/minigames/ModelRip.h"
#include "app/scenes/game/level7/minigames/ModelSlimer.h"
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

// Null while the current level is not a Level7. The helpers and actions below dereference the
// result unchecked, so the level must be open before they run.
l7::Level7* levelOf(ScriptedPlaythrough& p) {
    return dynamic_cast<l7::Level7*>(p.game()->getLevel());
}
// Null when no element has this kind or when it is of another class than T. Callers use the result
// unchecked, so T has to match the kind.
template <typename T>
T* find(ScriptedPlaythrough& p, int kind) {
    return dynamic_cast<T*>(levelOf(p)->elementsList->findElement(kind));
}
// A point of an element; the taps that follow mean that element.
Vector2 pointOf(ScriptedPlaythrough& p, int kind, const std::string& id) {
    p.aim(kind, id);
    // This is the place at the moment of the call. For something that moves, callers pass a lambda
    // that calls pointOf again instead of keeping one result.
    return levelOf(p)->getElementPosition(kind, id);
}
// A point given relative to the element's place.
Vector2 besides(ScriptedPlaythrough& p, int kind, Vector2 offset) {
    // Only the kind is aimed at, as an offset belongs to no named hit area. With {-175, 326} the
    // point lies 175 left of the element's x and 326 below its y.
    p.aim(kind);
    const auto* e = levelOf(p)->elementsList->findElement(kind);
    return {static_cast<float>(e->getX()) + offset.x, static_cast<float>(e->getY()) + offset.y};
}
// Middle of the screen, from which the puzzles' column offsets are counted.
int cx() {
    return quillmoor::GameManager::GAME_WIDTH / 2;
}
// What an element let fall, picked up where it lies once it has come to rest.
bool pickUpAt(ScriptedPlaythrough& p, int kind, const std::string& id, int item) {
    // The position goes in as a lambda, so it can be asked for again while the item is still
    // falling. Kind and id are captured by value, p by reference.
    return p.pickUp([&p, kind, id] { return pointOf(p, kind, id); }, item);
}
// The pattern of the whole course: fail runs only when the check before it is false, and its
// result becomes the result of the action.
bool holding(ScriptedPlaythrough& p, int item, const std::string& what) {
    return p.holds(item) || p.fail(what + " is not in the inventory");
}

// The graveyard, the grave codes, the hand, the spider and the skull.
void addGraveyard(ScriptedPlaythrough& play) {
    play.add("read the code on the third grave", [](ScriptedPlaythrough& p) {
        // The tap at (5, 620) lies off the popup and closes it. The comma operator drops that
        // tap's own result, so waitForClose alone decides how the action ends. Nothing read here
        // is carried over; the code lock action takes its digits from setupGame().
        return p.tap(besides(p, K::KIND_RIP3, {-1, 525}), -1, 2) &&
               p.waitUntil([&] { return p.miniGameOpen(); }, 5, "the grave showed no code") &&
               (p.tapScreen(5.0f, 620.0f, 2), true) && p.waitForClose(10);
    });
    play.add("pull the hand out of its grave", [](ScriptedPlaythrough& p) {
        auto* hand = find<el::ElementHand>(p, K::KIND_HAND);
        // A rise can be over before the view has reached its grave, so up to eight rises are
        // tried. The loop ends as soon as the model says the hand is taken.
        for (int attempt = 0; attempt < 8 && levelOf(p)->modelRip->handTaken == false; ++attempt) {
            // Wait for the next rise, go to its grave and wait until the hand is up.
            if (!p.waitUntil([&] { return hand->getHandTime() > 0; }, 400, "the hand never rose")) {
                // waitUntil was given the message, so there is nothing to add here.
                return false;
            }
            // Asked for only after the rise has begun, because each rise may come from another
            // grave and the hit area moves with the hand.
            if (!p.hands().showOnScreen(pointOf(p, K::KIND_HAND, "HIT_HAND"))) {
                return p.fail(p.hands().lastError());
            }
            // Up is negative. By HandTest's timeline the hand is at -84 after 27 updates and stays
            // at -87 until it sinks, so -80 means almost fully out. Sixty frames cover the 29
            // frame rise; if they run out, the hand was already on its way down and the next rise
            // is awaited.
            if (!p.hands().waitUntil([&] { return hand->getHandY() <= -80; }, 60)) {
                continue;
            }
            // HandTest shows a pull of 300 sinking back and puts the point of coming loose at 450,
            // so 480 upwards leaves 30 to spare.
            p.pull(pointOf(p, K::KIND_HAND, "HIT_HAND"), 0.0f, -480.0f, 12);
            p.harness().frames(5);
        }
        // The loop may also end because its attempts are used up, so the model is asked once more.
        return levelOf(p)->modelRip->handTaken || p.fail("the hand was never pulled out");
    });
    play.add("hold the spider until it bursts, take its key", [](ScriptedPlaythrough& p) {
        auto* tree = find<el::ElementTree>(p, K::KIND_TREE);
        // The order matters: the key falls only when the spider bursts, so the hold comes first,
        // then the check that the key is out, then the pick-up.
        return p.hold(besides(p, K::KIND_TREE, {-175, 326}), 90) &&
               (tree->isKeySearched() || p.fail("the spider did not burst")) &&
               pickUpAt(p, K::KIND_TREE, "itemKey", C::INVENTORY_KEY_SPIDER);
    });
    play.add("take the skull off the fence", [](ScriptedPlaythrough& p) {
        return p.tap(pointOf(p, K::KIND_FENCE, "HIT_SKULL")) && holding(p, C::INVENTORY_SKULL, "the skull");
    });
}

// Adds one action that uses a key item on a numbered lock. The number builds the hit area's id, so
// lock 7 is tapped at HIT_LOCK_7, and also the action's name, which the last test compares with
// "open lock 1". Both arguments are captured by value because the action runs long after this
// function has returned.
void addKeyLock(ScriptedPlaythrough& play, int lock, int item) {
    play.add("open lock " + std::to_string(lock), [lock, item](ScriptedPlaythrough& p) {
        return p.tap(pointOf(p, K::KIND_TRAP, "HIT_LOCK_" + std::to_string(lock)), item, 2) &&
               (find<el::ElementTrap>(p, K::KIND_TRAP)->getLock(lock).unlocked ||
                p.fail("lock " + std::to_string(lock) + " stayed shut"));
    });
}

// The trap's code lock and keypad, whose codes the graveyard and the house show.
void addTrapCodes(ScriptedPlaythrough& play) {
    play.add("set the code lock to the third grave's code", [](ScriptedPlaythrough& p) {
        // The -1 stands for no item: this lock is opened by its puzzle, not by a key.
        if (!p.tap(pointOf(p, K::KIND_TRAP, "HIT_LOCK_4"), -1, 2) || !p.miniGameOpen()) {
            return p.fail("lock 4 did not open its code lock");
        }
        // The cast tells the right puzzle from any other that might have opened, which would
        // otherwise be dragged at blindly.
        const auto* lock = dynamic_cast<mg::MiniGameCodeLock4*>(p.game()->getMiniGameManager()->getActiveGame());
        if (lock == nullptr) {
            return p.fail("lock 4 opened another puzzle");
        }
        // Each disc turned from the digit it shows to the grave's.
        const auto target = mg::MiniGameCodeLock4::setupGame().targetCode;
        // A copy, so the digits the drags are counted from stay those shown at the start while the
        // discs turn.
        const std::vector<int> shown = *lock->getCode();
        for (int i = 0; i < 3; ++i) {
            const auto at = static_cast<std::size_t>(i);
            // A disc for which discDrag gives no drag is left as it stands.
            if (const auto drag = solvers::discDrag(i, target[at], shown[at])) {
                p.harness().drag(drag->x, drag->fromY, drag->x, drag->toY, 10);
            }
        }
        // Two separate things are awaited: the close-up going away, and the trap taking over the
        // result, for which it gets up to 3 frames.
        return p.waitForClose() && p.waitUntil([&] { return find<el::ElementTrap>(p, K::KIND_TRAP)->getLock(4).unlocked; },
                                               3, "lock 4 stayed shut");
    });
    play.add("type the paper's code on the keypad", [](ScriptedPlaythrough& p) {
        if (!p.tap(pointOf(p, K::KIND_TRAP, "HIT_LOCK_12"), -1, 2) || !p.miniGameOpen()) {
            return p.fail("lock 12 did not open its keypad");
        }
        // The characters become digits by subtracting '0', so '5' presses the key for 5. The
        // keypad judges the last four digits typed, so nothing has to be cleared first.
        for (char d : C::PAPER_CODE) {
            const Vector2 key = solvers::keypadKey(d - '0');
            p.tapScreen(key.x, key.y);
        }
        return p.waitForClose() && p.waitUntil([&] { return find<el::ElementTrap>(p, K::KIND_TRAP)->getLock(12).unlocked; },
                                               3, "lock 12 stayed shut");
    });
}

// The house: the ghosts, the candle, the table, the knight and the tic-tac-toe.
void addHouse(ScriptedPlaythrough& play, std::size_t* afterApple) {
    // The names count from the first kind, so the three kinds have to be numbered in a row for the
    // titles to run from 1 to 3.
    for (int kind : {K::KIND_SMALL_GHOST_1, K::KIND_SMALL_GHOST_2, K::KIND_SMALL_GHOST_3}) {
        play.add("catch small ghost " + std::to_string(kind - K::KIND_SMALL_GHOST_1 + 1), [kind](ScriptedPlaythrough& p) {
            auto* ghost = find<el::ElementSmallGhost>(p, kind);
            // The ghost moves, so its place is asked for through a lambda, and the chase ends when
            // the ghost itself reports being taken.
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
        // Needs the candle from the chandelier action before it. The lantern's ghosts are chased
        // only once the candle is in place.
        if (!p.tap(pointOf(p, K::KIND_HOUSE_START, "HIT_LAMP"), C::INVENTORY_CANDLE, 35) ||
            !entrance->isCandlePlaced()) {
            return p.fail("the candle did not go into the lantern");
        }
        // The hit areas are numbered from 1 and isTaken from 0, so HIT_GHOST_1 goes with
        // isTaken(0) and HIT_GHOST_2 with isTaken(1).
        return p.tapMoving([&] { return pointOf(p, K::KIND_HOUSE_START, "HIT_GHOST_1"); },
                           [entrance] { return entrance->isTaken(0); }) &&
               p.tapMoving([&] { return pointOf(p, K::KIND_HOUSE_START, "HIT_GHOST_2"); },
                           [entrance] { return entrance->isTaken(1); });
    });
    play.add("take the apple", [](ScriptedPlaythrough& p) {
        auto* table = find<el::ElementTable>(p, K::KIND_TABLE);
        // The apple is kept through the rest of the house and given to the barrel in the workshop.
        return p.tap(pointOf(p, K::KIND_TABLE, "HIT_APPLE")) && (table->isAppleTaken() || p.fail("no apple"));
    });
    *afterApple = play.size();
    // The mark taken just above is the index of this action: a play up to the mark stops with the
    // apple in hand, and a resumed one begins by feeding the ghosts.
    play.add("feed the five ghosts the chicken, take its key", [](ScriptedPlaythrough& p) {
        auto* table = find<el::ElementTable>(p, K::KIND_TABLE);
        // Uses the three small ghosts and the two from the lantern. The ghost items have to be
        // numbered in a row, as g = 4 offers INVENTORY_GHOST_1 + 4.
        for (int g = 0; g < el::ElementTable::GHOSTS_COUNT; ++g) {
            if (!p.tap(pointOf(p, K::KIND_TABLE, "HIT_CHICKEN"), C::INVENTORY_GHOST_1 + g, 5)) {
                return false;
            }
        }
        // The key comes out only after the ghosts have eaten, so up to 120 frames are allowed
        // before the pick-up.
        return p.waitUntil([table] { return table->isKeyChickenSearched(); }, 120, "the ghosts did not eat") &&
               pickUpAt(p, K::KIND_TABLE, "itemChickenKey", C::INVENTORY_KEY_CHICKEN);
    });
    play.add("solve the knight puzzle, take its key", [](ScriptedPlaythrough& p) {
        // A reference to the live model, so gameCompleted can be read after the moves without
        // fetching it again.
        mg::ModelHorse& model = *levelOf(p)->modelHorse;
        if (!p.tap(pointOf(p, K::KIND_TABLE, "HIT_BOX"), -1, 2) || !p.miniGameOpen()) {
            return p.fail("the box did not open the knight puzzle");
        }
        // The range is evaluated once, so the whole route is worked out from the pawns and the
        // knight's square as they stand when the puzzle opens.
        for (const solvers::Cell& c : solvers::knightTour(model.field, {model.horsePosition.x, model.horsePosition.y})) {
            // A cell holds column, then row, and 40 moves the tap from the square's corner into
            // its inside. Column 2 is tapped at cx() + SQUARES_LEFT + 2 * SQUARE_WIDTH + 40.
            // MOVE_TIME frames pass after each tap, so a jump is over before the next square is
            // tapped.
            p.tapScreen(static_cast<float>(cx() + mg::MiniGameHorse::SQUARES_LEFT +
                                           mg::MiniGameHorse::SQUARE_WIDTH * c.first + 40),
                        static_cast<float>(mg::MiniGameHorse::SQUARES_TOP + mg::MiniGameHorse::SQUARE_HEIGHT * c.second +
                                           40),
                        mg::MiniGameHorse::MOVE_TIME);
        }
        // The model is checked before the wait, so pawns left over are reported as such and not as
        // a close-up that never closed.
        return (model.gameCompleted || p.fail("pawns are left")) && p.waitForClose() &&
               pickUpAt(p, K::KIND_TABLE, "itemHorseKey", C::INVENTORY_KEY_HORSE);
    });
    play.add("win the tic-tac-toe, take its key", [](ScriptedPlaythrough& p) {
        mg::ModelTicTacToe& model = *levelOf(p)->modelTicTacToe;
        if (!p.tap(pointOf(p, K::KIND_TTT, "HIT_GAME"), -1, 2) || !p.miniGameOpen()) {
            return p.fail("the wall did not open the game");
        }
        // Five is the most moves one side can have on a board of nine cells, so the loop ends even
        // if the game is never won.
        for (int move = 0; move < 5 && !model.gameCompleted; ++move) {
            // Asked again every turn, because the reply has changed the field since the last move.
            const auto cell = solvers::winningMove(model, model.field);
            if (!cell) {
                return p.fail("no winning move is left");
            }
            // The wait is twice MOVE_TIME plus two frames, leaving time for the player's move and
            // the reply before the field is read again.
            p.tapScreen(static_cast<float>(cx() + mg::MiniGameTicTacToe::CELLS_LEFT +
                                           mg::MiniGameTicTacToe::CELL_WIDTH * cell->first + 46),
                        static_cast<float>(mg::MiniGameTicTacToe::CELLS_TOP +
                                           mg::MiniGameTicTacToe::CELL_HEIGHT * cell->second + 45),
                        2 * mg::MiniGameTicTacToe::MOVE_TIME + 2);
        }
        return (model.gameCompleted || p.fail("the game was not won")) && p.waitForClose() &&
               pickUpAt(p, K::KIND_TTT, "itemKey", C::INVENTORY_KEY_TTT);
    });
}

// The crane's moves that clear the box key: the top box to the floor on the left, the next onto it,
// the right one to the floor on the right and the bottom one onto that.
enum class Crane { WHEEL, TROLLEY, TROLLEY_TO_BOX, HOOK, DROP };
// The meaning of value depends on the move: a wheel target for WHEEL, a place for TROLLEY, and a
// box number for TROLLEY_TO_BOX, HOOK and DROP.
struct CraneMove {
    Crane what;
    int value;
};
// The order is binding, as each box is reached only once the ones before it are out of the way.
// Larger wheel values put the hook lower: box 0, on top, is hooked at 292 and box 3, at the
// bottom, at 1110. Trolley -160 is the left pile and 160 the right. Box 0 is let go on the left at
// 1110 and box 1 at 720, higher up, since it lands on box 0. Box 2 is raised from 720 to 400
// before it goes sideways, box 3 from 1110 to 648.
constexpr CraneMove CRANE_MOVES[] = {
    {Crane::WHEEL, 292},  {Crane::TROLLEY_TO_BOX, 0}, {Crane::HOOK, 0},   {Crane::TROLLEY, -160},
    {Crane::WHEEL, 1110}, {Crane::DROP, 0},           {Crane::WHEEL, 720}, {Crane::TROLLEY_TO_BOX, 1},
    {Crane::HOOK, 1},     {Crane::TROLLEY, -160},     {Crane::DROP, 1},    {Crane::WHEEL, 720},
    {Crane::TROLLEY_TO_BOX, 2}, {Crane::HOOK, 2},     {Crane::WHEEL, 400}, {Crane::TROLLEY, 160},
    {Crane::DROP, 2},     {Crane::TROLLEY_TO_BOX, 3}, {Crane::WHEEL, 1110}, {Crane::HOOK, 3},
    {Crane::WHEEL, 648},  {Crane::TROLLEY, 160},      {Crane::DROP, 3},
};

// Carries out one entry of the table and checks its outcome on the crane, so a failure names the
// step that went wrong and not just a key that stayed covered.
bool craneMove(ScriptedPlaythrough& p, const el::ElementBoxes& crane, const CraneMove& m) {
    // Made anew for each move; what carries over from one move to the next is the state of the
    // crane in the game.
    solvers::CraneHands hands(p.harness(), *p.game(), crane);
    switch (m.what) {
    case Crane::WHEEL:
        return hands.turnWheelTo(m.value) || p.fail("the wheel did not follow the finger");
    case Crane::TROLLEY:
        return hands.moveTrolleyTo(static_cast<float>(m.value)) || p.fail("the lever did not follow the finger");
    case Crane::TROLLEY_TO_BOX:
        // The box's place is read when the move runs, so the table needs no coordinate for it.
        return hands.moveTrolleyTo(crane.getBox(m.value).x) || p.fail("the lever did not follow the finger");
    case Crane::HOOK:
        hands.tapHookOnRing(m.value);
        // The hook needs CONNECT_TIME frames to fasten; asked earlier, the crane might not yet
        // name the box as dragged.
        p.harness().frames(el::ElementBoxes::CONNECT_TIME);
        return crane.getDraggedBoxId() == m.value || p.fail("box " + std::to_string(m.value) + " was not hooked");
    case Crane::DROP:
        // The same tap on the ring that hooks a free box lets go of a hooked one, so what it does
        // depends on the moves before it.
        hands.tapHookOnRing(m.value);
        // Time for the box to fall before the next move; -1 from getDraggedBoxId then means the
        // hook is empty.
        p.harness().frames(60);
        return crane.getDraggedBoxId() == -1 || p.fail("box " + std::to_string(m.value) + " stayed on the hook");
    }
    // Each Crane value returns inside the switch, so this is reached only by a value outside the
    // enum.
    return false;
}

// The workshop: the slimer, the barrel, the first-aid kit and the pipes, the skeleton and the crane.
void addWorkshop(ScriptedPlaythrough& play) {
    play.add("make the slimer jump, take its key", [](ScriptedPlaythrough& p) {
        return p.tap(pointOf(p, K::KIND_SLIMER, "HIT_BODY"), -1, 2) &&
               (levelOf(p)->modelSlimer->keySearched || p.fail("the slimer let nothing fall")) &&
               pickUpAt(p, K::KIND_SLIMER, "itemKey", C::INVENTORY_KEY_SLIMER);
    });
    play.add("give the barrel the apple, take its key", [](ScriptedPlaythrough& p) {
        auto* barrel = find<el::ElementBarrel>(p, K::KIND_BARREL);
        // Needs the apple from the table. Both conditions have to hold: the key is out and the
        // barrel's hand is back at rest, which may take HAND_TIME frames, with 10 more allowed.
        return p.tap(pointOf(p, K::KIND_BARREL, "HIT_BARREL"), C::INVENTORY_APPLE, 2) &&
               p.waitUntil([barrel] { return barrel->getHandTime() == 0 && barrel->isKeySearched(); },
                           el::ElementBarrel::HAND_TIME + 10, "the barrel did not take the apple") &&
               pickUpAt(p, K::KIND_BARREL, "itemKey", C::INVENTORY_KEY_BARREL);
    });
    play.add("shake the first-aid kit empty, take its three repair pieces", [](ScriptedPlaythrough& p) {
        auto* kit = find<el::ElementSlimeBarrel>(p, K::KIND_SLIME_BARREL);
        // One tap per thing is allowed, and the loop stops early once all are out. A tap that lets
        // nothing out is not made up for, so the count is checked again afterwards.
        for (int i = 0; i < el::ElementSlimeBarrel::ITEMS_COUNT && kit->getClicksCount() < el::ElementSlimeBarrel::ITEMS_COUNT;
             ++i) {
            if (!p.tap(pointOf(p, K::KIND_SLIME_BARREL, "HIT_KIT"), -1, 10)) {
                return false;
            }
        }
        if (kit->getClicksCount() < el::ElementSlimeBarrel::ITEMS_COUNT) {
            return p.fail("the kit let out only " + std::to_string(kit->getClicksCount()) + " things");
        }
        // The ids count from 1 and the loop from 0: k = 2 picks up itemFix3 as INVENTORY_FIX_1 +
        // 2. The repair items have to be numbered in a row.
        for (int k = 0; k < 3; ++k) {
            if (!pickUpAt(p, K::KIND_SLIME_BARREL, "itemFix" + std::to_string(k + 1), C::INVENTORY_FIX_1 + k)) {
                return false;
            }
        }
        return true;
    });
    play.add("mend the three leaking pipes", [](ScriptedPlaythrough& p) {
        const int pipes[] = {K::KIND_PIPE1, K::KIND_PIPE2, K::KIND_PIPE3};
        for (int k = 0; k < 3; ++k) {
            // Each pipe gets the piece of its own number, the first INVENTORY_FIX_1 and the third
            // INVENTORY_FIX_1 + 2.
            if (!p.tap(pointOf(p, pipes[k], "HIT_HOLE"), C::INVENTORY_FIX_1 + k, 2)) {
                return false;
            }
            if (!find<el::ElementPipe>(p, pipes[k])->isFixed()) {
                return p.fail("pipe " + std::to_string(k + 1) + " still leaks");
            }
        }
        return true;
    });
    play.add("take the key the steam lifts out of the fourth pipe", [](ScriptedPlaythrough& p) {
        auto* pipe = find<el::ElementPipe4>(p, K::KIND_PIPE4);
        // Only waits, without a tap to set the key rising. Key time back at 0 means the rise is
        // over and the key can be tapped where it stays; unlike the keys that fall, it is taken by
        // a plain tap.
        return p.waitUntil([pipe] { return pipe->isKeySearched() && pipe->getKeyTime() == 0; },
                           el::ElementPipe4::RISE_TIME + 10, "no key rose") &&
               p.tap(pointOf(p, K::KIND_PIPE4, "HIT_KEY")) && holding(p, C::INVENTORY_KEY_PIPE, "the pipe key");
    });
    play.add("give the skeleton its hand and skull, take its key", [](ScriptedPlaythrough& p) {
        auto* skeleton = find<el::ElementSkeleton>(p, K::KIND_SKELETON);
        // Both parts come from the graveyard and go to the same hit area, one tap each. The key is
        // tapped only after the animation shows head and hand in place, and it then needs up to
        // KEY_TIME frames to come out.
        return p.tap(pointOf(p, K::KIND_SKELETON, "HIT_SKELETON"), C::INVENTORY_HAND, 5) &&
               p.tap(pointOf(p, K::KIND_SKELETON, "HIT_SKELETON"), C::INVENTORY_SKULL, 5) &&
               ((skeleton->getAnimation().headPlaced && skeleton->getAnimation().handPlaced) ||
                p.fail("the skeleton did not take its parts")) &&
               p.tap(pointOf(p, K::KIND_SKELETON, "HIT_KEY"), -1, 2) &&
               p.waitUntil([skeleton] { return skeleton->isKeySearched(); }, el::ElementSkeleton::KEY_TIME + 10,
                           "the skeleton kept its key") &&
               pickUpAt(p, K::KIND_SKELETON, "itemKey", C::INVENTORY_KEY_SKELETON);
    });
    play.add("uncover the box key with the crane, take it", [](ScriptedPlaythrough& p) {
        const auto* crane = find<el::ElementBoxes>(p, K::KIND_BOXES);
        // The hook's whole run and the controls on the screen at once.
        if (!p.centre(besides(p, K::KIND_BOXES, {50, 0}))) {
            return false;
        }
        // Stops at the first move that fails, since the later ones count on the boxes lying where
        // the earlier ones put them.
        for (const CraneMove& m : CRANE_MOVES) {
            if (!craneMove(p, *crane, m)) {
                return false;
            }
        }
        const Vector2 key = pointOf(p, K::KIND_BOXES, "HIT_KEY");
        // pointOf gives a place in the level and tapScreen takes one on the screen, so the point
        // is converted first.
        const Vector2 at = p.onScreen(key);
        p.tapScreen(at.x, at.y, 2);
        return holding(p, C::INVENTORY_KEY_BOX, "the box key");
    });
}

// The trap's switch and the locks whose keys the graveyard and the house gave.
void addTrapSwitchAndLocks(ScriptedPlaythrough& play) {
    play.add("turn the switch's wheel both ways until both bars are full", [](ScriptedPlaythrough& p) {
        if (!p.tap(pointOf(p, K::KIND_TRAP, "HIT_LOCK_11"), -1, 2) || !p.miniGameOpen()) {
            return p.fail("the switch did not open");
        }
        mg::ModelTrapSwitch& model = *levelOf(p)->modelTrapSwitch;
        const auto onWheel = solvers::wheelPoint;
        // Sixty degrees a frame fills a bar by five a frame: clockwise the upper, then the lower.
        for (float step : {60.0f, -60.0f}) {
            // Each direction starts with a press of its own at angle 0, so the second drag does
            // not continue from where the first ended.
            Vector2 at = onWheel(0.0f);
            p.harness().press(at.x, at.y);
            // Angles are counted from the start of the drag: i = 3 at step -60 is -180. Twelve
            // moves make two full turns, which at five a frame adds 60 to a bar; the loop ends
            // sooner if the puzzle is solved.
            for (int i = 1; i <= 12 && !model.gameCompleted; ++i) {
                at = onWheel(step * static_cast<float>(i));
                p.harness().moveTo(at.x, at.y);
            }
            p.harness().release(at.x, at.y);
        }
        // The failure gives both bars, which shows the direction that fell short.
        return (model.gameCompleted || p.fail("the bars are at " + std::to_string(model.progress[0]) + " and " +
                                                   std::to_string(model.progress[1]))) &&
               p.waitForClose();
    });
    // The spider's key comes from the graveyard, the other three from the house, so both have to
    // be played before these.
    addKeyLock(play, 1, C::INVENTORY_KEY_SPIDER);
    addKeyLock(play, 5, C::INVENTORY_KEY_HORSE);
    addKeyLock(play, 7, C::INVENTORY_KEY_CHICKEN);
    addKeyLock(play, 10, C::INVENTORY_KEY_TTT);
}

// The locks whose keys the workshop gave, then the covers.
void addTrapEnd(ScriptedPlaythrough& play) {
    // All five keys come from workshop actions, so these belong after addWorkshop. Together with
    // the codes, the switch and the four earlier keys they cover all twelve locks.
    addKeyLock(play, 2, C::INVENTORY_KEY_SLIMER);
    addKeyLock(play, 3, C::INVENTORY_KEY_BARREL);
    addKeyLock(play, 6, C::INVENTORY_KEY_PIPE);
    addKeyLock(play, 8, C::INVENTORY_KEY_SKELETON);
    addKeyLock(play, 9, C::INVENTORY_KEY_BOX);
    play.add("open the trap's covers", [](ScriptedPlaythrough& p) {
        auto* trap = find<el::ElementTrap>(p, K::KIND_TRAP);
        // The play timer has to be off already when the last lock opens, before the covers are
        // tapped. An open time above 0 shows only that the covers have begun to move; the end of
        // the level is checked by expectLevelCompleted.
        return (trap->allLocksRemoved() || p.fail("a lock of the trap is still shut")) &&
               (!p.game()->gameTimerEnabled || p.fail("the play timer still runs with every lock open")) &&
               p.tap(besides(p, K::KIND_TRAP, {-23, 406}), -1, 2) &&
               (trap->getOpenTime() > 0 || p.fail("the covers did not open"));
    });
}

// Where a course can be stopped: after the apple (halfway through the house), and where the workshop
// begins (the graveyard, the house and the trap's puzzles done).
struct Marks {
    // Each mark is a count of actions and so also an index: a play from 0 to the mark runs all
    // actions before it, and a play from the mark carries on with the next.
    std::size_t afterApple = 0;
    std::size_t workshop = 0;
};

// The whole level in a player's order: the graveyard, the house, the trap's codes, switch and the
// locks those opened, the workshop, its locks and the covers.
Marks addCourse(ScriptedPlaythrough& play) {
    Marks marks;
    addGraveyard(play);
    addHouse(play, &marks.afterApple);
    addTrapCodes(play);
    addTrapSwitchAndLocks(play);
    // Taken before the workshop is added, so it is the index of the first workshop action.
    marks.workshop = play.size();
    addWorkshop(play);
    addTrapEnd(play);
    return marks;
}

Game* openGraveyard(GameHarness& h) {
    // Seeded before the level is opened, so the random draws made while it is set up also repeat
    // from run to run.
    core::misc::Math::seed(5);
    return playthrough::openLevel(h, LEVEL);
}

// Watches the whole play: the help button never shows, in the panorama or in a close-up, and the
// help's slot stays 0.
struct HelpWatch {
    int looks = 0;
    int inPuzzles = 0;
    int shown = 0;
    int slotSet = 0;
    // The watch holds a pointer to this object, so the object has to live as long as the
    // playthrough is played. The counters add up over all plays it is attached to.
    void attach(ScriptedPlaythrough& play) {
        play.watch([this](ScriptedPlaythrough& p) {
            ++looks;
            inPuzzles += p.miniGameOpen() ? 1 : 0;
            // A game without a help object counts as not showing the button.
            shown += p.game()->help && !p.game()->help->buttonHidden ? 1 : 0;
            slotSet += p.game()->getState(C::STATE_ACTIVE_HELP) != 0 ? 1 : 0;
        });
    }
    void expectNeverShown() const {
        // Without these two checks the zeros below would also pass if the watch had never been
        // called or had never seen a puzzle open.
        EXPECT_GT(looks, 0);
        EXPECT_GT(inPuzzles, 0) << "never looked inside a puzzle";
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(slotSet, 0);
    }
};

// Opens the level on the harness's store and lays out the whole course, watched for the help.
Marks startCourse(GameHarness& h, ScriptedPlaythrough& play, HelpWatch& help) {
    // The opened game is not handed back, so callers check play.game() before they play.
    openGraveyard(h);
    help.attach(play);
    return addCourse(play);
}

void expectLevelCompleted(GameHarness& h) {
    // An empty string means the level counts as completed; otherwise it holds the reason, which
    // becomes the test's message.
    const std::string why = playthrough::levelCompleted(h, LEVEL);
    EXPECT_TRUE(why.empty()) << why;
}

// The graveyard and the house played by a scripted player from a fresh save up to the workshop: every
// puzzle there solved by its own moves and every lock whose key they give opened.
TEST(Level7Playthrough, TheGraveyardAndTheHouseOpenTheirLocksOfTheTrap) {
    GameHarness h;
    ScriptedPlaythrough play(h);
    HelpWatch help;
    const Marks marks = startCourse(h, play, help);
    Game* game = play.game();
    ASSERT_NE(game, nullptr);
    // Plays the actions from 0 up to, but not including, the first one of the workshop.
    const ScriptedPlaythrough::Result result = play.play(0, marks.workshop);
    ASSERT_TRUE(result.completed) << result.message;
    auto* trap = find<el::ElementTrap>(play, K::KIND_TRAP);
    // Lock 11 is left out because its switch keeps its result in a model of its own, checked right
    // after the loop.
    for (int n : {1, 4, 5, 7, 10, 12}) {
        EXPECT_TRUE(trap->getLock(n).unlocked) << n;
    }
    EXPECT_TRUE(levelOf(play)->modelTrapSwitch->gameCompleted);
    // Hand and apple must still be unused here: the skeleton and the barrel ask for them in the
    // workshop.
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_HAND));
    EXPECT_TRUE(game->inventory->isInventoryItemExist(C::INVENTORY_APPLE));
    help.expectNeverShown();
}

// From a fresh save to the closing story, every puzzle solved by its own moves through the input: the
// level counts one completion with a best time, and the help button never showed on the way.
TEST(Level7Playthrough, FromAFreshSaveToTheClosingStory) {
    GameHarness h;
    ScriptedPlaythrough play(h);
    HelpWatch help;
    startCourse(h, play, help);
    ASSERT_NE(play.game(), nullptr);
    const ScriptedPlaythrough::Result result = play.play();
    ASSERT_TRUE(result.completed) << result.message;
    // The count of actions done has to match the whole course, so none was left out on the way.
    EXPECT_EQ(result.actionsDone, play.size());
    auto* trap = find<el::ElementTrap>(play, K::KIND_TRAP);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_TRUE(n == 11 || trap->getLock(n).unlocked) << n;
    }
    EXPECT_TRUE(levelOf(play)->modelTrapSwitch->gameCompleted);
    help.expectNeverShown();
    expectLevelCompleted(h);
}

// Played to a point, stopped and started again on what reached the store: what was done stays done
// and the rest of the level plays on to the end.
TEST(Level7Playthrough, StoppedHalfwayAndRestartedItGoesOnToTheEnd) {
    struct Stop {
        const char* name;
        // A pointer to a member of Marks, as the index itself is known only after a course has
        // been laid out.
        std::size_t Marks::*at;
        std::function<void(ScriptedPlaythrough&, Game&)> stillDone;
    };
    const Stop stops[] = {
        {"after the apple", &Marks::afterApple,
         [](ScriptedPlaythrough& play, Game& game) {
             EXPECT_TRUE(levelOf(play)->modelRip->handTaken);
             EXPECT_TRUE(find<el::ElementTree>(play, K::KIND_TREE)->isKeyTaken());
             EXPECT_TRUE(find<el::ElementFence>(play, K::KIND_FENCE)->isSkullTaken());
             EXPECT_TRUE(find<el::ElementChandelier>(play, K::KIND_CHANDELER)->isCandleTaken());
             EXPECT_TRUE(find<el::ElementHouseStart>(play, K::KIND_HOUSE_START)->isCandlePlaced());
             EXPECT_TRUE(find<el::ElementTable>(play, K::KIND_TABLE)->isAppleTaken());
             for (int item : {C::INVENTORY_KEY_SPIDER, C::INVENTORY_HAND, C::INVENTORY_SKULL, C::INVENTORY_APPLE,
                              C::INVENTORY_GHOST_1, C::INVENTORY_GHOST_5}) {
                 EXPECT_TRUE(game.inventory->isInventoryItemExist(item)) << item;
             }
         }},
        {"where the workshop begins", &Marks::workshop,
         [](ScriptedPlaythrough& play, Game& game) {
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
                 EXPECT_TRUE(game.inventory->isInventoryItemExist(item)) << item;
             }
             // The spider's key was used up on lock 1 before the stop, so it must not come back
             // with the save.
             EXPECT_FALSE(game.inventory->isInventoryItemExist(C::INVENTORY_KEY_SPIDER)) << "a used key came back";
         }},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        // Declared outside the inner block so that it outlives the first game.
        playthrough::Store store;
        std::size_t half = 0;
        // Watches both games.
        HelpWatch help;
        {
            // The block ends the first game before the second one begins, so the two share nothing
            // but the copied store and the watch.
            GameHarness first;
            ScriptedPlaythrough play(first);
            // startCourse returns the marks of this course and the member pointer picks one:
            // &Marks::afterApple gives the index of the ghosts' feeding.
            half = startCourse(first, play, help).*(stop.at);
            ASSERT_NE(play.game(), nullptr);
            // A mark of 0 would make the first play empty and the restart no test at all.
            ASSERT_GT(half, 0u);
            const ScriptedPlaythrough::Result result = play.play(0, half);
            ASSERT_TRUE(result.completed) << result.message;
            // Stopped before the store is read, so whatever is written on stopping is in the copy
            // too.
            first.stop();
            store = first.host.prefs.stored();
        }

        GameHarness second;
        // The store has to be in place before startCourse opens the level, otherwise the level
        // would start fresh.
        playthrough::restoreStore(second, store);
        ScriptedPlaythrough play(second);
        // The whole course is laid out again, so the index from the first play means the same
        // action here.
        startCourse(second, play, help);
        Game* game = play.game();
        ASSERT_NE(game, nullptr);
        // Checked before anything is played, so it sees what the save brought back and not what
        // the second play does.
        stop.stillDone(play, *game);
        const ScriptedPlaythrough::Result result = play.play(half);
        ASSERT_TRUE(result.completed) << result.message;
        // Only the actions of this second play are counted, hence the size less the ones skipped.
        EXPECT_EQ(result.actionsDone, play.size() - half);
        help.expectNeverShown();
        expectLevelCompleted(second);
    }
}

// A broken save never costs the player the level: it opens on each and the scripted player still
// takes it to the end.
TEST(Level7Playthrough, FromBrokenSavesItStillOpensAndGoesToTheEnd) {
    for (const auto& [name, store] : playthrough::hostileStores(LEVEL)) {
        SCOPED_TRACE(name);
        GameHarness h;
        playthrough::restoreStore(h, store);
        ScriptedPlaythrough play(h);
        HelpWatch help;
        startCourse(h, play, help);
        ASSERT_NE(play.game(), nullptr);
        const ScriptedPlaythrough::Result result = play.play();
        // An expectation and not an assertion, so a play that fails on one store does not keep the
        // next from being tried.
        EXPECT_TRUE(result.completed) << result.message;
        if (result.completed) {
            help.expectNeverShown();
            expectLevelCompleted(h);
        }
    }
}

// A player stuck on a lock is told which action it was and why.
TEST(Level7Playthrough, TheActionItGetsStuckOnIsNamed) {
    GameHarness h;
    ASSERT_NE(openGraveyard(h), nullptr);
    ScriptedPlaythrough play(h);
    // The only action asks for the spider's key, which nothing has collected in this fresh game,
    // so it cannot succeed.
    addKeyLock(play, 1, C::INVENTORY_KEY_SPIDER);
    const ScriptedPlaythrough::Result result = play.play();
    EXPECT_FALSE(result.completed);
    // The action it got stuck on does not count as done.
    EXPECT_EQ(result.actionsDone, 0u);
    EXPECT_EQ(result.stuckAction, "open lock 1");
    EXPECT_NE(result.message.find("item"), std::string::npos) << result.message;
}

} // namespace
} // namespace com::velk::testing::level7

bool com::velk::testing::courses::level7(GameHarness& h, ScriptedPlaythrough& play) {
    // The level is opened first; if that fails, play is left without any actions. On success the
    // course is only laid out, without marks or help watch, and playing it is up to the caller,
    // whose play has to stand on the same harness.
    if (level7::openGraveyard(h) == nullptr) {
        return false;
    }
    level7::addCourse(play);
    return true;
}
