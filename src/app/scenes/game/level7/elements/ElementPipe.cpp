/*
 * Runs a pipe that alternates between quiet pauses and puffs of steam until it is mended. Two
 * countdowns in update() hand over to each other, and redraw() shows steam only while the puff
 * countdown runs. hitTest() ends the cycle for good by setting pipeFixed and the game state under
 * look.stateId, which the constructor reads back.
 */
#include "app/scenes/game/level7/elements/ElementPipe.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/Inventory.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

using game::common::ElementParts;
using C = Level7Constants;

ElementPipe::ElementPipe(Level7* level, int elementKind, int elementX, int elementY, Look pipeLook)
    : SElement(elementKind, elementX, elementY),
      game(level->game),
      resources(level->levelResources.get()),
      look(pipeLook),
      pipeFixed(level->game->getState(pipeLook.stateId) == 1) {
    hitAreasList.add(HIT_HOLE, look.hole, HOLE_RADIUS);
    steamAnimation.frameSpeed = 0.3f;
    // A pipe that is already mended gets no pause, so both countdowns stay at 0 and no puff ever
    // starts.
    if (!pipeFixed) {
        noSteamTime = nextPause();
    }
}

// A random value of 0.5 gives 45 + 120 = 165 frames.
int ElementPipe::nextPause() {
    return static_cast<int>(core::misc::Math::random() * PAUSE_RANGE) + PAUSE_MIN;
}

bool ElementPipe::isFixItem(int item) {
    return item == C::INVENTORY_FIX_1 || item == C::INVENTORY_FIX_2 || item == C::INVENTORY_FIX_3;
}

// The tap is claimed only when a repair piece is the active item and the leak is hit; otherwise
// nothing changes.
bool ElementPipe::hitTest(int hitX, int hitY) {
    const int item = game->inventory->activeItem;
    if (pipeFixed || !isFixItem(item) ||
        !ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y), HIT_HOLE)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::click);
    // Cuts off a puff under way. A pause still running is left to count out, and update() checks
    // pipeFixed before turning it into a puff.
    steamTime = 0;
    pipeFixed = true;
    game->setState(look.stateId, 1);
    game->inventory->removeItem(item);
    // Saving comes last, after both the state and the inventory have changed, so that the two stay
    // in step.
    game->saveState(true);
    return true;
}

void ElementPipe::update() {
    if (noSteamTime > 0) {
        --noSteamTime;
        if (noSteamTime == 0 && !pipeFixed) {
            steamTime = PUFF_TIME;
        }
    }
    // A puff started just above loses its first frame in the same update, going from 50 to 49. Its
    // end draws a fresh pause, which keeps the cycle going.
    if (steamTime > 0) {
        --steamTime;
        steamAnimation.updateFramesRound();
        if (steamTime == 0) {
            noSteamTime = nextPause();
        }
    }
}

void ElementPipe::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const float drawX = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    ElementParts::draw(canvas, *look.pipe, drawX + look.pipeAt.x, top + look.pipeAt.y);
    if (pipeFixed) {
        ElementParts::draw(canvas, *look.fix, drawX + look.fixAt.x, top + look.fixAt.y);
    }
    if (steamTime > 0 && resources->pipe_steam) {
        resources->pipe_steam->draw(canvas, drawX + look.steamAt.x, top + look.steamAt.y,
                                    steamAnimation.currentFrame, {1.0f, 1.0f}, look.steamRotation, {0.0f, 0.5f});
    }
}

core::misc::Vector2 ElementPipe::getPosition(const std::string& id) {
    return ElementParts::namedPosition(x, y, hitAreasList, id, {{"HIT_HOLE", HIT_HOLE}});
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
