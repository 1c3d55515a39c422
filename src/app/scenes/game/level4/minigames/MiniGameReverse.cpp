/*
 * Shows a board of balls that are lit or dark and passes taps on to the model, which flips them.
 * The model holds the real state, while field holds a separate animation frame for each cell that
 * update moves towards the model's value. hitTest therefore never touches field: it changes the
 * model, checks for a win and saves, and the balls follow over the next updates. After a win,
 * update counts frames and then closes the view.
 */
#include "app/scenes/game/level4/minigames/MiniGameReverse.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "app/scenes/game/level4/minigames/ModelReverse.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level4::minigames {

using core::graphics::SimpleSprite;
using core::misc::Common;
using game::common::ElementParts;

namespace {
// Shared by redraw and insideBackground, so the picture and its touch area stay in step.
constexpr float BG_LEFT = -209.0f;
constexpr float BG_TOP = 122.0f;
} // namespace

MiniGameReverse::MiniGameReverse(Level4* level, ModelReverse* reverseModel)
    : MiniGameReverse(level->game, level->levelResources->miniGamesAtlas, reverseModel) {}

MiniGameReverse::MiniGameReverse(Game* owner, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas,
                                 ModelReverse* reverseModel)
    : SMiniGame(owner), model(reverseModel) {
    helpSettingsId = Level4Constants::HELP_REVERSE;
    background = std::make_unique<SimpleSprite>(atlas, "big_reverse_bg", 1, 1);
    buttonSprite = std::make_unique<SimpleSprite>(atlas, "big_reverse_ball", 8, 1);
    // Balls start at their resting frame, so opening the view plays no animation. Cells without a
    // ball also get the lit frame, but redraw skips them.
    for (int i = 0; i < ModelReverse::FIELD_WIDTH; ++i) {
        for (int j = 0; j < ModelReverse::FIELD_HEIGHT; ++j) {
            field[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                model->cell(i, j) != ModelReverse::DARK ? static_cast<float>(LIT_FRAME) : 0.0f;
        }
    }
}

MiniGameReverse::~MiniGameReverse() = default;

float MiniGameReverse::ballLeft(int i) {
    return static_cast<float>(BALL_SIZE * i - 133);
}

float MiniGameReverse::ballTop(int j) {
    return static_cast<float>(196 + BALL_SIZE * j);
}

// The size comes from the sprite, so the touch area follows the picture.
bool MiniGameReverse::insideBackground(int hitX, int hitY) const {
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    return Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY), cx + BG_LEFT, BG_TOP,
                                       static_cast<float>(background->getWidth()),
                                       static_cast<float>(background->getHeight()));
}

bool MiniGameReverse::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    if (release && inTouchDistance && !model->gameCompleted) {
        const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
        for (int i = 0; i < ModelReverse::FIELD_WIDTH; ++i) {
            for (int j = 0; j < ModelReverse::FIELD_HEIGHT; ++j) {
                // Cells without a ball take no taps, though a tap there still counts as inside the
                // background.
                if (model->cell(i, j) == ModelReverse::NO_BALL ||
                    !Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY), cx + ballLeft(i),
                                                 ballTop(j), BALL_SIZE, BALL_SIZE)) {
                    continue;
                }
                ElementParts::playSound(*game, &managers::GameSounds::swap1);
                model->reverseCells(i, j);
                // The model's check only reports the win; the flag is set here. That has to happen
                // before saveGameState, which writes the flag along with the board that
                // reverseCells has just stored.
                if (model->checkGameComplete()) {
                    ElementParts::playSound(*game, &managers::GameSounds::complete);
                    model->gameCompleted = true;
                    gameFinishTime = 0;
                }
                model->saveGameState();
                // Leaving at the first ball hit keeps one tap to one flip; going on could flip a
                // second block.
                return insideBackground(hitX, hitY);
            }
        }
    }
    return insideBackground(hitX, hitY);
}

void MiniGameReverse::update() {
    for (int i = 0; i < ModelReverse::FIELD_WIDTH; ++i) {
        for (int j = 0; j < ModelReverse::FIELD_HEIGHT; ++j) {
            // Frame 0 is dark at rest and frame 4 is lit at rest. At 0.5 a step, lighting up takes
            // 8 updates from 0 to 4, and going dark takes 8 more from 4 to 8, which wraps to 0.
            // Halves are exact in a float, so comparing for equality is reliable here.
            float& f = field[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            const int v = model->cell(i, j);
            if (v == ModelReverse::LIT && f != static_cast<float>(LIT_FRAME)) {
                // Lighting up runs to the lit frame; a ball still going dark is lit at once.
                f = f > static_cast<float>(LIT_FRAME) ? static_cast<float>(LIT_FRAME)
                                                      : std::min(f + FRAME_STEP, static_cast<float>(LIT_FRAME));
            } else if (v == ModelReverse::DARK && f != 0.0f) {
                // A ball turned dark while still lighting up does not run backwards: from frame 2
                // it goes on through the lit frame and reaches 8, then 0, after 12 updates.
                f += FRAME_STEP;
                if (f >= static_cast<float>(FRAMES)) {
                    f = 0.0f;
                }
            }
        }
    }
    if (model->gameCompleted) {
        gameFinishTime += 1;
        // The counter passes this value once, so the game is asked to close once.
        if (gameFinishTime == FINISH_FRAMES + 1) {
            game->closeMiniGame();
        }
    }
}

void MiniGameReverse::redraw(core::graphics::GameCanvas& canvas) {
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    background->draw(canvas, cx + BG_LEFT, BG_TOP, 0);
    for (int i = 0; i < ModelReverse::FIELD_WIDTH; ++i) {
        for (int j = 0; j < ModelReverse::FIELD_HEIGHT; ++j) {
            if (model->cell(i, j) == ModelReverse::NO_BALL) {
                continue;
            }
            // The cast drops the half steps, so 4.5 shows frame 4. update keeps the value below 8,
            // within the sheet's eight frames.
            buttonSprite->draw(canvas, cx + ballLeft(i), ballTop(j), static_cast<int>(getFrame(i, j)));
        }
    }
}

} // namespace com::velk::quillmoor::scenes::game::level4::minigames
