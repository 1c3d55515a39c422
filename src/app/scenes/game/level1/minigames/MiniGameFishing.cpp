/*
 * Runs the fishing puzzle: a hook led by the finger picks objects off the bottom and carries them
 * to the surface, past a fish that can knock them off. The model holds the number caught and
 * whether the game is won; places, speeds and timers live here. update works in a fixed order:
 * fish, hook, hooking, carrying, sinking, rod, world. catchedItemId links these steps and is -1
 * while the hook is empty. x is measured from the middle of the screen, so redraw adds half of
 * GAME_WIDTH.
 */
#include "app/scenes/game/level1/minigames/MiniGameFishing.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/managers/GameSounds.h"
#include "app/scenes/game/Game.h"
#include "app/scenes/game/level1/Level1.h"
#include "app/scenes/game/level1/Level1Constants.h"
#include "app/scenes/game/level1/Level1Resources.h"
#include "app/scenes/game/level1/minigames/ModelFishing.h"
#include "core/graphics/SimpleSprite.h"
#include "core/graphics/TexturesAtlas.h"
#include "core/misc/Common.h"
#include "core/misc/GameAction.h"
#include "core/misc/Math.h"

namespace com::velk::quillmoor::scenes::game::level1::minigames {

using core::graphics::SimpleSprite;
using core::misc::Common;
using core::misc::Math;
using core::physics::PhysicsBall;

namespace {

constexpr float HALF_PI = 1.5707964f;
constexpr int SAND_PARTICLES = 5;

std::unique_ptr<SimpleSprite> cut(const std::shared_ptr<core::graphics::TexturesAtlas>& atlas, const char* name,
                                  int cols = 1, int rows = 1) {
    return std::make_unique<SimpleSprite>(atlas, name, cols, rows);
}

} // namespace

MiniGameFishing::MiniGameFishing(Level1* level, ModelFishing* model)
    : MiniGameFishing(level->game, level->levelResources->miniGamesAtlas, model) {}

// Members are built in the order the class declares them, not in the order of this list. bubbles
// and sandFountain take raw pointers to their sprites, so those sprites must be declared before
// them.
MiniGameFishing::MiniGameFishing(Game* owner, const std::shared_ptr<core::graphics::TexturesAtlas>& atlas,
                                 ModelFishing* fishingModel)
    : SMiniGame(owner), model(fishingModel), background(cut(atlas, "big_fishing_bg")),
      bubblesSprite(cut(atlas, "big_fishing_bubbles", 3, 1)), castleSprite(cut(atlas, "big_fishing_castle")),
      fishSprite(cut(atlas, "big_fishing_fish")), itemSprite(cut(atlas, "big_fishing_item")),
      itemsSprite(cut(atlas, "big_fishing_items", 4, 1)), particleSprite(cut(atlas, "big_fishing_particle")),
      rodSprite(cut(atlas, "big_fishing_rod")), hookSprite(cut(atlas, "big_fishing_rod_hook")),
      lineSprite(cut(atlas, "big_fishing_rod_line")), wheelSprite(cut(atlas, "big_fishing_rod_wheel")),
      topSprite(cut(atlas, "big_fishing_top")),
      waterSprite(std::make_unique<SimpleSprite>(atlas, "big_fishing_water", 1, 3, 0, 1, 0, 2)),
      bubbles(bubblesSprite.get()), sandFountain(particleSprite.get(), 20),
      physics(atlas.get(), "big_fishing_map", MAP_X, MAP_Y),
      items{{PhysicsBall(ITEM_PLACES[0].x, ITEM_PLACES[0].y, static_cast<int>(ITEM_RADIUS)),
             PhysicsBall(ITEM_PLACES[1].x, ITEM_PLACES[1].y, static_cast<int>(ITEM_RADIUS)),
             PhysicsBall(ITEM_PLACES[2].x, ITEM_PLACES[2].y, static_cast<int>(ITEM_RADIUS)),
             PhysicsBall(ITEM_PLACES[3].x, ITEM_PLACES[3].y, static_cast<int>(ITEM_RADIUS))}} {
    helpSettingsId = Level1Constants::HELP_FISHING;
    waterAnimation.frameSpeed = 0.2f;
    bubbles.xSpeed = 0.5f;
    bubbles.ySpeed = -3.0f;
    bubbles.minY = 205;
    physics.mapScaleX = 2.0f;
    physics.mapScaleY = 2.0f;

    ball.setGravity(0.0f, HALF_PI);
    physics.addBall(&ball);
    fish.setGravity(0.0f, HALF_PI);
    physics.addBall(&fish);
    // The hook has to come within ITEM_RADIUS of an object to catch it, so it must not bump
    // against the objects. They are not in the world yet either; each is added when it is first
    // hooked.
    for (PhysicsBall& item : items) {
        ball.ignoreBall.push_back(&item);
    }
    // Only as many objects lie on the bottom as are still to be caught.
    const int caught = std::clamp(model->itemsCatched, 0, ITEMS_COUNT);
    // The model knows how many were caught, not which ones: with 2 caught, objects 0 and 1 are
    // hidden, whichever two were pulled out. The hooking loop does not skip hidden objects, so
    // HIDDEN_Y has to be out of the hook's reach.
    for (int i = 0; i < caught; ++i) {
        items[static_cast<std::size_t>(i)].y = HIDDEN_Y;
    }
}

MiniGameFishing::~MiniGameFishing() = default;

void MiniGameFishing::playSound(const std::string managers::GameSounds::*sound) {
    if (game->gameSounds != nullptr) {
        game->gameSounds->playSound(game->gameSounds->*sound, false);
    }
}

// Each particle starts at the object and gets its own speed; for random values from 0 to 1 that is
// up to 2 sideways and between 2 and 3 upwards.
void MiniGameFishing::throwSand(const PhysicsBall& item) {
    for (int i = 0; i < SAND_PARTICLES; ++i) {
        const float r1 = Math::random();
        const float r2 = Math::random();
        sandFountain.addItems(1, {item.x, item.y}, {2.0f - 4.0f * r1, -2.0f - r2});
    }
}

bool MiniGameFishing::hitTest(int, int, bool, bool) {
    // Only the back button leaves the aquarium; the finger is read in update.
    return true;
}

// Needs an object on the hook, as catchedItemId is used as an index. The object leaves the world
// before it is hidden and is marked inactive, so the sinking step passes over it. Comparing the
// model before and after the catch keeps the final sound to the catch that wins the game.
void MiniGameFishing::bookCatch() {
    const bool wasCompleted = model->gameCompleted;
    model->catchItem();
    PhysicsBall& item = items[static_cast<std::size_t>(catchedItemId)];
    physics.removeBall(&item);
    item.y = HIDDEN_Y;
    item.xSpeed = 0.0f;
    item.ySpeed = 0.0f;
    itemsActive[static_cast<std::size_t>(catchedItemId)] = false;
    catchedItemId = -1;
    if (model->gameCompleted && !wasCompleted) {
        playSound(&managers::GameSounds::complete);
    }
}

void MiniGameFishing::update() {
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    if (model->gameCompleted) {
        gameFinishTime += 1;
        // Tested for equality, so the game is closed once even if update runs on afterwards. The
        // counting starts on the frame after the winning catch, because that catch is booked
        // further down.
        if (gameFinishTime == FINISH_FRAMES + 1) {
            game->closeMiniGame();
        }
    }

    // The fish, faster with every catch.
    fishTime += 1.0f + 0.3f * static_cast<float>(model->itemsCatched);
    const float fishX = fish.x + (120.0f * Math::sin(0.03f * fishTime) - fish.x) * 0.5f;
    fishDir = fishX > fish.x ? 1.0f : -1.0f;
    fish.x = fishX;
    fish.y += (290.0f + 20.0f * Math::cos(0.05f * fishTime) - fish.y) * 0.3f;

    // The hook.
    const core::misc::GameAction* action = game->gameAction;
    // The finger steers only while the rod is in the water. During the pull-out the hook drifts as
    // if it had been released.
    if (action != nullptr && action->touchDown && rodOutTime == 0) {
        const float fx = action->currentPosition.x - cx;
        const float fy = action->currentPosition.y;
        const float d = Common::distance(ball.x, ball.y, fx, fy);
        if (d > 0.0f) {
            // The step is cut to the distance left, so the hook stops at the finger instead of
            // jumping back and forth around it.
            const float step = Math::min(HOOK_SPEED, d);
            const float a = Math::atan2(fy - ball.y, fx - ball.x);
            ball.x += step * Math::cos(a);
            ball.y += step * Math::sin(a);
        }
    } else {
        // A released hook drifts 3 a frame towards the middle and sinks by 1: from x 20 it goes
        // over 17, 14 and 11 to 8 and stops. The free band of 10 to each side is wider than the
        // step, so it cannot swing from one side to the other.
        if (ball.x > 10.0f) {
            ball.x -= 3.0f;
            ball.y += 1.0f;
        } else if (ball.x < -10.0f) {
            ball.x += 3.0f;
            ball.y += 1.0f;
        }
    }
    if (ball.y < SURFACE_Y) {
        ball.y = SURFACE_Y;
        // Reaching the surface with an object starts the pull-out; the check on rodOutTime keeps
        // it from starting again on each frame the hook is held there. From here on the fish can
        // no longer take the object.
        if (catchedItemId != -1 && rodOutTime == 0) {
            playSound(&managers::GameSounds::powerup);
            rodOutTime = ROD_OUT_FRAMES;
        }
    }
    if (ball.y > BOTTOM_Y) {
        ball.y = BOTTOM_Y;
    }

    // Hooking.
    if (catchedItemId == -1) {
        for (int i = 0; i < ITEMS_COUNT; ++i) {
            PhysicsBall& item = items[static_cast<std::size_t>(i)];
            if (Common::distance(item.x, item.y, ball.x, ball.y) >= ITEM_RADIUS) {
                continue;
            }
            catchedItemId = i;
            // An inactive object is still lying on the bottom, so only then is sand stirred up;
            // one caught while sinking gives none.
            if (!itemsActive[static_cast<std::size_t>(i)]) {
                itemsActive[static_cast<std::size_t>(i)] = true;
                throwSand(item);
            }
            // The picture depends on the number already caught, not on the place: the first catch
            // shows frame 0 wherever it lay. An object lost and hooked again keeps its picture, as
            // the count has not changed.
            itemsFrame[static_cast<std::size_t>(i)] = model->itemsCatched;
            playSound(&managers::GameSounds::fishing);
            // A sinking object hooked again is in the world already.
            if (physics.getBallIndex(&item) < 0) {
                physics.addBall(&item);
            }
            break;
        }
    }

    // The hooked object follows the hook, unless the fish knocks it off.
    if (catchedItemId != -1) {
        PhysicsBall& item = items[static_cast<std::size_t>(catchedItemId)];
        // Closes half of the gap to a point 40 below the hook each frame, so the object trails
        // behind. Its speeds are cleared so that none gathered in the world works against this
        // pull.
        item.x += (ball.x - item.x) * 0.5f;
        item.y += (ball.y + 40.0f - item.y) * 0.5f;
        item.xSpeed = 0.0f;
        item.ySpeed = 0.0f;
        if (rodOutTime == 0) {
            // The distance test ties the collision to the fish, and it asks for more than 3 units
            // of overlap. Either the object or the hook being struck is enough to lose the catch.
            const bool itemHit = item.collision && Common::distance(item.x, item.y, fish.x, fish.y) <
                                                       fish.radius + item.radius - 3.0f;
            const bool hookHit = ball.collision && Common::distance(ball.x, ball.y, fish.x, fish.y) <
                                                       fish.radius + ball.radius - 3.0f;
            if (itemHit || hookHit) {
                if (game->gameSounds != nullptr) {
                    game->gameSounds->playSound(game->gameSounds->errorVoice, false);
                }
                // The depth at which the object comes to rest is drawn anew for each fall, from
                // 490 up to about 510. The object stays active and in the world, so it sinks and
                // can be caught again on the way.
                itemsMaxY[static_cast<std::size_t>(catchedItemId)] = static_cast<int>(490.0f + 20.0f * Math::random());
                catchedItemId = -1;
            }
        }
    }

    // Sunk objects come to rest.
    for (int i = 0; i < ITEMS_COUNT; ++i) {
        PhysicsBall& item = items[static_cast<std::size_t>(i)];
        // An active object off the hook was knocked off before, so its itemsMaxY has been set by
        // then. Resting objects are inactive and need no limit.
        if (i == catchedItemId || !itemsActive[static_cast<std::size_t>(i)] ||
            item.y <= static_cast<float>(itemsMaxY[static_cast<std::size_t>(i)])) {
            continue;
        }
        // Once inactive, the object is drawn with the plain picture again, and it leaves the world
        // until it is next hooked.
        itemsActive[static_cast<std::size_t>(i)] = false;
        physics.removeBall(&item);
        item.xSpeed = 0.0f;
        item.ySpeed = 0.0f;
        throwSand(item);
    }

    // The rod.
    rodX += (0.3f * ball.x - rodX) * 0.5f;
    if (rodOutTime > 0) {
        rodOutTime -= 1;
        // The rod rises 10 a frame until it passes ROD_OUT_Y and waits there. The catch is booked
        // only when the time is up, so the object stays on the hook and visible during the whole
        // pull-out.
        if (rodY > ROD_OUT_Y) {
            rodY -= 10.0f;
        }
        if (rodOutTime == 0 && catchedItemId != -1) {
            bookCatch();
        }
    }
    // Lowers the rod again by 30% of the remaining way each frame, for example -100, -70, -49.
    // After the winning catch it stays out until the game closes.
    if (rodOutTime == 0 && !model->gameCompleted) {
        rodY += (0.0f - rodY) * 0.3f;
    }

    // Decoration, then the world.
    if (bubbleTime > 0) {
        bubbleTime -= 1;
        if (bubbleTime == 0) {
            bubbles.addBubble(static_cast<int>(10.0f - 20.0f * Math::random()), 430, 1.0f);
            // The added 10 keeps the pause above 0. A pause of 0 would end the bubbles for good,
            // since the countdown runs only while it is positive.
            bubbleTime = static_cast<int>(30.0f * Math::random()) + 10;
        }
    }
    bubbles.update();
    sandFountain.update();
    waterAnimation.updateFramesLoop();
    // The world moves last, working on the fish, hook and object positions set above.
    physics.update();
}

void MiniGameFishing::redraw(core::graphics::GameCanvas& canvas) {
    const float cx = static_cast<float>(GameManager::GAME_WIDTH / 2);
    const core::misc::Vector2 one{1.0f, 1.0f};
    const core::misc::Vector2 centre{0.5f, 0.5f};
    background->draw(canvas, cx - 247.0f, 92.0f, 0);
    waterSprite->draw(canvas, cx - 175.0f, 162.0f, waterAnimation.currentFrame);
    bubbles.draw(canvas, cx, 0.0f);
    castleSprite->draw(canvas, cx - 74.0f, 375.0f, 0);

    for (int i = 0; i < ITEMS_COUNT; ++i) {
        // The hooked object is left for later, because it is drawn over the others and has to rise
        // with the rod.
        if (i == catchedItemId) {
            continue;
        }
        const PhysicsBall& item = items[static_cast<std::size_t>(i)];
        if (itemsActive[static_cast<std::size_t>(i)]) {
            itemsSprite->draw(canvas, cx + item.x, item.y, itemsFrame[static_cast<std::size_t>(i)], one, 0.0f, centre);
        } else {
            itemSprite->draw(canvas, cx + item.x, item.y, 0, one, 0.0f, centre);
        }
    }
    if (catchedItemId != -1) {
        const PhysicsBall& item = items[static_cast<std::size_t>(catchedItemId)];
        itemsSprite->draw(canvas, cx + item.x, item.y + rodY, itemsFrame[static_cast<std::size_t>(catchedItemId)],
                          one, 0.0f, centre);
    }

    // The line runs from the rod's tip to a point 15 above the hook's centre. rodY is left out of
    // both ends because it shifts them equally and changes neither angle nor length.
    const float a = Math::atan2(ball.y - 15.0f - 56.0f, ball.x - rodX - 2.0f);
    const float length = Common::distance(ball.x, ball.y - 15.0f, rodX + 2.0f, 56.0f);
    rodSprite->draw(canvas, cx + rodX, rodY + 1.0f, 0);
    // The wheel turns with the length of the line, 20 degrees for every 10 units let out or taken
    // in.
    wheelSprite->draw(canvas, cx + 228.0f + rodX, rodY + 89.0f, 0, one, -2.0f * length, centre);
    const int lineWidth = lineSprite->getWidth();
    // The line is one picture stretched to the needed length: 300 units with a picture 150 wide
    // gives a scale of 2. A width of 0 would divide by zero.
    if (lineWidth > 0) {
        lineSprite->draw(canvas, cx + rodX, rodY + 56.0f, 0, {length / static_cast<float>(lineWidth), 1.0f},
                         a * Common::ANGLE_TO_180, {0.0f, 0.5f});
    }

    hookSprite->draw(canvas, cx + ball.x, ball.y + rodY, 0, one, 0.0f, centre);
    fishSprite->draw(canvas, cx + fish.x, fish.y, 0, {fishDir, 1.0f}, 0.0f, centre);

    // Drawn after the rod, hook and fish so that it covers them where they overlap; only the sand
    // comes on top of it.
    topSprite->draw(canvas, cx - 175.0f, 97.0f, 0);
    sandFountain.draw(canvas, cx, 0.0f);
}

} // namespace com::velk::quillmoor::scenes::game::level1::minigames
