/*
 * Drives a tappable bin from one saved number: hitsCount is both the progress so far and the index
 * of the next thing to throw. The constructor rebuilds the scene from the stored count and the
 * scissors flag, hitTest advances and saves them, and update steps the thrown things and the bin.
 * Drawing is split by layer, with the things in the front layer and the bin with its shadow in the
 * main one.
 */
#include "app/scenes/game/level2/elements/ElementBin.h"

#include <algorithm>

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
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

using gc::ElementParts;
using gc::ILevel;
using gc::ItemDropDown;
using C = Level2Constants;

namespace {

// What sets one thrown thing apart: xSpeed goes into its ItemDropDown, while the frame is kept in
// frames and handed over at each draw.
struct Thing {
    float xSpeed;
    int frame;
};
// In the order they come out.
constexpr Thing THINGS[ElementBin::MAX_HITS] = {
    {-0.7f, C::DD_STUFF1}, {2.0f, C::DD_STUFF2}, {-2.0f, C::DD_STUFF3}, {0.5f, C::DD_SCISSORS}};
// Shared by all four things. Y grows downwards, so the negative speed throws them up before they
// come down to GROUND_Y.
constexpr float THROW_X = 0.0f, THROW_Y = 482.0f, GROUND_Y = 630.0f, THROW_SPEED_Y = -7.0f;

} // namespace

ElementBin::ElementBin(Level2* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {
    hitAreasList.add(HIT_BIN, {4, 499}, 50);
    hitAreasList.add(HIT_BIN, {4, 544}, 44);
    for (std::size_t i = 0; i < itemsStuff.size(); ++i) {
        itemsStuff[i] = std::make_unique<ItemDropDown>(resources->dd_items.get(), THROW_X, THROW_Y, GROUND_Y,
                                                       THINGS[i].xSpeed, THROW_SPEED_Y);
        frames[i] = THINGS[i].frame;
    }
    itemBin = std::make_unique<gc::ItemInteractive>(resources->bin.get());

    const int stored = game->getState(C::STATE_BIN_HITS_COUNT);
    // Later code uses the count as an array index, so it is forced into range: a stored 7 becomes
    // 4, a stored -1 becomes 0.
    hitsCount = std::clamp(stored, 0, MAX_HITS);
    if (hitsCount != stored) {
        platform::Log::line("Bin: stored tap count " + std::to_string(stored) + " is outside 0.." +
                            std::to_string(MAX_HITS) + ", read as " + std::to_string(hitsCount));
    }
    scissorsTaken = game->getState(C::STATE_SCISSORS_TAKEN) == 1;
    // Rubbish already thrown out is restored. A count of 2 brings back things 0 and 1; a count of
    // 4 is cut to 3, leaving the scissors to the check below.
    for (int i = 0; i < std::min(hitsCount, SCISSORS); ++i) {
        itemsStuff[static_cast<std::size_t>(i)]->setActiveFast();
    }
    if (hitsCount == MAX_HITS && !scissorsTaken) {
        itemsStuff[SCISSORS]->setActiveFast();
    }
}

// Defined here, where the item classes are complete, because the header only forward declares what
// its unique_ptr members own.
ElementBin::~ElementBin() = default;

// Thrown things are tested before the bin, so one lying over it gets the tap first.
bool ElementBin::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    ItemDropDown& scissors = *itemsStuff[SCISSORS];
    if (scissors.isActive() && scissors.hitTest(hitX, hitY, drawX, y)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        scissorsTaken = true;
        scissors.setActive(false);
        game->inventory->addItem(C::INVENTORY_SCISSORS);
        game->setState(C::STATE_SCISSORS_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    for (int i = 0; i < SCISSORS; ++i) {
        ItemDropDown& rubbish = *itemsStuff[static_cast<std::size_t>(i)];
        if (rubbish.isActive() && rubbish.hitTest(hitX, hitY, drawX, y)) {
            ElementParts::playSound(*game, &managers::GameSounds::itemJump);
            rubbish.jump();
            return true;
        }
    }
    if (!ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, drawX, y), HIT_BIN)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::itemJump);
    itemBin->jump();
    // An emptied bin still jumps and uses up the tap, but stops here, before hitsCount could index
    // past the last thing.
    if (hitsCount >= MAX_HITS) {
        return true;
    }
    ElementParts::playSound(*game, &managers::GameSounds::jump);
    // Indexed before the increment: at count 3 this throws itemsStuff[3], the scissors, and the
    // count then becomes 4.
    itemsStuff[static_cast<std::size_t>(hitsCount)]->setActive(true);
    hitsCount += 1;
    game->setState(C::STATE_BIN_HITS_COUNT, hitsCount);
    game->saveState(true);
    return true;
}

void ElementBin::update() {
    for (auto& thing : itemsStuff) {
        thing->update();
    }
    itemBin->update();
}

void ElementBin::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == ILevel::LAYER_FRONT) {
        for (std::size_t i = 0; i < itemsStuff.size(); ++i) {
            itemsStuff[i]->draw(canvas, dx, dy, frames[i]);
        }
        return;
    }
    if (layerId != ILevel::LAYER_MAIN) {
        return;
    }
    ElementParts::draw(canvas, resources->bin_shadow, dx - 70, dy + 542);
    itemBin->draw(canvas, dx - 59, dy + 452, 0);
}

// The scissors are reported where they are now, 20 above their own y; other names are looked up
// among the hit areas.
core::misc::Vector2 ElementBin::getPosition(const std::string& id) {
    if (id == "itemScissors") {
        const ItemDropDown& scissors = *itemsStuff[SCISSORS];
        return {static_cast<float>(x + scissors.getX()), static_cast<float>(y + scissors.getY() - 20)};
    }
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_BIN", HIT_BIN}});
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
