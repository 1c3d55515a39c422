/*
 * Runs the cutting of the mummy as two countdowns: a tap with the scissors starts scissorsTime,
 * and when that ends animationTime drives the swarm and the fall of the parts above. hitTest()
 * records and saves the cut at once, while update() plays out what is seen afterwards. Both
 * countdowns share scissorsPartId, scissorsPosition and partFlies, so a new cut is refused until
 * they reach zero. headY and bodyY shift the drawn parts and their hit circles together.
 */
#include "app/scenes/game/level3/elements/ElementMummy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/common/ItemFly.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/common/ItemLock.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

using common::ElementParts;
using common::ItemInteractive;
using core::misc::Math;
using core::misc::PhysicsObject;
using core::misc::Vector2;
using C = Level3Constants;

// Starting points of the swarm, listed by part in the order head, body, legs. They are relative to
// the element with the part undropped; releaseFlies() adds the drop.
const std::array<std::vector<Vector2>, ElementMummy::PARTS_COUNT> ElementMummy::FLY_POSITIONS = {{
    {{-28, 179}, {-12, 185}, {5, 193}, {-12, 204}, {24, 163}, {-16, 226}, {3, 174}, {20, 221},
     {4, 226},   {9, 209},   {34, 185}, {19, 182}, {1, 155},  {-18, 163}, {-28, 204}, {28, 209}},
    {{-72, 353}, {-72, 334}, {72, 353},  {-70, 315}, {47, 271},  {73, 334},  {70, 309}, {-39, 261},
     {-16, 256}, {5, 256},   {-26, 279}, {-12, 301}, {-3, 278},  {19, 282},  {-31, 301}, {-24, 359},
     {-28, 339}, {-28, 320}, {-3, 359},  {16, 364},  {-3, 339},  {20, 345},  {7, 299},   {-9, 320},
     {25, 299},  {24, 324},  {7, 323},   {28, 259},  {-67, 294}, {-55, 276}, {60, 285}},
    {{15, 410}, {-43, 467}, {-64, 467}, {56, 465}, {19, 456}, {15, 432}, {-26, 456}, {19, 389}, {-23, 435},
     {36, 467}, {-22, 412}, {-22, 386}},
}};

namespace {

// Indexed by HEAD, BODY and LEGS, like the two tables below and the ids HIT_PART1 + part.
constexpr int PART_SLOTS[ElementMummy::PARTS_COUNT] = {C::STATE_MUMMY_PART1_REMOVED, C::STATE_MUMMY_PART2_REMOVED,
                                                       C::STATE_MUMMY_PART3_REMOVED};
// Each part's circle at rest: centre and radius.
constexpr Vector2 PART_CENTRE[ElementMummy::PARTS_COUNT] = {{0, 195}, {0, 315}, {-4, 431}};
constexpr int PART_RADIUS[ElementMummy::PARTS_COUNT] = {51, 77, 51};

} // namespace

// Rebuilds the scene from the saved state without replaying any animation. The level's resources
// must already be loaded, since pictures are fetched from them here.
ElementMummy::ElementMummy(Level3* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), scissorsParticles(resources->mummy_particle.get(), 20) {
    for (int part = 0; part < PARTS_COUNT; ++part) {
        hitAreasList.add(HIT_PART1 + part, PART_CENTRE[part], PART_RADIUS[part]);
        partRemoved[static_cast<std::size_t>(part)] = game->getState(PART_SLOTS[part]) == 1;
    }
    itemKey = std::make_unique<common::ItemDropDown>(resources->dd_items.get(), -4.0f, 442.0f, 630.0f, 1.0f, -3.0f);
    const core::graphics::SimpleSprite* flies[] = {resources->mummy_fly1.get(), resources->mummy_fly2.get(),
                                                   resources->mummy_fly2.get(), resources->mummy_fly1.get()};
    for (std::size_t i = 0; i < itemFlies.size(); ++i) {
        itemFlies[i] = std::make_unique<common::ItemFly>(flies[i]);
    }
    // The body offset has to be set first because the head's builds on it: with legs and body both
    // gone, bodyY is 110 and headY is 240.
    if (partRemoved[LEGS]) {
        bodyY = BODY_DROP;
    }
    if (partRemoved[BODY]) {
        headY = bodyY + HEAD_DROP;
    }
    const core::graphics::SimpleSprite* parts[] = {resources->mummy_head.get(), resources->mummy_body.get(),
                                                   resources->mummy_legs.get()};
    for (std::size_t i = 0; i < itemPart.size(); ++i) {
        itemPart[i] = std::make_unique<common::ItemLock>(parts[i], 1, partRemoved[i]);
    }
    // That the key has dropped is not stored separately; it follows from all parts being cut. A
    // key dropped but not yet taken is put back at once.
    keySearched = allPartsRemoved();
    keyTaken = game->getState(C::STATE_MUMMY_KEY_TAKEN) == 1;
    if (keySearched && !keyTaken) {
        itemKey->setActiveFast();
    }
    // Must come after bodyY and headY are set, as the circles are placed from them.
    placeCircles();
}

// Defined here, where the item classes held by unique_ptr are complete types; the header only
// declares them.
ElementMummy::~ElementMummy() = default;

bool ElementMummy::allPartsRemoved() const {
    return std::all_of(partRemoved.begin(), partRemoved.end(), [](bool removed) { return removed; });
}

// Returns true when the tap was used. The key is tried before the countdown check, so it can be
// picked up while the last cut is still playing.
bool ElementMummy::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    if (ElementParts::pickUpKey(*game, *itemKey, hitX, hitY, drawX, y, C::INVENTORY_KEY_MUMMY, C::STATE_MUMMY_KEY_TAKEN)) {
        keyTaken = true;
        return true;
    }
    if (scissorsTime != 0 || animationTime != 0) {
        return false;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    int part = -1;
    // The first uncut part in the order head, body, legs wins where circles overlap. At (0, 240),
    // with nothing dropped, the point is 45 from the head's middle and 75 from the body's, inside
    // both, so the head is chosen.
    for (int p = 0; p < PARTS_COUNT && part < 0; ++p) {
        if (!partRemoved[static_cast<std::size_t>(p)] && ElementParts::isHit(hits, HIT_PART1 + p)) {
            part = p;
        }
    }
    if (part < 0) {
        return false;
    }
    const auto index = static_cast<std::size_t>(part);
    // Without the scissors in hand the part just shakes, and the tap still counts as used.
    if (game->inventory->activeItem != C::INVENTORY_SCISSORS) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        ElementParts::playSound(*game, &managers::GameSounds::ungry);
        itemPart[index]->shake(ItemInteractive::SHAKE_TIME);
        return true;
    }
    ElementParts::playSound(*game, &managers::GameSounds::scissors);
    scissorsTime = SCISSORS_TIME;
    scissorsPartId = part;
    // Picks one of four diagonal angles: a random value of 0.6 gives 2 * 90 + 45 = 225 degrees.
    scissorsRotation = static_cast<int>(std::trunc(Math::random() * 4.0f)) * 90 + 45;
    // Taken from the circle, not the resting table, so the scissors appear where a dropped part
    // now is. The point stays relative to the element.
    scissorsPosition = hitAreasList.getMiddle(HIT_PART1 + part);
    scissorsPosition.y -= 20.0f;
    // The cut is recorded before the animation, so leaving halfway cannot bring the part back. The
    // parts above do not fall yet, because update() holds settleParts() back.
    game->setState(PART_SLOTS[part], 1);
    partRemoved[index] = true;
    if (allPartsRemoved()) {
        // The active item is known to be the scissors here, as any other item returned above.
        game->inventory->removeItem(game->inventory->activeItem);
        // The key falls out with the last snip, so that where the help points it already shows.
        keySearched = true;
        ElementParts::releaseKey(*game, *itemKey);
    }
    // Saved last, so that the cut and the removal of the scissors are stored together.
    game->saveState(true);
    return true;
}

// Sets how many frames the fly keeps this target; a random value of 0.5 gives 2 + 2 = 4.
void ElementMummy::retarget(PhysicsObject& fly) {
    fly.liveTime = static_cast<int>(std::trunc(Math::random() * 5.0f)) + 2;
    fly.targetX = fly.x + (5.0f - Math::random() * 10.0f);
    fly.targetY = fly.y + (5.0f - Math::random() * 10.0f);
}

void ElementMummy::releaseFlies() {
    partFlies.clear();
    const auto index = static_cast<std::size_t>(scissorsPartId);
    // The legs never drop, so their flies need no shift.
    const float shift = scissorsPartId == BODY ? bodyY : scissorsPartId == HEAD ? headY : 0.0f;
    for (const Vector2& at : FLY_POSITIONS[index]) {
        PhysicsObject fly(at.x, at.y + shift);
        fly.frame = static_cast<int>(std::trunc(Math::random() * 2.0f));
        // A random starting phase keeps the wings of the swarm from beating in step.
        fly.floatFrame = Math::random() * 2.0f;
        retarget(fly);
        partFlies.push_back(fly);
    }
}

// Speed grows by 1 a frame and std::min stops the fall at the resting offset. The speeds are not
// cleared on landing; the limit holds the part until a jump overwrites them. A jump of -10 first
// becomes -9, so the part rises 9 + 8 + ... + 1 = 45 before it falls.
void ElementMummy::settleParts() {
    headSpeedY += 1.0f;
    bodySpeedY += 1.0f;
    bodyY = std::min(bodyY + bodySpeedY, partRemoved[LEGS] ? BODY_DROP : 0.0f);
    // Starts from the full drop of 240 and takes off what still stands below the head: 110 with
    // just the legs gone, 130 with just the body gone, 0 with neither.
    const float headRest =
        BODY_DROP + HEAD_DROP - (partRemoved[LEGS] ? 0.0f : BODY_DROP) - (partRemoved[BODY] ? 0.0f : HEAD_DROP);
    headY = std::min(headY + headSpeedY, headRest);
    placeCircles();
}

// Called after each change of the offsets, so taps, the scissors and getPosition() all find the
// parts where they are drawn.
void ElementMummy::placeCircles() {
    // The head's and body's circles go down with their parts.
    hitAreasList.replace(HIT_PART2, {PART_CENTRE[BODY].x, bodyY + PART_CENTRE[BODY].y}, PART_RADIUS[BODY], 0);
    hitAreasList.replace(HIT_PART1, {PART_CENTRE[HEAD].x, headY + PART_CENTRE[HEAD].y}, PART_RADIUS[HEAD], 0);
}

void ElementMummy::update() {
    if (scissorsTime > 0) {
        --scissorsTime;
        // Even counts from 28 down to 0 give 15 particles for one cut, each within 15 units of the
        // cutting point on either axis.
        if (scissorsTime % 2 == 0) {
            scissorsParticles.addItems(1,
                                       {scissorsPosition.x + (15.0f - Math::random() * 30.0f),
                                        scissorsPosition.y + (15.0f - Math::random() * 30.0f)},
                                       {0.0f, 0.0f});
        }
        // The part's own item is unlocked only now, at the end of the snipping, although
        // partRemoved has been true since the tap.
        if (scissorsTime == 0) {
            animationTime = SWARM_TIME;
            ElementParts::playSound(*game, &managers::GameSounds::unlock);
            itemPart[static_cast<std::size_t>(scissorsPartId)]->unlock();
            releaseFlies();
        }
    } else if (animationTime > 0) {
        const int t = --animationTime;
        // The flies scatter: each gets a last 5 or so frames to live and a target 50 to 150 units
        // outward, on the side of the middle it is already on.
        if (t == 20) {
            ElementParts::playSound(*game, &managers::GameSounds::bee);
            for (PhysicsObject& fly : partFlies) {
                fly.liveTime = static_cast<int>(std::trunc(Math::random() * 5.0f)) + 5;
                const float side = fly.x > 0.0f ? 1.0f : -1.0f;
                fly.targetX = fly.x + side * (Math::random() * 100.0f + 50.0f);
                fly.targetY = fly.y + (50.0f - Math::random() * 100.0f);
            }
        } else if (t == 15) {
            // Nothing rests on the head, so cutting it makes no part jump. Cutting the legs lifts
            // body and head, cutting the body lifts the head.
            if (scissorsPartId != HEAD) {
                ElementParts::playSound(*game, &managers::GameSounds::itemJump);
            }
            if (scissorsPartId == LEGS) {
                headSpeedY = -10.0f;
                bodySpeedY = -10.0f;
            } else if (scissorsPartId == BODY) {
                headSpeedY = -10.0f;
            }
        } else if (t == 0) {
            partFlies.clear();
        }
    }
    // Settling begins at 14, the frame after the jump speeds are set at 15. It carries on after
    // the countdown ends, since a jump and a drop of 110 take 28 steps.
    if (scissorsTime == 0 && animationTime <= 14) {
        settleParts();
    }
    for (PhysicsObject& fly : partFlies) {
        if (fly.liveTime > 0) {
            --fly.liveTime;
            // Flies get new targets only before the scatter. Afterwards liveTime stays at 0, and
            // redraw() leaves such a fly out.
            if (fly.liveTime == 0 && animationTime > 20) {
                retarget(fly);
            }
        }
        // Covers a tenth of the remaining distance per frame, so a fly starts fast and eases in
        // towards its target.
        fly.x += (fly.targetX - fly.x) * 0.1f;
        fly.y += (fly.targetY - fly.y) * 0.1f;
        fly.floatFrame += 0.3f;
    }
    for (auto& part : itemPart) {
        part->update();
    }
    for (auto& fly : itemFlies) {
        fly->update();
    }
    itemKey->update();
    scissorsParticles.update();
}

void ElementMummy::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const int drawX = game->getDrawX(x);
    const float b = static_cast<float>(drawX);
    const float top = static_cast<float>(y);
    if (layerId == common::ILevel::LAYER_FRONT) {
        // The key goes on the front layer, apart from the mummy's own pictures.
        itemKey->draw(canvas, b, top, C::DD_KEY_MUMMY);
        return;
    }
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const int flyAt[4][2] = {{-63, 108}, {-86, 412}, {66, 122}, {106, 248}};
    for (std::size_t i = 0; i < itemFlies.size(); ++i) {
        itemFlies[i]->draw(canvas, drawX + flyAt[i][0], y + flyAt[i][1]);
    }
    ElementParts::draw(canvas, resources->mummy_bottom, b - 127.0f, top + 471.0f);
    // Drawn before the parts, so the swarm comes out from behind those still standing.
    for (const PhysicsObject& fly : partFlies) {
        const auto& sprite = fly.frame == 0 ? resources->mummy_fly1 : resources->mummy_fly2;
        if (fly.liveTime > 0 && sprite) {
            sprite->draw(canvas, b + fly.x, top + fly.y, static_cast<int>(std::trunc(fly.floatFrame)) % 2,
                         {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
        }
    }
    itemPart[LEGS]->draw(canvas, b - 78.0f, top + 364.0f);
    itemPart[HEAD]->draw(canvas, b - 54.0f, top + 137.0f + headY);
    // The body is drawn after the head and legs and covers their edges where they meet.
    itemPart[BODY]->draw(canvas, b - 110.0f, top + 233.0f + bodyY);
    drawScissors(canvas, drawX);
}

void ElementMummy::drawScissors(core::graphics::GameCanvas& canvas, int drawX) {
    const float top = static_cast<float>(y);
    // Drawn before the early return, so particles still alive after the last snip remain visible.
    scissorsParticles.draw(canvas, static_cast<float>(drawX), top);
    if (scissorsTime <= 0 || !resources->scissors) {
        return;
    }
    // The blades swing between 10 and 50 degrees from the middle line; the absolute value keeps
    // them from crossing.
    const float opening = std::fabs(std::cos(static_cast<float>(scissorsTime) * 0.3f) * 40.0f) + 10.0f;
    // Half a turn is taken off so the scissors sit 60 units behind the cutting point and face it.
    // At 45 degrees the offset is about (-42, -42).
    const float a = static_cast<float>(scissorsRotation) * std::numbers::pi_v<float> / 180.0f - std::numbers::pi_v<float>;
    const float px = static_cast<float>(drawX) + scissorsPosition.x + std::cos(a) * 60.0f;
    const float py = top + scissorsPosition.y + std::sin(a) * 60.0f;
    const auto rotation = static_cast<float>(scissorsRotation);
    resources->scissors->draw(canvas, px, py, 0, {1.0f, 1.0f}, rotation + opening, {0.4f, 0.5f});
    // The second blade is the same picture flipped vertically and turned the other way.
    resources->scissors->draw(canvas, px, py, 0, {1.0f, -1.0f}, rotation - opening, {0.4f, 0.5f});
}

Vector2 ElementMummy::getPosition(const std::string& id) {
    Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (id == "itemKey") {
        ElementParts::addDropPoint(point, *itemKey);
        return point;
    }
    int hitId = -1;
    if (id == "HIT_PART1") {
        hitId = HIT_PART1;
    } else if (id == "HIT_PART2") {
        hitId = HIT_PART2;
    } else if (id == "HIT_PART3") {
        hitId = HIT_PART3;
    }
    // The middle comes from the moved circle: once the body has settled after the legs are cut,
    // "HIT_PART2" lies at 315 + 110 = 425 below the element's y.
    ElementParts::addMiddle(point, hitAreasList, hitId);
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
