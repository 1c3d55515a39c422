#include "app/scenes/game/common/SMiniGame.h"

namespace com::velk::quillmoor::scenes::game::common {

SMiniGame::SMiniGame(Game* owner) : game(owner) {}

bool SMiniGame::hitTest(int, int, bool, bool) {
    return false;
}

void SMiniGame::close() {}

void SMiniGame::onRewarded() {}

void SMiniGame::update() {}

void SMiniGame::redraw(core::graphics::GameCanvas&) {}

} // namespace com::velk::quillmoor::scenes::game::common
