/*
 * Links a rock face, a lamp, a skulls puzzle box and the key it yields. The lamp put on the nose
 * unlocks the box; a tap on the box then opens the puzzle, which runs elsewhere and reports back
 * only through the shared model. Update watches that model and drops the key once when it is
 * completed. The lamp and the taken key are stored as game states, while the finished puzzle is
 * read from the model.
 */
#include "app/scenes/game/level6/elements/ElementRock.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6MiniGames.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "app/scenes/game/level6/minigames/ModelSkullsPuzzle.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level6::elements {

using game::common::ElementParts;
using C = Level6Constants;
using M = minigames::ModelSkullsPuzzle;

// The model and resources are borrowed from the level and copied once here, so the level must have
// created them before this element and must outlive it. The model may be null, and its uses check
// for that; the resources may not, as they are dereferenced in this list.
ElementRock::ElementRock(Level6* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      modelBox(owner->modelSkullsPuzzle.get()), resources(owner->levelResources.get()),
      itemKey(owner->levelResources->dd_items.get(), 5.0f, 442.0f, 560.0f, 2.0f),
      itemLock(nullptr, 1, game->getState(C::STATE_LAMP_INSERTED) == 1),
      itemStone(owner->levelResources->rock_stone1.get()), itemStoneBig(owner->levelResources->rock_stone2.get()),
      itemBoxTop(owner->levelResources->rock_box_top.get()) {
    hitAreasList.add(HIT_BOX, {10.0f, 439.0f}, 69);
    hitAreasList.add(HIT_NOSE, {-10.0f, 209.0f}, 33);
    hitAreasList.add(HIT_STONE, {-302.0f, 490.0f}, 37);
    // Three circles share one id to cover the tall stone, and a hit in any of them makes it hop.
    hitAreasList.add(HIT_STONE_BIG, {335.0f, 356.0f}, 41);
    hitAreasList.add(HIT_STONE_BIG, {334.0f, 433.0f}, 63);
    hitAreasList.add(HIT_STONE_BIG, {329.0f, 470.0f}, 63);
    lampInserted = itemLock.unlocked;
    // A puzzle finished earlier marks the key as already found, so update does not replay the drop
    // and its sound. If the key was not taken either, it is put in place below.
    keySearched = modelBox != nullptr && modelBox->gameCompleted;
    keyTaken = game->getState(C::STATE_KEY_ROCK_TAKEN) == 1;
    if (keySearched && !keyTaken) {
        itemKey.setActiveFast();
    }
}

bool ElementRock::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // The key comes before everything else, so a tap on it is not swallowed by the box or a stone
    // behind it.
    if (itemKey.hitTest(hitX, hitY, drawX, y)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        keyTaken = true;
        itemKey.setActive(false);
        game->inventory->addItem(C::INVENTORY_KEY_ROCK);
        game->setState(C::STATE_KEY_ROCK_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    // The lamp must be the active inventory item; tapping the nose with anything else falls
    // through to the other areas.
    if (!lampInserted && ElementParts::isHit(hits, HIT_NOSE) && game->inventory->activeItem == C::INVENTORY_LAMP) {
        ElementParts::playSound(*game, &managers::GameSounds::unlock);
        lampInserted = true;
        itemLock.unlock();
        game->setState(C::STATE_LAMP_INSERTED, 1);
        // The lamp is used up here, and the state set just above is what shows it on the nose
        // after loading. Both changes come before saveState so that they are in place when the
        // game is saved.
        game->inventory->removeItem(game->inventory->activeItem);
        game->saveState(true);
        return true;
    }
    if (ElementParts::isHit(hits, HIT_STONE)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemJump);
        itemStone.jump();
        return true;
    }
    if (ElementParts::isHit(hits, HIT_STONE_BIG)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemJump);
        itemStoneBig.jump();
        return true;
    }
    // Without the lamp the box ignores taps and the method returns false. With it, a finished
    // puzzle only makes the lid hop, while an unfinished one opens the mini game; the tap counts
    // as handled even if there are no mini games to open.
    if (lampInserted && ElementParts::isHit(hits, HIT_BOX)) {
        if (modelBox != nullptr && modelBox->gameCompleted) {
            ElementParts::playSound(*game, &managers::GameSounds::itemJump);
            itemBoxTop.jump();
        } else {
            ElementParts::playSound(*game, &managers::GameSounds::click);
            if (level->miniGames) {
                level->miniGames->openGame(C::MINI_GAME_SKULLS_PUZZLE);
            }
        }
        return true;
    }
    return false;
}

void ElementRock::update() {
    // The puzzle completes outside this class, so its flag is polled each update. Setting
    // keySearched first makes the drop, the sound and the hop happen just once.
    if (modelBox != nullptr && modelBox->gameCompleted && !keySearched) {
        keySearched = true;
        ElementParts::playSound(*game, &managers::GameSounds::keyDropDown);
        itemKey.setActive(true);
        itemBoxTop.jump();
    }
    itemKey.update();
    itemLock.update();
    itemStone.update();
    itemStoneBig.update();
    itemBoxTop.update();
}

void ElementRock::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemKey.draw(canvas, b, top, C::DD_KEY_ROCK);
        return;
    }
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level6Resources& r = *resources;
    // Asked once per draw, so that the face and the fade further down agree within the same frame.
    const bool dark = isDark();
    ElementParts::draw(canvas, r.rock_base, b - 324.0f, top - 1.0f);
    // Each stone is drawn between its shadow and its grass, so a hopping stone leaves both in
    // place and stays behind the grass.
    ElementParts::draw(canvas, r.rock_stone1_shadow, b - 355.0f, top + 496.0f);
    itemStone.draw(canvas, b - 354.0f, top + 447.0f, 0);
    ElementParts::draw(canvas, r.rock_stone1_grass, b - 297.0f, top + 477.0f);
    ElementParts::draw(canvas, r.rock_stone2_shadow, b + 223.0f, top + 482.0f);
    itemStoneBig.draw(canvas, b + 251.0f, top + 310.0f, 0);
    ElementParts::draw(canvas, r.rock_stone2_grass, b + 231.0f, top + 478.0f);
    if (!dark) {
        ElementParts::draw(canvas, r.rock_eye1, b - 175.0f, top + 90.0f);
        ElementParts::draw(canvas, r.rock_eye2, b + 53.0f, top + 80.0f);
        ElementParts::draw(canvas, r.rock_nose, b - 44.0f, top + 171.0f);
        ElementParts::draw(canvas, r.rock_mouth, b - 83.0f, top + 339.0f);
    }
    if (lampInserted) {
        ElementParts::draw(canvas, r.rock_lamp, b - 25.0f, top + 191.0f);
    }
    ElementParts::draw(canvas, r.rock_box, b - 61.0f, top + 402.0f);
    itemBoxTop.draw(canvas, b - 63.0f, top + 367.0f, 0);
    // The lid shows the puzzle's current cells, each cell value choosing the picture's frame, so
    // it changes with the model without any copying.
    if (r.rock_box_image && modelBox != nullptr) {
        const float w = static_cast<float>(r.rock_box_image->getWidth());
        const float h = static_cast<float>(r.rock_box_image->getHeight());
        for (int i = 0; i < M::FIELD_WIDTH; ++i) {
            for (int j = 0; j < M::FIELD_HEIGHT; ++j) {
                r.rock_box_image->draw(canvas,
                                       b - 25.0f + static_cast<float>(i) * w + static_cast<float>(i / 2 * 3) +
                                           itemBoxTop.xOffset,
                                       top + 407.0f + static_cast<float>(j) * h + itemBoxTop.yOffset,
                                       modelBox->cell(i, j));
            }
        }
    }
    // Drawn after the box, the lid and the cells because it has to lie over them.
    if (dark) {
        ElementParts::draw(canvas, r.rock_fade, b - 125.0f, top + 342.0f);
    }
    ElementParts::draw(canvas, r.bg_item1, b - 34.0f, top + 563.0f);
    ElementParts::draw(canvas, r.bg_item2, b + 254.0f, top + 557.0f);
}

// The answer uses the element's own x, not the drawn one that hitTest uses. An unknown id gives
// the element's origin.
core::misc::Vector2 ElementRock::getPosition(const std::string& id) {
    core::misc::Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_NOSE") {
        ElementParts::addMiddle(p, hitAreasList, HIT_NOSE);
    } else if (id == "HIT_BOX") {
        ElementParts::addMiddle(p, hitAreasList, HIT_BOX);
    } else if (id == "itemKey") {
        p.x += static_cast<float>(itemKey.getX());
        p.y += static_cast<float>(itemKey.getY() - 20);
    }
    return p;
}

} // namespace com::velk::quillmoor::scenes::game::level6::elements
