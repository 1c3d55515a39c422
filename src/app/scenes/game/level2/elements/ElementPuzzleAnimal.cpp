#include "app/scenes/game/level2/elements/ElementPuzzleAnimal.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2MiniGames.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/minigames/ModelCompleted.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

namespace gc = ::com::velk::quillmoor::scenes::game::common;
using gc::ElementParts;
using core::misc::Vector2;

ElementPuzzleAnimal::ElementPuzzleAnimal(Level2* owner, minigames::ModelCompleted* puzzle,
                                         core::graphics::ArmatureLoader* loader, Setup animalSetup, int elementKind,
                                         int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), model(puzzle), setup(std::move(animalSetup)) {
    for (const auto& [point, radius] : setup.circles) {
        hitAreasList.add(HIT_ANIMAL, point, radius);
    }
    itemKey = std::make_unique<gc::ItemDropDown>(resources->dd_items.get(), setup.keyStart.x, setup.keyStart.y,
                                                 630.0f, 1.0f);
    characterAnimation = gc::CharacterAnimation::bound<gc::CharacterAnimation>(game, loader);
    keySearched = model->gameCompleted;
    keyTaken = game->getState(setup.keyTakenState) == 1;
    if (keySearched && !keyTaken) {
        itemKey->setActiveFast();
    }
}

ElementPuzzleAnimal::~ElementPuzzleAnimal() = default;

bool ElementPuzzleAnimal::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    if (itemKey->isActive() &&
        ElementParts::pickUpKey(*game, *itemKey, hitX, hitY, drawX, y, setup.keyItem, setup.keyTakenState)) {
        keyTaken = true;
        return true;
    }
    if (characterAnimation->mouthTime != 0 ||
        !ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, drawX, y), HIT_ANIMAL)) {
        return false;
    }
    if (model->gameCompleted) {
        if (setup.voice != nullptr) {
            ElementParts::playSound(*game, setup.voice);
        } else if (setup.voices != nullptr) {
            ElementParts::playSound(*game, setup.voices);
        }
        characterAnimation->mouthTime = setup.mouthTime;
    } else {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        level->miniGames->openGame(setup.miniGameId);
    }
    return true;
}

void ElementPuzzleAnimal::update() {
    if (model->gameCompleted && !keySearched) {
        keySearched = true;
        ElementParts::releaseKey(*game, *itemKey);
    }
    characterAnimation->update();
    itemKey->update();
}

void ElementPuzzleAnimal::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    if (layerId == gc::ILevel::LAYER_MAIN) {
        drawAnimal(canvas, dx, dy);
    } else if (layerId == gc::ILevel::LAYER_FRONT) {
        itemKey->draw(canvas, dx, dy, setup.keyFrame);
    }
}

Vector2 ElementPuzzleAnimal::getPosition(const std::string& id) {
    if (id == "itemKey") {
        return {static_cast<float>(x + itemKey->getX()), static_cast<float>(y + itemKey->getY() - 20)};
    }
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{setup.hitName, HIT_ANIMAL}});
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
