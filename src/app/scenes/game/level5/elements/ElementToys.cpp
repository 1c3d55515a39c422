/*
 * Runs the toy table, which shows two puzzle models in miniature and passes their results on to
 * the player. Taps go through hitTest, which opens a mini game, hands over an item or shakes the
 * toy box. The models are shared with the level, so redraw shows their current content, and update
 * polls the pyramid model to notice that it was solved. Two items can drop, each guarded by a
 * searched and a taken flag.
 */
#include "app/scenes/game/level5/elements/ElementToys.h"

#include <string>

#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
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
#include "app/scenes/game/level5/minigames/ModelBricks.h"
#include "app/scenes/game/level5/minigames/ModelColorBricks.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/DrawFont.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

using C = Level5Constants;
using common::ElementParts;
using common::ItemInteractive;
using minigames::ModelColorBricks;

// The two models are borrowed from the level and must exist before this element is built, since
// modelBricks is already read in the body.
ElementToys::ElementToys(Level5* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), modelBricks(owner->modelBricks.get()),
      modelColorBricks(owner->modelColorBricks.get()) {
    hitAreasList.add(HIT_BRICKS, {-73, 524}, 65);
    hitAreasList.add(HIT_COLOR_BRICKS, {-73, 320}, 80);
    hitAreasList.add(HIT_TOYS, {127, 483}, 58);
    hitAreasList.add(HIT_TOYS, {127, 523}, 58);
    // Taken from the model instead of a slot: with a pyramid solved earlier the flag starts out
    // true, so update does not replay the drop.
    brickSearched = modelBricks->gameCompleted;
    brickTaken = game->getState(C::STATE_BRICK_TAKEN) == 1;
    bubenSearched = game->getState(C::STATE_BUBEN_SEARCHED) == 1;
    bubenTaken = game->getState(C::STATE_BUBEN_TAKEN) == 1;
    colorBricksTaken = game->getState(C::STATE_COLOR_BRICKS_TAKEN) == 1;
    itemBrick = std::make_unique<common::ItemDropDown>(resources->dd_items.get(), -76.0f, 555.0f, 630.0f, -1.0f);
    itemBuben = std::make_unique<common::ItemDropDown>(resources->dd_items.get(), 125.0f, 515.0f, 630.0f, 1.0f);
    itemBox = std::make_unique<ItemInteractive>(resources->toys_box.get());
    // Released but not collected: the item has to be put back here, because its searched flag
    // stops it from dropping again.
    if (brickSearched && !brickTaken) {
        itemBrick->setActiveFast();
    }
    if (bubenSearched && !bubenTaken) {
        itemBuben->setActiveFast();
    }
}

ElementToys::~ElementToys() = default;

// Tries the dropped items first, then toy box, pyramid and wall, and returns true once something
// has used the tap.
bool ElementToys::hitTest(int hitX, int hitY) {
    auto take = [&](common::ItemDropDown& item, bool& taken, int inventoryId, int slot) {
        return SElementPickUp::takeDropDown(*game, item, hitX, hitY, game->getDrawX(x), y, taken, inventoryId, slot);
    };
    if (take(*itemBrick, brickTaken, C::INVENTORY_BRICKS, C::STATE_BRICK_TAKEN) ||
        take(*itemBuben, bubenTaken, C::INVENTORY_BUBEN, C::STATE_BUBEN_TAKEN)) {
        return true;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    if (ElementParts::isHit(hits, HIT_TOYS)) {
        // Only the first tap lets the item out, while the box shakes on every tap.
        if (!bubenSearched) {
            ElementParts::playSound(*game, &managers::GameSounds::itemDropDown);
            bubenSearched = true;
            itemBuben->setActive(true);
            game->setState(C::STATE_BUBEN_SEARCHED, 1);
            game->saveState(true);
        }
        ElementParts::playSound(*game, &managers::GameSounds::doorShake);
        itemBox->shake(ItemInteractive::SHAKE_TIME);
        return true;
    }
    // Once the pyramid is solved this area no longer opens the puzzle, and the tap passes on to
    // the wall test.
    if (!modelBricks->gameCompleted && ElementParts::isHit(hits, HIT_BRICKS)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        level->miniGames->openGame(C::MINI_GAME_BRICKS);
        return true;
    }
    if (!ElementParts::isHit(hits, HIT_COLOR_BRICKS)) {
        return false;
    }
    // Holding the missing brick takes priority over opening the puzzle: this tap only adds the
    // brick, and a later one opens the game. The save follows both changes so that it covers them
    // together.
    if (game->inventory->activeItem == C::INVENTORY_COLOR_BRICK) {
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        game->inventory->removeItem(C::INVENTORY_COLOR_BRICK);
        modelColorBricks->addMissedBrick();
        game->saveState(true);
        return true;
    }
    if (modelColorBricks->gameCompleted) {
        // The finished wall can be taken once. After that the area returns false, leaving the tap
        // unused.
        if (colorBricksTaken) {
            return false;
        }
        colorBricksTaken = true;
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        game->inventory->addItem(C::INVENTORY_COLOR_FIGURE);
        modelColorBricks->takeBricks();
        game->setState(C::STATE_COLOR_BRICKS_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    ElementParts::playSound(*game, &managers::GameSounds::click);
    level->miniGames->openGame(C::MINI_GAME_COLOR_BRICKS);
    return true;
}

void ElementToys::update() {
    // The puzzle is solved in its mini game and does not call back, so completion is polled here.
    // The flag makes the sound and the drop happen a single time.
    if (modelBricks->gameCompleted && !brickSearched) {
        brickSearched = true;
        ElementParts::playSound(*game, &managers::GameSounds::itemDropDown);
        itemBrick->setActive(true);
    }
    itemBrick->update();
    itemBuben->update();
    itemBox->update();
}

void ElementToys::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float d = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == common::ILevel::LAYER_FRONT) {
        itemBrick->draw(canvas, d, dy, C::DD_BRICKS);
        itemBuben->draw(canvas, d, dy, C::DD_BUBEN);
        return;
    }
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    ElementParts::draw(canvas, resources->toys_table, d - 226, dy + 375);
    // Stays null when there is no resources manager or no default font; the bricks are then drawn
    // without numbers.
    const core::misc::DrawFont* font =
        game->resourcesManager != nullptr ? game->resourcesManager->defaultFont.get() : nullptr;
    for (std::size_t i = 0; i < BRICKS.size(); ++i) {
        const float bx = d + BRICKS[i].x;
        // The corner's y is already a canvas value, so dy is not added, while x still follows the
        // element's drawn position.
        const float by = BRICKS[i].y;
        if (resources->toys_bricks) {
            // Frame 0 marks a brick the model reports as selectable, frame 1 the others. Index i
            // must mean the same brick in BRICKS and in the model.
            resources->toys_bricks->draw(canvas, bx, by, modelBricks->isSelectable(static_cast<int>(i)) ? 0 : 1);
        }
        if (font != nullptr) {
            font->textOut(&canvas, bx + 17, by + 7, std::to_string(modelBricks->state[i]), 0.0f, 0,
                          core::misc::DrawFont::ALIGN_CENTER, 0.24f);
        }
    }
    // The toys sticking out of the box take over its shake offset, so they move with it. They are
    // drawn before the box, which therefore covers their lower parts.
    const float sx = itemBox->xOffset;
    const float sy = itemBox->yOffset;
    ElementParts::draw(canvas, resources->toys_item1, d + 53 + sx, dy + 422 + sy);
    ElementParts::draw(canvas, resources->toys_item2, d + 104 + sx, dy + 431 + sy);
    // This toy disappears as soon as the dropping item takes its place.
    if (!bubenSearched) {
        ElementParts::draw(canvas, resources->toys_item3, d + 101 + sx, dy + 465 + sy);
    }
    itemBox->draw(canvas, d + 34, dy + 485, 0);
    if (!resources->toys_color_bricks) {
        return;
    }
    // Goes from the highest row index, lowest on the canvas, up to row 0, so upper bricks are
    // painted over those below them.
    for (int row = ModelColorBricks::FIELD_HEIGHT - 1; row >= 0; --row) {
        for (int column = 0; column < ModelColorBricks::FIELD_WIDTH; ++column) {
            const int v = modelColorBricks->field[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            // 0 is an empty cell, and a value v uses frame v - 1. A brick at column 3, row 2 lands
            // at x d - 105 and y 255.
            if (v > 0) {
                resources->toys_color_bricks->draw(canvas, d - 150 + 15.0f * static_cast<float>(column),
                                                   225.0f + 15.0f * static_cast<float>(row), v - 1);
                column += 1; // a brick is two cells wide
            }
        }
    }
}

// Resolves a name to a point based on x, not on getDrawX: the middle of a tap area, or a drop
// item's place raised by 20. An unknown name gives the element's own position.
core::misc::Vector2 ElementToys::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    const std::pair<const char*, int> areas[] = {
        {"HIT_BRICKS", HIT_BRICKS}, {"HIT_COLOR_BRICKS", HIT_COLOR_BRICKS}, {"HIT_TOYS", HIT_TOYS}};
    for (const auto& [name, area] : areas) {
        if (id == name) {
            ElementParts::addMiddle(point, hitAreasList, area);
            return point;
        }
    }
    const std::pair<const char*, const common::ItemDropDown*> drops[] = {{"itemBuben", itemBuben.get()},
                                                                        {"itemBrick", itemBrick.get()}};
    for (const auto& [name, item] : drops) {
        if (id == name) {
            point.x += static_cast<float>(item->getX());
            point.y += static_cast<float>(item->getY() - 20);
        }
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level5::elements
