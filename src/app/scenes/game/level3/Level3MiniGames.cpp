/*
 * Turns a mini-game id into a new mini-game object and hands it to the game to open. Puzzles with
 * lasting progress are given the level's model for it, while the code lock and the code paper get
 * only the level. Ownership of the new object passes to the game with the final call.
 */
#include "app/scenes/game/level3/Level3MiniGames.h"

#include <memory>
#include <string>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/minigames/MiniGameAbacus.h"
#include "app/scenes/game/level3/minigames/MiniGameBook.h"
#include "app/scenes/game/level3/minigames/MiniGameBox1.h"
#include "app/scenes/game/level3/minigames/MiniGameChess.h"
#include "app/scenes/game/level3/minigames/MiniGameCodeLock11.h"
#include "app/scenes/game/level3/minigames/MiniGamePaperCode.h"
#include "app/scenes/game/level3/minigames/MiniGameTableBox1.h"
#include "app/scenes/game/level3/minigames/MiniGameTableBox2.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level3 {

using C = Level3Constants;

// Keeps a plain pointer, so the level must outlive this object.
Level3MiniGames::Level3MiniGames(Level3* owner) : level(owner) {}

void Level3MiniGames::openGame(int gameId) {
    // Stays empty until a case fills it; the default case returns early, so an empty pointer is
    // never passed on.
    std::unique_ptr<common::SMiniGame> miniGame;
    // The code lock and the code paper keep the level's music; the puzzles switch to the puzzle track.
    bool toggleMusic = true;
    switch (gameId) {
    case C::MINI_GAME_CODE_LOCK_11:
        miniGame = std::make_unique<minigames::MiniGameCodeLock11>(level);
        toggleMusic = false;
        break;
    case C::MINI_GAME_ABACUS:
        // The model is lent, not given: the level still owns it, and it must live as long as the
        // mini-game uses it. The other puzzle cases follow the same pattern.
        miniGame = std::make_unique<minigames::MiniGameAbacus>(level, level->modelAbacus.get());
        break;
    case C::MINI_GAME_BOX1:
        miniGame = std::make_unique<minigames::MiniGameBox1>(level, level->modelBox1.get());
        break;
    case C::MINI_GAME_TABLE_BOX1:
        miniGame = std::make_unique<minigames::MiniGameTableBox1>(level, level->modelTableBox1.get());
        break;
    case C::MINI_GAME_TABLE_BOX2:
        miniGame = std::make_unique<minigames::MiniGameTableBox2>(level, level->modelTableBox2.get());
        break;
    case C::MINI_GAME_CHESS:
        miniGame = std::make_unique<minigames::MiniGameChess>(level, level->modelChess.get());
        break;
    case C::MINI_GAME_BOOK:
        miniGame = std::make_unique<minigames::MiniGameBook>(level, level->modelBook.get());
        break;
    case C::MINI_GAME_PAPER_CODE:
        miniGame = std::make_unique<minigames::MiniGamePaperCode>(level);
        toggleMusic = false;
        break;
    default:
        platform::Log::line("Level 3: there is no mini-game " + std::to_string(gameId));
        // Leaves before openMiniGame, so an unknown id is logged and nothing else changes.
        return;
    }
    level->game->openMiniGame(std::move(miniGame), toggleMusic);
}

} // namespace com::velk::quillmoor::scenes::game::level3
