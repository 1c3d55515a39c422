/*
 * Shows the abacus in the level, opens its puzzle on a tap and gives out the key once it is
 * solved. The puzzle's progress lives in the level's ModelAbacus, which this element only reads,
 * so the beads drawn here follow the moves made in the mini-game. The prize itself is handled by
 * the base class, which is told on every update whether the puzzle is complete.
 */
#include "app/scenes/game/level3/elements/ElementAbacus.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3MiniGames.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelAbacus.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

using common::ElementParts;
using minigames::ModelAbacus;
using C = Level3Constants;

// The model is dereferenced while the base is being built, so the level must create modelAbacus
// before its elements.
ElementAbacus::ElementAbacus(Level3* owner, int elementKind, int elementX, int elementY)
    : SElementPrize(owner, elementKind, elementX, elementY, {325.0f, C::INVENTORY_KEY_ABACUS, C::STATE_ABACUS_KEY_TAKEN, C::DD_KEY_ABACUS},
                    owner->modelAbacus->gameCompleted),
      model(owner->modelAbacus.get()) {
    hitAreasList.add(HIT_GAME, {4, 302}, 94);
}

ElementAbacus::~ElementAbacus() = default;

bool ElementAbacus::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // The prize comes first because a solved abacus refuses taps just below; in the other order
    // the key could not be taken.
    if (takePrize(hitX, hitY)) {
        return true;
    }
    if (model->gameCompleted || !ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, drawX, y), HIT_GAME)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::click);
    level->miniGames->openGame(C::MINI_GAME_ABACUS);
    return true;
}

void ElementAbacus::update() {
    updatePrize(model->gameCompleted);
}

void ElementAbacus::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    // The prize is drawn only in the front layer, and the abacus only in the main one.
    if (layerId == common::ILevel::LAYER_FRONT) {
        drawPrize(canvas);
        return;
    }
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    ElementParts::draw(canvas, resources->abacus_bg, b - 81.0f, top + 192.0f);
    if (resources->abacus_lights) {
        resources->abacus_lights->draw(canvas, b - 8.0f, top + 205.0f, model->gameCompleted ? 1 : 0);
    }
    if (!resources->abacus_pawn) {
        return;
    }
    for (int r = 0; r < ModelAbacus::ROWS_COUNT; ++r) {
        for (int m = 0; m < ModelAbacus::BEADS_COUNT; ++m) {
            // Beads stand 8 units apart, and a pushed one moves 28 to the right: bead 1 is drawn
            // at b - 46, or at b - 18 when pushed.
            const float px = b - 54.0f + 8.0f * static_cast<float>(m) + (model->isPushed(r, m) ? 28.0f : 0.0f);
            resources->abacus_pawn->draw(canvas, px, top + static_cast<float>(PAWN_Y[static_cast<std::size_t>(r)]), r);
        }
    }
}

// Starts from the element's own x and y, not the getDrawX value used for taps and drawing, so the
// point is in level coordinates.
core::misc::Vector2 ElementAbacus::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    if (!prizePoint(id, point)) {
        ElementParts::addMiddle(point, hitAreasList, id == "HIT_GAME" ? HIT_GAME : -1);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
