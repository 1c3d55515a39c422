/*
 * Turns a level number into a newly built level tied to the given scene, and hands its ownership
 * to the caller.
 */
#include "app/scenes/game/LevelFactory.h"

#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level7/Level7.h"

namespace com::velk::quillmoor::scenes::game {

std::unique_ptr<common::ILevel> LevelFactory::createLevel(Game* game, int levelId) {
    switch (levelId) {
    case 1:
        return std::make_unique<level1::Level1>(game);
    case 2:
        return std::make_unique<level2::Level2>(game);
    case 3:
        return std::make_unique<level3::Level3>(game);
    case 4:
        return std::make_unique<level4::Level4>(game);
    case 5:
        return std::make_unique<level5::Level5>(game);
    case 6:
        return std::make_unique<level6::Level6>(game);
    case 7:
        return std::make_unique<level7::Level7>(game);
    default:
        // Game logs a null result and stays not ready. A further level needs a case here and a
        // higher Game::LAST_LEVEL, since Game replaces numbers above that with the first level.
        return nullptr;
    }
}

} // namespace com::velk::quillmoor::scenes::game
