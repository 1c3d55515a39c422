/*
 * Shows the state of a tic-tac-toe game on the wall and hands out a key when it is finished. The
 * moves are not made here: a tap opens the mini-game, redraw reads the marks and the winning line
 * from the level's model, and update watches that model for completion. Completion releases the
 * key once, and hitTest then lets the player pick it up.
 */
#include "app/scenes/game/level7/elements/ElementTtt.h"

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ILevel.h"
#include "app/scenes/game/common/ItemDropDown.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7MiniGames.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "app/scenes/game/level7/minigames/ModelTicTacToe.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level7::elements {

using core::misc::Common;
using core::misc::Vector2;
using game::common::ElementParts;
using M = minigames::ModelTicTacToe;
using C = Level7Constants;

namespace {
// The board is scratched into the wall at a slant.
constexpr float SLANT = -15.0f;
constexpr float CELL_STEP = 32.0f;
constexpr float BOARD_LEFT = -48.0f;
constexpr float BOARD_TOP = 373.0f;
constexpr float DROP_SPACING = 3.2f;

// Shifts the winning line in the board's own axes, before the slant is applied. The angle is
// compared exactly, so it has to be precisely 0, 45 or 90 to match; any other value takes the last
// shift.
Vector2 lineNudge(float angle) {
    if (angle == 90.0f) {
        return {10.0f, -5.0f};
    }
    if (angle == 0.0f) {
        return {-12.0f, 15.0f};
    }
    if (angle == 45.0f) {
        return {3.0f, 8.0f};
    }
    return {7.0f, -12.0f};
}
} // namespace

// keySearched starts from the model, so a game finished earlier does not release its key again in
// update; a key not yet taken is put back here instead. The model must therefore exist, with its
// saved result loaded, before this element is built.
ElementTtt::ElementTtt(Level7* owner, int elementKind, int elementX, int elementY)
    : SElement(elementKind, elementX, elementY), game(owner->game), level(owner),
      resources(owner->levelResources.get()), model(owner->modelTicTacToe.get()),
      keySearched(owner->modelTicTacToe->gameCompleted),
      keyTaken(owner->game->getState(C::STATE_KEY_TTT_TAKEN) == 1) {
    hitAreasList.add(HIT_GAME, {2, 407}, 59);
    itemKey = std::make_unique<game::common::ItemDropDown>(resources->dd_items.get(), -2.0f, 430.0f, 630.0f, 1.0f,
                                                           -8.0f);
    if (keySearched && !keyTaken) {
        itemKey->setActiveFast();
    }
}

ElementTtt::~ElementTtt() = default;

// The key is tried before the board because it starts inside the board's circle. A finished board
// no longer takes taps.
bool ElementTtt::hitTest(int hitX, int hitY) {
    const int drawX = game->getDrawX(x);
    if (ElementParts::pickUpKey(*game, *itemKey, hitX, hitY, drawX, y, C::INVENTORY_KEY_TTT, C::STATE_KEY_TTT_TAKEN)) {
        keyTaken = true;
        return true;
    }
    if (model->gameCompleted || !ElementParts::isHit(hitAreasList.hitTest(hitX, hitY, drawX, y), HIT_GAME)) {
        return false;
    }
    ElementParts::playSound(*game, &managers::GameSounds::click);
    level->miniGames->openGame(C::MINI_GAME_TTT);
    return true;
}

void ElementTtt::update() {
    // Catches the change to completed after the mini-game; keySearched keeps the release from
    // repeating.
    if (!keySearched && model->gameCompleted) {
        keySearched = true;
        ElementParts::releaseKey(*game, *itemKey);
    }
    itemKey->update();
}

void ElementTtt::redraw(core::graphics::GameCanvas& canvas, int layerId) {
    const float drawX = static_cast<float>(game->getDrawX(x));
    const float top = static_cast<float>(y);
    if (layerId == game::common::ILevel::LAYER_FRONT) {
        itemKey->draw(canvas, drawX, top, C::DD_KEY_TTT);
        return;
    }
    if (layerId != game::common::ILevel::LAYER_MAIN) {
        return;
    }
    const Level7Resources& r = *resources;
    ElementParts::draw(canvas, r.ttt_base, drawX - 43.0f, top + 361.0f);
    const float b = drawX + BOARD_LEFT;
    const float slant = SLANT * Common::ANGLE_TO_PI;
    if (r.ttt_sign) {
        for (int cx = 0; cx < M::FIELD_SIZE; ++cx) {
            for (int cy = 0; cy < M::FIELD_SIZE; ++cy) {
                const int v = model->field[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)];
                if (v == M::EMPTY) {
                    continue;
                }
                // Cells are laid out on a straight grid and then turned about the board's corner:
                // cell (1, 0) at 32 across ends up about 30.9 across and shifted 8.3 in height.
                const Vector2 p = Common::rotatePoint(CELL_STEP * static_cast<float>(cx),
                                                      CELL_STEP * static_cast<float>(cy), slant);
                // Marks count from 1 and sprite frames from 0.
                r.ttt_sign->draw(canvas, b + p.x, top + BOARD_TOP + p.y, v - 1);
            }
        }
    }
    const M::LinePosition& lp = model->linePosition;
    // An x of -1 means there is no line to draw, even though the game is completed.
    if (!model->gameCompleted || lp.x == -1.0f) {
        return;
    }
    const Vector2 nudge = lineNudge(lp.angle);
    const Vector2 l =
        Common::rotatePoint(nudge.x + CELL_STEP * lp.x, nudge.y + CELL_STEP * lp.y, slant);
    if (r.ttt_line) {
        // Anchored at the middle of its left end, so the line turns about its starting point.
        r.ttt_line->draw(canvas, b + l.x, top + BOARD_TOP + l.y, 0, {1.0f, 1.0f}, lp.angle + SLANT, {0.0f, 0.5f});
    }
    if (r.ttt_drop) {
        for (int p : M::BLOOD_POSITIONS) {
            // Places each drop along the slanted line: a position of 32 lies 10 from the start.
            // The drops themselves are not rotated, so they hang straight down from the line.
            const Vector2 q = Common::rotatePoint(static_cast<float>(p) / DROP_SPACING, 0.0f,
                                                  (lp.angle + SLANT) * Common::ANGLE_TO_PI);
            r.ttt_drop->draw(canvas, b + l.x + q.x, top + BOARD_TOP + l.y + q.y, 0, {1.0f, 1.0f}, 0.0f, {0.5f, 0.0f});
        }
    }
}

// As in hitTest's counterpart for the board, HIT_GAME names the tappable circle; an unknown id
// leaves the element's own position, with the plain x.
Vector2 ElementTtt::getPosition(const std::string& id) {
    Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    if (id == "HIT_GAME") {
        ElementParts::addMiddle(p, hitAreasList, HIT_GAME);
    } else if (id == "itemKey") {
        ElementParts::addDropPoint(p, *itemKey);
    }
    return p;
}

} // namespace com::velk::quillmoor::scenes::game::level7::elements
