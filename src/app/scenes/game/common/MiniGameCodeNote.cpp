/*
 * Shows a picture with a code written over it and keeps no game state. The constructor takes the
 * text and cuts the picture, redraw draws one over the other, and hitTest tells whether a point is
 * on the picture.
 */
#include "app/scenes/game/common/MiniGameCodeNote.h"

#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/DrawFont.h"

namespace com::velk::quillmoor::scenes::game::common {

MiniGameCodeNote::MiniGameCodeNote(Game* owner, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas,
                                   std::string text, const Settings& noteSettings)
    : SMiniGame(owner), code(std::move(text)), settings(noteSettings) {
    // The picture is made here once and never replaced, so hitTest and redraw use it without a
    // null check.
    background = std::make_unique<core::graphics::SimpleSprite>(atlas, settings.region, 1, 1);
}

MiniGameCodeNote::~MiniGameCodeNote() = default;

// Press and release get the same answer, as both flags are ignored. The area takes its size from
// the picture, so touchLeft moves it sideways without narrowing it.
bool MiniGameCodeNote::hitTest(int hitX, int hitY, bool, bool) {
    return core::misc::Common::checkPointCollision(
        static_cast<float>(hitX), static_cast<float>(hitY), static_cast<float>(centreX() + settings.touchLeft),
        settings.top, static_cast<float>(background->getWidth()), static_cast<float>(background->getHeight()));
}

void MiniGameCodeNote::redraw(core::graphics::GameCanvas& canvas) {
    const int cx = centreX();
    background->draw(canvas, static_cast<float>(cx + settings.drawLeft), settings.top, 0);
    const core::misc::DrawFont* font =
        game->resourcesManager != nullptr ? game->resourcesManager->defaultFont.get() : nullptr;
    // With no default font the picture is still shown, only without its code.
    if (font != nullptr) {
        font->textOut(&canvas, static_cast<float>(cx), settings.codeY, code, 0.0f, 0,
                      core::misc::DrawFont::ALIGN_CENTER, settings.codeScale);
    }
}

} // namespace com::velk::quillmoor::scenes::game::common
