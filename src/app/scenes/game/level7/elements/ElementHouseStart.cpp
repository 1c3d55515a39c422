/*
 * Runs a swinging lantern with two ghosts inside, together with the house's entrance pictures.
 * Until the candle is placed the ghosts only tremble; placing it lights the flame and sends them
 * out to either side, where each can be caught once. candlePlaced selects between these two stages
 * in hitTest, update and redraw, and it also changes what the ghosts array holds: a small tremble
 * before, the flight's displacement after. Progress is kept in saved state slots, which the
 * constructor reads back.
 */
#include "app/scenes/game/level7/elements/ElementHouseStart.h"

#include <vector>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

using core::misc::Vector2;
using game::common::ElementParts;
using C = Level7Constants;

namespace {
// The lantern hangs from this point and swings about it.
constexpr float LAMP_X = -40.0f;
constexpr float LAMP_Y = 173.0f;
// Where each ghost sits in the lantern, and where it hovers once out, before its displacement.
constexpr float GHOST_X[ElementHouseStart::GHOSTS_COUNT] = {-47.0f, -33.0f};
constexpr float GHOST_OUT_Y = 242.0f;
constexpr float GHOST_CIRCLE_Y = 244.0f;
constexpr int GHOST_RADIUS = 25;
constexpr float GHOST_OUT_X[ElementHouseStart::GHOSTS_COUNT] = {-60.0f, 60.0f};
// This table and the two after it are indexed by ghost number, so their entries must stay in the
// same order.
constexpr int GHOST_SLOTS[ElementHouseStart::GHOSTS_COUNT] = {C::STATE_GHOST_4_TAKEN, C::STATE_GHOST_5_TAKEN};
constexpr int GHOST_ITEMS[ElementHouseStart::GHOSTS_COUNT] = {C::INVENTORY_GHOST_4, C::INVENTORY_GHOST_5};
constexpr int GHOST_HITS[ElementHouseStart::GHOSTS_COUNT] = {ElementHouseStart::HIT_GHOST_1,
                                                             ElementHouseStart::HIT_GHOST_2};
// The hidden ghosts tremble every few frames.
constexpr int TREMBLE_EVERY = 4;
} // namespace

ElementHouseStart::ElementHouseStart(Level7* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      itemsGhost{game::common::ItemFly{level->levelResources->small_ghost.get()},
                 game::common::ItemFly{level->levelResources->small_ghost.get()}},
      candlePlaced(level->game->getState(C::STATE_CANDLE_PLACED) == 1) {
    hitAreasList.add(HIT_LAMP, {-39, 244}, 38);
    // These centres are only a start: once the candle is placed, each update moves the ghost
    // circles to where the ghosts are.
    hitAreasList.add(HIT_GHOST_1, {GHOST_X[0], GHOST_OUT_Y}, GHOST_RADIUS);
    hitAreasList.add(HIT_GHOST_2, {GHOST_X[1], GHOST_OUT_Y}, GHOST_RADIUS);
    for (int i = 0; i < GHOSTS_COUNT; ++i) {
        const auto g = static_cast<std::size_t>(i);
        itemsGhost[g].speedK = HOVER_SPEED_K;
        taken[g] = game->getState(GHOST_SLOTS[i]) == 1;
        // Out already: no second flight.
        if (candlePlaced) {
            // A loaded game matches the end of the flight only as long as FLIGHT_TIME steps of
            // FLIGHT_STEP come to about the same 60, so a change to either concerns GHOST_OUT_X
            // too.
            ghosts[g].x = GHOST_OUT_X[i];
        }
    }
}

// Takes the given ghost if it is still there and was hit. The result tells hitTest whether the tap
// is used up.
bool ElementHouseStart::catchGhost(const std::vector<int>& hits, int ghost) {
    const auto g = static_cast<std::size_t>(ghost);
    if (taken[g] || !ElementParts::isHit(hits, GHOST_HITS[ghost])) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::click);
    taken[g] = true;
    game->setState(GHOST_SLOTS[ghost], 1);
    game->inventory->addItem(GHOST_ITEMS[ghost]);
    game->saveState(true);
    return true;
}

bool ElementHouseStart::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // The || stops at the first catch, so one tap takes at most one ghost, the first being tried
    // before the second. That matters early in the flight, when their centres are about 14 apart
    // and circles of radius 25 overlap. They come before the lantern because its circle overlaps
    // theirs then too.
    if (candlePlaced && !swing.isPushed() && (catchGhost(hits, 0) || catchGhost(hits, 1))) {
        return true;
    }
    if (swing.isPushed() || !ElementParts::isHit(hits, HIT_LAMP)) {
        return false;
    }
    // Placing the candle does not return: the same tap goes on to push the lantern, and while that
    // push lasts no ghost can be caught.
    if (!candlePlaced && game->inventory->activeItem == C::INVENTORY_CANDLE) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        for (auto& fly : itemsGhost) {
            // The hover has been running unseen since the start, so its offsets are cleared;
            // otherwise the ghosts would jump as they leave the lantern.
            fly.xOffset = 0.0f;
            fly.yOffset = 0.0f;
        }
        ghostsTime = FLIGHT_TIME;
        candlePlaced = true;
        game->setState(C::STATE_CANDLE_PLACED, 1);
        game->inventory->removeItem(C::INVENTORY_CANDLE);
        // Saving comes last, after the slot and the inventory have both changed, so that a save
        // does not hold a placed candle that is still being carried.
        game->saveState(true);
    }
    ElementParts::playSound(*game, &managers::GameSounds::rotate);
    swing.push();
    return true;
}

void ElementHouseStart::update() {
    swing.update();
    if (candlePlaced) {
        fireAnimation.updateFramesRound();
    }
    // Each update of the flight moves the ghosts one step apart, the first to the left and the
    // second to the right. When the count reaches 0 they keep their distance and only hover.
    if (ghostsTime > 0) {
        ghostsTime -= 1;
        ghosts[0].x -= FLIGHT_STEP;
        ghosts[1].x += FLIGHT_STEP;
    }
    // Also runs while the ghosts are hidden, because redraw takes their animation frame from here.
    for (auto& fly : itemsGhost) {
        fly.update();
    }
    if (candlePlaced) {
        for (int i = 0; i < GHOSTS_COUNT; ++i) {
            const auto g = static_cast<std::size_t>(i);
            // The displacement is cut to whole pixels just as in redraw, so the circle keeps up
            // with the drawn ghost. A caught ghost's circle still moves, but catchGhost ignores
            // it.
            hitAreasList.replace(GHOST_HITS[i],
                                 {itemsGhost[g].xOffset + GHOST_X[i] + static_cast<float>(static_cast<int>(ghosts[g].x)),
                                  itemsGhost[g].yOffset + GHOST_CIRCLE_Y + static_cast<float>(static_cast<int>(ghosts[g].y))},
                                 GHOST_RADIUS, 0);
        }
        // Leaving here protects the flight's displacement: the tremble below writes to the same
        // ghosts values and would throw the ghosts back into the lantern.
        return;
    }
    animationTime += 1;
    if (animationTime % TREMBLE_EVERY == 0) {
        for (auto& g : ghosts) {
            // Turns a random value into a shift around 0: 0.25 gives 0.5 and 0.75 gives -0.5.
            g.x = 1.0f - 2.0f * core::misc::Math::random();
            g.y = 1.0f - 2.0f * core::misc::Math::random();
        }
    }
}

void ElementHouseStart::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level7Resources& r = *resources;
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    const float a = swing.angle();
    if (r.house_lamp) {
        r.house_lamp->draw(canvas, dx + LAMP_X, dy + LAMP_Y, 0, {1.0f, 1.0f}, a, {0.5f, 0.0f});
    }
    if (candlePlaced && r.fire) {
        // The offset is measured from the hanging point and turned with the lantern, so LAMP_X and
        // LAMP_Y are added afterwards.
        const Vector2 flame = swing.turned(0.0f, 86.0f);
        r.fire->draw(canvas, dx + LAMP_X + flame.x, dy + LAMP_Y + flame.y, fireAnimation.currentFrame, {1.0f, 1.0f},
                     a, {0.5f, 1.0f});
    }
    ElementParts::draw(canvas, r.house_wall1, dx + 51.0f, dy);
    ElementParts::draw(canvas, r.house_roof, dx - 154.0f, dy + 96.0f);
    ElementParts::draw(canvas, r.house_stairs, dx - 163.0f, dy + 480.0f);
    // Ghosts are drawn after the lantern and the walls so that they show in front of them.
    for (int i = 0; i < GHOSTS_COUNT; ++i) {
        const auto g = static_cast<std::size_t>(i);
        if (!candlePlaced) {
            if (r.small_ghost) {
                // With the lantern at rest this gives 173 + 69 = 242, the same height as
                // GHOST_OUT_Y, so the ghosts do not jump up or down when the drawing changes over
                // to the flight.
                const Vector2 inside = swing.turned(0.0f, 69.0f);
                r.small_ghost->draw(canvas, dx + GHOST_X[i] + inside.x + ghosts[g].x,
                                    dy + LAMP_Y + inside.y + ghosts[g].y, itemsGhost[g].animation.currentFrame,
                                    {1.0f, 1.0f}, a, {0.5f, 0.5f});
            }
        } else if (!taken[g]) {
            itemsGhost[g].draw(canvas, static_cast<int>(dx + GHOST_X[i]) + static_cast<int>(ghosts[g].x),
                               y + static_cast<int>(GHOST_OUT_Y) + static_cast<int>(ghosts[g].y));
        }
    }
}

// The circles are passed as they stand now, so the ghosts' places follow their flight and hover.
Vector2 ElementHouseStart::getPosition(const std::string& id) {
    return ElementParts::namedPosition(x, y, hitAreasList, id,
                                       {{"HIT_LAMP", HIT_LAMP}, {"HIT_GHOST_1", HIT_GHOST_1}, {"HIT_GHOST_2", HIT_GHOST_2}});
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
