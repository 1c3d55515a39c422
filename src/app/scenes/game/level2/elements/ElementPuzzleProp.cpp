/*
 * Gives the puzzle element a body that can hop or shake; the hooks called by ElementPuzzle start
 * these movements and updateBody carries them on. Drawing is left to derived classes.
 */
#include "app/scenes/game/level2/elements/ElementPuzzleProp.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ItemInteractive.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

namespace gc = ::com::velk::quillmoor::scenes::game::common;
using gc::ElementParts;

// The sprite is only borrowed and has to outlive the element.
ElementPuzzleProp::ElementPuzzleProp(Level2* owner, minigames::ModelCompleted* puzzle,
                                     const core::graphics::SimpleSprite* body, Release bodyRelease,
                                     Setup propSetup, int elementKind, int elementX, int elementY)
    : ElementPuzzle(owner, puzzle, std::move(propSetup), elementKind, elementX, elementY), release(bodyRelease),
      itemBody(std::make_unique<gc::ItemInteractive>(body)) {}

ElementPuzzleProp::~ElementPuzzleProp() = default;

void ElementPuzzleProp::answerSolved() {
    ElementParts::playSound(*game, &managers::GameSounds::itemJump);
    itemBody->jump();
}

// Called once, when the win is first seen. The base call at the end is what lets the key go;
// without it the body would only stir.
void ElementPuzzleProp::releaseKey() {
    if (release == Release::SHAKE) {
        itemBody->shake(gc::ItemInteractive::SHAKE_TIME);
    } else {
        itemBody->jump();
    }
    ElementPuzzle::releaseKey();
}

void ElementPuzzleProp::updateBody() {
    itemBody->update();
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
