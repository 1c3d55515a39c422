/*
 * Runs a timed swipe game on a row of arrow buttons. Each update releases buttons by their
 * countdowns, moves them left and lets at most one in the middle zone become the active one.
 * hitTest turns a finished swipe into a direction and makeSwipeAction judges it against that
 * active button. A right answer speeds the button away; a wrong or missed one goes through fail,
 * which stops the row. Both endings then share one frame counter that closes the game.
 */
#include "app/scenes/game/level2/minigames/MiniGameBalance.h"

#include <cmath>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/common/ItemInteractive.h"
#include "app/scenes/game/level2/Level2.h"
#include "app/scenes/game/level2/Level2Constants.h"
#include "app/scenes/game/level2/Level2Resources.h"
#include "app/scenes/game/level2/common/AnimationMonkeyMg.h"
#include "app/scenes/game/level2/minigames/ModelBalance.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Fountain.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::game::level2::minigames {

namespace gc = ::com::velk::quillmoor::scenes::game::common;
using core::misc::Vector2;
using C = Level2Constants;

namespace {
// Button positions are stored relative to this middle and redraw adds it, so x = 450 starts 450
// pixels to the right of it.
int cx() {
    return GameManager::GAME_WIDTH / 2;
}
constexpr int SHAKE_FRAMES = 20;
constexpr int MOUTH_FRAMES = 15;
// Indexed by direction code, so the order must stay that of RIGHT, DOWN, LEFT and UP.
constexpr const char* MOVES[] = {"right", "down", "left", "jump"};
} // namespace

MiniGameBalance::MiniGameBalance(Level2* level, ModelBalance* balanceModel)
    : SMiniGame(level->game), model(balanceModel) {
    helpSettingsId = C::HELP_BALANCE;
    Level2Resources& resources = *level->levelResources;
    const auto& atlas = resources.miniGamesAtlas;
    groundSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_balance_ground", 1, 1);
    lineSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_balance_line", 1, 1);
    buttonSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_balance_button", 3, 1);
    arrowSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_balance_arrow", 1, 1);
    starSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_small_star", 1, 1);
    // Borrowed from the level's resources, unlike the sprites created above; redraw checks both
    // for null.
    ballSprite = resources.balance_ball.get();
    bottomSprite = resources.balance_bottom.get();
    characterAnimation =
        gc::CharacterAnimation::bound<common::AnimationMonkeyMg>(game, resources.monkey1AnimationLoader.get());
    // Never drawn itself: only its shake offsets are used, and redraw adds them to the button in
    // shakeButtonId.
    itemButton = std::make_unique<gc::ItemInteractive>(nullptr);
    starsFountain = std::make_unique<core::misc::Fountain>(starSprite.get(), 20);
    for (int i = 0; i < ARROWS; ++i) {
        core::misc::PhysicsObject& b = buttons[static_cast<std::size_t>(i)];
        b.x = 450.0f;
        b.y = 0.0f;
        b.angle = static_cast<float>(DIRECTIONS[static_cast<std::size_t>(i)]);
        b.frame = 0;
        b.scale = 0.0f;
        b.targetScale = 0.0f;
        // Button 0 appears in the first update, button 1 forty updates later and button 14 in
        // update 561.
        b.liveTime = 1 + 40 * i;
    }
}

// Defined here because the header only forward-declares types held by unique_ptr, and deleting
// them needs the full types.
MiniGameBalance::~MiniGameBalance() = default;

// A tie counts as vertical, and no movement at all gives UP. For example, (30, -40) is UP because
// 40 exceeds 30 and y is negative.
int MiniGameBalance::swipeDirection(Vector2 d) {
    if (std::fabs(d.x) > std::fabs(d.y)) {
        return d.x > 0.0f ? RIGHT : LEFT;
    }
    return d.y > 0.0f ? DOWN : UP;
}

// Only a release far enough from the press counts as a swipe; nothing is judged once the run is
// won or lost.
bool MiniGameBalance::hitTest(int, int, bool release, bool inTouchDistance) {
    if (!release || inTouchDistance || model->gameCompleted || failTriggered) {
        return true;
    }
    gc::ElementParts::playSound(*game, &managers::GameSounds::swap1);
    const core::misc::GameAction* action = game->gameAction;
    makeSwipeAction(swipeDirection({action->currentPosition.x - action->startPosition.x,
                                    action->currentPosition.y - action->startPosition.y}));
    return true;
}

// Needs a valid activeButtonId to mark the button, so callers clear that id only afterwards.
void MiniGameBalance::fail() {
    gc::ElementParts::playSound(*game, &managers::GameSounds::monkeyJump);
    failTriggered = true;
    characterAnimation->mouthTime = MOUTH_FRAMES;
    characterAnimation->setAnimation(common::AnimationMonkeyMg::FAIL);
    buttons[static_cast<std::size_t>(activeButtonId)].frame = 2;
}

void MiniGameBalance::makeSwipeAction(int dir) {
    if (activeButtonId < 0 || activeButtonId >= ARROWS) {
        return;
    }
    core::misc::PhysicsObject& button = buttons[static_cast<std::size_t>(activeButtonId)];
    // The button's angle holds its direction code, not degrees; redraw multiplies it by 90, so
    // LEFT (2) is drawn at 180.
    if (dir != static_cast<int>(button.angle)) {
        fail();
    } else {
        gc::ElementParts::playSound(*game, &managers::GameSounds::monkeyShortVoice);
        characterAnimation->mouthTime = MOUTH_FRAMES;
        // Any earlier mistake would have set failTriggered and shut out further swipes, so a right
        // answer on the last button means the whole row was right.
        if (activeButtonId == ARROWS - 1) {
            gc::ElementParts::playSound(*game, &managers::GameSounds::complete);
            model->setGameComplete();
        }
        // A frame other than 0 keeps update from choosing this button again while it is still
        // inside the zone.
        button.frame = 1;
        button.time = 10;
        if (dir >= 0 && dir < 4) {
            characterAnimation->setAnimation(MOVES[dir]);
        }
        starsFountain->addItems(5, {0.0f, ROW_Y}, {0.0f, 0.0f});
    }
    shakeButtonId = activeButtonId;
    itemButton->shake(SHAKE_FRAMES);
    activeButtonId = -1;
}

void MiniGameBalance::update() {
    if (model->gameCompleted || failTriggered) {
        // Goes on counting while the animations play out; the game closes in the 51st update after
        // the end.
        gameFinishTime += 1;
        if (gameFinishTime > CLOSE_AFTER_FRAMES) {
            game->closeMiniGame();
            return;
        }
    }
    if (activeButtonId >= 0 && buttons[static_cast<std::size_t>(activeButtonId)].x < -static_cast<float>(DIST)) {
        if (model->gameCompleted) {
            // Won through the help while this arrow waited: it only moves on.
            activeButtonId = -1;
        } else {
            fail();
            shakeButtonId = activeButtonId;
            itemButton->shake(SHAKE_FRAMES);
            activeButtonId = -1;
        }
    }
    for (int i = 0; i < ARROWS; ++i) {
        core::misc::PhysicsObject& b = buttons[static_cast<std::size_t>(i)];
        // A failed run freezes the countdowns, so no further buttons come in.
        if (!failTriggered && b.liveTime > 0) {
            b.liveTime -= 1;
            if (b.liveTime == 0) {
                b.active = true;
                b.speedX = 0.0f;
            }
        }
        if (!b.active) {
            continue;
        }
        // The zone is 200 pixels wide and the active button slows to 4 per update, which leaves
        // the player about 50 updates to answer.
        if (b.frame == 0 && activeButtonId < 0 && b.x > -static_cast<float>(DIST) && b.x < static_cast<float>(DIST)) {
            activeButtonId = i;
        }
        const bool waiting = i == activeButtonId;
        // For ten updates after a right answer this takes priority, even over the stop that
        // follows a failure.
        if (b.time > 0) {
            b.targetSpeedX = -10.0f;
            b.time -= 1;
        } else if (failTriggered) {
            b.targetSpeedX = 0.0f;
        } else {
            b.targetSpeedX = waiting ? -4.0f : -5.0f;
        }
        b.speedX += (b.targetSpeedX - b.speedX) * 0.3f;
        b.x += b.speedX;
        if (b.x < -450.0f) {
            b.targetScale = 0.0f;
        } else {
            b.targetScale = waiting ? 1.0f : 0.9f;
        }
        // The first step takes the scale from 0 to 0.27, already above the cut-off below. Past the
        // left end it shrinks by 0.3 of itself per update, so 0.9 drops under 0.1 in seven
        // updates.
        b.scale += (b.targetScale - b.scale) * 0.3f;
        if (b.scale < 0.1f) {
            b.active = false;
        }
    }
    itemButton->update();
    characterAnimation->update();
    starsFountain->update();
}

void MiniGameBalance::redraw(core::graphics::GameCanvas& canvas) {
    const float c = static_cast<float>(cx());
    lineSprite->draw(canvas, c - 4, 13, 0);
    for (int i = 0; i < ARROWS; ++i) {
        const core::misc::PhysicsObject& b = buttons[static_cast<std::size_t>(i)];
        if (!b.active) {
            continue;
        }
        float x = c + b.x;
        float y = ROW_Y;
        if (i == shakeButtonId) {
            x += itemButton->xOffset;
            y += itemButton->yOffset;
        }
        buttonSprite->draw(canvas, x, y, b.frame, {b.scale, b.scale}, 0.0f, {0.5f, 0.5f});
        arrowSprite->draw(canvas, x, y, 0, {b.scale, b.scale}, 90.0f * b.angle, {0.5f, 0.5f});
    }
    groundSprite->draw(canvas, c - 191, 542, 0);
    if (bottomSprite != nullptr) {
        bottomSprite->draw(canvas, c - 115, 529, 0);
    }
    if (ballSprite != nullptr) {
        ballSprite->draw(canvas, c - 80, 405, 0);
    }
    characterAnimation->draw(canvas, c - 1, 421, {1.0f, 1.0f});
    starsFountain->draw(canvas, c, 0);
}

} // namespace com::velk::quillmoor::scenes::game::level2::minigames
