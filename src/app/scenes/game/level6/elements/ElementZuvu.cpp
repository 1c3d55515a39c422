/*
 * Sets up a pet from Zuvu's own animation, voice and placement numbers and adds two ground
 * pictures to what ElementPet draws.
 */
#include "app/scenes/game/level6/elements/ElementZuvu.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level6::elements {

// The base is built before the resources member, so the loader has to be reached through level.
// The member is a plain pointer: the level's resources must outlive this element.
ElementZuvu::ElementZuvu(Level6* level, int elementKind, int elementX, int elementY)
    : ElementPet(level->game, level->levelResources->zuvuAnimationLoader.get(), elementKind, elementX, elementY,
                 {{{{0, 446}, 66}, {{0, 351}, 63}, {{-5, 507}, 41}},
                  &managers::GameSounds::zuvuVoice,
                  {-4, 533},
                  {{{-29, 300}, 33}, {{22, 300}, 33}}}),
      resources(level->levelResources.get()) {}

void ElementZuvu::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    // The base is called for every layer, before the layer test; the pictures then go over it on
    // the main layer only.
    ElementPet::redraw(canvas, layerId);
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    if (resources->bg_item1) {
        resources->bg_item1->draw(canvas, b - 180.0f, top + 536.0f, 0);
    }
    if (resources->bg_item3) {
        resources->bg_item3->draw(canvas, b + 31.0f, top + 550.0f, 0);
    }
}

} // namespace com::velk::quillmoor::scenes::game::level6::elements
