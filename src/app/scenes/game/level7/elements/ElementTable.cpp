/*
 * Runs a table with three things to win: an apple, a key from a box opened by a mini-game, and a
 * key from a chicken that placed ghosts eat. hitTest takes the items, places ghosts and opens the
 * mini-game. The outcomes that need time are finished in update, which watches the horse model and
 * counts the meal down through eatingTime. The ghost arrays share one index, which is also the
 * offset of each ghost's inventory and state ids.
 */
#include "app/scenes/game/level7/elements/ElementTable.h"

#include <algorithm>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7MiniGames.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "app/scenes/game/level7/minigames/ModelHorse.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

using core::misc::Vector2;
using game::common::ElementParts;
using C = Level7Constants;

namespace {
// The point the ghosts gather round, relative to the drawn position.
constexpr float CHICKEN_X = -4.0f;
constexpr float CHICKEN_Y = 312.0f;
// Meal frames left: gathering above the first, trembling between the two, going back below the second.
constexpr int TREMBLE_FROM = 60;
constexpr int TREMBLE_UNTIL = 20;
// Share of the remaining distance covered in each frame, so the movement slows as it arrives: a
// ghost 100 away is 90 away after one frame and 81 after two.
constexpr float GATHER_SHARE = 0.1f;
// Half the gathering share, so ghosts go back more gently: 100 becomes 95, then 90.25.
constexpr float RETURN_SHARE = 0.05f;
constexpr float TREMBLE = 2.0f;
// Distance between neighbouring cells of the small board drawn on the box: column 3 is 15 to the
// right of column 0.
constexpr float PAWN_STEP = 5.0f;
} // namespace

// The horse model and the resources are read in the initialiser list, so the level must have
// created both before this element. The horse key has no searched state of its own here; the
// model's gameCompleted stands for it.
ElementTable::ElementTable(Level7* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), model(owner->modelHorse.get()),
      itemChicken(owner->levelResources->table_chicken.get()), itemTop(owner->levelResources->table_box1_top.get()),
      keyHorseSearched(owner->modelHorse->gameCompleted),
      keyHorseTaken(owner->game->getState(C::STATE_KEY_HORSE_TAKEN) == 1),
      keyChickenTaken(owner->game->getState(C::STATE_KEY_CHICKEN_TAKEN) == 1),
      appleTaken(owner->game->getState(C::STATE_APPLE_TAKEN) == 1) {
    hitAreasList.add(HIT_APPLE, {60, 506}, 24);
    hitAreasList.add(HIT_BOX, {-61, 522}, 59);
    hitAreasList.add(HIT_CHICKEN, {-4, 312}, 59);
    // The chicken key comes to rest at 387, up by the table, while the horse key below falls all
    // the way to 630.
    itemChickenKey = std::make_unique<game::common::ItemDropDown>(resources->dd_items.get(), -5.0f, 327.0f, 387.0f,
                                                                  3.0f, -4.0f);
    itemHorseKey = std::make_unique<game::common::ItemDropDown>(resources->dd_items.get(), -2.0f, 458.0f, 630.0f,
                                                                1.0f, -5.0f);
    for (int i = 0; i < GHOSTS_COUNT; ++i) {
        auto fly = std::make_unique<game::common::ItemFly>(resources->small_ghost.get());
        fly->speedK = HOVER_SPEED_K;
        itemsGhost.push_back(std::move(fly));
        const auto g = static_cast<std::size_t>(i);
        // This is the ghost's resting point. The hover is kept apart in the fly item's offset.
        ghosts[g].x = GHOST_POSITIONS[g].x;
        ghosts[g].y = GHOST_POSITIONS[g].y;
        ghostPlaced[g] = game->getState(C::STATE_GHOST_1_PLACED + i) == 1;
    }
    // Worked out from the placed ghosts, which are saved as soon as the last one is put down. The
    // meal's countdown is not restored, so a game closed in mid-meal loads with the chicken eaten
    // and its key already released.
    keyChickenSearched = std::all_of(ghostPlaced.begin(), ghostPlaced.end(), [](bool p) { return p; });
    if (keyHorseSearched && !keyHorseTaken) {
        itemHorseKey->setActiveFast();
    }
    if (keyChickenSearched && !keyChickenTaken) {
        itemChickenKey->setActiveFast();
    }
}

ElementTable::~ElementTable() = default;

// Turns an inventory id into a ghost index and returns false, with nothing changed, for any other
// item. INVENTORY_GHOST_1 + 2 gives index 2, while an id below the first ghost gives a negative
// index and is refused.
bool ElementTable::placeGhost(int item) {
    const int ghost = item - C::INVENTORY_GHOST_1;
    if (ghost < 0 || ghost >= GHOSTS_COUNT) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::click);
    ghostPlaced[static_cast<std::size_t>(ghost)] = true;
    // Only the last missing ghost starts the meal. Earlier ones are just placed and hover.
    if (std::all_of(ghostPlaced.begin(), ghostPlaced.end(), [](bool p) { return p; })) {
        eatingTime = MEAL_TIME;
        // The meal starts from where each ghost is drawn, so none of them jumps.
        for (std::size_t i = 0; i < ghosts.size(); ++i) {
            // A ghost at 10 with a hover offset of 3 becomes 13 with an offset of 0. This is
            // needed because redraw leaves the offset out while the meal runs.
            ghosts[i].x += itemsGhost[i]->xOffset;
            ghosts[i].y += itemsGhost[i]->yOffset;
            itemsGhost[i]->xOffset = 0.0f;
            itemsGhost[i]->yOffset = 0.0f;
        }
    }
    game->setState(C::STATE_GHOST_1_PLACED + ghost, 1);
    game->inventory->removeItem(item);
    game->saveState(true);
    return true;
}

// Dropped keys are tested first so that nothing on the table can take their taps. The apple, the
// chicken and the box follow.
bool ElementTable::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    if (ElementParts::pickUpKey(*game, *itemHorseKey, hitX, hitY, drawX, y, C::INVENTORY_KEY_HORSE,
                                C::STATE_KEY_HORSE_TAKEN)) {
        keyHorseTaken = true;
        return true;
    }
    if (ElementParts::pickUpKey(*game, *itemChickenKey, hitX, hitY, drawX, y, C::INVENTORY_KEY_CHICKEN,
                                C::STATE_KEY_CHICKEN_TAKEN)) {
        keyChickenTaken = true;
        return true;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    if (!appleTaken && ElementParts::isHit(hits, HIT_APPLE)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        appleTaken = true;
        game->inventory->addItem(C::INVENTORY_APPLE);
        game->setState(C::STATE_APPLE_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    if (ElementParts::isHit(hits, HIT_CHICKEN)) {
        // The active item decides: a ghost is placed, and anything else only makes the chicken
        // hop. Both count as a used tap.
        if (!placeGhost(game->inventory->activeItem)) {
            ElementParts::playSound(*game, &managers::GameSounds::itemJump);
            itemChicken.jump();
        }
        return true;
    }
    if (!ElementParts::isHit(hits, HIT_BOX)) {
        return false;
    }
    // Once the mini-game is solved the box only lifts its lid, so the game cannot be opened again
    // from here.
    if (model->gameCompleted) {
        ElementParts::playSound(*game, &managers::GameSounds::itemJump);
        itemTop.jump();
    } else {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        level->miniGames->openGame(C::MINI_GAME_HORSE);
    }
    return true;
}

void ElementTable::update() {
    // The mini-game does not call this element; its result is noticed here on the next update. The
    // flag makes the release happen once, and the constructor sets it for a game solved earlier,
    // so loading does not release the key again.
    if (!keyHorseSearched && model->gameCompleted) {
        keyHorseSearched = true;
        ElementParts::releaseKey(*game, *itemHorseKey);
        itemTop.jump();
    }
    if (eatingTime > 0) {
        // The count drops before it is used, so the phases below see MEAL_TIME - 1 first and 0
        // last.
        eatingTime -= 1;
        const int t = eatingTime;
        for (std::size_t i = 0; i < ghosts.size(); ++i) {
            core::misc::PhysicsObject& g = ghosts[i];
            if (t > TREMBLE_FROM) {
                g.x += (GHOST_EATING_POSITIONS[i].x - g.x) * GATHER_SHARE;
                g.y += (GHOST_EATING_POSITIONS[i].y - g.y) * GATHER_SHARE;
            } else if (t > TREMBLE_UNTIL && t < TREMBLE_FROM) {
                // Gives each ghost a new random shift in both directions: a random value of 0.25
                // gives 2 - 4 * 0.25 = 1. It is kept apart from the position, so the shaking does
                // not add up to a drift.
                jitter[i] = {TREMBLE - 2.0f * TREMBLE * core::misc::Math::random(),
                             TREMBLE - 2.0f * TREMBLE * core::misc::Math::random()};
            } else if (t < TREMBLE_UNTIL) {
                g.x += (GHOST_POSITIONS[i].x - g.x) * RETURN_SHARE;
                g.y += (GHOST_POSITIONS[i].y - g.y) * RETURN_SHARE;
                // The fly items go on updating during the meal and build up offsets that are not
                // drawn. They are cleared on the last frame because from then on the flies draw
                // the ghosts again.
                if (t == 0) {
                    itemsGhost[i]->xOffset = 0.0f;
                    itemsGhost[i]->yOffset = 0.0f;
                }
            }
        }
        // Each value of the countdown occurs once per meal, so the key is released once. The flag
        // also makes redraw show the bones from this frame on.
        if (t == KEY_FALLS_AT) {
            keyChickenSearched = true;
            ElementParts::releaseKey(*game, *itemChickenKey);
        }
    }
    for (auto& fly : itemsGhost) {
        // Runs during the meal too, because redraw takes the ghosts' animation frame from these
        // items.
        fly->update();
    }
    itemChickenKey->update();
    itemHorseKey->update();
    itemChicken.update();
    itemTop.update();
}

void ElementTable::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float b = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    // Both keys belong to the front layer, so they are left out of the main drawing below.
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemHorseKey->draw(canvas, b, dy, C::DD_KEY_HORSE);
        itemChickenKey->draw(canvas, b, dy, C::DD_KEY_CHICKEN);
        return;
    }
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level7Resources& r = *resources;
    ElementParts::draw(canvas, r.table, b - 213.0f, dy + 368.0f);
    if (keyChickenSearched) {
        ElementParts::draw(canvas, r.table_chicken_bones, b - 47.0f, dy + 290.0f + itemChicken.yOffset);
    } else {
        ElementParts::draw(canvas, r.table_chicken, b - 100.0f, dy + 263.0f + itemChicken.yOffset);
    }
    ElementParts::draw(canvas, r.table_plate, b - 88.0f, dy + 326.0f);
    for (std::size_t i = 0; i < ghosts.size(); ++i) {
        if (!ghostPlaced[i]) {
            continue;
        }
        const core::misc::PhysicsObject& g = ghosts[i];
        // Outside the meal the fly item draws the ghost at its resting point. During the meal the
        // picture is drawn directly, from the moving position and the shift.
        if (eatingTime == 0) {
            itemsGhost[i]->draw(canvas, static_cast<int>(b) + static_cast<int>(g.x) + static_cast<int>(CHICKEN_X),
                                y + static_cast<int>(g.y) + static_cast<int>(CHICKEN_Y));
        } else if (r.small_ghost) {
            r.small_ghost->draw(canvas, b + CHICKEN_X + g.x + jitter[i].x, dy + CHICKEN_Y + g.y + jitter[i].y,
                                itemsGhost[i]->animation.currentFrame, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
        }
    }
    ElementParts::draw(canvas, r.table_box1, b - 121.0f, dy + 490.0f);
    itemTop.draw(canvas, b - 124.0f, dy + 457.0f, 0);
    if (r.table_box1_pawn) {
        // The board's pieces take the lid's offset, so they move with it when it hops.
        const float ox = itemTop.xOffset;
        const float oy = itemTop.yOffset;
        for (int sx = 0; sx < minigames::ModelHorse::FIELD_SIZE; ++sx) {
            for (int sy = 0; sy < minigames::ModelHorse::FIELD_SIZE; ++sy) {
                // Cells at zero or below are left empty. The horse is drawn after this loop, so it
                // lies over any piece it touches.
                if (model->cell(sx, sy) > 0) {
                    r.table_box1_pawn->draw(canvas, b - 70.0f + PAWN_STEP * static_cast<float>(sx) + ox,
                                            dy + 497.0f + PAWN_STEP * static_cast<float>(sy) + oy, 1);
                }
            }
        }
        r.table_box1_pawn->draw(canvas, b - 70.0f + PAWN_STEP * static_cast<float>(model->horsePosition.x) + ox,
                                dy + 497.0f + PAWN_STEP * static_cast<float>(model->horsePosition.y) + oy, 0);
    }
    // The apple is drawn before its box, so the box covers the part of it that reaches inside.
    if (!appleTaken) {
        ElementParts::draw(canvas, r.table_box2_apple, b + 43.0f, dy + 481.0f);
    }
    ElementParts::draw(canvas, r.table_box2, b - 7.0f, dy + 494.0f);
}

// The two keys report their drop points and the other names go to the hit areas. The start is the
// plain x, not the drawn one.
Vector2 ElementTable::getPosition(const std::string& id) {
    Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    if (id == "itemHorseKey") {
        ElementParts::addDropPoint(p, *itemHorseKey);
        return p;
    }
    if (id == "itemChickenKey") {
        ElementParts::addDropPoint(p, *itemChickenKey);
        return p;
    }
    return ElementParts::namedPosition(x, y, hitAreasList, id,
                                       {{"HIT_APPLE", HIT_APPLE}, {"HIT_BOX", HIT_BOX}, {"HIT_CHICKEN", HIT_CHICKEN}});
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
