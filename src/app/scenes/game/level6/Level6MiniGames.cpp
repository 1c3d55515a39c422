#include "app/scenes/game/level6/Level6MiniGames.h"

#include <memory>
#include <string>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/level6/Level6.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level6 {

Level6MiniGames::Level6MiniGames(Level6* owner) : level(owner) {}

void Level6MiniGames::openGame(int gameId) {
    std::unique_ptr<game::common::SMiniGame> miniGame;
    switch (gameId) {
    default:
        platform::Log::line("Level 6: there is no mini-game " + std::to_string(gameId));
        return;
    }
    level->game->openMiniGame(std::move(miniGame), false);
}

} // namespace com::velk::quillmoor::scenes::game::level6
