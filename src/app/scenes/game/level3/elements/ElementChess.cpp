/*
 * Shows the chess board in miniature and opens its mini-game while that is unsolved. The pieces
 * come from the model's cells at each redraw, so moves made in the game appear here without being
 * copied. update hands the solved flag to the base class, which looks after the key: releasing it,
 * letting it be taken and drawing it on the front layer.
 */
#include "app/scenes/game/level3/elements/ElementChess.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3MiniGames.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelChess.h"
#include "core/graphics/SimpleSprite.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

using common::ElementParts;
using minigames::ModelChess;
using C = Level3Constants;

// The solved flag is read through owner because the base class is built before model is set.
ElementChess::ElementChess(Level3* owner, int elementKind, int elementX, int elementY)
    : SElementPrize(owner, elementKind, elementX, elementY, {300.0f, C::INVENTORY_KEY_CHESS, C::STATE_CHESS_KEY_TAKEN, C::DD_KEY_CHESS},
                    owner->modelChess->gameCompleted),
      model(owner->modelChess.get()) {
    hitAreasList.add(HIT_GAME, {4, 303}, 109);
    // This area serves getPosition only; hitTest looks for HIT_GAME alone.
    hitAreasList.add(HIT_HELP, {2, 386}, 18);
}

ElementChess::~ElementChess() = default;

bool ElementChess::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    // The key is asked first, and it can still be taken after the solved board has stopped
    // reacting to taps.
    if (takePrize(hitX, hitY)) {
        return true;
    }
    if (model->gameCompleted || !ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, drawX, y), HIT_GAME)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::click);
    level->miniGames->openGame(C::MINI_GAME_CHESS);
    return true;
}

void ElementChess::update() {
    updatePrize(model->gameCompleted);
}

void ElementChess::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    if (layerId == common::ILevel::LAYER_FRONT) {
        drawPrize(canvas);
        return;
    }
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    ElementParts::draw(canvas, resources->chess_bg, b - 109.0f, top + 196.0f);
    if (!resources->chess_pawn) {
        return;
    }
    for (int i = 0; i < ModelChess::FIELD_WIDTH; ++i) {
        for (int j = 0; j < ModelChess::FIELD_HEIGHT; ++j) {
            const int kind = model->cell(i, j);
            if (kind >= 1) {
                // Cell values start at 1 for a piece and frames at 0, hence the minus 1. A 2 in
                // column 2, row 1 is drawn as frame 1 at b - 13, top + 255.8.
                resources->chess_pawn->draw(canvas, b - 76.0f + 31.5f * static_cast<float>(i),
                                            top + 225.0f + 30.8f * static_cast<float>(j), kind - 1);
            }
        }
    }
}

core::misc::Vector2 ElementChess::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    // The base class answers for its own ids first; an id that nobody knows leaves the element's
    // origin unchanged.
    if (prizePoint(id, point)) {
        return point;
    }
    if (id == "HIT_GAME") {
        ElementParts::addMiddle(point, hitAreasList, HIT_GAME);
    } else if (id == "HIT_HELP") {
        ElementParts::addMiddle(point, hitAreasList, HIT_HELP);
    }
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
