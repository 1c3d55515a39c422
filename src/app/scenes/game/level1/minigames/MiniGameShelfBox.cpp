/*
 * Turns a finger's swing around a fixed centre into a knob rotation and lights lamps as that
 * rotation passes their thresholds. hitTest opens a grip by storing the finger's angle and the
 * knob's rotation, and update rebuilds the rotation from that pair on each frame. For every lamp
 * newly passed it calls lightUp, which compares the lamp with LIGHTS_ORDER at currentIndex. A
 * wrong lamp or a release starts the resetTime countdown; until it ends no new grip is taken, and
 * at its end lamps and index are cleared. When the whole order is done the model is marked
 * complete and update counts toward closing.
 */
#include "app/scenes/game/level1/minigames/MiniGameShelfBox.h"

#include <algorithm>
#include <cmath>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/level1/minigames/ModelShelfBox.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level1::minigames {

using core::graphics::SimpleSprite;
using core::misc::Common;
using core::misc::Math;

namespace {

int centreX() {
    return GameManager::GAME_WIDTH / 2;
}

float distanceToKnob(float x, float y) {
    const float dx = x - static_cast<float>(centreX());
    const float dy = y - static_cast<float>(MiniGameShelfBox::CENTER_Y);
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

MiniGameShelfBox::MiniGameShelfBox(Level1* level, ModelShelfBox* boxModel) : SMiniGame(level->game), model(boxModel) {
    helpSettingsId = Level1Constants::HELP_SHELF_BOX;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    background = std::make_unique<SimpleSprite>(atlas, "big_rotateQueue_bg", 1, 1);
    middleSprite = std::make_unique<SimpleSprite>(atlas, "big_rotateQueue_middle", 1, 1);
    lightsSprite = std::make_unique<SimpleSprite>(atlas, "big_rotateQueue_light", 3, 1);
}

MiniGameShelfBox::~MiniGameShelfBox() = default;

// Lamps 0 to 3 stand at -45, -15, 15 and 45 degrees, from upper right to lower right. Lamps 4 to 7
// mirror them at -135, -165, -195 and -225, from upper left to lower left.
float MiniGameShelfBox::lightAngle(int i) {
    return i < 4 ? static_cast<float>(30 * i - 45) : static_cast<float>(-135 - 30 * (i - 4));
}

int MiniGameShelfBox::lightFrame(int i) const {
    const int counter = lightsActive[static_cast<std::size_t>(i)];
    // The counter makes a lamp blink before it settles: 1 and 2 are off, 3 to 5 lit, 6 to 8 off, 9
    // and 10 lit. Counting stops at 10, so the lamp stays lit.
    if (counter == 0 || (counter / 3) % 2 == 0) {
        return LIGHT_OFF;
    }
    return i == errorLight ? LIGHT_WRONG : LIGHT_ON;
}

bool MiniGameShelfBox::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    const float fx = static_cast<float>(hitX);
    const float fy = static_cast<float>(hitY);
    if (resetTime > 0 || model->gameCompleted || release) {
        if (dragged) {
            dragged = false;
            // On a release after the win this value has no effect, since update tests
            // gameCompleted first and the lamps stay lit.
            resetTime = RELEASE_RESET_TIME;
        }
    } else if (distanceToKnob(fx, fy) <= GRIP_RADIUS) {
        dragged = true;
        if (game->gameSounds != nullptr) {
            game->gameSounds->playSound(game->gameSounds->click, false);
        }
        // Later angles are measured against this pair, so the knob turns from where it stands and
        // does not jump to the finger.
        startDragRotation = middleRotation;
        startDragAngle = Math::atan2(fy - static_cast<float>(CENTER_Y), fx - static_cast<float>(centreX()));
    }
    return inTouchDistance && distanceToKnob(fx, fy) <= BOARD_RADIUS;
}

bool MiniGameShelfBox::lightUp(int i) {
    lightsActive[static_cast<std::size_t>(i)] = 1;
    managers::GameSounds* sounds = game->gameSounds;
    // The index stays below LIGHTS_COUNT here: update passes only unlit lamps, and each correct
    // one moves the index by one, so no lamp is left to pass once it reaches 8.
    if (LIGHTS_ORDER[static_cast<std::size_t>(currentIndex)] == i) {
        if (sounds != nullptr) {
            sounds->playSound(sounds->codeClick, false);
        }
        currentIndex += 1;
        return true;
    }
    if (sounds != nullptr) {
        sounds->playSound(sounds->errorVoice, false);
    }
    // Ending the grip here also keeps the finger's later release from shortening the longer error
    // countdown to RELEASE_RESET_TIME.
    dragged = false;
    resetTime = ERROR_RESET_TIME;
    errorLight = i;
    return false;
}

void MiniGameShelfBox::update() {
    if (model->gameCompleted) {
        gameFinishTime += 1;
        if (gameFinishTime > CLOSE_TIME) {
            game->closeMiniGame();
        }
    } else if (resetTime > 0) {
        resetTime -= 1;
        if (resetTime == 0) {
            errorLight = -1;
            currentIndex = 0;
            if (game->gameSounds != nullptr) {
                game->gameSounds->playSound(game->gameSounds->swap1, false);
            }
            lightsActive.fill(0);
        }
    } else if (dragged) {
        const core::misc::GameAction* action = game->gameAction;
        const float angle = Math::atan2(action->currentPosition.y - static_cast<float>(CENTER_Y),
                                        action->currentPosition.x - static_cast<float>(centreX()));
        // Folds the turn into half circles either side of 0, so 200 becomes -160. A finger
        // crossing from 170 to -170 degrees gives a difference of -340, which equals 20 modulo
        // 360, a small turn onward.
        int a = Common::mod(static_cast<int>(startDragRotation + (angle - startDragAngle) * 180.0f / Math::PI), 360);
        if (a > 180) {
            a -= 360;
        }
        const float rotation = static_cast<float>(a);
        // With the knob at 160, a finger at 175 differs by 15 and is clamped to 160. At -175 the
        // difference is 335, and without this test the knob would flip to -160.
        if (std::fabs(middleRotation - rotation) < 180.0f) {
            middleRotation = std::clamp(rotation, -MAX_ROTATION, MAX_ROTATION);
        } else {
            // The finger went round past the bottom, where the angle wraps: the knob stays at its stop.
            middleRotation = middleRotation > 0.0f ? MAX_ROTATION : -MAX_ROTATION;
        }
        // The right lamps light past 40, 70, 100 and 130 degrees, the left ones past the same
        // negative angles. For the order 0, 4, 1, 2, 5, 3, 6, 7 the third swing must therefore
        // pass 100 but stop by 130, or lamp 3 lights too early. A fast swing can light several
        // lamps in one update, nearest first.
        for (int i = 0; i < 4; ++i) {
            if (lightsActive[static_cast<std::size_t>(i)] == 0 && middleRotation > static_cast<float>(40 + 30 * i) &&
                !lightUp(i)) {
                // Stopping at the first wrong lamp keeps later ones from being judged in the same
                // frame and replacing errorLight.
                break;
            }
            if (lightsActive[static_cast<std::size_t>(4 + i)] == 0 &&
                middleRotation < static_cast<float>(-40 - 30 * i) && !lightUp(4 + i)) {
                break;
            }
        }
        if (currentIndex == LIGHTS_COUNT) {
            model->setGameComplete();
            if (game->gameSounds != nullptr) {
                game->gameSounds->playSound(game->gameSounds->complete, false);
            }
        }
    } else {
        // Reached once any countdown is over, so the knob holds its place during the reset and
        // then springs back: 160, 48, 14.4 and so on.
        middleRotation *= 0.3f;
    }
    // Also while the solved dial waits to close, so the last lamp finishes lighting.
    for (int& counter : lightsActive) {
        // A counter of 0 means unlit and is left alone. A lamp lit in this update already goes
        // from 1 to 2 here.
        if (counter >= 1 && counter <= 9) {
            counter += 1;
        }
    }
}

void MiniGameShelfBox::redraw(core::graphics::GameCanvas& canvas) {
    const float cx = static_cast<float>(centreX());
    const float cy = static_cast<float>(CENTER_Y);
    if (background) {
        background->draw(canvas, cx - 176.0f, 152.0f, 0);
    }
    if (middleSprite) {
        // Taking off 90 puts rotation 0 at the top, on the scale of lightAngle: lamp 0 at -45
        // matches rotation 45, and lights slightly earlier, just past 40.
        middleSprite->draw(canvas, cx, cy, 0, {1.0f, 1.0f}, middleRotation - 90.0f, {0.5f, 0.5f});
    }
    if (!lightsSprite) {
        return;
    }
    for (int i = 0; i < LIGHTS_COUNT; ++i) {
        const float degrees = lightAngle(i);
        const float radians = degrees * Math::PI / 180.0f;
        // As y grows downward, a negative angle lies above the centre: lamp 0 lands about 156 to
        // the right of it and 156 above.
        lightsSprite->draw(canvas, cx + LIGHTS_RADIUS * Math::cos(radians), cy + LIGHTS_RADIUS * Math::sin(radians),
                           lightFrame(i), {1.0f, 1.0f}, degrees, {0.5f, 0.5f});
    }
}

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
