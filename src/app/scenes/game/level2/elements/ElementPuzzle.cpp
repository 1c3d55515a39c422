/*
 * Gives puzzle elements their shared course: a tap opens the mini game, winning it releases a key,
 * and the key can then be picked up. The model is the link to the mini game: update watches its
 * gameCompleted flag, and hitTest uses the same flag to choose between opening the game and
 * answering. Derived classes fill in the hooks for the body, the answer and the release.
 */
#include "app/scenes/game/level2/elements/ElementPuzzle.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2MiniGames.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/minigames/ModelCompleted.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

namespace gc = ::com::velk::quillmoor::scenes::game::common;
using gc::ElementParts;
using core::misc::Vector2;

ElementPuzzle::ElementPuzzle(Level2* owner, minigames::ModelCompleted* puzzle, Setup puzzleSetup, int elementKind,
                             int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), model(puzzle), setup(std::move(puzzleSetup)) {
    for (const auto& [point, radius] : setup.circles) {
        hitAreasList.add(HIT_PUZZLE, point, radius);
    }
    itemKey = std::make_unique<gc::ItemDropDown>(resources->dd_items.get(), setup.keyStart.x, setup.keyStart.y,
                                                 630.0f, setup.keyXSpeed, setup.keyStartYSpeed);
    // Whether the key is out is taken from the model, not from a state of its own, so the model
    // must hold its saved result before this element is built.
    keySearched = model->gameCompleted;
    keyTaken = game->getState(setup.keyTakenState) == 1;
    if (keySearched && !keyTaken) {
        // The key is placed directly instead of through releaseKey: the derived part does not
        // exist yet during this constructor, so an override would not be reached.
        itemKey->setActiveFast();
    }
}

ElementPuzzle::~ElementPuzzle() = default;

bool ElementPuzzle::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    if (itemKey->isActive() &&
        ElementParts::pickUpKey(*game, *itemKey, hitX, hitY, drawX, y, setup.keyItem, setup.keyTakenState)) {
        keyTaken = true;
        return true;
    }
    // A tap refused by takesTaps returns false, just like a miss. The key was tested above, so it
    // can be picked up even then.
    if (!takesTaps() || !ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, drawX, y), HIT_PUZZLE)) {
        return false;
    }
    if (model->gameCompleted) {
        answerSolved();
    } else {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        level->miniGames->openGame(setup.miniGameId);
    }
    return true;
}

void ElementPuzzle::releaseKey() {
    ElementParts::releaseKey(*game, *itemKey);
}

void ElementPuzzle::update() {
    // keySearched makes this happen once, though gameCompleted stays set. The release comes before
    // both updates below, so body and key start moving in the same frame.
    if (model->gameCompleted && !keySearched) {
        keySearched = true;
        releaseKey();
    }
    updateBody();
    itemKey->update();
}

void ElementPuzzle::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == gc::ILevel::LAYER_MAIN) {
        drawBody(canvas, dx, dy);
    } else if (layerId == gc::ILevel::LAYER_FRONT) {
        itemKey->draw(canvas, dx, dy, setup.keyFrame);
    }
}

Vector2 ElementPuzzle::getPosition(const std::string& id) {
    if (id == "itemKey") {
        Vector2 point{static_cast<float>(x), static_cast<float>(y)};
        ElementParts::addDropPoint(point, *itemKey);
        return point;
    }
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{setup.hitName, HIT_PUZZLE}});
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
