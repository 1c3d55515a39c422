/*
 * Adds a thought balloon to a pet that otherwise behaves as its base class does. An accepted tap
 * starts balloonTime; update counts it down while the balloon unfolds and, once it is 0, runs the
 * same animation backwards. redraw turns the current frame into the number of pictures shown.
 */
#include "app/scenes/game/level1/elements/ElementVarod.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/common/ElementParts.h"
#include "core/graphics/ArmatureLoader.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level1::elements {

using common::ElementParts;

ElementVarod::ElementVarod(Level1* level, int elementKind, int elementX, int elementY)
    : ElementPet(level->game, level->levelResources->varodAnimationLoader.get(), elementKind, elementX, elementY,
                 {{{{6, 458}, 88}, {{8, 529}, 60}, {{3, 330}, 71}}, &managers::GameSounds::varodVoice, {1, 573}}),
      resources(level->levelResources.get()) {
    balloonAnimation.frameSpeed = BALLOON_SPEED;
}

bool ElementVarod::hitTest(int hitX, int hitY) {
    // One speech at a time: the balloon has to be gone before he listens again.
    if (balloonTime != 0 || !ElementPet::hitTest(hitX, hitY)) {
        return false;
    }
    // The countdown reaches 0 when the folding starts, not when it ends. A tap during the folding
    // is therefore accepted, and the balloon opens again from the frame it has reached.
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
    ElementPet::update();
}

void ElementVarod::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    ElementPet::redraw(canvas, layerId);
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    const int f = balloonAnimation.currentFrame;
    auto draw = [&](const std::unique_ptr<core::graphics::SimpleSprite>& sprite, float ox, float oy) {
        game::common::ElementParts::draw(canvas, sprite, dx + ox, dy + oy);
    };
    // The pictures add up: frame 0 shows none, frame 2 shows balloon3 and balloon2, and frame 3
    // shows all three.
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
