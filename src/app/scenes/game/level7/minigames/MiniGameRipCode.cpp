/*
 * Passes the text, the level's mini-game atlas and the layout of the big_code_bg picture to
 * MiniGameCodeNote, which does the rest; the text is moved, not copied.
 */
#include "app/scenes/game/level7/minigames/MiniGameRipCode.h"

#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Resources.h"

namespace com::velk::quillmoor::scenes::game::level7::minigames {

MiniGameRipCode::MiniGameRipCode(Level7* level, std::string text)
    : MiniGameCodeNote(level->game, level->levelResources->miniGamesAtlas, std::move(text),
                       {"big_code_bg", -147, -145, 180.0f, 290.0f, 1.1f}) {}

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
