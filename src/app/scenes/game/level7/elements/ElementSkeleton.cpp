/*
 * Runs a figure that is completed with two inventory items and then gives up a key. Taps enter
 * through hitTest, which either places a piece and saves, starts an animation, or sets keyTime.
 * The hand-over ends in update, which counts keyTime down, releases the key and saves. The placed
 * flags live in the animation object, so the picture and the tap rules read the same values. The
 * constructor rebuilds the whole scene from the saved states.
 */
#include "app/scenes/game/level7/elements/ElementSkeleton.h"

#include <vector>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "app/scenes/game/level7/common/AnimationSkeleton.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

using game::common::CharacterAnimation;
using game::common::ElementParts;
using C = Level7Constants;

ElementSkeleton::ElementSkeleton(Level7* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY),
      game(level->game),
      resources(level->levelResources.get()),
      keySearched(level->game->getState(C::STATE_KEY_SKELETON_SEARCHED) == 1),
      keyTaken(level->game->getState(C::STATE_KEY_SKELETON_TAKEN) == 1) {
    // The areas overlap on purpose of order: the HIT_KEY circle lies wholly inside the first
    // HIT_SKELETON circle, since their centres are about 3 apart and 45 + 3 is less than 56. A tap
    // on the key therefore reports both ids, and the order of the tests in hitTest decides which
    // one counts.
    hitAreasList.add(HIT_HEAD, {-8.0f, 282.0f}, 46);
    hitAreasList.add(HIT_KEY, {-8.0f, 375.0f}, 45);
    hitAreasList.add(HIT_SKELETON, {-7.0f, 378.0f}, 56);
    hitAreasList.add(HIT_SKELETON, {-3.0f, 519.0f}, 56);
    hitAreasList.add(HIT_SKELETON, {-7.0f, 449.0f}, 66);
    itemKey = std::make_unique<game::common::ItemDropDown>(resources->dd_items.get(), -8.0f, 375.0f, 630.0f, 1.0f,
                                                           -8.0f);
    characterAnimation =
        CharacterAnimation::bound<common::AnimationSkeleton>(game, resources->skeletonAnimationLoader.get());
    characterAnimation->headPlaced = game->getState(C::STATE_SKELETON_HEAD_PLACED) == 1;
    characterAnimation->handPlaced = game->getState(C::STATE_SKELETON_HAND_PLACED) == 1;
    // The animation's flag follows keySearched, not keyTaken, because the figure stops holding the
    // key once it has dropped, even if nobody has picked it up.
    characterAnimation->keyTaken = keySearched;
    // A key that had dropped but was not picked up before the save is put back, or it could not be
    // collected after loading.
    if (keySearched && !keyTaken) {
        itemKey->setActiveFast();
    }
}

ElementSkeleton::~ElementSkeleton() = default;

// The reference points at the animation's own flag, so setting it also changes the figure. The
// active item is the one removed, so the caller must first check that it is the piece that belongs
// to stateId. Saving comes last so that the state and the inventory are stored together.
void ElementSkeleton::place(bool& placed, int stateId) {
    ElementParts::playSound(*game, &managers::GameSounds::click);
    placed = true;
    game->setState(stateId, 1);
    game->inventory->removeItem(game->inventory->activeItem);
    game->saveState(true);
}

// Tests run from the most specific target to the least: the dropped key, the held key, the head,
// then the body.
bool ElementSkeleton::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    if (ElementParts::pickUpKey(*game, *itemKey, hitX, hitY, drawX, y, C::INVENTORY_KEY_SKELETON,
                                C::STATE_KEY_SKELETON_TAKEN)) {
        keyTaken = true;
        return true;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    const int item = game->inventory->activeItem;
    common::AnimationSkeleton& skeleton = *characterAnimation;
    // With the skull or the hand active this branch is skipped, so a tap on the key circle can
    // reach the placing code below.
    if (!keySearched && ElementParts::isHit(hits, HIT_KEY) && item != C::INVENTORY_SKULL &&
        item != C::INVENTORY_HAND) {
        if (skeleton.headPlaced && skeleton.handPlaced) {
            skeleton.takeKey();
            // The key is not released here. The countdown starts at 30 and update releases the key
            // on the 30th call after this.
            keyTime = KEY_TIME;
        } else {
            skeleton.shakeKey();
        }
        return true;
    }
    // Without a head the tap goes on to the body test, and the skull is accepted on the
    // HIT_SKELETON circles.
    if (ElementParts::isHit(hits, HIT_HEAD) && skeleton.headPlaced) {
        skeleton.jumpHead();
        return true;
    }
    if (!ElementParts::isHit(hits, HIT_SKELETON)) {
        return false;
    }
    if (item == C::INVENTORY_HAND) {
        place(skeleton.handPlaced, C::STATE_SKELETON_HAND_PLACED);
        return true;
    }
    if (item == C::INVENTORY_SKULL) {
        place(skeleton.headPlaced, C::STATE_SKELETON_HEAD_PLACED);
        return true;
    }
    if (skeleton.headPlaced) {
        skeleton.jumpHead();
        return true;
    }
    return false;
}

void ElementSkeleton::update() {
    // Zero means no hand-over is running, so the release below happens once per countdown.
    if (keyTime > 0) {
        --keyTime;
        if (keyTime == 0) {
            keySearched = true;
            characterAnimation->keyTaken = true;
            ElementParts::releaseKey(*game, *itemKey);
            // The state is saved only when the countdown ends. If the game closes earlier, the key
            // is still held after loading and can be asked for again.
            game->setState(C::STATE_KEY_SKELETON_SEARCHED, 1);
            game->saveState(true);
        }
    }
    characterAnimation->update();
    itemKey->update();
}

void ElementSkeleton::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float drawX = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    if (layerId == game::common::ILevel::LAYER_MAIN) {
        characterAnimation->draw(canvas, drawX, top + 560.0f, {1.0f, 1.0f});
    } else if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemKey->draw(canvas, drawX, top, C::DD_KEY_SKELETON);
    }
}

// Positions start from the plain x, while hitTest and redraw use getDrawX. The key is handled
// apart because its point comes from the drop item, not from a hit area.
core::misc::Vector2 ElementSkeleton::getPosition(const std::string& id) {
    if (id == "itemKey") {
        core::misc::Vector2 p{static_cast<float>(x), static_cast<float>(y)};
        ElementParts::addDropPoint(p, *itemKey);
        return p;
    }
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_SKELETON", HIT_SKELETON}, {"HIT_KEY", HIT_KEY}});
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
