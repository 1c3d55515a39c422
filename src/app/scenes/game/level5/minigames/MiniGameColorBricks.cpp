/*
 * Lets the player drag two-cell bricks about a grid until it matches the figure on the paper.
 * press() picks a brick that has nothing on it, update() moves it with the finger, and release()
 * writes it into the model where findRest() lets it land, or back where it came from. The model
 * changes at once, while the picture still glides: the hidden cells keep the resting brick undrawn
 * until the moving one arrives. draggedBrick is set only while the finger holds a brick,
 * activeBrick until the glide ends.
 */
#include "app/scenes/game/level5/minigames/MiniGameColorBricks.h"

#include <algorithm>
#include <cmath>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/minigames/ModelColorBricks.h"
#include "core/graphics/SimpleSprite.h"
#include "core/misc/GameAction.h"

namespace com::velk::quillmoor::scenes::game::level5::minigames {

using common::ElementParts;
using core::graphics::SimpleSprite;
using core::misc::Vector2;
using M = ModelColorBricks;

namespace {
constexpr float PAPER_SCALE = 0.4f;
constexpr float PAPER_LEFT = 180.0f;
constexpr float PAPER_TOP = 373.0f;
constexpr float PAPER_CELL_WIDTH = 14.0f;
constexpr float PAPER_CELL_HEIGHT = 15.0f;
// A gliding brick closer than this to its goal counts as arrived.
constexpr float SETTLED = 5.0f;
} // namespace

MiniGameColorBricks::MiniGameColorBricks(Level5* level, ModelColorBricks* bricks)
    : SMiniGame(level->game), model(bricks) {
    helpSettingsId = Level5Constants::HELP_COLOR_BRICKS;
    const auto& atlas = level->levelResources->miniGamesAtlas;
    background = std::make_unique<SimpleSprite>(atlas, "big_colorBricks_bg", 1, 1);
    paperSprite = std::make_unique<SimpleSprite>(atlas, "big_colorBricks_paper", 1, 1);
    bricksSprite = std::make_unique<SimpleSprite>(atlas, "big_colorBricks_bricks", 4, 1);
}

MiniGameColorBricks::~MiniGameColorBricks() = default;

// Gives canvas coordinates; the drag positions, by contrast, count from the middle of the canvas
// and get it added when drawn.
Vector2 MiniGameColorBricks::cellCorner(int x, int y) {
    return {static_cast<float>(GameManager::GAME_WIDTH / 2) + BOARD_LEFT + CELL_WIDTH * static_cast<float>(x),
            BOARD_TOP + CELL_HEIGHT * static_cast<float>(y)};
}

int MiniGameColorBricks::cell(int x, int y) const {
    if (x < 0 || x >= M::FIELD_WIDTH || y < 0 || y >= M::FIELD_HEIGHT) {
        // Off the board counts as taken: nothing stands or falls there.
        return M::BASE;
    }
    return model->field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

void MiniGameColorBricks::setCell(int x, int y, int value) {
    // Writes off the board are dropped, so callers need not check the second half of a brick.
    if (x >= 0 && x < M::FIELD_WIDTH && y >= 0 && y < M::FIELD_HEIGHT) {
        model->field[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = value;
    }
}

bool MiniGameColorBricks::hitTest(int hitX, int hitY, bool releaseTouch, bool) {
    const int a = GameManager::GAME_WIDTH / 2;
    if (!releaseTouch) {
        if (!model->gameCompleted) {
            press(hitX, hitY);
        }
    } else if (draggedBrick != 0) {
        release();
    }
    return hitX >= a - 300 && hitX < a + 300 && hitY >= 50 && hitY < 590;
}

void MiniGameColorBricks::press(int hitX, int hitY) {
    const float a = static_cast<float>(GameManager::GAME_WIDTH / 2);
    const float px = static_cast<float>(hitX);
    const float py = static_cast<float>(hitY);
    draggedBrick = 0;
    selectedX = -1;
    selectedY = -1;
    // Every brick fills two neighbouring cells with the same value. The scan therefore steps by
    // two after a taken cell, so it always stands on a left half and x is the brick's left cell.
    for (int y = M::FIELD_HEIGHT - 1; y >= 0; --y) {
        for (int x = 0; x < M::FIELD_WIDTH;) {
            const int v = cell(x, y);
            if (v == M::EMPTY) {
                x += 1;
                continue;
            }
            const float left = a + BOARD_LEFT + CELL_WIDTH * static_cast<float>(x);
            // Presses use a top edge of their own, PRESS_TOP, while the brick is placed by
            // BOARD_TOP.
            const float top = PRESS_TOP + CELL_HEIGHT * static_cast<float>(y);
            if (px >= left && px < left + 2.0f * CELL_WIDTH && py >= top && py < top + CELL_HEIGHT) {
                selectedX = x;
                selectedY = y;
                draggedBrick = v;
                startDragPosition = {BOARD_LEFT + CELL_WIDTH * static_cast<float>(x),
                                     BOARD_TOP + CELL_HEIGHT * static_cast<float>(y)};
                brickPosition = startDragPosition;
                break;
            }
            x += 2;
        }
    }
    // The base is part of the field but cannot be lifted.
    if (draggedBrick == M::BASE) {
        draggedBrick = 0;
    }
    if (draggedBrick == 0) {
        return;
    }
    // Both cells above must be empty. The top row needs its own case, since cell() reports
    // everything off the board as taken and would lock those bricks.
    const bool free = selectedY == 0 ||
                      (cell(selectedX, selectedY - 1) == M::EMPTY && cell(selectedX + 1, selectedY - 1) == M::EMPTY);
    if (!free) {
        draggedBrick = 0;
        return;
    }
    // From here on the brick is drawn at brickPosition and not in its cells, though the model
    // keeps it there until the release.
    hiddenX = selectedX;
    hiddenY = selectedY;
    activeBrick = draggedBrick;
    ElementParts::playSound(*game, &managers::GameSounds::swap1);
}

// Finds the cell where a dropped brick comes to rest: it rounds to the nearest cell, falls while
// both cells below are empty, then checks the place. On false the outputs are left untouched.
bool MiniGameColorBricks::findRest(int& restX, int& restY) const {
    // Halves go to the even neighbour, as the board has always rounded.
    const int c = std::clamp(static_cast<int>(std::nearbyint((brickPosition.x - BOARD_LEFT) / CELL_WIDTH)), 0,
                             M::FIELD_WIDTH - 2);
    int r = std::max(0, static_cast<int>(std::nearbyint((brickPosition.y - BOARD_TOP) / CELL_HEIGHT)));
    // The bottom row is no resting place, so reaching it, here or by falling, refuses the drop.
    if (r >= M::FIELD_HEIGHT - 1) {
        return false;
    }
    while (cell(c, r + 1) == M::EMPTY && cell(c + 1, r + 1) == M::EMPTY) {
        r += 1;
        if (r >= M::FIELD_HEIGHT - 1) {
            return false;
        }
    }
    if (cell(c, r) != M::EMPTY || cell(c + 1, r) != M::EMPTY) {
        return false;
    }
    // A place with something right above it is refused, so a brick cannot be slipped in under
    // another.
    if (r >= 1 && (cell(c, r - 1) != M::EMPTY || cell(c + 1, r - 1) != M::EMPTY)) {
        return false;
    }
    restX = c;
    restY = r;
    return true;
}

void MiniGameColorBricks::release() {
    if (model->gameCompleted) {
        // The board already shows the figure (the help solved it): let go without moving anything.
        draggedBrick = 0;
        activeBrick = 0;
        hiddenX = -1;
        hiddenY = -1;
        return;
    }
    // The brick's old cells are emptied before the search, or it would collide with itself when
    // moved by one cell or put back.
    setCell(selectedX, selectedY, M::EMPTY);
    setCell(selectedX + 1, selectedY, M::EMPTY);
    int restX = selectedX;
    int restY = selectedY;
    // With no valid place the brick returns home, and its cells are simply filled again below.
    if (!findRest(restX, restY)) {
        restX = selectedX;
        restY = selectedY;
    }
    // The landing cells are hidden in place of the old ones, or the brick would show twice during
    // the glide.
    hiddenX = restX;
    hiddenY = restY;
    brickTargetPosition = {BOARD_LEFT + CELL_WIDTH * static_cast<float>(restX),
                           BOARD_TOP + CELL_HEIGHT * static_cast<float>(restY)};
    setCell(restX, restY, activeBrick);
    setCell(restX + 1, restY, activeBrick);
    model->saveState();
    model->checkGameComplete();
    ElementParts::playSound(*game, &managers::GameSounds::swap2);
    if (model->gameCompleted) {
        ElementParts::playSound(*game, &managers::GameSounds::complete);
    }
    // activeBrick stays set, which makes update() start the glide.
    draggedBrick = 0;
}

void MiniGameColorBricks::update() {
    if (model->gameCompleted) {
        gameFinishTime += 1;
        if (gameFinishTime > FINISH_FRAMES) {
            game->closeMiniGame();
            return;
        }
    }
    if (draggedBrick != 0) {
        const core::misc::GameAction& action = *game->gameAction;
        // The finger's offset from where it went down is added to the brick's start, so the brick
        // does not jump to the finger.
        brickPosition = {startDragPosition.x + action.currentPosition.x - action.startPosition.x,
                         startDragPosition.y + action.currentPosition.y - action.startPosition.y};
        return;
    }
    if (activeBrick > 0) {
        // Half the gap closes each frame: from 160 it goes 80, 40, 20, 10, 5, 2.5 and ends there,
        // as 5 itself is not below SETTLED.
        brickPosition.x += (brickTargetPosition.x - brickPosition.x) * 0.5f;
        brickPosition.y += (brickTargetPosition.y - brickPosition.y) * 0.5f;
        if (std::hypot(brickTargetPosition.x - brickPosition.x, brickTargetPosition.y - brickPosition.y) < SETTLED) {
            hiddenX = -1;
            hiddenY = -1;
            activeBrick = 0;
        }
    }
}

void MiniGameColorBricks::redraw(core::graphics::GameCanvas& canvas) {
    const float a = static_cast<float>(GameManager::GAME_WIDTH / 2);
    background->draw(canvas, a - 303.0f, 567.0f, 0);
    paperSprite->draw(canvas, a + 147.0f, 353.0f, 0);
    for (int y = M::FIELD_HEIGHT - 1; y >= 0; --y) {
        for (int x = 0; x < M::FIELD_WIDTH; ++x) {
            // The target is a flat list, row after row, unlike the field, which is indexed by
            // column first.
            const int v = M::TARGET_STATE[static_cast<std::size_t>(y * M::FIELD_WIDTH + x)];
            if (v > 0) {
                bricksSprite->draw(canvas, a + PAPER_LEFT + PAPER_CELL_WIDTH * static_cast<float>(x),
                                   PAPER_TOP + PAPER_CELL_HEIGHT * static_cast<float>(y), v - 1,
                                   {PAPER_SCALE, PAPER_SCALE}, 0.0f, {0.0f, 0.0f});
                // Together with the loop's own step this skips the right half, so a brick is drawn
                // once.
                x += 1;
            }
        }
    }
    for (int y = M::FIELD_HEIGHT - 1; y >= 0; --y) {
        for (int x = 0; x < M::FIELD_WIDTH; ++x) {
            if (x == hiddenX && y == hiddenY) {
                continue;
            }
            // The right half needs its own test, or it would be taken for the start of another
            // brick. With nothing hidden, hiddenY is -1 and matches no row.
            if (x == hiddenX + 1 && y == hiddenY) {
                continue;
            }
            const int v = cell(x, y);
            if (v > 0) {
                const Vector2 corner = cellCorner(x, y);
                bricksSprite->draw(canvas, corner.x, corner.y, v - 1);
                x += 1;
            }
        }
    }
    // Drawn last, so the moving brick passes in front of the others.
    if (activeBrick > 0) {
        bricksSprite->draw(canvas, brickPosition.x + a, brickPosition.y, activeBrick - 1);
    }
}

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
