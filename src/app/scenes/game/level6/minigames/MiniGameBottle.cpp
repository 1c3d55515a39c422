/*
 * Turns a drag of the bottle into shakes and shows the paper working its way out. Progress lives
 * in the model, which is told of each finished down-stroke and answers through paperY and
 * gameCompleted; this class keeps only the drag, the rattle and the final fall. All of the
 * dragging runs in update, which reads the game's current touch action, and redraw combines the
 * offsets of both sides.
 */
#include "app/scenes/game/level6/minigames/MiniGameBottle.h"

#include <algorithm>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "app/scenes/game/level6/minigames/ModelBottle.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::game::level6::minigames {

using game::common::ElementParts;

namespace {
// The bottle's picture, when the atlas lacks it.
constexpr float BOTTLE_W = 148.0f;
constexpr float BOTTLE_H = 300.0f;
} // namespace

MiniGameBottle::MiniGameBottle(Level6* level, ModelBottle* bottleModel) : SMiniGame(level->game), model(bottleModel) {
    helpSettingsId = Level6Constants::HELP_BOTTLE;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    bottle = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_bottle_bg", 1, 1);
    bottleOverlay = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_bottle_overlay", 1, 1);
    paper = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_bottle_paper", 1, 1);
    // The body and the neck, from the canvas middle and the bottle's offset.
    hitAreasList.add(HIT_BOTTLE, {2.0f, 250.0f}, 75);
    hitAreasList.add(HIT_BOTTLE, {2.0f, 315.0f}, 75);
    hitAreasList.add(HIT_BOTTLE, {2.0f, 395.0f}, 35);
    hitAreasList.add(HIT_BOTTLE, {2.0f, 430.0f}, 35);
}

MiniGameBottle::~MiniGameBottle() = default;

// Tests the whole picture's rectangle, which is wider than the grab circles at the neck: with the
// fallback size a point 60 right of the middle at height 450 passes here but cannot start a drag.
bool MiniGameBottle::hitTest(int hitX, int hitY, bool, bool) {
    const float w = bottle->getWidth() > 0 ? static_cast<float>(bottle->getWidth()) : BOTTLE_W;
    const float h = bottle->getHeight() > 0 ? static_cast<float>(bottle->getHeight()) : BOTTLE_H;
    return core::misc::Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY),
                                                   static_cast<float>(centreX() + BOTTLE_LEFT) + bottlePosition.x,
                                                   static_cast<float>(BOTTLE_TOP) + bottlePosition.y, w, h);
}

// The circles travel with the bottle, so it can be grabbed again wherever the last drag left it.
bool MiniGameBottle::grabCircleHit(core::misc::Vector2 point) const {
    return !hitAreasList
                .hitTest(static_cast<int>(point.x), static_cast<int>(point.y),
                         centreX() + static_cast<int>(bottlePosition.x), static_cast<int>(bottlePosition.y))
                .empty();
}

void MiniGameBottle::update() {
    if (model->gameCompleted) {
        // The paper drops out of the neck, faster and faster.
        ++gameFinishTime;
        // The fall is added before the speed grows, so it runs 0, 1, 3, 6 over the first frames.
        paperFall += paperSpeed;
        paperSpeed += 1.0f;
        if (gameFinishTime > CLOSE_AFTER_FRAMES) {
            // Comes on the 51st finished frame; update returns at once and touches nothing more of
            // this object.
            game->closeMiniGame();
            return;
        }
    }
    const core::misc::GameAction* action = game->gameAction;
    // True only with an action present, so the code below may use action freely once touchDown has
    // been checked.
    const bool touchDown = action != nullptr && action->touchDown;
    if (!bottleDragged) {
        // Only a press that began on the bottle takes hold of it: a finger sliding onto it does not
        // make it jump.
        if (!model->gameCompleted && touchDown && grabCircleHit(action->startPosition) &&
            grabCircleHit(action->currentPosition)) {
            ElementParts::playSound(*game, &managers::GameSounds::click);
            bottleDragged = true;
            // The bottle does not spring back on release, so a new drag has to start from where it
            // lies.
            startDragPosition = bottlePosition;
        }
        itemPaper.update();
        return;
    }
    if (model->gameCompleted) {
        // The help's skip came while the bottle was held.
        bottleDragged = false;
        itemPaper.update();
        return;
    }
    if (!touchDown) {
        bottleDragged = false;
        model->saveState();
        itemPaper.update();
        return;
    }
    // Measured from the start of the drag, not from the last frame: from rest, a finger 120 down
    // holds the bottle at 100, and it moves back only once the finger is less than 100 down.
    const core::misc::Vector2 next{
        std::clamp(startDragPosition.x + action->currentPosition.x - action->startPosition.x, -MAX_MOVE_X, MAX_MOVE_X),
        std::clamp(startDragPosition.y + action->currentPosition.y - action->startPosition.y, -MAX_MOVE_Y,
                   MAX_MOVE_Y)};
    // Needs the old bottlePosition, so it is taken before the new one is stored. Heights 0, 30,
    // 50, 50, 20 give steps 30, 20, 0, -30: the 0 counts one shake and clears moveDist, so the -30
    // counts none. Resting against the lower limit ends a stroke too.
    const float a = next.y - bottlePosition.y;
    if (a > 0.0f) {
        moveDist = a;
    } else if (moveDist > 0.0f) {
        // A down-stroke has just ended: that is one shake.
        moveDist = 0.0f;
        model->movePaper();
    }
    // Sideways moves do not rattle the paper, and a running rattle is not restarted.
    if (a != 0.0f && !itemPaper.isShaken()) {
        itemPaper.shake(PAPER_SHAKE_TIME);
    }
    bottlePosition = next;
    // An earlier completion has already returned above, so this one comes from the shake just
    // counted and the sound plays once.
    if (model->gameCompleted) {
        ElementParts::playSound(*game, &managers::GameSounds::complete);
        bottleDragged = false;
    }
    itemPaper.update();
}

void MiniGameBottle::redraw(core::graphics::GameCanvas& canvas) {
    const float left = static_cast<float>(centreX() + BOTTLE_LEFT) + bottlePosition.x;
    const float top = static_cast<float>(BOTTLE_TOP) + bottlePosition.y;
    bottle->draw(canvas, left, top, 0);
    // Drawn between the bottle and its overlay, so the paper appears inside the bottle.
    paper->draw(canvas, static_cast<float>(centreX() + PAPER_LEFT) + bottlePosition.x + itemPaper.xOffset,
                static_cast<float>(PAPER_TOP) + bottlePosition.y + model->paperY + paperFall + itemPaper.yOffset, 0);
    bottleOverlay->draw(canvas, left, top, 0);
}

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
