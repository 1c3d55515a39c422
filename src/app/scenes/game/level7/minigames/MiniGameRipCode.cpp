#include "app/scenes/game/level7/minigames/MiniGameRipCode.h"

#include "app/GameManager.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/DrawFont.h"

namespace com::velk::quillmoor::scenes::game::level7::minigames {

namespace {
constexpr float TOP = 180.0f;
constexpr float CODE_Y = 290.0f;
constexpr float CODE_SCALE = 1.1f;
} // namespace

MiniGameRipCode::MiniGameRipCode(Level7* level, std::string text) : SMiniGame(level->game), code(std::move(text)) {
    background =
        std::make_unique<core::graphics::SimpleSprite>(level->levelResources->miniGamesAtlas, "big_code_bg", 1, 1);
}

MiniGameRipCode::~MiniGameRipCode() = default;

bool MiniGameRipCode::hitTest(int hitX, int hitY, bool, bool) {
    const int cx = GameManager::GAME_WIDTH / 2;
    return core::misc::Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY),
                                                   static_cast<float>(cx - 145), TOP,
                                                   static_cast<float>(background->getWidth()),
                                                   static_cast<float>(background->getHeight()));
}

void MiniGameRipCode::redraw(core::graphics::GameCanvas& canvas) {
    const int cx = GameManager::GAME_WIDTH / 2;
    background->draw(canvas, static_cast<float>(cx - 147), TOP, 0);
    const core::misc::DrawFont* font =
        game->resourcesManager != nullptr ? game->resourcesManager->defaultFont.get() : nullptr;
    if (font != nullptr) {
        font->textOut(&canvas, static_cast<float>(cx), CODE_Y, code, 0.0f, 0, core::misc::DrawFont::ALIGN_CENTER,
                      CODE_SCALE);
    }
}

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
