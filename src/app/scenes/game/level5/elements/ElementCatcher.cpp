/*
 * Runs the cabinet from the inserted coin to the toy that drops out. The coin lets a tap open the
 * game, the model reports the win, update notices it and releases the toy, and the next tap on the
 * toy takes it. The flags for the coin, flute and toy mirror the game's state, so a reload resumes
 * at the same stage. The win itself is read from the model and never set here.
 */
#include "app/scenes/game/level5/elements/ElementCatcher.h"

#include <string>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5MiniGames.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/elements/SElementPickUp.h"
#include "app/scenes/game/level5/minigames/ModelCatcher.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

using C = Level5Constants;
using common::ElementParts;
using common::ItemInteractive;

ElementCatcher::ElementCatcher(Level5* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), model(owner->modelCatcher.get()) {
    hitAreasList.add(HIT_COIN, {73, 400}, 30);
    hitAreasList.add(HIT_GAME, {2, 252}, 105);
    // Four circles of radius 19, about 30 apart, overlap into one band from -24 to 104 that covers
    // the length of the flute.
    for (const auto& [cx, cy] : {std::pair{23, 132}, std::pair{53, 135}, std::pair{-5, 130}, std::pair{85, 138}}) {
        hitAreasList.add(HIT_FLUTE, {static_cast<float>(cx), static_cast<float>(cy)}, 19);
    }
    coinPlaced = game->getState(C::STATE_CATCHER_COIN_PLACED) == 1;
    fluteTaken = game->getState(C::STATE_FLUTE_TAKEN) == 1;
    // Starts from the model's result, so a win from an earlier session does not count as new in
    // update and the drop is not played again.
    toySearched = model->gameCompleted;
    toyTaken = game->getState(C::STATE_CATCHER_TOY_TAKEN) == 1;
    itemToy = std::make_unique<common::ItemDropDown>(resources->dd_items.get(), 0.0f, 488.0f, 630.0f, 1.0f);
    itemHook = std::make_unique<ItemInteractive>(resources->catcher_hook.get());
    // Won earlier but not yet taken: the toy is activated by the fast call here, whereas a fresh
    // win goes through setActive in update.
    if (toySearched && !toyTaken) {
        itemToy->setActiveFast();
    }
}

// Must stay in this file, where both item types held by unique_ptr are complete.
ElementCatcher::~ElementCatcher() = default;

bool ElementCatcher::isHookShaken() const {
    return itemHook->isShaken();
}

bool ElementCatcher::hitTest(int hitX, int hitY) {
    const int d = game->getDrawX(x);
    // The toy is drawn on the front layer, above the cabinet, so it gets the tap before anything
    // behind it.
    if (SElementPickUp::takeDropDown(*game, *itemToy, hitX, hitY, d, y, toyTaken, C::INVENTORY_TOY,
                                     C::STATE_CATCHER_TOY_TAKEN)) {
        return true;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, d, y);
    // Asked before the game area because the two overlap slightly: the circle at (23, 132) is
    // about 122 from the game's centre, and the radii add up to 124. Once the flute is taken, that
    // sliver belongs to the game.
    if (!fluteTaken && ElementParts::isHit(hits, HIT_FLUTE)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        fluteTaken = true;
        game->inventory->addItem(C::INVENTORY_FLUTE);
        game->setState(C::STATE_FLUTE_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    // After the win this area no longer reacts. Before it, the tap is used up either way: with the
    // coin in, the game opens, without it the hook just shakes.
    if (!model->gameCompleted && ElementParts::isHit(hits, HIT_GAME)) {
        if (coinPlaced) {
            ElementParts::playSound(*game, &managers::GameSounds::click);
            level->miniGames->openGame(C::MINI_GAME_CATCHER);
        } else {
            ElementParts::playSound(*game, &managers::GameSounds::doorShake);
            itemHook->shake(ItemInteractive::SHAKE_TIME);
        }
        return true;
    }
    // Holding the coin is not enough, it has to be the active inventory item. The flag, inventory
    // and state are all changed before the save, so the stored game cannot have the coin in both
    // places.
    if (game->inventory->activeItem == C::INVENTORY_COIN && ElementParts::isHit(hits, HIT_COIN)) {
        ElementParts::playSound(*game, &managers::GameSounds::coinPick);
        coinPlaced = true;
        game->inventory->removeItem(C::INVENTORY_COIN);
        game->setState(C::STATE_CATCHER_COIN_PLACED, 1);
        game->saveState(true);
        return true;
    }
    return false;
}

void ElementCatcher::update() {
    // The model is polled, since the win happens in the claw game and not in a tap here.
    // toySearched makes this run once; without it the sound would restart at each update.
    if (model->gameCompleted && !toySearched) {
        toySearched = true;
        ElementParts::playSound(*game, &managers::GameSounds::itemDropDown);
        itemToy->setActive(true);
    }
    // The state can be cleared from elsewhere, and the local flag follows it down to 0. The slot
    // is then drawn empty and a tap shakes the hook again.
    if (coinPlaced && game->getState(C::STATE_CATCHER_COIN_PLACED) == 0) {
        coinPlaced = false;
    }
    itemHook->update();
    itemToy->update();
}

// Called per layer: the toy goes on the front one, the cabinet on the main one. The hook is drawn
// after the items and before the overlay, so it hangs between them.
void ElementCatcher::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float d = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == common::ILevel::LAYER_FRONT) {
        itemToy->draw(canvas, d, dy, C::DD_TOY);
        return;
    }
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    ElementParts::draw(canvas, resources->catcher_base, d - 128, dy + 136);
    if (coinPlaced) {
        ElementParts::draw(canvas, resources->catcher_coin, d + 56, dy + 383);
    }
    if (!fluteTaken) {
        ElementParts::draw(canvas, resources->catcher_flute, d - 35, dy + 115);
    }
    // Checked for null because draw is called on the sprite directly. Frame 1 replaces frame 0
    // once the game is won.
    if (resources->catcher_items) {
        resources->catcher_items->draw(canvas, d - 90, dy + 286, model->gameCompleted ? 1 : 0);
    }
    itemHook->draw(canvas, d - 32, dy + 167, 0);
    ElementParts::draw(canvas, resources->catcher_overlay, d - 91, dy + 158);
}

core::misc::Vector2 ElementCatcher::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    const std::pair<const char*, int> areas[] = {{"HIT_COIN", HIT_COIN}, {"HIT_GAME", HIT_GAME}, {"HIT_FLUTE", HIT_FLUTE}};
    for (const auto& [name, area] : areas) {
        if (id == name) {
            ElementParts::addMiddle(point, hitAreasList, area);
        }
    }
    // Uses the toy's position at the moment of the call, 20 higher, so the answer changes as the
    // toy moves. An unknown name returns the element's own position.
    if (id == "itemToy") {
        point.x += static_cast<float>(itemToy->getX());
        point.y += static_cast<float>(itemToy->getY() - 20);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level5::elements
