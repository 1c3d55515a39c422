/*
 * Floats a bottle that opens one mini-game and, once that is completed, a paper that opens
 * another. hitTest offers the paper first, and the bottle just until its model is completed;
 * update notices the completion, drops the paper and remembers it in paperSearched. redraw adds
 * the level's waterOffset and a cosine to both pictures, while taps are tested without either.
 */
#include "app/scenes/game/level6/elements/ElementBottle.h"

#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6MiniGames.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "app/scenes/game/level6/minigames/ModelBottle.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level6::elements {

using game::common::ElementParts;
using C = Level6Constants;

ElementBottle::ElementBottle(Level6* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner), model(owner->modelBottle.get()),
      resources(owner->levelResources.get()),
      itemPaper(owner->levelResources->dd_items.get(), 15.0f, 570.0f, 590.0f, 3.5f, -6.0f) {
    hitAreasList.add(HIT_BOTTLE, {18.0f, 549.0f}, 35);
    // Read from the model alone, so a completed bottle loads with its paper already out; the paper
    // has no taken flag to check.
    paperSearched = model != nullptr && model->gameCompleted;
    if (paperSearched) {
        itemPaper.setActiveFast();
    }
}

bool ElementBottle::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // The floating paper is tapped where it lies at rest, without the waves.
    if (paperSearched && itemPaper.hitTest(hitX, hitY, drawX, y)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        level->miniGames->openGame(C::MINI_GAME_BOTTLE_PAPER);
        return true;
    }
    // A completed bottle stops reacting, and a tap on it returns false. A missing model has the
    // same effect.
    if (model != nullptr && !model->gameCompleted &&
        ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, drawX, y), HIT_BOTTLE)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        level->miniGames->openGame(C::MINI_GAME_BOTTLE);
        return true;
    }
    return false;
}

void ElementBottle::update() {
    animationTime += BOB_SPEED;
    // The model is looked at every frame; paperSearched lets the sound and the drop happen once.
    if (model != nullptr && model->gameCompleted && !paperSearched) {
        ElementParts::playSound(*game, &managers::GameSounds::itemDropDown);
        paperSearched = true;
        itemPaper.setActive(true);
    }
    itemPaper.update();
}

void ElementBottle::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float b = static_cast<float>(game->getDrawX(x));
    const float sea = static_cast<float>(y) + level->waterOffset;
    if (layerId == game::common::ILevel::LAYER_MAIN) {
        if (resources->bottle) {
            const bool empty = model != nullptr && model->gameCompleted;
            // The bottle swings 10 either way and the paper 5, both on the same clock, so they
            // rise and fall in step. Picture 1 is used once the paper is out of the bottle.
            resources->bottle->draw(canvas, b, sea + 511.0f + 10.0f * std::cos(animationTime), empty ? 1 : 0);
        }
    } else if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemPaper.draw(canvas, b, sea + 5.0f * std::cos(animationTime), C::DD_PAPER);
    }
}

core::misc::Vector2 ElementBottle::getPosition(const std::string& id) {
    core::misc::Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_BOTTLE") {
        ElementParts::addMiddle(p, hitAreasList, HIT_BOTTLE);
    } else if (id == "itemPaper") {
        // The drop point is asked for without the waves, as hitTest does for the paper.
        ElementParts::addDropPoint(p, itemPaper);
    }
    return p;
}

} // namespace com::velk::quillmoor::scenes::game::level6::elements
