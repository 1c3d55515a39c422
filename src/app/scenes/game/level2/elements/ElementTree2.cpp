/*
 * Handles a tree that holds two hanging bags, darts and a pump. Darts and pump are taken with a
 * tap, while a bag must first be cut down with the scissors and then picked up from the ground.
 * tapHangingBag starts the cut, update runs it and releases the bag, and hitTest hands the fallen
 * bag to take. One set of scissors fields serves both bags, so one cut runs at a time. A bag's
 * saved searched state is set when the cut starts, its in-memory flag when the cut ends.
 */
#include "app/scenes/game/level2/elements/ElementTree2.h"

#include <cmath>
#include <numbers>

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
using gc::ItemDropDown;
using gc::ItemInteractive;
using core::misc::Math;
using core::misc::Vector2;
using C = Level2Constants;

ElementTree2::ElementTree2(Level2* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {
    hitAreasList.add(HIT_BAG1, {-52, 295}, 44);
    hitAreasList.add(HIT_BAG2, {60, 214}, 44);
    hitAreasList.add(HIT_DARTS, {60, 423}, 34);
    // The pump has two overlapping circles under one id, so a tap on either one takes it.
    hitAreasList.add(HIT_PUMP, {-61, 499}, 38);
    hitAreasList.add(HIT_PUMP, {-77, 550}, 38);

    // Each bag falls from its branch to the ground line; the scissors work in its direction.
    bags[0] = {HIT_BAG1, C::STATE_TREE2_BAG1_SEARCHED, C::STATE_TREE2_BAG1_TAKEN, C::INVENTORY_BAG1, C::DD_BAG1, 45,
               false, false,
               std::make_unique<ItemDropDown>(resources->dd_items.get(), -57.0f, 319.0f, 630.0f, -1.0f, -3.0f),
               std::make_unique<ItemInteractive>(resources->tree2_bag1.get())};
    // The values go in by position, so both entries must keep the order in which Bag declares its
    // fields.
    bags[1] = {HIT_BAG2, C::STATE_TREE2_BAG2_SEARCHED, C::STATE_TREE2_BAG2_TAKEN, C::INVENTORY_BAG2, C::DD_BAG2, 145,
               false, false,
               std::make_unique<ItemDropDown>(resources->dd_items.get(), 58.0f, 239.0f, 630.0f, 1.0f, -3.0f),
               std::make_unique<ItemInteractive>(resources->tree2_bag2.get())};
    scissorsParticles = std::make_unique<core::misc::Fountain>(resources->scissors_rope_particle.get(), FIBRES);

    dartsTaken = game->getState(C::STATE_TREE2_DARTS_TAKEN) == 1;
    pumpTaken = game->getState(C::STATE_TREE2_PUMP_TAKEN) == 1;
    for (Bag& bag : bags) {
        bag.searched = game->getState(bag.searchedSlot) == 1;
        bag.taken = game->getState(bag.takenSlot) == 1;
        // A bag cut down but not picked up is put back as an active drop, otherwise it could no
        // longer be reached.
        if (bag.searched && !bag.taken) {
            bag.drop->setActiveFast();
        }
    }
}

// Kept in this file, where the types behind the unique_ptr members are complete.
ElementTree2::~ElementTree2() = default;

// Shared by bags, darts and pump: the flag comes in by reference, so the caller's own field is
// set. Saving comes last so that it covers both the new item and its state.
void ElementTree2::take(bool& taken, int item, int stateId) {
    ElementParts::playSound(*game, &managers::GameSounds::itemPick);
    taken = true;
    game->inventory->addItem(item);
    game->setState(stateId, 1);
    game->saveState(true);
}

bool ElementTree2::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // Fallen bags get the tap before the things on the tree. The drop is switched off first, so
    // the same bag cannot be taken twice.
    for (Bag& bag : bags) {
        if (bag.drop->isActive() && bag.drop->hitTest(hitX, hitY, drawX, y)) {
            bag.drop->setActive(false);
            take(bag.taken, bag.item, bag.takenSlot);
            return true;
        }
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    if (!dartsTaken && ElementParts::isHit(hits, HIT_DARTS)) {
        take(dartsTaken, C::INVENTORY_DARTS, C::STATE_TREE2_DARTS_TAKEN);
        return true;
    }
    if (!pumpTaken && ElementParts::isHit(hits, HIT_PUMP)) {
        take(pumpTaken, C::INVENTORY_PUMP, C::STATE_TREE2_PUMP_TAKEN);
        return true;
    }
    for (int i = 0; i < static_cast<int>(bags.size()); ++i) {
        const Bag& bag = bags[static_cast<std::size_t>(i)];
        // searched stays false during the cut, so a bag being cut still takes the tap;
        // tapHangingBag decides what comes of it.
        if (!bag.searched && ElementParts::isHit(hits, bag.hitId)) {
            tapHangingBag(i);
            return true;
        }
    }
    return false;
}

void ElementTree2::tapHangingBag(int index) {
    Bag& bag = bags[static_cast<std::size_t>(index)];
    // Without the scissors in hand the bag just shakes, and nothing is saved.
    if (game->inventory->activeItem != C::INVENTORY_SCISSORS) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        bag.hanging->shake(ItemInteractive::SHAKE_TIME);
        return;
    }
    // Refusing a second cut while one runs protects the shared scissors fields. It also makes the
    // check for the other bag below work: by the time the second cut can start, the first bag's
    // searched flag is set.
    if (scissorsTime > 0) {
        return;
    }
    ElementParts::playSound(*game, &managers::GameSounds::scissors);
    scissorsRotation = bag.scissorsRotation;
    scissorsTime = SCISSORS_TIME;
    scissorsBagId = index;
    // The cut is placed 20 above the middle of the bag's circle: (-52, 275) for the first bag,
    // (60, 194) for the second.
    scissorsPosition = hitAreasList.getMiddle(bag.hitId);
    scissorsPosition.y -= 20.0f;
    // Saved at the start of the cut: if the scene is left before it ends, the constructor finds
    // the bag searched and puts it on the ground. Only the slot is set here, because bag.searched
    // would hide the hanging bag at once.
    game->setState(bag.searchedSlot, 1);
    // The scissors serve both cuts and go with the second.
    if (bags[static_cast<std::size_t>(1 - index)].searched) {
        game->inventory->removeItem(C::INVENTORY_SCISSORS);
    }
    game->saveState(true);
}

void ElementTree2::update() {
    if (scissorsTime > 0) {
        scissorsTime -= 1;
        // Adds one fibre every second update, scattered up to 15 either way around the cut for
        // random() between 0 and 1.
        if (scissorsTime % 2 == 0) {
            const float rx = 15.0f - 30.0f * Math::random();
            const float ry = 15.0f - 30.0f * Math::random();
            scissorsParticles->addItems(1, {scissorsPosition.x + rx, scissorsPosition.y + ry}, {0.0f, 0.0f});
        }
        if (scissorsTime == 0) {
            ElementParts::playSound(*game, &managers::GameSounds::jump);
            Bag& bag = bags[static_cast<std::size_t>(scissorsBagId)];
            // The flag hides the hanging bag and the drop replaces it in the same update, so no
            // frame shows both or neither.
            bag.searched = true;
            bag.drop->setActive(true);
        }
    }
    for (Bag& bag : bags) {
        bag.drop->update();
        bag.hanging->update();
    }
    scissorsParticles->update();
}

void ElementTree2::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const int drawX = game->getDrawX(x);
    const float dx = static_cast<float>(drawX);
    const float dy = static_cast<float>(y);
    if (layerId == gc::ILevel::LAYER_FRONT) {
        // Drops are drawn on the front layer, over the tree and whatever else the main layer
        // holds.
        for (Bag& bag : bags) {
            bag.drop->draw(canvas, dx, dy, bag.frame);
        }
        return;
    }
    if (layerId != gc::ILevel::LAYER_MAIN) {
        return;
    }
    ElementParts::draw(canvas, resources->tree2, dx - 127, dy + 70);
    if (!bags[0].searched) {
        bags[0].hanging->draw(canvas, dx - 80, dy + 238, 0);
    }
    if (!bags[1].searched) {
        bags[1].hanging->draw(canvas, dx + 33, dy + 157, 0);
    }
    if (!dartsTaken) {
        ElementParts::draw(canvas, resources->tree2_darts, dx + 24, dy + 406);
    }
    if (!pumpTaken) {
        ElementParts::draw(canvas, resources->tree2_pump, dx - 116, dy + 463);
    }
    drawScissors(canvas, drawX);
}

void ElementTree2::drawScissors(core::graphics::GameCanvas& canvas, int drawX) {
    const float dx = static_cast<float>(drawX);
    const float dy = static_cast<float>(y);
    scissorsParticles->draw(canvas, dx, dy);
    // The fibres are drawn before this return, so those still in the air stay visible after the
    // scissors are gone.
    if (scissorsTime <= 0 || !resources->scissors) {
        return;
    }
    // Opens and closes the blades: the half angle moves between 10 and 50 degrees, one beat taking
    // about 10.5 updates. At scissorsTime 5 it is about 13, at 1 about 48.
    const float open = std::fabs(40.0f * std::cos(0.3f * static_cast<float>(scissorsTime))) + 10.0f;
    constexpr float PI = std::numbers::pi_v<float>;
    // Turned by half a circle, the angle points back along the cut, and the scissors stand 60
    // behind the cutting point. For 45 degrees that is about 42 left and 42 up, for 145 about 49
    // right and 34 up, so the bags are cut from opposite sides.
    const float a = static_cast<float>(scissorsRotation) * PI / 180.0f - PI;
    const float bx = dx + scissorsPosition.x + 60.0f * std::cos(a);
    const float by = dy + scissorsPosition.y + 60.0f * std::sin(a);
    const float rotation = static_cast<float>(scissorsRotation);
    resources->scissors->draw(canvas, bx, by, 0, {1.0f, 1.0f}, rotation + open, {0.4f, 0.5f});
    // The second blade is the same sprite mirrored in y and turned the other way, which makes the
    // pair symmetrical about the cutting direction.
    resources->scissors->draw(canvas, bx, by, 0, {1.0f, -1.0f}, rotation - open, {0.4f, 0.5f});
}

Vector2 ElementTree2::getPosition(const std::string& id) {
    // Bag drops are not in the hit list, so their names are answered from the items themselves, 20
    // above their position. HIT_BAG1 and HIT_BAG2 stand for the places where the bags hang.
    for (int i = 0; i < static_cast<int>(bags.size()); ++i) {
        if (id == (i == 0 ? "itemBag1" : "itemBag2")) {
            const ItemDropDown& drop = *bags[static_cast<std::size_t>(i)].drop;
            return {static_cast<float>(x + drop.getX()), static_cast<float>(y + drop.getY() - 20)};
        }
    }
    return ElementParts::namedPosition(
        x, y, hitAreasList, id,
        {{"HIT_BAG1", HIT_BAG1}, {"HIT_BAG2", HIT_BAG2}, {"HIT_DARTS", HIT_DARTS}, {"HIT_PUMP", HIT_PUMP}});
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
