/*
 * Hands the shared note class the paper's picture and layout with the same BOTTLE_CODE that
 * MiniGameElock12 takes, so paper and lock cannot disagree.
 */
#include "app/scenes/game/level6/minigames/MiniGamePaperCode.h"

#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Resources.h"

namespace com::velk::quillmoor::scenes::game::level6::minigames {

MiniGamePaperCode::MiniGamePaperCode(Level6* level)
    : MiniGameCodeNote(level->game, level->levelResources->miniGamesAtlas, Level6Constants::BOTTLE_CODE,
                       {"big_paper", -145, -145, 180.0f, 290.0f, 1.1f}) {}

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
