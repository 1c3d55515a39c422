/*
 * Turns a mini-game id into a new puzzle object and hands it to the game to open. The trap switch,
 * horse and tic-tac-toe puzzles also get a plain pointer to a model that the level goes on owning,
 * which is how their state can outlast the popup; the other three get no model.
 */
#include "app/scenes/game/level7/Level7MiniGames.h"

#include <memory>
#include <string>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/minigames/MiniGameCodeLock4.h"
#include "app/scenes/game/level7/minigames/MiniGameElock12.h"
#include "app/scenes/game/level7/minigames/MiniGameHorse.h"
#include "app/scenes/game/level7/minigames/MiniGameRipCode.h"
#include "app/scenes/game/level7/minigames/MiniGameTicTacToe.h"
#include "app/scenes/game/level7/minigames/MiniGameTrapSwitch.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level7 {

using C = Level7Constants;

Level7MiniGames::Level7MiniGames(Level7* owner) : level(owner) {}

// The level's models must exist before their puzzles are opened, because get() on an empty pointer
// would pass null to the constructor.
void Level7MiniGames::openGame(int gameId, const std::string& param) {
    std::unique_ptr<game::common::SMiniGame> miniGame;
    switch (gameId) {
    case C::MINI_GAME_CODE_LOCK_4:
        miniGame = std::make_unique<minigames::MiniGameCodeLock4>(level);
        break;
    case C::MINI_GAME_ELOCK_12:
        miniGame = std::make_unique<minigames::MiniGameElock12>(level);
        break;
    case C::MINI_GAME_RIP_CODE:
        miniGame = std::make_unique<minigames::MiniGameRipCode>(level, param);
        break;
    case C::MINI_GAME_TRAP_SWITCH:
        miniGame = std::make_unique<minigames::MiniGameTrapSwitch>(level, level->modelTrapSwitch.get());
        break;
    case C::MINI_GAME_HORSE:
        miniGame = std::make_unique<minigames::MiniGameHorse>(level, level->modelHorse.get());
        break;
    case C::MINI_GAME_TTT:
        miniGame = std::make_unique<minigames::MiniGameTicTacToe>(level, level->modelTicTacToe.get());
        break;
    default:
        // An unknown id is logged and leaves here, so the call below never receives an empty
        // pointer.
        platform::Log::line("Level 7: there is no mini-game " + std::to_string(gameId));
        return;
    }
    // Ownership passes to the game; miniGame is empty afterwards.
    level->game->openMiniGame(std::move(miniGame), false);
}

} // namespace com::velk::quillmoor::scenes::game::level7
