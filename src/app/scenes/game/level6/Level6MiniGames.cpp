/*
 * Turns a mini-game id into a newly built mini-game and hands it to the game to open. The puzzles
 * that keep a model in the level get a pointer to it, so a game closed and opened again works on
 * the same model; the others get the level alone.
 */
#include "app/scenes/game/level6/Level6MiniGames.h"

#include <memory>
#include <string>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/minigames/MiniGameBottle.h"
#include "app/scenes/game/level6/minigames/MiniGameCodeLock10.h"
#include "app/scenes/game/level6/minigames/MiniGameColorBalls.h"
#include "app/scenes/game/level6/minigames/MiniGameElock12.h"
#include "app/scenes/game/level6/minigames/MiniGameLines.h"
#include "app/scenes/game/level6/minigames/MiniGameLock11.h"
#include "app/scenes/game/level6/minigames/MiniGamePaperCode.h"
#include "app/scenes/game/level6/minigames/MiniGameSkullsPuzzle.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level6 {

Level6MiniGames::Level6MiniGames(Level6* owner) : level(owner) {}

// The level and its game must exist, and the puzzle models should be built before their ids are
// asked for, as the pointers are passed on unchecked.
void Level6MiniGames::openGame(int gameId) {
    std::unique_ptr<game::common::SMiniGame> miniGame;
    switch (gameId) {
    case Level6Constants::MINI_GAME_CODE_LOCK_10:
        miniGame = std::make_unique<minigames::MiniGameCodeLock10>(level);
        break;
    case Level6Constants::MINI_GAME_LOCK_11:
        miniGame = std::make_unique<minigames::MiniGameLock11>(level);
        break;
    case Level6Constants::MINI_GAME_SKULLS_PUZZLE:
        // get() lends the model and the level goes on owning it, so the model has to outlive the
        // mini-game.
        miniGame = std::make_unique<minigames::MiniGameSkullsPuzzle>(level, level->modelSkullsPuzzle.get());
        break;
    case Level6Constants::MINI_GAME_ELOCK_12:
        miniGame = std::make_unique<minigames::MiniGameElock12>(level);
        break;
    case Level6Constants::MINI_GAME_BOTTLE:
        miniGame = std::make_unique<minigames::MiniGameBottle>(level, level->modelBottle.get());
        break;
    case Level6Constants::MINI_GAME_BOTTLE_PAPER:
        miniGame = std::make_unique<minigames::MiniGamePaperCode>(level);
        break;
    case Level6Constants::MINI_GAME_COLOR_BALLS:
        miniGame = std::make_unique<minigames::MiniGameColorBalls>(level, level->modelColorBalls.get());
        break;
    case Level6Constants::MINI_GAME_LINES:
        miniGame = std::make_unique<minigames::MiniGameLines>(level, level->modelLines.get());
        break;
    // Returning here keeps an empty pointer from reaching openMiniGame.
    default:
        platform::Log::line("Level 6: there is no mini-game " + std::to_string(gameId));
        return;
    }
    // Ownership moves to the game, and miniGame is empty after this line.
    level->game->openMiniGame(std::move(miniGame), false);
}

} // namespace com::velk::quillmoor::scenes::game::level6
