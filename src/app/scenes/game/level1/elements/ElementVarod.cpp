#include "app/scenes/game/level1/elements/ElementVarod.h"

#include <algorithm>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/common/ElementParts.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level1::elements {

using ::com::velk::quillmoor::scenes::game::common::ElementParts;

ElementVarod::ElementVarod(Level1* level, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(level->game), resources(level->levelResources.get()) {
    hitAreasList.add(HIT_CAT, {6, 458}, 88);
    hitAreasList.add(HIT_CAT, {8, 529}, 60);
    hitAreasList.add(HIT_CAT, {3, 330}, 71);
    balloonAnimation.frameSpeed = BALLOON_SPEED;
    characterAnimation = std::make_unique<common::CharacterAnimation>(game);
    if (resources->varodAnimationLoader) {
        resources->varodAnimationLoader->initArmatureComponent(*characterAnimation, "Armature", "", "");
    }
}

ElementVarod::~ElementVarod() = default;

bool ElementVarod::hitTest(int hitX, int hitY) {
    // One speech at a time: the balloon has to be gone before he listens again.
    if (characterAnimation->mouthTime != 0 || balloonTime != 0) {
        return false;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    if (std::find(hits.begin(), hits.end(), HIT_CAT) == hits.end()) {
        return false;
    }
    if (game->gameSounds != nullptr) {
        game->gameSounds->playSound(game->gameSounds->varodVoice, false);
    }
    characterAnimation->mouthTime = MOUTH_TIME;
    balloonTime = BALLOON_TIME;
    return true;
}

void ElementVarod::update() {
    if (balloonTime > 0) {
        balloonTime -= 1;
        balloonAnimation.updateFramesInc(true);
    } else {
        balloonAnimation.updateFramesDec(true);
    }
    characterAnimation->update();
}

void ElementVarod::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    characterAnimation->draw(canvas, dx + 1, dy + 573, {1.0f, 1.0f});
    const int f = balloonAnimation.currentFrame;
    auto draw = [&](const std::unique_ptr<core::graphics::SimpleSprite>& sprite, float ox, float oy) {
        ElementParts::draw(canvas, sprite, dx + ox, dy + oy);
    };
    if (f >= 1) {
        draw(resources->varod_balloon3, -16, 240);
    }
    if (f >= 2) {
        draw(resources->varod_balloon2, -18, 220);
    }
    if (f >= 3) {
        draw(resources->varod_balloon1, -86, 91);
    }
}

} // namespace com::velk::quillmoor::scenes::game::level1::elements
