/*
 * Adds a ball to take and a key hidden behind the second patch to the common patched chair. The
 * base class deals with the patches, springs and scissors, using the places given here. hitTest
 * answers the key and the ball first and leaves other taps to the base. Taking either item is
 * saved at once, whereas the uncovered key is derived from the removed patch.
 */
#include "app/scenes/game/level1/elements/ElementChair.h"

#include <algorithm>

#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/common/ElementParts.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level1::elements {

using common::ElementParts;

using C = Level1Constants;
using core::misc::Vector2;
using core::misc::Vector3;

namespace {
// Element-local centre, sideways speed, scissors direction (degrees) of each patch.
struct PatchPlace {
    float x, y, speedX;
    int scissors;
};
// Row i belongs to patch i. The centres lie within a few units of the patch hit areas set in the
// constructor, so moving a patch means changing both.
constexpr PatchPlace PATCHES[] = {{70, 359, 5, 146}, {-138, 436, -5, -27}, {52, 541, 2, -135}};
// In the same order as PATCHES, each point near the centre of its patch.
const std::vector<Vector3> SPRINGS = {{52, 372, 0}, {-127, 441, -127}, {42, 526, 117}};
} // namespace

ElementChair::ElementChair(Level1* level, int elementKind, int elementX, int elementY)
    : SElementChair(level, elementKind, elementX, elementY) {
    hitAreasList.add(HIT_BALL, {-74, 440}, 27);
    hitAreasList.add(HIT_PATCH1, {68, 357}, 33);
    hitAreasList.add(HIT_PATCH2, {-143, 437}, 33);
    hitAreasList.add(HIT_PATCH3, {52, 548}, 33);
    itemKey = std::make_unique<common::ItemDropDown>(resources->dd_items.get(), -147.0f, 459.0f, 630.0f, -3.0f, -5.0f);
    setupPatches(3, C::STATE_CHAIR_PATCH1_REMOVED);
    ballTaken = game->getState(C::STATE_BALL_TAKEN) == 1;
    // The uncovered key has no saved state of its own, so patchRemoved must already be restored at
    // this point. HIT_PATCH2 doubles as the index of the patch.
    keySearched = patchRemoved[HIT_PATCH2];
    keyTaken = game->getState(C::STATE_CHAIR_KEY_TAKEN) == 1;
    // Uncovered but not yet taken: the key is shown again without its drop sound.
    if (keySearched && !keyTaken) {
        itemKey->setActiveFast();
    }
}

ElementChair::~ElementChair() = default;

void ElementChair::setPatchesPosition() {
    // Stops at the shorter of the two lists, so patches without a row in the table keep their
    // values.
    for (std::size_t i = 0; i < patchObjects.size() && i < std::size(PATCHES); ++i) {
        patchObjects[i].x = PATCHES[i].x;
        patchObjects[i].y = PATCHES[i].y;
        patchObjects[i].speedX = PATCHES[i].speedX;
        scissorsRotations[i] = PATCHES[i].scissors;
    }
}

// Relies on activePatchId still naming the patch that has just come off; the other two hide
// nothing.
void ElementChair::processPatchRemove() {
    if (activePatchId == HIT_PATCH2) {
        keySearched = true;
        playSound(&managers::GameSounds::keyDropDown);
        itemKey->setActive(true);
    }
}

bool ElementChair::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    if (itemKey->hitTest(hitX, hitY, drawX, y)) {
        playSound(&managers::GameSounds::keyPick);
        keyTaken = true;
        itemKey->setActive(false);
        game->inventory->addItem(C::INVENTORY_KEY_CHAIR);
        game->setState(C::STATE_CHAIR_KEY_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    // Once the ball is gone its area is no longer tested, and a tap there goes on to the base
    // class.
    if (!ballTaken) {
        const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
        if (std::find(hits.begin(), hits.end(), HIT_BALL) != hits.end()) {
            playSound(&managers::GameSounds::itemPick);
            ballTaken = true;
            game->inventory->addItem(C::INVENTORY_BALL);
            game->setState(C::STATE_BALL_TAKEN, 1);
            game->saveState(true);
            return true;
        }
    }
    return SElementChair::hitTest(hitX, hitY);
}

void ElementChair::update() {
    SElementChair::update();
    itemKey->update();
}

void ElementChair::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const int drawX = game->getDrawX(x);
    const float dx = static_cast<float>(drawX);
    const float dy = static_cast<float>(y);
    // The key belongs to the front layer alone, so a main layer pass does not paint it.
    if (layerId == common::ILevel::LAYER_FRONT) {
        itemKey->draw(canvas, dx, dy, C::DD_KEY_CHAIR);
        return;
    }
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    game::common::ElementParts::draw(canvas, resources->chair_base, dx - 198, dy + 322);
    if (!ballTaken) {
        game::common::ElementParts::draw(canvas, resources->chair_ball, dx - 104, dy + 412);
    }
    // Springs go before patches, so a patch still in place covers its spring, and the scissors
    // come last to stay on top.
    drawSprings(canvas, drawX, SPRINGS);
    drawPatches(canvas, resources->chair_patch, drawX);
    drawScissors(canvas, drawX);
}

// An id not listed leaves local at zero and yields the element's origin; of the patches only the
// second can be asked for. The key's point is raised by 20.
Vector2 ElementChair::getPosition(const std::string& id) {
    Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    Vector2 local{};
    if (id == "HIT_PATCH2") {
        local = hitAreasList.getMiddle(HIT_PATCH2);
    } else if (id == "HIT_BALL") {
        local = hitAreasList.getMiddle(HIT_BALL);
    } else if (id == "itemKey") {
        local = {static_cast<float>(itemKey->getX()), static_cast<float>(itemKey->getY()) - 20.0f};
    }
    return {point.x + local.x, point.y + local.y};
}

} // namespace com::velk::quillmoor::scenes::game::level1::elements
