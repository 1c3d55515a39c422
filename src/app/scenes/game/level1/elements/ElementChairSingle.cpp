/*
 * Runs a chair that hops and plays a sound when tapped. The hop lives in an ItemInteractive:
 * hitTest starts it, update advances it and redraw paints it over a separate shadow.
 */
#include "app/scenes/game/level1/elements/ElementChairSingle.h"

#include <algorithm>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/common/ElementParts.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level1::elements {

using common::ElementParts;

ElementChairSingle::ElementChairSingle(Level1* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()) {
    // Two circles share one id, so a tap in either counts as the chair.
    hitAreasList.add(HIT_CHAIR, {26, 410}, 42);
    hitAreasList.add(HIT_CHAIR, {6, 509}, 69);
    // The sprite stays owned by the level resources; the item gets a raw pointer.
    itemChair = std::make_unique<common::ItemInteractive>(resources->chair_single.get());
}

ElementChairSingle::~ElementChairSingle() = default;

bool ElementChairSingle::hitTest(int hitX, int hitY) {
    // Only x goes through getDrawX; y is used as it stands, the same as in redraw.
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    if (std::find(hits.begin(), hits.end(), HIT_CHAIR) == hits.end()) {
        return false;
    }
    // Sound is optional: with no sound manager the chair still hops.
    if (game->gameSounds != nullptr) {
        game->gameSounds->playSound(game->gameSounds->itemJump, false);
    }
    itemChair->jump();
    return true;
}

void ElementChairSingle::update() {
    itemChair->update();
}

void ElementChairSingle::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    // Drawn first so the chair covers it, and at a fixed offset, so the hop does not move it.
    game::common::ElementParts::draw(canvas, resources->chair_single_shadow, dx - 99, dy + 536);
    itemChair->draw(canvas, dx - 68, dy + 361, 0);
}

} // namespace com::velk::quillmoor::scenes::game::level1::elements
