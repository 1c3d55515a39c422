/*
 * Runs a claw machine whose toys and claw are balls in one small physics world. hitTest only
 * records what the player wants: a dragged lever or a started drop. update() does the work in a
 * fixed order: carriage, then dropStep(), then the gripped toy and the claw balls, and last the
 * physics, which thus sees this frame's positions. redraw() only reads the result. The model holds
 * the number of caught toys, from which the constructor rebuilds the case.
 */
#include "app/scenes/game/level5/minigames/MiniGameCatcher.h"

#include <algorithm>
#include <cmath>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/common/ElementParts.h"
#include "app/scenes/game/level5/Level5.h"
#include "app/scenes/game/level5/Level5Constants.h"
#include "app/scenes/game/level5/Level5Resources.h"
#include "app/scenes/game/level5/minigames/ModelCatcher.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level5::minigames {

using common::ElementParts;
using core::graphics::SimpleSprite;
using core::misc::Common;
using core::misc::Math;
using core::physics::PhysicsBall;

namespace {

constexpr float ITEM_SCALE = 1.2f;
constexpr float ROPE_TOP = 86.0f;
constexpr float EASE = 0.3f;

PhysicsBall toyAt(int i) {
    const core::misc::Vector2 p = MiniGameCatcher::ITEMS_POSITION[static_cast<std::size_t>(i)];
    // Each toy starts 10 below its listed point: toy 0, listed at (131, 520), begins at (131,
    // 530).
    return PhysicsBall(p.x, p.y + 10.0f, MiniGameCatcher::ITEM_RADIUS);
}

} // namespace

MiniGameCatcher::MiniGameCatcher(Level5* level, ModelCatcher* catcher)
    : MiniGameCatcher(level->game, level->levelResources->miniGamesAtlas, catcher) {}

MiniGameCatcher::MiniGameCatcher(Game* owner, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas,
                                 ModelCatcher* catcher)
    : SMiniGame(owner), model(catcher), background(std::make_unique<SimpleSprite>(atlas, "big_catcher_bg", 1, 1)),
      frameSprite(std::make_unique<SimpleSprite>(atlas, "big_catcher_frame", 1, 1)), clawSprite(std::make_unique<SimpleSprite>(atlas, "big_catcher_claw", 1, 1)),
      ropeSprite(std::make_unique<SimpleSprite>(atlas, "big_catcher_rope", 1, 1)), bulletSprite(std::make_unique<SimpleSprite>(atlas, "big_catcher_bullet", 1, 1)),
      buttonsSprite(std::make_unique<SimpleSprite>(atlas, "big_catcher_buttons", 3, 1)), itemsSprite(std::make_unique<SimpleSprite>(atlas, "big_catcher_items", 5, 4)),
      stickSprite(std::make_unique<SimpleSprite>(atlas, "big_catcher_stick", 1, 1)), stickBottomSprite(std::make_unique<SimpleSprite>(atlas, "big_catcher_stick_bottom", 1, 1)),
      targetSprite(std::make_unique<SimpleSprite>(atlas, "big_catcher_target", 1, 1)), physics(atlas.get(), "big_catcher_map", MAP_X, MAP_Y),
      items{{toyAt(0), toyAt(1), toyAt(2), toyAt(3), toyAt(4), toyAt(5), toyAt(6), toyAt(7), toyAt(8), toyAt(9),
             toyAt(10), toyAt(11), toyAt(12), toyAt(13), toyAt(14), toyAt(15)}} {
    helpSettingsId = Level5Constants::HELP_CATCHER;
    physics.mapScaleX = 2.0f;
    physics.mapScaleY = 2.0f;
    for (int i = 0; i < ITEMS_COUNT; ++i) {
        PhysicsBall& item = items[static_cast<std::size_t>(i)];
        // The view position is what redraw() uses, so it is set here for a picture drawn before
        // the first physics step.
        item.viewX = item.x;
        item.viewY = item.y;
        // With sixteen toys the frame equals the toy's index; redraw() relies on this when it
        // shows the wanted toy with targetItemId as its frame.
        itemsFrame[static_cast<std::size_t>(i)] = i % 20;
        physics.addBall(&item);
    }
    physics.addBall(&claw0);
    physics.addBall(&claw1);
    physics.addBall(&claw2);
    // Restores earlier progress. With 3 caught, toys 5, 8 and 12 are put away and toy 1 is wanted
    // next; with all 8 caught, the index stays at the last entry, toy 13.
    const int caught = std::clamp(model->catchedItemsCount, 0, ModelCatcher::MAX_ITEMS);
    for (int k = 0; k < caught; ++k) {
        putAway(TARGET_IMEMS[static_cast<std::size_t>(k)]);
    }
    targetItemId = TARGET_IMEMS[static_cast<std::size_t>(std::min(caught, ModelCatcher::MAX_ITEMS - 1))];
}

MiniGameCatcher::~MiniGameCatcher() = default;

bool MiniGameCatcher::isInCase(int i) const {
    // Being registered with the physics is what counts as lying in the case; putAway() ends it.
    return physics.getBallIndex(&items[static_cast<std::size_t>(i)]) >= 0;
}

void MiniGameCatcher::putAway(int i) {
    PhysicsBall& item = items[static_cast<std::size_t>(i)];
    item.y = AWAY_Y;
    item.viewY = AWAY_Y;
    item.mass = 0.0f;
    item.xSpeed = 0.0f;
    item.ySpeed = 0.0f;
    physics.removeBall(&item);
}

// Lets the claw pass through a toy or bump into it. The old entries are erased first, so repeated
// calls never list a claw ball twice.
void MiniGameCatcher::setClawCollision(int i, bool collides) {
    std::vector<PhysicsBall*>& ignored = items[static_cast<std::size_t>(i)].ignoreBall;
    for (PhysicsBall* claw : {&claw0, &claw1, &claw2}) {
        ignored.erase(std::remove(ignored.begin(), ignored.end(), claw), ignored.end());
        if (!collides) {
            ignored.push_back(claw);
        }
    }
}

bool MiniGameCatcher::hitTest(int hitX, int hitY, bool release, bool inTouchDistance) {
    const float a = static_cast<float>(GameManager::GAME_WIDTH / 2);
    const float px = static_cast<float>(hitX);
    const float py = static_cast<float>(hitY);
    // Letting go anywhere frees the lever, wherever the finger has moved to; a won game ignores
    // presses.
    if (model->gameCompleted || release) {
        stickDragged = false;
        clawDir = 0;
    } else if (Common::distance(px, py, a + LEVER_X, LEVER_Y) < LEVER_RADIUS) {
        stickDragged = true;
        // The lever can be seized during a drop too, but update() holds the carriage still until
        // the drop is over.
        ElementParts::playSound(*game, &managers::GameSounds::click);
    } else if (!animated && Common::distance(px, py, a + BUTTON_X, BUTTON_Y) < BUTTON_RADIUS) {
        ElementParts::playSound(*game, &managers::GameSounds::rotate);
        animated = true;
        moveDownTime = DROP_FRAMES;
    }
    if (!inTouchDistance) {
        return true;
    }
    return px >= a - 300.0f && px < a + 300.0f && py >= 0.0f && py < 640.0f;
}

void MiniGameCatcher::endDrop() {
    animated = false;
    opened = true;
}

// Advances a drop by one frame. The counters choose the phase: moveDownTime for going down,
// catchTime for holding at the top, and animated with both at zero for rising. Each phase starts
// the next one, and endDrop() lets the button work again.
void MiniGameCatcher::dropStep() {
    if (moveDownTime > 0) {
        moveDownTime -= 1;
        // Steps of 15 stop at the first value not below 320: after 22 frames the claw is at 330,
        // and it waits there for the other 13 of the 35.
        if (clawY < 320.0f) {
            clawY += 15.0f;
        }
        if (moveDownTime == 0) {
            opened = false;
            // The claw grabs the nearest toy less than 60 from a point 190 below clawY. From clawY
            // = 330 that point is at 520; with no toy in range catchedItem stays -1 and the claw
            // rises empty.
            float nearest = 60.0f;
            for (int i = 0; i < ITEMS_COUNT; ++i) {
                const PhysicsBall& item = items[static_cast<std::size_t>(i)];
                const float d = Common::distance(item.x, item.y, clawX, clawY + 190.0f);
                if (isInCase(i) && d < nearest) {
                    nearest = d;
                    catchedItem = i;
                }
            }
            if (catchedItem >= 0) {
                // A gripped toy has to ignore the claw balls, or they would push it out while it
                // is pulled between them.
                setClawCollision(catchedItem, false);
            }
        }
        return;
    }
    if (catchTime > 0) {
        catchTime -= 1;
        const bool wanted = catchedItem == targetItemId;
        // Only the first seven wanted toys shrink away. The hold starts at 30: the toy hangs until
        // 15, where the sound plays, and from 14 on its scale halves each frame. The eighth keeps
        // its size, as it stays in the claw.
        if (wanted && model->catchedItemsCount < ModelCatcher::MAX_ITEMS - 1) {
            if (catchTime == 15) {
                ElementParts::playSound(*game, &managers::GameSounds::powerup);
            }
            if (catchTime > 14) {
                return;
            }
            catchedItemScale += (0.0f - catchedItemScale) * 0.5f;
        }
        if (catchTime > 0) {
            return;
        }
        if (wanted) {
            model->catchItem();
            if (model->gameCompleted) {
                // The last toy stays in the claw until the game closes.
                ElementParts::playSound(*game, &managers::GameSounds::complete);
                return;
            }
            // The caught count is also the index of the next wanted toy, so this must follow
            // catchItem() and needs an unfinished game to stay in range.
            targetItemId = TARGET_IMEMS[static_cast<std::size_t>(model->catchedItemsCount)];
            // Starting at -1 makes the new picture turn over from upside down as it eases to 1.
            targetItemScale = -1.0f;
            putAway(catchedItem);
            catchedItemScale = 1.0f;
        }
        endDrop();
        if (catchedItem >= 0) {
            // Solid again for the claw, a wrong toy is left to the physics and can be grabbed
            // another time.
            setClawCollision(catchedItem, true);
        }
        catchedItem = -1;
        return;
    }
    if (animated) {
        clawY -= 15.0f;
        if (clawY <= 0.0f) {
            clawY = 0.0f;
            if (catchedItem < 0) {
                endDrop();
            } else {
                // An empty claw ends the drop on arrival, while a full one first goes through the
                // hold.
                catchTime = HOLD_FRAMES;
            }
        }
    }
}

void MiniGameCatcher::update() {
    const float a = static_cast<float>(GameManager::GAME_WIDTH / 2);
    if (model->gameCompleted) {
        gameFinishTime += 1;
        if (gameFinishTime > FINISH_FRAMES) {
            game->closeMiniGame();
            return;
        }
    }
    float stickTarget = 0.0f;
    if (stickDragged && game->gameAction != nullptr) {
        const float fingerX = game->gameAction->currentPosition.x;
        // The lever has a dead zone of 10 on either side of its centre at a + 2, hence the limits
        // a - 8 and a + 12.
        clawDir = fingerX < a - 8.0f ? -1 : (fingerX > a + 12.0f ? 1 : 0);
        stickTarget = 30.0f * static_cast<float>(clawDir);
    }
    stickRotation += (stickTarget - stickRotation) * EASE;
    if (!animated) {
        clawBaseX = std::clamp(clawBaseX + 5.0f * static_cast<float>(clawDir), -CLAW_REACH, CLAW_REACH);
    }
    // The claw closes 30 percent of its gap to the carriage per frame, so it trails behind and the
    // rope hangs askew while moving.
    clawX += (clawBaseX - clawX) * EASE;

    // A won game runs no more drops: the help may have won it while a toy was in the claw.
    if (!model->gameCompleted) {
        dropStep();
    }

    // The claw eases to 80 degrees when open and 0 when shut on nothing. Around a toy it stops at
    // 10, shrinking to 0 along with the toy.
    float rotationTarget = 80.0f;
    if (!opened) {
        rotationTarget = catchedItem >= 0 ? 10.0f * catchedItemScale : 0.0f;
    }
    clawRotation += (rotationTarget - clawRotation) * EASE;

    if (catchedItem >= 0) {
        PhysicsBall& item = items[static_cast<std::size_t>(catchedItem)];
        // The toy is drawn halfway to its place 220 below clawY each frame; clearing its speed
        // keeps the physics from throwing it about.
        item.x += (clawX - item.x) * 0.5f;
        item.y += (clawY + 220.0f - item.y) * 0.5f;
        item.xSpeed = 0.0f;
        item.ySpeed = 0.0f;
    }
    targetItemScale += (1.0f - targetItemScale) * EASE;

    // Places the finger balls to match the drawn claw. Shut, at 0 degrees, both lie at clawX, 235
    // below clawY; open, at 80, they are about 79 to either side and 177 below.
    const float theta = (clawRotation + 90.0f) * Math::PI / 180.0f;
    const float fingerX = 80.0f * std::cos(theta);
    const float fingerY = clawY + 165.0f + 70.0f * std::sin(theta);
    claw0.x = clawX;
    claw0.y = clawY + 150.0f;
    claw1.x = clawX + fingerX;
    claw1.y = fingerY;
    claw2.x = clawX - fingerX;
    claw2.y = fingerY;
    for (PhysicsBall* claw : {&claw0, &claw1, &claw2}) {
        // The claw balls are steered from here alone, so speed gained from bumping into toys is
        // dropped before the next step.
        claw->xSpeed = 0.0f;
        claw->ySpeed = 0.0f;
    }
    physics.update();
}

void MiniGameCatcher::redraw(core::graphics::GameCanvas& canvas) {
    const float a = static_cast<float>(GameManager::GAME_WIDTH / 2);
    const core::misc::Vector2 centre{0.5f, 0.5f};
    background->draw(canvas, a - 245.0f, 80.0f, 0);
    for (int i = 0; i < ITEMS_COUNT; ++i) {
        const PhysicsBall& item = items[static_cast<std::size_t>(i)];
        const float s = ITEM_SCALE * (i == catchedItem ? catchedItemScale : 1.0f);
        itemsSprite->draw(canvas, item.viewX + a, item.viewY, itemsFrame[static_cast<std::size_t>(i)], {s, s},
                          item.angle, centre);
    }
    const float dx = clawX - clawBaseX;
    const float dy = clawY + 165.0f - ROPE_TOP;
    const float length = std::hypot(dx, dy);
    const int ropeHeight = ropeSprite->getHeight();
    // A rope picture without height cannot be stretched to any length.
    if (ropeHeight > 0) {
        const float angle = Math::atan2(dy, dx) * Common::ANGLE_TO_180;
        ropeSprite->draw(canvas, clawBaseX + a, ROPE_TOP, 0, {1.0f, length / static_cast<float>(ropeHeight)},
                         angle - 90.0f, {0.5f, 0.0f});
    }
    clawSprite->draw(canvas, clawX + a, clawY + 165.0f, 0, {1.0f, 1.0f}, clawRotation, {1.0f, 0.0f});
    // The second half is the same picture mirrored by the negative width and turned the other way.
    clawSprite->draw(canvas, clawX + a, clawY + 165.0f, 0, {-1.0f, 1.0f}, -clawRotation, {1.0f, 0.0f});
    bulletSprite->draw(canvas, clawX + a, clawY + 160.0f, 0, {1.0f, 1.0f}, 0.0f, centre);
    // The frame comes after the toys and the claw, so it covers whatever reaches its edges.
    frameSprite->draw(canvas, a - 303.0f, 19.0f, 0);
    targetSprite->draw(canvas, a - 71.0f, -3.0f, 0);
    itemsSprite->draw(canvas, a + 5.0f, 62.0f, targetItemId, {targetItemScale, targetItemScale}, 0.0f, centre);
    stickSprite->draw(canvas, a + LEVER_X, 613.0f, 0, {1.0f, 1.0f}, stickRotation, {0.5f, 1.0f});
    stickBottomSprite->draw(canvas, a - 50.0f, 601.0f, 0);
    buttonsSprite->draw(canvas, a + BUTTON_X, BUTTON_Y, 0, {1.0f, 1.0f}, 0.0f, centre);
}

} // namespace com::velk::quillmoor::scenes::game::level5::minigames
