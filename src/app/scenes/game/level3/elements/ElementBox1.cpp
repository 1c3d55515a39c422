/*
 * Shows a chest with a bag beside it and ties both to the state of the box mini-game. While the
 * model is unsolved a tap on the chest opens the game; afterwards it only makes the lid jump. Each
 * update passes the solved flag to the prize code of the base class, which handles the key's
 * release, its pick-up and its drawing, and onPrizeReleased adds the lid's jump. The balls drawn
 * on the lid are read straight from the model, so they follow its field without a copy kept here.
 */
#include "app/scenes/game/level3/elements/ElementBox1.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3MiniGames.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelBox1.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

using common::ElementParts;
using common::ItemInteractive;
using minigames::ModelBox1;
using C = Level3Constants;

// The base class is built before the members of this class, so the solved flag has to be read
// through owner; model is not set yet at that point.
ElementBox1::ElementBox1(Level3* owner, int elementKind, int elementX, int elementY)
    : SElementPrize(owner, elementKind, elementX, elementY,
                    {501.0f, C::INVENTORY_KEY_BOX1, C::STATE_BOX1_KEY_TAKEN, C::DD_KEY_BOX1},
                    owner->modelBox1->gameCompleted),
      model(owner->modelBox1.get()) {
    hitAreasList.add(HIT_BAG, {93, 545}, 35);
    hitAreasList.add(HIT_BOX, {-4, 500}, 86);
    itemBag = std::make_unique<ItemInteractive>(resources->box1_bag.get());
    itemBoxTop = std::make_unique<ItemInteractive>(resources->box1_top.get());
}

ElementBox1::~ElementBox1() = default;

bool ElementBox1::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // The prize is asked before the chest and the bag, so a tap that takes the key does not also
    // open the game.
    if (takePrize(hitX, hitY)) {
        return true;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    // Tested before the chest, so the bag wins where a tap hits both areas.
    if (ElementParts::isHit(hits, HIT_BAG)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemJump);
        itemBag->jump();
        return true;
    }
    if (!ElementParts::isHit(hits, HIT_BOX)) {
        return false;
    }
    if (model->gameCompleted) {
        ElementParts::playSound(*game, &managers::GameSounds::itemJump);
        itemBoxTop->jump();
    } else {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        level->miniGames->openGame(C::MINI_GAME_BOX1);
    }
    return true;
}

void ElementBox1::onPrizeReleased() {
    itemBoxTop->jump();
}

void ElementBox1::update() {
    updatePrize(model->gameCompleted);
    itemBag->update();
    itemBoxTop->update();
}

void ElementBox1::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    if (layerId == common::ILevel::LAYER_FRONT) {
        drawPrize(canvas);
        return;
    }
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    // Bag, chest, lid and balls are drawn in this order because later pictures cover earlier ones.
    itemBag->draw(canvas, b + 44.0f, top + 508.0f, 0);
    ElementParts::draw(canvas, resources->box1, b - 182.0f, top + 468.0f);
    itemBoxTop->draw(canvas, b - 94.0f, top + 406.0f, 0);
    if (!resources->box1_ball) {
        return;
    }
    for (int i = 0; i < ModelBox1::FIELD_WIDTH; ++i) {
        for (int j = 0; j < ModelBox1::FIELD_HEIGHT; ++j) {
            const int v = model->cell(i, j);
            if (v > 0) {
                // A cell holds 0 for empty or a ball number from 1, drawn as frame number minus 1.
                // A 3 in column 2, row 1 gives frame 2 at b - 1, top + 467. Adding the lid's
                // yOffset keeps the balls on the lid while it jumps.
                resources->box1_ball->draw(canvas, b - 18.0f + 8.5f * static_cast<float>(i),
                                           top + 459.0f + 8.0f * static_cast<float>(j) + itemBoxTop->yOffset, v - 1);
            }
        }
    }
}

core::misc::Vector2 ElementBox1::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (!prizePoint(id, point)) {
        ElementParts::addMiddle(point, hitAreasList, id == "HIT_BOX" ? HIT_BOX : -1);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
