/*
 * Turns a mini-game id into a new mini-game object and hands it to the game to show. The models
 * come from the level and are passed as plain pointers, so progress stays with the level when a
 * mini-game object goes away. An unknown id is logged and ends the call before anything reaches
 * the game.
 */
#include "app/scenes/game/level5/Level5MiniGames.h"

#include <memory>
#include <string>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/minigames/MiniGameBricks.h"
#include "app/scenes/game/level5/minigames/MiniGameCatcher.h"
#include "app/scenes/game/level5/minigames/MiniGameColorBricks.h"
#include "app/scenes/game/level5/minigames/MiniGameFridgeLock.h"
#include "app/scenes/game/level5/minigames/MiniGamePaper.h"
#include "app/scenes/game/level5/minigames/MiniGamePrinter.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level5 {

using C = Level5Constants;

Level5MiniGames::Level5MiniGames(Level5* owner) : level(owner) {}

// Written as an exclusion, so an id added later switches the music unless it is named here.
bool Level5MiniGames::togglesMusic(int gameId) {
    return gameId != C::MINI_GAME_FRIDGE_LOCK && gameId != C::MINI_GAME_PAPER;
}

void Level5MiniGames::openGame(int gameId) {
    std::unique_ptr<common::SMiniGame> miniGame;
    switch (gameId) {
    case C::MINI_GAME_FRIDGE_LOCK:
        miniGame = std::make_unique<minigames::MiniGameFridgeLock>(level);
        break;
    case C::MINI_GAME_PAPER:
        miniGame = std::make_unique<minigames::MiniGamePaper>(level, level->modelCart.get());
        break;
    case C::MINI_GAME_BRICKS:
        miniGame = std::make_unique<minigames::MiniGameBricks>(level, level->modelBricks.get());
        break;
    case C::MINI_GAME_CATCHER:
        miniGame = std::make_unique<minigames::MiniGameCatcher>(level, level->modelCatcher.get());
        break;
    case C::MINI_GAME_COLOR_BRICKS:
        miniGame = std::make_unique<minigames::MiniGameColorBricks>(level, level->modelColorBricks.get());
        break;
    // Both printer ids share one class and one model; only the print id differs, so
    // MINI_GAME_PRINTER_2 opens with PRINT_ID_TSHIRT2.
    case C::MINI_GAME_PRINTER_1:
    case C::MINI_GAME_PRINTER_2:
        miniGame = std::make_unique<minigames::MiniGamePrinter>(
            level, level->modelPrinter.get(),
            gameId == C::MINI_GAME_PRINTER_1 ? minigames::MiniGamePrinter::PRINT_ID_TSHIRT1
                                             : minigames::MiniGamePrinter::PRINT_ID_TSHIRT2);
        break;
    default:
        platform::Log::line("Level 5: there is no mini-game " + std::to_string(gameId));
        // Returning here keeps the empty pointer from reaching openMiniGame.
        return;
    }
    // The move gives up ownership, so miniGame is empty after this call.
    level->game->openMiniGame(std::move(miniGame), togglesMusic(gameId));
}

} // namespace com::velk::quillmoor::scenes::game::level5
