/*
 * Draws a 5 x 5 tile picture and turns a tile a quarter turn for each accepted tap. A tap changes
 * and stores the model at once, and rotationTime then lets redraw catch up with the turn already
 * made. hitTest starts that countdown at 1, update runs it down to 0, and hitTest accepts no new
 * tap until it gets there. Once the model reports completion, update counts frames and asks the
 * game to close the view.
 */
#include "app/scenes/game/level4/minigames/MiniGamePic.h"

#include <algorithm>
#include <cmath>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level4/Level4.h"
#include "app/scenes/game/level4/Level4Constants.h"
#include "app/scenes/game/level4/Level4Resources.h"
#include "app/scenes/game/level4/minigames/ModelPic.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level4::minigames {

using core::graphics::SimpleSprite;
using core::misc::Common;
using game::common::ElementParts;

MiniGamePic::MiniGamePic(Level4* level, ModelPic* picModel)
    : MiniGamePic(level->game, level->levelResources->miniGamesAtlas, picModel) {}

MiniGamePic::MiniGamePic(Game* owner, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas, ModelPic* picModel)
    : SMiniGame(owner), model(picModel) {
    helpSettingsId = Level4Constants::HELP_PIC;
    frameSprite = std::make_unique<SimpleSprite>(atlas, "big_pic_frame", 1, 1);
    picSprite = std::make_unique<SimpleSprite>(atlas, "big_pic", ModelPic::FIELD_WIDTH, ModelPic::FIELD_HEIGHT);
}

MiniGamePic::~MiniGamePic() = default;

// hitTest adds the canvas middle to this, while redraw works out tile centres from the same -172
// and 145 offsets, so these numbers must change together.
float MiniGamePic::tileLeft(int i) const {
    return static_cast<float>(i * picSprite->getWidth() - 172);
}

float MiniGamePic::tileTop(int j) const {
    return static_cast<float>(145 + j * picSprite->getHeight());
}

bool MiniGamePic::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    // Comparing with exactly 0 works because update snaps the last tiny remainder of the countdown
    // to 0.
    if (release && inTouchDistance && !model->gameCompleted && rotationTime == 0.0f) {
        for (int i = 0; i < ModelPic::FIELD_WIDTH; ++i) {
            for (int j = 0; j < ModelPic::FIELD_HEIGHT; ++j) {
                if (!Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY), cx + tileLeft(i),
                                                 tileTop(j), static_cast<float>(picSprite->getWidth()),
                                                 static_cast<float>(picSprite->getHeight()))) {
                    continue;
                }
                selectedX = i;
                selectedY = j;
                rotationTime = 1.0f;
                ElementParts::playSound(*game, &managers::GameSounds::swap1);
                // The turn comes before the check, so the tap that sets the last tile upright also
                // completes the picture and plays the second sound.
                model->rotateCell(i, j);
                model->checkGameComplete();
                if (model->gameCompleted) {
                    ElementParts::playSound(*game, &managers::GameSounds::complete);
                }
            }
        }
    }
    // The result tells whether the point lies on the 560 x 550 panel, whether or not a tile was
    // turned.
    return Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY), cx - 280.0f, 50.0f, 560.0f,
                                       550.0f);
}

void MiniGamePic::update() {
    if (model->gameCompleted) {
        gameFinishTime += 1;
        // Equality rather than a greater-than test makes the close request go out once, though the
        // counter keeps rising.
        if (gameFinishTime == FINISH_FRAMES + 1) {
            game->closeMiniGame();
        }
    }
    rotationTime = std::max(rotationTime - TURN_STEP, 0.0f);
    // Float steps of 0.2 do not land on 0 exactly.
    if (rotationTime < 1e-4f) {
        rotationTime = 0.0f;
    }
}

void MiniGamePic::redraw(core::graphics::GameCanvas& canvas) {
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    const float w = static_cast<float>(picSprite->getWidth());
    const float h = static_cast<float>(picSprite->getHeight());
    for (int i = 0; i < ModelPic::FIELD_WIDTH; ++i) {
        for (int j = 0; j < ModelPic::FIELD_HEIGHT; ++j) {
            // The model already holds the new turn, so the tapped tile is drawn back by what is
            // left of it. Going from 1 to 2 starts at 180 - 90 = 90 degrees and ends at 180; going
            // from 3 to 0 starts at -90, which looks the same as 270.
            float angle = static_cast<float>(model->cell(i, j) % ModelPic::TURNS) * 90.0f;
            if (i == selectedX && j == selectedY) {
                angle += rotationTime * -90.0f;
            }
            // The position is the tile's centre, to match the 0.5 origin it turns about. Frames
            // run row by row: tile (2, 1) takes frame 2 + 5 * 1 = 7.
            picSprite->draw(canvas, cx + std::trunc((static_cast<float>(i) + 0.5f) * w) - 172.0f,
                            std::trunc((static_cast<float>(j) + 0.5f) * h) + 145.0f, i + ModelPic::FIELD_WIDTH * j,
                            {1.0f, 1.0f}, angle, {0.5f, 0.5f});
        }
    }
    // Drawn last, so the frame lies over the tiles, including the corners of one in mid-turn.
    frameSprite->draw(canvas, cx - 225.0f, 100.0f, 0);
}

} // namespace com::velk::quillmoor::scenes::game::level4::minigames
