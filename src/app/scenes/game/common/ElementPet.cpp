/*
 * Joins tap circles to an animated character. A tap that hits makes the character hop its hat or
 * speak; update then runs the character, which counts mouthTime down. Since hitTest refuses body
 * taps until that count is 0, update must keep running for the cat to listen again.
 */
#include "app/scenes/game/common/ElementPet.h"

#include <algorithm>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/CharacterAnimation.h"
#include "app/scenes/game/common/ILevel.h"
#include "core/graphics/ArmatureLoader.h"

namespace com::velk::quillmoor::scenes::game::common {

ElementPet::ElementPet(Game* owner, core::graphics::ArmatureLoader* loader, int elementKind, int elementX,
                       int elementY, Settings petSettings)
    : SElement(elementKind, elementX, elementY), game(owner), settings(std::move(petSettings)) {
    // Read from settings, because petSettings has already been moved from.
    for (const Circle& c : settings.circles) {
        hitAreasList.add(HIT_CAT, c.centre, c.radius);
    }
    for (const Circle& c : settings.hatCircles) {
        hitAreasList.add(HIT_HAT, c.centre, c.radius);
    }
    characterAnimation = std::make_unique<CharacterAnimation>(game);
    if (loader != nullptr) {
        loader->initArmatureComponent(*characterAnimation, "Armature", "", "");
    }
}

// Defined here, where CharacterAnimation is a complete type, which the unique_ptr needs to delete
// it.
ElementPet::~ElementPet() = default;

bool ElementPet::hitTest(int hitX, int hitY) {
    // Uses the same drawn x and y as redraw, so the circles move with the picture.
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    auto hit = [&hits](int id) { return std::find(hits.begin(), hits.end(), id) != hits.end(); };
    if (hit(HIT_HAT)) {
        if (game->gameSounds != nullptr) {
            game->gameSounds->playSound(game->gameSounds->itemJump, false);
        }
        characterAnimation->jumpHat();
        return true;
    }
    if (characterAnimation->mouthTime != 0 || !hit(HIT_CAT)) {
        return false;
    }
    if (game->gameSounds != nullptr) {
        game->gameSounds->playSound(game->gameSounds->*settings.voice, false);
    }
    characterAnimation->mouthTime = MOUTH_TIME;
    return true;
}

void ElementPet::update() {
    characterAnimation->update();
}

void ElementPet::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    // Without this check the cat would be drawn again for any other layer it is asked to redraw.
    if (layerId != ILevel::LAYER_MAIN) {
        return;
    }
    characterAnimation->draw(canvas, static_cast<float>(game->getDrawX(x)) + settings.armatureAt.x,
                             static_cast<float>(y) + settings.armatureAt.y, {1.0f, 1.0f});
}

} // namespace com::velk::quillmoor::scenes::game::common
