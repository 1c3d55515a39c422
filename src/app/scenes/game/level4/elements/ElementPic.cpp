/*
 * Runs the cave painting and the three things to collect there: foam, a diamond behind a loose
 * stone and the puzzle's key. A tap goes through hitTest, which changes the flags, the inventory
 * and the saved state; update then moves the stone and the key, and redraw paints what the flags
 * still allow. The puzzle is tied in through the shared ModelPic: update polls its gameCompleted
 * to release the key, and redraw reads its cells to turn the tiles on the wall.
 */
#include "app/scenes/game/level4/elements/ElementPic.h"

#include <cmath>
#include <vector>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4MiniGames.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "app/scenes/game/level4/minigames/ModelPic.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level4::elements {

using core::misc::Vector2;
using game::common::ElementParts;
using C = Level4Constants;
using minigames::ModelPic;

// The level must already hold its resources and its modelPic, because gameCompleted is read
// through the model pointer in this list. That read also needs model to stay declared before
// keySearched in the class.
ElementPic::ElementPic(Level4* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), model(owner->modelPic.get()), keySearched(model->gameCompleted),
      keyTaken(game->getState(C::STATE_PIC_KEY_TAKEN) == 1), foamTaken(game->getState(C::STATE_FOAM_TAKEN) == 1),
      diamondSearched(game->getState(C::STATE_PIC_DIAMOND_SEARCHED) == 1),
      diamondTaken(game->getState(C::STATE_DIAMOND3_TAKEN) == 1),
      itemKey(resources->dd_items.get(), 10.0f, 471.0f, 630.0f, -2.0f) {
    hitAreasList.add(HIT_DIAMOND, {146, 357}, 20);
    hitAreasList.add(HIT_FOAM, {-138, 550}, 35);
    hitAreasList.add(HIT_PIC, {11, 449}, 89);
    // With the tap already in the saved state, the stone starts at the end of its fall instead of
    // falling again.
    if (diamondSearched) {
        brickObj.y = STONE_GONE_Y;
    }
    // Solved, but the key was not picked up: it is put back here because keySearched is already
    // true and update will not drop it.
    if (keySearched && !keyTaken) {
        itemKey.setActiveFast();
    }
}

bool ElementPic::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // The key is tested first, so where it lies over another area the tap takes the key.
    if (itemKey.isActive() && itemKey.hitTest(hitX, hitY, drawX, y)) {
        keyTaken = true;
        ElementParts::takeDropped(*game, itemKey, C::INVENTORY_KEY_PIC, C::STATE_PIC_KEY_TAKEN);
        return true;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    auto hit = [&hits](int id) { return ElementParts::isHit(hits, id); };
    if (!foamTaken && hit(HIT_FOAM)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        foamTaken = true;
        game->inventory->addItem(C::INVENTORY_FOAM);
        game->setState(C::STATE_FOAM_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    // This circle takes two taps: the first knocks the stone loose, the second takes the diamond,
    // even while the stone is still falling.
    if (hit(HIT_DIAMOND)) {
        if (!diamondSearched) {
            diamondSearched = true;
            brickObj.active = true;
            brickObj.speedY = -5.0f;
            ElementParts::playSound(*game, &managers::GameSounds::jump);
            game->setState(C::STATE_PIC_DIAMOND_SEARCHED, 1);
            game->saveState(true);
            return true;
        }
        if (!diamondTaken) {
            ElementParts::playSound(*game, &managers::GameSounds::itemPick);
            diamondTaken = true;
            game->inventory->addItem(C::INVENTORY_DIAMOND3);
            game->setState(C::STATE_DIAMOND3_TAKEN, 1);
            game->saveState(true);
            return true;
        }
    }
    if (!model->gameCompleted && hit(HIT_PIC)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        level->miniGames->openGame(C::MINI_GAME_PIC);
        return true;
    }
    return false;
}

void ElementPic::update() {
    // Without keySearched the sound and the drop would start again on every update for as long as
    // the model stays completed.
    if (model->gameCompleted && !keySearched) {
        keySearched = true;
        ElementParts::playSound(*game, &managers::GameSounds::keyDropDown);
        itemKey.setActive(true);
    }
    if (brickObj.active) {
        brickObj.x += 2.0f;
        // The position moves before the speed grows: from y 0 at speed -5 the stone rises to -5,
        // -9, -12, -14, -15, then falls and passes 700 on the 44th update, at 726.
        brickObj.y += brickObj.speedY;
        brickObj.speedY += 1.0f;
        if (brickObj.y > STONE_GONE_Y) {
            brickObj.active = false;
        }
    }
    itemKey.update();
}

void ElementPic::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemKey.draw(canvas, dx, dy, C::DD_KEY_PIC);
        return;
    }
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level4Resources& r = *resources;
    // The painting order does the hiding: the diamond goes under the base, and the stone comes
    // last so that it covers the diamond until it falls.
    ElementParts::draw(canvas, r.pic_black, dx - 70, dy + 368);
    if (r.pic_drawing) {
        const float w = static_cast<float>(r.pic_drawing->getWidth());
        const float h = static_cast<float>(r.pic_drawing->getHeight());
        for (int i = 0; i < ModelPic::FIELD_WIDTH; ++i) {
            for (int j = 0; j < ModelPic::FIELD_HEIGHT; ++j) {
                // Tiles are placed by their middles. In the 5 x 5 field tile (2, 1) uses frame 2 +
                // 5 * 1 = 7, and a cell value of 1 turns it by 90.
                r.pic_drawing->draw(canvas, dx - 70 + std::trunc((static_cast<float>(i) + 0.5f) * w),
                                    dy + 368 + std::trunc((static_cast<float>(j) + 0.5f) * h),
                                    i + ModelPic::FIELD_WIDTH * j, {1.0f, 1.0f},
                                    static_cast<float>(model->cell(i, j) % ModelPic::TURNS) * 90.0f, {0.5f, 0.5f});
            }
        }
    }
    if (!diamondTaken) {
        ElementParts::draw(canvas, r.pic_diamond, dx + 128, dy + 350);
    }
    ElementParts::draw(canvas, r.pic_base, dx - 252, dy + 290);
    if (!foamTaken) {
        ElementParts::draw(canvas, r.pic_foam, dx - 165, dy + 508);
    }
    ElementParts::draw(canvas, r.pic_stone, dx + 121 + brickObj.x, dy + 334 + brickObj.y);
}

// The result keeps the level's x, not passed through getDrawX; an unknown id gives the element's
// own origin.
Vector2 ElementPic::getPosition(const std::string& id) {
    Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_DIAMOND") {
        ElementParts::addMiddle(point, hitAreasList, HIT_DIAMOND);
    } else if (id == "HIT_FOAM") {
        ElementParts::addMiddle(point, hitAreasList, HIT_FOAM);
    } else if (id == "HIT_PIC") {
        ElementParts::addMiddle(point, hitAreasList, HIT_PIC);
    } else if (id == "itemKey") {
        point.x += static_cast<float>(itemKey.getX());
        point.y += static_cast<float>(itemKey.getY() - 20);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
