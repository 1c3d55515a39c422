/*
 * Runs a two-part puzzle on one body: spray foam over it, then shave the foam off with a dragged
 * razor until the key falls out. The spray starts from a tap in hitTest, whereas the razor is
 * followed in update by reading the current touch. Both work on foamState, one flag per blob,
 * which redraw draws at the positions in FOAM_POSITION. The flags are also kept in saved state, so
 * a half-shaved animal is restored by readFoam.
 */
#include "app/scenes/game/level4/elements/ElementMammoth.h"

#include <algorithm>
#include <cmath>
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
#include "app/scenes/game/level4/common/AnimationMammoth.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level4::elements {

using core::misc::Common;
using core::misc::Vector2;
using game::common::ElementParts;
using C = Level4Constants;

// Blob centres relative to the element. The index is shared with foamState and the saved array, so
// changing the order would make an older save show the wrong blobs.
const std::array<Vector2, ElementMammoth::FOAM_COUNT> ElementMammoth::FOAM_POSITION = {{
    {134, 346}, {134, 369}, {148, 398}, {119, 311}, {88, 314},  {134, 428}, {3, 334},   {98, 421},  {18, 361},
    {79, 454},  {-56, 355}, {-74, 381}, {-34, 386}, {9, 386},   {74, 343},  {43, 397},  {-8, 299},  {37, 454},
    {-18, 412}, {93, 373},  {74, 402},  {-27, 438}, {19, 421},  {3, 449},   {64, 283},  {-23, 354}, {-56, 412},
    {55, 429},  {42, 338},  {-37, 325}, {97, 286},  {119, 398}, {28, 307},  {57, 311},  {19, 275},  {55, 373},
    {97, 346},
}};

ElementMammoth::ElementMammoth(Level4* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()),
      foamUsed(game->getState(C::STATE_MAMMOTH_FOAM_USED) == 1),
      keySearched(game->getState(C::STATE_MAMMOTH_KEY_SEARCHED) == 1),
      keyTaken(game->getState(C::STATE_MAMMOTH_KEY_TAKEN) == 1),
      itemKey(resources->dd_items.get(), 50.0f, 391.0f, 630.0f, 1.0f, -3.0f) {
    hitAreasList.add(HIT_HEAD, {-115, 308}, 82);
    hitAreasList.add(HIT_BODY, {40, 374}, 174);
    // Depends on foamUsed and keySearched, which the initialiser list has already set.
    readFoam();
    characterAnimation = std::make_unique<common::AnimationMammoth>(game);
    if (resources->mammothAnimationLoader) {
        resources->mammothAnimationLoader->initArmatureComponent(*characterAnimation, "Armature", "", "");
    }
    // After loading, the wool is gone as soon as foam was used, even if the game was left during
    // the spray.
    characterAnimation->woolRemoved = foamUsed;
    if (keySearched && !keyTaken) {
        itemKey.setActiveFast();
    }
}

ElementMammoth::~ElementMammoth() = default;

// Restores the blobs still to be shaved. There are none before the spray or after the key is
// found; in between, the stored array counts only if its length is exactly FOAM_COUNT.
void ElementMammoth::readFoam() {
    foamState.fill(false);
    if (!foamUsed || keySearched) {
        return;
    }
    const core::misc::IntArray stored = game->getArrState(C::ARR_STATE_MAMMOTH_FOAM);
    bool any = false;
    if (stored && stored->size() == static_cast<std::size_t>(FOAM_COUNT)) {
        for (int i = 0; i < FOAM_COUNT; ++i) {
            foamState[static_cast<std::size_t>(i)] = (*stored)[static_cast<std::size_t>(i)] == 1;
            any = any || foamState[static_cast<std::size_t>(i)];
        }
    }
    if (!any) {
        // Foam sprayed and the key still inside: with no blob to shave the key could never drop.
        platform::Log::line("Mammoth: stored foam is missing or broken, the foam is shown whole");
        foamState.fill(true);
    }
}

// Builds a new array each time and hands it to the game state without saving; the caller has to
// call saveState afterwards.
void ElementMammoth::storeFoam() {
    auto flags = std::make_shared<std::vector<int>>(static_cast<std::size_t>(FOAM_COUNT));
    for (int i = 0; i < FOAM_COUNT; ++i) {
        (*flags)[static_cast<std::size_t>(i)] = foamState[static_cast<std::size_t>(i)] ? 1 : 0;
    }
    game->setArrState(C::ARR_STATE_MAMMOTH_FOAM, flags);
}

// Reaching 0 is what releases the key.
int ElementMammoth::foamLeft() const {
    return static_cast<int>(std::count(foamState.begin(), foamState.end(), true));
}

void ElementMammoth::shake() {
    ElementParts::playSound(*game, &managers::GameSounds::elephant);
    characterAnimation->itemHead.shake(game::common::ItemInteractive::SHAKE_TIME);
}

bool ElementMammoth::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    if (itemKey.isActive() && itemKey.hitTest(hitX, hitY, drawX, y)) {
        keyTaken = true;
        ElementParts::takeDropped(*game, itemKey, C::INVENTORY_KEY_MAMMOTH, C::STATE_MAMMOTH_KEY_TAKEN);
        return true;
    }
    // During a drag the touch belongs to the razor, so it must not also make the animal trumpet.
    // The key above can still be picked up.
    if (razorDragged) {
        return false;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    if (ElementParts::isHit(hits, HIT_HEAD)) {
        shake();
        return true;
    }
    if (!ElementParts::isHit(hits, HIT_BODY)) {
        return false;
    }
    if (game->inventory->activeItem == C::INVENTORY_FOAM) {
        ElementParts::playSound(*game, &managers::GameSounds::spray);
        // Starts the spray, which update carries out. The array is stored as fully covered right
        // away although foamState fills up blob by blob, so a game left during the spray comes
        // back with the whole foam.
        foamUsed = true;
        foamAnimationTime = FOAM_TIME;
        foamIndex = 0;
        game->setArrState(C::ARR_STATE_MAMMOTH_FOAM,
                          std::make_shared<std::vector<int>>(static_cast<std::size_t>(FOAM_COUNT), 1));
        game->inventory->removeItem(C::INVENTORY_FOAM);
        game->setState(C::STATE_MAMMOTH_FOAM_USED, 1);
        game->saveState(true);
        return true;
    }
    // A tap on the body with anything else in hand, the razor included, gets the same answer as
    // one on the head.
    shake();
    return true;
}

void ElementMammoth::update() {
    characterAnimation->update();
    const core::misc::GameAction* action = game->gameAction;
    const float drawX = static_cast<float>(game->getDrawX(x));
    // The razor waits for the spray to end: a blob still to come must not count as shaved.
    if (action != nullptr && foamUsed && !keySearched && foamAnimationTime == 0 && !razorDragged &&
        game->inventory->activeItem == C::INVENTORY_RAZOR && action->touchDown && game->swipeAllowed) {
        // The touch must land on the body to start a drag; once started, it continues wherever the
        // finger goes.
        const std::vector<int> hits = hitAreasList.hitTest(static_cast<int>(action->currentPosition.x),
                                                           static_cast<int>(action->currentPosition.y),
                                                           static_cast<int>(drawX), y);
        if (ElementParts::isHit(hits, HIT_BODY)) {
            ElementParts::playSound(*game, &managers::GameSounds::click);
            // Claims the gesture for the razor; the flag is given back when the touch ends.
            game->swipeAllowed = false;
            razorDragged = true;
            razorAngle = RAZOR_START_ANGLE;
            razorPosition = {action->currentPosition.x - drawX, action->currentPosition.y};
        }
    }
    if (razorDragged && action != nullptr && action->touchDown) {
        const Vector2 touch{action->currentPosition.x - drawX, action->currentPosition.y - static_cast<float>(y)};
        if (Common::distance(touch.x, touch.y, razorPosition.x, razorPosition.y) > 3.0f) {
            const float d = std::atan2(touch.y - razorPosition.y, touch.x - razorPosition.x);
            // Only 0.3 of the step is applied per update, so the blade swings round gradually
            // instead of jumping to the new direction. The angle is in radians, as atan2 returns
            // it.
            razorAngle += Common::getAnglesStep(d, razorAngle) * static_cast<float>(Common::getAnglesDir(d, razorAngle)) *
                          0.3f;
            razorPosition = {action->currentPosition.x - drawX, action->currentPosition.y};
        }
        bool shaved = false;
        // One update may remove several blobs. A cleared flag is not set again here, so a blob is
        // shaved once.
        for (int i = 0; i < FOAM_COUNT; ++i) {
            const Vector2& p = FOAM_POSITION[static_cast<std::size_t>(i)];
            if (foamState[static_cast<std::size_t>(i)] &&
                Common::distance(p.x, p.y + static_cast<float>(y), razorPosition.x, razorPosition.y) <
                    SHAVE_DISTANCE) {
                foamState[static_cast<std::size_t>(i)] = false;
                shaved = true;
            }
        }
        // Storing and saving happen only when a blob went, not on each update of the drag.
        if (shaved) {
            storeFoam();
            // The last blob ends the puzzle: the key is recorded as found and the razor leaves the
            // inventory, both before the single save below. The drag flag stays set until the
            // finger lifts, so the touch flag is still given back.
            if (foamLeft() == 0 && !keySearched) {
                game->setState(C::STATE_MAMMOTH_KEY_SEARCHED, 1);
                keySearched = true;
                ElementParts::playSound(*game, &managers::GameSounds::keyDropDown);
                ElementParts::playSound(*game, &managers::GameSounds::elephant);
                game->inventory->removeItem(C::INVENTORY_RAZOR);
                characterAnimation->itemHead.shake(game::common::ItemInteractive::SHAKE_TIME);
                itemKey.setActive(true);
            }
            game->saveState(true);
        }
    }
    // A missing action counts as a lifted finger. Without this, swipeAllowed would stay false
    // after a drag and no new one could start.
    if (razorDragged && (action == nullptr || !action->touchDown)) {
        game->swipeAllowed = true;
        razorDragged = false;
    }
    if (foamAnimationTime > 0) {
        foamAnimationTime -= 1;
        foamSprayAnimation.updateFramesLoop();
        // One blob appears per update, in table order, so FOAM_TIME must be at least FOAM_COUNT
        // for the whole foam to show before the razor is allowed.
        if (foamIndex < FOAM_COUNT) {
            foamState[static_cast<std::size_t>(foamIndex)] = true;
            foamIndex += 1;
        }
        // The wool goes only when the spray ends, with the blobs already in front of it.
        if (foamAnimationTime == 0) {
            characterAnimation->woolRemoved = true;
        }
    }
    itemKey.update();
}

void ElementMammoth::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemKey.draw(canvas, dx, dy, C::DD_KEY_MAMMOTH);
        return;
    }
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level4Resources& r = *resources;
    characterAnimation->draw(canvas, dx + 21, dy + 566, {1.0f, 1.0f});
    // Blobs are drawn after the animal and therefore lie on top of it.
    if (r.mammoth_foam) {
        for (int i = 0; i < FOAM_COUNT; ++i) {
            if (foamState[static_cast<std::size_t>(i)]) {
                const Vector2& p = FOAM_POSITION[static_cast<std::size_t>(i)];
                r.mammoth_foam->draw(canvas, dx + p.x, dy + p.y, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
            }
        }
    }
    if (foamAnimationTime > 0) {
        // The bottle circles with a radius of 40 units, turning 0.1 radian per update, about 63
        // updates for a full turn. The spray uses the same angle, so it keeps a fixed distance
        // from the bottle.
        const float t = 0.1f * static_cast<float>(foamAnimationTime);
        ElementParts::draw(canvas, r.mammoth_foam_bottle, dx + 40 * std::cos(t), dy + 351 + 40 * std::sin(t));
        if (r.mammoth_foam_spray) {
            r.mammoth_foam_spray->draw(canvas, dx + 9 + 40 * std::cos(t), dy + 328 + 40 * std::sin(t),
                                       foamSprayAnimation.currentFrame);
        }
    }
    // The razor vanishes as soon as the key is found, even if the finger is still down. Its angle
    // is converted from radians to degrees for drawing.
    if (razorDragged && !keySearched && r.mammoth_razor) {
        r.mammoth_razor->draw(canvas, dx + razorPosition.x, dy + razorPosition.y, 0, {1.0f, 1.0f},
                              razorAngle * 180.0f / 3.14159265f, {0.7f, 0.5f});
    }
}

// The head has no id here, so asking for it gives the element's own x and y, like any unknown
// name.
Vector2 ElementMammoth::getPosition(const std::string& id) {
    Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_BODY") {
        ElementParts::addMiddle(point, hitAreasList, HIT_BODY);
    } else if (id == "itemKey") {
        point.x += static_cast<float>(itemKey.getX());
        point.y += static_cast<float>(itemKey.getY() - 20);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level4::elements
