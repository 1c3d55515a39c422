/*
 * Shows the bead rows of a ModelAbacus and turns taps into changes of its row values. The model
 * holds the real state; the pawns hold only fixed resting places and a sliding offset k that
 * update moves towards what the model says. A tap changes the model at once, then further taps are
 * held off while the beads slide. Once the model reports completion, update counts the frames that
 * drive the blinking lights and the closing of the game.
 */
#include "app/scenes/game/level3/minigames/MiniGameAbacus.h"

#include <cmath>

#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level3/Level3.h"
#include "app/scenes/game/level3/Level3Constants.h"
#include "app/scenes/game/level3/Level3Resources.h"
#include "app/scenes/game/level3/minigames/ModelAbacus.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/Common.h"

namespace com::velk::quillmoor::scenes::game::level3::minigames {

using common::ElementParts;
using core::graphics::SimpleSprite;

MiniGameAbacus::MiniGameAbacus(Level3* level, ModelAbacus* abacus) : SMiniGame(level->game), model(abacus) {
    helpSettingsId = Level3Constants::HELP_ABACUS;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    background = std::make_unique<SimpleSprite>(atlas, "big_abacus_bg", 1, 1);
    lineSprite = std::make_unique<SimpleSprite>(atlas, "big_abacus_line", 1, 1);
    pawnSprite = std::make_unique<SimpleSprite>(atlas, "big_abacus_pawn", 4, 1);
    lightsSprite = std::make_unique<SimpleSprite>(atlas, "big_abacus_lights", 2, 1);
    for (int r = 0; r < ModelAbacus::ROWS_COUNT; ++r) {
        for (int m = 0; m < ModelAbacus::BEADS_COUNT; ++m) {
            auto& pawn = pawns[static_cast<std::size_t>(10 * r + m)];
            pawn.x = static_cast<float>(-113 + 16 * m);
            pawn.y = static_cast<float>(220 + 70 * r);
            // The offset starts at its final value, so beads pushed earlier appear in place
            // instead of sliding when the game opens.
            pawn.k = model->isPushed(r, m) ? static_cast<float>(PUSH) : 0.0f;
        }
    }
}

MiniGameAbacus::~MiniGameAbacus() = default;

core::misc::Vector2 MiniGameAbacus::beadAt(int row, int bead) const {
    const auto& pawn = pawns[static_cast<std::size_t>(10 * row + bead)];
    return {static_cast<float>(centreX()) + pawn.x + pawn.k, pawn.y};
}

bool MiniGameAbacus::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    if (release && inTouchDistance && !model->gameCompleted && animationTime == 0) {
        int found = -1;
        // Beads of a row rest 16 apart, so their touch circles overlap and the nearest must win.
        // The distance is cut to a whole number and has to be below 20; on a tie the lower index
        // stays.
        int best = TOUCH_RADIUS;
        for (int i = 0; i < static_cast<int>(pawns.size()); ++i) {
            const core::misc::Vector2 at = beadAt(i / 10, i % 10);
            const int d = static_cast<int>(std::hypot(static_cast<float>(hitX) - at.x, static_cast<float>(hitY) - at.y));
            if (d < best) {
                best = d;
                found = i;
            }
        }
        if (found >= 0) {
            ElementParts::playSound(*game, &managers::GameSounds::swap1);
            int& row = model->state[static_cast<std::size_t>(found / 10)];
            const int j = 10 - found % 10;
            // Bead 6 gives j = 4. With the row at 1 the tap stores 5; a second tap finds 4 below 5
            // and stores 4. Stored values thus run from 1 to 11.
            row = j >= row ? j + 1 : j;
            // The row was written straight into the model's array, so the check and the save have
            // to be asked for here.
            model->checkGameCompleted();
            model->saveState();
            animationTime = MOVE_TIME;
        }
    }
    return core::misc::Common::checkPointCollision(static_cast<float>(hitX), static_cast<float>(hitY),
                                                   static_cast<float>(centreX() - 168), 113.0f,
                                                   static_cast<float>(background->getWidth()),
                                                   static_cast<float>(background->getHeight()));
}

void MiniGameAbacus::update() {
    if (model->gameCompleted) {
        ++gameFinishTime;
        if (gameFinishTime > CLOSE_TIME) {
            game->closeMiniGame();
        }
    }
    if (animationTime > 0) {
        --animationTime;
        // The winning tap already set gameCompleted; the sound waits until the beads have had
        // their ten updates to slide.
        if (animationTime == 0 && model->gameCompleted) {
            ElementParts::playSound(*game, &managers::GameSounds::complete);
        }
    }
    for (int i = 0; i < static_cast<int>(pawns.size()); ++i) {
        auto& pawn = pawns[static_cast<std::size_t>(i)];
        const float target = model->isPushed(i / 10, i % 10) ? static_cast<float>(PUSH) : 0.0f;
        // Half the gap closes per update, so after the ten blocked updates a 70 pixel slide is
        // within a tenth of a pixel of its end.
        pawn.k += (target - pawn.k) * 0.5f;
    }
}

void MiniGameAbacus::redraw(core::graphics::GameCanvas& canvas) {
    const auto c = static_cast<float>(centreX());
    background->draw(canvas, c - 178.0f, 87.0f, 0);
    // Bit 1 of the counter makes the blink: lit at 1, dark at 2 and 3, lit at 4 and 5, and so on.
    // Past 10 the light stays on.
    const bool lit = gameFinishTime > 0 && (gameFinishTime > 10 || (gameFinishTime & 2) == 0);
    lightsSprite->draw(canvas, c - 25.0f, 103.0f, lit ? 1 : 0);
    for (int r = 0; r < ModelAbacus::ROWS_COUNT; ++r) {
        lineSprite->draw(canvas, c - 133.0f, static_cast<float>(209 + 70 * r), 0);
    }
    for (int i = 0; i < static_cast<int>(pawns.size()); ++i) {
        const core::misc::Vector2 at = beadAt(i / 10, i % 10);
        pawnSprite->draw(canvas, at.x, at.y, i / 10, {1.0f, 1.0f}, 0.0f, {0.5f, 0.5f});
    }
}

} // namespace com::velk::quillmoor::scenes::game::level3::minigames
