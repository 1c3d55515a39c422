#pragma once

namespace com::velk::quillmoor::scenes::game {
class Game;
}

namespace com::velk::testing::levels {

// Mini-game ids run from 0 upwards in every level; none has this many.
constexpr int MINI_GAME_IDS = 32;

// Asks the level on show to open its mini-game `id`, as its element would; false when no level of
// ours is on show or it is not ready. Whether a game opened is the mini-game manager's to say: an id
// the level does not know opens nothing.
bool openMiniGame(quillmoor::scenes::game::Game& game, int id);

} // namespace com::velk::testing::levels
