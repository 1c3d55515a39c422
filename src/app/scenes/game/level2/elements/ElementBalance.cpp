/*
 * Configures a puzzle animal with the balance model, the monkey's animation and a table of hit
 * areas, key ids and state slots, and adds the drawing of its body; taps, updates and the key's
 * handling are inherited from ElementPuzzleAnimal.
 */
#include "app/scenes/game/level2/elements/ElementBalance.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/minigames/ModelBalance.h"
#include "core/graphics/ArmatureLoader.h"

namespace com::velk::quillmoor::scenes::game::level2::elements {

using C = Level2Constants;
using ::com::velk::quillmoor::scenes::game::common::ElementParts;

// The owner is read while the base is being built, so its modelBalance and levelResources must
// exist before this element is created. Raw pointers are handed over, and the level keeps
// ownership.
ElementBalance::ElementBalance(Level2* owner, int elementKind, int elementX, int elementY)
    : ElementPuzzleAnimal(owner, owner->modelBalance.get(), owner->levelResources->monkey1AnimationLoader.get(),
                          {{{{1, 376}, 55}, {{1, 320}, 65}, {{1, 266}, 55}},
                           "HIT_MONKEY",
                           {0, 357},
                           C::DD_KEY_BALANCE,
                           C::INVENTORY_KEY_BALANCE,
                           C::STATE_BALANCE_KEY_TAKEN,
                           C::MINI_GAME_BALANCE},
                          {nullptr, &managers::GameSounds::monkeyVoice, 40},
                          elementKind, elementX, elementY) {}

// Drawn from back to front: the stand, the ball on it, then the monkey, which would be partly
// covered in another order.
void ElementBalance::drawBody(core::graphics::GameCanvas& canvas, float dx, float dy) {
    ElementParts::draw(canvas, resources->balance_bottom, dx - 115, dy + 529);
    ElementParts::draw(canvas, resources->balance_ball, dx - 80, dy + 405);
    characterAnimation->draw(canvas, dx, dy + 421, {1.0f, 1.0f});
}

} // namespace com::velk::quillmoor::scenes::game::level2::elements
