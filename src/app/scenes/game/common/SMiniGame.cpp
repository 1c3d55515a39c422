/*
 * Gives mini-games defaults that do nothing, so a puzzle overrides just the events it needs.
 */
#include "app/scenes/game/common/SMiniGame.h"

#include "app/GameManager.h"

namespace com::velk::quillmoor::scenes::game::common {

SMiniGame::SMiniGame(Game* owner) : game(owner) {}

// Without an override, a tap anywhere counts as a miss.
bool SMiniGame::hitTest(int, int, bool, bool) {
    return false;
}

void SMiniGame::close() {}

void SMiniGame::onRewarded() {}

void SMiniGame::update() {}

void SMiniGame::redraw(core::graphics::GameCanvas&) {}

int SMiniGame::centreX() {
    return GameManager::GAME_WIDTH / 2;
}

} // namespace com::velk::quillmoor::scenes::game::common
