/*
 * Adds an animated body and a call to the puzzle element; answerSolved starts the call and sets
 * mouthTime, and takesTaps refuses taps on the animal until that is back at zero.
 */
#include "app/scenes/game/level2/elements/ElementPuzzleAnimal.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ElementParts.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

namespace gc = ::com::velk::quillmoor::scenes::game::common;
using gc::ElementParts;

ElementPuzzleAnimal::ElementPuzzleAnimal(Level2* owner, minigames::ModelCompleted* puzzle,
                                         core::graphics::ArmatureLoader* loader, Setup animalSetup, Voice animalVoice,
                                         int elementKind, int elementX, int elementY)
    : ElementPuzzle(owner, puzzle, std::move(animalSetup), elementKind, elementX, elementY), voice(animalVoice) {
    // Done in the body because it needs game, which the base constructor has set by now.
    characterAnimation = gc::CharacterAnimation::bound<gc::CharacterAnimation>(game, loader);
}

ElementPuzzleAnimal::~ElementPuzzleAnimal() = default;

bool ElementPuzzleAnimal::takesTaps() const {
    return characterAnimation->mouthTime == 0;
}

void ElementPuzzleAnimal::answerSolved() {
    // A single sound wins over a set; with neither, the mouth still moves in silence.
    if (voice.voice != nullptr) {
        ElementParts::playSound(*game, voice.voice);
    } else if (voice.voices != nullptr) {
        ElementParts::playSound(*game, voice.voices);
    }
    characterAnimation->mouthTime = voice.mouthTime;
}

void ElementPuzzleAnimal::updateBody() {
    // Has to run every frame, as nothing else in this class moves the animation on.
    characterAnimation->update();
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
