/*
 * Shows a centred panel and counts the taps on it; the count's parity picks the shade in redraw().
 * Hit test and drawing take the corner from the same two helpers, so the touchable area matches
 * what is seen.
 */
#include "support/standin/StandInMiniGame.h"

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "core/graphics/GameCanvas.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::standin {

namespace {

float panelLeft() {
    return static_cast<float>(GameManager::GAME_WIDTH / 2 - StandInMiniGame::PANEL_WIDTH / 2);
}

float panelTop() {
    // 320 - 150 = 170, so the panel spans 170 to 470, centred in a height of 640.
    return static_cast<float>(320 - StandInMiniGame::PANEL_HEIGHT / 2);
}

} // namespace

StandInMiniGame::StandInMiniGame(Game* owner) : SMiniGame(owner) {}

bool StandInMiniGame::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    const bool onPanel =
        core::misc::Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY), panelLeft(),
                                                panelTop(), PANEL_WIDTH, PANEL_HEIGHT);
    // A press or a drag over the panel still returns true below but is not counted; that takes a
    // release within touch distance.
    if (onPanel && release && inTouchDistance) {
        ++taps;
        game->gameSounds->playSound(game->gameSounds->click, false);
    }
    return onPanel;
}

void StandInMiniGame::redraw(core::graphics::GameCanvas& canvas) {
    const float shade = taps % 2 == 0 ? 0.75f : 0.55f;
    canvas.drawColorRectangle({shade, shade * 0.9f, 0.4f, 1.0f}, {panelLeft(), panelTop()},
                              {static_cast<float>(PANEL_WIDTH), static_cast<float>(PANEL_HEIGHT)});
}

} // namespace com::velk::quillmoor::scenes::game::standin
