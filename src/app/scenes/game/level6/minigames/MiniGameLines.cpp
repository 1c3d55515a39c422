/*
 * Turns a press and the finger's later positions into an ordered stroke over nine dots. hitTest
 * starts or wipes the stroke, update extends it and runs the countdowns, and redraw draws it with
 * a loose end to the finger. linePoints keeps the order for drawing and statePoints the step
 * numbers for the model's pattern check. stepIndex tells how much of linePoints is in use, so the
 * three must change together, through addDot and clearStroke.
 */
#include "app/scenes/game/level6/minigames/MiniGameLines.h"

#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level6/Level6.h"
#include "app/scenes/game/level6/Level6Constants.h"
#include "app/scenes/game/level6/Level6Resources.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::game::level6::minigames {

using core::misc::Common;
using core::misc::Vector2;
using game::common::ElementParts;

MiniGameLines::MiniGameLines(Level6* level, ModelLines* lines) : SMiniGame(level->game), model(lines) {
    helpSettingsId = Level6Constants::HELP_LINES;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    background = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_lines_bg", 1, 1);
    lineSprite = std::make_unique<core::graphics::SimpleSprite>(atlas, "big_lines_line", 1, 1);
}

MiniGameLines::~MiniGameLines() = default;

// Dots are numbered row by row, three to a row. Dot 5 is column 2, row 1: x is centreX() - 100 +
// 204 and y is 187 + 102 = 289.
Vector2 MiniGameLines::dotPosition(int dot) const {
    return {static_cast<float>(centreX() + START_X + CELL_SIZE * (dot % 3)),
            static_cast<float>(START_Y + CELL_SIZE * (dot / 3))};
}

// Dots stand 102 apart and reach 30, so their circles do not overlap and a point matches one dot
// at most.
int MiniGameLines::dotAt(float px, float py) const {
    for (int dot = 0; dot < ModelLines::DOTS; ++dot) {
        const Vector2 p = dotPosition(dot);
        if (Common::distance(px, py, p.x, p.y) <= DOT_RADIUS) {
            return dot;
        }
    }
    return -1;
}

void MiniGameLines::clearStroke() {
    // Old entries may stay in linePoints, since nothing at or past stepIndex is read.
    stepIndex = 0;
    statePoints.fill(0);
}

void MiniGameLines::addDot(int dot) {
    linePoints[static_cast<std::size_t>(stepIndex)] = dot;
    // Raised before it is stored, so steps run from 1 and 0 keeps meaning a dot not yet joined.
    stepIndex += 1;
    statePoints[static_cast<std::size_t>(dot)] = stepIndex;
}

bool MiniGameLines::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    // While a wrong stroke is still shown, a press may not start a new one, or the countdown in
    // update would wipe it halfway.
    if (!model->gameCompleted && errorTime == 0) {
        if (!release) {
            const int dot = dotAt(static_cast<float>(hitX), static_cast<float>(hitY));
            dragged = dot >= 0;
            if (dragged) {
                clearStroke();
                addDot(dot);
                ElementParts::playSound(*game, &managers::GameSounds::click);
            }
        } else if (dragged) {
            // Lifted before the ninth dot: wiped without a word.
            dragged = false;
            clearStroke();
        }
    }
    if (!inTouchDistance) {
        return false;
    }
    return Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY),
                                       static_cast<float>(centreX() + BG_X), static_cast<float>(BG_Y),
                                       static_cast<float>(BG_SIZE), static_cast<float>(BG_SIZE));
}

void MiniGameLines::checkGameComplete() {
    // The pattern is tried before the count, so a right stroke is not taken for a wrong one at its
    // ninth dot.
    if (ModelLines::isPattern(statePoints)) {
        ElementParts::playSound(*game, &managers::GameSounds::complete);
        model->setGameComplete();
        dragged = false;
    } else if (stepIndex == ModelLines::DOTS) {
        errorTime = ERROR_TIME;
        ElementParts::playSound(*game, &managers::GameSounds::errorVoice);
        // Ends the drag but leaves the stroke in place; update wipes it when errorTime runs out.
        dragged = false;
    }
}

void MiniGameLines::update() {
    if (model->gameCompleted) {
        ++gameFinishTime;
        if (gameFinishTime > CLOSE_AFTER_FRAMES) {
            game->closeMiniGame();
            return;
        }
    }
    if (errorTime > 0) {
        --errorTime;
        if (errorTime == 0) {
            clearStroke();
        }
    }
    // hitTest only handles the press and the lift; the movement between them is read here from the
    // current action.
    if (!dragged || game->gameAction == nullptr) {
        return;
    }
    const Vector2 finger = game->gameAction->currentPosition;
    const int dot = dotAt(finger.x, finger.y);
    // A dot already joined is skipped, so a finger resting on it adds nothing. This also keeps
    // stepIndex within the nine places of linePoints.
    if (dot >= 0 && statePoints[static_cast<std::size_t>(dot)] == 0) {
        addDot(dot);
        checkGameComplete();
    }
}

void MiniGameLines::drawSegment(core::graphics::GameCanvas& canvas, Vector2 a, Vector2 b, float extra,
                                Vector2 pivot) const {
    // A line picture the atlas lacks has no width to stretch.
    const int w = lineSprite->getWidth();
    if (w <= 0) {
        return;
    }
    const float length = Common::distance(a.x, a.y, b.x, b.y);
    const float angle = Common::getAngle(a.x, a.y, b.x, b.y) * Common::ANGLE_TO_180;
    // The picture is stretched along its length and turned towards b. Neighbouring dots with extra
    // 10 give (102 + 10) / w.
    lineSprite->draw(canvas, a.x, a.y, 0, {(length + extra) / static_cast<float>(w), 1.0f}, angle, pivot);
}

void MiniGameLines::redraw(core::graphics::GameCanvas& canvas) {
    if (background) {
        background->draw(canvas, static_cast<float>(centreX() + BG_X), static_cast<float>(BG_Y), 0);
    }
    if (!lineSprite) {
        return;
    }
    // Four joined dots make three stretches; a single dot makes none.
    for (int i = 0; i + 1 < stepIndex; ++i) {
        drawSegment(canvas, dotPosition(linePoints[static_cast<std::size_t>(i)]),
                    dotPosition(linePoints[static_cast<std::size_t>(i + 1)]), 10.0f, {0.05f, 0.5f});
    }
    // The loose end needs a running drag, so a wrong or finished stroke is drawn without it.
    if (dragged && stepIndex > 0 && game->gameAction != nullptr) {
        drawSegment(canvas, dotPosition(linePoints[static_cast<std::size_t>(stepIndex - 1)]),
                    game->gameAction->currentPosition, 0.0f, {0.0f, 0.5f});
    }
}

} // namespace com::velk::quillmoor::scenes::game::level6::minigames
