/*
 * Opens the valley's puzzles by id. openGame builds the matching mini-game, decides whether the
 * music changes and hands both to the game. The board puzzles work on the models owned by the
 * level, so buildParts has to have run before one is opened.
 */
#include "app/scenes/game/level4/Level4MiniGames.h"

#include <memory>
#include <string>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/minigames/MiniGameBoxCave.h"
#include "app/scenes/game/level4/minigames/MiniGameElock12.h"
#include "app/scenes/game/level4/minigames/MiniGamePic.h"
#include "app/scenes/game/level4/minigames/MiniGameReverse.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level4 {

Level4MiniGames::Level4MiniGames(Level4* owner) : level(owner) {}

void Level4MiniGames::openGame(int gameId) {
    std::unique_ptr<game::common::SMiniGame> miniGame;
    // The keypad keeps the valley's music; the other puzzles switch to the puzzle track.
    bool toggleMusic = true;
    switch (gameId) {
    case Level4Constants::MINI_GAME_ELOCK_12:
        miniGame = std::make_unique<minigames::MiniGameElock12>(level);
        // The keypad takes no model.
        toggleMusic = false;
        break;
    case Level4Constants::MINI_GAME_REVERSE:
        // The model is passed as a raw pointer: the level keeps ownership, and the board outlives
        // the closing of the mini-game.
        miniGame = std::make_unique<minigames::MiniGameReverse>(level, level->modelReverse.get());
        break;
    case Level4Constants::MINI_GAME_BOXCAVE:
        miniGame = std::make_unique<minigames::MiniGameBoxCave>(level, level->modelBoxCave.get());
        break;
    case Level4Constants::MINI_GAME_PIC:
        miniGame = std::make_unique<minigames::MiniGamePic>(level, level->modelPic.get());
        break;
    default:
        // An unknown id is logged and nothing opens, so openMiniGame is not called with an empty
        // pointer.
        platform::Log::line("Level 4: there is no mini-game " + std::to_string(gameId));
        return;
    }
    // Ownership moves to the game here; miniGame is empty afterwards.
    level->game->openMiniGame(std::move(miniGame), toggleMusic);
}

} // namespace com::velk::quillmoor::scenes::game::level4
