/*
 * Makes a pet element whose hand-held paper is a tap target of its own. Each update moves the
 * paper's circle to the animated part, and hitTest checks that circle before leaving the tap to
 * ElementPet.
 */
#include "app/scenes/game/level5/elements/ElementVarod.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5MiniGames.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "core/graphics/ArmatureLoader.h"

namespace com::velk::quillmoor::scenes::game::level5::elements {

using common::ElementParts;

namespace {
// The armature's origin, relative to his drawn position.
constexpr core::misc::Vector2 ARMATURE_AT{1, 558};
} // namespace

ElementVarod::ElementVarod(Level5* owner, int elementKind, int elementX, int elementY)
    : ElementPet(owner->game, owner->levelResources->varodAnimationLoader.get(), elementKind, elementX, elementY,
                 {{{{8, 514}, 60}, {{6, 443}, 88}, {{3, 315}, 71}}, &managers::GameSounds::varodVoice, ARMATURE_AT}),
      level(owner) {
    // The centre is only a starting value; every update replaces it.
    hitAreasList.add(HIT_PAPER, {0, 0}, PAPER_RADIUS);
}

bool ElementVarod::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // Must come before the base class call, which could otherwise use up a tap on the paper.
    if (ElementParts::isHit(hits, HIT_PAPER)) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        level->miniGames->openGame(Level5Constants::MINI_GAME_PAPER);
        return true;
    }
    return ElementPet::hitTest(hitX, hitY);
}

void ElementVarod::update() {
    // Runs first, so the paper's position is read after the base class has done its step.
    ElementPet::update();
    // The list moves with his paw; without the part (its data never came) it stays at his origin.
    const core::misc::Vector3 paper = characterAnimation->getPosition(PAPER_PART, {1.0f, 1.0f});
    // The part's position is relative to the armature, so its origin is added: a part at (10,
    // -100) puts the circle at (11, 458).
    hitAreasList.replace(HIT_PAPER, {paper.x + ARMATURE_AT.x, paper.y + ARMATURE_AT.y}, PAPER_RADIUS, 0);
}

} // namespace com::velk::quillmoor::scenes::game::level5::elements
