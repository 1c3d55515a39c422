#include "app/scenes/game/common/SLevelHelp.h"

#include "app/GameManager.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::common {

SLevelHelp::SLevelHelp(Game* owner) : game(owner) {}

void SLevelHelp::activateNextAvailable() {}

void SLevelHelp::updateState() {
    // No steps: nothing is left to show.
    isAvailable = false;
    activeHelp = 0;
}

bool SLevelHelp::checkCustomCondition(const std::string&) {
    return false;
}

void SLevelHelp::processUnlockPuzzle(int) {}

void SLevelHelp::update() {
    buttonHidden = !isAvailable;
    buttonEnabled = isAvailable && activeHelp == 0;
}

core::misc::Vector2 SLevelHelp::getElementPosition(int, const std::string&) {
    return {0.0f, 0.0f};
}

void SLevelHelp::redraw(core::graphics::GameCanvas&) {}

void SLevelHelp::checkTouch(bool inTouchDistance, float touchX, float touchY) {
    // A hidden button must not swallow the touches of whatever lies under it.
    const float buttonX = static_cast<float>(GameManager::GAME_WIDTH) - BUTTON_RIGHT_OFFSET;
    buttonClicked = !buttonHidden && inTouchDistance &&
                    core::misc::Common::distance(touchX, touchY, buttonX, BUTTON_Y) < BUTTON_TOUCH_RADIUS;
}

void SLevelHelp::triggerHelp() {
    buttonClicked = false;
}

void SLevelHelp::onRewarded() {
    if (!helpTriggered) {
        return;
    }
    helpTriggered = false;
}

void SLevelHelp::setMiniGameActive(bool active, int settingsId) {
    isMiniGameActive = active;
    activeMiniGameSettingsId = settingsId;
}

} // namespace com::velk::quillmoor::scenes::game::common
