/*
 * Shows a picture that answers a tap with a sound and a shake. hitTest starts the shake on the
 * item, update advances it, and redraw paints the item on the main layer. Nothing is saved, so the
 * picture can be tapped again and again.
 */
#include "app/scenes/game/level1/elements/ElementPic.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level1::elements {

using common::ItemInteractive;

ElementPic::ElementPic(Level1* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()) {
    hitAreasList.add(HIT_PIC, {2, 233}, 80);
    itemPic = std::make_unique<ItemInteractive>(resources->pic.get());
}

ElementPic::~ElementPic() = default;

bool ElementPic::hitTest(int hitX, int hitY) {
    // Only one area is registered, so a non-empty result is enough and the id need not be checked.
    if (hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y).empty()) {
        return false;
    }
    if (game->gameSounds != nullptr) {
        game->gameSounds->playSound(game->gameSounds->itemJump, false);
    }
    itemPic->shake(ItemInteractive::SHAKE_TIME);
    return true;
}

void ElementPic::update() {
    itemPic->update();
}

void ElementPic::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    // Uses the same getDrawX as hitTest, which keeps the tap area on the drawn picture.
    itemPic->draw(canvas, static_cast<float>(game->getDrawX(x)) - 85.0f, static_cast<float>(y) + 150.0f, 0);
}

} // namespace com::velk::quillmoor::scenes::game::level1::elements
