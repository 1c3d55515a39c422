/*
 * Turns a mini-game id into a running puzzle: a switch constructs the matching object, and one
 * shared call at the end hands it to the game along with the music choice. The level supplies both
 * that game and the puzzle models, so nothing is kept here between openings except the pointer to
 * it.
 */
#include "app/scenes/game/level1/Level1MiniGames.h"

#include <memory>
#include <string>

#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/SMiniGame.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/minigames/MiniGameElock12.h"
#include "app/scenes/game/level1/minigames/MiniGameMirrorBox.h"
#include "app/scenes/game/level1/minigames/MiniGameShelfBox.h"
#include "app/scenes/game/level1/minigames/MiniGameFishing.h"
#include "app/scenes/game/level1/minigames/MiniGameTableBox1.h"
#include "app/scenes/game/level1/minigames/MiniGameTableBox2.h"
#include "platform/Log.h"

namespace com::velk::quillmoor::scenes::game::level1 {

// The level is not owned and is dereferenced without a check, so it must be non-null and outlive
// this object.
Level1MiniGames::Level1MiniGames(Level1* owner) : level(owner) {}

void Level1MiniGames::openGame(int gameId) {
    // Empty until a case fills it; a new case must both assign it and break, or the next case
    // replaces its puzzle.
    std::unique_ptr<common::SMiniGame> miniGame;
    // The keypad keeps the room's music; the other puzzles switch to the puzzle track.
    bool toggleMusic = true;
    switch (gameId) {
    case Level1Constants::MINI_GAME_ELOCK_12:
        miniGame = std::make_unique<minigames::MiniGameElock12>(level);
        toggleMusic = false;
        break;
    case Level1Constants::MINI_GAME_MIRROR_BOX:
        // get() only lends the model; the level goes on owning it.
        miniGame = std::make_unique<minigames::MiniGameMirrorBox>(level, level->modelMirrorBox.get());
        break;
    case Level1Constants::MINI_GAME_SHELF_BOX:
        miniGame = std::make_unique<minigames::MiniGameShelfBox>(level, level->modelShelfBox.get());
        break;
    case Level1Constants::MINI_GAME_TABLE_BOX1:
        miniGame = std::make_unique<minigames::MiniGameTableBox1>(level, level->modelTableBox1.get());
        break;
    case Level1Constants::MINI_GAME_TABLE_BOX2:
        miniGame = std::make_unique<minigames::MiniGameTableBox2>(level, level->modelTableBox2.get());
        break;
    case Level1Constants::MINI_GAME_FISHING:
        miniGame = std::make_unique<minigames::MiniGameFishing>(level, level->modelFishing.get());
        break;
    default:
        platform::Log::line("Level 1: there is no mini-game " + std::to_string(gameId));
        // Returning, not breaking, keeps the empty pointer from reaching openMiniGame.
        return;
    }
    level->game->openMiniGame(std::move(miniGame), toggleMusic);
}

} // namespace com::velk::quillmoor::scenes::game::level1
