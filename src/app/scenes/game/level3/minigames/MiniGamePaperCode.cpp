/*
 * Feeds the shared code note with the level's abacus digits as text, so the paper and the abacus
 * check read the same array and cannot drift apart.
 */
#include "app/scenes/game/level3/minigames/MiniGamePaperCode.h"

#include <string>

#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

namespace {
// Digits are joined in row order without separators: 1, 2, 3 would give "123".
std::string abacusCode() {
    std::string code;
    for (int digit : Level3Constants::ABACUS_CODE_ARR) {
        code += std::to_string(digit);
    }
    return code;
}
} // namespace

MiniGamePaperCode::MiniGamePaperCode(Level3* level)
    : MiniGameCodeNote(level->game, level->levelResources->miniGamesAtlas, abacusCode(),
                       {"big_paper", -140, -130, 190.0f, 290.0f, 1.0f}) {}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
