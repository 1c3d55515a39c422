/*
 * Adds a hammer, a toy fox, three pillows and a hidden key to the patch handling inherited from
 * SElementChair. hitTest() deals with these first and hands the remaining taps to the base class.
 * The two classes share the patch state, which setPatchesPosition() fills in and
 * processPatchRemove() changes after a cut. Cutting the first patch releases it as an item to pick
 * up. Pickups go to the inventory and the saved state, and the constructor reads the flags back so
 * that a taken thing stays gone.
 */
#include "app/scenes/game/level1/elements/ElementSofa.h"

#include <algorithm>

#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/common/ElementParts.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level1::elements {

using common::ElementParts;

using C = Level1Constants;
using common::ItemInteractive;
using core::misc::Vector2;
using core::misc::Vector3;

namespace {
// Place of one patch relative to the sofa's origin, the speedX given to its physics object, and
// the rotation of the scissors for it.
struct PatchPlace {
    float x, y, speedX;
    int scissors;
};
// Entries follow the index of patchObjects. The HIT_PATCH areas in the constructor lie at nearly
// the same places (-94, 347 for the first), so move both together.
constexpr PatchPlace PATCHES[] = {{-97, 347, -5, 44}, {-99, 526, -3, 149}, {203, 487, 5, -135}};
// Same order as PATCHES, with each spring near its patch, such as -96, 363 beside -97, 347.
const std::vector<Vector3> SPRINGS = {{-96, 363, -51}, {-82, 511, 172}, {190, 499, 21}};
} // namespace

ElementSofa::ElementSofa(Level1* level, int elementKind, int elementX, int elementY)
    : SElementChair(level, elementKind, elementX, elementY) {
    // Areas that share an id act as one target, so several small ones can follow an uneven
    // outline.
    hitAreasList.add(HIT_FOX, {-140, 442}, 31);
    hitAreasList.add(HIT_FOX, {-150, 412}, 31);
    hitAreasList.add(HIT_HAMMER, {-237, 514}, 16);
    hitAreasList.add(HIT_HAMMER, {-229, 493}, 16);
    hitAreasList.add(HIT_HAMMER, {-256, 552}, 31);
    hitAreasList.add(HIT_PATCH1, {-94, 347}, 33);
    hitAreasList.add(HIT_PATCH2, {-97, 529}, 33);
    hitAreasList.add(HIT_PATCH3, {207, 488}, 33);
    hitAreasList.add(HIT_PILLOW1, {123, 439}, 21);
    hitAreasList.add(HIT_PILLOW1, {87, 439}, 21);
    hitAreasList.add(HIT_PILLOW1, {55, 439}, 21);
    hitAreasList.add(HIT_PILLOW2, {103, 411}, 21);
    hitAreasList.add(HIT_PILLOW2, {70, 411}, 21);
    hitAreasList.add(HIT_PILLOW3, {88, 382}, 17);
    hitAreasList.add(HIT_PILLOW3, {109, 382}, 17);
    hitAreasList.add(HIT_PILLOW3, {68, 382}, 17);

    itemFox = std::make_unique<ItemInteractive>(resources->sofa_fox.get());
    itemPillow1 = std::make_unique<ItemInteractive>(resources->sofa_pillow1.get());
    itemPillow2 = std::make_unique<ItemInteractive>(resources->sofa_pillow2.get());
    itemPillow3 = std::make_unique<ItemInteractive>(resources->sofa_pillow3.get());
    itemPatch =
        std::make_unique<common::ItemDropDown>(resources->dd_items.get(), -102.0f, 363.0f, 630.0f, -2.0f, -8.0f);
    // patchRemoved is read just below, so the patches have to be set up first.
    setupPatches(3, C::STATE_SOFA_PATCH1_REMOVED);
    hammerTaken = game->getState(C::STATE_SOFA_HAMMER_TAKEN) == 1;
    // This flag has no state slot of its own: a removed first patch means the item was released,
    // and it comes back here if it was not picked up.
    patchSearched = patchRemoved[HIT_PATCH1];
    patchTaken = game->getState(C::STATE_SOFA_PATCH_TAKEN) == 1;
    if (patchSearched && !patchTaken) {
        itemPatch->setActiveFast();
    }
    // One flag is enough for this key, because it lies under pillow 2 from the start and is not
    // dropped by a puzzle.
    pillowKeyTaken = game->getState(C::STATE_PILLOW_KEY_TAKEN) == 1;
}

ElementSofa::~ElementSofa() = default;

// Any n other than 1 or 2 gives the third pillow.
const ItemInteractive& ElementSofa::getPillow(int n) const {
    return n == 1 ? *itemPillow1 : n == 2 ? *itemPillow2 : *itemPillow3;
}

void ElementSofa::setPatchesPosition() {
    // Bounded by both lists, so a longer patchObjects cannot read past the end of PATCHES.
    for (std::size_t i = 0; i < patchObjects.size() && i < std::size(PATCHES); ++i) {
        patchObjects[i].x = PATCHES[i].x;
        patchObjects[i].y = PATCHES[i].y;
        patchObjects[i].speedX = PATCHES[i].speedX;
        scissorsRotations[i] = PATCHES[i].scissors;
    }
}

void ElementSofa::processPatchRemove() {
    // Only the first patch turns into an item, so activePatchId must still name the patch just cut
    // when this runs.
    if (activePatchId != HIT_PATCH1) {
        return;
    }
    patchSearched = true;
    playSound(&managers::GameSounds::itemDropDown);
    itemPatch->setActive(true);
    // The cut patch becomes the item: its own picture goes out of sight and must not fall back up.
    core::misc::PhysicsObject& patch = patchObjects[HIT_PATCH1];
    patch.y = PATCH_OUT_Y;
    patch.active = false;
}

bool ElementSofa::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // Tested ahead of the hit areas because the item starts at -102, 363, close to the first
    // patch's area at -94, 347, and both could claim the same tap.
    if (itemPatch->hitTest(hitX, hitY, drawX, y)) {
        playSound(&managers::GameSounds::itemPick);
        patchTaken = true;
        itemPatch->setActive(false);
        game->inventory->addItem(C::INVENTORY_PATCH);
        game->setState(C::STATE_SOFA_PATCH_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    auto hit = [&hits](int id) { return game::common::ElementParts::isHit(hits, id); };
    // The hammer's area stays in the list after the pickup; the flag lets such a tap pass on to
    // the tests below.
    if (!hammerTaken && hit(HIT_HAMMER)) {
        playSound(&managers::GameSounds::itemPick);
        hammerTaken = true;
        game->inventory->addItem(C::INVENTORY_HAMMER);
        game->setState(C::STATE_SOFA_HAMMER_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    if (hit(HIT_FOX)) {
        playSound(&managers::GameSounds::itemJump);
        itemFox->jump();
        return true;
    }
    // If a tap touches two pillows at once, the lower-numbered one gets it because it is tested
    // first.
    if (hit(HIT_PILLOW1)) {
        playSound(&managers::GameSounds::itemJump);
        itemPillow1->jump();
        return true;
    }
    if (hit(HIT_PILLOW2)) {
        // The key shows only while the pillow is up: a second tap in the air catches it.
        if (!pillowKeyTaken && itemPillow2->isJumping()) {
            playSound(&managers::GameSounds::keyPick);
            pillowKeyTaken = true;
            game->inventory->addItem(C::INVENTORY_KEY_PILLOW);
            game->setState(C::STATE_PILLOW_KEY_TAKEN, 1);
            game->saveState(true);
        } else {
            playSound(&managers::GameSounds::itemJump);
            itemPillow2->jump();
        }
        return true;
    }
    if (hit(HIT_PILLOW3)) {
        playSound(&managers::GameSounds::itemJump);
        itemPillow3->jump();
        return true;
    }
    // The patch areas are not tested above, so their taps are left to the base class.
    return SElementChair::hitTest(hitX, hitY);
}

void ElementSofa::update() {
    SElementChair::update();
    itemFox->update();
    itemPatch->update();
    itemPillow1->update();
    itemPillow2->update();
    itemPillow3->update();
}

void ElementSofa::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const int drawX = game->getDrawX(x);
    const float dx = static_cast<float>(drawX);
    const float dy = static_cast<float>(y);
    if (layerId == common::ILevel::LAYER_FRONT) {
        itemPatch->draw(canvas, dx, dy, C::DD_PATCH);
        return;
    }
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    game::common::ElementParts::draw(canvas, resources->sofa, dx - 244, dy + 318);
    if (!hammerTaken) {
        game::common::ElementParts::draw(canvas, resources->sofa_hammer, dx - 311, dy + 478);
    }
    // The order matters: springs lie under the patches, and the scissors go over both.
    drawSprings(canvas, drawX, SPRINGS);
    drawPatches(canvas, resources->sofa_patch, drawX);
    drawScissors(canvas, drawX);
    // Each pillow rides on the ones below it. With lift1 at -10 and lift2 at -5, pillow 2 is
    // placed at dy + 371 and pillow 3 at dy + 344.
    const float lift1 = itemPillow1->yOffset;
    const float lift2 = itemPillow2->yOffset;
    itemPillow1->draw(canvas, dx + 15, dy + 409, 0);
    if (!pillowKeyTaken) {
        // The key gets lift1 but not lift2, so it stays behind and comes into view when pillow 2
        // jumps. It must be drawn before pillow 2, which hides it at rest.
        game::common::ElementParts::draw(canvas, resources->sofa_key, dx + 56, dy + 395 + lift1);
    }
    itemPillow2->draw(canvas, dx + 24, dy + 381 + lift1, 0);
    itemPillow3->draw(canvas, dx + 35, dy + 359 + lift1 + lift2, 0);
    itemFox->draw(canvas, dx - 190, dy + 378, 0);
}

// An id not listed here leaves local at zero, so the sofa's own origin is returned.
Vector2 ElementSofa::getPosition(const std::string& id) {
    Vector2 local{};
    if (id == "HIT_PATCH1") {
        local = hitAreasList.getMiddle(HIT_PATCH1);
    } else if (id == "HIT_HAMMER") {
        local = hitAreasList.getMiddle(HIT_HAMMER);
    } else if (id == "HIT_PILLOW2") {
        local = hitAreasList.getMiddle(HIT_PILLOW2);
    } else if (id == "itemPatch") {
        local = {static_cast<float>(itemPatch->getX()), static_cast<float>(itemPatch->getY()) - 20.0f};
    }
    return {static_cast<float>(x) + local.x, static_cast<float>(y) + local.y};
}

} // namespace com::velk::quillmoor::scenes::game::level1::elements
