/*
 * Runs the sport corner of level 5: it turns taps and ring drags into saved progress, then
 * animates and draws the result. The constructor rebuilds flags and counters from the game's state
 * slots. Taps arrive through hitTest, which starts a punch or shake by setting counters; update
 * counts these down one step per call, and redraw only reads them. Ring dragging bypasses hitTest,
 * as update polls the touch itself. Progress goes out through setState followed by saveState, and
 * the searched flags keep an item from falling twice.
 */
#include "app/scenes/game/level5/elements/ElementSport.h"

#include <algorithm>
#include <string>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDoor.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/elements/SElementPickUp.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Fountain.h"
#include "core/misc/GameAction.h"
#include "core/misc/Math.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

using C = Level5Constants;
using common::ItemInteractive;
using core::misc::Math;
using common::ElementParts;

namespace {
// Degrees around the bag from which the gloves may strike. With y growing downwards, 35 is the
// lower right and 215 the upper left.
constexpr std::array<int, 4> PUNCH_DIRECTIONS = {35, -35, 135, 215};
// Turns degrees into the radians that Math::cos and Math::sin take; angles handed to a sprite's
// draw stay in degrees.
constexpr float DEG = Math::PI / 180.0f;
// Where item 1 … 4 are drawn; item 2 stands at the top of its circles, as items 3 and 4 do.
constexpr std::array<core::misc::Vector2, 4> ITEM_AT = {{{-103, 437}, {-41, 313}, {-86, 313}, {-125, 321}}};
// Centres while ringsPosition is 0; update shifts the two circles from here in opposite
// directions.
constexpr core::misc::Vector2 RING1_CENTRE{-98, 179};
constexpr core::misc::Vector2 RING2_CENTRE{-27, 179};
constexpr int RING_RADIUS = 32;

// A stored count outside 0..limit is read as the nearest end of it.
int clampStored(int stored, int limit, const char* what) {
    // With a limit of 5, a stored 7 becomes 5 and a stored -2 becomes 0; a value within range is
    // returned without a log line.
    const int value = std::clamp(stored, 0, limit);
    if (value != stored) {
        platform::Log::line(std::string("Level 5: the stored ") + what + " " + std::to_string(stored) +
                            " is out of range, read as " + std::to_string(value));
    }
    return value;
}
} // namespace

ElementSport::ElementSport(Level5* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {
    // Three overlapping circles under one id cover the tall bag, together reaching from y 93 to y
    // 359 without a gap.
    for (float cy : {301.0f, 151.0f, 231.0f}) {
        hitAreasList.add(HIT_BAG, {142, cy}, 58);
    }
    hitAreasList.add(HIT_BALL, {75, 528}, 45);
    hitAreasList.add(HIT_DOOR_CLOSE, {55, 483}, 76);
    hitAreasList.add(HIT_DOOR_OPEN, {-60, 483}, 76);
    hitAreasList.add(HIT_ITEM1, {-57, 458}, 21);
    hitAreasList.add(HIT_ITEM1, {-32, 458}, 21);
    hitAreasList.add(HIT_ITEM1, {-83, 456}, 21);
    hitAreasList.add(HIT_ITEM2, {-17, 372}, 27);
    hitAreasList.add(HIT_ITEM2, {-17, 340}, 27);
    hitAreasList.add(HIT_ITEM3, {-70, 375}, 19);
    hitAreasList.add(HIT_ITEM3, {-70, 331}, 19);
    hitAreasList.add(HIT_ITEM3, {-70, 351}, 19);
    hitAreasList.add(HIT_ITEM4, {-108, 374}, 20);
    hitAreasList.add(HIT_ITEM4, {-108, 341}, 20);
    hitAreasList.add(HIT_RING1, RING1_CENTRE, RING_RADIUS);
    hitAreasList.add(HIT_RING2, RING2_CENTRE, RING_RADIUS);

    drumStickSearched = game->getState(C::STATE_DRUM_STICK_SEARCHED) == 1;
    drumStickTaken = game->getState(C::STATE_DRUM_STICK_TAKEN) == 1;
    xylophoneSearched = game->getState(C::STATE_XYLOPHONE_SEARCHED) == 1;
    xylophoneTaken = game->getState(C::STATE_XYLOPHONE_TAKEN) == 1;
    punchesCount = clampStored(game->getState(C::STATE_PUNCHES_COUNT), PUNCHES, "punches");
    // Has no slot of its own: a full punch count means the toy is already out, so a reload cannot
    // drop it again.
    toySearched = punchesCount == PUNCHES;
    toyTaken = game->getState(C::STATE_CAR_TAKEN) == 1;
    const int storedRings = game->getState(C::STATE_SPORT_RINGS_POSITION);
    ringsPosition = std::clamp(static_cast<float>(storedRings), -RINGS_RANGE, RINGS_RANGE);
    if (ringsPosition != static_cast<float>(storedRings)) {
        platform::Log::line("Level 5: the stored rings position " + std::to_string(storedRings) +
                            " is out of range, read as " + std::to_string(static_cast<int>(ringsPosition)));
    }

    itemDrumStick = std::make_unique<common::ItemDropDown>(resources->dd_items.get(), -100.0f, -15.0f, 630.0f, -1.0f, 1.0f);
    itemXylophone = std::make_unique<common::ItemDropDown>(resources->dd_items.get(), -23.0f, -15.0f, 630.0f, 1.0f, 1.0f);
    itemToy = std::make_unique<common::ItemDropDown>(resources->dd_items.get(), 141.0f, 345.0f, 630.0f, 1.0f);
    itemBall = std::make_unique<ItemInteractive>(resources->sport_ball.get());
    // Same order as HIT_ITEM1 to HIT_ITEM4 and ITEM_AT, since one index selects picture, tap area
    // and position.
    const core::graphics::SimpleSprite* pictures[4] = {resources->sport_item1.get(), resources->sport_item2.get(),
                                                        resources->sport_item3.get(), resources->sport_item4.get()};
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] = std::make_unique<ItemInteractive>(pictures[i]);
    }
    itemPunchingBag = std::make_unique<ItemInteractive>(nullptr);
    itemDoor = std::make_unique<common::ItemDoor>(resources->sport_box_door.get(), false,
                                                  game->getState(C::STATE_SPORT_DOOR_OPENED) == 1, 0.1f);
    particlesFountain = std::make_unique<core::misc::Fountain>(resources->sport_punching_bag_particles.get(), 15);

    // An item released earlier but not yet picked up must be put back here: its searched flag is
    // set, so nothing would let it fall again.
    if (drumStickSearched && !drumStickTaken) {
        itemDrumStick->setActiveFast();
    }
    if (xylophoneSearched && !xylophoneTaken) {
        itemXylophone->setActiveFast();
    }
    if (toySearched && !toyTaken) {
        itemToy->setActiveFast();
    }
}

// Defined here because the header only forward-declares the item types, and unique_ptr needs the
// full type to delete its object.
ElementSport::~ElementSport() = default;

bool ElementSport::isDoorOpen() const {
    return itemDoor->opened;
}

// Offers the tap to one candidate after another and returns true at the first that uses it, so the
// order of the tests decides who wins where areas overlap. Dropped items come first, as they are
// drawn on the front layer.
bool ElementSport::hitTest(int hitX, int hitY) {
    auto take = [&](common::ItemDropDown& item, bool& taken, int inventoryId, int slot) {
        return SElementPickUp::takeDropDown(*game, item, hitX, hitY, game->getDrawX(x), y, taken, inventoryId, slot);
    };
    if (take(*itemDrumStick, drumStickTaken, C::INVENTORY_DRUM_STICK, C::STATE_DRUM_STICK_TAKEN) ||
        take(*itemXylophone, xylophoneTaken, C::INVENTORY_XYLOPHONE, C::STATE_XYLOPHONE_TAKEN) ||
        take(*itemToy, toyTaken, C::INVENTORY_CAR, C::STATE_CAR_TAKEN)) {
        return true;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    auto hit = [&](int id) { return ElementParts::isHit(hits, id); };
    if (!itemDoor->opened && hit(HIT_DOOR_OPEN)) {
        ElementParts::playSound(*game, &managers::GameSounds::doorOpen);
        itemDoor->open();
        game->setState(C::STATE_SPORT_DOOR_OPENED, 1);
        game->saveState(true);
        return true;
    }
    // Item 1 is behind the door, so it reacts only while the door is open. It is tested before the
    // closing area because the two circles overlap slightly near x -15.
    if (itemDoor->opened && hit(HIT_ITEM1)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemJump);
        items[0]->jump();
        return true;
    }
    // This circle also covers much of the ball's, so with the door open a tap in the shared part
    // closes the door instead of making the ball jump.
    if (itemDoor->opened && hit(HIT_DOOR_CLOSE)) {
        ElementParts::playSound(*game, &managers::GameSounds::doorOpen);
        itemDoor->close();
        game->setState(C::STATE_SPORT_DOOR_OPENED, 0);
        game->saveState(true);
        return true;
    }
    for (int id : {HIT_ITEM2, HIT_ITEM3, HIT_ITEM4}) {
        if (hit(id)) {
            ElementParts::playSound(*game, &managers::GameSounds::itemJump);
            // The ids of the four items must stay consecutive: HIT_ITEM3 is 6, minus HIT_ITEM1 at
            // 4 gives items[2].
            items[static_cast<std::size_t>(id - HIT_ITEM1)]->jump();
            return true;
        }
    }
    // A new punch has to wait until the running one has counted down to 0, so punches never
    // overlap.
    if (punchTime == 0 && hit(HIT_BAG)) {
        if (game->inventory->activeItem != C::INVENTORY_GLOVES) {
            ElementParts::playSound(*game, &managers::GameSounds::rotate);
            // Without the gloves the bag only sways, at less than half the strength of a real hit,
            // and nothing is counted or saved.
            bagAngle = 0.0f;
            bagShakeTime = 20;
            bagShakeSize = 0.5f;
        } else {
            punchDistance = 1.0f;
            punchTime = PUNCH_TIME;
            punchesCount += 1;
            // A random value of 0.6 gives 2.4, cut to index 2, which is 135 degrees. The value
            // must stay below 1, as 1.0 would index past the four entries.
            punchAngle = PUNCH_DIRECTIONS[static_cast<std::size_t>(Math::random() * 4.0f)];
            // The last punch is counted and saved at the tap, while the toy falls only when update
            // reaches the moment of impact. If the level is left in between, the constructor finds
            // the full count and puts the toy out.
            if (punchesCount == PUNCHES) {
                game->inventory->removeItem(C::INVENTORY_GLOVES);
            }
            game->setState(C::STATE_PUNCHES_COUNT, punchesCount);
            game->saveState(true);
        }
        return true;
    }
    if (hit(HIT_BALL)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemJump);
        itemBall->jump();
        return true;
    }
    return false;
}

void ElementSport::release(common::ItemDropDown& item, bool& searched, int slot) {
    // dragRings calls this on every update while a ring is held at its end, so repeated calls must
    // do nothing.
    if (searched) {
        return;
    }
    ElementParts::playSound(*game, &managers::GameSounds::itemDropDown);
    item.setActive(true);
    searched = true;
    game->setState(slot, 1);
    game->saveState(true);
}

void ElementSport::dragRings() {
    const core::misc::GameAction& action = *game->gameAction;
    // Needs swipeAllowed, so a touch that something else has claimed cannot grab a ring. The flag
    // is then cleared to claim the touch for the ring.
    if (draggedRing == NO_RING && action.touchDown && game->swipeAllowed) {
        const std::vector<int> hits =
            hitAreasList.hitTest(static_cast<int>(action.currentPosition.x), static_cast<int>(action.currentPosition.y),
                                 game->getDrawX(x), y);
        if (ElementParts::isHit(hits, HIT_RING2)) {
            draggedRing = 1;
        } else if (ElementParts::isHit(hits, HIT_RING1)) {
            draggedRing = 0;
        }
        if (draggedRing != NO_RING) {
            ElementParts::playSound(*game, &managers::GameSounds::click);
            ringStartPosition = ringsPosition;
            game->setState(C::STATE_SPORT_RINGS_POSITION, static_cast<int>(ringsPosition));
            game->saveState(true);
            game->swipeAllowed = false;
        }
    }
    // Leaving here without a held ring matters: the release step below would otherwise set
    // swipeAllowed although this element had not cleared it.
    if (draggedRing == NO_RING) {
        return;
    }
    if (!action.touchDown) {
        game->swipeAllowed = true;
        draggedRing = NO_RING;
        return;
    }
    const float moved = action.currentPosition.y - action.startPosition.y;
    // From a start of 20, pulling ring 1 down by 50 gives 70, while pulling ring 2 down by 50
    // gives -30. The clamp returns the bound itself, so the exact float comparisons below are
    // reliable.
    ringsPosition = std::clamp(ringStartPosition + (draggedRing == 0 ? moved : -moved), -RINGS_RANGE, RINGS_RANGE);
    if (ringsPosition == -RINGS_RANGE) {
        release(*itemXylophone, xylophoneSearched, C::STATE_XYLOPHONE_SEARCHED);
    } else if (ringsPosition == RINGS_RANGE) {
        release(*itemDrumStick, drumStickSearched, C::STATE_DRUM_STICK_SEARCHED);
    }
}

void ElementSport::update() {
    // Comes first so that the tap circles set next match the rings' new position.
    dragRings();
    hitAreasList.replace(HIT_RING1, {RING1_CENTRE.x, RING1_CENTRE.y + ringsPosition}, RING_RADIUS, 0);
    hitAreasList.replace(HIT_RING2, {RING2_CENTRE.x, RING2_CENTRE.y - ringsPosition}, RING_RADIUS, 0);

    if (bagShakeTime > 0) {
        bagShakeTime -= 1;
    }
    // The swing fades by a tenth per update. After a tap without gloves the first step has size
    // 0.45 and phase 0.5, an angle of about 4.3 degrees. Once the timer rests at 0 the phase
    // stands still and the angle dies away with the size.
    bagShakeSize *= 0.9f;
    bagAngle = 20.0f * bagShakeSize * Math::sin(static_cast<float>(20 - bagShakeTime) * 0.5f);

    if (punchTime > 0) {
        // A punch starts at 20, so the first step here sees 19. Steps 19 to 16 bring the distance
        // from 1.0 to 0.2, steps 15 to 6 take it back out to 1.2, and the rest leave it there.
        punchTime -= 1;
        const int t = punchTime;
        if (t >= 16) {
            punchDistance -= 0.2f;
            if (t == 17) {
                ElementParts::playSound(*game, punchesCount == PUNCHES ? &managers::GameSounds::punch2
                                                                       : &managers::GameSounds::punch1);
            }
        } else if (t >= 6) {
            punchDistance += 0.1f;
            if (t == 15) {
                // The moment of impact: restarts the shake and overrides the angle computed
                // earlier in this same update.
                bagAngle = 0.0f;
                bagShakeTime = 20;
                bagShakeSize = 1.3f;
                if (punchesCount == PUNCHES && !toySearched) {
                    toySearched = true;
                    ElementParts::playSound(*game, &managers::GameSounds::itemDropDown);
                    itemToy->setActive(true);
                    for (int i = 0; i < 7; ++i) {
                        // Drawn into locals first because C++ leaves the evaluation order of
                        // function arguments open; this fixes the order of the random calls.
                        const float r1 = Math::random();
                        const float r2 = Math::random();
                        const float r3 = Math::random();
                        particlesFountain->addItems(1, {20.0f - 40.0f * r1, 0.0f}, {3.0f + 3.0f * r2, 2.0f - 4.0f * r3});
                    }
                }
            }
        }
    }
    particlesFountain->update();
    itemDrumStick->update();
    itemXylophone->update();
    itemToy->update();
    itemBall->update();
    for (auto& item : items) {
        item->update();
    }
    itemPunchingBag->update();
    itemDoor->update();
}

void ElementSport::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float d = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == common::ILevel::LAYER_FRONT) {
        if (punchTime > 0 && resources->sport_punch_gloves) {
            // The gloves sit 100 units times punchDistance from the point (140, 254), along the
            // punch direction. At 35 degrees and distance 0.2 that is about 16 right and 11 down.
            const float a = static_cast<float>(punchAngle) * DEG;
            resources->sport_punch_gloves->draw(canvas, d + 140.0f + 100.0f * punchDistance * Math::cos(a),
                                                dy + 254.0f + 100.0f * punchDistance * Math::sin(a), 0, {1.0f, 1.0f},
                                                static_cast<float>(punchAngle + 180), {1.2f, 0.5f});
        }
        itemDrumStick->draw(canvas, d, dy, C::DD_DRUM_STICK);
        itemXylophone->draw(canvas, d, dy, C::DD_XYLOPHONE);
        itemToy->draw(canvas, d, dy, C::DD_CAR);
        particlesFountain->draw(canvas, d + 140.0f, dy + 345.0f);
        return;
    }
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    ElementParts::draw(canvas, resources->sport_ball_shadow, d + 19, dy + 527);
    itemBall->draw(canvas, d + 32, dy + 485, 0);
    ElementParts::draw(canvas, resources->sport_box, d - 159, dy + 382);
    // Drawn between box and door so that the door covers it; the other three items follow after
    // the door.
    items[0]->draw(canvas, d + ITEM_AT[0].x, dy + ITEM_AT[0].y, 0);
    itemDoor->draw(canvas, d - 5, dy + 412, 0, 1, 5);
    for (std::size_t i = 1; i < items.size(); ++i) {
        items[i]->draw(canvas, d + ITEM_AT[i].x, dy + ITEM_AT[i].y, 0);
    }
    const float swing = bagAngle * 0.5f;
    if (resources->sport_punching_bag_rope) {
        resources->sport_punching_bag_rope->draw(canvas, d + 137, dy - 4, 0, {1.0f, 1.0f}, swing, {0.5f, 0.0f});
    }
    if (resources->sport_punching_bag) {
        // Hangs the bag 50 units from the rope's pivot, so both swing as one. At rest, 88 degrees
        // puts it about 2 right and 50 down; a swing of 10 moves it about 7 left of the pivot.
        const float a = (swing + 88.0f) * DEG;
        resources->sport_punching_bag->draw(canvas, d + 137 + 50.0f * Math::cos(a), dy - 4 + 50.0f * Math::sin(a),
                                            toySearched ? 1 : 0, {1.0f, 1.0f}, swing, {0.5f, 0.0f});
    }
    // The offsets need the same signs as the tap circles in update, or the pictures and their
    // touch areas would drift apart.
    ElementParts::draw(canvas, resources->sport_rings, d - 126, dy + RINGS_Y + ringsPosition - 100);
    ElementParts::draw(canvas, resources->sport_rings, d - 56, dy + RINGS_Y - ringsPosition - 100);
}

// Answers in the element's own coordinates, from x and not from getDrawX. An unknown id yields the
// element's position.
core::misc::Vector2 ElementSport::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    const std::pair<const char*, int> areas[] = {
        {"HIT_BAG", HIT_BAG}, {"HIT_RING1", HIT_RING1}, {"HIT_RING2", HIT_RING2}, {"HIT_CODE", HIT_DOOR_OPEN}};
    for (const auto& [name, area] : areas) {
        if (id == name) {
            ElementParts::addMiddle(point, hitAreasList, area);
            return point;
        }
    }
    const std::pair<const char*, const common::ItemDropDown*> drops[] = {
        {"itemDrumStick", itemDrumStick.get()}, {"itemXylophone", itemXylophone.get()}, {"itemToy", itemToy.get()}};
    for (const auto& [name, item] : drops) {
        if (id == name) {
            // Does not ask whether the item has been released, so a position comes back before the
            // drop too.
            point.x += static_cast<float>(item->getX());
            point.y += static_cast<float>(item->getY() - 20);
        }
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level5::elements
