/*
 * Runs the appearances of a wolf behind a window and draws them through a mask the size of the
 * glass. The shared model holds the pause and the id of the window whose turn it is; update counts
 * that pause down, plays one appearance, then asks the model for the next. hitTest only starts a
 * shake, whose offsets redraw adds to both the wolf and its eye.
 */
#include "app/scenes/game/level7/elements/ElementWindow.h"

#include <cmath>
#include <vector>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "app/scenes/game/level7/minigames/ModelWindow.h"
#include "core/graphics/GameCanvas.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

using game::common::ElementParts;

ElementWindow::ElementWindow(Level7* level, int elementKind, int elementX, int elementY, int id)
    : SElement(elementKind, elementX, elementY),
      game(level->game),
      resources(level->levelResources.get()),
      model(level->modelWindow.get()),
      eye(resources->window_wolf_eye.get(), nullptr),
      windowId(id) {
    hitAreasList.add(HIT_WOLF, {48, 342}, 35);
}

bool ElementWindow::hitTest(int hitX, int hitY) {
    // At both limits the wolf stands 44 units up: 11 steps of 4 risen at 89, and 8 of its 19
    // sinking steps done at 11.
    if (wolfTime < TAP_FIRST || wolfTime > TAP_LAST) {
        return false;
    }
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    if (!ElementParts::isHit(hits, HIT_WOLF)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::click);
    wolf.shake(game::common::ItemInteractive::SHAKE_TIME);
    return true;
}

void ElementWindow::update() {
    eye.update();
    // Only the window whose turn it is counts the pause, so windows with different ids don't
    // shorten it together. Without a model the wolf never appears.
    if (model != nullptr && model->currentWindowId == windowId && model->wolfNoTime > 0) {
        --model->wolfNoTime;
        if (model->wolfNoTime == 0) {
            wolfTime = APPEAR_TIME;
        }
    }
    if (wolfTime > 0) {
        --wolfTime;
        // The count is lowered first, so the wolf rises at 99 to 81, 19 steps to -76, and sinks at
        // 18 to 0, another 19 steps back to exactly 0. Changing one limit alone would make wolfY
        // drift with every appearance.
        if (wolfTime > RISE_UNTIL) {
            wolfY -= STEP;
        } else if (wolfTime <= SINK_FROM) {
            wolfY += STEP;
        }
        if (wolfTime == 0 && model != nullptr) {
            model->calcNextWolf();
        }
    }
    wolf.update();
}

void ElementWindow::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const float b = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    canvas.setRectMask(b + GLASS_LEFT, top + GLASS_TOP, GLASS_SIDE, GLASS_SIDE);
    if (const core::graphics::SimpleSprite* sky = resources->window_bg.get(); sky != nullptr && sky->getWidth() > 0) {
        // The sky's offset within one picture: reduced before it becomes an int, so any x is defined.
        const int w = sky->getWidth();
        const float d = SKY_PARRALAX * b;
        const int e = core::misc::Common::mod(static_cast<int>(std::fmod(b - d, static_cast<float>(w))), w);
        // With b at 500 and a picture 300 wide, e is 50, so the copies start at 240 and 540.
        const float f = b + 90.0f - static_cast<float>(e);
        sky->draw(canvas, f - static_cast<float>(w), top + 211.0f, 0);
        sky->draw(canvas, f, top + 211.0f, 0);
    }
    if (const core::graphics::SimpleSprite* cloud = resources->window_cloud.get(); cloud != nullptr) {
        const float d = SKY_PARRALAX * b;
        cloud->draw(canvas, d - 120.0f, top + 223.0f, 0);
        cloud->draw(canvas, d + 34.0f, top + 249.0f, 0);
    }
    const float wolfTop = top + static_cast<float>(wolfY) + wolf.yOffset;
    if (resources->window_wolf) {
        resources->window_wolf->draw(canvas, b + 9.0f + wolf.xOffset, wolfTop + 387.0f, 0);
    }
    if (eye.sprite != nullptr) {
        eye.draw(canvas, b + 20.0f + wolf.xOffset, wolfTop + 394.0f, 0);
    }
    // The frame reaches further left than the glass, so the mask has to go before it is drawn.
    canvas.clearMask();
    ElementParts::draw(canvas, resources->window_frame, b - 128.0f, top + 189.0f);
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
