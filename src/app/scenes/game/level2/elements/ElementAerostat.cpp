/*
 * Runs a floating balloon that sinks as three bags are hung on it, and gives up its key once all
 * three are there. A tap in hitTest changes the flags and the saved state and sets a new target
 * height. Each update then eases the balloon towards that height and moves the rope and the hit
 * circles along, and redraw paints the result on the main layer. Heights are kept relative to the
 * element's y, so taps, drawing and getPosition all add balloonY.
 */
#include "app/scenes/game/level2/elements/ElementAerostat.h"

#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemSpring.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

using gc::ElementParts;
using core::misc::Vector2;
using C = Level2Constants;

namespace {

// The slot holds 1 once the bag hangs. The draw offsets are measured from the floating balloon, so
// the bag moves with it.
struct BagPlace {
    int item;
    int stateId;
    float drawX;
    float drawY;
};
// Bags 1, 2 and 3: the item that hangs it on, its slot, where it hangs on the basket.
constexpr BagPlace BAG_PLACES[ElementAerostat::BAGS] = {
    {C::INVENTORY_BAG1, C::STATE_AEROSTAT_BAG1_PLACED, -24, 195},
    {C::INVENTORY_BAG2, C::STATE_AEROSTAT_BAG2_PLACED, 14, 195},
    {C::INVENTORY_BAG3, C::STATE_AEROSTAT_BAG3_PLACED, -5, 194},
};

} // namespace

// Restores the key and bags from the saved slots before the height is worked out, as the height
// depends on the number of bags.
ElementAerostat::ElementAerostat(Level2* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {
    // Two circles share the id HIT_BALLOON. Their order matters: placeCircles replaces them by
    // index, 0 for the basket and 1 for the balloon above it.
    hitAreasList.add(HIT_BALLOON, {3, 195}, 34);
    hitAreasList.add(HIT_BALLOON, {1, 125}, 52);
    hitAreasList.add(HIT_KEY, {0, -ROPE_DIST}, 41);
    keyTaken = game->getState(C::STATE_AEROSTAT_KEY_TAKEN) == 1;
    for (int i = 0; i < BAGS; ++i) {
        bagPlaced[i] = game->getState(BAG_PLACES[i].stateId) == 1;
    }
    spring = std::make_unique<gc::ItemSpring>(resources->aerostat_rope.get(), nullptr, 90, 10);
    // The first flag picks the end of the rope, the second holds it in place; hitTest passes false
    // for both to let the key's end go.
    spring->setPosition(true, true, 0.0f, 77.0f);
    spring->setPosition(false, true, 0.0f, -static_cast<float>(ROPE_DIST));
    spring->reset();
    calcTargetY();
    // A restored balloon starts where it belongs.
    balloonY = targetY;
    placeCircles();
}

ElementAerostat::~ElementAerostat() = default;

int ElementAerostat::bagsPlaced() const {
    int n = 0;
    for (bool placed : bagPlaced) {
        n += placed ? 1 : 0;
    }
    return n;
}

// With no bag the target is -50, with one -20, with two 10; the third bag sends it to LOW_Y
// instead of following the formula.
void ElementAerostat::calcTargetY() {
    const int n = bagsPlaced();
    targetY = n == BAGS ? LOW_Y : 30.0f * static_cast<float>(n) - 50.0f;
}

void ElementAerostat::placeCircles() {
    hitAreasList.replace(HIT_BALLOON, {3, balloonY + 195}, 34, 0);
    hitAreasList.replace(HIT_BALLOON, {1, balloonY + 125}, 52, 1);
    hitAreasList.replace(HIT_KEY, {keyX, balloonY - ROPE_DIST}, 41, 0);
}

bool ElementAerostat::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // The key is tested before the balloon, so it wins where the circles overlap. Until all three
    // bags hang, a tap on it counts for nothing.
    if (!keyTaken && bagsPlaced() == BAGS && ElementParts::isHit(hits, HIT_KEY)) {
        keyTaken = true;
        hideRopeTime = HIDE_ROPE_TIME;
        // The rope comes loose and falls.
        spring->setPosition(false, false, keyX, -static_cast<float>(ROPE_DIST));
        ElementParts::takeItem(*game, C::INVENTORY_KEY_AEROSTAT, C::STATE_AEROSTAT_KEY_TAKEN);
        return true;
    }
    // While the mouth is moving, the balloon takes no taps, bags included.
    if (mouthTime > 0 || !ElementParts::isHit(hits, HIT_BALLOON)) {
        return false;
    }
    for (int i = 0; i < BAGS; ++i) {
        // Only the item now active in the inventory can be hung, and the return limits a tap to
        // one bag.
        if (!bagPlaced[i] && game->inventory->activeItem == BAG_PLACES[i].item) {
            ElementParts::playSound(*game, &managers::GameSounds::itemPick);
            bagPlaced[i] = true;
            game->inventory->removeItem(BAG_PLACES[i].item);
            game->setState(BAG_PLACES[i].stateId, 1);
            // Saved after both the item's removal and the slot's change, so the two are stored
            // together.
            game->saveState(true);
            calcTargetY();
            return true;
        }
    }
    // Reached when no fitting bag is active: the balloon just speaks.
    ElementParts::playSound(*game, &managers::GameSounds::clownSmallVoice);
    mouthTime = MOUTH_TIME;
    return true;
}

void ElementAerostat::update() {
    handTime += 0.2f;
    floatTime += 0.1f;
    if (mouthTime > 0) {
        mouthTime -= 1;
        // The hand swings faster during speech: 0.5 a step in place of 0.2.
        handTime += 0.3f;
        if (mouthTime == 0) {
            // Random frames could leave the mouth open, so the last step puts it back to frame 0.
            mouthAnimation.setFrame(0);
        } else {
            mouthAnimation.updateFramesRandom(false);
        }
    }
    // Covers a tenth of the remaining way each step: from -50 towards -20 it goes to -47, then to
    // -44.3.
    balloonY += (targetY - balloonY) * 0.1f;
    // Skipped once the key is taken, or the loose end of the rope would be pinned again.
    if (!keyTaken) {
        keyFloatTime += 0.05f;
        keyX = 20.0f * std::sin(keyFloatTime);
        spring->setPosition(false, true, keyX, -static_cast<float>(ROPE_DIST));
    }
    if (hideRopeTime > 0) {
        hideRopeTime -= 1;
    }
    spring->update();
    // Comes last, so the circles use this step's balloonY and keyX.
    placeCircles();
}

void ElementAerostat::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != gc::ILevel::LAYER_MAIN) {
        return;
    }
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    // Sways the basket and its parts by up to 5 either way; the rope, key and hit circles do not
    // follow it.
    const float bob = 5.0f * std::cos(floatTime);
    const Level2Resources& r = *resources;
    // The rope is drawn first, behind the basket. It stays for HIDE_ROPE_TIME updates after the
    // key is gone, long enough to be seen falling.
    if (!keyTaken || hideRopeTime > 0) {
        spring->draw(canvas, dx, dy + balloonY, 0);
        if (!keyTaken && r.aerostat_key) {
            r.aerostat_key->draw(canvas, dx + keyX, dy - ROPE_DIST + balloonY, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
        }
    }
    const float by = dy + balloonY + bob;
    ElementParts::draw(canvas, r.aerostat_base, dx - 60, by + 70);
    if (r.aerostat_mouth) {
        r.aerostat_mouth->draw(canvas, dx - 4, by + 174, mouthAnimation.currentFrame);
    }
    // Holds addresses of the unique_ptrs, since these cannot be copied and must stay with the
    // resources.
    const std::unique_ptr<core::graphics::SimpleSprite>* bagSprites[BAGS] = {&r.aerostat_bag1, &r.aerostat_bag2,
                                                                             &r.aerostat_bag3};
    for (int i = 0; i < BAGS; ++i) {
        if (bagPlaced[i]) {
            ElementParts::draw(canvas, *bagSprites[i], dx + BAG_PLACES[i].drawX, by + BAG_PLACES[i].drawY);
        }
    }
    if (r.aerostat_hand) {
        r.aerostat_hand->draw(canvas, dx - 1, by + 190, 0, {1.0f, 1.0f}, 10.0f * std::cos(handTime), {1.0f, 1.0f});
    }
}

Vector2 ElementAerostat::getPosition(const std::string& id) {
    // Bags are hung on the basket, the lower circle: clear of the inventory row however high it floats.
    if (id == "HIT_BALLOON") {
        return {static_cast<float>(x) + 3.0f, static_cast<float>(y) + balloonY + 195.0f};
    }
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_BALLOON", HIT_BALLOON}, {"HIT_KEY", HIT_KEY}});
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
