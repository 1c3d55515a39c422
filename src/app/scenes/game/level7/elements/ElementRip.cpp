/*
 * Draws a gravestone and opens a popup with its code when it is tapped. ripId ties the parts
 * together: it is the index into RIP_CODES and the id under which the constructor reports the
 * stone's position to modelRip.
 */
#include "app/scenes/game/level7/elements/ElementRip.h"

#include <string>
#include <vector>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7MiniGames.h"
#include "app/scenes/game/level7/minigames/ModelRip.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

using game::common::ElementParts;
using C = Level7Constants;

ElementRip::ElementRip(Level7* owner, int elementKind, int elementX, int elementY, int id, Look ripLook)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner), ripId(id), look(ripLook) {
    hitAreasList.add(HIT_CODE, {-1, 525}, look.radius);
    // The position is reported only here, so modelRip must exist before the stones are built for
    // it to learn where they are.
    if (level->modelRip) {
        level->modelRip->setRipPosition(x, y, ripId);
    }
}

bool ElementRip::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    // The range check must come before the lookup, as a negative ripId cast to size_t would become
    // a huge index. A stone with no matching code opens nothing.
    if (ElementParts::isHit(hits, HIT_CODE) && ripId >= 0 && ripId < static_cast<int>(C::RIP_CODES.size()) &&
        level->miniGames) {
        ElementParts::playSound(*game, &managers::GameSounds::click);
        level->miniGames->openGame(C::MINI_GAME_RIP_CODE, std::string(C::RIP_CODES[static_cast<std::size_t>(ripId)]));
    }
    return false;
}

void ElementRip::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN || look.picture == nullptr) {
        return;
    }
    ElementParts::draw(canvas, *look.picture, static_cast<float>(game->getDrawX(x) + look.left),
                       static_cast<float>(y + look.top));
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
