/*
 * Runs a cannon that is lit with the burning stick, burns for a fixed number of frames and then
 * fires out a key. hitTest lights the fuse and starts fireTime; update counts it down and, on
 * reaching zero, sets off the shot, the sparks and the key together. After that the key can be
 * picked up through hitTest. Lighting and pick-up are recorded in the game's state, which the
 * constructor reads to restore the cannon.
 */
#include "app/scenes/game/level2/elements/ElementGun.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Fountain.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

namespace gc = ::com::velk::quillmoor::scenes::game::common;
using gc::ElementParts;
using core::misc::Math;
using core::misc::Vector2;
using C = Level2Constants;

ElementGun::ElementGun(Level2* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {
    // The fuse's circle and the nearer barrel circle lie about 101 apart while their radii add up
    // to 94, so a tap on the fuse does not also count as a tap on the barrel.
    hitAreasList.add(HIT_FIRE, {-103, 512}, 30);
    hitAreasList.add(HIT_GUN, {-7, 479}, 64);
    hitAreasList.add(HIT_GUN, {63, 458}, 51);
    // Out of the muzzle, onto the ground.
    itemKey = std::make_unique<gc::ItemDropDown>(resources->dd_items.get(), 126.0f, 453.0f, 610.0f, 3.0f, -3.0f);
    itemGun = std::make_unique<gc::ItemInteractive>(resources->gun.get());
    particlesFountain = std::make_unique<core::misc::Fountain>(resources->gun_particles.get(), SPARKS);
    particlesFountain->fixedAngle = true;
    keySearched = game->getState(C::STATE_GUN_KEY_SEARCHED) == 1;
    keyTaken = game->getState(C::STATE_GUN_KEY_TAKEN) == 1;
    // A key that was shot out but not picked up is put back at once, without a new countdown.
    if (keySearched && !keyTaken) {
        itemKey->setActiveFast();
    }
}

ElementGun::~ElementGun() = default;

bool ElementGun::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // The key is tested before the cannon, so a key lying over one of the cannon's circles still
    // gets the tap.
    if (itemKey->isActive() && itemKey->hitTest(hitX, hitY, drawX, y)) {
        keyTaken = true;
        ElementParts::takeDropped(*game, *itemKey, C::INVENTORY_KEY_GUN, C::STATE_GUN_KEY_TAKEN);
        return true;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    if (ElementParts::isHit(hits, HIT_GUN)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        itemGun->shake(gc::ItemInteractive::SHAKE_TIME);
        return true;
    }
    if (game->inventory->activeItem == C::INVENTORY_STICK_FIRE && ElementParts::isHit(hits, HIT_FIRE)) {
        ElementParts::playSound(*game, &managers::GameSounds::fireMatches);
        game->inventory->removeItem(C::INVENTORY_STICK_FIRE);
        // The state is saved when the fuse is lit, not when the shot goes off, because the stick
        // is already used up. A game left while the fuse burns therefore comes back with the key
        // out. The keySearched field stays false until the shot, which keeps the fuse on screen.
        game->setState(C::STATE_GUN_KEY_SEARCHED, 1);
        game->saveState(true);
        fireTime = FIRE_TIME;
        return true;
    }
    return false;
}

void ElementGun::update() {
    if (fireTime > 0) {
        fireTime -= 1;
        // With 30 frames of burning, the flame turns to a new random angle at 27, 24 and so on
        // down to 0.
        if (fireTime % 3 == 0) {
            fireRotation = static_cast<int>(Math::random() * 360.0f);
        }
        if (fireTime == 0) {
            itemGun->shake(gc::ItemInteractive::SHAKE_TIME);
            ElementParts::playSound(*game, &managers::GameSounds::gunShot);
            for (int i = 0; i < SPARKS; ++i) {
                const float r1 = Math::random();
                const float r2 = Math::random();
                // Each spark gets its own speed, always to the right: random values of 0.5 and 0.5
                // give 4.5 across and -2 (upwards) down the screen. The start is zero because
                // redraw places the whole fountain at the muzzle.
                particlesFountain->addItems(1, {0.0f, 0.0f}, {3.0f + 3.0f * r1, 2.0f - 8.0f * r2});
            }
            ElementParts::playSound(*game, &managers::GameSounds::keyDropDown);
            keySearched = true;
            // Activated before the updates below, so the key gets its first update in the same
            // frame as the shot.
            itemKey->setActive(true);
        }
    }
    particlesFountain->update();
    itemGun->update();
    itemKey->update();
}

void ElementGun::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == gc::ILevel::LAYER_FRONT) {
        itemKey->draw(canvas, dx, dy, C::DD_KEY_GUN);
        return;
    }
    if (layerId != gc::ILevel::LAYER_MAIN) {
        return;
    }
    // The order gives the depth: sparks behind the barrel, then fuse and flame, with the wheel
    // over them all.
    particlesFountain->draw(canvas, dx + 119, dy + 435);
    itemGun->draw(canvas, dx - 127, dy + 401, 0);
    // The fuse sticks out of the back until the shot has burnt it.
    if (!keySearched) {
        ElementParts::draw(canvas, resources->gun_fuse, dx - 142, dy + 504);
    }
    if (fireTime > 0 && resources->gun_fire) {
        resources->gun_fire->draw(canvas, dx - 111, dy + 507, 0, {1.0f, 1.0f}, static_cast<float>(fireRotation),
                                  {0.5f, 0.5f});
    }
    ElementParts::draw(canvas, resources->gun_wheel, dx - 79, dy + 470);
}

Vector2 ElementGun::getPosition(const std::string& id) {
    if (id == "itemKey") {
        // The point given for the key lies 20 above its own position.
        return {static_cast<float>(x + itemKey->getX()), static_cast<float>(y + itemKey->getY() - 20)};
    }
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_FIRE", HIT_FIRE}});
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
