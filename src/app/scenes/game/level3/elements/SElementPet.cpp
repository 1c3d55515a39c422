/*
 * Adds a hat to the common pet by putting extra circles into the inherited hit list and answering
 * them before the base class is asked.
 */
#include "app/scenes/game/level3/elements/SElementPet.h"

#include <utility>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ElementParts.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

using common::ElementParts;

SElementPet::SElementPet(Game* owner, core::graphics::ArmatureLoader* loader, int elementKind, int elementX,
                         int elementY, Settings settings, const std::vector<Circle>& hat)
    : ElementPet(owner, loader, elementKind, elementX, elementY, std::move(settings)) {
    // All circles get the same id, so a hat can be built from several. An empty list leaves the
    // pet without a hat area, and every tap goes on to ElementPet.
    for (const Circle& c : hat) {
        hitAreasList.add(HIT_HAT, c.centre, c.radius);
    }
}

bool SElementPet::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    if (ElementParts::isHit(hits, HIT_HAT)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemJump);
        characterAnimation->jumpHat();
        return true;
    }
    return ElementPet::hitTest(hitX, hitY);
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
