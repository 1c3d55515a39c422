/*
 * A tap on the vase starts a countdown, and the lid's height follows from it. While the countdown
 * runs, update eases the lid towards its raised offset; once it reaches zero, the same easing
 * brings the lid down. Redraw only reads that offset, so the order in which it paints the parts
 * decides whether the digit can be seen.
 */
#include "app/scenes/game/level3/elements/SElementVase.h"

#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/DrawFont.h"

namespace com::velk::quillmoor::scenes::game::level3::elements {

using common::ElementParts;

SElementVase::SElementVase(Game* owner, int elementKind, int elementX, int elementY, int shownDigit,
                           const Looks& vaseLooks)
    : SElement(elementKind, elementX, elementY), game(owner), digit(shownDigit), looks(vaseLooks) {}

bool SElementVase::hitTest(int hitX, int hitY) {
    const std::vector<int> hits = hitAreasList.hitTest(hitX, hitY, game->getDrawX(x), y);
    if (!ElementParts::isHit(hits, HIT_VASE)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::click);
    // A tap while the lid is up starts the full count again, so the lid stays up longer.
    openTime = OPEN_TIME;
    return true;
}

void SElementVase::update() {
    if (openTime > 0) {
        --openTime;
    }
    const float target = openTime > 0 ? LID_UP_Y : 0.0f;
    // The lid covers a fifth of the remaining way per update: from 0 towards -50 it goes to -10,
    // then -18, then -24.4.
    topY += (target - topY) * LID_EASING;
}

void SElementVase::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const float dx = static_cast<float>(game->getDrawX(x));
    const float dy = static_cast<float>(y);
    const core::misc::DrawFont* font =
        game->resourcesManager != nullptr ? game->resourcesManager->defaultFont.get() : nullptr;
    // The digit goes first so that the base and lid paint over it. Its y is not shifted by dy.
    if (font != nullptr) {
        font->textOut(&canvas, dx, looks.digitY, std::to_string(digit), 0.0f, 0, core::misc::DrawFont::ALIGN_CENTER,
                      DIGIT_SCALE);
    }
    if (looks.base != nullptr) {
        looks.base->draw(canvas, dx + looks.baseAt.x, dy + looks.baseAt.y, 0);
    }
    // The shut lid covers the digit.
    if (looks.top != nullptr) {
        looks.top->draw(canvas, dx + looks.topAt.x, dy + looks.topAt.y + topY, 0);
    }
}

core::misc::Vector2 SElementVase::getPosition(const std::string& id) {
    core::misc::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    ElementParts::addMiddle(point, hitAreasList, id == "HIT_VASE" ? HIT_VASE : -1);
    return point;
}

} // namespace com::velk::quillmoor::scenes::game::level3::elements
