/*
 * Opens a mini-game on whichever level the scene is showing, so that callers need not name the
 * level's class. The seven level types are tried in turn by dynamic_cast, and the first one that
 * matches and has its mini-games takes the id. The chain of || stops there, so at most one level
 * is asked.
 */
#include "LevelMiniGames.h"

#include "app/scenes/game/Game.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1MiniGames.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2MiniGames.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3MiniGames.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4MiniGames.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5MiniGames.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6MiniGames.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7MiniGames.h"

namespace com::velk::testing::levels {

namespace {

template <typename Level>
bool openIn(quillmoor::scenes::game::Game& game, int id) {
    auto* level = dynamic_cast<Level*>(game.getLevel());
    // A level of another type and a level whose miniGames is still empty both give false, and the
    // caller's chain moves on to the next type.
    if (level == nullptr || !level->miniGames) {
        return false;
    }
    level->miniGames->openGame(id);
    return true;
}

} // namespace

bool openMiniGame(quillmoor::scenes::game::Game& game, int id) {
    namespace g = quillmoor::scenes::game;
    if (!game.isLevelReady()) {
        return false;
    }
    return openIn<g::level1::Level1>(game, id) || openIn<g::level2::Level2>(game, id) ||
           openIn<g::level3::Level3>(game, id) || openIn<g::level4::Level4>(game, id) ||
           openIn<g::level5::Level5>(game, id) || openIn<g::level6::Level6>(game, id) ||
           openIn<g::level7::Level7>(game, id);
}

} // namespace com::velk::testing::levels
