/*
 * Bobs a boat on a cosine and carries its box, monkey and tap areas along with it. update moves
 * the clock first, then derives yOffset, and from that places the areas hitTest reads, so that
 * they match what redraw paints. The box opens the puzzle through the level, and update watches
 * the model's gameCompleted to learn that it is solved and releases the key once. The key floats
 * by an offset of its own, not the boat's.
 */
#include "app/scenes/game/level6/elements/ElementBoat.h"

#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6MiniGames.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "app/scenes/game/level6/common/Afloat.h"
#include "app/scenes/game/level6/common/AnimationMonkey.h"
#include "app/scenes/game/level6/minigames/ModelColorBalls.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level6::elements {

using game::common::ElementParts;
using C = Level6Constants;
using common::Afloat;
using M = minigames::ModelColorBalls;

ElementBoat::ElementBoat(Level6* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      modelBox(owner->modelColorBalls.get()), resources(owner->levelResources.get()),
      itemKey(owner->levelResources->dd_items.get(), -64.0f, 450.0f, 590.0f, -3.0f),
      itemTop(owner->levelResources->boat_box_top.get()) {
    for (const Circle& c : CIRCLES) {
        hitAreasList.add(c.id, c.centre, c.radius);
    }
    characterAnimation = game::common::CharacterAnimation::bound<common::AnimationMonkey>(
        game, resources->monkeyAnimationLoader.get());
    // Whether the key has dropped is not stored by itself but follows from the solved puzzle;
    // without a model it counts as not dropped. A key dropped earlier and not yet taken is made
    // active at once, without the lid's hop.
    keySearched = modelBox != nullptr && modelBox->gameCompleted;
    keyTaken = game->getState(C::STATE_KEY_BOAT_TAKEN) == 1;
    if (keySearched && !keyTaken) {
        itemKey.setActiveFast();
    }
}

ElementBoat::~ElementBoat() = default;

bool ElementBoat::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    if (Afloat::hitTest(itemKey, hitX, hitY, drawX, y, keyOffset())) {
        ElementParts::playSound(*game, &managers::GameSounds::itemPick);
        keyTaken = true;
        itemKey.setActive(false);
        game->inventory->addItem(C::INVENTORY_KEY_BOAT);
        game->setState(C::STATE_KEY_BOAT_TAKEN, 1);
        game->saveState(true);
        return true;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, drawX, y);
    if (ElementParts::isHit(hits, HIT_BOX)) {
        if (modelBox != nullptr && modelBox->gameCompleted) {
            ElementParts::playSound(*game, &managers::GameSounds::itemJump);
            itemTop.jump();
        } else {
            ElementParts::playSound(*game, &managers::GameSounds::click);
            level->miniGames->openGame(C::MINI_GAME_COLOR_BALLS);
        }
        return true;
    }
    // The hat has to be asked before the monkey, as their circles overlap: the hat's at (61, 352)
    // with radius 29 and the monkey's at (83, 381) with radius 47 have centres some 36 apart. The
    // other way round a tap there could make the monkey chatter.
    if (ElementParts::isHit(hits, HIT_HAT)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemJump);
        characterAnimation->jumpHat();
        return true;
    }
    if (ElementParts::isHit(hits, HIT_MONKEY) && characterAnimation->mouthTime == 0) {
        ElementParts::playSound(*game, &managers::GameSounds::monkeyVoice);
        characterAnimation->mouthTime = MOUTH_TIME;
        return true;
    }
    return false;
}

// Each area is replaced by its id and its number among the areas of that id, counted in the order
// the constructor added them: the four monkey circles get 0 to 3, the hat's 0 and 1. Starting from
// the resting centre keeps the shifts from adding up. The index array has room for ids 0 to 2.
void ElementBoat::placeCircles() {
    int index[3] = {};
    for (const Circle& c : CIRCLES) {
        hitAreasList.replace(c.id, {c.centre.x, c.centre.y + yOffset}, c.radius, index[c.id]++);
    }
}

void ElementBoat::update() {
    animationTime += BOB_SPEED;
    yOffset = BOB_HEIGHT * std::cos(animationTime);
    // keySearched makes this run once; on a boat loaded with the puzzle solved it is already true,
    // so the key does not drop again.
    if (modelBox != nullptr && modelBox->gameCompleted && !keySearched) {
        keySearched = true;
        ElementParts::releaseKey(*game, itemKey);
        itemTop.jump();
    }
    characterAnimation->update();
    placeCircles();
    itemTop.update();
    itemKey.update();
}

void ElementBoat::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y) + yOffset;
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemKey.draw(canvas, b, static_cast<float>(y) + keyOffset(), C::DD_KEY_BOAT);
        return;
    }
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level6Resources& r = *resources;
    ElementParts::draw(canvas, r.boat_box, b - 133.0f, top + 427.0f);
    itemTop.draw(canvas, b - 135.0f, top + 385.0f, 0);
    if (r.boat_box_cells && modelBox != nullptr) {
        for (int i = 0; i < M::FIELD_WIDTH; ++i) {
            for (int j = 0; j < M::FIELD_HEIGHT; ++j) {
                // Cells above 0 hold a colour and use picture colour - 1; others are left out.
                // Cell (2, 1) lies at b - 55, top + 432, plus the lid's own offset, so that the
                // balls hop with it.
                const int colour = modelBox->cell(i, j);
                if (colour > 0) {
                    r.boat_box_cells->draw(canvas, b - 79.0f + 12.0f * static_cast<float>(i) + itemTop.xOffset,
                                           top + 420.0f + 12.0f * static_cast<float>(j) + itemTop.yOffset,
                                           colour - 1);
                }
            }
        }
    }
    characterAnimation->draw(canvas, b + 82.0f, top + 498.0f, {1.0f, 1.0f});
    // The boat comes last and so covers whatever it overlaps of box and monkey.
    ElementParts::draw(canvas, r.boat, b - 169.0f, top + 470.0f);
}

core::misc::Vector2 ElementBoat::getPosition(const std::string& id) {
    core::misc::Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_BOX") {
        ElementParts::addMiddle(p, hitAreasList, HIT_BOX);
    } else if (id == "itemKey") {
        const core::misc::Vector2 key = Afloat::tapPoint(itemKey, keyOffset());
        p.x += key.x;
        p.y += key.y;
    }
    return p;
}

// Shared by hitTest, redraw and getPosition, so the key is tapped where it is seen.
float ElementBoat::keyOffset() const {
    return Afloat::offset(level->waterOffset, animationTime);
}

} // namespace com::velk::quillmoor::scenes::game::level6::elements
