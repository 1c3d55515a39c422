/*
 * Ties the fire, the puzzle box, the key, the fly and the stick to the game's stored state. The
 * constructor rebuilds the flags from that state and from the puzzle model, hitTest changes them
 * on a tap, update advances the motion, and redraw picks frames and offsets from the result. The
 * puzzle's progress stays in the model owned by the level, so update polls gameCompleted to learn
 * that it was solved.
 */
#include "app/scenes/game/level4/elements/ElementBoxCave.h"

#include <algorithm>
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
#include "app/scenes/game/level4/minigames/ModelBoxCave.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level4::elements {

using core::misc::Vector2;
using game::common::ElementParts;
using C = Level4Constants;
using minigames::ModelBoxCave;

namespace {
// Rest position of the fly relative to the element; the hit circle and getPosition add the fly's
// current offset to it.
constexpr Vector2 FLY_AT{192, 184};
} // namespace

// keySearched starts from the model, so a puzzle solved earlier does not replay the lid jump and
// key drop in update. itemLock is built from fireEnabled, which must stay declared before it
// because members are initialised in declaration order. The lock has no picture: it serves only to
// time the flicker read by litFrame.
ElementBoxCave::ElementBoxCave(Level4* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), model(owner->modelBoxCave.get()), keySearched(model->gameCompleted),
      keyTaken(game->getState(C::STATE_BOXCAVE_KEY_TAKEN) == 1), flyTaken(game->getState(C::STATE_FLY_TAKEN) == 1),
      fireEnabled(game->getState(C::STATE_BOXCAVE_FIRE) == 1),
      itemKey(resources->dd_items.get(), 4.0f, 456.0f, 630.0f, 1.0f), itemBoxTop(resources->boxcave_box_top.get()),
      itemLock(nullptr, 1, fireEnabled), itemFly(resources->boxcave_fly.get()) {
    hitAreasList.add(HIT_BOX, {6, 458}, 66);
    // Two circles share one id to cover the wide fireplace: with centres at -24 and 20 and a
    // radius of 38 they span x from -62 to 58.
    hitAreasList.add(HIT_FIREPLACE, {-24, 584}, 38);
    hitAreasList.add(HIT_FIREPLACE, {20, 584}, 38);
    hitAreasList.add(HIT_FLY, FLY_AT, 24);
    hitAreasList.add(HIT_STICK, {-153, 217}, 40);
    itemFly.speedK = 0.05f;
    // Solved, but the key was not picked up: show it again here, since update will not drop it a
    // second time.
    if (keySearched && !keyTaken) {
        itemKey.setActiveFast();
    }
}

int ElementBoxCave::litFrame() const {
    if (!fireEnabled) {
        return 0;
    }
    return itemLock.allowShowLock() ? 0 : 1;
}

bool ElementBoxCave::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // The dropped key is tested before the other areas, so it can be picked up even where it lies
    // over one of them.
    if (itemKey.isActive() && itemKey.hitTest(hitX, hitY, drawX, y)) {
        keyTaken = true;
        ElementParts::takeDropped(*game, itemKey, C::INVENTORY_KEY_BOXCAVE, C::STATE_BOXCAVE_KEY_TAKEN);
        return true;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    auto hit = [&hits](int id) { return ElementParts::isHit(hits, id); };
    // The circle stays in the list after the catch, so flyTaken is what prevents a second fly from
    // being added.
    if (!flyTaken && hit(HIT_FLY)) {
        flyTaken = true;
        ElementParts::playSound(*game, &managers::GameSounds::fly);
        game->inventory->addItem(C::INVENTORY_FLY);
        game->setState(C::STATE_FLY_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    // A swing runs to its end before another can start; until then the tap goes on to the checks
    // below.
    if (stickTime == 0 && hit(HIT_STICK)) {
        ElementParts::playSound(*game, &managers::GameSounds::jump);
        stickTime = STICK_TIME;
        stickAngle = 0.0f;
        return true;
    }
    // The torch is removed and the slot set before saveState, so one save holds both and the torch
    // cannot vanish without a fire to show for it.
    if (game->inventory->activeItem == C::INVENTORY_TORCH && hit(HIT_FIREPLACE)) {
        ElementParts::playSound(*game, &managers::GameSounds::fireMatches);
        fireEnabled = true;
        itemLock.unlock();
        game->inventory->removeItem(C::INVENTORY_TORCH);
        game->setState(C::STATE_BOXCAVE_FIRE, 1);
        game->saveState(true);
        return true;
    }
    // Without a fire the box does not react. Once the puzzle is solved a tap only makes the lid
    // hop, and the board is not opened again.
    if (fireEnabled && hit(HIT_BOX)) {
        if (model->gameCompleted) {
            ElementParts::playSound(*game, &managers::GameSounds::itemJump);
            itemBoxTop.jump();
        } else {
            ElementParts::playSound(*game, &managers::GameSounds::click);
            level->miniGames->openGame(C::MINI_GAME_BOXCAVE);
        }
        return true;
    }
    return false;
}

void ElementBoxCave::update() {
    // keySearched makes this happen once, in the first update that sees the solved model.
    if (model->gameCompleted && !keySearched) {
        keySearched = true;
        itemBoxTop.jump();
        ElementParts::playSound(*game, &managers::GameSounds::keyDropDown);
        itemKey.setActive(true);
    }
    if (stickTime > 0) {
        stickTime -= 1;
        stickAngle += 0.5f;
    }
    itemFly.update();
    // The circle follows the fly, so a tap has to land where the insect is at that moment.
    hitAreasList.replace(HIT_FLY, {FLY_AT.x + itemFly.xOffset, FLY_AT.y + itemFly.yOffset}, 24, 0);
    fireAnimation.updateFramesLoop();
    itemBoxTop.update();
    itemKey.update();
    itemLock.update();
}

void ElementBoxCave::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemKey.draw(canvas, dx, dy, C::DD_KEY_BOXCAVE);
        return;
    }
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level4Resources& r = *resources;
    const int lit = litFrame();
    if (r.boxcave_stick) {
        // The swing is up to 10 wide for the first 20 updates, then fades with stickTime to
        // exactly 0, so the stick does not snap back. With 4 updates left the angle is 26 * 0.5 =
        // 13, and the turn is sin(13) * 4, about 1.7.
        const float turn = std::sin(stickAngle) * static_cast<float>(std::min(stickTime, 10));
        r.boxcave_stick->draw(canvas, dx - 117, dy + 263, 0, {1.0f, 1.0f}, turn, {1.0f, 1.0f});
    }
    ElementParts::draw(canvas, r.boxcave_base, dx - 268, dy + 153);
    if (r.boxcave_box) {
        r.boxcave_box->draw(canvas, dx - 63, dy + 424, lit);
    }
    itemBoxTop.draw(canvas, dx - 66, dy + 390, lit);
    if (r.boxcave_box_blocks) {
        for (int i = 0; i < ModelBoxCave::FIELD_WIDTH; ++i) {
            for (int j = 0; j < ModelBoxCave::FIELD_HEIGHT; ++j) {
                const int v = model->cell(i, j);
                if (v > ModelBoxCave::EMPTY) {
                    // Frames come as four unlit blocks followed by the same four lit, so value 3
                    // uses frame 2 unlit and 6 lit. Adding the lid's yOffset keeps the blocks on
                    // the lid while it jumps.
                    r.boxcave_box_blocks->draw(canvas, dx - 8 + 6.8f * static_cast<float>(i),
                                               dy + 424 + 6.5f * static_cast<float>(j) + itemBoxTop.yOffset,
                                               v - 1 + 4 * lit);
                }
            }
        }
    }
    ElementParts::draw(canvas, r.boxcave_fireplace, dx - 101, dy + 543);
    if (fireEnabled && r.boxcave_fire) {
        r.boxcave_fire->draw(canvas, dx - 55, dy + 500, fireAnimation.currentFrame);
    }
    if (!flyTaken) {
        itemFly.draw(canvas, static_cast<int>(dx + 191), static_cast<int>(dy + 184));
    }
}

// Unlike hitTest and redraw this does not pass x through getDrawX. An unknown id yields the
// element's own origin.
Vector2 ElementBoxCave::getPosition(const std::string& id) {
    Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_BOX") {
        point.x += 6;
        point.y += 458;
    } else if (id == "HIT_FIREPLACE") {
        // Halfway between the fireplace's two circles: (-24 + 20) / 2 = -2.
        point.x += -2;
        point.y += 584;
    } else if (id == "HIT_FLY") {
        point.x += FLY_AT.x + itemFly.xOffset;
        point.y += FLY_AT.y + itemFly.yOffset;
    } else if (id == "itemKey") {
        point.x += static_cast<float>(itemKey.getX());
        point.y += static_cast<float>(itemKey.getY() - 20);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
