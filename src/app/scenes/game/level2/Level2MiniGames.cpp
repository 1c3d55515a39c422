/*
 * Opens a circus puzzle by its id. openGame creates the matching mini-game, gives it the level
 * and, except for the keypad, the puzzle's model, then hands it to the game together with the
 * music choice. Progress lives in the models owned by Level2, so a mini-game can be created afresh
 * at each opening.
 */
#include "app/scenes/game/level2/Level2MiniGames.h"

#include <memory>
#include <string>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/minigames/MiniGameBalance.h"
#include "app/scenes/game/level2/minigames/MiniGameBall.h"
#include "app/scenes/game/level2/minigames/MiniGameBox1.h"
#include "app/scenes/game/level2/minigames/MiniGameBox2.h"
#include "app/scenes/game/level2/minigames/MiniGameElephant.h"
#include "app/scenes/game/level2/minigames/MiniGameElock12.h"
#include "app/scenes/game/level2/minigames/MiniGameTicket.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level2 {
namespace gc = ::com::velk::quillmoor::scenes::game::common;

Level2MiniGames::Level2MiniGames(Level2* owner) : level(owner) {}

void Level2MiniGames::openGame(int gameId) {
    std::unique_ptr<gc::SMiniGame> miniGame;
    // The keypad keeps the circus music; the other puzzles switch to the puzzle track.
    bool toggleMusic = true;
    switch (gameId) {
    case Level2Constants::MINI_GAME_ELOCK_12:
        // The keypad takes no model; its solved state is the slot STATE_ELOCK_12.
        miniGame = std::make_unique<minigames::MiniGameElock12>(level);
        toggleMusic = false;
        break;
    case Level2Constants::MINI_GAME_TICKET:
        // The model is lent as a raw pointer and stays owned by the level, so buildParts must have
        // run before a puzzle is opened.
        miniGame = std::make_unique<minigames::MiniGameTicket>(level, level->modelTicket.get());
        break;
    case Level2Constants::MINI_GAME_BALANCE:
        miniGame = std::make_unique<minigames::MiniGameBalance>(level, level->modelBalance.get());
        break;
    case Level2Constants::MINI_GAME_ELEPHANT:
        miniGame = std::make_unique<minigames::MiniGameElephant>(level, level->modelElephant.get());
        break;
    case Level2Constants::MINI_GAME_BALL:
        miniGame = std::make_unique<minigames::MiniGameBall>(level, level->modelBall.get());
        break;
    case Level2Constants::MINI_GAME_BOX1:
        miniGame = std::make_unique<minigames::MiniGameBox1>(level, level->modelBox1.get());
        break;
    case Level2Constants::MINI_GAME_BOX2:
        miniGame = std::make_unique<minigames::MiniGameBox2>(level, level->modelBox2.get());
        break;
    default:
        platform::Log::line("Level 2: there is no mini-game " + std::to_string(gameId));
        // Leaves before the hand-over, so the game is not given an empty mini-game.
        return;
    }
    // Ownership passes to the game here; miniGame is empty afterwards.
    level->game->openMiniGame(std::move(miniGame), toggleMusic);
}

} // namespace com::velk::quillmoor::scenes::game::level2
