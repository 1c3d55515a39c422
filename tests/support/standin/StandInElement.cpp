/*
 * Draws a numbered box, tests taps against its hit area and reacts by kind: the puzzle box opens a
 * mini-game, the other starts a shake. hitTest() sets the shake counter, update() counts it down
 * and picks offsets, and redraw() adds the offset to the drawing alone, so the hit area stays
 * still meanwhile.
 */
#include "support/standin/StandInElement.h"

#include <algorithm>
#include <string>

#include "app/managers/GameSounds.h"
#include "app/managers/ResourcesManager.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ILevel.h"
#include "support/standin/StandInMiniGame.h"
#include "core/graphics/GameCanvas.h"
#include "core/misc/Common.h"
#include "core/misc/DrawFont.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::standin {

using core::misc::Math;
using core::misc::Vector2;

StandInElement::StandInElement(Game* owner, int elementKind, int levelX, int levelY, int boxNumber)
    : SElement(elementKind, levelX, levelY), game(owner), number(boxNumber) {
    // The area is centred in the box at (70, 80), relative to the element's corner, with half the
    // shorter side, min(140, 160) / 2 = 70.
    hitAreas.add(HIT_BOX, {WIDTH * 0.5f, HEIGHT * 0.5f}, std::min(WIDTH, HEIGHT) / 2);
}

bool StandInElement::hitTest(int hitX, int hitY) {
    // x goes through getDrawX() as in redraw(), so taps are tested where the box is drawn; y needs
    // no conversion.
    const std::vector<int> hits = hitAreas.hitTest(hitX, hitY, game->getDrawX(x), y);
    if (core::misc::Common::findArrayValue(hits, HIT_BOX) < 0) {
        return false;
    }
    if (kind == KIND_PUZZLE_BOX) {
        game->openMiniGame(std::make_unique<StandInMiniGame>(game), true);
    } else {
        game->gameSounds->playSound(game->gameSounds->click, false);
        // A tap during a shake starts the count again from the full time.
        shakeTime = SHAKE_TIME;
    }
    return true;
}

void StandInElement::update() {
    if (shakeTime > 0) {
        --shakeTime;
        if (shakeTime == 0) {
            shakeOffset = {};
        } else if (shakeTime % 2 == 0) {
            // New offsets come on even counts and hold for the odd one after: from 20 that is 18,
            // 16 and so on to 2. At 0 the box returns to its exact place.
            shakeOffset = {(Math::random() - 0.5f) * 6.0f, (Math::random() - 0.5f) * 6.0f};
        }
    }
}

void StandInElement::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    if (layerId != common::ILevel::LAYER_MAIN) {
        return;
    }
    const float left = static_cast<float>(game->getDrawX(x)) + shakeOffset.x;
    const float top = static_cast<float>(y) + shakeOffset.y;
    const core::misc::Color body =
        kind == KIND_PUZZLE_BOX ? core::misc::Color{0.85f, 0.55f, 0.2f, 1.0f} : core::misc::Color{0.7f, 0.3f, 0.3f, 1.0f};
    // Drawn first and 4 units larger on each side, so it remains visible as a border around the
    // body.
    canvas.drawColorRectangle({0.1f, 0.1f, 0.1f, 1.0f}, {left - 4.0f, top - 4.0f}, {WIDTH + 8.0f, HEIGHT + 8.0f});
    canvas.drawColorRectangle(body, {left, top}, {static_cast<float>(WIDTH), static_cast<float>(HEIGHT)});
    const core::misc::DrawFont* font = game->resourcesManager->defaultFont.get();
    // Without a default font the box is drawn with no number.
    if (font != nullptr) {
        font->textOut(&canvas, left + WIDTH * 0.5f, top + 40.0f, std::to_string(number), 0.0f, 0,
                      core::misc::DrawFont::ALIGN_CENTER, 1.0f);
    }
}

Vector2 StandInElement::getPosition(const std::string& id) {
    Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    // Answers in level coordinates, not scrolled ones. An id other than this one gets the top-left
    // corner.
    if (id == "HIT_BOX") {
        const Vector2 middle = hitAreas.getMiddle(HIT_BOX);
        p.x += middle.x;
        p.y += middle.y;
    }
    return p;
}

} // namespace com::velk::quillmoor::scenes::game::standin
