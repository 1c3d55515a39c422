/*
 * Handles one torch holder of a group that shares a single model, in which torchIndex picks the
 * holder's own state. Holder 0 differs from the others: its torch moves between the wall and the
 * inventory, and it alone can release the key. A tap in hitTest() changes the model and the
 * inventory, and redraw() then picks the picture from the model's state. The puzzle is finished by
 * putting the torch back in holder 0, not by lighting the last of the others.
 */
#include "app/scenes/game/level3/elements/ElementTorch.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelTorch.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

using common::ElementParts;
using common::ItemInteractive;
using minigames::ModelTorch;
using C = Level3Constants;

ElementTorch::ElementTorch(Level3* owner, int elementKind, int elementX, int elementY, int index)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), model(owner->modelTorch.get()), torchIndex(index) {
    hitAreasList.add(HIT_TOURCH, {3, 225}, 45);
    itemKey = std::make_unique<common::ItemDropDown>(resources->dd_items.get(), 0.0f, 230.0f, 630.0f, 1.0f, -3.0f);
    itemTorch = std::make_unique<ItemInteractive>(resources->torch.get());
    // Every holder builds a key item, but the index test keeps it inactive on all except holder 0;
    // otherwise a completed puzzle would show one key per holder.
    keySearched = model->gameCompleted && torchIndex == 0;
    keyTaken = game->getState(C::STATE_TORCH_KEY_TAKEN) == 1;
    if (keySearched && !keyTaken) {
        itemKey->setActiveFast();
    }
}

ElementTorch::~ElementTorch() = default;

void ElementTorch::refuse() {
    ElementParts::playSound(*game, &managers::GameSounds::doorShake);
    itemTorch->shake(ItemInteractive::SHAKE_TIME);
}

bool ElementTorch::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // The key is asked first because the puzzle is completed by the time it appears, and the torch
    // area would answer a tap on it with refuse().
    if (ElementParts::pickUpKey(*game, *itemKey, hitX, hitY, drawX, y, C::INVENTORY_KEY_TORCH, C::STATE_TORCH_KEY_TAKEN)) {
        keyTaken = true;
        return true;
    }
    if (!ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, drawX, y), HIT_TOURCH)) {
        return false;
    }
    // This test stands before the inventory and index cases, so a finished puzzle can no longer be
    // changed by taking the torch out again.
    if (model->gameCompleted) {
        refuse();
        return true;
    }
    const int state = model->getState(torchIndex);
    if (game->inventory->activeItem == C::INVENTORY_TORCH) {
        if (torchIndex == 0) {
            ElementParts::playSound(*game, &managers::GameSounds::itemPick);
            game->inventory->removeItem(C::INVENTORY_TORCH);
            // The torch is back in the model before completion is checked, so the check sees
            // holder 0 burning. If the others are not yet lit, the torch simply stays here and can
            // be taken again.
            model->setTorchState(0, ModelTorch::BURNING);
            model->checkGameCompleted();
            if (model->gameCompleted) {
                keySearched = true;
                ElementParts::releaseKey(*game, *itemKey);
            }
            return true;
        }
        // No completion check is needed here, since the torch is still in the inventory and holder
        // 0 is empty. A holder that already burns refuses.
        if (state == ModelTorch::UNLIT) {
            ElementParts::playSound(*game, &managers::GameSounds::fireMatches);
            model->setTorchState(torchIndex, ModelTorch::BURNING);
            itemTorch->shake(ItemInteractive::SHAKE_TIME);
            return true;
        }
        refuse();
        return true;
    }
    if (torchIndex == 0) {
        // The torch is in the inventory but not selected, so the tap is left unhandled for the
        // caller.
        if (state == ModelTorch::EMPTY) {
            return false;
        }
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        game->inventory->addItem(C::INVENTORY_TORCH);
        model->setTorchState(0, ModelTorch::EMPTY);
        return true;
    }
    refuse();
    return true;
}

void ElementTorch::update() {
    // The flame keeps cycling even while this holder is not burning, so lighting it does not
    // restart the animation.
    fireAnimation.updateFramesLoop();
    itemTorch->update();
    itemKey->update();
}

void ElementTorch::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    if (layerId == common::ILevel::LAYER_FRONT) {
        itemKey->draw(canvas, b, top, C::DD_KEY_TORCH);
        return;
    }
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const int state = model->getState(torchIndex);
    if (state == ModelTorch::EMPTY) {
        ElementParts::draw(canvas, resources->torch_fixer, b - 25.0f, top + 225.0f);
        return;
    }
    // Glow and flame are painted before the torch, which covers them where they overlap. The flame
    // takes the torch's offsets so that it shakes along with it; the glow stays still.
    if (state == ModelTorch::BURNING) {
        ElementParts::draw(canvas, resources->torch_light, b - 164.0f, top + 15.0f);
        if (resources->torch_fire) {
            // The sheet has a fourth flame that the three-frame animation never reaches.
            resources->torch_fire->draw(canvas, b - 34.0f + itemTorch->xOffset, top + 132.0f + itemTorch->yOffset,
                                        fireAnimation.currentFrame);
        }
    }
    itemTorch->draw(canvas, b - 41.0f, top + 180.0f, 0);
}

core::misc::Vector2 ElementTorch::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "itemKey") {
        ElementParts::addDropPoint(point, *itemKey);
    } else {
        // An unknown name becomes -1, which matches no area here, as the only id in the list is 0.
        ElementParts::addMiddle(point, hitAreasList, id == "HIT_TOURCH" ? HIT_TOURCH : -1);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
