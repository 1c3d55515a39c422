#include "app/scenes/game/common/ElementPet.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "core/graphics/ArmatureLoader.h"

namespace com::velk::quillmoor::scenes::game::common {

ElementPet::ElementPet(Game* owner, int elementKind, int elementX, int elementY, const Settings& settings)
    : SElement(elementKind, elementX, elementY), game(owner), voice(settings.voice),
      drawOffset(settings.drawOffset) {
    for (const Circle& c : settings.circles) {
        hitAreasList.add(HIT_CAT, c.centre, c.radius);
    }
    characterAnimation = std::make_unique<CharacterAnimation>(game);
    if (settings.loader != nullptr) {
        settings.loader->initArmatureComponent(*characterAnimation, "Armature", "", "");
    }
}

ElementPet::~ElementPet() = default;

bool ElementPet::hitTest(int hitX, int hitY) {
    if (characterAnimation->mouthTime != 0) {
        return false;
    }
    if (!ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y), HIT_CAT)) {
        return false;
    }
    ElementParts::playSound(*game, voice);
    characterAnimation->mouthTime = MOUTH_TIME;
    return true;
}

void ElementPet::update() {
    characterAnimation->update();
}

void ElementPet::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != ILevel::LAYER_MAIN) {
        return;
    }
    characterAnimation->draw(canvas, static_cast<float>(game->getDrawX(x)) + drawOffset.x,
                             static_cast<float>(y) + drawOffset.y, {1.0f, 1.0f});
}

} // namespace com::velk::quillmoor::scenes::game::common
