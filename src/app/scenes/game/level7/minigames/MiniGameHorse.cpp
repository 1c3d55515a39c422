/*
 * Shows the knight board and turns taps into animated hops. The model decides whether a move is
 * legal and holds the board, while this class keeps only the drawn position, which trails the
 * model during a hop. hitTest makes the move and saves it at once; update then carries the knight
 * over and checks for completion on landing. A solved board closes itself after a short count,
 * also when it was already solved on opening.
 */
#include "app/scenes/game/level7/minigames/MiniGameHorse.h"

#include <cmath>
#include <numbers>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level7/Level7.h"
#include "app/scenes/game/level7/Level7Constants.h"
#include "app/scenes/game/level7/Level7Resources.h"
#include "app/scenes/game/level7/minigames/ModelHorse.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level7::minigames {

using core::misc::Common;
using core::misc::Vector2;
using game::common::ElementParts;

namespace {
constexpr float BOARD_LEFT = -217.0f;
constexpr float BOARD_TOP = 97.0f;
// The knight stands 43 units above its square.
constexpr float HORSE_TOP = 115.0f;
constexpr float HOP_HEIGHT = 30.0f;
} // namespace

// The model is borrowed and used without a null test, so it must be valid here and outlive the
// mini-game.
MiniGameHorse::MiniGameHorse(Level7* level, ModelHorse* boardModel) : SMiniGame(level->game), model(boardModel) {
    helpSettingsId = Level7Constants::HELP_HORSE;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    background = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_chess_bg", 1, 1);
    horse = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_chess_horse", 1, 1);
    pawn = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_chess_pawn", 1, 1);
    // Starting from the model's square puts the knight where an earlier visit left it.
    horsePosition = {static_cast<float>(SQUARE_WIDTH * model->horsePosition.x),
                     static_cast<float>(SQUARE_HEIGHT * model->horsePosition.y)};
}

MiniGameHorse::~MiniGameHorse() = default;

bool MiniGameHorse::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    const int c = centreX();
    if (release && inTouchDistance && !model->gameCompleted) {
        for (int x = 0; x < ModelHorse::FIELD_SIZE; ++x) {
            for (int y = 0; y < ModelHorse::FIELD_SIZE; ++y) {
                const int left = c + SQUARES_LEFT + SQUARE_WIDTH * x;
                const int top = SQUARES_TOP + SQUARE_HEIGHT * y;
                // The bounds come first so that playerMove, which changes the board, is asked only
                // for the tapped square. They are strict: column 0 spans c - 155 to c - 74, and a
                // tap exactly on c - 74 belongs to no column.
                if (hitX <= left || hitX >= left + SQUARE_WIDTH || hitY <= top || hitY >= top + SQUARE_HEIGHT ||
                    !model->playerMove(x, y)) {
                    continue;
                }
                ElementParts::playSound(*game, &managers::GameSounds::swap1);
                model->saveGameState();
                const float steps = static_cast<float>(MOVE_TIME);
                // The step is measured from the drawn position, not from a square, so a hop begun
                // while another is running still ends on the tapped square.
                moveDir = {(static_cast<float>(SQUARE_WIDTH * x) - horsePosition.x) / steps,
                           (static_cast<float>(SQUARE_HEIGHT * y) - horsePosition.y) / steps};
                moveTime = MOVE_TIME;
            }
        }
    }
    // The result tells whether the point lies on the board picture, whether or not a move was
    // made.
    return Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY),
                                       static_cast<float>(c) + BOARD_LEFT, BOARD_TOP,
                                       static_cast<float>(background->getWidth()),
                                       static_cast<float>(background->getHeight()));
}

void MiniGameHorse::update() {
    if (model->gameCompleted) {
        gameFinishTime += 1;
        if (gameFinishTime > CLOSE_AFTER_FRAMES) {
            game->closeMiniGame();
            return;
        }
    }
    if (moveTime <= 0) {
        return;
    }
    moveTime -= 1;
    horsePosition.x += moveDir.x;
    horsePosition.y += moveDir.y;
    if (moveTime > 0) {
        return;
    }
    moveDir = {0.0f, 0.0f};
    if (model->gameCompleted) {
        return;
    }
    // Completion waits for the landing, so the closing count can't start while the knight is still
    // in the air.
    model->checkGameComplete();
    if (model->gameCompleted) {
        ElementParts::playSound(*game, &managers::GameSounds::complete);
        // The solving hop is stored with its cleared square and the solved flag.
        model->saveGameState();
    }
}

Vector2 MiniGameHorse::hopOffset() const {
    // t runs from 0 to pi over the hop, so the lift is 0 at the start, 30 halfway and practically
    // 0 at the end. At rest moveTime is 0, which gives pi again, so a standing knight needs no
    // separate case.
    const float t = static_cast<float>(MOVE_TIME - moveTime) / static_cast<float>(MOVE_TIME) * std::numbers::pi_v<float>;
    const float lift = HOP_HEIGHT * std::sin(t);
    // A mainly vertical move swings sideways, as an upward lift would hardly show along its path.
    // One square right and two down gives a step of (8.1, 16) and swings right; one left and two
    // down swings left.
    if (std::fabs(moveDir.x) < std::fabs(moveDir.y)) {
        const bool sameSign = moveDir.x == 0.0f || (moveDir.x > 0.0f) == (moveDir.y > 0.0f);
        return {sameSign ? lift : -lift, 0.0f};
    }
    return {0.0f, -lift};
}

void MiniGameHorse::redraw(core::graphics::GameCanvas& canvas) {
    const float c = static_cast<float>(centreX());
    background->draw(canvas, c + BOARD_LEFT, BOARD_TOP, 0);
    for (int x = 0; x < ModelHorse::FIELD_SIZE; ++x) {
        for (int y = 0; y < ModelHorse::FIELD_SIZE; ++y) {
            if (model->cell(x, y) > 0) {
                pawn->draw(canvas, c + static_cast<float>(SQUARES_LEFT + SQUARE_WIDTH * x),
                           static_cast<float>(SQUARES_TOP + SQUARE_HEIGHT * y), 0);
            }
        }
    }
    // The offset is added only for drawing; horsePosition itself keeps to the straight line.
    const Vector2 hop = hopOffset();
    horse->draw(canvas, c + static_cast<float>(SQUARES_LEFT) + horsePosition.x + hop.x,
                HORSE_TOP + horsePosition.y + hop.y, 0);
}

} // namespace com::velk::quillmoor::scenes::game::level7::minigames
