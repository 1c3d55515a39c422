/*
 * Lets the player slide a ball into the empty cell beside it. A tap goes through hitTest, which
 * changes the model at once and then starts a slide; update counts animationTime down from 1 to 0,
 * and redraw uses it to blend the moved ball from hitCell to emptyCell. The model is therefore
 * ahead of the picture, and both cells must stay as they are until the slide ends. Once the model
 * reports a solved board, update counts frames and closes the game.
 */
#include "app/scenes/game/level1/minigames/MiniGameTableBox1.h"

#include <cmath>
#include <string>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/level1/minigames/ModelTableBox1.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level1::minigames {

using core::graphics::SimpleSprite;
using core::misc::Common;
using core::misc::Math;
using core::misc::Vector2;

// Reads through level and its levelResources, so both must exist before the box is built.
MiniGameTableBox1::MiniGameTableBox1(Level1* level, ModelTableBox1* model)
    : MiniGameTableBox1(level->game, level->levelResources->miniGamesAtlas, model) {}

MiniGameTableBox1::MiniGameTableBox1(Game* owner, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas,
                                     ModelTableBox1* boxModel)
    : SMiniGame(owner), model(boxModel) {
    helpSettingsId = Level1Constants::HELP_TABLE_BOX1;
    background = std::make_unique<SimpleSprite>(atlas, "big_color15_bg", 1, 1);
    blocksSprite = std::make_unique<SimpleSprite>(atlas, "big_color15_bricks", 4, 1);
}

MiniGameTableBox1::~MiniGameTableBox1() = default;

Vector2 MiniGameTableBox1::getBlockPosition(int cellX, int cellY) {
    // Columns and rows from 2 on are pushed 5 further: column 1 covers -73 to -3 and column 2
    // starts at 2.
    const int gx = cellX > 1 ? 5 : 0;
    const int gy = cellY > 1 ? 5 : 0;
    return {static_cast<float>(BLOCK_WIDTH * cellX + gx - 143), static_cast<float>(182 + BLOCK_HEIGHT * cellY + gy)};
}

void MiniGameTableBox1::playSound(const std::string managers::GameSounds::*sound) {
    // The member pointer is resolved only after this check, so without a sound manager the game
    // just stays silent.
    if (game->gameSounds != nullptr) {
        game->gameSounds->playSound(game->gameSounds->*sound, false);
    }
}

bool MiniGameTableBox1::insideBackground(int hitX, int hitY) const {
    // The offsets 211 and 100 must match those redraw uses for the background.
    const int cx = GameManager::GAME_WIDTH / 2;
    return Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY),
                                       static_cast<float>(cx - 211), 100.0f,
                                       static_cast<float>(background->getWidth()),
                                       static_cast<float>(background->getHeight()));
}

bool MiniGameTableBox1::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    // No tap counts during a slide, since a new move would overwrite the two cells the slide is
    // drawn from.
    if (animationTime == 0.0f && release && inTouchDistance && !model->gameCompleted) {
        const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
        // An x of -1 means that no cell was hit, as for a tap in the gap.
        hitCell = {-1.0f, 0.0f};
        for (int x = 0; x < ModelTableBox1::FIELD_WIDTH; ++x) {
            for (int y = 0; y < ModelTableBox1::FIELD_HEIGHT; ++y) {
                const Vector2 corner = getBlockPosition(x, y);
                if (Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY), cx + corner.x,
                                                corner.y, BLOCK_WIDTH, BLOCK_HEIGHT)) {
                    hitCell = {static_cast<float>(x), static_cast<float>(y)};
                }
            }
        }
        if (hitCell.x >= 0.0f) {
            emptyCell = model->getEmptyCellPosition();
            const float dx = std::fabs(hitCell.x - emptyCell.x);
            const float dy = std::fabs(hitCell.y - emptyCell.y);
            // Exact float comparison works here because the coordinates are whole numbers.
            // Diagonal cells fail both halves.
            const bool neighbour = (hitCell.y == emptyCell.y && dx == 1.0f) || (hitCell.x == emptyCell.x && dy == 1.0f);
            // A board without an empty cell gives (-1, 0), which would otherwise pass as a
            // neighbour of cell (0, 0).
            if (emptyCell.x >= 0.0f && neighbour) {
                playSound(&managers::GameSounds::swap1);
                model->swapCells(emptyCell, hitCell);
                model->checkGameComplete();
                // The flag was false on entry, so true here means that this very move solved the
                // board.
                solvedByMove = model->gameCompleted;
                animationTime = 1.0f;
            }
        }
    }
    return insideBackground(hitX, hitY);
}

void MiniGameTableBox1::update() {
    if (model->gameCompleted) {
        gameFinishTime += 1;
        // The count goes on rising, so the equality closes the game once, on the 51st update.
        if (gameFinishTime == FINISH_FRAMES + 1) {
            game->closeMiniGame();
        }
    }
    if (animationTime > 0.0f) {
        // Repeated subtraction need not land on exactly 0, which hitTest and the test below
        // compare with, hence the clamp.
        animationTime = Math::max(animationTime - SLIDE_STEP, 0.0f);
        // A skip by the help during a slide has had its own sound.
        if (solvedByMove && animationTime == 0.0f) {
            playSound(&managers::GameSounds::complete);
        }
    }
}

void MiniGameTableBox1::redraw(core::graphics::GameCanvas& canvas) {
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    background->draw(canvas, cx - 211.0f, 100.0f, 0);
    for (int x = 0; x < ModelTableBox1::FIELD_WIDTH; ++x) {
        for (int y = 0; y < ModelTableBox1::FIELD_HEIGHT; ++y) {
            const int v = model->cell(x, y);
            if (v <= 0) {
                continue;
            }
            Vector2 corner = getBlockPosition(x, y);
            if (animationTime > 0.0f && emptyCell.x == static_cast<float>(x) && emptyCell.y == static_cast<float>(y)) {
                const Vector2 from = getBlockPosition(static_cast<int>(hitCell.x), static_cast<int>(hitCell.y));
                // The ball is already in its new cell, so it is drawn shifted back. Going from
                // column 0 to 1 at time 0.8, x is -73 + 0.8 * (-143 + 73) = -129.
                corner.x += animationTime * (from.x - corner.x);
                corner.y += animationTime * (from.y - corner.y);
            }
            // Ball values start at 1, sprite frames at 0.
            blocksSprite->draw(canvas, cx + corner.x, corner.y, v - 1);
        }
    }
}

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
