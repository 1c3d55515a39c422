/*
 * Swings a lamp after a tap. hitTest starts a countdown, update turns it into a growing or fading
 * swing size and a running phase, and redraw combines the two into the sprite's angle.
 */
#include "app/scenes/game/level1/elements/ElementLamp.h"

#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level1::elements {

ElementLamp::ElementLamp(Level1* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()) {
    hitAreasList.add(HIT_LAMP, {-2, 107}, 59);
}

bool ElementLamp::hitTest(int hitX, int hitY) {
    // Blocks taps only during the countdown; the lamp can be tapped again while the swing is still
    // fading.
    if (lampShakeTime != 0 || hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y).empty()) {
        return false;
    }
    if (game->gameSounds != nullptr) {
        game->gameSounds->playSound(game->gameSounds->rotate, false);
    }
    lampShakeTime = SHAKE_TIME;
    return true;
}

void ElementLamp::update() {
    if (lampShakeTime > 0) {
        --lampShakeTime;
    }
    const float target = lampShakeTime > 0 ? 20.0f : 0.0f;
    // Covers a tenth of the remaining distance per update: 0, 2, 3.8 and on to about 19 when the
    // countdown ends, then shrinks the same way towards 0.
    lampShakeSize += (target - lampShakeSize) * 0.1f;
    lampShakeAngle += 0.3f;
}

void ElementLamp::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN || !resources->lamp) {
        return;
    }
    // Hangs from its top.
    resources->lamp->draw(canvas, static_cast<float>(game->getDrawX(x)), static_cast<float>(y) - 17.0f, 0,
                          {1.0f, 1.0f}, lampShakeSize * std::cos(lampShakeAngle), {0.5f, 0.05f});
}

} // namespace com::velk::quillmoor::scenes::game::level1::elements
