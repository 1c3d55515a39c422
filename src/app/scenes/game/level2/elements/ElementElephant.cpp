/*
 * Supplies the elephant's data to ElementPuzzleAnimal, which handles the taps, the key and the
 * call; only the drawing of the body is done here.
 */
#include "app/scenes/game/level2/elements/ElementElephant.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/minigames/ModelElephant.h"
#include "core/graphics/ArmatureLoader.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

using C = Level2Constants;

// The base constructor reads the model's gameCompleted at once, so the level needs its model and
// resources in place before it builds this element. The Setup stops short of the two key speeds,
// which keep their defaults. The voice names one sound and no set, and gives a mouthTime of 25.
ElementElephant::ElementElephant(Level2* owner, int elementKind, int elementX, int elementY)
    : ElementPuzzleAnimal(owner, owner->modelElephant.get(), owner->levelResources->elephantAnimationLoader.get(),
                          {{{{-73, 376}, 139}, {{124, 320}, 77}, {{7, 376}, 139}},
                           "HIT_ELEPHANT",
                           {127, 555},
                           C::DD_KEY_ELEPHANT,
                           C::INVENTORY_KEY_ELEPHANT,
                           C::STATE_ELEPHANT_KEY_TAKEN,
                           C::MINI_GAME_ELEPHANT},
                          {&managers::GameSounds::elephant, nullptr, 25},
                          elementKind, elementX, elementY) {}

void ElementElephant::drawBody(core::graphics::GameCanvas& canvas, float dx, float dy) {
    characterAnimation->draw(canvas, dx - 4, dy + 574, {1.0f, 1.0f});
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
