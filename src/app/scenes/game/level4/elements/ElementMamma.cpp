/*
 * Lets the player put three babies into a nest and releases a key when the last one is in. A baby
 * is known by one index, which picks its inventory item, its saved flag, its place in the picture
 * and its animation. hitTest fills the slots and saves them, while redraw reads the same flags to
 * decide which babies to draw. Whether the key is out is not saved on its own but worked out from
 * the slots.
 */
#include "app/scenes/game/level4/elements/ElementMamma.h"

#include <algorithm>
#include <vector>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "app/scenes/game/level4/common/AnimationKid.h"
#include "app/scenes/game/level4/common/AnimationMamma.h"

namespace com::velk::quillmoor::scenes::game::level4::elements {

using core::misc::Vector2;
using game::common::CharacterAnimation;
using game::common::ElementParts;
using C = Level4Constants;

namespace {
// These three tables run in parallel and must keep the same order: index 1 means the second baby's
// item, its saved flag and its place in the nest. KIDS has to match their length.
constexpr int KID_ITEMS[] = {C::INVENTORY_KID1, C::INVENTORY_KID2, C::INVENTORY_KID3};
constexpr int KID_SLOTS[] = {C::STATE_KID1_PLACED, C::STATE_KID2_PLACED, C::STATE_KID3_PLACED};
constexpr Vector2 KID_AT[] = {{-135, 565}, {-165, 570}, {-101, 567}};
} // namespace

ElementMamma::ElementMamma(Level4* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      keyTaken(game->getState(C::STATE_KIDS_KEY_TAKEN) == 1),
      itemKey(resources->dd_items.get(), -132.0f, 576.0f, 630.0f, -1.0f, -3.0f),
      characterAnimation(CharacterAnimation::bound<common::AnimationMamma>(game, resources->mammaAnimationLoader.get())) {
    hitAreasList.add(HIT_DINO, {-137, 369}, 96);
    // Two areas share one id, here and for the nest, so a tap in either counts as the same target.
    hitAreasList.add(HIT_DINO, {53, 416}, 180);
    hitAreasList.add(HIT_NEST, {-155, 557}, 37);
    hitAreasList.add(HIT_NEST, {-110, 557}, 37);
    for (int i = 0; i < KIDS; ++i) {
        kidPlaced[static_cast<std::size_t>(i)] = game->getState(KID_SLOTS[i]) == 1;
        kidAnimation[static_cast<std::size_t>(i)] =
            CharacterAnimation::bound<common::AnimationKid>(game, resources->kidAnimationLoader.get());
    }
    // With the three slots filled the key must have dropped already, so it is shown at once unless
    // it was taken. This needs the loop above to have read the slots first.
    keySearched = std::all_of(kidPlaced.begin(), kidPlaced.end(), [](bool p) { return p; });
    if (keySearched && !keyTaken) {
        itemKey.setActiveFast();
    }
}

ElementMamma::~ElementMamma() = default;

bool ElementMamma::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    if (itemKey.isActive() && itemKey.hitTest(hitX, hitY, drawX, y)) {
        keyTaken = true;
        ElementParts::takeDropped(*game, itemKey, C::INVENTORY_KEY_KIDS, C::STATE_KIDS_KEY_TAKEN);
        return true;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    // The mother is tested before the nest, so a point lying in both areas makes her call and
    // places no baby.
    if (ElementParts::isHit(hits, HIT_DINO)) {
        ElementParts::playSound(*game, &managers::GameSounds::dino3);
        characterAnimation->itemHead.shake(game::common::ItemInteractive::SHAKE_TIME);
        return true;
    }
    if (!ElementParts::isHit(hits, HIT_NEST)) {
        return false;
    }
    // Looks the held item up among the babies; its position in the table is the slot. Holding the
    // second baby gives index 1 and fills KID2_PLACED. Another item, or none of the babies, leaves
    // the tap unhandled.
    const auto kid = std::find(std::begin(KID_ITEMS), std::end(KID_ITEMS), game->inventory->activeItem);
    if (kid == std::end(KID_ITEMS)) {
        return false;
    }
    const auto i = static_cast<std::size_t>(kid - std::begin(KID_ITEMS));
    kidPlaced[i] = true;
    game->setState(KID_SLOTS[i], 1);
    ElementParts::playSound(*game, &managers::GameSounds::itemPick);
    // Checked after the new baby is marked, so the third one triggers the key in the same tap. The
    // keySearched test keeps the key from dropping twice.
    if (!keySearched && std::all_of(kidPlaced.begin(), kidPlaced.end(), [](bool p) { return p; })) {
        ElementParts::playSound(*game, &managers::GameSounds::keyDropDown);
        keySearched = true;
        itemKey.setActive(true);
    }
    // The item leaves the inventory before the save, so the stored game has the baby in the nest
    // and no longer in hand.
    game->inventory->removeItem(game->inventory->activeItem);
    game->saveState(true);
    return true;
}

void ElementMamma::update() {
    // The animations run for unplaced babies too; only redraw looks at kidPlaced.
    for (auto& kid : kidAnimation) {
        kid->update();
    }
    characterAnimation->update();
    itemKey.update();
}

void ElementMamma::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemKey.draw(canvas, dx, dy, C::DD_KEY_KIDS);
        return;
    }
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    characterAnimation->draw(canvas, dx + 15, dy + 574, {1.0f, 1.0f});
    // The drawing order gives depth: the mother, the back of the nest, the babies, then the front
    // of the nest, which covers their lower parts.
    ElementParts::draw(canvas, resources->mamma_nest_back, dx - 205, dy + 536);
    for (int i = 0; i < KIDS; ++i) {
        if (kidPlaced[static_cast<std::size_t>(i)]) {
            // The third baby faces the other way.
            kidAnimation[static_cast<std::size_t>(i)]->draw(canvas, dx + KID_AT[i].x, dy + KID_AT[i].y,
                                                             {i == 2 ? -1.0f : 1.0f, 1.0f});
        }
    }
    ElementParts::draw(canvas, resources->mamma_nest, dx - 205, dy + 536);
}

// An id other than these two gives the element's own x and y.
Vector2 ElementMamma::getPosition(const std::string& id) {
    Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_NEST") {
        ElementParts::addMiddle(point, hitAreasList, HIT_NEST);
    } else if (id == "itemKey") {
        point.x += static_cast<float>(itemKey.getX());
        point.y += static_cast<float>(itemKey.getY() - 20);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
