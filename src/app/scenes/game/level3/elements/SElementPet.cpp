#include "app/scenes/game/level3/elements/SElementPet.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "core/graphics/ArmatureLoader.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

using common::ElementParts;

SElementPet::SElementPet(Game* owner, int elementKind, int elementX, int elementY,
                         core::graphics::ArmatureLoader* loader,
                         const std::vector<std::string> managers::GameSounds::*petVoice, core::misc::Vector2 offset)
    : SElement(elementKind, elementX, elementY), game(owner), voice(petVoice), drawOffset(offset) {
    characterAnimation = std::make_unique<common::CharacterAnimation>(game);
    if (loader != nullptr) {
        loader->initArmatureComponent(*characterAnimation, "Armature", "", "");
    }
}

SElementPet::~SElementPet() = default;

bool SElementPet::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // The hat sits on the head: where the circles overlap the hat wins.
    if (ElementParts::isHit(hits, HIT_HAT)) {
        ElementParts::playSound(*game, &managers::GameSounds::itemJump);
        characterAnimation->jumpHat();
        return true;
    }
    if (characterAnimation->mouthTime == 0 && ElementParts::isHit(hits, HIT_CAT)) {
        ElementParts::playSound(*game, voice);
        characterAnimation->mouthTime = MOUTH_TIME;
        return true;
    }
    return false;
}

void SElementPet::update() {
    characterAnimation->update();
}

void SElementPet::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    characterAnimation->draw(canvas, static_cast<float>(game->getDrawX(x)) + drawOffset.x,
                             static_cast<float>(y) + drawOffset.y, {1.0f, 1.0f});
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
