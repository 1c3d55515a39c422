/*
 * Plays a feeding sequence driven by two counters that run one after the other. A tap with the fly
 * starts the eating counter; when it ends, update starts the burp counter, and that one releases
 * the key. The jaw angle is recomputed in each update from whichever phase is active, and redraw
 * applies it to two mirrored halves. Saved state runs ahead of the animation, since the key is
 * recorded as found at the feeding itself.
 */
#include "app/scenes/game/level4/elements/ElementDioneae.h"

#include <algorithm>
#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level4::elements {

using game::common::ElementParts;
using game::common::ItemInteractive;
using C = Level4Constants;

// The saved flag is written when the fly is given, before the key is visible. A game left in the
// middle of the meal therefore opens with the key already out, and the fly that was used up is not
// needed again.
ElementDioneae::ElementDioneae(Level4* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      keySearched(game->getState(C::STATE_DIONAEA_KEY_SEARCHED) == 1),
      keyTaken(game->getState(C::STATE_DIONAEA_KEY_TAKEN) == 1),
      itemKey(resources->dd_items.get(), 0.0f, 402.0f, 630.0f, -1.0f, -6.0f) {
    hitAreasList.add(HIT_FLOWER, {-1, 384}, 61);
    if (keySearched && !keyTaken) {
        itemKey.setActiveFast();
    }
}

bool ElementDioneae::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    if (itemKey.isActive() && itemKey.hitTest(hitX, hitY, drawX, y)) {
        keyTaken = true;
        ElementParts::takeDropped(*game, itemKey, C::INVENTORY_KEY_DIONEAE, C::STATE_DIONAEA_KEY_TAKEN);
        return true;
    }
    if (!ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, drawX, y), HIT_FLOWER)) {
        return false;
    }
    if (game->inventory->activeItem != C::INVENTORY_FLY) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        itemFlower.shake(ItemInteractive::SHAKE_TIME);
        return true;
    }
    ElementParts::playSound(*game, &managers::GameSounds::fly);
    flyPlaced = true;
    flyY = 0.0f;
    flyAnimationTime = EAT_TIME;
    game->inventory->removeItem(C::INVENTORY_FLY);
    // Only the saved state changes here; the member keySearched stays false until the burp in
    // update, so the key does not appear early.
    game->setState(C::STATE_DIONAEA_KEY_SEARCHED, 1);
    game->saveState(true);
    return true;
}

void ElementDioneae::update() {
    if (flyAnimationTime > 0) {
        const int before = flyAnimationTime;
        flyAnimationTime -= 1;
        // The fly sinks 2 units per update and stops at 100, which takes 50 of the 60 updates.
        if (flyY < 100.0f) {
            flyY += 2.0f;
        }
        // The sound starts one update ahead of the jaws, which begin to close when the counter
        // reaches 9.
        if (before == 11) {
            ElementParts::playSound(*game, &managers::GameSounds::eatingShort);
        }
        // Opening adds 2 degrees per update, so closed jaws reach the limit of 60 after 30 updates
        // and stay there. From counter 9 on they lose 10 per update and are shut after six, with
        // the counter at 4.
        mouthRotation = flyAnimationTime > 9 ? std::min(60.0f, mouthRotation + 2.0f) : std::max(0.0f, mouthRotation - 10.0f);
        if (flyAnimationTime == 0) {
            flyPlaced = false;
            ElementParts::playSound(*game, &managers::GameSounds::hark);
            itemFlower.shake(ItemInteractive::SHAKE_TIME);
            burpTime = BURP_TIME;
        }
    } else if (burpTime > 0) {
        burpTime -= 1;
        // During the burp the jaws ease towards 30 degrees, from 0 to 9 and then 15.3. The key
        // comes out at the fifth of the ten updates, while they are still open.
        mouthRotation += (30.0f - mouthRotation) * 0.3f;
        if (burpTime == 5) {
            ElementParts::playSound(*game, &managers::GameSounds::keyDropDown);
            itemKey.setActive(true);
            keySearched = true;
        }
    } else {
        // At rest any leftover angle decays by a tenth per update, which closes the jaws smoothly
        // after the burp.
        mouthRotation *= 0.9f;
    }
    itemFlower.update();
    itemKey.update();
}

void ElementDioneae::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemKey.draw(canvas, dx, dy, C::DD_KEY_DIONEAE);
        return;
    }
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level4Resources& r = *resources;
    if (flyPlaced && r.boxcave_fly) {
        // The fly is drawn before the plant, so it disappears behind the jaws as it sinks. The
        // counter also drives its sway and swaps its two frames every second update.
        const float t = static_cast<float>(flyAnimationTime);
        r.boxcave_fly->draw(canvas, dx + 10 * std::cos(0.15f * t), dy + 290 + flyY + 5 * std::sin(0.05f * t),
                            (flyAnimationTime / 2) % 2, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
    }
    ElementParts::draw(canvas, r.dionaea_bottom, dx - 59, dy + 419);
    if (r.dionaea_top) {
        const float sx = itemFlower.xOffset;
        const float sy = itemFlower.yOffset;
        // One sprite serves as both halves: the second is flipped by the x scale of -1 and turned
        // the opposite way. The shake offset is added here but not to the base, so the base stays
        // still.
        r.dionaea_top->draw(canvas, dx - 12 + sx, dy + 435 + sy, 0, {1.0f, 1.0f}, -mouthRotation, {0.7f, 0.8f});
        r.dionaea_top->draw(canvas, dx + 7 + sx, dy + 435 + sy, 0, {-1.0f, 1.0f}, mouthRotation, {0.7f, 0.8f});
    }
}

core::misc::Vector2 ElementDioneae::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_FLOWER") {
        ElementParts::addMiddle(point, hitAreasList, HIT_FLOWER);
    } else if (id == "itemKey") {
        point.x += static_cast<float>(itemKey.getX());
        point.y += static_cast<float>(itemKey.getY() - 20);
    }
    return point;
}

// The key's position counts as shown only while the key is active; other ids are always reported
// as shown.
bool ElementDioneae::isPositionShown(const std::string& id) {
    return id != "itemKey" || itemKey.isActive();
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
