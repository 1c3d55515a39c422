#include "app/scenes/game/level3/minigames/MiniGamePaperCode.h"

#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/DrawFont.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

MiniGamePaperCode::MiniGamePaperCode(Level3* level) : SMiniGame(level->game) {
    background =
        std::make_unique<core::graphics::SimpleSprite>(level->levelResources->miniGamesAtlas, "big_paper", 1, 1);
    for (int digit : Level3Constants::ABACUS_CODE_ARR) {
        code += std::to_string(digit);
    }
}

MiniGamePaperCode::~MiniGamePaperCode() = default;

bool MiniGamePaperCode::hitTest(int hitX, int hitY, bool, bool) {
    const int cx = centreX();
    return core::misc::Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY),
                                                   static_cast<float>(cx - 130), 190.0f,
                                                   static_cast<float>(background->getWidth()),
                                                   static_cast<float>(background->getHeight()));
}

void MiniGamePaperCode::redraw(core::graphics::GameCanvas& canvas) {
    const int cx = centreX();
    background->draw(canvas, static_cast<float>(cx - 140), 190.0f, 0);
    const core::misc::DrawFont* font =
        game->resourcesManager != nullptr ? game->resourcesManager->defaultFont.get() : nullptr;
    if (font != nullptr) {
        font->textOut(&canvas, static_cast<float>(cx), 290.0f, code, 0.0f, 0, core::misc::DrawFont::ALIGN_CENTER,
                      1.0f);
    }
}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
